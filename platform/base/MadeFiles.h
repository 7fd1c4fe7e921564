// What a run makes at a path, taken away again when the run does not complete.
#pragma once

#include <filesystem>
#include <set>

namespace platform {

// Notes what exists at the path when made. Unless Keep is called, its end
// removes what was made there since: when nothing existed at the path, the
// path and every folder made on the way to it; when a folder existed, every
// file and folder below it that was not there before. What existed stays,
// also when it was rewritten. An empty path notes nothing. Never throws but
// for memory.
class CMadeFiles {
public:
    explicit CMadeFiles(const std::filesystem::path& path);
    CMadeFiles(const CMadeFiles&) = delete;
    CMadeFiles& operator=(const CMadeFiles&) = delete;
    ~CMadeFiles();

    // The run completed: what it made stays.
    void Keep() { m_keep = true; }

private:
    std::filesystem::path m_path;
    // The outermost of the path and its folders that did not exist; empty when the path did.
    std::filesystem::path m_missing;
    std::set<std::filesystem::path> m_before;
    bool m_keep{false};
};

} // namespace platform

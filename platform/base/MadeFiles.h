// What a run makes, staged beside its targets and moved into place together once the whole run succeeded.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// A run writes what belongs at each of its targets (a folder or a file) into
// a staging folder that Stage makes beside the target, on its file system (in
// the target, when that is a folder in a folder the user may not write).
// Place moves the staged entries into place: an entry that the target lacks
// by one rename, a folder that it has by placing the staged folder's entries
// in it, a file that it has by replacing it (keeping its permissions).
// Nothing else of the targets is looked at or changed. Until Keep, the end
// moves back what was placed and removes the staging folders, and nothing
// else: what the targets held stays as it was, with its content, and what
// others wrote there meanwhile stays.
// The run never writes through a link: a link where a staged entry goes, the
// target itself included, stops the placing. Links in the path to the
// target's folder are the user's way of naming that folder and are followed.
// Every function but the end throws CFileError, whose text names the entry.
class CMadeFiles {
public:
    CMadeFiles() = default;
    CMadeFiles(const CMadeFiles&) = delete;
    CMadeFiles& operator=(const CMadeFiles&) = delete;
    ~CMadeFiles();

    // Where the run writes what belongs at the target: a path in a staging
    // folder, whose folder exists; the path itself is the run's to make. The
    // same target staged again gets the same path. With replace false the
    // run's files are new ones: a file already at a path where one goes stops
    // the placing.
    std::filesystem::path Stage(const std::filesystem::path& target, bool replace = true);

    // The place of a path at or below one that Stage answered; any other path as it is.
    std::filesystem::path Placed(const std::filesystem::path& staged) const;

    // Checks every entry of the targets that a staged one would replace or be
    // placed in, then moves the staged entries into place. A link there, an
    // entry of another kind (anything but a folder where a folder goes,
    // anything but a file where a file goes) or, with replace false, a file
    // stops it before anything is moved. A move that fails moves back what
    // was moved before it throws. Placing again does nothing.
    void Place();

    // The run completed: places what is not placed yet, and what was placed
    // stays. The staging folders are removed.
    void Keep();

private:
    // An existing folder and its staging folder, which holds the staged tree
    // of what goes into the folder and the files moved aside to be replaced.
    struct SRoot {
        std::filesystem::path folder;
        std::filesystem::path staging;
    };
    // A move done by Place, in the folders of two open descriptors.
    struct SMove {
        enum class EKind { New, Swapped, Aside } kind;
        int stagedFolder;
        int placedFolder;
        int asideFolder;
        std::string name;
        std::string aside;
    };

    int MakeRoot(const std::filesystem::path& folder, const std::string& name);
    void Merge(int staged, int placed, int aside, const std::filesystem::path& stagedPath,
               const std::filesystem::path& placedPath, bool check);
    void MoveNew(int staged, int placed, const std::string& name, bool folder, const std::filesystem::path& where);
    void Replace(int staged, int placed, int aside, const std::string& name, const std::filesystem::path& where);
    bool IsNewOnly(const std::filesystem::path& stagedPath) const;
    int Open(int folder, const std::string& name, const std::filesystem::path& where, bool keep);
    void MoveBack();
    void Release();

    std::vector<SRoot> m_roots;
    std::vector<std::filesystem::path> m_newOnly;
    std::vector<SMove> m_moves;
    std::vector<int> m_open;      // descriptors of the folders that the moves name
    std::vector<int> m_checking;  // descriptors of the folders that the check opened
    int m_asideCount{0};
    bool m_placed{false};
    bool m_kept{false};
    bool m_released{false};
};

} // namespace platform

// The current folder of a test for as long as the object lives.
#pragma once

#include <filesystem>

namespace platform::test {

// Makes the folder when missing and goes into it; the folder current before comes back at the end.
class CWorkingFolder {
public:
    explicit CWorkingFolder(const std::filesystem::path& folder) : m_previous(std::filesystem::current_path())
    {
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
    }
    CWorkingFolder(const CWorkingFolder&) = delete;
    CWorkingFolder& operator=(const CWorkingFolder&) = delete;
    ~CWorkingFolder() { std::filesystem::current_path(m_previous); }

private:
    std::filesystem::path m_previous;
};

} // namespace platform::test

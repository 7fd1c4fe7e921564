// A private temporary folder for a test, bench or fuzz target, removed with everything in it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace platform::test {

struct STempDir {
    std::filesystem::path path;

    explicit STempDir(const char* stem = "platform")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
        const char* made = ::mkdtemp(pattern.data());
        if (made == nullptr)
            throw std::runtime_error("No temporary folder could be made from " + pattern);
        path = made;
    }
    ~STempDir()
    {
        // A test may have taken its own rights away to see a write fail.
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
};

// Every file and folder below the folder, relative to it, in the listing's order.
inline std::vector<std::string> FolderContents(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    return names;
}

} // namespace platform::test

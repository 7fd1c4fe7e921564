// A private temporary folder for one test of platform/base, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace platform::test {

struct STempDir {
    std::filesystem::path path;

    explicit STempDir(const char* stem = "platform")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
        path = ::mkdtemp(pattern.data());
    }
    ~STempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace platform::test

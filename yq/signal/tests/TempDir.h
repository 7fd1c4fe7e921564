// A private temporary folder for one test, removed with everything in it.
#pragma once

#include <filesystem>
#include <string>
#include <unistd.h>

namespace yq::test {

struct STempDir {
    std::filesystem::path path;

    STempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "yqsignal-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~STempDir()
    {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
};

} // namespace yq::test

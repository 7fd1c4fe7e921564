// The sample-data tools as their tests start them: from the build's program folder.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace yq::tools::test {

inline std::filesystem::path Tool(const std::string& name)
{
    const char* bin = std::getenv("YQ_BIN_DIR");
    return std::filesystem::path(bin != nullptr ? bin : ".") / name;
}

inline std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace yq::tools::test

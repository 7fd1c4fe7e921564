// The seed writers of the EV5 fuzz targets: texts of the writers and damaged copies of them.
#pragma once

#include "platform/base/FileIO.h"
#include "yq/ev5/EV5.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace yq::fuzz {

template <class File>
std::string Written(const std::shared_ptr<typename File::TestType>& test)
{
    File file;
    file.SetTest(test);
    std::string text;
    file.Write(text);
    return text;
}

inline std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (const char c : text)
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return out;
}

// The two texts of one test, and damaged copies: with CR LF, cut in half,
// turned round at the marker of a later section, without the end line, and
// the part from that marker on behind a bare TEST marker.
inline std::vector<std::string> SeedsOf(const std::string& plain, const std::string& extension,
                                        std::string_view laterMarker)
{
    const auto cut = plain.find(laterMarker);
    return {plain,
            extension,
            WithCrLf(extension),
            plain.substr(0, plain.size() / 2),
            plain.substr(cut) + plain.substr(0, cut),
            extension.substr(0, extension.find(CEV5::kEnd)),
            std::string(CEV5::kTest) + "\n" + plain.substr(cut)};
}

// Writes the seeds into the folder named by the only argument.
inline int WriteSeeds(int argc, char** argv, const std::vector<std::string>& seeds)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    int n = 0;
    for (const std::string& seed : seeds)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), seed);
    return 0;
}

} // namespace yq::fuzz

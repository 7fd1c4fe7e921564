// The seed writers of the EV5 fuzz targets: texts of the writers and damaged copies of them, written by FuzzSeeds.h.
#pragma once

#include "fuzz/FuzzSeeds.h"
#include "yq/ev5/EV5.h"

#include <cstddef>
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
// the part from that marker on behind a bare TEST marker; and the long lines:
// of "|" as the test line and among the later section's lines, without "|" as
// the test line, of zeros between the sections, and a test line whose first
// field is long.
inline std::vector<std::string> SeedsOf(const std::string& plain, const std::string& extension,
                                        std::string_view laterMarker)
{
    const auto cut = plain.find(laterMarker);
    const std::string bars(kLongLine, '|');
    const auto second = plain.find('\n') + 1;
    const auto testLine = plain.find(CEV5::kTest) + CEV5::kTest.size() + 1;
    return {plain,
            extension,
            WithCrLf(extension),
            plain.substr(0, plain.size() / 2),
            plain.substr(cut) + plain.substr(0, cut),
            extension.substr(0, extension.find(CEV5::kEnd)),
            std::string(CEV5::kTest) + "\n" + plain.substr(cut),
            std::string(CEV5::kTest) + "\n" + bars + "\n" + std::string(CEV5::kEnd) + "\n",
            plain.substr(0, plain.find('\n', cut) + 1) + bars + "\n" + plain.substr(plain.find('\n', cut) + 1),
            std::string(CEV5::kTest) + "\n" + std::string(kLongLine, 'x'),
            plain.substr(0, second) + std::string(kLongLine, '\0') + "\n" + plain.substr(second),
            extension.substr(0, testLine) + std::string(kLongLine, 'T') + extension.substr(testLine)};
}

} // namespace yq::fuzz

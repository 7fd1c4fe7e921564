// Cutting pipe-separated texts into lines and fields.
#include "yq/model/PipeText.h"

#include <algorithm>

namespace yq {

std::string::const_iterator GetLine(std::string::const_iterator start, std::string::const_iterator end,
                                    std::string& line)
{
    const auto stop = std::find_if(start, end, [](char c) { return c == '\r' || c == '\n'; });
    line.assign(start, stop);
    return stop;
}

int SplitPipeFields(const std::string& line, std::vector<std::string>& fields)
{
    if (line.empty())
        return 0;
    int bars = 0;
    std::string::size_type begin = 0;
    for (;;) {
        const auto bar = line.find('|', begin);
        if (bar == std::string::npos) {
            fields.emplace_back(line, begin);
            return bars;
        }
        fields.emplace_back(line, begin, bar - begin);
        begin = bar + 1;
        ++bars;
    }
}

} // namespace yq

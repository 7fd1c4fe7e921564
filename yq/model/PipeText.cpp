// Cutting pipe-separated texts into lines and fields.
#include "yq/model/PipeText.h"

#include <algorithm>

namespace yq {

// Cuts text in two stages: GetLine finds one line, and SplitPipeFields cuts a line at its bars.
// Both hand out views, so the caller's text must outlive the lines and fields taken from it.
std::string::const_iterator GetLine(std::string::const_iterator start, std::string::const_iterator end,
                                    std::string_view& line)
{
    const auto stop = std::find_if(start, end, [](char c) { return c == '\r' || c == '\n'; });
    line = std::string_view(start, stop);
    return stop;
}

std::size_t SplitPipeFields(std::string_view line, std::vector<std::string_view>& fields, std::size_t maxPipes)
{
    if (line.empty())
        return 0;
    // The caller's vector may already hold fields; remembering its size lets a line with too many
    // bars take back only its own pieces.
    const std::size_t first = fields.size();
    std::size_t pipes = 0;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t bar = line.find('|', begin);
        if (bar == std::string_view::npos) {
            fields.push_back(line.substr(begin));
            return pipes;
        }
        // With maxPipes 2, "a|b|c|d" stops at the third bar: "a" and "b" are dropped again and 2 +
        // 1 = 3 is returned.
        if (pipes == maxPipes) {
            // More pieces than the caller can use: only their number is wanted.
            fields.resize(first);
            return pipes + static_cast<std::size_t>(std::count(line.begin() + static_cast<std::ptrdiff_t>(bar),
                                                                line.end(), '|'));
        }
        fields.push_back(line.substr(begin, bar - begin));
        begin = bar + 1;
        ++pipes;
    }
}

} // namespace yq

// Test-number list files: the grammar's driver, reading and writing whole files.
#include "yq/model/TestNumberList.h"

#include "platform/base/FileIO.h"

#include <cstdint>
#include <string>

namespace yq {

std::size_t parse_test_numbers(std::string_view text, std::vector<int>& numbers)
{
    const std::string_view::size_type nul = text.find('\0');
    const std::string_view readable = text.substr(0, nul);
    auto at = readable.begin();
    const auto end = readable.end();
    int value = 0;
    while (at != end && x3::parse(at, end, test_numbers, value))
        numbers.push_back(value);
    return static_cast<std::size_t>(at - readable.begin());
}

STestNumberFile ReadTestNumberFile(const std::filesystem::path& file)
{
    // A list of every test number there is stays far below this.
    constexpr std::uint64_t kMaxBytes = 16u << 20;
    const std::string text = platform::ReadFileText(file, kMaxBytes);
    STestNumberFile list;
    list.numbers.reserve(100);
    const std::size_t stop = parse_test_numbers(text, list.numbers);
    // Every entry read ends one line, so reading stops at the start of a line.
    if (stop < text.size())
        list.firstLineNotRead = list.numbers.size() + 1;
    return list;
}

void WriteTestNumberFile(const std::filesystem::path& file, const std::vector<int>& numbers)
{
    std::string text;
    for (const int n : numbers)
        text += std::to_string(n) + "\r\n";
    platform::WriteFileAtomic(file, text);
}

} // namespace yq

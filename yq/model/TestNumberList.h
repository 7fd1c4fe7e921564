// Test-number list files: one test number of 1 to 5 digits per line, read with a Spirit grammar and written with CR LF.
#pragma once

#include <boost/spirit/home/x3.hpp>

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

namespace yq {

namespace x3 = boost::spirit::x3;

// One entry of a list: an unsigned decimal number of 1 to 5 digits (leading
// zeros and 0 allowed) immediately followed by CR LF, CR, LF or the end of the
// text. Nothing is skipped around it.
inline const auto test_numbers = x3::rule<struct test_numbers_class, int>{"test_numbers"} =
    x3::uint_parser<int, 10, 1, 5>{} >> !x3::digit >> (x3::lit("\r\n") | '\r' | '\n' | x3::eoi);

// Reads entries from the start of the text, appending each value to numbers,
// up to the first NUL or the first place where no entry matches; the values
// read so far stay. Answers the offset where reading stopped: text.size() when
// the whole text was read.
std::size_t parse_test_numbers(std::string_view text, std::vector<int>& numbers);

// A list file as read: its numbers, and the 1-based line at which reading
// stopped before the end of the file (0 when the whole file was read).
struct STestNumberFile {
    std::vector<int> numbers;
    std::size_t firstLineNotRead{0};
};

// Throws platform::CFileError when the file cannot be read.
STestNumberFile ReadTestNumberFile(const std::filesystem::path& file);

// Each number in decimal followed by CR LF, through a temporary file renamed
// over the target. Throws platform::CFileError when the file cannot be written;
// the target is then unchanged.
void WriteTestNumberFile(const std::filesystem::path& file, const std::vector<int>& numbers);

} // namespace yq

// The list files of the criteria programs' command line: one entry a line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace yqres {

// A list file names channel files or tests, one a line: a test's channels make
// a few hundred lines, every test number there is some hundred thousand.
inline constexpr std::uint64_t kMaxListFileBytes = 16u << 20;

// The non-empty lines of a list file's text, in file order. Lines end at a
// line feed; a carriage return before it is dropped.
std::vector<std::string> ListFileEntries(std::string_view text);

// A list file as read. A file that cannot be opened (missing, a folder, a
// device or a pipe) is not read and tells nothing; a file larger than
// kMaxListFileBytes, refused before anything is read, or one that fails while
// it is read is not read either, and refusal is then the message naming it.
struct SListFile {
    bool read{false};
    std::vector<std::string> entries;
    std::string refusal;
};
SListFile LoadListFile(const std::filesystem::path& file);

} // namespace yqres

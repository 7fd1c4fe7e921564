// Inflating the one zlib stream of a file into another file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>

// A stream or file that cannot be inflated; the text is the line the user reads.
class CInflateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the zlib stream (RFC 1950) at the start of input in 16 KiB chunks and
// writes the inflated bytes, unchanged, to output through a temporary file that
// is renamed over output only when the whole stream was inflated; bytes after
// the stream's end are ignored. A stream that inflates to more than maxBytes is
// refused as soon as it passes them, so a small file cannot fill the disk. On
// any failure it throws CInflateError (bad or incomplete data, too large, out
// of memory) or platform::CFileError (a file that cannot be read or written),
// and output is left as it was.
void InflateFile(const std::filesystem::path& input, const std::filesystem::path& output, std::uint64_t maxBytes);

// A channel kept as a text file of numbers, one point per line: reading it into a list of points.
#pragma once

#include "yq/signal/Point.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace yq {

class CFile;

// A line holds one value (y), two (x, y) or three (x, y, z), separated by
// blanks, tabs or commas; x and z are 0 where the line does not give them.
// A file may go on from one-value lines to two-value lines and from those to
// three-value lines, never back. Blank lines, blanks at the ends of lines and
// CR LF line ends are allowed; a number is an optional sign, digits with an
// optional point (5, 5., .5) and an optional exponent (e or E, optional sign,
// digits).
//
// Read and Parse throw std::logic_error with the text the user sees and leave
// the list as it was when they fail.
class CPoints {
public:
    CPoints() = default;
    virtual ~CPoints() = default;

    // The largest point file Read takes. A channel of a crash test holds some
    // thousands to a few hundred thousand samples, a few megabytes of text;
    // 32 MiB still holds a million points of 32 characters a line. A point
    // takes about a hundred bytes in memory, so a file of the shortest lines
    // (two characters each) at the limit still parses within about 1.6 GB.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{32} << 20;

    // The file at a path of this machine. A file larger than kMaxFileBytes is
    // refused before it is read, with a message naming it.
    void Read(const std::string& path);
    // The file at the locator's full path (CFile::GetLocalPathToRead); messages
    // name the full path as the locator shows it (CFile::GetShownPath).
    void Read(const CFile& file);
    // Replaces the list by the points of the whole text.
    void Parse(std::string_view text);

    const PointList& GetPoints() const { return m_points; }
    std::size_t GetSize() const { return m_points.size(); }
    std::size_t GetCount() const { return m_points.size(); }

private:
    void ReadLocal(const std::filesystem::path& file, const std::string& shownPath);

    PointList m_points;
};

} // namespace yq

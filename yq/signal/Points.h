// A channel kept as a text file of numbers, one point per line: reading it into a list of points.
#pragma once

#include "yq/signal/Point.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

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
//
// The points are kept as their numbers, one column each: Y always, X once a
// line of two values came, Z once a line of three (a column the file does not
// give is 0 for every point and takes no memory). A file of the largest size
// and the most points therefore costs at most three doubles a point.
class CPoints {
public:
    CPoints() = default;
    virtual ~CPoints() = default;

    // The largest point file Read takes. A channel of a crash test holds some
    // thousands to a few hundred thousand samples, a few megabytes of text;
    // 32 MiB still holds a million points of 32 characters a line.
    static constexpr std::uint64_t kMaxFileBytes = std::uint64_t{32} << 20;
    // The most points one file or text may hold: some ten times the longest
    // channels recorded, and at most 96 MB of numbers however short the lines
    // are (32 MiB of one-digit lines would be 16 million points).
    static constexpr std::size_t kMaxPoints = 4'000'000;

    // The file at a path of this machine. A file larger than kMaxFileBytes is
    // refused before it is read, one of more than kMaxPoints points before any
    // of them is kept, each with a message naming the file and the limit.
    void Read(const std::string& path);
    // The file at the locator's full path (CFile::OpenToRead); messages
    // name the full path as the locator shows it (CFile::GetShownPath).
    void Read(const CFile& file);
    // Replaces the list by the points of the whole text; a text of more than
    // kMaxPoints points throws std::length_error (a logic_error).
    void Parse(std::string_view text);

    // The columns, in the order of the points; X and Z are empty where the
    // file gives none (every point's value is then 0).
    const std::vector<double>& GetXValues() const { return m_x; }
    const std::vector<double>& GetYValues() const { return m_y; }
    const std::vector<double>& GetZValues() const { return m_z; }
    // Moves the columns out as above; the list is then empty.
    void TakeValues(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z);

    // The points as shared objects, made from the columns on the first call
    // after a read (about 70 bytes a point, in one block): readers of channels
    // take the columns instead.
    const PointList& GetPoints() const;
    std::size_t GetSize() const { return m_y.size(); }
    std::size_t GetCount() const { return m_y.size(); }

private:
    // The points of a file's whole text; failures name shownPath.
    void ReadLocal(const std::string& text, const std::string& shownPath);

    std::vector<double> m_x;
    std::vector<double> m_y;
    std::vector<double> m_z;
    mutable PointList m_points;
    mutable bool m_pointsMade{false};
};

} // namespace yq

// Point text files: the line forms, numbers, line ends, blank lines, and refused texts that change nothing.
#include "yq/signal/Points.h"

#include "platform/base/tests/TempDir.h"
#include "yq/signal/tests/PointTexts.h"
#include "yq/signal/File.h"
#include "platform/base/FileIO.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/spirit/home/x3.hpp>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using testing::ThrowsMessage;
using yq::CPoints;

namespace {

using XYZ = std::array<double, 3>;

std::vector<XYZ> Coordinates(const CPoints& points)
{
    std::vector<XYZ> out;
    for (const auto& p : points.GetPoints()) {
        EXPECT_EQ(p->GetText(), "");
        out.push_back({p->GetX(), p->GetY(), p->GetZ()});
    }
    return out;
}

void Write(const std::filesystem::path& file, const std::string& bytes)
{
    platform::WriteFileAtomic(file, bytes);
}

TEST(PointsTest, LinesOfOneTwoOrThreeNumbers)
{
    const struct {
        const char* name;
        std::string text;
        std::vector<XYZ> points;
    } cases[] = {
        {"two values, CR LF", "0.001 2.5\r\n0.002 2.6\r\n0.003 2.7\r\n",
         {{0.001, 2.5, 0}, {0.002, 2.6, 0}, {0.003, 2.7, 0}}},
        {"one value", "5\n-3.5e2\n.25", {{0, 5, 0}, {0, -350, 0}, {0, 0.25, 0}}},
        {"number forms", "5.\n+2.5E-3\n1e5\n-.5e+1\n007", {{0, 5, 0}, {0, 0.0025, 0}, {0, 1e5, 0}, {0, -5, 0}, {0, 7, 0}}},
        {"separators", "1,2\n1 , 2\n1\t2\n1  2\n1-2\n", {{1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}, {1, -2, 0}}},
        {"three values", "1 2 3\r\n4,5,6", {{1, 2, 3}, {4, 5, 6}}},
        {"a line ending in a comma goes on", "1,\n2\n", {{1, 2, 0}}},
        {"forms may grow", "1\n2\n3 4\n5 6 7\n", {{0, 1, 0}, {0, 2, 0}, {3, 4, 0}, {5, 6, 7}}},
        {"lone CR line ends", "1\r2\r", {{0, 1, 0}, {0, 2, 0}}},
        {"trailing empty line", "1\n2\n\n", {{0, 1, 0}, {0, 2, 0}}},
        {"trailing empty lines", "1\n2\n\n\n \r\n", {{0, 1, 0}, {0, 2, 0}}},
        {"empty line inside", "1\n\n2\n", {{0, 1, 0}, {0, 2, 0}}},
        {"blanks at line ends", "1 \n2\t\n3 \t\r\n", {{0, 1, 0}, {0, 2, 0}, {0, 3, 0}}},
        {"leading white space", "\n\n  1 2\n\t3 4", {{1, 2, 0}, {3, 4, 0}}},
        {"empty", "", {}},
        {"only line ends", "\n", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPoints points;
        points.Parse(c.text);
        EXPECT_EQ(Coordinates(points), c.points);
        EXPECT_EQ(points.GetSize(), c.points.size());
        EXPECT_EQ(points.GetCount(), c.points.size());
    }
}

TEST(PointsTest, TextsThatAreNotNumbersAreRefusedAndChangeNothing)
{
    CPoints points;
    points.Parse("1 2\n3 4\n");
    for (const char* text : {"TIME ACCEL\n1 2\n", "1\n2\n\nend of data\n", "1e\n", "1e+\n2\n", "1 2 3 4\n",
                             "1 2 3\n4 5\n", "inf\n", "nan\n", "0x10\n", ".\n", "1 2 x\n", "1;2\n", "+\n"}) {
        SCOPED_TRACE(text);
        EXPECT_THAT([&] { points.Parse(text); }, ThrowsMessage<std::logic_error>("Failure to parse the data."));
        EXPECT_EQ(Coordinates(points), (std::vector<XYZ>{{1, 2, 0}, {3, 4, 0}}));
    }
}

TEST(PointsTest, FilesAreReadWholeAndNamedInTheirErrors)
{
    platform::test::STempDir dir;
    const std::string good = (dir.path / "c12345.001").string();
    const std::string header = (dir.path / "c12345.002").string();
    Write(good, "0.000 1.5\r\n0.001 -2.5\r\n\r\n");
    Write(header, "TIME ACCEL\r\n0.000 1.5\r\n");

    CPoints points;
    points.Read(good);
    EXPECT_EQ(Coordinates(points), (std::vector<XYZ>{{0, 1.5, 0}, {0.001, -2.5, 0}}));
    EXPECT_THAT([&] { points.Read(header); },
                ThrowsMessage<std::logic_error>("Failure to parse the file: " + header +
                                                " for reading.\nFailure to parse the data."));
    const std::string missing = (dir.path / "c12345.003").string();
    EXPECT_THAT([&] { points.Read(missing); },
                ThrowsMessage<std::logic_error>("Failure to open file: " + missing + " for reading."));
    EXPECT_EQ(points.GetSize(), 2u);

    // Through a locator, whose messages name its full path.
    platform::CDriveMap drives;
    drives.SetFolder('Q', dir.path);
    yq::CFile file;
    file.SetDriveMap(drives);
    file.SetPath("Q:\\");
    file.SetFileName("C12345.002");
    file.MakeFullPath();
    EXPECT_THAT([&] { points.Read(file); },
                ThrowsMessage<std::logic_error>("Failure to parse the file: Q:\\C12345.002 for reading.\n"
                                                "Failure to parse the data."));
    file.SetFileName("C12345.001");
    file.MakeFullPath();
    CPoints again;
    again.Read(file);
    EXPECT_EQ(again.GetSize(), 2u);
}

TEST(PointsTest, AFileLargerThanTheLimitIsRefusedUnreadWithItsName)
{
    // A sparse file just above the limit, refused by its size before any byte is read.
    platform::test::STempDir dir;
    const fs::path large = dir.path / "c12345.001";
    Write(large, "1\n");
    fs::resize_file(large, CPoints::kMaxFileBytes + 1);
    const std::string limit = " is larger than " + std::to_string(CPoints::kMaxFileBytes) + " bytes.";
    CPoints points;
    points.Parse("1 2\n");
    EXPECT_THAT([&] { points.Read(large.string()); },
                ThrowsMessage<std::logic_error>("Failure to read file: " + large.string() + limit));

    // Through a locator on a drive and on a folder of this machine: the name as its messages show it.
    platform::CDriveMap drives;
    drives.SetFolder('Q', dir.path);
    yq::CFile file;
    file.SetDriveMap(drives);
    for (const std::string& folder : {std::string("Q:\\"), dir.path.string() + "/"}) {
        SCOPED_TRACE(folder);
        file.SetPath(folder);
        file.SetFileName("c12345.001");
        file.MakeFullPath();
        EXPECT_THAT([&] { points.Read(file); },
                    ThrowsMessage<std::logic_error>("Failure to read file: " + file.GetShownPath() + limit));
    }
    EXPECT_EQ(file.GetShownPath(), large.string());
    EXPECT_EQ(Coordinates(points), (std::vector<XYZ>{{1, 2, 0}}));

    // A path on a drive that the drive map refuses names no file (the locator keeps the refused folder).
    for (const std::string path : {"Q:\\..\\c12345.001", "Z:\\c12345.001"}) {
        SCOPED_TRACE(path);
        EXPECT_THROW(file.SetFullPath(path), std::logic_error);
        file.MakeFullPath();
        ASSERT_EQ(file.GetFullPath(), path);
        EXPECT_THAT([&] { points.Read(file); },
                    ThrowsMessage<std::logic_error>("Failure to open file: " + path + " for reading."));
    }
}

TEST(PointsTest, PointsAreKeptAsTheColumnsOfTheirNumbers)
{
    // Y always; X from the first line of two values, Z from the first of three, 0 before them.
    const struct {
        const char* text;
        std::vector<double> x, y, z;
    } cases[] = {
        {"5\n6\n7\n", {}, {5, 6, 7}, {}},
        {"1 2\n3 4\n", {1, 3}, {2, 4}, {}},
        {"1\n2\n3 4\n5 6 7\n", {0, 0, 3, 5}, {1, 2, 4, 6}, {0, 0, 0, 7}},
        {"1 2 3\r\n", {1}, {2}, {3}},
        {"1\r\n2\r\n3\r4\r5\n6", {}, {1, 2, 3, 4, 5, 6}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CPoints points;
        points.Parse(c.text);
        EXPECT_EQ(points.GetXValues(), c.x);
        EXPECT_EQ(points.GetYValues(), c.y);
        EXPECT_EQ(points.GetZValues(), c.z);
        // Each column reserved once, for the line ends and the text's end.
        for (const auto* column : {&points.GetXValues(), &points.GetYValues(), &points.GetZValues()})
            EXPECT_LE(column->capacity(), c.y.size() + 1);
        // The shared points, made on demand, are the same numbers.
        std::vector<XYZ> expected;
        for (std::size_t i = 0; i < c.y.size(); ++i)
            expected.push_back({c.x.empty() ? 0.0 : c.x[i], c.y[i], c.z.empty() ? 0.0 : c.z[i]});
        EXPECT_EQ(Coordinates(points), expected);
        std::vector<double> x{9}, y{9}, z{9};
        points.TakeValues(x, y, z);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(z, c.z);
        EXPECT_EQ(points.GetSize(), 0u);
        EXPECT_TRUE(points.GetPoints().empty());
    }
}

// The bytes the columns hold, what they reserved included.
std::size_t ColumnBytes(const CPoints& points)
{
    return sizeof(double) *
           (points.GetXValues().capacity() + points.GetYValues().capacity() + points.GetZValues().capacity());
}

TEST(PointsTest, AFileOfMoreThanTheMostPointsIsRefusedBeforeTheyAreKept)
{
    const std::size_t most = CPoints::kMaxPoints;
    const std::string limit = " holds more than " + std::to_string(most) + " points.";

    // At the limit a text is read, its points at the cost of their numbers.
    CPoints points;
    points.Parse(yq::test::PointLines(most, "1"));
    EXPECT_EQ(points.GetSize(), most);
    EXPECT_EQ(ColumnBytes(points), most * sizeof(double));
    EXPECT_THAT([&] { points.Parse(yq::test::PointLines(most + 1, "1")); },
                ThrowsMessage<std::length_error>("The data hold more than " + std::to_string(most) + " points."));
    EXPECT_EQ(points.GetSize(), most);

    // A file of the largest size and the most points, three values a point: three doubles a point.
    platform::test::STempDir dir;
    const fs::path full = dir.path / "c12345.001";
    const std::string atTheLimits = yq::test::PointTextAtTheLimits();
    ASSERT_EQ(atTheLimits.size(), CPoints::kMaxFileBytes);
    Write(full, atTheLimits);
    points.Read(full.string());
    ASSERT_EQ(points.GetSize(), most);
    EXPECT_EQ(points.GetXValues().back(), 1.0);
    EXPECT_EQ(points.GetZValues().back(), 3.0);
    EXPECT_LE(ColumnBytes(points), 3 * most * sizeof(double));

    // A file within the size of lines of one digit (16 million points), and one
    // point past the limit: refused by name, the points read before kept.
    const fs::path ones = dir.path / "c12345.002";
    const fs::path past = dir.path / "c12345.003";
    Write(ones, yq::test::PointLines(CPoints::kMaxFileBytes / 2 - 1, "1"));
    Write(past, yq::test::PointLines(most + 1, "1 2 3"));
    for (const fs::path& file : {ones, past}) {
        SCOPED_TRACE(file.string());
        EXPECT_THAT([&] { points.Read(file.string()); },
                    ThrowsMessage<std::logic_error>("Failure to read file: " + file.string() + limit));
        EXPECT_EQ(points.GetSize(), most);
        EXPECT_EQ(points.GetZValues().back(), 3.0);
    }
    // Through a locator on a drive: the name as its messages show it.
    platform::CDriveMap drives;
    drives.SetFolder('Q', dir.path);
    yq::CFile file;
    file.SetDriveMap(drives);
    file.SetPath("Q:\\");
    file.SetFileName("c12345.002");
    file.MakeFullPath();
    EXPECT_THAT([&] { points.Read(file); },
                ThrowsMessage<std::logic_error>("Failure to read file: Q:\\c12345.002" + limit));
}

} // namespace

namespace {

namespace x3 = boost::spirit::x3;

// The general real parser of the file grammar (no infinity, no NaN, leading and
// trailing dots), as the reference for which texts are numbers and what they are.
struct SReferencePolicies : x3::real_policies<double> {
    static constexpr bool allow_leading_dot = true;
    static constexpr bool allow_trailing_dot = true;
    template <class It, class A>
    static bool parse_nan(It&, const It&, A&)
    {
        return false;
    }
    template <class It, class A>
    static bool parse_inf(It&, const It&, A&)
    {
        return false;
    }
};

// The points of "<text>\n" as the reference reads a one-value line.
std::optional<double> ReferenceValue(const std::string& text)
{
    const x3::real_parser<double, SReferencePolicies> number;
    double value = 0;
    auto it = text.begin();
    if (!x3::parse(it, text.end(), number, value) || it != text.end())
        return std::nullopt;
    return value;
}

std::optional<double> ReadValue(const std::string& text)
{
    CPoints points;
    try {
        points.Parse(text + "\n");
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
    if (points.GetPoints().size() != 1)
        return std::nullopt;
    return points.GetPoints()[0]->GetY();
}

} // namespace

TEST(PointsTest, NumbersAreTheTextsOfTheGrammarAtTheNearestDouble)
{
    // Which texts are one number, as the grammar's general parser decides it; the
    // value is the nearest double (that parser's scaling by powers of ten can
    // miss it by a unit in the last place, as for 1e-30).
    const char* const texts[] = {"0",      "-0",     "+7",     "007",    ".5",      "5.",     "-.25",     "+3.",
                                 "1e3",    "1E-3",   "2.5e+2", "1e",     "1e+",     "1.e2",   ".e2",      ".",
                                 "-",      "+",      "e5",     "nan",     "inf",    "1e309",    "9e308",
                                 "1e-320", "1e-700", "4.9e-324", "1e99999999999", "0.000000000000000000000000000001",
                                 "123456789012345", "0.1",  "1e22",  "1e23", "-17.125e-3", "3.14159265358979",
                                 "12345678", "1234567.8", "99999999999999999999", "123456789012345678901234",
                                 "0.12345678901234567890", "00000000000000000001", "12345678e-9"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::optional<double> expected = ReferenceValue(text);
        const std::optional<double> read = ReadValue(text);
        ASSERT_EQ(read.has_value(), expected.has_value());
        double nearest = 0;
        const std::string_view digits = text[0] == '+' ? text + 1 : text;
        if (expected && std::from_chars(digits.begin(), digits.end(), nearest).ec == std::errc()) {
            EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(nearest));
        } else if (expected) {
            EXPECT_EQ(*read, *expected); // out of the double's range: as the general parser has it
        }
    }

    // Numbers as channels are written: every one is read as the nearest double.
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> magnitude(-6.0, 6.0);
    std::uniform_int_distribution<int> digits(1, 17);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::pow(10.0, magnitude(random)) * (i % 2 ? -1 : 1);
        char text[64];
        std::snprintf(text, sizeof text, i % 3 ? "%.*g" : "%.*f", digits(random), value);
        double nearest = 0;
        std::from_chars(text, text + std::strlen(text), nearest);
        const std::optional<double> read = ReadValue(text);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(nearest)) << text;
    }
}

// Point text files: the line forms, numbers, line ends, blank lines, and refused texts that change nothing.
#include "yq/signal/Points.h"

#include "yq/signal/File.h"
#include "platform/base/FileIO.h"
#include "yq/signal/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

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
    yq::test::STempDir dir;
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

} // namespace

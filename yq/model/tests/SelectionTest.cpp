// The test-list rows and the readers of the downloaded list texts: good, short and malformed lines.
#include "yq/model/bio/LoadSelection.h"
#include "yq/model/com/LoadSelection.h"
#include "yq/model/veh/LoadSelection.h"

#include "yq/model/tests/ColumnChecks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A row's columns in list order, joined by "|": numbers as a stream writes them.
template <class R>
std::string RowText(const R& row)
{
    std::ostringstream text;
    const char* separator = "";
    for (const auto& column : R::Columns()) {
        text << separator;
        separator = "|";
        const yq::ColumnValue value = column.Get(row);
        switch (value.index()) {
        case 0: text << std::get<0>(value); break;
        case 1: text << std::get<1>(value); break;
        case 2: text << std::get<2>(value); break;
        default: text << "date"; break;
        }
    }
    return text.str();
}

std::string RowText(const yq::bio::CSelection& row)
{
    return (row.GetListFlag() ? "flag|" : "no flag|") + RowText<yq::bio::CSelection>(row);
}

struct ListCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
    std::size_t skipped;
};

template <class Reader>
void ExpectParsed(const std::vector<ListCase>& cases)
{
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader;
        reader.SetText(c.text);
        EXPECT_EQ(reader.Parse(), c.skipped);
        EXPECT_EQ(reader.GetSkippedRows(), c.skipped);
        std::vector<std::string> rows;
        for (const auto& row : reader.GetRows())
            rows.push_back(RowText(*row));
        EXPECT_EQ(rows, c.rows);
    }
}

// A long vehicle line reads back as the same text.
const std::string kVehicleLong = "42|FRN|Frontal|0|VTB|48.3|1|1999|HONDA|CIVIC|4S|1HG123|1234.5|1100|4500|1700|2600";

TEST(SelectionTest, VehicleLists)
{
    ExpectParsed<yq::veh::CLoadSelection>({
        {"empty", "", {}, 0},
        {"long line", kVehicleLong, {kVehicleLong}, 0},
        {"short line leaves the curb weight 0",
         "7|OBL|Oblique|-30|VTV|56|2|2001|FORD|TAURUS|4S|VIN|1500|4800|1800|2700\n",
         {"7|OBL|Oblique|-30|VTV|56|2|2001|FORD|TAURUS|4S|VIN|1500|0|4800|1800|2700"}, 0},
        {"lines of other counts are passed over",
         "header line\n1|2|3|4|5|6|7|8|9|10|11|12|13|14|15\n" + kVehicleLong + "|extra\n" + kVehicleLong,
         {kVehicleLong}, 0},
        {"numbers are trimmed, texts are not",
         "42| FRN |Frontal| 15 |VTB| 48.5 |1|1999 | HONDA|CIVIC|4S|VIN|\t1234.5|1100|4500|1700|2600",
         {"42| FRN |Frontal|15|VTB|48.5|1|1999| HONDA|CIVIC|4S|VIN|1234.5|1100|4500|1700|2600"}, 0},
        {"bad numbers read 0", "42|FRN|Frontal|1.5|VTB|fast|x|19 99|M|M|B|V|1,5|inf|-|+|nan",
         {"42|FRN|Frontal|0|VTB|0|0|0|M|M|B|V|0|0|0|0|0"}, 0},
        {"CR LF ends lines like LF", kVehicleLong + "\r\n" + kVehicleLong + "\r\n", {kVehicleLong, kVehicleLong}, 0},
        {"a bad test number drops its line only",
         kVehicleLong + "\nabc|FRN|F|0|VTB|1|1|1|M|M|B|V|1|1|1|1|1\n0|FRN|F|0|VTB|1|1|1|M|M|B|V|1|1|1|1\n" +
             "100000|FRN|F|0|VTB|1|1|1|M|M|B|V|1|1|1|1|1\r" + kVehicleLong,
         {kVehicleLong, kVehicleLong}, 3},
        {"trimmed test number", " 42 |FRN|Frontal|0|VTB|48.3|1|1999|HONDA|CIVIC|4S|1HG123|1234.5|1100|4500|1700|2600",
         {kVehicleLong}, 0},
    });
}

TEST(SelectionTest, ComponentLists)
{
    ExpectParsed<yq::com::CLoadSelection>({
        {"rows", "7|TRC|Transportation Research| SLD|Sled|R-7\n8|||||", {"7|TRC|Transportation Research| SLD|Sled|R-7", "8|||||"}, 0},
        {"six bars are no row", "7|TRC|T|SLD|Sled|R-7|\n|", {}, 0},
        {"abc drops its line, the rows around it stay", "1|A|B|C|D|E\nabc|A|B|C|D|E\n2|A|B|C|D|E",
         {"1|A|B|C|D|E", "2|A|B|C|D|E"}, 1},
    });
}

TEST(SelectionTest, BiomechanicsLists)
{
    ExpectParsed<yq::bio::CLoadSelection>({
        {"biological occupant and dummy",
         "TRUE|5|CAL|Calspan|R5|48.5|90.5|CD|Cadaver|SLD|Sled|F|Female|67|58||\n"
         "FALSE|6|CAL|Calspan|R6|32|0|H3|Hybrid III|SLD|Sled|M|Male|||50|50th",
         {"flag|5|CAL|Calspan|R5|48.5|90.5|CD|Cadaver|SLD|Sled|F|Female|67|58||",
          "no flag|6|CAL|Calspan|R6|32|0|H3|Hybrid III|SLD|Sled|M|Male|0|0|50|50th"},
         0},
        {"the flag is exactly TRUE", "true|5||||1|1|||||||1|1||\nTRUE |6||||1|1|||||||1|1||",
         {"no flag|5||||1|1|||||||1|1||", "no flag|6||||1|1|||||||1|1||"}, 0},
        {"fifteen bars are no row", "TRUE|5||||1|1|||||||1|1|", {}, 0},
        {"an empty test number drops its line", "TRUE|||||1|1|||||||1|1||", {}, 1},
    });
}

TEST(SelectionTest, ParsingAgainAppends)
{
    yq::com::CLoadSelection reader;
    reader.SetText("1|A|B|C|D|E\nx|A|B|C|D|E");
    EXPECT_EQ(reader.Parse(), 1u);
    EXPECT_EQ(reader.Parse(), 1u);
    ASSERT_EQ(reader.GetRows().size(), 2u);
    EXPECT_NE(reader.GetRows()[0], reader.GetRows()[1]);
    reader.SetText("");
    EXPECT_EQ(reader.Parse(), 0u);
    EXPECT_EQ(reader.GetSkippedRows(), 0u);
    EXPECT_EQ(reader.GetRows().size(), 2u);
}

TEST(SelectionTest, NewRows)
{
    yq::test::ExpectDefaults<yq::veh::CSelection>({});
    yq::test::ExpectDefaults<yq::com::CSelection>({});
    yq::test::ExpectDefaults<yq::bio::CSelection>({});
    yq::test::ExpectRoundTrip<yq::veh::CSelection, yq::com::CSelection, yq::bio::CSelection>();
    EXPECT_TRUE(yq::bio::CSelection().GetListFlag());
    EXPECT_EQ(yq::veh::CSelection().GetDatabase().GetDatabase(), 256);
    EXPECT_EQ(yq::com::CSelection().GetDatabase().GetDatabase(), 16);
    EXPECT_EQ(yq::bio::CSelection().GetDatabase().GetDatabase(), 4);
    EXPECT_EQ(yq::veh::CSelection::Columns().size(), 17u);
    EXPECT_EQ(yq::com::CSelection::Columns().size(), 6u);
    EXPECT_EQ(yq::bio::CSelection::Columns().size(), 16u);
    EXPECT_TRUE(yq::veh::CLoadSelection().GetText().empty());
}

} // namespace

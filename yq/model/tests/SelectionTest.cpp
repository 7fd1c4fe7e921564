// The test-list rows and the readers of the downloaded list texts: good, short and malformed lines.
#include "yq/model/bio/LoadSelection.h"
#include "yq/model/com/LoadSelection.h"
#include "yq/model/veh/LoadSelection.h"

#include "yq/model/tests/ColumnChecks.h"
#include "yq/model/tests/ListLine.h"
#include "yq/signal/tests/HeapBytes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

using yq::test::Repeated;

// A row's columns in list order, joined by "|": numbers as a stream writes them.
template <class R>
std::string RowText(const R& row)
{
    std::ostringstream text;
    // The separator is empty before the first column only, so n columns give n - 1 bars and an
    // empty column still shows as two bars in a row.
    const char* separator = "";
    for (const auto& column : R::Columns()) {
        text << separator;
        separator = "|";
        const yq::ColumnValue value = column.Get(row);
        // The alternative is chosen by its index, so the order of types in yq::ColumnValue matters
        // here. A value beyond the first three prints as the fixed word date, which keeps its
        // content out of the comparison.
        switch (value.index()) {
        case 0: text << std::get<0>(value); break;
        case 1: text << std::get<1>(value); break;
        case 2: text << std::get<2>(value); break;
        default: text << "date"; break;
        }
    }
    return text.str();
}

// The list flag is no column, so this overload puts it in front. For a biomechanics row the plain
// function wins over the template. The explicit template argument in the body selects the template
// again; without it the function would call itself forever.
std::string RowText(const yq::bio::CSelection& row)
{
    return (row.GetListFlag() ? "flag|" : "no flag|") + RowText<yq::bio::CSelection>(row);
}

// One list text with the rows it must give, written as RowText writes them. The skipped count
// takes in only lines that have the right number of bars but an unusable test number; lines with
// another number of bars leave it at 0.
struct ListCase {
    const char* name;
    std::string text;
    std::vector<std::string> rows;
    std::size_t skipped;
};

template <class Reader>
void ExpectParsed(const std::vector<ListCase>& cases)
{
    // Each case gets a new reader, because Parse appends to the rows already there and a shared
    // reader would carry rows from one case into the next.
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader;
        reader.SetText(c.text);
        // The count comes back twice, as the result of Parse and from GetSkippedRows, and both
        // must agree.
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

// A vehicle line has 17 fields, or 16 when the curb weight after the twelfth bar's field is left
// out: 1500|4800 then reads as 1500|0|4800. Lines of 1, 15 or 18 fields give neither a row nor a
// skip. In the case with 3 skips, abc, 0 and 100000 are the refused test numbers, and the lone CR
// after the last of them ends its line too. Any other unreadable number becomes 0 and its row
// stays.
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

// A component row has six fields, thus exactly five bars. Empty texts are fine, as 8||||| shows,
// while one bar too many makes the line no row and is not counted as skipped.
TEST(SelectionTest, ComponentLists)
{
    ExpectParsed<yq::com::CLoadSelection>({
        {"rows", "7|TRC|Transportation Research| SLD|Sled|R-7\n8|||||", {"7|TRC|Transportation Research| SLD|Sled|R-7", "8|||||"}, 0},
        {"six bars are no row", "7|TRC|T|SLD|Sled|R-7|\n|", {}, 0},
        {"abc drops its line, the rows around it stay", "1|A|B|C|D|E\nabc|A|B|C|D|E\n2|A|B|C|D|E",
         {"1|A|B|C|D|E", "2|A|B|C|D|E"}, 1},
    });
}

// A biomechanics line has 17 fields and 16 bars: the flag first, then the 16 columns, so the test
// number is the second field. Only TRUE in capitals and without blanks sets the flag; true and
// TRUE with a trailing blank read as no flag, and the row stays. Empty number fields read 0, but
// an empty test number drops the line and counts as skipped.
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

// Puts a bar between the fields but none after the last, so n fields give n - 1 bars, the count by
// which the readers recognise a row. An empty last field therefore ends the line with a bar.
std::string Joined(const std::vector<std::string>& fields)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        line += i == 0 ? "" : "|";
        line += fields[i];
    }
    return line;
}

// A shape of list text that the service may send, with what it gives: its
// rows, the longest text of the first row, and at most how much the rows keep.
struct SShape {
    const char* name;
    std::string text;
    std::size_t rows;
    std::size_t longestText;
    // An upper bound, to which ExpectShapes adds a fixed allowance. It is 0 where no row, or no
    // long text, is kept.
    std::uint64_t keptKiB;
};

// 4 MiB, four times the 1 MiB that ExpectShapes allows for reading, so even one needless copy of a
// long line breaks the bound.
constexpr std::size_t kLong = std::size_t{4} << 20;

// The shapes for a reader whose rows have the fields of row: its longest text
// at textField, a number (other than the test number) at numberField, if it
// has one. Lines of any length or any number of "|" cost what their rows keep,
// not a multiple of their length.
std::vector<SShape> Shapes(const std::vector<std::string>& row, std::size_t textField, std::size_t numberField)
{
    // The row must have at least one field, or this subtraction wraps round.
    const std::size_t bars = row.size() - 1;
    const std::string line = Joined(row);
    std::vector<std::string> longText = row;
    longText[textField] = std::string(kLong, 'T');
    // Each text that gives no row has a bar count that fits no row: four times the usual bars is
    // 64 for a vehicle, where 16 or 15 are accepted. The divisors are the bytes of one repeated
    // line with its line end, which keeps these texts near 4 MiB. The 20000 rows may keep 1 KiB
    // each, and the long text twice 4 MiB, which is 8192 KiB.
    std::vector<SShape> shapes = {
        {"a long line of |", std::string(kLong, '|'), 0, 0, 0},
        {"a long line without |", std::string(kLong, 'x'), 0, 0, 0},
        {"a long line of zeros", std::string(kLong, '\0'), 0, 0, 0},
        {"many short lines", Repeated("|\r\n", kLong / 3), 0, 0, 0},
        {"many lines of one | more than a row", Repeated(line + "|\n", kLong / (line.size() + 2)), 0, 0, 0},
        {"many lines of many |", Repeated(std::string(4 * bars, '|') + "\n", kLong / (4 * bars + 1)), 0, 0, 0},
        {"rows", Repeated(line + "\r\n", 20000), 20000, row[textField].size(), 20000},
        // The row's copy of the text and the one it is made from.
        {"a row with a long text", Joined(longText), 1, kLong, 2 * kLong >> 10},
    };
    // A reader without such a number passes npos, which is never below the row's size, so the
    // shape is left out.
    if (numberField < row.size()) {
        std::vector<std::string> longNumber = row;
        // Four million digits must still leave a row and no skip. The value they read as is not
        // checked here.
        longNumber[numberField] = std::string(kLong, '7');
        shapes.push_back({"a row with a long number", Joined(longNumber), 1, row[textField].size(), 0});
    }
    return shapes;
}

template <class Reader>
void ExpectShapes(const std::vector<SShape>& shapes)
{
    using Row = typename Reader::Rows::value_type::element_type;
    for (const SShape& c : shapes) {
        SCOPED_TRACE(c.name);
        Reader reader;
        reader.SetText(c.text);
        EXPECT_EQ(reader.Parse(), 0u);
        // ASSERT stops this function at a wrong row count, so later shapes are not run. The first
        // row is looked at only when there is one.
        ASSERT_EQ(reader.GetRows().size(), c.rows);
        std::size_t longest = 0;
        if (!reader.GetRows().empty())
            for (const auto& column : Row::Columns())
                if (column.GetType() == yq::EColumnType::Text)
                    longest = std::max(longest, column.GetText(*reader.GetRows().front()).size());
        EXPECT_EQ(longest, c.longestText);
        // Without a counted heap the growth means nothing, but the checks above have already run
        // for this shape.
        if (!yq::test::HeapIsCounted())
            continue;
        // What the lines and fields may cost beside the rows, with room for the
        // heap's own pages: a line is read in place, a field copied only into
        // its row.
        constexpr std::uint64_t kLinesKiB = 1024;
        // One text for the rehearsal and one for the measure, each handed over.
        std::string texts[] = {c.text, c.text};
        // Counts the calls, as each one moves its text away and the next needs a whole one. There
        // are two texts, so a third call would read past the array.
        std::size_t run = 0;
        const std::uint64_t growth = yq::test::PeakGrowthKiB([&] {
            Reader measured;
            measured.SetText(std::move(texts[run++]));
            // A wrong parse must not pass for a cheap one. _exit ends the process at once with
            // status 2, without destructors or exit handlers.
            if (measured.Parse() != 0 || measured.GetRows().size() != c.rows)
                ::_exit(2);
        }, true);
        // For the long line without a bar the limit is 1024 KiB though the text has 4096 KiB. This
        // works because the texts are made before the measured call and moved into the reader.
        EXPECT_LT(growth, c.keptKiB + kLinesKiB);
    }
}

TEST(SelectionTest, ListShapesCostWhatTheirRowsKeep)
{
    {
        SCOPED_TRACE("vehicle");
        // Field 2, Frontal, must be no shorter than the other texts, since ExpectShapes compares
        // it with the longest of all text columns. Field 14 is the number 4500.
        ExpectShapes<yq::veh::CLoadSelection>(Shapes({"42", "FRN", "Frontal", "0", "VTB", "48.3", "1", "1999", "HONDA",
                                                      "CIVIC", "4S", "1HG123", "1234.5", "1100", "4500", "1700",
                                                      "2600"},
                                                     2, 14));
    }
    {
        SCOPED_TRACE("component");
        ExpectShapes<yq::com::CLoadSelection>(
            Shapes({"7", "TRC", "Transportation Research", "SLD", "Sled", "R-7"}, 2, std::string::npos));
    }
    {
        SCOPED_TRACE("biomechanics");
        // Indexes count the flag as field 0, so 3 is Calspan and 13 is the number 67. Cadaver is
        // as long as Calspan, which leaves the longest length at 7.
        ExpectShapes<yq::bio::CLoadSelection>(Shapes({"TRUE", "5", "CAL", "Calspan", "R5", "48.5", "90.5", "CD",
                                                      "Cadaver", "SLD", "Sled", "F", "Female", "67", "58", "", "50th"},
                                                     3, 13));
    }
}

TEST(SelectionTest, ParsingAgainAppends)
{
    yq::com::CLoadSelection reader;
    reader.SetText("1|A|B|C|D|E\nx|A|B|C|D|E");
    EXPECT_EQ(reader.Parse(), 1u);
    // The same text is read a second time. The result is 1 again, not 2, because each Parse counts
    // only its own skipped lines, while the rows add up to two separate objects.
    EXPECT_EQ(reader.Parse(), 1u);
    ASSERT_EQ(reader.GetRows().size(), 2u);
    EXPECT_NE(reader.GetRows()[0], reader.GetRows()[1]);
    // A new text resets neither the rows nor, before the next Parse, anything else checked here;
    // the two rows outlive an empty text.
    reader.SetText("");
    EXPECT_EQ(reader.Parse(), 0u);
    EXPECT_EQ(reader.GetSkippedRows(), 0u);
    EXPECT_EQ(reader.GetRows().size(), 2u);
    // The rows handed over are the same rows; none are left to append to.
    const auto first = reader.GetRows().front();
    const auto taken = reader.TakeRows();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken.front(), first);
    EXPECT_TRUE(reader.GetRows().empty());
    reader.SetText("3|A|B|C|D|E");
    reader.Parse();
    EXPECT_EQ(reader.GetRows().size(), 1u);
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
    // These sizes tie in with the line shapes above: 17 vehicle and 6 component fields match their
    // columns, while a biomechanics line has one field more than its 16 columns, for the flag.
    EXPECT_EQ(yq::veh::CSelection::Columns().size(), 17u);
    EXPECT_EQ(yq::com::CSelection::Columns().size(), 6u);
    EXPECT_EQ(yq::bio::CSelection::Columns().size(), 16u);
    EXPECT_TRUE(yq::veh::CLoadSelection().GetText().empty());
}

} // namespace

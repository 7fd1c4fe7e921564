// Stored channel file names: places, placeholders, the vocabularies, the cut-off table and signal names of rows.
#include "yq/agents/ChannelVocabulary.h"
#include "yq/agents/FileName.h"
#include "yq/model/veh/Instrumentation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The expected names show the layout: database letter at 0, five test digits at 1 to 5, '_' at 6,
// three curve digits at 7 to 9, then units, data status and cut-off at 10 to 12 and ".uds". Test
// 1234 with curve 5 thus reads 01234_005.
TEST(FileNameTest, EachSetterWritesItsOwnPlaces)
{
    yq::CFileName name;
    EXPECT_EQ(name.GetName(), "_00000_000___.uds");
    name.SetDatabase("biodb");
    name.SetTestNumber(1234);
    name.SetCurveNumber(5);
    name.SetUnits("G'S");
    name.SetDataStatus("AS MEASURED");
    name.SetCutoff(0);
    EXPECT_EQ(name.GetName(), "b01234_005aa0.uds");
    EXPECT_EQ(name.GetTestNumber().GetTestNumber(), 1234);
    EXPECT_EQ(name.GetCurveNumber().GetCurveNumber(), 5);

    // Refused values put the placeholders back; a later valid call replaces them.
    name.SetTestNumber(0);
    // 1000 needs a fourth digit and would push the later letters out of place, so the curve places
    // go back to 000; 999 below is the largest that fits.
    name.SetCurveNumber(1000);
    name.SetDatabase("x");
    // The trailing blank alone makes this differ from the accepted "G'S".
    name.SetUnits("G'S ");
    name.SetCutoff(99.9);
    // The data status was not set again, so its 'a' stays while the places around it go back to
    // placeholders.
    EXPECT_EQ(name.GetName(), "_00000_000_a_.uds");
    EXPECT_EQ(name.GetTestNumber().GetTestNumber(), 0);
    name.SetTestNumber(100000);
    EXPECT_EQ(name.GetName().substr(1, 5), "00000");
    name.SetTestNumber(99999);
    name.SetCurveNumber(999);
    name.SetDatabase("Vehicle");
    name.SetCutoff(100.0);
    EXPECT_EQ(name.GetName(), "v99999_999_ad.uds");
    name.SetDatabase("");
    EXPECT_EQ(name.GetName()[0], '_');
    for (const char* database : {"C", "t", "V"}) {
        name.SetDatabase(database);
        // Setting bit 0x20 lowers an ASCII letter: 'C' (0x43) becomes 'c' (0x63), and 't' stays as
        // it is.
        EXPECT_EQ(name.GetName()[0], database[0] | 0x20);
    }
    EXPECT_EQ(name.GetName().size(), 17u);
}

TEST(FileNameTest, VocabulariesMatchWholeWordsWithoutRegardToCase)
{
    const struct {
        const char* text;
        // '_' means the text is not in that vocabulary. Each text goes through both lookups, so a
        // units text must also be refused as a data status, and the reverse.
        char units;
        char dataStatus;
    } cases[] = {
        {"newtons", 'f', '_'},           {"normalized to max", 'd', '_'}, {"Normalized to MAX", 'd', '_'}, {"G'S ", '_', '_'},
        {" G'S", '_', '_'},              {"", '_', '_'},                  {"STATIC FORCE", 's', '_'},
        {"Static Force", 's', '_'},      {"FORCE", 'f', '_'},             {"NWM", 't', '_'},
        {"POUNDS/IN**2 GA", 'g', '_'},   {"ANGULAR VELOCITY", 'v', '_'},  {"DEC", 'n', '_'},
        {"UNKNOWN", '_', '_'},           {"ALIGEND", '_', 'l'},           {"ALIGNED", '_', '_'},
        {"no", '_', 'n'},                {"NO DATA", '_', 'n'},           {"Filtered", '_', 'f'},
        {"SCALING FACTOR", '_', 's'},    {"QD", '_', 'q'},                {"DFT", '_', 'd'},
        {"MEANINGLESS", '_', 'm'},       {"TRUNCATED", '_', 't'},         {"CM", '_', 'c'},
        {"AM", '_', 'a'},                {"\xC9NERGY", '_', '_'},         {"ENERGY", 'e', '_'},
        {"OTH", 'o', '_'},               {"ABSOLUTE PRESSURE", 'p', '_'}, {"NEWTON-SECONDS", 'i', '_'},
        {"RECIPROCAL MM", 'c', '_'},     {"AMPERAGE", 'a', '_'},          {"NOT KNOW", '_', '_'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(yq::UnitsLetter(c.text), c.units);
        EXPECT_EQ(yq::DataStatusLetter(c.text), c.dataStatus);
    }
}

TEST(FileNameTest, CutoffLettersNeedTheExactFrequency)
{
    const struct {
        double hertz;
        char letter;
    } cases[] = {{0.0, '0'},   {-0.0, '0'},  {15, 'a'},  {30, 'b'},    {60, 'c'},  {100, 'd'}, {300, 'e'},
                 {500, 'f'},   {1000, 'g'},  {99.9, '_'}, {180, '_'},  {600, '_'}, {1000.0001, '_'},
                 {-15, '_'}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hertz);
        // Nothing is rounded to a neighbour: 1000.0001 gives '_' though 1000 gives 'g'. -0.0
        // compares equal to 0.0 and so gets '0'.
        EXPECT_EQ(yq::CutoffLetter(c.hertz), c.letter);
    }
}

TEST(FileNameTest, FillSignalNameNamesRowsWithoutASignalName)
{
    yq::CFileName name;
    name.SetDatabase("V");
    name.SetTestNumber(42);
    name.SetCutoff(1000);

    // One object names the rows of a test in turn: nothing of one row carries
    // over to the next, and skipped rows leave the name as it was.
    const struct {
        // 0 leaves the channel's curve number unset, which must come out as 000 and not as the 008
        // of the row before.
        int curveNumber;
        const char* units;
        // Case matters here, unlike in the vocabulary: "no" gets a name with the letter 'n', while
        // "NO" makes the row be skipped and its signal name stay empty.
        const char* dataStatus;
        const char* signalName;
        const char* expected;
    } rows[] = {
        {7, "NEWTONS", "no", "", "v00042_007fng.uds"},
        {8, "", "NO DATA", "", "v00042_008_ng.uds"},
        {0, "", "", "", "v00042_000__g.uds"},
        {9, "G'S", "NO", "", ""},
        {10, "G'S", "AM", "kept.uds", "kept.uds"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.curveNumber);
        yq::veh::CInstrumentation channel;
        if (r.curveNumber != 0)
            channel.SetCURNO(r.curveNumber);
        channel.SetYUNITS(r.units);
        channel.SetDASTAT(r.dataStatus);
        channel.SetSIGNALNAME(r.signalName);
        name.FillSignalName(channel);
        EXPECT_EQ(channel.GetSIGNALNAME(), r.expected);
    }
    // This is still the name of the third row. Had the "NO" row been written into it, it would
    // read v00042_009ang.uds.
    EXPECT_EQ(name.GetName(), "v00042_000__g.uds");
}

} // namespace

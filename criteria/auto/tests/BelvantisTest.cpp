// The automatic criterion base: channel rules, colours, texts, settings, the occupant, loading and signal queries.
#include "criteria/auto/ChannelRule.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/ProbeCriteria.h"
#include "platform/db/SqlText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using criteria::autotest::CBioTestData;
using criteria::autotest::CPeakProbe;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::Pulse;
using criteria::autotest::SChannel;
using testing::ElementsAre;
using ERule = YqChannelRule;

// Builds the instrumentation record that the rule tests feed to YqChannelFits and
// YqChannelWarning. The vehicle and location of the SChannel are not carried over, so these tests
// see the rule's own checks and not the occupant filter. The curve number matters just for the
// {CURNO} placeholder.
yq::veh::CInstrumentation Record(const SChannel& c, int curve = 7)
{
    yq::veh::CInstrumentation r;
    r.SetCURNO(curve);
    r.SetSENATT(c.senatt);
    r.SetSENTYP(c.sentyp);
    r.SetAXIS(c.axis);
    r.SetYUNITS(c.yunits);
    r.SetDASTAT(c.dastat);
    r.SetCHSTAT(c.chstat);
    return r;
}

constexpr const char* kHead[] = {"HDCG", "HD90"};
constexpr const char* kAmOnly[] = {"AM"};
// Whole axis codes, for the rows that list codes instead of a letter. A bare "Y" is not among
// them, which one of the rows relies on.
constexpr const char* kLocalY[] = {"YL", "YG"};

// One row of the fit table. The two flags at the end default to questionable data excluded and a
// left-side impact. They are positional, so a row that changes leftSide has to spell out
// questionableAllowed before it.
struct SFitCase {
    const char* name;
    // Fields that a row does not name keep the rule's defaults. Even {} is therefore a real rule:
    // it demands an axis and refuses a redundant channel, as rows below show.
    YqChannelRule rule;
    SChannel channel;
    bool fits;
    bool questionableAllowed{false};
    bool leftSide{true};
};

// The refusing rows are built so that one property decides, which lets a failure point at one
// check. For example, the units row asks for NWM and gets NWT, while attachment, type and axis are
// not restricted. The empty-axis rows separate two conditions: axisRequired = false lifts the
// demand for an axis, but a rule with a letter still refuses an empty code, because there is no
// first letter to compare.
const SFitCase kFitCases[] = {
    {"the usual row", {.attachments = kHead, .sensorType = "AC", .axisLetter = 'X'}, {"HD90", "AC", "XG", "G'S"}, true},
    {"attachment of another head sensor",
     {.attachments = kHead, .sensorType = "AC"},
     {"HD9X", "AC", "X", "G'S"},
     false},
    {"attachment compared whole and by case", {.attachments = kHead}, {"hdcg", "AC", "X", "G'S"}, false},
    {"attachment not tested", {.sensorType = "AC"}, {"ANY", "AC", "X", "G'S"}, true},
    {"other sensor type", {.sensorType = "AC"}, {"HDCG", "AV", "X", "G'S"}, false},
    {"sensor type not tested", {}, {"HDCG", "", "X", "G'S"}, true},
    {"units", {.units = "NWM"}, {"NEKU", "LC", "Y", "NWT"}, false},
    {"axis by its first letter only", {.axisLetter = 'Y'}, {"NEKU", "LC", "Y - LOCAL", "NWM"}, true},
    {"axis of another letter", {.axisLetter = 'Y'}, {"NEKU", "LC", "ZL", "NWM"}, false},
    {"an empty axis never fits a letter", {.axisLetter = 'X', .axisRequired = false}, {"NEKU", "LC", "", ""}, false},
    {"an empty axis where one is required", {}, {"NEKU", "LC", "", ""}, false},
    {"an empty axis where the axis is not tested", {.axisRequired = false}, {"NEKU", "LC", "", ""}, true},
    {"axis among whole codes", {.axisCodes = kLocalY}, {"SPNL", "AC", "YG", "G'S"}, true},
    {"axis codes compared whole", {.axisLetter = 'Y', .axisCodes = kLocalY}, {"SPNL", "AC", "Y", "G'S"}, false},
    {"data status CQ with questionable data excluded", {}, {"HDCG", "AC", "X", "", "CQ"}, false},
    {"data status CQ with questionable data allowed", {}, {"HDCG", "AC", "X", "", "CQ"}, true, true},
    {"data status QD with questionable data allowed", {}, {"HDCG", "AC", "X", "", "QD"}, true, true},
    {"an unknown data status", {}, {"HDCG", "AC", "X", "", "XX"}, false, true},
    {"data status CM on a row of AM only", {.usableStatuses = kAmOnly}, {"HDCG", "AV", "X", "", "CM"}, false},
    {"QD on a row without questionable statuses",
     {.usableStatuses = kAmOnly, .questionableStatuses = {}},
     {"HDCG", "AV", "X", "", "QD"},
     false,
     true},
    {"a redundant channel", {}, {"HDCG", "AC", "X", "", "AM", "R"}, false},
    {"an empty channel status is not redundant", {}, {"HDCG", "AC", "X", "", "AM", ""}, true},
    {"a status beginning with R is not redundant", {}, {"HDCG", "AC", "X", "", "AM", "RR"}, true},
    {"the channel status exactly",
     {.channelStatusRule = ERule::EChannelStatus::kExactly, .channelStatus = "R"},
     {"RBLU", "AC", "Y", "", "AM", "R"},
     true},
    {"the channel status exactly, another",
     {.channelStatusRule = ERule::EChannelStatus::kExactly, .channelStatus = "P"},
     {"RBLU", "AC", "Y", "", "AM", "PR"},
     false},
    {"the channel status by its start",
     {.channelStatusRule = ERule::EChannelStatus::kStartsWith, .channelStatus = "P"},
     {"PVCN", "AC", "Y", "", "AM", "PRIMARY"},
     true},
    {"the channel status not tested",
     {.channelStatusRule = ERule::EChannelStatus::kAny},
     {"RB", "RE", "Y", "", "AM", "R"},
     true},
    {"a left-side row on a left impact", {.side = ERule::ESide::kLeft}, {"RBLU", "AC", "Y", ""}, true},
    {"a left-side row on a right impact", {.side = ERule::ESide::kLeft}, {"RBLU", "AC", "Y", ""}, false, false, false},
    {"a right-side row on a right impact", {.side = ERule::ESide::kRight}, {"RBRU", "AC", "Y", ""}, true, false, false},
};

TEST(ChannelRuleTest, RecordsFitRows)
{
    for (const SFitCase& c : kFitCases) {
        // The row's name goes into the failure output; without it a failed expectation would not
        // tell which row it came from.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(YqChannelFits(c.rule, Record(c.channel), c.questionableAllowed, c.leftSide), c.fits);
    }
}

// The text of a warning is a template filled from the record. {AXIS} gives the first letter of the
// axis code and {AXISCODE} the whole code, so "XG" becomes "X" or "XG". In the same way {CHSTAT1}
// gives "P" and {CHSTAT} gives "PRIMARY".
TEST(ChannelRuleTest, WarningsNameTheRecordsFields)
{
    const auto record = Record({"NEKU", "LC", "XG", "NWT", "AM", "PRIMARY"}, 12);
    EXPECT_EQ(YqChannelWarning("{SENATT}, {AXIS} axis", record), "NEKU, X axis");
    EXPECT_EQ(YqChannelWarning("{AXIS} axis, units {YUNITS}", record), "X axis, units NWT");
    EXPECT_EQ(YqChannelWarning("{SENATT}, {AXISCODE} axis ", record), "NEKU, XG axis ");
    EXPECT_EQ(YqChannelWarning("{SENATT} - {CHSTAT1} channel status; {CHSTAT}", record),
              "NEKU - P channel status; PRIMARY");
    EXPECT_EQ(YqChannelWarning("{SENATT}, Z axis, {CURNO}", record), "NEKU, Z axis, 12");
    // A placeholder that is not known and a brace that is not closed are copied as they stand, so
    // a mistyped template shows up in the message instead of losing text.
    EXPECT_EQ(YqChannelWarning("ABD1 {unknown} {", record), "ABD1 {unknown} {");
    // An empty axis code yields one blank in place of the letter. With the blank of the template
    // itself, two blanks precede "axis".
    EXPECT_EQ(YqChannelWarning("{AXIS} axis", Record({"ANKL", "AD", "", ""})), "  axis");
}

TEST(ChannelRuleTest, ThreeAxisRowsTakeTheirSlotsInOrder)
{
    // One template row is expanded to three that differ in slot and axis letter; the sensor type
    // is carried along. The constexpr makes the compiler evaluate the call, so the test also stops
    // building if the function can no longer run at compile time.
    constexpr auto rows = YqThreeAxisRules({.sensorType = "AC"});
    EXPECT_EQ(rows[0].slot, 0);
    EXPECT_EQ(rows[1].slot, 1);
    EXPECT_EQ(rows[2].slot, 2);
    EXPECT_EQ(std::string({rows[0].axisLetter, rows[1].axisLetter, rows[2].axisLetter}), "XYZ");
    EXPECT_STREQ(rows[2].sensorType, "AC");
}

TEST(BelvantisTest, LimitColours)
{
    // The colour follows the value as a share of its limit: yellow from 80 %, red from 100 %, both
    // bounds included. Half a percent is still white and one percent green. The sign belongs to
    // the share, so -80 against -100 is 0.8 and yellow, while -50 against 100 is white. A limit of
    // 0 gives white. The 1e300 rows have a quotient beyond the range of double and must still come
    // out red or, when negative, white.
    struct {
        double value, limit;
        COLORREF colour;
    } const cases[] = {
        {79.9, 100.0, YqBelvantis::kGreen},    {80.0, 100.0, YqBelvantis::kYellow},
        {99.9, 100.0, YqBelvantis::kYellow},   {100.0, 100.0, YqBelvantis::kRed},
        {0.5, 100.0, YqBelvantis::kWhite},     {-50.0, 100.0, YqBelvantis::kWhite},
        {1.0, 100.0, YqBelvantis::kGreen},     {50.0, 0.0, YqBelvantis::kWhite},
        {1e300, 1e-300, YqBelvantis::kRed},    {-1e300, 1e-300, YqBelvantis::kWhite},
        {-80.0, -100.0, YqBelvantis::kYellow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " against " << c.limit);
        EXPECT_EQ(YqBelvantis::GetLimitColour(c.value, c.limit), c.colour);
    }
    // Without a limit there is nothing to compare with, so even 500 stays white. With a limit
    // equal to the value the result is red, the same inclusive bound as in the table.
    EXPECT_EQ(YqBelvantis::GetLimitColour(500.0, std::optional<double>()), YqBelvantis::kWhite);
    EXPECT_EQ(YqBelvantis::GetLimitColour(500.0, std::optional<double>(500.0)), YqBelvantis::kRed);
}

TEST(BelvantisTest, FoldersProgramPathsAndTitles)
{
    CPeakProbe probe;
    // A stored folder ends in exactly one separator. A folder written with forward slashes gets
    // "/", the others "\", including "relative", which holds no separator to go by. The empty
    // folder stays empty; adding a separator there would turn the bare program name into a path
    // from the root.
    struct {
        const char* folder;
        const char* stored;
        const char* program;
    } const cases[] = {
        {"", "", "Probe.exe"},
        {"C:\\Export", "C:\\Export\\", "C:\\Export\\Probe.exe"},
        {"C:\\Export\\", "C:\\Export\\", "C:\\Export\\Probe.exe"},
        {"/srv/export", "/srv/export/", "/srv/export/Probe.exe"},
        {"/srv/export/", "/srv/export/", "/srv/export/Probe.exe"},
        {"relative", "relative\\", "relative\\Probe.exe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        probe.SetUdsFolder(c.folder);
        EXPECT_EQ(probe.GetUdsFolder(), c.stored);
        // The folder is passed as the caller wrote it, not in its stored form, so GetProgramPath
        // has to add the missing separator on its own.
        EXPECT_EQ(probe.GetProgramPath(c.folder), c.program);
    }

    EXPECT_EQ(probe.GetColumnCount(), 6);
    EXPECT_EQ(probe.GetColumnTitle(0), "Test #");
    EXPECT_EQ(probe.GetColumnTitle(2), "Senloc");
    EXPECT_EQ(probe.GetColumnTitle(5), "Peak");
    // Column numbers run from 0 to 5. The two neighbours outside that range, -1 and 6, must yield
    // an empty title and not an access outside the titles.
    EXPECT_EQ(probe.GetColumnTitle(-1), "");
    EXPECT_EQ(probe.GetColumnTitle(6), "");
    EXPECT_EQ(probe.GetCriterionId(), 99);
}

// The head channels of one occupant, at the vehicle and location given.
void AddHeadChannels(CVehicleTestData& data, int vehicle = 1, const std::string& location = "01")
{
    // The order of the axes fixes the curve numbers: in empty test data X, Y and Z become curves
    // 1, 2 and 3, and the file names expected below depend on that. The pulse peaks at 60 G.
    for (const char* axis : {"XG", "YG", "ZG"})
        data.AddChannel({"HDCG", "AC", axis, "G'S", "AM", "P", vehicle, location}, Pulse(60.0, 0.0, 0.03));
}

TEST(BelvantisTest, TheOnlyOccupantIsTakenWhenNoneIsGiven)
{
    CVehicleTestData data;
    data.AddOccupant("02", "H3", "05");
    AddHeadChannels(data, 1, "02");
    CPeakProbe probe;
    probe.SetTestNumber(42);
    // Vehicle number 0 means that no vehicle was given. The location still has its preset "01", so
    // the expectations below show that it is replaced by the occupant's "02" and not merely filled
    // in when empty.
    probe.SetVehicleNumber(0);
    EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(probe.GetVehicleNumber(), 1);
    EXPECT_EQ(probe.GetOccupantLocation(), "02");
    EXPECT_EQ(probe.GetColumnText(1), "1");
    EXPECT_EQ(probe.GetColumnText(2), "02");
    EXPECT_EQ(probe.GetColumnText(3), "H3");
    EXPECT_EQ(probe.GetColumnText(4), "05");
    // The streamed front() is evaluated just when the expectation fails, that is when there is a
    // message, so it does not touch an empty list.
    EXPECT_TRUE(probe.GetMessages().empty()) << probe.GetMessages().front();

    // With an empty location as well.
    probe.Reset();
    // Reset has put the vehicle number back to 1, so in this run the vehicle is given and the
    // empty location alone makes the probe look for the occupant.
    probe.SetOccupantLocation("");
    EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(probe.GetOccupantLocation(), "02");
}

TEST(BelvantisTest, NoOccupantIsGuessedAmongTwo)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    data.AddOccupant("02", "H3", "05");
    AddHeadChannels(data);
    CPeakProbe probe;
    probe.SetTestNumber(42);
    probe.SetVehicleNumber(0);
    // With two candidates the vehicle number stays 0. The head channels belong to vehicle 1, so
    // none of them matches and the three slots stay empty. That is why the message speaks of
    // missing signals and not of the occupant.
    EXPECT_FALSE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(probe.GetOccupantType(), "");
    EXPECT_EQ(probe.GetVehicleNumber(), 0);
    EXPECT_THAT(probe.GetMessages(), ElementsAre("Peak Probe - Error test: 42,  found 0 signals / UDS files, need 3"));
    EXPECT_EQ(probe.GetColumnText(5), "");
}

TEST(BelvantisTest, AnOccupantThatIsNotThereIsAMessage)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    // The channels sit at location 03, where no occupant is recorded. This separates the search
    // for the occupant from the search for channels: the first fails, the second succeeds.
    AddHeadChannels(data, 1, "03");
    CPeakProbe probe;
    probe.SetTestNumber(42);
    probe.SetOccupantLocation("03");
    // The walk still runs: the channels of location 03 are found and computed.
    EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    // Fatal on purpose, since front() on an empty list in the next statement is undefined. The
    // missing occupant must be the first message, ahead of whatever the walk through the channels
    // adds.
    ASSERT_FALSE(probe.GetMessages().empty());
    EXPECT_EQ(probe.GetMessages().front(),
              "Vehicle Number: 1 and Occupant Location: 03 could not be found in the Occupant object.");
    EXPECT_EQ(probe.GetOccupantType(), "");
}

TEST(BelvantisTest, ChannelsOfOtherVehiclesAndLocationsAreNotUsed)
{
    CVehicleTestData data;
    data.AddVehicle(2);
    data.AddOccupant("01", "H3", "50");
    data.AddOccupant("01", "H3", "50", 2);
    // These channels have the right location but the wrong vehicle, and the next one has the right
    // vehicle but the wrong location. The probe looks for vehicle 1 at "01" by default, so a
    // filter that tested just one of the two would let something through.
    AddHeadChannels(data, 2, "01");
    data.AddChannel({"HDCG", "AC", "XG", "G'S", "AM", "P", 1, "02"}, Pulse(60.0, 0.0, 0.03));
    CPeakProbe probe;
    probe.SetTestNumber(42);
    EXPECT_FALSE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(probe.CountSignals(), 0);

    probe.Reset();
    // The test number is not set again after Reset and is 0 in this run. The channels are still
    // found, as the search works on the test object that is passed in.
    probe.SetVehicleNumber(2);
    EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(probe.CountSignals(), 3);
}

TEST(BelvantisTest, AChannelTheAgentCannotLoadLeavesItsSlotToALaterOne)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    // AddRecord enters a channel without samples, and it takes curve number 1. The head channels
    // added after it become curves 2 to 4, which is why slot 0 is expected to hold SignalName(2).
    data.AddRecord({"HDCG", "AC", "XG", "G'S"});
    AddHeadChannels(data);
    CPeakProbe probe;
    probe.SetTestNumber(42);
    EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    // The unloaded record did not fill the slot, so the second X channel is no duplicate.
    EXPECT_THAT(probe.GetMessages(), ElementsAre("Curve 1 has no samples"));
    EXPECT_EQ(probe.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(2));

    // Without the later channel the slot stays empty and the count error follows.
    CVehicleTestData lone;
    lone.AddOccupant("01", "H3", "50");
    lone.AddRecord({"HDCG", "AC", "XG", "G'S"});
    // Clears the message and the signals of the first run; otherwise the exact list of messages
    // below would hold old entries.
    probe.Reset();
    probe.SetTestNumber(42);
    EXPECT_FALSE(probe.ComputeVehicleTest(lone.Agent(), lone.Test()));
    EXPECT_THAT(probe.GetMessages(), ElementsAre("Curve 1 has no samples",
                                                 "Peak Probe - Error test: 42,  found 0 signals / UDS files, need 3"));
}

TEST(BelvantisTest, QuestionableChannelsOnlyWhenAllowed)
{
    for (const char* status : {"QD", "CQ"}) {
        SCOPED_TRACE(status);
        CVehicleTestData data;
        data.AddOccupant("01", "H3", "50");
        for (const char* axis : {"XG", "YG", "ZG"})
            data.AddChannel({"HDCG", "AC", axis, "G'S", status}, Pulse(60.0, 0.0, 0.03));
        CPeakProbe probe;
        // Questionable data is excluded by default, so channels that fit in every other respect
        // leave the slots empty. The same channels are enough once the exclusion is lifted.
        EXPECT_FALSE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
        probe.Reset();
        probe.SetExcludeQuestionable(false);
        EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
        // Reset keeps the choice.
        probe.Reset();
        EXPECT_FALSE(probe.GetExcludeQuestionable());
    }
}

TEST(BelvantisTest, ResetClearsTheTestAndKeepsTheSetup)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    AddHeadChannels(data);
    CPeakProbe probe;
    probe.SetTestNumber(42);
    probe.SetUdsFolder("/srv/export");
    probe.SetTruncateMax(0.02);
    // Must succeed, or the checks after Reset would pass on a probe that had nothing to clear.
    ASSERT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    probe.Reset();
    // Reset returns the identification to its presets, which are test 0, vehicle 1 and location
    // "01", not to empty values. A caller that wants another vehicle or location has to set it
    // again after each Reset.
    EXPECT_EQ(probe.GetTestNumber(), 0);
    EXPECT_EQ(probe.GetVehicleNumber(), 1);
    EXPECT_EQ(probe.GetOccupantLocation(), "01");
    EXPECT_FALSE(probe.IsComputed());
    EXPECT_TRUE(probe.GetSignals().empty());
    // With no slots at all none is unfilled, so the answer is true here. It says nothing about a
    // result; IsComputed does.
    EXPECT_TRUE(probe.HasAllSignals());
    EXPECT_TRUE(probe.GetMessages().empty());
    // The value reads 0.0 when nothing is computed, which a real result could also be. The empty
    // text of column 5 is what keeps the two apart on screen.
    EXPECT_EQ(probe.GetValue(), 0.0);
    EXPECT_EQ(probe.GetUdsFolder(), "/srv/export/");
    EXPECT_EQ(probe.GetColumnCount(), 6);
    EXPECT_EQ(probe.GetCriterionName(), "Peak Probe");
    EXPECT_EQ(probe.GetColumnText(5), "");
}

TEST(BelvantisTest, TheFirstOfTwoChannelsForASlotStaysWithAWarning)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    AddHeadChannels(data);
    // Fits slot 0 as well, because HD90 is one of the accepted attachments and "XL" begins with X.
    // It comes fourth, after the slot has been filled by curve 1.
    data.AddChannel({"HD90", "AC", "XL", "G'S"}, Pulse(90.0, 0.0, 0.03));
    CPeakProbe probe;
    EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    // The warning names the channel that was turned away, HD90, and not the HDCG channel that
    // stays in the slot.
    EXPECT_THAT(probe.GetMessages(), ElementsAre("Warning Peak Probe - Multiple signals found for HD90, X axis"));
    EXPECT_EQ(probe.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(1));
}

TEST(BelvantisTest, CommandLinesListTheFilesAndAKnownLimit)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    AddHeadChannels(data);
    CPeakProbe probe;
    probe.SetUdsFolder("/srv/export");
    ASSERT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    // The probe was given no test number here, so the 0042 in the names comes from the test data
    // and not from the probe.
    const std::string files = "/srv/export/V0042C1.UDS /srv/export/V0042C2.UDS /srv/export/V0042C3.UDS";

    // The limit is written with up to six significant digits and no trailing zeros: 1000.0 gives
    // 1000, 0.85 stays 0.85, and 1234567 is rounded to 1.23457e+06. Without a limit the whole
    // option is missing.
    struct {
        std::optional<double> limit;
        const char* option;
    } const cases[] = {{std::nullopt, ""},
                       {1.0, " /CRITICAL_VALUE1"},
                       {1000.0, " /CRITICAL_VALUE1000"},
                       {0.85, " /CRITICAL_VALUE0.85"},
                       {1234567.0, " /CRITICAL_VALUE1.23457e+06"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        probe.SetLimit(c.limit);
        EXPECT_EQ(probe.GetCommandLine(0), files + " /CFC1000" + c.option);
        EXPECT_EQ(probe.HasCriticalValue(), c.limit.has_value());
        // A missing limit also reads as 0.0, so callers have to ask HasCriticalValue before they
        // use the number.
        EXPECT_EQ(probe.GetCriticalValue(), c.limit.value_or(0.0));
    }
    // Each file is one argument, whatever blanks the folder and the names hold.
    probe.SetUdsFolder("C:\\UDS Export");
    probe.SetLimit(700.0);
    EXPECT_THAT(probe.GetCommandArguments(0),
                ElementsAre("C:\\UDS Export\\V0042C1.UDS", "C:\\UDS Export\\V0042C2.UDS", "C:\\UDS Export\\V0042C3.UDS",
                            "/CFC1000", "/CRITICAL_VALUE700"));

    // An empty slot is left out.
    CVehicleTestData partial;
    partial.AddOccupant("01", "H3", "50");
    // X and Z are given and Y is not, so the gap lies between two filled slots. The files are
    // numbered by curve, hence C1 and C2 although they stand for slots 0 and 2.
    partial.AddChannel({"HDCG", "AC", "XG", "G'S"}, Pulse(60.0, 0.0, 0.03));
    partial.AddChannel({"HDCG", "AC", "ZG", "G'S"}, Pulse(60.0, 0.0, 0.03));
    probe.Reset();
    EXPECT_FALSE(probe.ComputeVehicleTest(partial.Agent(), partial.Test()));
    // The files that were found are listed even though the computation failed. The folder has
    // survived Reset, while the limit of 700 set before it no longer appears.
    EXPECT_EQ(probe.GetCommandLine(0), "C:\\UDS Export\\V0042C1.UDS C:\\UDS Export\\V0042C2.UDS /CFC1000");
}

TEST(BelvantisTest, ValuesColoursAndTextsOnlyOnceComputed)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    AddHeadChannels(data);
    CPeakProbe probe;
    probe.SetLimit(70.0);
    COLORREF colour = 0;
    probe.GetColumnColour(5, colour);
    EXPECT_EQ(colour, YqBelvantis::kWhite);
    EXPECT_EQ(probe.GetColumnText(5), "");
    ASSERT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    // A UDS file holds its samples in single precision.
    EXPECT_EQ(probe.GetColumnText(5), "60");
    probe.GetColumnColour(5, colour);
    // 60 against the limit of 70 is about 0.857, which lies between 0.8 and 1 and so gives yellow.
    EXPECT_EQ(colour, YqBelvantis::kYellow);
    // The variable still holds yellow from the call before. White afterwards proves that the call
    // writes a colour for a column without a limit and does not leave the argument as it was.
    probe.GetColumnColour(4, colour);
    EXPECT_EQ(colour, YqBelvantis::kWhite);
}

TEST(BelvantisTest, CopiedSettingsShareTheSignals)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    AddHeadChannels(data);
    // A second channel for slot 0, there to produce a warning. Without it the source would have no
    // messages, and the check that messages are not copied would prove nothing.
    data.AddChannel({"HD90", "AC", "XL", "G'S"}, Pulse(90.0, 0.0, 0.03));
    auto from = std::make_shared<CPeakProbe>();
    from->SetTestNumber(42);
    from->SetTruncateMin(0.001);
    from->SetExcludeQuestionable(false);
    from->SetUdsFolder("/srv");
    ASSERT_TRUE(from->ComputeVehicleTest(data.Agent(), data.Test()));
    ASSERT_FALSE(from->GetMessages().empty());

    CPeakProbe to;
    to.CopySettings(from);
    EXPECT_EQ(to.GetTestNumber(), 42);
    EXPECT_FALSE(to.GetExcludeQuestionable());
    EXPECT_EQ(to.GetUdsFolder(), "/srv/");
    EXPECT_EQ(to.GetOccupantType(), "H3");
    EXPECT_TRUE(to.IsComputed());
    // Compares the pointers, not the samples: both criteria refer to the same signal object, so a
    // change made to it through one would be seen through the other.
    EXPECT_EQ(to.GetSignal(2), from->GetSignal(2));
    EXPECT_TRUE(to.GetMessages().empty());
    // A null source is accepted and leaves the settings as they are.
    to.CopySettings(nullptr);
    EXPECT_EQ(to.GetTestNumber(), 42);
}

TEST(BelvantisTest, BiomechanicsTestsUseEveryRecordAndTheTestsDummy)
{
    CBioTestData data("H3", "05");
    // Vehicle 0 and the locations "", "05" and "NA" differ on purpose from the probe's presets of
    // 1 and "01". If the vehicle filter were applied here, none of the three channels would be
    // found.
    data.AddChannel({"HDCG", "AC", "XL", "G'S", "AM", "P", 0, ""}, Pulse(60.0, 0.0, 0.03));
    data.AddChannel({"HDCG", "AC", "YL", "G'S", "AM", "P", 0, "05"}, Pulse(60.0, 0.0, 0.03));
    data.AddChannel({"HD90", "AC", "ZL", "G'S", "AM", "P", 0, "NA"}, Pulse(60.0, 0.0, 0.03));
    CPeakProbe probe;
    probe.SetTestNumber(7);
    EXPECT_TRUE(probe.ComputeBioTest(data.Agent(), data.Test()));
    EXPECT_TRUE(probe.GetMessages().empty()) << probe.GetMessages().front();
    EXPECT_EQ(probe.GetColumnText(3), "H3");
    EXPECT_EQ(probe.GetColumnText(4), "05");
    EXPECT_EQ(probe.GetCommandLine(0), "B0007C1.UDS B0007C2.UDS B0007C3.UDS /CFC1000");

    // A cadaver has no dummy size.
    CBioTestData cadaver("CD", "50");
    probe.Reset();
    // The computation fails because this test has no channels, yet the occupant type is filled in,
    // so it is read apart from the outcome. The size stays empty although the data was given "50".
    EXPECT_FALSE(probe.ComputeBioTest(cadaver.Agent(), cadaver.Test()));
    EXPECT_EQ(probe.GetOccupantType(), "CD");
    EXPECT_EQ(probe.GetDummySize(), "");

    // A biomechanics test without its test record is the owner's to report.
    yq::CBioTest bare;
    probe.Reset();
    // Two kinds of bad input are told apart. A test object without its record throws, and the
    // message must match in full; a null test just makes the computation return false.
    EXPECT_THAT([&] { probe.ComputeBioTest(data.Agent(), &bare); },
                testing::ThrowsMessage<std::logic_error>("Invalid Biomechanics Test"));
    EXPECT_FALSE(probe.ComputeBioTest(data.Agent(), nullptr));
}

TEST(BelvantisTest, SignalQueriesShowTheValuesAndBindThemToRun)
{
    CPeakProbe probe;
    probe.SetTestNumber(42);
    probe.SetVehicleNumber(2);
    // A location with quotes in it shows how the two forms differ: the query for display contains
    // the value as it stands, while the statement to run keeps it out of the text.
    probe.SetOccupantLocation("01' OR '1'='1");
    // The pattern for slot 1 is 'Y_', where the underscore stands for exactly one character in
    // SQL. It matches "YG" or "YL" but not a bare "Y".
    EXPECT_EQ(probe.GetSignalQuery(1), "SELECT signalName FROM VEHDB.H_INST WHERE TSTNO=42 and vehno=2 and "
                                       "SenLoc='01' OR '1'='1'  and SenAtt in ('HDCG', 'HD90') and sentyp='AC'  and "
                                       "axis like 'Y_'  and dastat in ('AM', 'CM') ");

    const YqSignalStatement statement = probe.GetSignalStatement(1);
    EXPECT_EQ(statement.text.find("OR '1'"), std::string::npos);
    // Parsing the text gives its placeholders in order. The values are bound by position, so value
    // 0, 1 and 2 must belong to TSTNO, VEHNO and SENLOC; a change to the order of one list needs
    // the same change in the other.
    const platform::db::CSqlText sql(statement.text);
    ASSERT_EQ(sql.GetPlaceholders().size(), 3u);
    EXPECT_EQ(sql.GetPlaceholders()[0].name, "TSTNO");
    EXPECT_EQ(sql.GetPlaceholders()[1].name, "VEHNO");
    EXPECT_EQ(sql.GetPlaceholders()[2].name, "SENLOC");
    EXPECT_EQ(sql.GetPlaceholders()[2].type, platform::db::BindType::Text);
    ASSERT_EQ(statement.values.size(), 3u);
    // std::get throws when the variant holds another type, so these lines check the type of each
    // value along with its content.
    EXPECT_EQ(std::get<int>(statement.values[0]), 42);
    EXPECT_EQ(std::get<int>(statement.values[1]), 2);
    EXPECT_EQ(std::get<std::string>(statement.values[2]), "01' OR '1'='1");

    // Other databases have no vehicle and location; questionable data widens the status clause.
    probe.SetDatabaseKind(1);
    probe.SetProductionFlag(1);
    probe.SetExcludeQuestionable(false);
    // The probe has slots 0 to 2. For number 3 there is no axis letter, and the pattern comes out
    // empty while the rest of the query is still written.
    EXPECT_EQ(probe.GetSignalQuery(3), "SELECT signalName FROM BIODB.INST WHERE TSTNO=42 and SenAtt in ('HDCG', "
                                       "'HD90') and sentyp='AC'  and axis like ''  and dastat in ('AM', 'CM', 'QD') ");
    // Without the vehicle and location clauses the test number is the one value left to bind.
    EXPECT_THAT(probe.GetSignalStatement(0).values, testing::SizeIs(1));
    probe.SetDatabaseKind(7);
    // The first 29 characters reach just past the table name. A kind that is not known leaves the
    // part before the dot empty.
    EXPECT_EQ(probe.GetSignalQuery(0).substr(0, 29), "SELECT signalName FROM .INST ");
}

} // namespace

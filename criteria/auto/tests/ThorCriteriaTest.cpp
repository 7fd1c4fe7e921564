// The automatic THOR criteria against their computations: chest corners and PCA score, abdomen, acetabulum.
#include "criteria/auto/AutoThorChest.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"
#include "criteria/auto/tests/AutoTestHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using criteria::autotest::Colour;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::ExpectSignalQuery;
using criteria::autotest::G6;
using criteria::autotest::Pulse;
using criteria::autotest::ResultTexts;
using criteria::autotest::SChannel;
using testing::ElementsAre;

// Upper left, upper right, lower left, lower right. The tests rely on this order for the signal
// slots, the corner indices and the columns. With three axes to a corner, a slot is corner * 3 +
// axis.
constexpr const char* kCorners[] = {"CHLU", "CHRU", "CHLL", "CHRL"};

// A THOR 50th whose chest corners deflect by 20, 35, 25 and 30 mm along X.
struct SThor {
    // Adds X, Y and Z for the first corners of kCorners, so 3 leaves out the lower right one.
    // Another type gives the same channels on a dummy that the criterion must refuse.
    explicit SThor(int corners = 4, const char* type = "TH")
    {
        data.AddOccupant("01", type, "50");
        // The upper right corner has the largest X peak. With 4 mm in Y and 3 mm in Z its
        // resultant is sqrt(1225 + 16 + 9), about 35.4 mm, which is the value the chest criterion
        // must find.
        const double peaks[] = {-20.0, -35.0, -25.0, -30.0};
        for (int c = 0; c < corners; ++c) {
            curves.push_back(data.AddChannel({kCorners[c], "DS", "XL", "MM"}, Pulse(peaks[c], 0.0, 0.03)));
            // "Y1" fills the Y slot: only the first letter counts.
            curves.push_back(data.AddChannel({kCorners[c], "DS", c == 1 ? "Y1" : "YL", "MM"}, Pulse(4.0, 0.0, 0.03)));
            curves.push_back(data.AddChannel({kCorners[c], "DS", "ZL", "MM"}, Pulse(-3.0, 0.0, 0.03)));
        }
    }
    CVehicleTestData data;
    // Channel numbers in slot order, X, Y, Z corner by corner, so that they can be passed on to
    // ComputeAll one after the other.
    std::vector<int> curves;
};

// The full case: all twelve slots are filled, so the PCA score is computed next to the largest
// corner deflection.
TEST(ThorCriteriaTest, ChestWithItsTwelveChannels)
{
    SThor thor;
    // Two extra channels of different effect. The second Y channel of the upper left corner is
    // reported but not used, and the redundant X channel of the lower left one is passed over
    // silently, for its 90 mm would otherwise become the value.
    thor.data.AddChannel({"CHLU", "DS", "YG", "MM"}, Pulse(9.0, 0.0, 0.03));
    thor.data.AddChannel({"CHLL", "DS", "XL", "MM", "AM", "R"}, Pulse(-90.0, 0.0, 0.03));
    YqAutoThorChest chest;
    chest.SetTestNumber(42);
    EXPECT_TRUE(chest.ComputeVehicleTest(thor.data.Agent(), thor.data.Test()));
    EXPECT_THAT(chest.GetMessages(), ElementsAre("Warning THOR Chest - Multiple signals found for CHLU, Y axis"));

    std::vector<yq::CNSignal> s;
    for (const int curve : thor.curves)
        s.push_back(thor.data.Read(curve));
    YqThorChest direct;
    direct.Reset();
    ASSERT_TRUE(direct.ComputeAll(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9], s[10], s[11]));
    EXPECT_DOUBLE_EQ(chest.GetValue(), direct.GetResult());
    EXPECT_NEAR(chest.GetValue(), std::hypot(35.0, 4.0, 3.0), 0.5);
    EXPECT_DOUBLE_EQ(chest.GetPcaScore(), direct.GetPcaScore());
    EXPECT_EQ(chest.GetCriticalValue(), 52.33);
    // Ten cells from column 5 on: result, PCA score, four corner peaks, four corner times. Column
    // 14 is thus the time of the last corner.
    std::vector<std::string> row{G6(direct.GetResult()), G6(direct.GetPcaScore())};
    for (int corner = 0; corner < 4; ++corner)
        row.push_back(G6(direct.GetCornerPeak(corner)));
    for (int corner = 0; corner < 4; ++corner)
        row.push_back(G6(direct.GetCornerTime(corner)));
    EXPECT_EQ(ResultTexts(chest), row);
    // 35.4 mm of 52.33 mm is about 68 percent, which shows green. The PCA score beside it is not
    // coloured.
    EXPECT_EQ(Colour(chest, 5), YqBelvantis::kGreen);
    EXPECT_EQ(Colour(chest, 6), YqBelvantis::kWhite);

    // The command line names the filter class the computation applies.
    const auto arguments = chest.GetCommandArguments(0);
    // Twelve files, the filter class and the limit.
    ASSERT_EQ(arguments.size(), 14u);
    EXPECT_EQ(arguments[0], CVehicleTestData::SignalName(thor.curves[0]));
    EXPECT_EQ(arguments[12], "/CFC180");
    EXPECT_EQ(arguments[13], "/CRITICAL_VALUE52.33");
    EXPECT_EQ(chest.GetColumnTitle(14), "time RL");
    EXPECT_TRUE(chest.IsFrontalImpact());
    EXPECT_FALSE(chest.HasOptions());
}

// The chest is computed from whichever corners are complete. Missing channels add an error
// message, yet the criterion still counts as computed, and even a dummy with no chest channel
// returns true.
TEST(ThorCriteriaTest, ChestOfThreeCornersOrNone)
{
    SThor thor(3);
    YqAutoThorChest chest;
    chest.SetTestNumber(42);
    EXPECT_TRUE(chest.ComputeVehicleTest(thor.data.Agent(), thor.data.Test()));
    EXPECT_THAT(chest.GetMessages(),
                ElementsAre("THOR Chest - Error test: 42,  found 9 signals / UDS files, need 12"));
    EXPECT_NEAR(chest.GetValue(), std::hypot(35.0, 4.0, 3.0), 0.5);
    // The largest corner is still the upper right one, index 1, so the value does not change when
    // the last corner is missing.
    EXPECT_DOUBLE_EQ(chest.GetValue(), chest.GetCornerPeak(1));
    EXPECT_GT(chest.GetCornerPeak(2), 0.0);
    // The PCA score in column 6 stays blank without all the corners. Column 9 holds the peak of
    // the third corner and column 10 that of the missing fourth.
    EXPECT_EQ(chest.GetColumnText(6), "");
    EXPECT_EQ(chest.GetColumnText(10), "");
    EXPECT_NE(chest.GetColumnText(9), "");
    EXPECT_EQ(chest.GetCriticalValue(), 52.33);
    // Nine files plus the filter class and the limit. A missing signal leaves no gap in the
    // command line.
    EXPECT_EQ(chest.GetCommandArguments(0).size(), 11u);

    CVehicleTestData none;
    none.AddOccupant("01", "TH", "50");
    chest.Reset();
    EXPECT_TRUE(chest.ComputeVehicleTest(none.Agent(), none.Test()));
    EXPECT_EQ(chest.GetColumnText(5), "");
    EXPECT_EQ(Colour(chest, 5), YqBelvantis::kWhite);
    EXPECT_FALSE(chest.HasCriticalValue());
    // With no value there is no limit to pass on, and the filter class is all that remains.
    EXPECT_EQ(chest.GetCommandLine(0), "/CFC180");

    // Another dummy: the computation's message, nothing computed.
    SThor hybrid(4, "H3");
    chest.Reset();
    EXPECT_FALSE(chest.ComputeVehicleTest(hybrid.data.Agent(), hybrid.data.Test()));
    // The prefix is the computation's own "ThorChest", not the criterion's "THOR Chest" seen in
    // the messages above.
    EXPECT_THAT(chest.GetMessages(), ElementsAre("ThorChest - Unknown/NonApplicable Dummy Type"));
    EXPECT_EQ(chest.GetValue(), 0.0);
}

// Either side can be computed alone. The test starts with the left one, then adds the right one
// and runs the same criterion again.
TEST(ThorCriteriaTest, AbdomenBySide)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TM", "50");
    // The abdomen is measured along X. This larger Y channel comes first and must be ignored.
    data.AddChannel({"ABDL", "DS", "YL", "MM"}, Pulse(-80.0, 0.0, 0.03));
    const int left = data.AddChannel({"ABDL", "DS", "XL", "MM"}, Pulse(-50.0, 0.0, 0.03));
    YqAutoThorAbdomenCompression abdomen;
    abdomen.SetTestNumber(42);
    EXPECT_FALSE(abdomen.HasCriticalValue());
    EXPECT_TRUE(abdomen.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(abdomen.GetMessages(),
                ElementsAre("THOR Abdomen - Error test: 42,  found 1 signals / UDS files, need 2"));
    yq::CNSignal l = data.Read(left);
    YqThorAbdomenCompression direct;
    direct.Reset();
    // Side 1 is left and side 0 is right, here and in the peak and time getters.
    ASSERT_TRUE(direct.ComputeOneSide(l, 1));
    EXPECT_DOUBLE_EQ(abdomen.GetLeftPeak(), direct.GetSidePeak(1));
    // Compression is negative in the signal. The value turns it positive, so that -50 mm can be
    // set against a limit of 88.6, while the side's own column keeps the sign.
    EXPECT_DOUBLE_EQ(abdomen.GetValue(), -direct.GetSidePeak(1));
    EXPECT_EQ(abdomen.GetColumnText(6), G6(direct.GetSidePeak(1)));
    EXPECT_EQ(abdomen.GetColumnText(7), "");
    EXPECT_EQ(abdomen.GetCriticalValue(), 88.6);

    const int right = data.AddChannel({"ABDR", "DS", "XG", "MM"}, Pulse(-75.0, 0.0, 0.03));
    abdomen.Reset();
    EXPECT_TRUE(abdomen.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(abdomen.GetMessages().empty());
    yq::CNSignal r = data.Read(right);
    // The left signal is read afresh, as the earlier object has already been through
    // ComputeOneSide.
    l = data.Read(left);
    direct.Reset();
    ASSERT_TRUE(direct.ComputeBothSides(r, l));
    EXPECT_DOUBLE_EQ(abdomen.GetValue(), direct.GetResult());
    // The columns list left before right, so the right side has its peak in column 7 and its time
    // in column 9. ComputeBothSides and the command line take the right side first.
    EXPECT_EQ(abdomen.GetColumnText(7), G6(direct.GetSidePeak(0)));
    EXPECT_EQ(abdomen.GetColumnText(9), G6(direct.GetSideTime(0)));
    // The right side now governs: 75 of 88.6 mm is about 85 percent, which shows yellow.
    EXPECT_EQ(Colour(abdomen, 5), YqBelvantis::kYellow);
    EXPECT_EQ(abdomen.GetCommandLine(0), CVehicleTestData::SignalName(right) + " " +
                                             CVehicleTestData::SignalName(left) + " /CFC600 /CRITICAL_VALUE88.6");
}

// Unlike the chest and the abdomen, this criterion does nothing with an incomplete set. Five of
// six channels give an error and no value, although the left side is complete.
TEST(ThorCriteriaTest, AcetabulumNeedsAllSixChannels)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "50");
    std::vector<int> curves;
    for (const char* senatt : {"PVAL", "PVAR"})
        for (const char* axis : {"XL", "YL", "ZL"})
            if (std::string(senatt) == "PVAL" || std::string(axis) != "ZL")
                curves.push_back(data.AddChannel({senatt, "LC", axis, "NWT"},
                                                 Pulse(senatt[3] == 'L' ? 2100.0 : 1200.0, 0.0, 0.03)));
    YqAutoThorAcetabulum acetabulum;
    acetabulum.SetTestNumber(42);
    EXPECT_FALSE(acetabulum.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(acetabulum.GetMessages(),
                ElementsAre("THOR Acetabulum - Error test: 42,  found 5 signals / UDS files, need 6"));
    EXPECT_EQ(acetabulum.GetColumnText(5), "");

    // The missing channel is added last, which keeps the list in slot order: left X, Y, Z at 0 to
    // 2 and right X, Y, Z at 3 to 5.
    curves.push_back(data.AddChannel({"PVAR", "LC", "ZG", "NWT"}, Pulse(1200.0, 0.0, 0.03)));
    acetabulum.Reset();
    EXPECT_TRUE(acetabulum.ComputeVehicleTest(data.Agent(), data.Test()));
    std::vector<yq::CNSignal> s;
    for (const int curve : curves)
        s.push_back(data.Read(curve));
    YqThorAcetabulum direct;
    direct.Reset();
    ASSERT_TRUE(direct.ComputeResultant(s[3], s[4], s[5]));
    EXPECT_DOUBLE_EQ(acetabulum.GetRightPeak(), direct.GetPeak());
    // The three components are equal and coincide, so the resultant is 2100 * sqrt(3), about 3637
    // N. The right side reaches 1200 * sqrt(3), about 2078 N, so the left one supplies the value.
    EXPECT_NEAR(acetabulum.GetLeftPeak(), 2100.0 * std::sqrt(3.0), 5.0);
    EXPECT_DOUBLE_EQ(acetabulum.GetValue(), acetabulum.GetLeftPeak());
    EXPECT_EQ(acetabulum.GetColumnText(7), G6(direct.GetPeak()));
    EXPECT_EQ(acetabulum.GetColumnText(9), G6(direct.GetTimeOfPeak()));
    // 3637 N is above the limit of 3486 N.
    EXPECT_EQ(Colour(acetabulum, 5), YqBelvantis::kRed);
    EXPECT_THAT(acetabulum.GetCommandArguments(0), testing::Contains("/CRITICAL_VALUE3486"));

    // Another dummy: both sides fail, the criterion counts as computed and shows nothing.
    CVehicleTestData hybrid;
    hybrid.AddOccupant("01", "H3", "50");
    for (const char* senatt : {"PVAL", "PVAR"})
        for (const char* axis : {"XL", "YL", "ZL"})
            hybrid.AddChannel({senatt, "LC", axis, "NWT"}, Pulse(1000.0, 0.0, 0.03));
    acetabulum.Reset();
    EXPECT_TRUE(acetabulum.ComputeVehicleTest(hybrid.Agent(), hybrid.Test()));
    // Each side is computed separately and reports the unknown dummy for itself, which is why the
    // same message appears twice.
    EXPECT_THAT(acetabulum.GetMessages(), ElementsAre("ThorAcetabulum - Unknown/NonApplicable Dummy Type",
                                                      "ThorAcetabulum - Unknown/NonApplicable Dummy Type"));
    EXPECT_EQ(acetabulum.GetColumnText(5), "");
    EXPECT_EQ(Colour(acetabulum, 5), YqBelvantis::kWhite);
    EXPECT_FALSE(acetabulum.HasCriticalValue());
}

// Channels with status QD are left out unless that is switched off. The second half checks how
// slot numbers turn into sensor names and axes in the queries.
TEST(ThorCriteriaTest, QuestionableDataAndQueries)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "50");
    data.AddChannel({"ABDR", "DS", "XL", "MM", "QD"}, Pulse(-50.0, 0.0, 0.03));
    YqAutoThorAbdomenCompression abdomen;
    EXPECT_TRUE(abdomen.ComputeVehicleTest(data.Agent(), data.Test()));
    // Slot 0 is the right side. The run itself returns true, so HasSignal is what shows that the
    // channel was excluded.
    EXPECT_FALSE(abdomen.HasSignal(0));
    abdomen.Reset();
    // Set after Reset and before the run, since the setting decides which channels are picked. It
    // also adds 'QD' to the status list of the query checked below.
    abdomen.SetExcludeQuestionable(false);
    EXPECT_TRUE(abdomen.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(abdomen.HasSignal(0));

    YqAutoThorChest chest;
    YqAutoThorAcetabulum acetabulum;
    const std::string frame = "SELECT signalName FROM VEHDB.H_INST WHERE TSTNO=0 and vehno=1 and SenLoc='01' ";
    // Index 7 is the Y slot of the left lower corner, as the slots are laid out.
    ExpectSignalQuery(chest, 7, " and SenAtt = 'CHLL' and sentyp='DS'  and axis like 'Y_' ");
    // The slots end at 11. Index 12 gives an empty sensor name, and its axis starts again at X.
    ExpectSignalQuery(chest, 12, " and SenAtt = '' and sentyp='DS'  and axis like 'X_' ");
    EXPECT_EQ(abdomen.GetSignalQuery(1), frame + " and SenAtt = 'ABDL' and sentyp='DS'  and axis like 'X_' " +
                                             " and dastat in ('AM', 'CM', 'QD') ");
    ExpectSignalQuery(acetabulum, 4, " and SenAtt = 'PVAR'  and sentyp='LC'  and axis like 'Y_' ");
    // Index 8 lies past the six slots as well, but here the sensor name remains PVAR. The axis is
    // the third one, as 8 leaves 2 when divided by 3.
    ExpectSignalQuery(acetabulum, 8, " and SenAtt = 'PVAR'  and sentyp='LC'  and axis like 'Z_' ");
}

} // namespace

// The automatic tibia moment and tibia index criteria against their computations on the same channels.
#include "criteria/auto/AutoTibiaIndex.h"
#include "criteria/auto/AutoTibiaMoment.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"
#include "criteria/auto/tests/ScriptedOptionsEditor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace criteria::autotest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// The X and Y moments of a tibia load cell; answers the curve of the X moment.
int AddMoments(CVehicleTestData& data, const char* cell, double peak = 100.0)
{
    // X goes in first and Y directly after it, so the Y curve number is the answer plus one;
    // DirectMoment relies on this. The Y pulse has 1.5 times the peak and its own start time, so
    // swapped or shifted channels change the resultant.
    const int x = data.AddChannel({cell, "LC", "XL", "NWM"}, Pulse(peak, 0.0, 0.03));
    data.AddChannel({cell, "LC", "YL", "NWM"}, Pulse(1.5 * peak, 0.002, 0.03));
    return x;
}

// Computes the expected value straight from the channels, with no automatic channel search. It
// reads X at x and Y at x + 1, so it fits only pairs added by AddMoments. Type and size are set
// after the reset and before the computation.
YqTibiaMoment DirectMoment(CVehicleTestData& data, int x, const std::string& type = "TH")
{
    YqTibiaMoment m;
    m.Reset();
    m.SetOccupantType(type);
    m.SetDummySize("50");
    yq::CNSignal mx = data.Read(x), my = data.Read(x + 1);
    EXPECT_TRUE(m.ComputeResultant(mx, my));
    return m;
}

TEST(TibiaCriteriaTest, TibiaMomentOfOneLeg)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "50");
    const int ru = AddMoments(data, "TBRU");
    // Same cell and axis, but a force unit: the search has to pass over it. If it matched, a
    // multiple-signal warning would break the check for no messages.
    data.AddChannel({"TBRU", "LC", "XL", "NWT"}, Pulse(900.0, 0.0, 0.03));
    YqAutoTibiaMomentRight right;
    ComputeVehicle(right, data);
    EXPECT_THAT(right.GetMessages(), IsEmpty());
    const YqTibiaMoment m = DirectMoment(data, ru);
    // The first text is the overall result, followed by the upper and lower cells and then their
    // times. With only the upper cell present, the overall and upper texts are equal and the lower
    // ones stay blank.
    EXPECT_THAT(ResultTexts(right),
                ElementsAre(G6(m.GetResult()), G6(m.GetResult()), "", G6(m.GetTimeOfPeak()), ""));
    EXPECT_THAT(ResultColours(right), ElementsAre(kGreen, kGreen, kWhite, kWhite, kWhite));
    EXPECT_DOUBLE_EQ(right.GetValue(), m.GetResult());
    EXPECT_EQ(right.GetCriticalValue(), 240.0);
    // The command line of the upper pair: file names carry the test number and curve number, so
    // curves 1 and 2 of test 42 give V0042C1 and V0042C2. Index 6 asks for the lower pair, which
    // has no channels here.
    EXPECT_EQ(right.GetCommandLine(0), "/srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS /CFC600 /CRITICAL_VALUE240");
    EXPECT_EQ(right.GetCommandLine(6), "");

    // Only the lower pair of the left leg: the upper line is empty, the lower one is there.
    CVehicleTestData lower;
    lower.AddOccupant("01", "TH", "50");
    AddMoments(lower, "TBLL");
    YqAutoTibiaMomentLeft left;
    ComputeVehicle(left, lower);
    EXPECT_EQ(left.GetCommandLine(0), "");
    EXPECT_EQ(left.GetCommandLine(6), "/srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS /CFC600 /CRITICAL_VALUE240");
    EXPECT_EQ(left.GetColumnCount(), 10);
}

TEST(TibiaCriteriaTest, TibiaMomentOfBothLegs)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "50");
    const int lu = AddMoments(data, "TBLU", 60.0);
    // A second X moment for the left upper cell, this time on the global axis. It matches the
    // search too and causes the warning, but the first curve stays in use: the expected value
    // below comes from lu with its peak of 60, not from the 900 pulse.
    data.AddChannel({"TBLU", "LC", "XG", "NWM"}, Pulse(900.0, 0.0, 0.03));
    const int rl = AddMoments(data, "TBRL", 80.0);
    YqAutoTibiaMoment both;
    ComputeVehicle(both, data);
    EXPECT_THAT(both.GetMessages(), ElementsAre("Warning Tibia Moment - Multiple signals found for TBLU, X axis, NWM"));
    const YqTibiaMoment l = DirectMoment(data, lu), r = DirectMoment(data, rl);
    // The overall result leads, then left upper, left lower, right upper and right lower, then the
    // four times in the same order. The right lower cell has the higher pulses, 80 against 60, so
    // its result is also the overall one.
    EXPECT_THAT(ResultTexts(both), ElementsAre(G6(r.GetResult()), G6(l.GetResult()), "", "", G6(r.GetResult()),
                                               G6(l.GetTimeOfPeak()), "", "", G6(r.GetTimeOfPeak())));
    EXPECT_EQ(both.GetCommandLine(8), "/srv/uds/V0042C4.UDS /srv/uds/V0042C5.UDS /CFC600 /CRITICAL_VALUE240");

    // The Y moment of the upper and the X moment of the lower cell make no pair: nothing is computed, and the
    // signal-count error says so.
    CVehicleTestData apart;
    apart.AddOccupant("01", "TH", "50");
    apart.AddChannel({"TBLU", "LC", "YL", "NWM"}, Pulse(60.0, 0.0, 0.03));
    apart.AddChannel({"TBLL", "LC", "XL", "NWM"}, Pulse(60.0, 0.0, 0.03));
    // The object still holds the results and warning of the first run; without the reset the exact
    // message list below would not match.
    both.Reset();
    ComputeVehicle(both, apart, false);
    // Both channels are found and counted, yet neither cell has its X and Y together. The needed 8
    // in the message is four cells with two moments each.
    EXPECT_EQ(both.CountSignals(), 2);
    EXPECT_FALSE(both.HasComputableSignals());
    EXPECT_THAT(both.GetMessages(), ElementsAre("Tibia Moment - Error test: 42,  found 2 signals / UDS files, need 8"));
    EXPECT_THAT(ResultTexts(both), Contains("").Times(9));
}

// A Hybrid III 50th: the three channels of each cell given, answers the curve of the first.
int AddCell(CVehicleTestData& data, const char* cell, bool xMoment = true, bool yMoment = true, bool force = true)
{
    // Curve numbers count from 1, so the next channel gets the list size plus one. The number is
    // taken before adding because channels can be left out: with all three, X, Y and force are
    // first, first + 1 and first + 2; without X, the Y moment is first and the force first + 1.
    const int first = static_cast<int>(data.Test()->GetInstrumentationList().size()) + 1;
    if (xMoment)
        data.AddChannel({cell, "LC", "XL", "NWM"}, Pulse(100.0, 0.0, 0.03));
    if (yMoment)
        data.AddChannel({cell, "LC", "YL", "NWM"}, Pulse(60.0, 0.002, 0.03));
    if (force)
        data.AddChannel({cell, "LC", "ZL", "NWT"}, Pulse(-4000.0, 0.0, 0.03));
    return first;
}

// The expected index straight from the curves. A y of 0 means a single moment, which is
// unambiguous because curve numbers start at 1; x then names whichever moment there is, even a Y
// moment. Otherwise the index is computed from the resultant of both.
YqTibiaIndex DirectIndex(CVehicleTestData& data, int x, int y, int force, bool correction = false)
{
    YqTibiaIndex index;
    index.Reset();
    index.SetOccupantType("H3");
    index.SetDummySize("50");
    index.SetMomentCorrection(correction);
    yq::CNSignal f = data.Read(force);
    if (y == 0) {
        yq::CNSignal m = data.Read(x);
        EXPECT_TRUE(index.Compute(m, f));
    } else {
        yq::CNSignal mx = data.Read(x), my = data.Read(y);
        EXPECT_TRUE(index.ComputeWithResultantMoment(mx, my, f));
    }
    return index;
}

TEST(TibiaCriteriaTest, TibiaIndexOfBothLegs)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    // The left cell is added under TIBL, and its results appear in the left upper column, so this
    // spelling is accepted besides the TBLU used elsewhere.
    const int lu = AddCell(data, "TIBL");
    const int rl = AddCell(data, "TBRL");
    data.AddChannel({"TBRL", "LC", "XL", "NWT"}, Pulse(900.0, 0.0, 0.03));
    YqAutoTibiaIndex both;
    ComputeVehicle(both, data);
    EXPECT_THAT(both.GetMessages(), IsEmpty());
    const YqTibiaIndex l = DirectIndex(data, lu, lu + 1, lu + 2), r = DirectIndex(data, rl, rl + 1, rl + 2);
    // Four results come first and four times after them, each in the order left upper, left lower,
    // right upper, right lower. There is no overall column here, unlike in the tibia moment.
    EXPECT_THAT(ResultTexts(both), ElementsAre(G6(l.GetResult()), "", "", G6(r.GetResult()), G6(l.GetTimeOfPeak()),
                                               "", "", G6(r.GetTimeOfPeak()), "35.9", "225"));
    // The limit is 1.3 when both moments are used; the single-moment case further down gets 1.0.
    EXPECT_EQ(l.GetIarv(), 1.3);
    EXPECT_EQ(both.GetCriticalValue(), 1.3);
    EXPECT_EQ(ResultColours(both)[0], kGreen);
    EXPECT_EQ(both.GetCommandLine(0),
              "/srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS /srv/uds/V0042C3.UDS /CFC600 /CRITICAL_VALUE1.3");
    EXPECT_EQ(both.GetCommandLine(8),
              "/srv/uds/V0042C4.UDS /srv/uds/V0042C5.UDS /srv/uds/V0042C6.UDS /CFC600 /CRITICAL_VALUE1.3");
    // The right upper cell has no channels, so its command line is empty although the right lower
    // one is filled.
    EXPECT_EQ(both.GetCommandLine(7), "");
    EXPECT_EQ(both.GetProgramPath("/opt/bin"), "/opt/bin/Norvell.exe");

    // A single moment channel per cell makes no cell: nothing is computed, and the signal-count error says so.
    CVehicleTestData apart;
    apart.AddOccupant("01", "H3", "50");
    // Left upper gets a Y moment and a force, left lower only an X moment. The message counts four
    // signals for these three channels, so one channel fills two slots. The needed 12 is four
    // cells with three signals each.
    AddCell(apart, "TBLU", false, true, true);
    AddCell(apart, "TBLL", true, false, false);
    both.Reset();
    ComputeVehicle(both, apart, false);
    EXPECT_THAT(both.GetMessages(), ElementsAre("Tibia Index - Error test: 42,  found 4 signals / UDS files, need 12"));
}

TEST(TibiaCriteriaTest, AnUpperCellWithoutItsForceTakesTheLowerOneAndSaysSo)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    // The moments become curves 1 and 2 and the lower cell's force curve 3, which is the
    // V0042C3.UDS named in the warning.
    const int lu = AddCell(data, "TBLU", true, true, false);
    const int force = AddCell(data, "TBLL", false, false, true);
    YqAutoTibiaIndex both;
    ComputeVehicle(both, data);
    EXPECT_THAT(both.GetMessages(), ElementsAre("Warning Tibia Index - Left Upper computed with the axial force of the "
                                                "Left Lower load cell (V0042C3.UDS)"));
    // Slots run three per cell, so 2 is the left upper force and 5 the left lower one. Both must
    // hold the same signal, not two readings of it.
    EXPECT_EQ(both.GetSignal(2), both.GetSignal(5));
    EXPECT_EQ(both.GetColumnText(5), G6(DirectIndex(data, lu, lu + 1, force).GetResult()));
    // Lending its force does not give the lower cell a result, since it has no moments of its own.
    EXPECT_EQ(both.GetColumnText(6), "");

    // A biomechanics test does not share forces.
    auto bio = std::make_shared<yq::CBioTest>();
    auto record = std::make_shared<yq::bio::CTest>();
    record->SetTestNumber(42);
    record->SetOCCTYP("H3");
    bio->SetTest(record);
    // The channel records are copied field by field, so the two runs differ only in the kind of
    // test and not in the channels they find.
    for (const auto& r : data.Test()->GetInstrumentationList()) {
        auto b = std::make_shared<yq::bio::CInstrumentation>();
        b->SetCURNO(r->GetCURNO());
        b->SetSENATT(r->GetSENATT());
        b->SetSENTYP(r->GetSENTYP());
        b->SetAXIS(r->GetAXIS());
        b->SetYUNITS(r->GetYUNITS());
        b->SetDASTAT(r->GetDASTAT());
        b->SetCHSTAT(r->GetCHSTAT());
        bio->AddInstrumentation(b);
    }
    both.Reset();
    // The biomechanics path is called directly here, and the number is set again after the reset
    // because the expected error message quotes it.
    both.SetTestNumber(42);
    EXPECT_FALSE(both.ComputeBioTest(data.Agent(), bio.get()));
    // The left upper force slot stays empty, so the count is 3, one for each channel.
    EXPECT_FALSE(both.HasSignal(2));
    EXPECT_THAT(both.GetMessages(), ElementsAre("Tibia Index - Error test: 42,  found 3 signals / UDS files, need 12"));
}

TEST(TibiaCriteriaTest, OneCellWithOneOrTwoMoments)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    // Without the X moment, the Y moment is curve 1 and the force curve 2; DirectIndex therefore
    // gets cell as its only moment and cell + 1 as the force.
    const int cell = AddCell(data, "TBRU", false, true, true);
    YqAutoTibiaIndexRU ru;
    ComputeVehicle(ru, data);
    EXPECT_THAT(ru.GetMessages(),
                ElementsAre("Tibia Index RU - Warning Tibia Index RU Computing Tibia Index using only 1 moment "
                            "signal"));
    const YqTibiaIndex single = DirectIndex(data, cell, 0, cell + 1);
    EXPECT_THAT(ResultTexts(ru), ElementsAre(G6(single.GetResult()), G6(single.GetTimeOfPeak()), "35.9", "225"));
    // One moment lowers the limit to 1.0, and the command line then lists just the two files,
    // without filter class or critical value.
    EXPECT_EQ(ru.GetCriticalValue(), 1.0);
    EXPECT_EQ(ru.GetCommandLine(0), "/srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS");

    // The last of two X moments is used, without a warning; with both moments the index is the resultant's.
    const int x1 = data.AddChannel({"TIBR", "LC", "XL", "NWM"}, Pulse(900.0, 0.0, 0.03));
    const int x2 = data.AddChannel({"TBRU", "LC", "XL", "NWM"}, Pulse(100.0, 0.0, 0.03));
    ru.Reset();
    ComputeVehicle(ru, data);
    EXPECT_THAT(ru.GetMessages(), IsEmpty());
    EXPECT_NE(ru.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(x1));
    EXPECT_EQ(ru.GetColumnText(5), G6(DirectIndex(data, x2, cell, cell + 1).GetResult()));
    EXPECT_EQ(ru.GetCriticalValue(), 1.3);
    // The order is X, Y, force whatever the curve numbers, hence C4 before C1 and C2.
    EXPECT_EQ(ru.GetCommandLine(0), "/srv/uds/V0042C4.UDS /srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS");

    // Without the force there is nothing to compute.
    CVehicleTestData moments;
    moments.AddOccupant("01", "H3", "50");
    AddCell(moments, "TBLL", true, true, false);
    YqAutoTibiaIndexLL ll;
    ComputeVehicle(ll, moments, false);
    EXPECT_FALSE(ll.HasComputableSignals());
    EXPECT_THAT(ll.GetMessages(), ElementsAre("Tibia Index LL - Error test: 42,  found 2 signals / UDS files, need 3"));
    EXPECT_EQ(ll.GetCommandLine(0), "");
}

TEST(TibiaCriteriaTest, TheYMomentCorrectionIsTheUsersChoiceUntilChanged)
{
    criteria::autotest::CRegisteredEditor editor;
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    const int cell = AddCell(data, "TBLU");
    auto lu = std::make_shared<YqAutoTibiaIndexLU>();
    // The scripted editor flips the option it is handed, so each accepted call turns the
    // correction to its opposite.
    editor->changeTibiaIndex = [](YqTibiaIndexOptions& options) { options.yMomentCorrection = !options.yMomentCorrection; };
    EXPECT_TRUE(lu->ShowOptions());
    // The editor recorded the options as it received them, before its change: still false here,
    // while the criterion already has the new value.
    EXPECT_FALSE(editor->tibiaIndex.yMomentCorrection);
    EXPECT_TRUE(lu->GetYMomentCorrection());

    // The owner resets before each test: the choice stays and is applied.
    lu->Reset();
    ComputeVehicle(*lu, data);
    const YqTibiaIndex corrected = DirectIndex(data, cell, cell + 1, cell + 2, true);
    const YqTibiaIndex plain = DirectIndex(data, cell, cell + 1, cell + 2, false);
    // Guards the next check: if both variants printed the same text, the comparison could not tell
    // whether the correction was applied.
    ASSERT_NE(G6(corrected.GetResult()), G6(plain.GetResult()));
    EXPECT_EQ(lu->GetColumnText(5), G6(corrected.GetResult()));

    // A copy takes the results and the choice.
    YqAutoTibiaIndexLU copy;
    copy.CopySettings(lu);
    EXPECT_TRUE(copy.GetYMomentCorrection());
    EXPECT_EQ(copy.GetColumnText(5), G6(corrected.GetResult()));
    EXPECT_EQ(copy.GetColumnText(7), "35.9");

    // The editor now flips the option but answers no. It was handed true, and the criterion must
    // keep true instead of taking the flipped value.
    editor->answer = false;
    EXPECT_FALSE(lu->ShowOptions());
    EXPECT_TRUE(editor->tibiaIndex.yMomentCorrection);
    EXPECT_TRUE(lu->GetYMomentCorrection());

    // The left lower cell has options but shows none.
    YqAutoTibiaIndexLL ll;
    // The editor would accept again, so the false answer below is the criterion's own. The count
    // of 2 comes from the two earlier calls on the left upper cell and shows that the editor was
    // not reached.
    editor->answer = true;
    EXPECT_TRUE(ll.HasOptions());
    EXPECT_FALSE(ll.ShowOptions());
    EXPECT_EQ(editor->shown, 2);
    EXPECT_FALSE(ll.GetYMomentCorrection());
}

} // namespace

// The automatic pelvis criteria against their computations on the same channels, and the signal queries of the spine,
// abdomen and pelvis criteria.
#include "criteria/auto/AutoAbdominalPC.h"
#include "criteria/auto/AutoAcetabulumIlliacForce.h"
#include "criteria/auto/AutoLowerSpineAcc.h"
#include "criteria/auto/AutoPelvicAcc.h"
#include "criteria/auto/AutoResultantPeak.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace criteria::autotest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(PelvisCriteriaTest, AcetabulumOfTheStruckSideAndTheIliacWing)
{
    // The impact side decides which acetabulum is used: a left impact selects PVAL, and the
    // channel of the right side is left aside.
    CVehicleTestData data(kLeftImpact);
    data.AddOccupant("01", "S2", "50");
    const int left = data.AddChannel({"PVAL", "LC", "YL", "NWT"}, Pulse(3000.0, 0.0, 0.03));
    const int right = data.AddChannel({"PVAR", "LC", "YL", "NWT"}, Pulse(-2500.0, 0.0, 0.03));
    // Two iliac channels match and the second one is taken, without a message. The first has 9000,
    // far above the limit of 5525, so a wrong choice would also show in the result.
    data.AddChannel({"PVIL", "LC", "YL", "NWT"}, Pulse(9000.0, 0.0, 0.03));
    const int iliac = data.AddChannel({"PVIL", "LC", "YL", "NWT"}, Pulse(1000.0, 0.002, 0.03));
    YqAutoAcetabulumIlliacForce force;
    ComputeVehicle(force, data);
    EXPECT_THAT(force.GetMessages(), IsEmpty());
    EXPECT_EQ(force.GetSignal(1)->GetFileName(), CVehicleTestData::SignalName(iliac));

    // Repeats the computation for a chosen acetabulum with the iliac channel that the criterion
    // selected. The side is set after Reset, and the signals are read anew for each call.
    auto direct = [&](int acetabulum, bool leftSide) {
        YqAcetabulumIlliacForce d;
        d.Reset();
        d.SetImpactSide(leftSide);
        yq::CNSignal a = data.Read(acetabulum), i = data.Read(iliac);
        EXPECT_TRUE(d.Compute(a, i));
        return d;
    };
    const YqAcetabulumIlliacForce l = direct(left, true);
    // The sum and its limit come first, then the time of the largest sum, then peak and time for
    // the iliac wing and for the acetabulum. The three times are separate values, since each
    // belongs to its own maximum.
    EXPECT_THAT(ResultTexts(force),
                ElementsAre(G6(l.GetResult()), "5525", G6(l.GetTimeOfMaxSum()), G6(l.GetMaxIlliac()),
                            G6(l.GetTimeOfMaxIlliac()), G6(l.GetMaxAcetabulum()), G6(l.GetTimeOfMaxAcetabulum())));
    EXPECT_THAT(ResultColours(force), ElementsAre(kGreen, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite));
    EXPECT_EQ(force.GetCommandLine(0), "/srv/uds/V0042C1.UDS /srv/uds/V0042C4.UDS /CFC600 /CRITICAL_VALUE5525");

    // A right side chosen by the user holds across Reset: the right acetabulum is taken.
    force.SetAutomaticOrientation(false);
    // The data still describe a left impact, so the right side can only come from this setting.
    force.SetLeftSide(false);
    force.Reset();
    EXPECT_FALSE(force.IsLeftSide());
    ComputeVehicle(force, data);
    EXPECT_EQ(force.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(right));
    // Only the acetabulum changes with the side; the iliac signal in the expected value is the
    // same as before.
    EXPECT_EQ(force.GetColumnText(5), G6(direct(right, false).GetResult()));
    force.Reset();
    // The query for slot 0 follows the chosen side as well, again after a Reset.
    ExpectSignalQuery(force, 0, " and SenAtt = 'PVAR'  and sentyp ='LC' and yunits = 'NWT' and axis like 'Y_' ");

    // A WorldSID has no limit.
    CVehicleTestData ws(kLeftImpact);
    ws.AddOccupant("01", "WS", "50");
    ws.AddChannel({"PVAL", "LC", "YL", "NWT"}, Pulse(3000.0, 0.0, 0.03));
    ws.AddChannel({"PVIL", "LC", "YL", "NWT"}, Pulse(1000.0, 0.0, 0.03));
    YqAutoAcetabulumIlliacForce wsForce;
    ComputeVehicle(wsForce, ws);
    EXPECT_FALSE(wsForce.HasCriticalValue());
    EXPECT_EQ(wsForce.GetColumnText(6), "");
    // The missing limit is left out of the command line, and not passed as an empty or zero value.
    EXPECT_EQ(wsForce.GetCommandLine(0), "/srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS /CFC600");
}

TEST(PelvisCriteriaTest, PrimaryAndRedundantPelvisAccelerations)
{
    CVehicleTestData data(kRightImpact);
    data.AddOccupant("01", "SD", "50");
    // The channel status may be written PRIMARY or P: the next channel counts as a duplicate of
    // this one. The first is kept, with a warning; the -200 of the second would exceed the limit
    // of 130.
    const int primary = data.AddChannel({"PVCN", "AC", "YL", "G'S", "AM", "PRIMARY"}, Pulse(-110.0, 0.0, 0.03));
    data.AddChannel({"PVCN", "AC", "YL", "G'S", "AM", "P"}, Pulse(-200.0, 0.0, 0.03));
    // The redundant channel is in MPS, which draws a message but does not stop its computation.
    const int redundant = data.AddChannel({"PVCN", "AC", "YG", "MPS", "AM", "R"}, Pulse(-60.0, 0.0, 0.03));
    YqAutoPelvicAcc pelvis;
    ComputeVehicle(pelvis, data);
    // The redundant computation's messages are kept.
    EXPECT_THAT(pelvis.GetMessages(), ElementsAre("Warning Pelvis Lateral Acceleration - Multiple signals found for "
                                                  "PVCN - P channel status",
                                                  "PelvicAcc - UDS Y Units not G'S"));

    // The result of Compute is not checked, because this also runs on the redundant channel with
    // its other units; the comparison is about the values that it leaves.
    auto direct = [&](int curve) {
        YqPelvicAcc d;
        d.SetImpactSide(false);
        yq::CNSignal s = data.Read(curve);
        d.Compute(s);
        return d;
    };
    const YqPelvicAcc p = direct(primary), r = direct(redundant);
    EXPECT_THAT(ResultTexts(pelvis),
                ElementsAre(G6(p.GetResult()), G6(p.GetTimeOfPeak()), G6(r.GetResult()), G6(r.GetTimeOfPeak())));
    // Nominally 110 of 130 is about 85 percent and yellow, 60 of 130 about 46 percent and green.
    // Each channel is rated by itself.
    EXPECT_THAT(ResultColours(pelvis), ElementsAre(kYellow, kWhite, kGreen, kWhite));
    // With both channels present the primary one gives the headline.
    EXPECT_DOUBLE_EQ(pelvis.GetValue(), p.GetResult());
    EXPECT_EQ(pelvis.GetCriticalValue(), 130.0);
    EXPECT_EQ(pelvis.GetCommandLine(0), "/srv/uds/V0042C1.UDS /srv/uds/V0042C3.UDS /CRITICAL_VALUE130");

    // With the redundant channel alone its computation gives the value.
    CVehicleTestData alone(kRightImpact);
    alone.AddOccupant("01", "SD", "50");
    alone.AddChannel({"PVCN", "AC", "YL", "G'S", "AM", "R"}, Pulse(-60.0, 0.0, 0.03));
    pelvis.Reset();
    ComputeVehicle(pelvis, alone);
    // One signal of the two is enough for the run to succeed, so success does not imply that the
    // primary columns are filled.
    EXPECT_FALSE(pelvis.HasAllSignals());
    // The expected values come from the MPS channel above. They fit because the pulse is the same
    // and the numbers are not converted between the units.
    EXPECT_THAT(ResultTexts(pelvis), ElementsAre("", "", G6(r.GetResult()), G6(r.GetTimeOfPeak())));
    EXPECT_DOUBLE_EQ(pelvis.GetValue(), r.GetResult());

    CVehicleTestData none;
    none.AddOccupant("01", "SD", "50");
    pelvis.Reset();
    ComputeVehicle(pelvis, none, false);
    EXPECT_THAT(pelvis.GetMessages(),
                ElementsAre("Pelvis Lateral Acceleration - Error test: 42,  found 0 signals / UDS files, need 2"));
}

TEST(PelvisCriteriaTest, ResultantsOfThePelvisAndTheSacroIliacLoadCell)
{
    struct {
        // The criterion comes from a factory, so each case starts with a fresh object. An empty
        // reference means that this dummy has no limit, as in the second row.
        std::function<std::shared_ptr<YqBelvantis>()> make;
        const char* senatt;
        const char* sentyp;
        const char* units;
        const char* type;
        double peak;
        const char* reference;
        const char* command;
    } const cases[] = {
        {[] { return std::make_shared<YqAutoPelvicResultant>(); }, "PVCN", "AC", "G'S", "WS", 30.0, "77",
         "/CFC1000 /CRITICAL_VALUE77"},
        {[] { return std::make_shared<YqAutoPelvicResultant>(); }, "PVCN", "AC", "G'S", "ES", 30.0, "", "/CFC1000"},
        {[] { return std::make_shared<YqAutoSacroIlliacForce>(); }, "PVLM", "LC", "NWT", "WS", 1500.0, "3560",
         "/CFC600 /CRITICAL_VALUE3560"},
    };
    for (const auto& c : cases) {
        const auto criterion = c.make();
        SCOPED_TRACE(criterion->GetCriterionName() + " " + c.type);
        CVehicleTestData data(kRightImpact);
        data.AddOccupant("01", c.type, "50");
        // Three equal components that peak together give a resultant of the square root of 3 times
        // the peak: about 52 for 30, and about 2598 for 1500. The allowed difference is 5 percent
        // of the component's peak, 1.5 and 75.
        for (const char* axis : {"XL", "YL", "ZL"})
            data.AddChannel({c.senatt, c.sentyp, axis, c.units}, Pulse(c.peak, 0.0, 0.03));
        criterion->SetUdsFolder("/srv/uds");
        EXPECT_TRUE(criterion->ComputeVehicleTest(data.Agent(), data.Test()));
        EXPECT_THAT(criterion->GetMessages(), IsEmpty());
        const std::vector<std::string> texts = ResultTexts(*criterion);
        // This has to be an ASSERT, as the lines below index into the texts.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_NEAR(std::stod(texts[0]), c.peak * std::sqrt(3.0), c.peak * 0.05);
        EXPECT_EQ(texts[2], c.reference);
        // The expression tests the first character of the reference, so an empty text stands for
        // no limit and a white cell. With a limit, 52 of 77 and 2598 of 3560 are both green.
        EXPECT_EQ(ResultColours(*criterion)[0], *c.reference ? kGreen : kWhite);
        EXPECT_EQ(criterion->GetCommandLine(0),
                  std::string("/srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS /srv/uds/V0042C3.UDS ") + c.command);
        EXPECT_TRUE(criterion->IsSideImpact());
    }
    // The sacro-iliac criterion has the side options but never orients.
    YqAutoSacroIlliacForce sacroIliac;
    CVehicleTestData data(kRightImpact);
    data.AddOccupant("01", "WS", "50");
    sacroIliac.ComputeVehicleTest(data.Agent(), data.Test());
    // The data describe a right impact and the side is still left, the default.
    EXPECT_TRUE(sacroIliac.IsLeftSide());
    EXPECT_TRUE(sacroIliac.HasOptions());
    EXPECT_FALSE(sacroIliac.IsFrontalImpact());
    EXPECT_FALSE(YqAutoPelvicResultant().HasOptions());
}

TEST(PelvisCriteriaTest, PubicSymphysis)
{
    CVehicleTestData data(kLeftImpact);
    data.AddOccupant("01", "ES", "50");
    const int force = data.AddChannel({"PVPS", "LC", "YL", "NWT"}, Pulse(-3000.0, 0.0, 0.03));
    // Axis YG matches as well as YL, so this is a duplicate. Here the first channel is kept, with
    // a warning, unlike the iliac wing above.
    data.AddChannel({"PVPS", "LC", "YG", "NWT"}, Pulse(-3000.0, 0.0, 0.03));
    YqAutoPubicSymphysis pubic;
    ComputeVehicle(pubic, data);
    EXPECT_THAT(pubic.GetMessages(),
                ElementsAre("Warning Pubic Symphysis Peak Force - Multiple signals found for PVPS - Y axis"));
    YqPubicSymphysis direct;
    yq::CNSignal s = data.Read(force);
    ASSERT_TRUE(direct.Compute(s));
    // The limit of 6000 stands next to the force; nominally 3000 is half of it, so the cell is
    // green.
    EXPECT_THAT(ResultTexts(pubic), ElementsAre(G6(direct.GetResult()), "6000", G6(direct.GetTimeOfPeak()),
                                                "V0042C1.UDS"));
    EXPECT_THAT(ResultColours(pubic), ElementsAre(kGreen, kWhite, kWhite, kWhite));
    EXPECT_EQ(pubic.GetCommandLine(0), "/srv/uds/V0042C1.UDS /CFC600 /CRITICAL_VALUE6000");

    // A dummy without a limit is not computed; the file is still named.
    CVehicleTestData unknown;
    unknown.AddOccupant("01", "H3", "50");
    unknown.AddChannel({"PVPS", "LC", "YL", "NWT"}, Pulse(-3000.0, 0.0, 0.03));
    // After the reset the empty columns below cannot come from the first vehicle, and the file
    // name belongs to the new data set.
    pubic.Reset();
    ComputeVehicle(pubic, unknown, false);
    EXPECT_THAT(pubic.GetMessages(), Contains("PSPF - Unknown/NonApplicable Dummy Type"));
    EXPECT_THAT(ResultTexts(pubic), ElementsAre("", "", "", "V0042C1.UDS"));
}

TEST(PelvisCriteriaTest, SpineAbdomenAndPelvisQueries)
{
    // The index is the slot counted from zero, and some cases go past the last slot: the abdominal
    // query then has empty sensor names and the pelvic resultant an empty axis list, while the
    // pubic symphysis asks the same for any index used here. The doubled quote in G''S is how SQL
    // writes a quote inside a text.
    struct {
        std::function<std::shared_ptr<YqBelvantis>()> make;
        int index;
        const char* condition;
    } const cases[] = {
        {[] { return std::make_shared<YqAutoLowerSpineAcc>(); }, 3,
         " and SenAtt ='SPNL' and sentyp='AC' and yunits='G''S' and axis in ('YL', 'YG') "},
        {[] { return std::make_shared<YqAutoLowerSpineResultant>(); }, 2,
         " and axis in ('ZL', 'ZG')  and SenAtt ='SPNL' and sentyp='AC' and yunits='G''S'"},
        {[] { return std::make_shared<YqAutoAbdominalPC>(); }, 1,
         " and SenAtt in  ('ABD2','ESAM')  and axis like 'Y_' "},
        {[] { return std::make_shared<YqAutoAbdominalPC>(); }, 3, " and SenAtt in  ('','')  and axis like 'Y_' "},
        {[] { return std::make_shared<YqAutoAbdomenDeflection>(); }, 1,
         " and SenAtt = 'RBLA' and sentyp='DS' and yunits='MM' and axis in ('YL', 'YG')"},
        {[] { return std::make_shared<YqAutoAcetabulumIlliacForce>(); }, 1,
         " and SenAtt = 'PVIL'  and sentyp ='LC' and yunits = 'NWT' and axis like 'Y_' "},
        {[] { return std::make_shared<YqAutoPelvicAcc>(); }, 1,
         " and SenAtt = 'PVCN' and sentyp='AC'  and chstat='R' and axis like 'Y_' "},
        {[] { return std::make_shared<YqAutoSacroIlliacForce>(); }, 0,
         " and axis in ('XL', 'XG')  and SenAtt ='PVLM' and sentyp='LC' and yunits='NWT'"},
        {[] { return std::make_shared<YqAutoPubicSymphysis>(); }, 5, " and SenAtt = 'PVPS'  and axis like 'Y_' "},
        {[] { return std::make_shared<YqAutoPelvicResultant>(); }, 7,
         " and axis in ()  and SenAtt ='PVCN' and sentyp='AC' and yunits='G''S'"},
    };
    for (const auto& c : cases) {
        // The criterion made here lives until the end of the statement, long enough for the check;
        // no channel data are needed, since the query depends on the criterion and the index.
        ExpectSignalQuery(*c.make(), c.index, c.condition);
    }
}

} // namespace

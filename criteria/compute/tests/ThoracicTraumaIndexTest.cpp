// The thoracic trauma index: dummy and cadaver formulas on known peaks, struck side, door count and FIR100 refusals.
#include "criteria/compute/ThoracicTraumaIndex.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kDel = 0.0001;
constexpr double kPi = 3.14159265358979323846;
// FIR100 passes the slow pulses below within a quarter of a percent.
constexpr double kPassband = 0.003;

// A 40 ms half-sine of the peak from 20 ms on, 100 ms in all at 10 kHz.
yq::CNSignal Pulse(double peak, const char* senatt, const char* type = "S2")
{
    std::vector<double> y(1001, 0.0);
    for (std::size_t i = 200; i <= 600; ++i)
        y[i] = peak * std::sin(kPi * (static_cast<double>(i) - 200.0) / 400.0);
    return Channel(y, kDel, 0, {.yUnits = "G'S", .axis = "YL", .senatt = senatt, .type = type, .filterClass = 1001});
}

TEST(ThoracicTraumaIndex, DummyFromKnownPeaks)
{
    YqThoracicTraumaIndex tti;
    yq::CNSignal ur = Pulse(60, "RBLU"), lr = Pulse(70, "RBLL"), ls = Pulse(50, "SPNL");
    ASSERT_TRUE(tti.Compute(ur, lr, ls));
    EXPECT_THAT(tti.GetMessages(), IsEmpty());
    EXPECT_NEAR(tti.GetUpperRibPeak(), 60.0, 60.0 * kPassband);
    EXPECT_NEAR(tti.GetLowerRibPeak(), 70.0, 70.0 * kPassband);
    EXPECT_NEAR(tti.GetLowerSpinePeak(), 50.0, 50.0 * kPassband);
    EXPECT_NEAR(tti.GetLowerRibTime(), 40.0, 1.0);
    EXPECT_DOUBLE_EQ(tti.GetResult(), (tti.GetLowerRibPeak() + tti.GetLowerSpinePeak()) * 0.5);
    EXPECT_NEAR(tti.GetResult(), 60.0, 60.0 * kPassband);
    EXPECT_EQ(tti.GetIarv(), 85.0);
    EXPECT_EQ(ls.GetFilterClass(), 1);
    EXPECT_EQ(ls.GetDEL(), 0.000625);

    // A two-door vehicle, struck on the right: the minima count, negated.
    YqThoracicTraumaIndex right;
    right.SetFourDoor(false);
    right.SetLeftSide(false);
    right.SetBiasRemoval(false);
    yq::CNSignal rur = Pulse(-60, "RBRU"), rlr = Pulse(-70, "RIB - RIGHT LOWER"), rls = Pulse(-50, "SPINE - LOWER");
    ASSERT_TRUE(right.Compute(rur, rlr, rls));
    EXPECT_NEAR(right.GetLowerRibPeak(), 70.0, 70.0 * kPassband);
    EXPECT_NEAR(right.GetResult(), 60.0, 60.0 * kPassband);
    EXPECT_EQ(right.GetIarv(), 90.0);
    EXPECT_EQ(right.GetTwoDoorReference(), 90.0);
    EXPECT_EQ(right.GetFourDoorReference(), 85.0);
}

TEST(ThoracicTraumaIndex, CadaverCorrectedForUpperRibMassAndAge)
{
    YqThoracicTraumaIndex tti;
    tti.SetAge(45.0);
    tti.SetMass(75.0);
    yq::CNSignal ur = Pulse(40, "RBLU", "CD"), lr = Pulse(45, "RBLL", "CD"), ls = Pulse(30, "SPNL", "CD");
    ASSERT_TRUE(tti.Compute(ur, lr, ls));
    EXPECT_TRUE(tti.IsCadaver());
    // The upper rib becomes 1.3 x 40 - 2.02, about 50 G, and is larger than the lower one.
    EXPECT_NEAR(tti.GetUpperRibPeak(), 1.3 * 40.0 - 2.02, 1.3 * 40.0 * kPassband);
    EXPECT_DOUBLE_EQ(tti.GetResult(), (tti.GetUpperRibPeak() + tti.GetLowerSpinePeak()) * 0.5 + 1.4 * 45.0);
    EXPECT_NEAR(tti.GetResult(), (49.98 + 30.0) * 0.5 + 63.0, 0.2);

    // A weak upper rib keeps its own value; a heavier subject scales the mean.
    YqThoracicTraumaIndex light;
    light.SetMass(150.0);
    yq::CNSignal a = Pulse(5, "RBLU", "HU"), b = Pulse(4, "RBLL", "HU"), c = Pulse(6, "SPNL", "HU");
    ASSERT_TRUE(light.Compute(a, b, c));
    EXPECT_NEAR(light.GetUpperRibPeak(), 5.0, 5.0 * kPassband);
    EXPECT_DOUBLE_EQ(light.GetResult(), (light.GetUpperRibPeak() + light.GetLowerSpinePeak()) * 0.5 * 2.0);

    // The lower spine channel's occupant decides: a dummy there, the dummy formula.
    YqThoracicTraumaIndex mixed;
    mixed.SetCadaver(true);
    mixed.SetAge(45.0);
    yq::CNSignal m1 = Pulse(60, "RBLU", "CD"), m2 = Pulse(70, "RBLL", "CD"), m3 = Pulse(50, "SPNL", "ES");
    ASSERT_TRUE(mixed.Compute(m1, m2, m3));
    EXPECT_FALSE(mixed.IsCadaver());
    EXPECT_NEAR(mixed.GetResult(), 60.0, 60.0 * kPassband);
}

TEST(ThoracicTraumaIndex, AFilterRefusalIsAFailure)
{
    YqThoracicTraumaIndex tti;
    yq::CNSignal ur = Pulse(60, "RBLU"), lr = Pulse(70, "RBLL"), ls = Pulse(50, "SPNL");
    ur.SetFilterClass(1);
    EXPECT_FALSE(tti.Compute(ur, lr, ls));
    EXPECT_EQ(tti.GetResult(), 0.0);
    EXPECT_THAT(tti.GetMessages(), ElementsAre("Signal was previously filterd with FIR100"));
    EXPECT_EQ(lr.GetFilterClass(), 1001) << "the other channels stay as they were";
    tti.ClearMessages();

    // Peaks of an earlier computation do not outlive a failure.
    yq::CNSignal a = Pulse(60, "RBLU"), b = Pulse(70, "RBLL"), c = Pulse(50, "SPNL");
    ASSERT_TRUE(tti.Compute(a, b, c));
    yq::CNSignal xy = Pulse(60, "RBLU"), d = Pulse(70, "RBLL"), e = Pulse(50, "SPNL");
    xy.SetDEL(0.0);
    EXPECT_FALSE(tti.Compute(xy, d, e));
    EXPECT_EQ(tti.GetLowerRibPeak(), 0.0);
    EXPECT_EQ(tti.GetResult(), 0.0);
    EXPECT_THAT(tti.GetMessages(), ElementsAre("Signal must have constant time interval"));
    tti.ClearMessages();

    // An unknown occupant and a channel that is neither rib nor spine only warn.
    yq::CNSignal u1 = Pulse(60, "CHST", "H3"), u2 = Pulse(70, "RBLL", "H3"), u3 = Pulse(50, "SPNM", "H3");
    ASSERT_TRUE(tti.Compute(u1, u2, u3));
    EXPECT_NEAR(tti.GetResult(), 60.0, 60.0 * kPassband);
    EXPECT_THAT(tti.GetMessages(), ElementsAre("TTI - Sensor Location is not Rib or Spine",
                                               "TTI - Unknown Occupant type, assuming SID"));
}

} // namespace

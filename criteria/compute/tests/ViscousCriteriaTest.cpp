// The viscous criterion: the three ways to the velocity on known deflection histories, constants per dummy, refusals.
#include "criteria/compute/ViscousCriteria.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr double kDel = 0.0001;
// The last index is 200, and 200 x 0.0001 s = 20 ms, where the histories below reach their largest
// product of velocity and deflection.
constexpr int kPoints = 201; // 0 to 20 ms

// Without a type of its own this header takes the defaults of SHeader, which the parabola test
// expects to give scale 1.3 and depth 0.229.
const SHeader kDeflection{.yUnits = "MILLIMETERS", .axis = "XL", .senatt = "CHST"};
const SHeader kAcceleration{.yUnits = "G'S", .axis = "XL", .senatt = "STCL", .type = "CD"};

// The history is a plain function pointer, so the lambdas passed in cannot capture anything. It is
// evaluated at i x kDel seconds, from zero on.
yq::CNSignal Sampled(double (*f)(double), const SHeader& h)
{
    std::vector<double> y(kPoints);
    for (int i = 0; i < kPoints; ++i)
        y[static_cast<std::size_t>(i)] = f(i * kDel);
    return Channel(y, kDel, 0, h);
}

TEST(ViscousCriteria, DisplacementMethodOfAParabola)
{
    // D = 1e5 t^2 mm, so V = 2e5 t mm/s; at 20 ms D = 40 mm and V = 4 m/s.
    // For a 50th Hybrid III: VC = 1.3 x 4 x 40 x 0.001 / 0.229 at 20 ms.
    const double expected = 1.3 * 4.0 * 40.0 * 0.001 / 0.229;
    for (const char* units : {"MILLIMETERS", "MM"}) {
        SCOPED_TRACE(units);
        SHeader h = kDeflection;
        h.yUnits = units;
        yq::CNSignal d = Sampled([](double t) { return 1e5 * t * t; }, h);
        YqVcDisplacement vc;
        ASSERT_TRUE(vc.Compute(d));
        EXPECT_THAT(vc.GetMessages(), IsEmpty());
        // Velocity and deflection both grow to the end, so the peak is the very last sample. The
        // differentiation therefore has to be accurate at the edge of the record, not just inside
        // it.
        EXPECT_NEAR(vc.GetResult(), expected, expected * 2e-6);
        EXPECT_NEAR(vc.GetPeakTime(), 20.0, 1e-9);
        EXPECT_EQ(vc.GetScaleFactor(), 1.3);
        EXPECT_EQ(vc.GetChestDepth(), 0.229);
        // Sample 100 is t = 0.01 s, so V = 2e5 x 0.01 = 2000 mm/s, which the velocity signal holds
        // as 2 m/s.
        EXPECT_NEAR(vc.GetVelocity().GetYData()[100], 2.0, 2e-6) << "m/s at 10 ms";
        const yq::CNSignal& s = vc.GetViscousCriterion();
        EXPECT_EQ(s.GetYUnits(), "meters/sec");
        EXPECT_EQ(s.GetYType(), "Viscous Criteria");
        EXPECT_EQ(s.GetStatusText(), "COMPUTED");
        EXPECT_EQ(s.GetXData(), d.GetXData());
    }
}

TEST(ViscousCriteria, AccelerometerMethodsOfAConstantAcceleration)
{
    // 10 G against 0 G integrate to V = 9.80665 x 10 x t m/s; with D = 2000 t
    // mm a cadaver (scale and depth 1) has VC = V x D x 0.001, largest at 20 ms.
    const double expected = 9.80665 * 10.0 * 0.02 * 40.0 * 0.001;
    SHeader cadaver = kDeflection;
    cadaver.type = "CD";
    // Each computation gets freshly built channels, since the two accelerometer method changes its
    // inputs and a second run on them would start from velocities.
    auto deflection = [&] { return Sampled([](double t) { return 2000.0 * t; }, cadaver); };
    auto a1 = [] { return Sampled([](double) { return 10.0; }, kAcceleration); };
    auto a2 = [] { return Sampled([](double) { return 0.0; }, kAcceleration); };

    YqVc2Accelerometer two;
    yq::CNSignal d = deflection(), first = a1(), second = a2();
    ASSERT_TRUE(two.Compute(d, first, second));
    EXPECT_NEAR(two.GetResult(), expected, expected * 1e-5);
    EXPECT_NEAR(two.GetPeakTime(), 20.0, 1e-9);
    // The channel is left holding a velocity in km/h, so a caller that still needs the
    // acceleration must keep a copy. The criterion itself comes out in m/s.
    EXPECT_EQ(first.GetYUnits(), "KILOMETERS/HOUR") << "integrated in place";

    YqVcComboMethod combo;
    yq::CNSignal d2 = deflection();
    // The combined method takes its accelerations as const and leaves them in G, which is why c1
    // can be used again further down.
    const yq::CNSignal c1 = a1(), c2 = a2();
    ASSERT_TRUE(combo.Compute(d2, c1, c2));
    EXPECT_NEAR(combo.GetResult(), expected, expected * 1e-5);
    EXPECT_EQ(c1.GetYUnits(), "G'S");
    EXPECT_THAT(two.GetMessages(), IsEmpty());
    EXPECT_THAT(combo.GetMessages(), IsEmpty());

    // Channels whose samples do not line up are refused, not read past their end.
    yq::CNSignal d3 = deflection(), shortA1 = Channel(std::vector<double>(150, 10.0), kDel, 0, kAcceleration);
    yq::CNSignal a3 = a2();
    // The same object succeeded before, so the zero result and the empty signal show that a
    // refusal clears the earlier values.
    EXPECT_FALSE(two.Compute(d3, shortA1, a3));
    EXPECT_THAT(two.GetMessages(), ElementsAre("Viscous Criteria - Inconsistent number of Data Points, 150 and 201"));
    EXPECT_EQ(two.GetResult(), 0.0);
    EXPECT_TRUE(two.GetViscousCriterion().GetYData().empty());
    two.ClearMessages();
    // Here the accelerations agree and the deflection is the short one. The message gives the
    // acceleration count first, hence 201 and 150.
    yq::CNSignal shortD = Channel(std::vector<double>(150, 1.0), kDel, 0, cadaver), b1 = a1(), b2 = a2();
    EXPECT_FALSE(two.Compute(shortD, b1, b2));
    EXPECT_THAT(two.GetMessages(), ElementsAre("Viscous Criteria - Inconsistent number of Data Points, 201 and 150"));
    yq::CNSignal d4 = deflection();
    // The count matches at 201, but the channel is shifted by five samples, so the comparison of
    // the time data has to catch it.
    const yq::CNSignal later = Channel(std::vector<double>(kPoints, 0.0), kDel, 5, kAcceleration);
    EXPECT_FALSE(combo.Compute(d4, c1, later));
    EXPECT_THAT(combo.GetMessages(), ElementsAre("Viscous Criteria - Signals do not have the same time data"));
}

TEST(ViscousCriteria, ConstantsPerDummy)
{
    struct SCase {
        const char* type;
        const char* size;
        double scale, depth;
    };
    // A cadaver gets 1.0 for both constants even with a size of xx. An H3 of an unlisted size is
    // accepted as well: it keeps the scale of 1.3 and a depth of 1.0.
    const SCase cases[] = {{"BS", "50", 1.0, 0.1754}, {"E2", "50", 1.0, 0.14},  {"SF", "50", 1.0, 0.138},
                           {"CD", "xx", 1.0, 1.0},    {"HY", "05", 1.3, 0.187}, {"TH", "95", 1.3, 0.254},
                           {"HT", "6C", 1.3, 0.143},  {"CH", "6W", 1.3, 0.143}, {"H3", "3C", 1.3, 0.122},
                           {"H3", "12", 1.3, 1.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size);
        YqVcDisplacement vc;
        EXPECT_TRUE(vc.ComputeForDummy(c.type, c.size));
        EXPECT_EQ(vc.GetScaleFactor(), c.scale);
        EXPECT_EQ(vc.GetChestDepth(), c.depth);
        EXPECT_EQ(vc.GetIarv(), 1.0);
    }
    YqVcDisplacement vc;
    // The first lookup sets 1.3 and 0.229, so the scale of 1.0 after the unknown type shows that
    // nothing of the earlier dummy stays.
    EXPECT_TRUE(vc.ComputeForDummy("H3", "50"));
    EXPECT_FALSE(vc.ComputeForDummy("Q3", "50"));
    EXPECT_EQ(vc.GetScaleFactor(), 1.0) << "the constants start from 1";
    EXPECT_THAT(vc.GetMessages(), ElementsAre("VC - Unknown Dummy Size / Type"));
}

TEST(ViscousCriteria, ChecksAndReset)
{
    YqVcDisplacement vc;
    // Units, attachment and type are all wrong at once, to show that the checks go on and collect
    // every message instead of stopping at the first.
    yq::CNSignal bad = Channel(std::vector<double>(kPoints, 1.0), kDel, 0,
                               {.yUnits = "IN", .axis = "XL", .senatt = "HDCG", .type = "WS"});
    bad.SetXType("");
    bad.SetXUnits("MS");
    bad.SetDEL(0.0);
    const std::vector<double> before = bad.GetYData();
    EXPECT_FALSE(vc.Compute(bad));
    EXPECT_EQ(bad.GetYData(), before) << "refused before any channel changes";
    EXPECT_THAT(vc.GetMessages(), ElementsAre("Warning - Viscous Criteria, UDS must have X Type TIME",
                                              "Warning - Viscous Criteria, UDS xUnits not SECONDS",
                                              "Viscous Criteria - UDS Sensor Attachment should be CHEST or Rib",
                                              "VC - Sensor Type should be mm or G's",
                                              "VC - Unknown Dummy Size / Type"));
    // Short codes and long names are both accepted, and so are the sternum and the seat track,
    // although the warning text speaks of chest or rib.
    for (const char* at :
         {"CHBD", "CHEST RIGHT - LOWER", "STER", "SEAT TRACK - RIGHT REAR", "RBLA", "RIB - LEFT MIDDLE"}) {
        YqVcDisplacement c;
        EXPECT_TRUE(c.CheckSignal(Channel({1, 2}, kDel, 0, {.yUnits = "MM", .senatt = at})));
        EXPECT_THAT(c.GetMessages(), IsEmpty()) << at;
    }

    // Reset sets the constants of this class only.
    yq::CNSignal d = Sampled([](double t) { return 1e5 * t * t; }, kDeflection);
    ASSERT_TRUE(vc.Compute(d));
    const double result = vc.GetResult();
    // Both settings are moved off their defaults first, so that the checks below can see Reset put
    // them back to true and 180.
    vc.SetImpactSide(false);
    vc.SetFilterClass(0);
    vc.Reset();
    // The result outlives Reset while the peak time goes to zero, so the two no longer belong
    // together until the next computation.
    EXPECT_EQ(vc.GetResult(), result);
    // These messages come from the refused channel at the start. They outlast the successful
    // computation and Reset, so a caller who reuses the object has to clear them.
    EXPECT_FALSE(vc.GetMessages().empty());
    EXPECT_TRUE(vc.GetImpactSide());
    EXPECT_EQ(vc.GetFilterClass(), 180);
    EXPECT_EQ(vc.GetPeakTime(), 0.0);
    EXPECT_EQ(vc.GetScaleFactor(), 1.0);
}

} // namespace

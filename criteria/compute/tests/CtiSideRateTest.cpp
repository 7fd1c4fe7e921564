// Tests of the combined thoracic index, the abdomen deflection rate and the acetabulum and iliac wing forces.
#include "criteria/compute/AbdomenDeflectionRate.h"
#include "criteria/compute/AcetabulumForce.h"
#include "criteria/compute/CtiCriteria.h"
#include "criteria/compute/tests/CriteriaSignals.h"
#include "criteria/compute/tests/UnlistedDummy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using criteria::test::Channel;
using criteria::test::Knots;
using criteria::test::SHeader;

namespace {

// Runs each criterion on made-up channels whose answer can be worked out by hand, then compares
// results, limits and message texts. Small helpers choose the header fields, Knots draws the
// curve, and Channel joins the two; a negative first grid index moves part of the curve before
// time zero. Options such as the table version are set before the computation and the getters are
// read after it. The channels are built anew for each case, since a computation may cut the one it
// is given.
constexpr double kDel = 1e-4;

yq::CNSignal ChestDeflection(double peak, const char* size)
{
    // The peak is entered negative, yet the tests expect it back positive (51.5 for -51.5 mm), so
    // the criterion has to take the magnitude.
    const SHeader h{.yUnits = "MM", .axis = "XL", .senatt = "CHST", .type = "H3", .size = size};
    return Channel(Knots(kDel, 60.0, {{0.0, 0.0}, {25.0, -peak}, {50.0, 0.0}}), kDel, 0, h);
}

SHeader ChestAcceleration(const char* axis, const char* size)
{
    return {.yUnits = "G'S", .axis = axis, .senatt = "CHST", .type = "H3", .size = size};
}

} // namespace

// 45 / 90 + 51.5 / 103 = 1.0 with the second table, 45 / 85 + 51.5 / 102 with the first.
TEST(CombinedThoracicIndex, BothTables)
{
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        yq::CNSignal deflection = ChestDeflection(51.5, "50");
        // A constant 45 g gives the same clip level wherever it is taken, so the outcome rests on
        // the tables: 0.5 + 0.5 = 1.0 for version 2, about 0.529 + 0.505 = 1.034 for version 1.
        yq::CNSignal resultant = Channel(std::vector<double>(601, 45.0), kDel, 0, ChestAcceleration("RS", "50"));
        YqCtiCriteria cti;
        cti.SetVersion(version);
        ASSERT_TRUE(cti.ComputeFromResultant(deflection, resultant));
        const double expected = version == 2 ? 1.0 : 45.0 / 85.0 + 51.5 / 102.0;
        EXPECT_NEAR(cti.GetResult(), expected, 1e-9);
        EXPECT_NEAR(cti.GetAcceleration(), 45.0, 1e-9);
        EXPECT_NEAR(cti.GetDeflection(), 51.5, 1e-9);
        EXPECT_DOUBLE_EQ(cti.GetCriticalDeflection(), version == 2 ? 103.0 : 102.0);
        EXPECT_DOUBLE_EQ(cti.GetIarv(), 1.0);
    }
}

// A 100 ms half-sine of 60 g clips at 60 cos(0.015 pi); with 42 mm on a 5th
// percentile dummy: 60 cos(0.015 pi) / 90 + 42 / 84 = 1.16593.
TEST(CombinedThoracicIndex, HalfSineFromThreeAxes)
{
    // The pulse tops out at sample 500, or 50 ms. A 3 ms stretch centred there runs from 48.5 to
    // 51.5 ms, where the pulse is down to 60 sin(0.485 pi) = 60 cos(0.015 pi), about 59.93 g.
    std::vector<double> pulse(1201, 0.0);
    for (int i = 0; i <= 1000; ++i)
        pulse[static_cast<std::size_t>(i)] = 60.0 * std::sin(std::numbers::pi * i / 1000.0);
    yq::CNSignal x = Channel(pulse, kDel, 0, ChestAcceleration("XL", "05"));
    yq::CNSignal y = Channel(std::vector<double>(1201, 0.0), kDel, 0, ChestAcceleration("YL", "05"));
    yq::CNSignal z = Channel(std::vector<double>(1201, 0.0), kDel, 0, ChestAcceleration("ZL", "05"));
    // Half as long as the axes (60 ms against 120 ms), which Compute has to accept. No version is
    // set, so the default table must supply 84 mm and 90 g.
    yq::CNSignal deflection = ChestDeflection(42.0, "05");
    YqCtiCriteria cti;
    ASSERT_TRUE(cti.Compute(deflection, x, y, z));
    EXPECT_NEAR(cti.GetAcceleration(), 60.0 * std::cos(0.015 * std::numbers::pi), 1e-6);
    EXPECT_NEAR(cti.GetResult(), 1.16593, 1e-5);
}

TEST(CombinedThoracicIndex, DummySizes)
{
    struct SCase {
        const char* size;
        int version;
        bool known;
        double dcrit, acrit;
        // With null the messages are not looked at. An unknown version is reported, yet the dummy
        // still gets its 64 and 90; an unknown size answers false with both critical values at
        // 1.0.
        const char* message;
    } const cases[] = {
        {"3C", 2, true, 57.0, 74.0, nullptr},
        {"12", 1, true, 49.0, 55.0, nullptr},
        {"6W", 3, true, 64.0, 90.0, "Combined Thoracic Injury - unrecognized Version Number"},
        {"95", 2, false, 1.0, 1.0, "CTI - Unknown/NonApplicable Dummy Type"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.size);
        YqCtiCriteria cti;
        cti.SetVersion(c.version);
        EXPECT_EQ(cti.ComputeForDummy("H3", c.size), c.known);
        EXPECT_DOUBLE_EQ(cti.GetCriticalDeflection(), c.dcrit);
        EXPECT_DOUBLE_EQ(cti.GetCriticalAcceleration(), c.acrit);
        if (c.message != nullptr) {
            ASSERT_FALSE(cti.GetMessages().empty());
            EXPECT_EQ(cti.GetMessages().front(), c.message);
        }
    }
}

namespace {

SHeader Rib(const char* senatt, const char* type = "S2", const char* axis = "YL")
{
    return {.yUnits = "MM", .axis = axis, .senatt = senatt, .type = type, .size = "05"};
}

// The upper rib compresses at 6 m/s for 5 ms and extends at 7.5 m/s for 4 ms; the lower at 5 m/s for 4 ms.
// A fast ramp before time zero must not count.
yq::CNSignal UpperRib(const char* type = "S2", const char* axis = "YL")
{
    // Grid index -200 puts time zero at the 20 ms knot, so the rise of 100 mm in 1 ms (100 m/s)
    // lies before it. Millimetres per millisecond equal m/s: 30 / 5 = 6, then -30 / 4 = -7.5.
    return Channel(Knots(kDel, 40.0, {{0.0, 0.0}, {1.0, 100.0}, {20.0, 100.0}, {25.0, 130.0}, {29.0, 100.0}}), kDel,
                   -200, Rib("RBUA", type, axis));
}
yq::CNSignal LowerRib()
{
    return Channel(Knots(kDel, 40.0, {{20.0, 0.0}, {24.0, 20.0}}), kDel, -200, Rib("RBLA"));
}

} // namespace

TEST(AbdomenDeflectionRate, RatesOfBothRibs)
{
    yq::CNSignal upper = UpperRib(), lower = LowerRib();
    YqAbdomenDeflectionRate rate;
    ASSERT_TRUE(rate.Compute(upper, lower)) << (rate.GetMessages().empty() ? "" : rate.GetMessages().front());
    // The rate is picked by magnitude but keeps its sign, so -7.5 beats +6. The result is the
    // larger magnitude of the two ribs, 7.5 against 5.
    EXPECT_NEAR(rate.GetUpperRate(), -7.5, 1e-3);
    EXPECT_NEAR(rate.GetLowerRate(), 5.0, 1e-3);
    EXPECT_NEAR(rate.GetResult(), 7.5, 1e-3);
    EXPECT_DOUBLE_EQ(rate.GetIarv(), 8.2);
    EXPECT_GE(upper.GetXMin(), 0.0); // cut at time zero before the peaks
}

TEST(AbdomenDeflectionRate, DummiesAndAxis)
{
    struct SCase {
        const char* type;
        const char* axis;
        bool computed;
        double iarv;
        const char* message;
    } const cases[] = {
        {"WS", "YL", true, 0.0, nullptr},
        {"BS", "Y - GLOBAL", true, 0.0, nullptr},
        {"H3", "YL", false, 1.0, "Abdomen Deflection Rate - Unknown or Not Applicable Dummy Type"},
        {"S2", "XL", false, 1.0, "Abdomen Deflection Rate - Axis not Y"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        // The lower rib stays S2 on YL in every row, so the dummy and the axis that decide here
        // are those of the upper rib.
        yq::CNSignal upper = UpperRib(c.type, c.axis), lower = LowerRib();
        YqAbdomenDeflectionRate rate;
        EXPECT_EQ(rate.Compute(upper, lower), c.computed);
        EXPECT_DOUBLE_EQ(rate.GetIarv(), c.iarv);
        if (c.message != nullptr) {
            ASSERT_FALSE(rate.GetMessages().empty());
            EXPECT_EQ(rate.GetMessages().back(), c.message);
            EXPECT_LT(upper.GetXMin(), 0.0); // a refused pair is left as it was
        }
    }
}

// Another dummy than the SID-IIs, BioSID and WorldSID fails with its message
// and keeps the IARV as it was (1.0 after the reset).
TEST(AbdomenDeflectionRate, OtherDummiesKeepTheIarv)
{
    const auto rate = [] {
        // Each call makes a new criterion, so no row inherits a limit or a message from another.
        return criteria::test::Subject(std::make_shared<YqAbdomenDeflectionRate>(),
                                       [](YqAbdomenDeflectionRate& c, const criteria::test::SDummy& d) {
                                           yq::CNSignal upper = UpperRib(d.type), lower = LowerRib();
                                           return c.Compute(upper, lower);
                                       });
    };
    const char* const unknown = "Abdomen Deflection Rate - Unknown or Not Applicable Dummy Type";
    const criteria::test::SUnlistedDummy cases[] = {
        {"SID-IIs", rate(), {"S2"}, 8.2, {"H3"}, false, {unknown}, 1.0},
        {"WorldSID without a limit", rate(), {"WS"}, 0.0, {"ES"}, false, {unknown}, 1.0},
    };
    for (const auto& c : cases)
        criteria::test::ExpectUnlistedDummy(c);
}

namespace {

SHeader PelvisCell(const char* senatt, const char* type = "S2")
{
    return {.yUnits = "NWT", .axis = "YL", .senatt = senatt, .type = type, .size = "05"};
}

// A peak of +2000 N at 20 ms and -3000 N at 30 ms, and -5000 N before time zero.
std::vector<double> PelvisForce()
{
    // Knot times count from the start of the curve. With first grid index -50, time zero falls on
    // the 5 ms knot, so the two later peaks sit at 15 and 25 ms.
    return Knots(kDel, 50.0, {{0.0, -5000.0}, {5.0, 0.0}, {20.0, 2000.0}, {25.0, 0.0}, {30.0, -3000.0}, {35.0, 0.0}});
}

} // namespace

TEST(AcetabulumForce, SideFromTheAttachmentAndCutAtZero)
{
    struct SCase {
        const char* senatt;
        double peak;
        double time;
    } const cases[] = {{"PVAL", 2000.0, 20.0}, {"PVAR", -3000.0, 30.0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.senatt);
        yq::CNSignal force = Channel(PelvisForce(), kDel, -50, PelvisCell(c.senatt));
        YqAcetabulumForce acetabulum;
        // False for the PVAL row and true for the PVAR row; the peak must still follow the
        // attachment, positive for PVAL and negative for PVAR.
        acetabulum.SetLeftSide(c.peak < 0.0); // the attachment decides
        ASSERT_TRUE(acetabulum.Compute(force));
        // The peak keeps its sign while the result is its magnitude. For PVAR the -5000 N before
        // time zero would win over -3000 if it were not cut off first.
        EXPECT_NEAR(acetabulum.GetPeakForce(), c.peak, 1e-6);
        EXPECT_NEAR(acetabulum.GetTimeOfPeak(), c.time - 5.0, 1e-6);
        EXPECT_NEAR(acetabulum.GetResult(), std::fabs(c.peak), 1e-6);
        EXPECT_DOUBLE_EQ(acetabulum.GetIarv(), 4000.0);
    }
    yq::CNSignal other = Channel(PelvisForce(), kDel, -50, PelvisCell("PVAL", "H3"));
    YqAcetabulumForce acetabulum;
    EXPECT_FALSE(acetabulum.Compute(other));
    EXPECT_EQ(acetabulum.GetMessages().back(), "Acetabulum Force - Unknown or Not Applicable Dummy Type");
}

TEST(IlliacWingForce, SignedPeakWithoutCutAtZero)
{
    yq::CNSignal force = Channel(PelvisForce(), kDel, -50, PelvisCell("PVIL"));
    YqIlliacWingForce iliac;
    // Has to come before Compute; the result is then the signed extreme.
    iliac.SetUseMaximum(false);
    ASSERT_TRUE(iliac.Compute(force));
    EXPECT_NEAR(iliac.GetResult(), -5000.0, 1e-6); // the sample before time zero counts
    EXPECT_DOUBLE_EQ(iliac.GetIarv(), 4000.0);

    yq::CNSignal worldSid = Channel(PelvisForce(), kDel, 0, PelvisCell("PVIL", "WS"));
    YqIlliacWingForce noLimit;
    EXPECT_TRUE(noLimit.Compute(worldSid));
    EXPECT_DOUBLE_EQ(noLimit.GetIarv(), 0.0);

    // Steps of 1 ms and then 2 ms, so no constant interval exists and Validate must refuse the
    // channel.
    yq::CNSignal xy = yq::test::XYSignal({0.0, 0.001, 0.003}, {1.0, 2.0, 1.0});
    YqIlliacWingForce noStep;
    EXPECT_FALSE(noStep.Validate(xy));
    EXPECT_EQ(noStep.GetMessages(),
              std::vector<std::string>{"Illiac Wing Force computation requires constant interval data"});
}

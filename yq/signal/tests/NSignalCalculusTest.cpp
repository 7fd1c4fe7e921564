// Differentiation and integration of signals, with the units, result types and factors they give.
#include "yq/signal/NSignal.h"

#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using testing::Each;
using testing::DoubleNear;
using testing::ThrowsMessage;
using yq::CNSignal;
using yq::test::ExpectRefused;
using yq::test::Sampled;
using yq::test::StateOf;
using yq::test::UniformSignal;
using yq::test::XYSignal;

namespace {

// ThreePointDerivative returns the slope at one of three points and tells through status which
// route it took. In these cases 0 is the parabola through all three, 1 the chord from x0 to x1, 2
// the chord from x1 to x2, and 3 a flagged value at the middle point. Negative values mean that no
// ordinary slope could be formed: -5 for a point index past 2, -3 and -4 for points that share one
// X.
TEST(NSignalCalculus, ThreePointDerivativeAndHowItWasObtained)
{
    // where is the index of the point at which the slope is taken, not an X value; status and
    // result are what the call has to hand back for it.
    struct SCase {
        const char* name;
        double x0, x1, x2, y0, y1, y2;
        int where;
        int status;
        double result;
    };
    // The parabola rows lie on y = x^2, so the slopes at 0, 1 and 3 are 0, 2 and 6. In the rows
    // with X 0, 3, 1 the chords have slopes 3/3 = 1 and (5-3)/(1-3) = -1; the middle point weights
    // each by the length of the other chord, 2/5 and 3/5, which gives -0.2. When the first two X
    // coincide, the chord left over gives (7-3)/2 = 2. A jump at a single X comes back as 1e38
    // with the sign of the jump.
    const std::vector<SCase> cases = {
        {"no such point", 0, 1, 2, 0, 1, 2, 3, -5, 0.0},
        {"one X, same Y", 1, 1, 1, 4, 4, 9, 0, -3, 0.0},
        {"one X, rising", 1, 1, 1, 1, 2, 1, 0, -4, 1e38},
        {"one X, falling", 1, 1, 1, 3, 7, 0, 1, -4, -1e38},
        {"first two coincide", 0, 0, 2, 1, 3, 7, 1, 2, 2.0},
        {"last two coincide", 0, 2, 2, 1, 5, 9, 1, 1, 2.0},
        {"parabola at x0", 0, 1, 3, 0, 1, 9, 0, 0, 0.0},
        {"parabola at x1", 0, 1, 3, 0, 1, 9, 1, 0, 2.0},
        {"parabola at x2", 0, 1, 3, 0, 1, 9, 2, 0, 6.0},
        {"nearly the first", 1, 1.000001, 2, 0, 5, 7, 1, 2, 2.0 / 0.999999},
        {"nearly the last", 0, 2, 2.000001, 1, 5, 9, 1, 1, 2.0},
        {"outside, middle", 0, 3, 1, 0, 3, 5, 1, 3, 1.0 * 0.4 + -1.0 * 0.6},
        {"outside, first", 0, 3, 1, 0, 3, 5, 0, 1, 1.0},
        {"outside, last", 0, 3, 1, 0, 3, 5, 2, 2, -1.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No row expects 99, so a call that forgot to set status would show up here.
        int status = 99;
        const double d = CNSignal::ThreePointDerivative(c.x0, c.x1, c.x2, c.y0, c.y1, c.y2, c.where, status);
        EXPECT_EQ(status, c.status);
        // The tolerance grows with the result, to 1e29 for the 1e38 rows, and stays at 1e-9 for
        // results of 1 or less, so that an expected 0 still has a usable bound.
        EXPECT_NEAR(d, c.result, 1e-9 * std::max(1.0, std::fabs(c.result)));
    }
    // Inside, but the middle point nearly on the first: the parabola, flagged.
    int status = 0;
    // The gaps are 1e-6 and 2e-6, so neither is negligible beside the other as in the row "nearly
    // the first", where 1e-6 stands beside nearly 1 and the chord is taken. Both chords have slope
    // 2, and the wide tolerance leaves room for the rounding of such small differences.
    const double d = CNSignal::ThreePointDerivative(1, 1.000001, 1.000003, 2, 2.000002, 2.000006, 1, status);
    EXPECT_EQ(status, 3);
    EXPECT_NEAR(d, 2.0, 1e-3);
}

TEST(NSignalCalculus, FourPointDerivative)
{
    // Starts at a value other than 0, so that the 0 checked below has to come from the call.
    int status = 7;
    // Exact for a parabola, the points also in decreasing order.
    EXPECT_NEAR(CNSignal::FourPointDerivative(0, 1, 2, 3, 0, 1, 4, 9, status), 0.0, 1e-12);
    EXPECT_EQ(status, 0);
    // The slope belongs to the first point passed, not to the smallest X: here that is X = 3 on y
    // = x^2, hence 6, where the call above starts at X = 0 and gives 0.
    EXPECT_NEAR(CNSignal::FourPointDerivative(3, 2, 1, 0, 9, 4, 1, 0, status), 6.0, 1e-12);
    // Coinciding points: the three-point value at x0, and still status 0.
    status = 7;
    // With x0 equal to x1 the chord from x1 to x2 is what remains, (7-3)/(2-0) = 2.
    // ThreePointDerivative would report status 2 for this; FourPointDerivative does not pass that
    // on, so a caller cannot learn of the fallback from status.
    EXPECT_EQ(CNSignal::FourPointDerivative(0, 0, 2, 3, 1, 3, 7, 9, status), 2.0);
    EXPECT_EQ(status, 0);
}

TEST(NSignalCalculus, DerivativesOfRamps)
{
    const std::vector<double> ramp = Sampled(50, 0.001, 0, [](double t) { return 2.0 * t; });
    // The 9.0 already in the vector shows that DerivativeY appends its 50 values, making 51.
    // DerivativeXY below replaces the contents instead: the Each check would fail on a 9.0 or 2.0
    // left behind.
    std::vector<double> out = {9.0};
    ASSERT_TRUE(CNSignal::DerivativeY(ramp, out, 0.001, 1.0));
    ASSERT_EQ(out.size(), 51u);
    EXPECT_EQ(out[0], 9.0);
    EXPECT_THAT(std::vector<double>(out.begin() + 1, out.end()), Each(DoubleNear(2.0, 1e-9)));

    // Irregular X, the ends included; the factor applies and values are clamped.
    const std::vector<double> x = {0.0, 0.1, 0.25, 0.3, 0.7, 0.71, 1.5};
    // A line of slope -3 on uneven X. With factor 2 each value is -6; with factor -1e40 it would
    // be 3e40, which is cut to 1e38.
    std::vector<double> y(x.size());
    for (std::size_t i = 0; i < x.size(); ++i)
        y[i] = 1.0 - 3.0 * x[i];
    ASSERT_TRUE(CNSignal::DerivativeXY(x, y, out, static_cast<int>(x.size()), 2.0));
    EXPECT_THAT(out, Each(DoubleNear(-6.0, 1e-9)));
    ASSERT_TRUE(CNSignal::DerivativeXY(x, y, out, static_cast<int>(x.size()), -1e40));
    EXPECT_THAT(out, Each(1e38));
    // A NaN sample does not travel into the derivative at its own place: the clamp turns the
    // result there into 1e38.
    y[3] = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(CNSignal::DerivativeXY(x, y, out, static_cast<int>(x.size()), 1.0));
    EXPECT_EQ(out[3], 1e38);
    // Both array functions need at least four points, here by the count passed in and below by the
    // vector's size. They answer with false, where the channel's own Derivative is expected to
    // refuse with a message.
    EXPECT_FALSE(CNSignal::DerivativeXY(x, y, out, 3, 1.0));
    EXPECT_FALSE(CNSignal::DerivativeY({1, 2, 3}, out, 0.001, 1.0));
}

TEST(NSignalCalculus, DerivativeOfAChannel)
{
    // Millimetres over seconds: km/h.
    CNSignal s = UniformSignal(Sampled(100, 0.0001, -20, [](double t) { return 1000.0 * t; }), 0.0001, -20);
    // The ramp rises by 1000 mm each second, which is 1 m/s. DerivativeUnits gives 0.0036 for
    // millimetres over seconds, and 1000 * 0.0036 = 3.6 km/h.
    s.SetYUnits("MILLIMETERS");
    ASSERT_TRUE(s.Derivative());
    EXPECT_THAT(s.GetYData(), Each(DoubleNear(3.6, 1e-9)));
    EXPECT_EQ(s.GetYUnits(), "KILOMETERS/HOUR");
    EXPECT_EQ(s.GetResultType(), "VELOCITY");
    // The extremes in the header have to be computed again from the new samples, while the first
    // index, checked next, stays where it was.
    EXPECT_NEAR(s.GetYMax(), 3.6, 1e-9);
    EXPECT_EQ(s.GetNFP(), -20);
    EXPECT_TRUE(s.IsModified());

    // Y is twice X on uneven steps. There is no rule for G'S over seconds, so the factor stays 1,
    // the units are joined from both names and the type becomes UNKNOWN.
    CNSignal xy = XYSignal({0, 0.5, 0.75, 2, 3}, {0, 1, 1.5, 4, 6});
    xy.SetXUnits("SECONDS");
    xy.SetYUnits("G'S");
    ASSERT_TRUE(xy.Derivative());
    EXPECT_THAT(xy.GetYData(), Each(DoubleNear(2.0, 1e-9)));
    EXPECT_EQ(xy.GetYUnits(), "G'S / SEC");
    EXPECT_EQ(xy.GetResultType(), "UNKNOWN");
}

TEST(NSignalCalculus, UnitsOfDerivatives)
{
    struct SCase {
        const char* x;
        const char* y;
        double factor;
        const char* units;
        const char* type;
    };
    // Pairs without a rule keep factor 1 and get "Y / X" as their units, with SECONDS shortened to
    // SEC. The match respects case, so "millimeters" finds no rule. The factors follow from the
    // units: FEET per second to miles per hour is 3600/5280 = 0.6818..., INCHES 3600/63360 =
    // 0.0568..., and km/h per second to g is 1/35.30394, the inverse of the factor that
    // integration uses.
    const std::vector<SCase> cases = {
        {"SECONDS", "METERS", 3.6, "KILOMETERS/HOUR", "VELOCITY"},
        {"SEC", "MET", 3.6, "KILOMETERS/HOUR", "VELOCITY"},
        {"SECOND", "KPH", 0.02832545, "G'S", "ACCELERATION"},
        {"SECONDS", "KILOMETERS/HOUR", 0.02832545, "G'S", "ACCELERATION"},
        {"SECONDS", "NEWTON-SECONDS", 1, "NEWTONS", "FORCE"},
        {"SECONDS", "NEWTON-METER-SECONDS", 1, "NEWTON-METERS", "MOMENT"},
        {"SECONDS", "DEGREES/SEC", 1, "DEGREES/SEC**2", "ANGULAR ACCELERATION"},
        {"SECONDS", "DEGREES", 1, "DEGREES/SEC", "ANGULAR VELOCITY"},
        {"SECONDS", "MILLIMETERS", 0.0036, "KILOMETERS/HOUR", "VELOCITY"},
        {"SECONDS", "CENTIMETERS", 0.036, "KILOMETERS/HOUR", "VELOCITY"},
        {"SECONDS", "FEET", 0.6818181818181818, "MILES/HOUR", "VELOCITY"},
        {"SECONDS", "INCHES", 0.056818181818181816, "MILES/HOUR", "VELOCITY"},
        {"SECONDS", "MILES/HOUR", 0.04558560406623588, "G'S", "ACCELERATION"},
        {"SECONDS", "RADIANS/SEC", 1, "RADIANS/SEC**2", "ANGULAR ACCELERATION"},
        {"SECONDS", "RADIANS", 1, "RADIANS/SEC", "ANGULAR VELOCITY"},
        {"SECONDS", "millimeters", 1, "millimeters / SEC", "UNKNOWN"},
        {"JOULES", "MILLIMETERS", 1, "NEWTONS", "FORCE"},
        {"FOOT-POUNDS", "INCHES", 1, "POUNDS", "FORCE"},
        {"MILLIMETERS", "NEWTONS", 1, "NEWTONS / MILLIMETERS", "UNKNOWN"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        double factor = 0;
        std::string units, type;
        CNSignal::DerivativeUnits(c.x, c.y, factor, units, type);
        // Compared exactly, so a constant retyped with fewer digits in the implementation fails
        // here even if no plotted curve would show it.
        EXPECT_EQ(factor, c.factor);
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(type, c.type);
    }
}

TEST(NSignalCalculus, UnitsOfIntegrals)
{
    // system is the dimension system, which in these rows matters for G'S alone: ENG and ENGLISH
    // give miles per hour, an empty text and MET give kilometres per hour. initial is the value
    // the integral starts from.
    struct SCase {
        const char* x;
        const char* y;
        const char* system;
        double factor, initial;
        const char* units;
        const char* type;
    };
    // The 50 passed in as initial velocity comes back for G'S only; the other rows start at 0,
    // since a displacement or an impulse does not begin at a velocity. Factors again follow from
    // units: 1 km/h is 1000000/3600 = 277.77778 mm/s, 1 mph is 63360/3600 = 17.6 in/s. INCHES with
    // NEWTONS is a known length with a force of the other system and ends as UNKNOWN, whereas the
    // unmatched "MET" has its name joined to the force.
    const std::vector<SCase> cases = {
        {"SECONDS", "G'S", "ENG", 21.93675, 50, "MILES/HOUR", "VELOCITY"},
        {"SECONDS", "G'S", "ENGLISH", 21.93675, 50, "MILES/HOUR", "VELOCITY"},
        {"SEC", "G'S", "", 35.30394, 50, "KILOMETERS/HOUR", "VELOCITY"},
        {"SECONDS", "G'S", "MET", 35.30394, 50, "KILOMETERS/HOUR", "VELOCITY"},
        {"SECONDS", "KILOMETERS/HOUR", "ENG", 277.77778, 0, "MILLIMETERS", "DISPLACEMENT"},
        {"SECONDS", "METERS/SEC", "", 1000, 0, "MILLIMETERS", "DISPLACEMENT"},
        {"SECONDS", "MILES/HOUR", "", 17.6, 0, "INCHES", "DISPLACEMENT"},
        {"SECONDS", "FEET/SEC", "", 12, 0, "INCHES", "DISPLACEMENT"},
        {"SECONDS", "INCHES/SEC", "", 1, 0, "INCHES", "DISPLACEMENT"},
        {"SECONDS", "NEWTONS", "", 1, 0, "NEWTON-SECONDS", "IMPULSE"},
        {"SECONDS", "POUNDS", "", 1, 0, "POUND-SECONDS", "IMPULSE"},
        {"SECONDS", "NEWTON-METERS", "", 1, 0, "NEWTON-METER-SECONDS", "ANGULAR IMPULSE"},
        {"SECONDS", "POUND-FEET", "", 1, 0, "POUND-FOOT-SECONDS", "ANGULAR IMPULSE"},
        {"SECONDS", "DEGREES/SEC**2", "", 1, 0, "DEGREES/SEC", "ANGULAR VELOCITY"},
        {"SECONDS", "RADIANS/SEC**2", "", 1, 0, "RADIANS/SEC", "ANGULAR VELOCITY"},
        {"SECONDS", "DEGREES/SEC", "", 1, 0, "DEGREES", "ANGULAR DISPLACEMENT"},
        {"SECONDS", "RADIANS/SEC", "", 1, 0, "RADIANS", "ANGULAR DISPLACEMENT"},
        {"SECONDS", "VOLTS", "", 1, 0, "VOLTS x SECONDS", "UNKNOWN x TIME"},
        {"METERS", "NEWTONS", "", 1, 0, "JOULES", "ENERGY"},
        {"MILLIMETERS", "NEWTONS", "", 0.001, 0, "JOULES", "ENERGY"},
        {"FEET", "POUNDS", "", 1, 0, "FOOT-POUNDS", "ENERGY"},
        {"INCHES", "POUNDS", "", 0.08333333333333333, 0, "FOOT-POUNDS", "ENERGY"},
        {"INCHES", "NEWTONS", "", 1, 0, "UNKNOWN", "UNKNOWN"},
        {"MET", "NEWTONS", "", 1, 0, "MET - NEWTONS", "UNKNOWN"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y + " " + c.system);
        // An initial of -1 makes the expected 0 a value that IntegralUnits must write itself.
        double factor = 0, initial = -1;
        std::string units, type;
        CNSignal::IntegralUnits(c.x, c.y, 50.0, factor, initial, units, type, c.system);
        EXPECT_EQ(factor, c.factor);
        EXPECT_EQ(initial, c.initial);
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(type, c.type);
    }
}

TEST(NSignalCalculus, IntegralOfAConstantFromTimeZero)
{
    // 1 g from -0.1 s to 0.199 s with 50 mph at time zero.
    CNSignal s = UniformSignal(std::vector<double>(300, 1.0), 0.001, -100);
    s.SetYUnits("G'S");
    // The initial velocity applies at time zero, not at the first sample. Index 100 is time 0 in a
    // channel that starts at index -100, so it holds exactly 50; the integral runs backward from
    // there to 50 - 2.193675 at -0.1 s and forward to about 54.365 at 0.199 s.
    s.SetInitialVelocity(50.0);
    s.SetDimSys("ENG");
    ASSERT_TRUE(s.Integrate());
    const std::vector<double>& v = s.GetYData();
    EXPECT_EQ(v[100], 50.0);
    EXPECT_NEAR(v[0], 50.0 - 21.93675 * 0.1, 1e-9);
    EXPECT_NEAR(v[299], 50.0 + 21.93675 * 0.199, 1e-9);
    EXPECT_EQ(s.GetYUnits(), "MILES/HOUR");
    EXPECT_EQ(s.GetResultType(), "VELOCITY");
    EXPECT_NEAR(s.GetYMax(), v[299], 1e-12);
    EXPECT_TRUE(s.IsModified());

    // Metric, then once more: km/h becomes millimetres of 50 t + 35.30394 t^2 / 2.
    CNSignal m = UniformSignal(std::vector<double>(300, 1.0), 0.001, -100);
    m.SetYUnits("G'S");
    m.SetInitialVelocity(50.0);
    m.Integrate();
    EXPECT_NEAR(m.GetYData()[299], 50.0 + 35.30394 * 0.199, 1e-9);
    EXPECT_EQ(m.GetYUnits(), "KILOMETERS/HOUR");
    // The second integration reads the units the first one wrote. From KILOMETERS/HOUR it goes to
    // millimetres and starts at 0 at time zero, ignoring the 50 still set as initial velocity. The
    // expected end value is about 2958 mm; the velocity is a straight line, which the trapezoidal
    // rule integrates without error.
    m.Integrate();
    EXPECT_EQ(m.GetYData()[100], 0.0);
    const double t = 0.199;
    EXPECT_NEAR(m.GetYData()[299], 277.77778 * (50.0 * t + 35.30394 * t * t / 2.0), 1e-6);
    EXPECT_EQ(m.GetYUnits(), "MILLIMETERS");
    EXPECT_EQ(m.GetResultType(), "DISPLACEMENT");

    // Starting after time zero: the first sample carries the initial value.
    CNSignal late = UniformSignal(Sampled(10, 0.5, 5, [](double x) { return x; }), 0.5, 5);
    // The samples equal their times, 2.5 to 7.0 s, so the area is (49 - 6.25)/2 = 21.375. Nothing
    // is added for the stretch between time zero and 2.5 s, which holds no samples.
    late.SetYUnits("NEWTONS");
    late.Integrate();
    EXPECT_EQ(late.GetYData()[0], 0.0);
    EXPECT_NEAR(late.GetYData()[9], (7.0 * 7.0 - 2.5 * 2.5) / 2.0, 1e-12);
    EXPECT_EQ(late.GetYUnits(), "NEWTON-SECONDS");
}

TEST(NSignalCalculus, RefusedDerivativesAndIntegralsChangeNothing)
{
    CNSignal noX = UniformSignal(std::vector<double>(10, 1.0), 0.001);
    noX.GetXData().clear();
    CNSignal longerX = UniformSignal(std::vector<double>(10, 1.0), 0.001);
    longerX.GetXData().push_back(1.0);
    CNSignal fewHeader = UniformSignal(std::vector<double>(10, 1.0), 0.001);
    // Ten samples stay in the arrays while the header now runs from index 0 to 2. Integrate must
    // judge by the header's three points, not by the array's size.
    fewHeader.SetNLP(2);
    fewHeader.UpdateNumberOfPoints();
    const auto derivative = [](CNSignal& s) { s.Derivative(); };
    const auto integral = [](CNSignal& s) { s.Integrate(); };
    // Each row pairs a channel with an operation and the message it must be refused with. Three
    // points are too few in both kinds of channel, so four is the least the derivative takes. Ten
    // samples from index -10 end at -1, that is at -0.001 s, which leaves no sample at or after
    // time zero to start from.
    const std::vector<yq::test::SRefusal> cases = {
        {"derivative of one", UniformSignal({1}, 0.001), derivative, "Too few data points to compute a derivative"},
        {"derivative of three", UniformSignal({1, 2, 3}, 0.001), derivative,
         "Too few data points to compute a derivative"},
        {"X-Y derivative of two", XYSignal({0, 1}, {1, 2}), derivative, "Too few data points to compute a derivative"},
        {"X-Y derivative of three", XYSignal({0, 1, 2}, {1, 2, 4}), derivative,
         "Too few data points to compute a derivative"},
        {"derivative, X of another length", longerX, derivative, "The number of data (X and Y) points are not same."},
        {"integral of three", UniformSignal({1, 2, 3}, 0.001), integral, "Too few data points to compute an Integral"},
        {"integral, three in the header", fewHeader, integral, "Too few data points to compute an Integral"},
        {"integral without X", noX, integral, "X or Y data is empty."},
        {"integral, X of another length", longerX, integral, "The number of data (X and Y) points are not same."},
        {"integral, time zero after the end", UniformSignal(std::vector<double>(10, 1.0), 0.001, -10), integral,
         "Time zero lies after the last data point: no sample to start the Integral at"},
    };
    ExpectRefused(cases);
    // Time zero on the last sample is still inside.
    CNSignal lastAtZero = UniformSignal(std::vector<double>(10, 1.0), 0.001, -9);
    lastAtZero.SetYUnits("NEWTONS");
    ASSERT_TRUE(lastAtZero.Integrate());
    EXPECT_EQ(lastAtZero.GetYData()[9], 0.0);
    EXPECT_NEAR(lastAtZero.GetYData()[0], -0.009, 1e-12);
}

} // namespace

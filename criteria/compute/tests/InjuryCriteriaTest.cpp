// The criterion base: state after reset, truncation, the guard of computations, the condyle correction, the 3 ms clip and the code predicates.
#include "criteria/compute/InjuryCriteria.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The protected helpers, reached the way a criterion reaches them.
class Probe : public YqInjuryCriteria {
public:
    using YqInjuryCriteria::AddMessage;
    using YqInjuryCriteria::Guarded;
    using YqInjuryCriteria::SetIarv;
    using YqInjuryCriteria::SetResult;
    using YqInjuryCriteria::StartAtZero;
    using YqInjuryCriteria::StartNoLaterThanZero;
    using YqInjuryCriteria::TakeMessagesOf;
};

// Sample i holds the value i, so the first value left after a cut shows how many samples were
// dropped at the front.
std::vector<double> Ramp(int n)
{
    std::vector<double> y(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        y[static_cast<std::size_t>(i)] = i;
    return y;
}

TEST(InjuryCriteria, ResetClearsTheComputationButKeepsThePositionFlag)
{
    Probe c;
    EXPECT_EQ(c.GetResult(), 0.0);
    EXPECT_EQ(c.GetIarv(), 1.0);
    // The call answers false, yet the type and size are stored, as the next two checks show. A
    // criterion can therefore name the dummy it refused.
    EXPECT_FALSE(c.ComputeForDummy("H3", "50")) << "the base knows no dummy";
    EXPECT_EQ(c.GetOccupantType(), "H3");
    EXPECT_EQ(c.GetDummySize(), "50");

    c.SetTruncateMin(0.01);
    c.SetTruncateMax(0.1);
    c.SetOutOfPosition(true);
    c.SetResult(5.0);
    c.SetIarv(700.0);
    c.AddMessage("text");
    // Taken before the reset, so it keeps the limits, size and message that c is about to lose. It
    // later serves as the source for CopyTruncation.
    const Probe copy(c);
    EXPECT_THAT(copy.GetMessages(), ElementsAre("text"));
    EXPECT_EQ(copy.GetDummySize(), "50");
    EXPECT_EQ(copy.GetTruncateMax(), 0.1);

    c.Reset();
    EXPECT_EQ(c.GetResult(), 0.0);
    EXPECT_EQ(c.GetIarv(), 1.0);
    EXPECT_THAT(c.GetMessages(), IsEmpty());
    // Reset must clear both the flag and the value of a limit. A flag left set would cut the next
    // signal at a stale time, and a stale value would still be read through the getter.
    EXPECT_FALSE(c.IsTruncateMinSet());
    EXPECT_FALSE(c.IsTruncateMaxSet());
    EXPECT_EQ(c.GetTruncateMin(), 0.0);
    EXPECT_EQ(c.GetOccupantType(), "");
    EXPECT_TRUE(c.IsOutOfPosition());

    YqInjuryCriteria other;
    other.CopyTruncation(copy);
    EXPECT_TRUE(other.IsTruncateMinSet());
    EXPECT_EQ(other.GetTruncateMin(), 0.01);
    EXPECT_EQ(other.GetTruncateMax(), 0.1);
}

TEST(InjuryCriteria, TruncationKeepsTheSetLimitsAndStartsAtZero)
{
    // The first index is -20 at 1 ms per sample, so the ramp runs from -0.020 s to 0.079 s and
    // holds the value 20 at time zero.
    const yq::CNSignal ramp = Channel(Ramp(100), 0.001, -20, {});
    YqInjuryCriteria c;
    yq::CNSignal s = ramp;
    c.ApplyTruncation(s);
    EXPECT_EQ(s.GetYData(), ramp.GetYData()) << "no limit set";

    // With only an upper limit set, the front stays at index -20. The sample at the limit itself
    // is dropped: a stop at 0.05 s leaves 0.049 s as the last time.
    c.SetTruncateMax(0.05);
    c.ApplyTruncation(s);
    EXPECT_EQ(s.GetNFP(), -20);
    EXPECT_EQ(s.GetYData().front(), 0.0);
    EXPECT_NEAR(s.GetXMax(), 0.049, 1e-12);

    // A channel that starts before time zero moves the lower limit to 0 for good.
    Probe p;
    p.SetTruncateMin(-0.01);
    p.StartAtZero(ramp);
    EXPECT_TRUE(p.IsTruncateMinSet());
    EXPECT_EQ(p.GetTruncateMin(), 0.0);
    // The limit is now later than zero, so StartAtZero has nothing to raise. Together with the
    // case above it acts as a lower bound: -0.01 becomes 0, 0.015 stays.
    p.SetTruncateMin(0.015);
    p.StartAtZero(ramp);
    EXPECT_EQ(p.GetTruncateMin(), 0.015) << "a later start stays";
    Probe q;
    q.StartAtZero(Channel(Ramp(10), 0.001, 0, {}));
    EXPECT_FALSE(q.IsTruncateMinSet()) << "no cut for a channel from time zero";
    // The other form keeps an earlier start and moves a later one back to 0.
    Probe early, late;
    // StartNoLaterThanZero is the upper bound to StartAtZero's lower one: -0.01 stays and 0.015
    // becomes 0. Swapping the two would either drop samples before zero or miss those just after
    // it.
    early.SetTruncateMin(-0.01);
    early.StartNoLaterThanZero(ramp);
    EXPECT_EQ(early.GetTruncateMin(), -0.01);
    late.SetTruncateMin(0.015);
    late.StartNoLaterThanZero(ramp);
    EXPECT_EQ(late.GetTruncateMin(), 0.0);

    // A stop before the start is the signal's refusal; the criterion's guard turns it into a message.
    Probe r;
    r.SetTruncateMin(0.02);
    r.SetTruncateMax(0.01);
    yq::CNSignal t = ramp;
    // ApplyTruncation throws, so the lambda never reaches its return. Guarded answers false and
    // records the exception's own text, not the fallback text passed as its first argument.
    EXPECT_FALSE(r.Guarded("X - critical error during computation", [&] {
        r.ApplyTruncation(t);
        return true;
    }));
    EXPECT_THAT(r.GetMessages(), ElementsAre("Stop time (0.01) is before or equals Start Time (0.02)"));
    // The limits are refused before the samples are touched, so a failed truncation leaves the
    // signal as it was.
    EXPECT_EQ(t.GetYData(), ramp.GetYData());
}

TEST(InjuryCriteria, AnExceptionMakesTheComputationFalse)
{
    Probe c;
    bool reached = false;
    // The trailing return never runs, but it gives the lambda its bool return type. The lambda
    // that throws 42 has no return statement and so must spell the type out.
    EXPECT_FALSE(c.Guarded("X - critical error during computation", [&] {
        reached = true; // every step before the failure answered true
        throw std::range_error("No Y Data");
        return true;
    }));
    EXPECT_TRUE(reached);
    // An int carries no text, so the fallback message is recorded here, while the range_error
    // above supplied its own. The successful call that follows adds no message.
    EXPECT_FALSE(c.Guarded("X - critical error during computation", []() -> bool { throw 42; }));
    EXPECT_TRUE(c.Guarded("X - critical error during computation", [] { return true; }));
    EXPECT_THAT(c.GetMessages(), ElementsAre("No Y Data", "X - critical error during computation"));

    Probe owner;
    owner.AddMessage("first");
    // Messages are moved, not copied: they go behind the owner's own in their original order, and
    // the source ends up empty. Taking them twice therefore cannot duplicate them.
    owner.TakeMessagesOf(c);
    EXPECT_THAT(owner.GetMessages(), ElementsAre("first", "No Y Data", "X - critical error during computation"));
    EXPECT_THAT(c.GetMessages(), IsEmpty());
}

TEST(InjuryCriteria, IntegralCheckWarnsWhenTheIntegralEndsPositive)
{
    YqInjuryCriteria c;
    const SHeader mm{.yUnits = "MM", .axis = "X", .senatt = "KNEL"};
    // All samples are negative, so the integral ends below zero: by trapezoids it is -(1.5 + 2.5 +
    // 2.5 + 1.5) x 0.001 = -0.008. The mirrored pulse ends at +0.008 and draws the warning.
    EXPECT_TRUE(c.CheckIntegralNegative(Channel({-1, -2, -3, -2, -1}, 0.001, 0, mm), "KneeDisplacement"));
    EXPECT_FALSE(c.CheckIntegralNegative(Channel({1, 2, 3, 2, 1}, 0.001, 0, mm), "KneeDisplacement"));
    EXPECT_THAT(c.GetMessages(), ElementsAre("Warning -  KneeDisplacement, integral was not negative"));
    // Two samples are too few here, and the exception leaves the method instead of becoming a
    // message. A criterion that calls this check needs Guarded around it.
    EXPECT_THROW(c.CheckIntegralNegative(Channel({1, 2}, 0.001, 0, mm), "KneeDisplacement"), std::logic_error);
}

// ---- occipital condyle correction

const SHeader kMoment{.yUnits = "NWM", .axis = "YL", .senatt = "NEKU"};
// A Y moment with an X force is a pair that combines. Both headers leave type and size at their
// defaults, so they agree, and the tests below copy them and change just the fields under test.
const SHeader kShear{.yUnits = "NWT", .axis = "XL", .senatt = "NEKU"};

TEST(InjuryCriteria, CondyleCorrectionSubtractsTheOffsetTimesTheShearForce)
{
    const std::vector<double> my{10, 20, 30, 40, 50};
    // Mixed signs and a zero show that the correction keeps the sign of the force: the second
    // sample becomes 20 + 0.01778 x 200 = 23.556, and the last stays at 50.
    const std::vector<double> fx{100, -200, 300, 400, 0};
    YqInjuryCriteria c;
    yq::CNSignal moment = Channel(my, 0.001, 0, kMoment);
    const yq::CNSignal shear = Channel(fx, 0.001, 0, kShear);
    ASSERT_TRUE(c.CorrectForCondyle(moment, shear));
    for (std::size_t i = 0; i < my.size(); ++i)
        EXPECT_DOUBLE_EQ(moment.GetYData()[i], my[i] - 0.01778 * fx[i]);
    // The extremes must follow the corrected samples. The maximum stays at 50 because the last
    // force is zero, while the minimum drops from 10 to 8.222.
    EXPECT_DOUBLE_EQ(moment.GetYMax(), 50.0);
    EXPECT_DOUBLE_EQ(moment.GetYMin(), 10 - 1.778);
    EXPECT_EQ(moment.GetStatusText(), "CORRECTED FOR CONDYLE OFFSET");
    EXPECT_THAT(c.GetMessages(), IsEmpty());

    // An X moment is corrected with the Y force, with the other sign.
    SHeader mx = kMoment, fy = kShear;
    mx.axis = "XL";
    fy.axis = "YL";
    yq::CNSignal lateral = Channel(my, 0.001, 0, mx);
    ASSERT_TRUE(c.CorrectForCondyle(lateral, Channel(fx, 0.001, 0, fy)));
    EXPECT_DOUBLE_EQ(lateral.GetYData()[0], 10 + 1.778);

    // A THOR has no offset: the samples stay, the status says corrected.
    SHeader thorMoment = kMoment, thorShear = kShear;
    // Both headers change together, since a type that differs between moment and force would add a
    // warning.
    thorMoment.type = thorShear.type = "TH";
    yq::CNSignal thor = Channel(my, 0.001, 0, thorMoment);
    ASSERT_TRUE(c.CorrectForCondyle(thor, Channel(fx, 0.001, 0, thorShear)));
    EXPECT_EQ(thor.GetYData(), my);
    EXPECT_EQ(thor.GetStatusText(), "CORRECTED FOR CONDYLE OFFSET");
}

TEST(InjuryCriteria, CondyleOffsetsPerDummy)
{
    // The offset depends on type and size together: size 06 gives 0.0102 for CR, but size 50 gives
    // 0 there and 0.01778 for H3. ES takes 0.02 even with the size xx. A lone H finds no offset,
    // while extra characters after a two-character code, as in H3X and 50Z, do no harm.
    struct SCase {
        const char* type;
        const char* size;
        double offset;
    };
    const SCase cases[] = {
        {"H3", "50", 0.01778}, {"HY", "95", 0.01778}, {"S2", "6W", 0.01778}, {"SD", "3C", 0.0},
        {"HT", "06", 0.0102},  {"S3", "12", 0.0058},  {"H3", "18", 0.0058},  {"H3", "10", 0.0},
        {"CR", "06", 0.0102},  {"CR", "18", 0.0058},  {"CR", "50", 0.0},     {"CH", "6C", 0.01778},
        {"CH", "50", 0.0},     {"ES", "xx", 0.02},    {"ER", "50", 0.02},    {"TH", "50", 0.0},
        {"H", "50", 0.0},      {"H3X", "50Z", 0.01778},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.size);
        YqInjuryCriteria criterion;
        criterion.SetOccupantType(c.type);
        criterion.SetDummySize(c.size);
        // The result is force times offset with the sign kept, so H3/50 gives -2 x 0.01778 =
        // -0.03556.
        EXPECT_DOUBLE_EQ(criterion.GetCondyleMoment(-2.0), -2.0 * c.offset);
    }
}

TEST(InjuryCriteria, CondyleChecksWarnAndRefuseAxesThatDoNotCombine)
{
    YqInjuryCriteria c;
    SHeader badMoment{.yUnits = "NEWTONS", .axis = "YL", .senatt = "NEKL", .type = "S2", .size = "05"};
    SHeader badForce{.yUnits = "NEWTON-METERS", .axis = "XL", .senatt = "HDCG"};
    // Six mismatches in type, size, location and units are reported and the answer is still true,
    // because the axes YL and XL do combine. The messages come in a fixed order, which ElementsAre
    // checks.
    EXPECT_TRUE(c.CondyleCompatibleCheck(Channel({1, 2}, 0.001, 0, badMoment), Channel({1, 2}, 0.001, 0, badForce)));
    EXPECT_THAT(c.GetMessages(), ElementsAre("CondyleCompatibleCheck - Occupant Types Do not match",
                                             "CondyleCompatibleCheck - Dummy Sizes Do not match",
                                             "CondyleCompatibleCheck - Senatt for Moment should be NECK - UPPER",
                                             "CondyleCompatibleCheck - Senatt for Force should be NECK - UPPER",
                                             "CondyleCompatibleCheck - Force units should be NEWTON",
                                             "CondyleCompatibleCheck - Moment units should be NEWTON-METERS"));
    c.ClearMessages();

    SHeader noAxis = kShear;
    noAxis.axis = "";
    // A missing axis is a warning only, whereas the Z force below is a known axis that does not
    // combine and stops the correction.
    EXPECT_TRUE(c.CondyleCompatibleCheck(Channel({1}, 0.001, 0, kMoment), Channel({1}, 0.001, 0, noAxis)));
    SHeader zForce = kShear;
    zForce.axis = "ZL";
    yq::CNSignal moment = Channel({1, 2, 3}, 0.001, 0, kMoment);
    EXPECT_FALSE(c.CorrectForCondyle(moment, Channel({5, 5, 5}, 0.001, 0, zForce)));
    EXPECT_EQ(moment.GetYData(), (std::vector<double>{1, 2, 3})) << "untouched";
    EXPECT_THAT(c.GetMessages(), ElementsAre("CondyleCompatibleCheck - No Axes specfied for Moment/Force Combination",
                                             "CondyleCompatibleCheck - Incorrect Axes for Moment/Force Combination"));
    c.ClearMessages();

    yq::CNSignal longer = Channel(Ramp(1000), 0.0001, 0, kMoment);
    // The offset is passed in directly, so this case does not depend on the dummy. Samples are
    // paired one to one, and unequal counts are refused before any of them changes.
    EXPECT_FALSE(c.CondyleCorrection(longer, Channel(Ramp(999), 0.0001, 0, kShear), -0.01778));
    EXPECT_EQ(longer.GetYData(), Ramp(1000));
    EXPECT_THAT(c.GetMessages(), ElementsAre("CondyleCorrection - Inconsistent number of Data Points, 1000 and 999"));
}

// ---- 3 ms clip

TEST(InjuryCriteria, ThreeMsClipRefusesTooShortASignal)
{
    YqInjuryCriteria c;
    double level = 1, start = 1, end = 1;
    // The outputs start at 1, so a sum of zero shows that a refusal resets them and leaves no
    // stale level behind.
    EXPECT_FALSE(c.ThreeMsClip({5, 5, 5, 5}, 0, 0.0, level, start, end));
    EXPECT_EQ(level + start + end, 0.0);
    level = start = end = 1;
    // Two samples at 1 ms span just 1 ms, less than the clip needs.
    EXPECT_FALSE(c.ThreeMsClip({5, 5}, 0, 0.001, level, start, end));
    EXPECT_EQ(level + start + end, 0.0);
    EXPECT_THAT(c.GetMessages(), ElementsAre("3ms Clip - Improproper Time Step", "3ms Clip - Not enough data points"));
}

TEST(InjuryCriteria, ThreeMsClipKnownLevels)
{
    struct SCase {
        const char* name;
        std::vector<double> y;
        int firstIndex;
        // The step is in seconds but the start and end are in milliseconds, counted from the
        // signal's time zero through firstIndex.
        double dt, level, start, end;
    };
    std::vector<double> triangle, coarse;
    for (int k = 0; k <= 100; ++k)
        triangle.push_back(100.0 - 2.0 * std::abs(k - 50)); // 10 ms base at 0.1 ms
    // The peak at 12.5 x 0.4 = 5 ms falls between two samples of 96. The sides fall by 20 per ms,
    // so 1.5 ms either side of the peak gives 100 - 30 = 70, from 3.5 to 6.5 ms.
    for (int k = 0; k <= 25; ++k)
        coarse.push_back(100.0 - 8.0 * std::abs(k - 12.5)); // the same pulse at 0.4 ms: 3 ms is 7.5 samples
    // The constant case reports the whole stretch at the level, -10 to 89 ms, not just 3 ms of it.
    // The rising case reaches 70 at index 7 + 5 = 12 ms. A signal never above zero is no failure:
    // it yields zeros.
    const SCase cases[] = {
        {"constant", std::vector<double>(100, 50.0), -10, 0.001, 50.0, -10.0, 89.0},
        {"triangle on the grid", triangle, 0, 0.0001, 70.0, 3.5, 6.5},
        {"triangle between samples", coarse, 0, 0.0004, 70.0, 3.5, 6.5},
        {"falling from the first sample", {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0}, 0, 0.001, 70.0, 0.0, 3.0},
        {"rising to the last sample", {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}, 5, 0.001, 70.0, 12.0, 15.0},
        {"never above zero", std::vector<double>(50, -3.0), 0, 0.001, 0.0, 0.0, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        YqInjuryCriteria criterion;
        double level = -1, start = -1, end = -1;
        ASSERT_TRUE(criterion.ThreeMsClip(c.y, c.firstIndex, c.dt, level, start, end));
        EXPECT_NEAR(level, c.level, 1e-9);
        EXPECT_NEAR(start, c.start, 1e-9);
        EXPECT_NEAR(end, c.end, 1e-9);
    }
}

// The highest level held for a whole 3 ms window, the signal read as straight
// lines between samples: windows started every 1/256 of a sample.
double HeldLevelByWindows(const std::vector<double>& y, double dt)
{
    // Window width in samples, which need not be whole: 0.003 / 0.00008 = 37.5.
    const double w = 0.003 / dt;
    // Reads the signal at a fractional sample position. From the last sample on it returns that
    // sample, so y[k + 1] is never read past the end.
    auto at = [&y](double x) {
        const auto k = static_cast<std::size_t>(x);
        return k + 1 < y.size() ? y[k] + (y[k + 1] - y[k]) * (x - static_cast<double>(k)) : y.back();
    };
    double best = 0.0;
    // A step of 1/256 is exact in binary, so t gathers no rounding error and lands exactly on
    // whole samples.
    for (double t = 0.0; t + w <= static_cast<double>(y.size() - 1); t += 1.0 / 256.0) {
        // Between samples the signal is a straight line, so its minimum over a window lies at one
        // of the two ends or at a sample inside. Checking those points is enough.
        double low = std::min(at(t), at(t + w));
        for (auto k = static_cast<std::size_t>(t) + 1; static_cast<double>(k) < t + w; ++k)
            low = std::min(low, y[k]);
        best = std::max(best, low);
    }
    return best;
}

TEST(InjuryCriteria, ThreeMsClipHoldsTheLevelForTheWholeWindow)
{
    // At 12.5 kHz 3 ms is 37.5 samples. A rise 0 -> 100 at sample 10, 100 up
    // to sample 46, then 50, 40 and 0 at samples 47 to 49. The window from the
    // rise to the segment 47 -> 48 holds 450/11: it starts at 10 + 4.5/11 and
    // ends 37.5 samples later on that segment, where 50 - 10 x 0.909 = 450/11.
    // The line of the segment 48 -> 49 would give 300/7, but its window would
    // end before sample 48, where the signal is lower than that line.
    std::vector<double> y(60, 0.0);
    for (int k = 11; k <= 46; ++k)
        y[static_cast<std::size_t>(k)] = 100.0;
    y[47] = 50.0;
    y[48] = 40.0;
    YqInjuryCriteria c;
    double level = 0, start = 0, end = 0;
    ASSERT_TRUE(c.ThreeMsClip(y, 0, 0.00008, level, start, end));
    EXPECT_NEAR(level, 450.0 / 11.0, 1e-9);
    // One sample lasts 0.08 ms, so the start is about 10.409 x 0.08 = 0.833 ms and the end about
    // 3.833 ms.
    EXPECT_NEAR(start, (10.0 + 4.5 / 11.0) * 0.08, 1e-9);
    EXPECT_NEAR(end, start + 3.0, 1e-9);

    // Noisy chest pulses: the clip is the level the windows hold, whether 3 ms
    // is a whole number of samples (10 and 20 kHz) or not (12.5, 12.8 kHz).
    std::mt19937 random(7);
    // The seed is fixed, and the engine runs on across the loops, so each pulse gets its own
    // noise. The reference is computed from the same samples, so no expected level depends on the
    // numbers drawn.
    std::uniform_real_distribution<double> noise(-3.0, 3.0);
    for (const double rate : {10000.0, 12500.0, 12800.0, 20000.0}) {
        for (int pulse = 0; pulse < 3; ++pulse) {
            SCOPED_TRACE(testing::Message() << rate << " Hz, pulse " << pulse);
            const double dt = 1.0 / rate;
            std::vector<double> g;
            // The min holds the sine at its end value, practically zero, from 70 to 80 ms, so the
            // tail is noise alone.
            for (double t = 0.0; t < 0.08; t += dt)
                g.push_back(45.0 * std::sin(std::numbers::pi * std::min(t / 0.07, 1.0)) + noise(random));
            YqInjuryCriteria chest;
            ASSERT_TRUE(chest.ThreeMsClip(g, 0, dt, level, start, end));
            // The windows are tried on a grid and can miss the best start by about half a step.
            // Neighbouring samples differ by at most about 6.2, and 6.2 / 512 is about 0.012,
            // within the tolerance.
            EXPECT_NEAR(level, HeldLevelByWindows(g, dt), 0.02);
        }
    }
}

TEST(InjuryCriteria, ThreeMsClipOfDamagedSamplesAnswers)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    for (double bad : {inf, -inf, nan}) {
        std::vector<double> y(60, 40.0);
        y[20] = bad;
        y[21] = 80.0;
        YqInjuryCriteria c;
        double level = 0, start = 0, end = 0;
        // Only the answer is checked, as no level is defined for such samples. The call has to
        // come back even though comparisons with NaN are false.
        EXPECT_TRUE(c.ThreeMsClip(y, 0, 0.0001, level, start, end));
    }
    YqInjuryCriteria c;
    double level = 0, start = 0, end = 0;
    EXPECT_TRUE(c.ThreeMsClip(std::vector<double>(10, 1.0), 0, inf, level, start, end));
    // NaN is neither above nor below zero, so a plain test for dt <= 0 would let it pass. It must
    // be refused like a zero step, while an infinite step is accepted.
    EXPECT_FALSE(c.ThreeMsClip(std::vector<double>(10, 1.0), 0, nan, level, start, end));
}

TEST(InjuryCriteria, CodePredicatesAreWholeAndCaseSensitive)
{
    // The short code and the long text are both accepted, but only as a whole: a trailing blank or
    // lower case fails.
    EXPECT_TRUE(YqInjuryCriteria::IsNewtons("NWT"));
    EXPECT_TRUE(YqInjuryCriteria::IsNewtons("NEWTONS"));
    EXPECT_FALSE(YqInjuryCriteria::IsNewtons("NWT "));
    EXPECT_FALSE(YqInjuryCriteria::IsNewtons("nwt"));
    EXPECT_TRUE(YqInjuryCriteria::IsNewtonMeters("NEWTON-METERS"));
    EXPECT_TRUE(YqInjuryCriteria::IsResultantAxis("RESULTANT"));
    EXPECT_FALSE(YqInjuryCriteria::IsResultantAxis("R"));
    EXPECT_TRUE(YqInjuryCriteria::IsXGlobalAxis("XB"));
    EXPECT_TRUE(YqInjuryCriteria::IsXGlobalAxis("X - GLOBAL"));
    EXPECT_FALSE(YqInjuryCriteria::IsXLocalAxis("XG"));
    EXPECT_TRUE(YqInjuryCriteria::IsHead9ArrayZArm("HEAD 9 ARRAY - Z ARM"));
    EXPECT_TRUE(YqInjuryCriteria::IsNeck("NECK"));
    // The general names do not cover the specific ones: NECK - UPPER is not a neck here, nor is
    // TIBIA - LEFT LOWER a left tibia. Code that wants the whole region must ask each predicate.
    EXPECT_FALSE(YqInjuryCriteria::IsNeck("NECK - UPPER"));
    EXPECT_TRUE(YqInjuryCriteria::IsLowerNeck("NEKL"));
    EXPECT_TRUE(YqInjuryCriteria::IsRightUpperTibia("TIBIA - RIGHT UPPER"));
    EXPECT_FALSE(YqInjuryCriteria::IsLeftTibia("TIBIA - LEFT LOWER"));
}

} // namespace

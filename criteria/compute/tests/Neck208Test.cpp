// The FMVSS 208 neck load criteria: the peak of each load, the condyle-corrected moments, reference tables and checks.
#include "criteria/compute/Neck208.h"

#include "criteria/compute/tests/CriteriaSignals.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>

using criteria::test::Channel;
using criteria::test::SHeader;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

SHeader Load(const char* axis, const char* units, const char* type = "H3", const char* size = "50")
{
    // Designated initializers have to follow the order in which SHeader declares its fields, so a
    // reordering there breaks this line. Axis and units are left to the caller because they differ
    // between the criteria.
    return {.yUnits = units, .axis = axis, .senatt = "NEKU", .type = type, .size = size};
}

// Every member through one signature; Compute is each member's own.
struct SMember {
    const char* name;
    // The flag reaches only criteria with a constructor that takes a bool; for the others it has
    // no effect.
    std::function<std::unique_ptr<YqNeck208>(bool outOfPosition)> make;
    std::function<bool(YqNeck208&, yq::CNSignal&)> compute;
    const char* axis;
    const char* units;
};

// Wraps one criterion class so that tables can run all six through the base type. T appears only
// inside the two lambdas, which lets every SMember have the same type.
template <class T>
SMember Member(const char* name, const char* axis, const char* units)
{
    // The compute lambda casts down without a check, so it may only be given an object that the
    // same SMember's make built. Passing a tension object to the flexion member would be undefined
    // behaviour.
    return {name,
            [](bool outOfPosition) {
                // Declared as the base pointer so that both branches return the same type. The
                // object is later deleted through this pointer, which needs a virtual destructor
                // in YqNeck208.
                std::unique_ptr<YqNeck208> c;
                // if constexpr drops the branch that does not fit T; with a plain if, a class
                // without a bool constructor would not compile.
                if constexpr (std::is_constructible_v<T, bool>)
                    c = std::make_unique<T>(outOfPosition);
                else
                    c = std::make_unique<T>();
                return c;
            },
            [](YqNeck208& c, yq::CNSignal& s) { return static_cast<T&>(c).Compute(s); }, axis, units};
}

// The tables refer to these six objects by reference and find them again by address, so they must
// not be copied into the rows.
const SMember kExtension = Member<YqNeckExtension>("extension", "YL", "NWM");
const SMember kFlexion = Member<YqNeckFlexion>("flexion", "YL", "NWM");
const SMember kTension = Member<YqNeckTension>("tension", "ZL", "NWT");
const SMember kCompression = Member<YqNeckCompression>("compression", "ZL", "NWT");
const SMember kForwardShear = Member<YqNeckForwardShear>("forward shear", "XL", "NWT");
const SMember kRearShear = Member<YqNeckRearShear>("rear shear", "XL", "NWT");

TEST(Neck208, EachLoadTakesItsPeakNeverBelowZero)
{
    struct SCase {
        const SMember& member;
        std::vector<double> y;
        double result, time;
    };
    // The maximum is 80 at sample 2 and the minimum -120 at sample 3. Flexion, tension and forward
    // shear take the maximum; extension, compression and rear shear take the minimum with its sign
    // turned, 120. With a 1 ms step the sample index is also the time. In the last two rows the
    // load has the wrong sign throughout: the result is held at 0, but the time is still that of
    // the extreme, such as sample 1 with the value 2 for extension.
    const std::vector<double> load{-50, 20, 80, -120, 10};
    const SCase cases[] = {
        {kExtension, load, 120, 3},        {kFlexion, load, 80, 2},       {kTension, load, 80, 2},
        {kCompression, load, 120, 3},      {kForwardShear, load, 80, 2},  {kRearShear, load, 120, 3},
        {kExtension, {5, 2, 9, 7}, 0, 1}, {kTension, {-5, -2, -9}, 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.member.name);
        std::unique_ptr<YqNeck208> criterion = c.member.make(false);
        criterion->Reset();
        yq::CNSignal s = Channel(c.y, 0.001, 0, Load(c.member.axis, c.member.units));
        ASSERT_TRUE(c.member.compute(*criterion, s));
        EXPECT_EQ(criterion->GetResult(), c.result);
        EXPECT_EQ(criterion->GetTimeOfPeak(), c.time);
        EXPECT_THAT(criterion->GetMessages(), IsEmpty());
    }
}

TEST(Neck208, CorrectedMomentsUseTheShearForce)
{
    // A shear of 1000 N shifts the moment by 17.78, with the sign of the shear. The samples become
    // 10 - 17.78 = -7.78, 50 - 17.78 = 32.22 and -30 + 17.78 = -12.22. Flexion takes 32.22, and
    // extension takes 12.22, which is 30 - 17.78.
    yq::CNSignal moment = Channel({10, 50, -30}, 0.001, 0, Load("YL", "NWM"));
    yq::CNSignal shear = Channel({1000, 1000, -1000}, 0.001, 0, Load("XL", "NWT"));
    YqNeckFlexion flexion;
    ASSERT_TRUE(flexion.ComputeCorrected(moment, shear));
    EXPECT_TRUE(flexion.IsCondyleCorrected());
    EXPECT_DOUBLE_EQ(flexion.GetResult(), 50 - 17.78);
    EXPECT_EQ(flexion.GetIarv(), 310.0);

    // The moment is built anew for each criterion, so the expected value does not depend on what
    // an earlier correction did to its channel. The shear channel is shared.
    yq::CNSignal moment2 = Channel({10, 50, -30}, 0.001, 0, Load("YL", "NWM"));
    YqNeckExtension extension;
    ASSERT_TRUE(extension.ComputeCorrected(moment2, shear));
    EXPECT_DOUBLE_EQ(extension.GetResult(), 30 - 17.78);

    // The header says Z where the correction needs the X shear. The pair is refused before a peak
    // is taken, and the check's reason comes ahead of the criterion's own message.
    yq::CNSignal badShear = Channel({1000, 1000, -1000}, 0.001, 0, Load("ZL", "NWT"));
    yq::CNSignal moment3 = Channel({10, 50, -30}, 0.001, 0, Load("YL", "NWM"));
    YqNeckFlexion failed;
    EXPECT_FALSE(failed.ComputeCorrected(moment3, badShear));
    EXPECT_EQ(failed.GetResult(), 0.0) << "no peak computed";
    EXPECT_THAT(failed.GetMessages(), ElementsAre("CondyleCompatibleCheck - Incorrect Axes for Moment/Force Combination",
                                                  "Neck Flexion - Error Unable to compute Condyle Correction"));
}

TEST(Neck208, ReferenceValuesPerDummy)
{
    struct SCase {
        const SMember& member;
        const char* type;
        const char* size;
        // ok is the expected return value and speaks for the dummy type only. An accepted type
        // with a size that has no value, such as extension for H3/10, still answers true with all
        // three values 0 and no message.
        bool outOfPosition, advanced, ok;
        double iarv, standard, advancedValue;
    };
    // As a rule iarv equals the advanced value when advanced is set and the standard value
    // otherwise. The exceptions are H3 rows out of position: tension for H3/05 has the limit 3880
    // while both other values read 1. HY/05 keeps the rule and only gets a lower advanced value,
    // 2070 instead of 2620. The accepted types differ per criterion: QC is refused by extension
    // but known to tension, ER is refused by forward shear but known to rear shear.
    const SCase cases[] = {
        {kExtension, "H3", "50", false, true, true, 135, 57, 135},
        {kExtension, "H3", "50", false, false, true, 57, 57, 135},
        {kExtension, "HY", "05", false, true, true, 67, 28, 67},
        {kExtension, "HY", "05", true, true, true, 61, 28, 61},
        {kExtension, "H3", "05", true, true, true, 61, 1, 1},
        {kExtension, "CR", "12", false, true, true, 17, 12, 17},
        {kExtension, "TK", "95", false, false, true, 94, 94, 94},
        {kExtension, "CR", "3C", false, true, true, 0, 0, 0},
        {kExtension, "H3", "10", false, true, true, 0, 0, 0},
        {kExtension, "QC", "50", false, true, false, 0, 0, 0},
        {kFlexion, "SD", "95", false, true, true, 415, 258, 415},
        {kFlexion, "ES", "6W", false, false, true, 57, 57, 93},
        {kFlexion, "H3", "6C", true, true, true, 93, 1, 1},
        {kFlexion, "TH", "50", false, true, true, 67, 67, 67},
        {kTension, "H3", "05", true, true, true, 3880, 1, 1},
        {kTension, "HY", "05", true, true, true, 2070, 2080, 2070},
        {kTension, "HY", "05", false, true, true, 2620, 2080, 2620},
        {kTension, "QC", "50", false, true, true, 4170, 3300, 4170},
        {kTension, "HT", "10", false, false, true, 2300, 2300, 2290},
        {kTension, "TM", "50", false, true, true, 3216, 3216, 3216},
        {kTension, "BS", "50", false, true, false, 0, 0, 0},
        {kCompression, "QS", "50", false, true, false, 0, 0, 0},
        {kCompression, "S2", "3C", false, true, true, 1380, 1540, 1380},
        {kCompression, "H3", "3C", true, true, true, 2120, 1, 1},
        {kCompression, "E2", "95", false, false, true, 4912, 4912, 4830},
        {kForwardShear, "H3", "95", true, true, true, 3807, 3807, 3807},
        {kForwardShear, "CR", "12", false, true, true, 1080, 1080, 1080},
        {kForwardShear, "ER", "05", false, true, false, 0, 0, 0},
        {kForwardShear, "TH", "50", false, true, false, 0, 0, 0},
        {kForwardShear, "H3", "10", false, true, true, 0, 0, 0},
        {kForwardShear, "CR", "50", false, true, true, 0, 0, 0},
        {kRearShear, "ER", "05", false, true, true, 1950, 1950, 1950},
        {kRearShear, "CH", "6C", false, true, true, 1400, 1400, 1400},
    };
    // Kept in the same order as members below, since one index serves both arrays. The blanks at
    // both ends are part of the text compared.
    const char* unknown[] = {" Neck Extension - Unknown Dummy Type ", " Neck Flexion - Unknown Dummy Type ",
                             " Neck Tension - Unknown Dummy Type ", " Neck Compression - Unknown Dummy Type ",
                             " Neck ForwardShear - Unknown Dummy Type ", " Neck RearShear - Unknown Dummy Type "};
    const SMember* members[] = {&kExtension, &kFlexion, &kTension, &kCompression, &kForwardShear, &kRearShear};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.member.name << " " << c.type << "/" << c.size
                                        << (c.outOfPosition ? " out of position" : "")
                                        << (c.advanced ? " advanced" : " standard"));
        // A new criterion per row, so that the values and messages come from this one lookup.
        std::unique_ptr<YqNeck208> criterion = c.member.make(c.outOfPosition);
        criterion->SetUseAdvancedValues(c.advanced);
        EXPECT_EQ(criterion->ComputeForDummy(c.type, c.size), c.ok);
        EXPECT_EQ(criterion->GetIarv(), c.iarv);
        EXPECT_EQ(criterion->GetStandardValue(), c.standard);
        EXPECT_EQ(criterion->GetAdvancedValue(), c.advancedValue);
        // Finds the row's criterion by address. This works because SCase holds a reference; with a
        // copy, find would return the end and the index 6 would lie past the messages.
        const std::size_t index = static_cast<std::size_t>(std::find(std::begin(members), std::end(members), &c.member) -
                                                           std::begin(members));
        if (c.ok) {
            EXPECT_THAT(criterion->GetMessages(), IsEmpty());
        } else {
            EXPECT_THAT(criterion->GetMessages(), ElementsAre(unknown[index]));
        }
    }

    // A size outside the table after a known one: computed, and no value of
    // the earlier dummy stays.
    YqNeckForwardShear shear;
    ASSERT_TRUE(shear.ComputeForDummy("H3", "50"));
    EXPECT_TRUE(shear.ComputeForDummy("H3", "10"));
    EXPECT_EQ(shear.GetIarv(), 0.0);
    EXPECT_EQ(shear.GetStandardValue(), 0.0);
    YqNeckRearShear rear;
    EXPECT_FALSE(rear.IsOutOfPosition());
}

TEST(Neck208, ChecksWarnAndABadTimeStepFails)
{
    yq::CNSignal s = Channel({-5, 40, 10}, 0.001, 0, Load("", "NWT"));
    s.SetXType("ANGLE");
    s.SetXUnits("MSEC");
    s.SetSensorAttachment("HDCG");
    // The zero step is what makes Compute answer false, and it adds no message of its own.
    // Warnings alone leave the answer true, as the loop below shows.
    s.SetDEL(0.0);
    YqNeckTension tension;
    EXPECT_FALSE(tension.Compute(s));
    EXPECT_EQ(tension.GetResult(), 40.0) << "still computed";
    // The dummy lookup runs as well: this is the limit for the H3/50 that Load fills in by
    // default.
    EXPECT_EQ(tension.GetIarv(), 4170.0);
    EXPECT_THAT(tension.GetMessages(),
                ElementsAre("Warning - Neck Injury, UDS must have X Type TIME",
                            "Warning - Neck Injury, UDS xUnits not SECONDS", "Warning - Neck Injury, Axis not specified",
                            "Warning - Neck Injury, UDS sensor Attachment not Neck"));

    const SMember* members[] = {&kExtension, &kFlexion, &kTension, &kCompression, &kForwardShear, &kRearShear};
    // An empty axis gave only the general "not specified" warning above. An axis that is set but
    // wrong gets the criterion's own text instead, so RS is used here, which suits none of the
    // six.
    const char* axisWarnings[] = {"Warning - Neck Extension should be Y axis", "Warning - Neck Flexion should be Y axis",
                                  "Warning - Neck Tension should be Z axis", "Warning - Neck Compression should be Z axis",
                                  "Warning - Neck ForwardShear should be X axis",
                                  "Warning - Neck RearShear should be X axis"};
    for (std::size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(members[k]->name);
        std::unique_ptr<YqNeck208> c = members[k]->make(false);
        yq::CNSignal wrongAxis = Channel({-5, 40, 10}, 0.001, 0, Load("RS", "NWT"));
        // The plain word is accepted as an attachment just like the code NEKU, which leaves the
        // axis warning as the only message.
        wrongAxis.SetSensorAttachment("NECK");
        EXPECT_TRUE(members[k]->compute(*c, wrongAxis));
        EXPECT_THAT(c->GetMessages(), ElementsAre(axisWarnings[k]));
    }

    // A channel the filter refuses: its reason, false.
    SHeader raw = Load("ZL", "NWT");
    // This class makes the criterion filter the channel, and two samples are too few for that.
    // Axis, units and attachment are right, so the filter's reason stands alone.
    raw.filterClass = 1001;
    yq::CNSignal tiny = Channel({1, 2}, 0.001, 0, raw);
    YqNeckCompression compression;
    EXPECT_FALSE(compression.Compute(tiny));
    EXPECT_THAT(compression.GetMessages(), ElementsAre("Too few data points to filter a signal"));
}

} // namespace

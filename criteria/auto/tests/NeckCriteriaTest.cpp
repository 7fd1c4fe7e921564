// The automatic neck criteria against their computations on the same channels: Nij and its modes, FMVSS 208 neck loads.
#include "criteria/auto/AutoNeck208.h"
#include "criteria/auto/AutoNij.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"
#include "criteria/auto/tests/ScriptedOptionsEditor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using criteria::autotest::Cell;
using criteria::autotest::Colour;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::ExpectSignalQuery;
using criteria::autotest::G6;
using criteria::autotest::Pulse;
using criteria::autotest::ResultColours;
using criteria::autotest::ResultTexts;
using criteria::autotest::Samples;
using testing::ElementsAre;

// A full sine wave of the given amplitude over 0 to 60 ms: flexion, then extension.
std::vector<double> Wave(double amplitude)
{
    // The period is 0.06 s: with an amplitude of 150 the wave is at +150 at 15 ms, crosses zero at
    // 30 ms and is at -150 at 45 ms. One channel thus loads the neck in both directions, and
    // outside the wave the signal is flat zero.
    return Samples(
        1200, [=](double t) { return t < 0.0 || t > 0.06 ? 0.0 : amplitude * std::sin(std::numbers::pi * t / 0.03); });
}

// A Hybrid III 50th at 01 with the upper neck load cell's shear force, moment and axial force.
struct SNeck {
    // The defaults give a neck that the criteria accept in full; each parameter changes one
    // condition for the tests that need a rejected channel, an unequal length or another dummy.
    explicit SNeck(const std::string& size = "50", const char* momentStatus = "AM", int momentPoints = 1200,
                   const std::string& type = "H3")
    {
        data.AddOccupant("01", type, size);
        // Shear, moment and axial force are added in this order and so become V0042C1.UDS,
        // V0042C2.UDS and V0042C3.UDS, the names which the tests expect.
        shear = data.AddChannel({"NEKU", "LC", "XG", "NWT"}, Pulse(1800.0, 0.005, 0.04));
        std::vector<double> m = Wave(150.0);
        // With 1200 points nothing changes; with 1100 the last 100 samples are cut off, which
        // makes the moment shorter than the shear force.
        m.resize(static_cast<std::size_t>(momentPoints));
        moment = data.AddChannel({"NEKU", "LC", "YG", "NWM", momentStatus}, m);
        axial = data.AddChannel({"NEKU", "LC", "ZG", "NWT"}, Wave(3500.0));
    }
    yq::CNSignal Read(int curve) { return data.Read(curve); }
    CVehicleTestData data;
    // The curve numbers returned by AddChannel, kept so that a test can read the same channels for
    // its direct computation.
    int shear{0}, moment{0}, axial{0};
};

// Runs the criterion on the neck without setting a UDS folder, so the command lines hold bare file
// names unless the test sets one. It does not reset either: a test that uses a criterion twice has
// to do that itself. Cases expected to fail call ComputeVehicleTest directly, since this helper
// demands success.
template <class C>
void Compute(C& criterion, SNeck& neck)
{
    criterion.SetTestNumber(42);
    EXPECT_TRUE(criterion.ComputeVehicleTest(neck.data.Agent(), neck.data.Test()));
}

TEST(NeckCriteriaTest, NijAgainstItsComputation)
{
    SNeck neck;
    YqAutoNij nij;
    Compute(nij, neck);
    yq::CNSignal shear = neck.Read(neck.shear), moment = neck.Read(neck.moment), axial = neck.Read(neck.axial);
    YqNij direct;
    direct.Reset();
    // This must be an ASSERT: the peak indices read below are used to address the samples and mean
    // nothing after a failed computation.
    ASSERT_TRUE(direct.Compute(shear, moment, axial));
    EXPECT_EQ(nij.GetMessages(), direct.GetMessages());

    EXPECT_DOUBLE_EQ(nij.GetValue(), direct.GetResult());
    EXPECT_EQ(nij.GetCriticalValue(), direct.GetIarv());
    // Five leading columns, three for version, reference kind and Nij, four modes of five columns
    // each and six extremes: 5 + 3 + 20 + 6 = 34. The readout helpers start at column 5, so the
    // row built below has 29 entries.
    EXPECT_EQ(nij.GetColumnCount(), 34);
    EXPECT_EQ(nij.GetColumnTitle(33), "MaxFlexion");
    // The version, the reference kind, Nij, per mode its peak, time and the
    // three loads then, and the extremes of the loads.
    std::vector<std::string> row{"10", "in position Criteria", G6(direct.GetResult())};
    // The Nij column itself stays white; a limit colour appears on the peaks of the modes alone.
    std::vector<COLORREF> colours(3, YqBelvantis::kWhite);
    for (int mode = 0; mode < 4; ++mode) {
        const auto m = static_cast<YqNij::Mode>(mode);
        // One index serves the three signals, because the loads shown are those at the sample
        // where the mode peaks and not their own maxima.
        const auto index = static_cast<std::size_t>(direct.GetPeakIndex(m));
        // The computation gives the time in seconds and the column shows milliseconds, hence the
        // factor of 1000.
        for (const double value : {direct.GetPeak(m), direct.GetPeakTime(m) * 1000.0, shear.GetYData()[index],
                                   moment.GetYData()[index], axial.GetYData()[index]})
            row.push_back(Cell(value));
        colours.push_back(YqBelvantis::GetLimitColour(direct.GetPeak(m), direct.GetIarv()));
        colours.insert(colours.end(), 4, YqBelvantis::kWhite);
    }
    // The extremes come in the order shear, axial, moment, whereas the modes list shear, moment,
    // axial. Swapping them here would go unnoticed by the column count.
    for (const double value :
         {shear.GetYMin(), shear.GetYMax(), axial.GetYMin(), axial.GetYMax(), moment.GetYMin(), moment.GetYMax()})
        row.push_back(Cell(value));
    colours.insert(colours.end(), 6, YqBelvantis::kWhite);
    EXPECT_EQ(ResultTexts(nij), row);
    EXPECT_EQ(ResultColours(nij), colours);
    // Column 34 is one past the last; asking for it gives an empty text.
    EXPECT_EQ(nij.GetColumnText(34), "");
    // The Nij limit is 1: a real limit, passed on.
    EXPECT_EQ(direct.GetIarv(), 1.0);
    EXPECT_EQ(nij.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS /CRITICAL_VALUE1");

    // The mode classes differ only in name and headline value.
    YqAutoNijTF tf;
    YqAutoNijTE te;
    YqAutoNijCF cf;
    YqAutoNijCE ce;
    // The criteria are held by reference to the base class, so the calls below go through the
    // interface that the mode classes share.
    const struct {
        YqAutoNij& criterion;
        const char* name;
        YqNij::Mode mode;
    } modes[] = {{tf, "Nij TF", YqNij::kTensionFlexion},
                 {te, "Nij TE", YqNij::kTensionExtension},
                 {cf, "Nij CF", YqNij::kCompressionFlexion},
                 {ce, "Nij CE", YqNij::kCompressionExtension}};
    for (const auto& c : modes) {
        SCOPED_TRACE(c.name);
        Compute(c.criterion, neck);
        EXPECT_EQ(c.criterion.GetCriterionName(), c.name);
        EXPECT_DOUBLE_EQ(c.criterion.GetValue(), direct.GetPeak(c.mode));
        // The comparison begins at column 0, so the leading columns have to agree as well, and a
        // mode class still shows the overall Nij in its columns although its headline is the peak
        // of its own mode.
        for (int column = 0; column < 34; ++column)
            EXPECT_EQ(c.criterion.GetColumnText(column), nij.GetColumnText(column)) << column;
    }
}

TEST(NeckCriteriaTest, NijInTheOldCoordinateSystem)
{
    SNeck neck;
    // The constructor argument selects the out of position references, which the direct
    // computation gets through SetOutOfPosition below.
    YqAutoNij nij(true);
    nij.SetOldCoordinateSystem(true);
    Compute(nij, neck);
    yq::CNSignal shear = neck.Read(neck.shear), moment = neck.Read(neck.moment), axial = neck.Read(neck.axial);
    // In the old coordinate system the moment has the opposite sign. The criterion inverts it by
    // itself; the direct computation has to be given the inverted moment.
    moment.Scale(-1.0);
    YqNij direct;
    direct.Reset();
    direct.SetOutOfPosition(true);
    ASSERT_TRUE(direct.Compute(shear, moment, axial));
    EXPECT_DOUBLE_EQ(nij.GetValue(), direct.GetResult());
    EXPECT_EQ(nij.GetColumnText(6), "OOP Criteria");
    // The old system adds /NOSAE, ahead of the limit. The limit is taken from the computation
    // because the out of position references have their own.
    EXPECT_EQ(nij.GetCommandLine(0),
              "V0042C1.UDS V0042C2.UDS V0042C3.UDS /NOSAE /CRITICAL_VALUE" + G6(direct.GetIarv()));

    // A moment that has lost its samples (the slots are shared, and ComputeTvr
    // may run again) cannot be inverted: a message, not an exception.
    nij.GetSignal(1)->GetYData().clear();
    // Nij needs the moment, so the whole run fails. The value and limit of the successful run
    // before it must be gone, or a stale result would be shown next to the error message.
    EXPECT_FALSE(nij.ComputeTvr());
    EXPECT_EQ(nij.GetMessages().back(), "Nij - No Y Data");
    EXPECT_FALSE(nij.HasCriticalValue());
    EXPECT_EQ(nij.GetValue(), 0.0);

    // Flexion meets the same loss of samples differently: slot 1 is again the moment, but the run
    // counts as successful.
    YqAutoNeckFlexion flexion;
    flexion.SetOldCoordinateSystem(true);
    Compute(flexion, neck);
    EXPECT_GT(flexion.GetValue(), 0.0);
    flexion.GetSignal(1)->GetYData().clear();
    // The return value does not reveal the failure here; a caller learns of it from the message
    // and the empty result column.
    EXPECT_TRUE(flexion.ComputeTvr());
    EXPECT_EQ(flexion.GetMessages().back(), "Neck Flexion - No Y Data");
    EXPECT_EQ(flexion.GetColumnText(5), "");
}

TEST(NeckCriteriaTest, WhichChannelsTheNeckCriteriaTake)
{
    // A moment of data status CM: Nij has none, the 208 criteria take it.
    SNeck neck("50", "CM");
    YqAutoNij nij;
    nij.SetTestNumber(42);
    EXPECT_FALSE(nij.ComputeVehicleTest(neck.data.Agent(), neck.data.Test()));
    // The rejected moment counts as not found, which leaves shear and axial force, 2 of the 3
    // signals.
    EXPECT_THAT(nij.GetMessages(), ElementsAre("Nij - Error test: 42,  found 2 signals / UDS files, need 3"));
    YqAutoNeck208 neck208;
    Compute(neck208, neck);
    EXPECT_TRUE(neck208.HasAllSignals());

    // A second shear force (axis X alone) and channels that fit nothing.
    const int second = neck.data.AddChannel({"NEKU", "LC", "X", "NWT"}, Pulse(900.0, 0.0, 0.03));
    // Each of these four misses by one property: no axis, moment units on an X axis, the sensor
    // NEKL in place of NEKU, and an acceleration sensor. That just one warning follows, the one
    // for the X axis, shows that they are passed over silently.
    neck.data.AddChannel({"NEKU", "LC", "", "NWT"}, Pulse(900.0, 0.0, 0.03));
    neck.data.AddChannel({"NEKU", "LC", "XG", "NWM"}, Pulse(900.0, 0.0, 0.03));
    neck.data.AddChannel({"NEKL", "LC", "XG", "NWT"}, Pulse(900.0, 0.0, 0.03));
    neck.data.AddChannel({"NEKU", "AC", "ZG", "NWT"}, Pulse(900.0, 0.0, 0.03));
    // The criterion already holds the signals of the run above and has to be reset before it
    // searches again.
    neck208.Reset();
    Compute(neck208, neck);
    EXPECT_THAT(neck208.GetMessages(), ElementsAre("Warning Neck 208 - Multiple signals found for X axis, units NWT"));
    // Of two matching shear forces the combined criterion keeps the first and warns.
    EXPECT_EQ(neck208.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(neck.shear));

    // The rear shear criterion on the same channels ends up with the later shear force and gives
    // no message, so the choice among duplicates is not the same in the two classes.
    YqAutoNeckRearShear rear;
    Compute(rear, neck);
    EXPECT_TRUE(rear.GetMessages().empty());
    EXPECT_EQ(rear.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(second));

    YqAutoNeckTension tension;
    Compute(tension, neck);
    EXPECT_EQ(tension.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(neck.axial));

    SNeck twice;
    // A channel with an empty sensor type and axis XL still counts as a second shear force for
    // Nij.
    twice.data.AddChannel({"NEKU", "", "XL", "NWT"}, Pulse(900.0, 0.0, 0.03));
    nij.Reset();
    Compute(nij, twice);
    EXPECT_THAT(nij.GetMessages(), testing::Contains("Warning Nij - Multiple signals found for NEKU - X axis"));
}

TEST(NeckCriteriaTest, Neck208AgainstItsComputationsInTheirOrder)
{
    SNeck neck;
    YqAutoNeck208 neck208;
    // With a folder set, the command lines below carry full paths.
    neck208.SetUdsFolder("/srv/export");
    Compute(neck208, neck);
    yq::CNSignal shear = neck.Read(neck.shear), moment = neck.Read(neck.moment), axial = neck.Read(neck.axial);
    YqNeckForwardShear forward;
    YqNeckRearShear rear;
    YqNeckFlexion flexion;
    YqNeckExtension extension;
    YqNeckCompression compression;
    YqNeckTension tension;
    // The array has the order of ELoad and of the columns: load k is in column 5 + 2k and its
    // limit in the next one. The computations below run in another order, so this one must not be
    // derived from them.
    YqNeck208* const loads[] = {&extension, &flexion, &compression, &tension, &forward, &rear};
    for (YqNeck208* load : loads)
        load->Reset();
    ASSERT_TRUE(forward.Compute(shear));
    ASSERT_TRUE(rear.Compute(shear));
    // Flexion is corrected with the shear force, and extension is then computed on the same moment
    // object without being given the shear force. Whatever flexion does to the moment therefore
    // reaches extension, and exchanging the two calls could change the expected value.
    ASSERT_TRUE(flexion.ComputeCorrected(moment, shear));
    ASSERT_TRUE(extension.Compute(moment));
    ASSERT_TRUE(compression.Compute(axial));
    ASSERT_TRUE(tension.Compute(axial));

    double largest = 0.0;
    std::vector<std::string> row;
    std::vector<COLORREF> colours;
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const YqNeck208& load = *loads[k];
        EXPECT_DOUBLE_EQ(neck208.GetLoad(static_cast<YqAutoNeck208::ELoad>(k)), load.GetResult());
        row.push_back(G6(load.GetResult()));
        row.push_back(G6(load.GetIarv()));
        colours.push_back(YqBelvantis::GetLimitColour(load.GetResult(), load.GetIarv()));
        colours.push_back(YqBelvantis::kWhite);
        // The loads have different units and limits, so they are compared by their share of the
        // limit. A load at 50 percent counts for more than a numerically larger one at 40 percent.
        largest = std::max(largest, load.GetResult() / load.GetIarv());
    }
    row.push_back("Advanced, in position Criteria");
    colours.push_back(YqBelvantis::kWhite);
    EXPECT_EQ(ResultTexts(neck208), row);
    EXPECT_EQ(ResultColours(neck208), colours);
    // As the headline is a share and not a load, its limit is 1.
    EXPECT_DOUBLE_EQ(neck208.GetValue(), largest);
    EXPECT_EQ(neck208.GetCriticalValue(), 1.0);
    // Column 17 follows the six pairs of load and limit: 5 + 6 * 2 = 17.
    EXPECT_EQ(neck208.GetColumnTitle(17), "IARV type");
    EXPECT_EQ(Colour(neck208, 6), YqBelvantis::kWhite);

    // The program gets the files of the load the column names, never a critical value.
    EXPECT_EQ(neck208.GetCommandLine(0), "/srv/export/V0042C2.UDS /srv/export/V0042C1.UDS");
    // Column 9 is compression and needs the axial force alone; column 15 is the rear shear with
    // the shear force. Column 0 names no load and gets the files of the moment and the shear
    // force.
    EXPECT_EQ(neck208.GetCommandLine(9), "/srv/export/V0042C3.UDS");
    EXPECT_EQ(neck208.GetCommandLine(15), "/srv/export/V0042C1.UDS");
    // The command line is built when it is asked for, so the option takes effect without another
    // computation. Column 11 is tension, again the axial force.
    neck208.SetOldCoordinateSystem(true);
    EXPECT_EQ(neck208.GetCommandLine(11), "/srv/export/V0042C3.UDS /NOSAE");
}

TEST(NeckCriteriaTest, SingleLoadsAgainstTheirComputations)
{
    SNeck neck;
    YqAutoNeckExtension extension;
    YqAutoNeckFlexion flexion;
    YqAutoNeckCompression compression;
    YqAutoNeckTension tension;
    YqAutoNeckRearShear rear;
    YqAutoNeckFwdShear forward;
    // The expectations for one criterion per load. The files are listed by slot, shear before
    // moment, while the command names the moment first; the two orders differ on purpose in the
    // extension and flexion rows.
    const struct {
        YqAutoNeck208& criterion;
        const char* name;
        const char* title;
        int slots;
        const char* command; // old coordinate system
        std::vector<const char*> files;
        bool side;
    } cases[] = {
        {extension,
         "Neck Extension",
         "Extension",
         2,
         "V0042C2.UDS V0042C1.UDS /NOSAE",
         {"V0042C1.UDS", "V0042C2.UDS"},
         false},
        {flexion,
         "Neck Flexion",
         "Flexion",
         2,
         "V0042C2.UDS V0042C1.UDS /NOSAE",
         {"V0042C1.UDS", "V0042C2.UDS"},
         false},
        {compression, "Neck Compression", "Compression", 1, "V0042C3.UDS /NOSAE", {"V0042C3.UDS"}, true},
        {tension, "Neck Tension", "Tension", 1, "V0042C3.UDS /NOSAE", {"V0042C3.UDS"}, true},
        {rear, "Neck Rear Shear", "Rear Shear", 1, "V0042C1.UDS /NOSAE", {"V0042C1.UDS"}, false},
        {forward, "Neck Forward Shear", "Fwd Shear", 1, "V0042C1.UDS /NOSAE", {"V0042C1.UDS"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Compute(c.criterion, neck);
        // The front message is evaluated only if the expectation fails, and then the list is not
        // empty.
        EXPECT_TRUE(c.criterion.GetMessages().empty()) << c.criterion.GetMessages().front();
        EXPECT_EQ(c.criterion.GetCriterionName(), c.name);
        EXPECT_EQ(c.criterion.GetSignalCount(), c.slots);
        EXPECT_EQ(c.criterion.GetColumnTitle(5), c.title);
        EXPECT_EQ(c.criterion.GetColumnTitle(6), std::string("Critical ") + c.title);
        // Five leading columns, load, limit, one file column per slot and the reference kind: 10
        // columns for extension with two slots, 9 for tension with one. The kind is always the
        // last, at 7 plus the number of slots.
        EXPECT_EQ(c.criterion.GetColumnCount(), 8 + c.slots);
        EXPECT_EQ(c.criterion.IsSideImpact(), c.side);
        for (std::size_t k = 0; k < c.files.size(); ++k)
            EXPECT_EQ(c.criterion.GetColumnText(7 + static_cast<int>(k)), c.files[k]);
        EXPECT_EQ(c.criterion.GetColumnText(7 + c.slots), "Advanced, in position Criteria");
        EXPECT_EQ(c.criterion.GetColumnText(5), G6(c.criterion.GetValue()));
        EXPECT_EQ(c.criterion.GetColumnText(6), G6(c.criterion.GetCriticalValue()));
        EXPECT_GT(c.criterion.GetValue(), 0.0);
        // The option is switched after the values were read and nothing is computed again. The
        // comparisons after the loop rely on this, since their direct computations use the moment
        // with its sign unchanged.
        c.criterion.SetOldCoordinateSystem(true);
        EXPECT_EQ(c.criterion.GetCommandLine(0), c.command);
    }

    // Each against its own computation on the same channels.
    yq::CNSignal shear = neck.Read(neck.shear), moment = neck.Read(neck.moment), axial = neck.Read(neck.axial);
    // The extension criterion on its own holds the shear force too and corrects the moment itself,
    // hence ComputeCorrected here, unlike the extension within the combined criterion.
    YqNeckExtension directExtension;
    directExtension.Reset();
    ASSERT_TRUE(directExtension.ComputeCorrected(moment, shear));
    EXPECT_DOUBLE_EQ(extension.GetValue(), directExtension.GetResult());
    EXPECT_EQ(extension.GetCriticalValue(), directExtension.GetIarv());
    YqNeckTension directTension;
    directTension.Reset();
    ASSERT_TRUE(directTension.Compute(axial));
    EXPECT_DOUBLE_EQ(tension.GetValue(), directTension.GetResult());
    YqNeckRearShear directRear;
    directRear.Reset();
    ASSERT_TRUE(directRear.Compute(shear));
    EXPECT_DOUBLE_EQ(rear.GetValue(), directRear.GetResult());
}

TEST(NeckCriteriaTest, ACondyleFailureLeavesFlexionEmptyAndExtensionUncorrected)
{
    // A moment shorter than the shear force cannot be corrected with it.
    SNeck neck("50", "AM", 1100);
    YqAutoNeck208 neck208;
    Compute(neck208, neck);
    EXPECT_THAT(neck208.GetMessages(), testing::Contains("Neck Flexion - Error Unable to compute Condyle Correction"));
    // Flexion is in columns 7 and 8. The limit is left empty together with the load, so no
    // reference stands beside a missing result.
    EXPECT_EQ(neck208.GetColumnText(7), "");
    EXPECT_EQ(neck208.GetColumnText(8), "");
    // The moment is read afresh and computed without the shear force: the failure of flexion must
    // not take extension with it.
    yq::CNSignal moment = neck.Read(neck.moment);
    YqNeckExtension direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(moment));
    EXPECT_DOUBLE_EQ(neck208.GetLoad(YqAutoNeck208::kExtension), direct.GetResult());
}

TEST(NeckCriteriaTest, AnUnknownDummyShowsNoReferences)
{
    // A Hybrid III of a size the tables lack: every load, no limit.
    SNeck other("77");
    YqAutoNeck208 sized;
    Compute(sized, other);
    EXPECT_THAT(sized.GetMessages(), testing::Not(testing::Contains(testing::HasSubstr("Unknown Dummy Type"))));
    // Loads are in the odd columns 5 to 15, limits in the even columns 6 to 16. Without a limit
    // there is nothing to rate a load by, so it stays white.
    for (int column = 5; column < 17; column += 2) {
        EXPECT_NE(sized.GetColumnText(column), "") << column;
        EXPECT_EQ(sized.GetColumnText(column + 1), "") << column + 1;
        EXPECT_EQ(Colour(sized, column), YqBelvantis::kWhite);
    }
    // The headline is the largest share of a load in its limit: none.
    EXPECT_EQ(sized.GetValue(), 0.0);
    EXPECT_FALSE(sized.HasCriticalValue());

    // A type the tables do not know: nothing.
    SNeck neck("50", "AM", 1200, "XX");
    YqAutoNeck208 neck208;
    Compute(neck208, neck);
    // The blanks at both ends are part of the message, and Contains with a plain string matches
    // the whole element.
    EXPECT_THAT(neck208.GetMessages(), testing::Contains(" Neck Extension - Unknown Dummy Type "));
    for (int column = 5; column < 17; ++column) {
        EXPECT_EQ(neck208.GetColumnText(column), "") << column;
        EXPECT_EQ(Colour(neck208, column), YqBelvantis::kWhite);
    }
    EXPECT_EQ(neck208.GetValue(), 0.0);
    EXPECT_FALSE(neck208.HasCriticalValue());

    // This uses the neck of the unlisted size, not the one of the unknown type. The combined
    // criterion still shows its loads for it, but Nij fails as a whole.
    YqAutoNij nij;
    EXPECT_FALSE(nij.ComputeVehicleTest(other.data.Agent(), other.data.Test()));
    EXPECT_FALSE(nij.HasCriticalValue());
    // The signals were found, so their files are named; without a limit the /CRITICAL_VALUE
    // argument is left out altogether.
    EXPECT_EQ(nij.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS");
}

TEST(NeckCriteriaTest, OptionsAndCopies)
{
    criteria::autotest::CRegisteredEditor editor;
    // A shared pointer is needed because CopySettings takes its source as one.
    auto nij = std::make_shared<YqAutoNijCE>();
    editor->changeNij = [](YqNijOptions& options) { options = {.outOfPosition = true, .oldCoordinateSystem = true}; };
    EXPECT_TRUE(nij->ShowOptions());
    EXPECT_TRUE(nij->IsOutOfPosition());
    // The option has to reach the computation held by the criterion as well as the criterion's own
    // flag; otherwise the dialog would change the display and not the result.
    EXPECT_TRUE(nij->GetComputation().IsOutOfPosition());
    EXPECT_TRUE(nij->IsOldCoordinateSystem());
    // Now the editor changes the options but answers false, as on a cancelled dialog. The change
    // was made on a set of options that must then be dropped.
    editor->answer = false;
    editor->changeNij = [](YqNijOptions& options) { options.outOfPosition = false; };
    EXPECT_FALSE(nij->ShowOptions());
    EXPECT_TRUE(nij->IsOutOfPosition());
    YqAutoNijCE nijCopy;
    nijCopy.CopySettings(nij);
    EXPECT_TRUE(nijCopy.IsOutOfPosition());
    // Copying, too, has to pass the setting on to the computation of the copy.
    EXPECT_TRUE(nijCopy.GetComputation().IsOutOfPosition());
    EXPECT_TRUE(nijCopy.IsOldCoordinateSystem());

    auto neck = std::make_shared<YqAutoNeckTension>();
    editor->answer = true;
    editor->changeNeck = [](YqNeck208Options& options) {
        options.useAdvancedValues = false;
        options.outOfPosition = true;
    };
    EXPECT_TRUE(neck->ShowOptions());
    // The editor recorded the options as handed to it, before the change: true is the value the
    // criterion started with.
    EXPECT_TRUE(editor->neck.useAdvancedValues);
    EXPECT_FALSE(neck->GetUseAdvancedValues());
    EXPECT_TRUE(neck->IsOutOfPosition());
    // An option that the editor did not touch keeps its value.
    EXPECT_FALSE(neck->IsOldCoordinateSystem());
    YqAutoNeckTension neckCopy;
    neckCopy.CopySettings(neck);
    EXPECT_FALSE(neckCopy.GetUseAdvancedValues());
    EXPECT_TRUE(neckCopy.IsOutOfPosition());
    // The copy has never computed anything, yet names its references: the column follows the
    // options alone. It is column 8 as tension has one slot.
    EXPECT_EQ(neckCopy.GetColumnText(8), "OOP Criteria");
}

TEST(NeckCriteriaTest, SignalQueries)
{
    // Slot 1 of Nij is the moment. The condition on dastat is the query's form of the rule that a
    // moment of status CM is not taken; the 208 queries below lack it. The blanks are compared
    // too, including the doubled ones.
    ExpectSignalQuery(YqAutoNij(), 1, " and SenAtt = 'NEKU'  and YUNITS='NWM'  and axis like 'Y_' and dastat!='CM' ");
    // Nij has three slots, so index 5 is out of range: units and axis become empty, and the query
    // is still complete.
    ExpectSignalQuery(YqAutoNij(), 5, " and SenAtt = 'NEKU'  and YUNITS=''  and axis like '' and dastat!='CM' ");
    ExpectSignalQuery(YqAutoNeck208(), 2, " and SenAtt = 'NEKU'  and YUNITS='NWT'  and axis like 'Z_' ");
    ExpectSignalQuery(YqAutoNeckFlexion(), 0, " and SenAtt = 'NEKU'  and YUNITS='NWT'  and axis like 'X_' ");
    // Compression has a single slot, but its query asks for the axial force at index 1 as well.
    ExpectSignalQuery(YqAutoNeckCompression(), 1, " and SenAtt = 'NEKU'  and YUNITS='NWT'  and axis like 'Z_' ");
    ExpectSignalQuery(YqAutoNeckFwdShear(), 0, " and SenAtt = 'NEKU'  and YUNITS='NWT'  and axis like 'X_' ");
}

} // namespace

// Kelvadra's evaluation of the sample archive's submarining tests: messages, the ratio against its formula, the bars,
// the seven plots' signals and labels, the chart texts, a component test and what a second test leaves.
#include "DB APP/Kelvadra/core/KelvadraEvaluation.h"
#include "DB APP/Kelvadra/core/tests/SubmariningTestData.h"

#include "yq/model/ComTest.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/com/Test.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kelvadra;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The trapezoid integral of a recorded channel over the samples from 0 s up to 0.12 s.
double RecordedImpulse(int test, int curveNumber)
{
    // Integrates the sample data without the criterion, which gives the tests an independent value
    // to compare with. The first channel with the number is used.
    for (const auto& channel : test::SubmariningTest(test).channels) {
        if (channel.curveNumber != curveNumber)
            continue;
        double sum = 0.0;
        // An interval counts when it begins at 0 s or later and ends before 0.12 s; the 1e-9
        // absorbs rounding in the sample times. With samples 0.001 s apart the last interval is
        // 0.118 to 0.119, and values of 100 and 200 over one such interval add 0.15.
        for (std::size_t i = 1; i < channel.x.size(); ++i)
            if (channel.x[i - 1] >= -1e-9 && channel.x[i] < 0.12 - 1e-9)
                sum += 0.5 * (channel.y[i] + channel.y[i - 1]) * (channel.x[i] - channel.x[i - 1]);
        return sum;
    }
    ADD_FAILURE() << "no curve " << curveNumber;
    return 0.0;
}

// Selects the kind, expects the plot to succeed and leaves it current, so the checks after a call
// read that plot's signals, arrays and titles. The labels are returned as a copy, because the next
// ComputePlot empties the evaluation's own list.
LabelList LabelsOf(CKelvadraEvaluation& evaluation, int kind)
{
    evaluation.SelectPlot(kind);
    EXPECT_TRUE(evaluation.ComputePlot()) << kind;
    return evaluation.GetSignalLabels();
}

// One evaluation serves the seven kinds in turn, so each plot must also replace the signals of the
// one before. The bars are checked against the criterion's figures, the impulses and their ratio
// against integrals of the recorded channels, and the other kinds by their labels and, for some,
// by object identity.
TEST(KelvadraEvaluation, TheChildDummyIsEvaluatedAndItsBarsStandAgainstTheReferences)
{
    CKelvadraEvaluation evaluation;
    const auto agent = test::Evaluate(evaluation, 106);
    EXPECT_THAT(evaluation.GetMessages(), IsEmpty());
    const YqAutoAbdominalImpulseRatio& c = evaluation.GetCriterion();
    ASSERT_TRUE(c.IsComputed());
    EXPECT_EQ(evaluation.GetCurrentPlotKind(), kBarChart);
    EXPECT_EQ(evaluation.GetPlotChoices().size(), 7u);
    EXPECT_EQ(evaluation.GetDatabaseKind(), 256);

    // The ratio from the recorded channels: lumbar shear over the four iliac forces, 0 to 0.12 s.
    const double lumbar = RecordedImpulse(106, c.GetLumbarShearSignal()->GetCurveNumber());
    double iliac = 0.0;
    for (const auto& pelvis : {c.GetPVLLSignal(), c.GetPVLUSignal(), c.GetPVRLSignal(), c.GetPVRUSignal()})
        iliac += RecordedImpulse(106, pelvis->GetCurveNumber());
    // One percent of the integral is allowed; fabs keeps that tolerance positive when an integral
    // is negative.
    EXPECT_NEAR(c.GetLumbarImpulse(), lumbar, std::fabs(lumbar) * 0.01);
    EXPECT_NEAR(c.GetIliacImpulse(), iliac, std::fabs(iliac) * 0.01);
    EXPECT_NEAR(c.GetAbdominalImpulseRatio(), std::fabs(lumbar / iliac), 0.01 * std::fabs(lumbar / iliac));
    EXPECT_EQ(c.GetRatioReference(), 2.0);

    evaluation.SelectPlot(kBarChart);
    ASSERT_TRUE(evaluation.ComputePlot());
    ASSERT_EQ(evaluation.GetPlotSignals().size(), 1u);
    EXPECT_THAT(evaluation.GetSignalLabels(), ElementsAre("AIR", "Lumbar Moment", "Lumbar Force"));
    const auto& bars = evaluation.GetPlotSignals()[0]->GetYData();
    ASSERT_EQ(bars.size(), 3u);
    // The divisors are the references of the ten year old dummy; a ratio of 3, for example, would
    // give a bar of 1.5.
    EXPECT_DOUBLE_EQ(bars[0], c.GetAbdominalImpulseRatio() / 2.0);
    EXPECT_DOUBLE_EQ(bars[1], std::fabs(c.GetMinLumbarMoment()) / 125.0);
    EXPECT_DOUBLE_EQ(bars[2], std::fabs(c.GetMaxLumbarShear()) / 2500.0);
    EXPECT_EQ(evaluation.GetPlotSignals()[0]->GetXUnits(), "None");
    EXPECT_EQ(evaluation.GetCurrentPlot()->GetTitle(), "Submarine Indicator Values");
    EXPECT_EQ(evaluation.GetCurrentPlot()->GetSubtitle(), "");
    EXPECT_EQ(evaluation.GetCurrentPlot()->GetYAxisLabel(), "Ratio to Reference Value");

    EXPECT_THAT(LabelsOf(evaluation, kImpulse), ElementsAre("Illiac Impulse", "Lumbar Impulse"));
    EXPECT_EQ(evaluation.GetPlotSignals()[0], c.GetIliacImpulseCurve());
    EXPECT_EQ(evaluation.GetTitles().title, "");
    EXPECT_EQ(evaluation.GetTitles().subtitle, "") << "several curves: the labels name them";
    EXPECT_THAT(LabelsOf(evaluation, kLumbarMoment), ElementsAre("Lumbar Moment"));
    EXPECT_NE(evaluation.GetPlotSignals()[0], c.GetLumbarMomentSignal()) << "the moment is a copy";
    EXPECT_THAT(evaluation.GetTitles().title, StartsWith("Test: 106 - Curve Number: "));
    // A single curve keeps its subtitle, since BuildTitles clears it only from two curves on.
    EXPECT_THAT(evaluation.GetTitles().subtitle, StartsWith("Ymin -"));
    EXPECT_THAT(LabelsOf(evaluation, kForce),
                ElementsAre("Left Upper", "Left Lower", "Right Upper", "Right Lower", "Lumbar Shear"));
    EXPECT_EQ(evaluation.GetPlotSignals()[4], c.GetLumbarShearSignal()) << "the criterion's own channel";
    EXPECT_EQ(evaluation.GetTitles().yLabel, "NEWTONS");
    EXPECT_EQ(evaluation.GetArrays().curveCount, 5);
    // The size is curves times points, so every curve takes the same number of places whatever its
    // own length: five curves over 1000 points take 5000 values.
    EXPECT_EQ(evaluation.GetArrays().y.size(), 5u * static_cast<std::size_t>(evaluation.GetArrays().pointCount));
    EXPECT_THAT(LabelsOf(evaluation, kUpperLowerForce), ElementsAre("Upper", "Lower"));
    EXPECT_EQ(evaluation.GetPlotSignals()[0], c.GetUpperIliacForce());
    EXPECT_THAT(LabelsOf(evaluation, kLumbarForce), ElementsAre("Lumbar Shear"));
    EXPECT_THAT(LabelsOf(evaluation, kAir), ElementsAre("AIR"));
    EXPECT_EQ(evaluation.GetPlotSignals()[0]->GetYCount(), c.GetLumbarImpulseCurve()->GetYCount());
    // The curve keeps the sign that the criterion's ratio drops: a lumbar impulse of 3 over an
    // iliac one of -1.5 ends at -2, while the ratio is 2.
    EXPECT_NEAR(evaluation.GetPlotSignals()[0]->GetYData().back(), -c.GetAbdominalImpulseRatio(), 1e-9)
        << "the lumbar impulse is forward, the iliac impulses rearward";

    // The x-y kinds name their axes in their own titles.
    EXPECT_EQ(evaluation.GetCurrentPlot()->GetXAxisLabel(), "Time (seconds)");
}

// Here the ratio can be shown but the other two indicators have no reference. The ratio is divided
// by 1, so its bar equals the ratio itself, while the moment and the shear are nonzero over
// references of 0 and get no bar.
TEST(KelvadraEvaluation, AnAdultDummyIsComputedWithoutReferencesAndItsTwoBarsAreLeftOut)
{
    CKelvadraEvaluation evaluation;
    test::Evaluate(evaluation, 107);
    EXPECT_THAT(evaluation.GetMessages(),
                ElementsAre("Abdominal Impulse Ratio - Unknown/NonApplicable Dummy Type or Size\nExpected 10 year old "
                            "Hybrid 3, found Occtyp H3 size 50"));
    const YqAutoAbdominalImpulseRatio& c = evaluation.GetCriterion();
    EXPECT_GT(c.GetAbdominalImpulseRatio(), 0.1);
    EXPECT_EQ(c.GetRatioReference(), 1.0);
    EXPECT_EQ(c.GetLumbarMomentReference(), 0.0);
    EXPECT_THAT(LabelsOf(evaluation, kBarChart), ElementsAre("AIR"));
    EXPECT_EQ(evaluation.GetPlotSignals()[0]->GetYData(), std::vector<double>{c.GetAbdominalImpulseRatio()});
    EXPECT_EQ(evaluation.GetCurrentPlot()->GetSubtitle(), CPlotBarChart::kReferencesUnknown);
}

// Test 106 is evaluated first on the same object, so anything it left behind would show in the
// results of 108. That test has five of the six signals needed, which leaves the criterion
// uncomputed though the channels it did find can still be plotted.
TEST(KelvadraEvaluation, AMissingChannelIsToldAndNothingOfAnEarlierTestRemains)
{
    CKelvadraEvaluation evaluation;
    test::Evaluate(evaluation, 106);
    test::Evaluate(evaluation, 108);
    EXPECT_THAT(evaluation.GetMessages(),
                ElementsAre("Abdominal Impulse Ratio - Error test: 108,  found 5 signals / UDS files, need 6"));
    EXPECT_FALSE(evaluation.GetCriterion().IsComputed());
    EXPECT_EQ(evaluation.GetCriterion().GetAbdominalImpulseRatio(), 0.0);
    // The right lower signal is null here, so Append skips it with its label and the shear moves
    // up to fourth place.
    EXPECT_THAT(LabelsOf(evaluation, kForce), ElementsAre("Left Upper", "Left Lower", "Right Upper", "Lumbar Shear"));
    // Nothing computed: the three bars stand at 0.
    EXPECT_THAT(LabelsOf(evaluation, kBarChart), ElementsAre("AIR", "Lumbar Moment", "Lumbar Force"));
    EXPECT_EQ(evaluation.GetPlotSignals()[0]->GetYData(), (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_EQ(evaluation.GetCurrentPlot()->GetSubtitle(), CPlotBarChart::kNothingEvaluated);
    EXPECT_THAT(LabelsOf(evaluation, kAir), IsEmpty());
    EXPECT_TRUE(evaluation.GetArrays().IsEmpty());

    // Without impulse curves the impulse plot keeps the chart's former data.
    evaluation.SelectPlot(kLumbarMoment);
    // The ratio plot has just emptied the arrays, so the moment plot fills them first; otherwise
    // the former point count would be 0 and keeping it would prove nothing.
    ASSERT_TRUE(evaluation.ComputePlot());
    const int points = evaluation.GetArrays().pointCount;
    evaluation.SelectPlot(kImpulse);
    EXPECT_FALSE(evaluation.ComputePlot());
    EXPECT_EQ(evaluation.GetArrays().pointCount, points);
    EXPECT_GT(points, 0);
}

// The same checks run on a test built in memory and on one loaded from the demo data. Each time
// the evaluation has test 106 behind it, so the uncomputed criterion must come from the reset in
// Evaluate, which starts no computation for this database kind.
TEST(KelvadraEvaluation, AComponentTestIsNotEvaluatedWithoutAMessageAndItsBarsStandAtZero)
{
    // One built here, with a lumbar load cell among its channels, and the demo data's roof test.
    auto built = std::make_shared<yq::CComTest>();
    built->SetTest(std::make_shared<yq::com::CTest>());
    built->SetTestNumber(9007);
    auto lumbar = std::make_shared<yq::com::CInstrumentation>();
    lumbar->SetCURNO(1);
    lumbar->SetSENATT("LUMB");
    lumbar->SetAXIS("XL");
    lumbar->SetYUNITS("NWT");
    built->AddInstrumentation(lumbar);
    auto builtAgent = std::make_shared<yq::CDataAgentFile>();
    builtAgent->SetComTest(built);
    const struct {
        const char* name;
        std::shared_ptr<yq::CDataAgentFile> agent;
    } cases[] = {{"built", builtAgent}, {"demo roof test", test::LoadComponentTest()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CKelvadraEvaluation evaluation;
        test::Evaluate(evaluation, 106);
        const auto& com = c.agent->GetComTest();
        ASSERT_NE(com, nullptr);
        // Neither a vehicle nor a biomechanics test is passed, because the component kind takes
        // the default branch, which uses neither.
        evaluation.Evaluate(yq::CDatabase::kComponent, c.agent.get(), nullptr, nullptr, com->GetTestNumber());
        EXPECT_EQ(evaluation.GetDatabaseKind(), 16);
        EXPECT_THAT(evaluation.GetMessages(), IsEmpty());
        EXPECT_FALSE(evaluation.GetCriterion().IsComputed());
        EXPECT_EQ(evaluation.GetCurrentPlotKind(), kBarChart);

        // The bar chart as for any test: the ratio over its reference of 1 and the moment and the force, 0, over
        // their references of 0, all three at 0.
        EXPECT_THAT(LabelsOf(evaluation, kBarChart), ElementsAre("AIR", "Lumbar Moment", "Lumbar Force"));
        ASSERT_EQ(evaluation.GetPlotSignals().size(), 1u);
        EXPECT_EQ(evaluation.GetPlotSignals()[0]->GetYData(), (std::vector<double>{0.0, 0.0, 0.0}));
        EXPECT_EQ(evaluation.GetArrays().curveCount, 1);
        EXPECT_EQ(evaluation.GetArrays().pointCount, 3);
        for (const double value : evaluation.GetArrays().y)
            EXPECT_TRUE(std::isfinite(value));
        EXPECT_EQ(evaluation.GetCurrentPlot()->GetTitle(), "Submarine Indicator Values");
        EXPECT_EQ(evaluation.GetCurrentPlot()->GetSubtitle(), CPlotBarChart::kNothingEvaluated);

        // The channel plots get empty signals: no data on the chart.
        EXPECT_THAT(LabelsOf(evaluation, kForce),
                    ElementsAre("Left Upper", "Left Lower", "Right Upper", "Right Lower", "Lumbar Shear"));
        EXPECT_EQ(evaluation.GetArrays().pointCount, 0);
        EXPECT_TRUE(evaluation.GetArrays().IsEmpty());
        // The two iliac sums are null, which still counts as success with no signals, while the
        // impulse plot below returns false for its missing curves.
        evaluation.SelectPlot(kUpperLowerForce);
        EXPECT_TRUE(evaluation.ComputePlot());
        EXPECT_FALSE(evaluation.HasSignals());
        evaluation.SelectPlot(kImpulse);
        EXPECT_FALSE(evaluation.ComputePlot());
    }
    CKelvadraEvaluation evaluation;
    // Kinds end at 7, so MakePlot returns null for 9, the kind falls back to kNoPlot and
    // ComputePlot stops at its first check.
    evaluation.SelectPlot(9);
    EXPECT_EQ(evaluation.GetCurrentPlotKind(), kNoPlot);
    EXPECT_FALSE(evaluation.ComputePlot());
}

} // namespace

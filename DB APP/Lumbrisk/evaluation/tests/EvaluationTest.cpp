// Lumbrisk's evaluation: the windows of hand-worked triangular pulses, thresholds, inversion, error rows and the list text.
#include "DB APP/Lumbrisk/evaluation/LumbriskEvaluation.h"

#include "yq/signal/tests/SignalMaker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using local_app::CData;
using local_app::CurveList;

constexpr double kDel = 0.0001; // 10 kHz

// A triangle sampled by index: 0 up to sample 200 (20 ms), straight down to
// the peak at sample 600 (60 ms), straight back to 0 at sample 1000 (100 ms),
// then 0 to sample 1500. A slope of 150 N/ms is slow beside CFC 600.
std::vector<double> Triangle(double peak)
{
    std::vector<double> y(1501, 0.0);
    for (int i = 200; i <= 600; ++i)
        y[i] = peak * (i - 200) / 400.0;
    for (int i = 600; i <= 1000; ++i)
        y[i] = peak * (1000 - i) / 400.0;
    return y;
}

// filterClass 1000 lets CFC 600 filter the curve; 600 leaves it as it is.
std::shared_ptr<yq::CNSignal> Curve(const std::vector<double>& y, int filterClass, int curno = 1, int nfp = 0)
{
    auto s = std::make_shared<yq::CNSignal>(yq::test::UniformSignal(y, kDel, nfp));
    s->SetYUnits("NEWTONS");
    s->SetFilterClass(filterClass);
    s->SetTestNumber(4711);
    s->SetCurveNumber(curno);
    s->SetSensorLocation("SEAT BACK");
    s->SetSensorAttachment("LSBR");
    s->SetFileName("v04711.001.uds");
    return s;
}

TEST(LumbriskEvaluation, FilteredTriangleGivesTheHandWorkedWindowsAndImpulses)
{
    CurveList curves{Curve(Triangle(-6000.0), 1000)};
    const std::vector<double> before = curves[0]->GetYData();
    const auto rows = local_app::EvaluateCurves(curves);
    ASSERT_EQ(rows.size(), 1u);
    const CData& r = rows[0];
    EXPECT_EQ(r.m_comment, "");
    EXPECT_EQ(r.m_testNumber, 4711);
    EXPECT_EQ(r.m_sensorLocation, "SEAT BACK");
    // Bias removal and CFC 600 leave the slow pulse within 1 % at its apex
    // and 0.5 N elsewhere; the listed curve is the processed one.
    EXPECT_NEAR(r.m_minimumForce, -6000.0, 60.0);
    EXPECT_NEAR(r.m_timeOfMinimum, 60.0, 0.2); // ms
    const auto& after = curves[0]->GetYData();
    for (int i : {100, 300, 500, 700, 900, 1200})
        EXPECT_NEAR(after[i], before[i], 0.5) << i;
    // 35 %: below -4600 while (1000 - i) / 400 > 4600 / 6000, i.e. up to
    // sample 693; start: the sample before the last non-negative one, 199
    // (the phaseless filter rounds the corner at 20 ms, so up to three
    // samples before it dip just below 0).
    // The cut keeps samples 199..692: area 0.5 x 0.04 x 6000 to the apex plus
    // the trapezoid 0.0092 x (6000 + 4620) / 2 after it.
    EXPECT_NEAR(r.m_finish35, 0.0693, 1.5 * kDel);
    EXPECT_NEAR(r.m_start35, 0.0199, 3.5 * kDel);
    EXPECT_NEAR(r.m_impulse35, -(120.0 + 0.0092 * (6000.0 + 4620.0) / 2.0), 1.5);
    // 25 %: below -4340 up to sample 710; samples 199..709.
    EXPECT_NEAR(r.m_finish25, 0.0710, 1.5 * kDel);
    EXPECT_NEAR(r.m_start25, r.m_start35, 1e-12);
    EXPECT_NEAR(r.m_impulse25, -(120.0 + 0.0109 * (6000.0 + 4365.0) / 2.0), 1.5);
}

TEST(LumbriskEvaluation, ThresholdOnlyWhenTheMinimumIsStrictlyBelowIt)
{
    struct Case {
        double peak;
        double finish25, finish35; // sample indices worked out from the threshold in force
    } const cases[] = {
        // -4600: 25 % below -4340 while 1000 - i > 377.4; 35 % at 0: up to sample 999.
        {-4600.0, 622, 999},
        // -4500: 25 % below -4340 while 1000 - i > 385.8; 35 % at 0.
        {-4500.0, 614, 999},
        // -4000: both at 0.
        {-4000.0, 999, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peak);
        CurveList curves{Curve(Triangle(c.peak), 600)};
        const CData r = local_app::EvaluateCurves(curves).at(0);
        EXPECT_EQ(r.m_comment, "");
        EXPECT_DOUBLE_EQ(r.m_minimumForce, c.peak);
        EXPECT_DOUBLE_EQ(r.m_finish25, c.finish25 * kDel);
        EXPECT_DOUBLE_EQ(r.m_finish35, c.finish35 * kDel);
        EXPECT_DOUBLE_EQ(r.m_start25, 199 * kDel);
    }
    EXPECT_EQ(local_app::WindowThreshold(-4600.0, local_app::kThreshold35), 0.0);
    EXPECT_EQ(local_app::WindowThreshold(-4600.1, local_app::kThreshold35), -4600.0);
}

TEST(LumbriskEvaluation, InversionOnlyWhenThePositivePeakOutweighsTheNegative)
{
    // Positive pulse with a small dip: inverted, and the shown curve is the inverted one.
    std::vector<double> y = Triangle(6000.0);
    y[1200] = -100.0;
    CurveList curves{Curve(y, 600)};
    CData r = local_app::EvaluateCurves(curves).at(0);
    EXPECT_EQ(r.m_comment, "Signal was inverted");
    EXPECT_DOUBLE_EQ(r.m_minimumForce, -6000.0);
    EXPECT_DOUBLE_EQ(r.m_timeOfMinimum, 60.0);
    EXPECT_DOUBLE_EQ(curves[0]->GetYData()[600], -6000.0);
    EXPECT_LT(r.m_impulse35, -100.0);

    // Equal magnitudes: not inverted.
    y = Triangle(-5000.0);
    y[1200] = 5000.0;
    curves = {Curve(y, 600)};
    r = local_app::EvaluateCurves(curves).at(0);
    EXPECT_EQ(r.m_comment, "");
    EXPECT_DOUBLE_EQ(r.m_minimumForce, -5000.0);
}

TEST(LumbriskEvaluation, AFailingCurveGetsAnErrorRowAndTheNextCurveFollows)
{
    std::vector<double> spike(100, 0.0);
    spike[50] = -5000.0;
    std::vector<double> up(100, 0.0);
    up[50] = 5000.0;
    // An unread curve has no samples and no sample interval.
    auto unread = std::make_shared<yq::CNSignal>();
    unread->SetTestNumber(7);
    unread->SetCurveNumber(3);
    auto empty = std::make_shared<yq::CNSignal>();
    empty->SetDEL(kDel);
    empty->SetCurveNumber(6);
    CurveList curves{unread, empty, Curve(spike, 600, 2), Curve(up, 600, 4), Curve(Triangle(-6000.0), 600, 5)};
    const auto rows = local_app::EvaluateCurves(curves);
    ASSERT_EQ(rows.size(), 5u);
    struct Expected {
        int curno;
        const char* comment;
    } const expected[] = {
        {3, "ERROR: Bias Algorithm requres y only data"},
        {6, "ERROR: Bias: empty data points"},
        // Samples 48 and 49 lie in the cut [x48, x50): two samples.
        {2, "ERROR: Too few data points to compute an Integral"},
        {4, "Signal was inverted -- ERROR: Too few data points to compute an Integral"},
        {5, ""},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].m_curveNumber, expected[i].curno);
        EXPECT_EQ(rows[i].m_comment, expected[i].comment);
        if (i < 4) {
            for (double v : {rows[i].m_minimumForce, rows[i].m_timeOfMinimum, rows[i].m_impulse25,
                             rows[i].m_impulse35, rows[i].m_start25, rows[i].m_finish25, rows[i].m_start35,
                             rows[i].m_finish35})
                EXPECT_EQ(v, 0.0);
        }
    }
    EXPECT_EQ(rows[0].m_testNumber, 7);
    EXPECT_NE(rows[4].m_impulse35, 0.0);
}

TEST(LumbriskEvaluation, AWindowSearchStoppingAtTheFirstSampleTakesItsTime)
{
    // The minimum is the first sample: the backward walk has no earlier sample.
    std::vector<double> y(200, 0.0);
    for (int i = 0; i < 100; ++i)
        y[i] = -3000.0 * (100 - i) / 100.0;
    auto curve = Curve(y, 600, 1, 50);
    const CData r = local_app::EvaluateCurves({curve}).at(0);
    EXPECT_EQ(r.m_comment, "");
    EXPECT_DOUBLE_EQ(r.m_start25, 50 * kDel);
    EXPECT_DOUBLE_EQ(r.m_start35, 50 * kDel);
    EXPECT_DOUBLE_EQ(r.m_finish35, 149 * kDel);
}

TEST(LumbriskEvaluation, ListTextHasTabEndedCellsAndCrLfLines)
{
    CData row;
    row.m_testNumber = 4711;
    row.m_curveNumber = 12;
    row.m_sensorLocation = "SEAT";
    row.m_sensorAttachment = "LSBR";
    row.m_minimumForce = -6000.25;
    row.m_timeOfMinimum = 60;
    row.m_impulse25 = -176.4891234;
    row.m_start25 = 0.00001;
    row.m_finish25 = 0.071;
    row.m_impulse35 = 2.5e7;
    row.m_comment = "Signal was inverted";
    const std::string text = local_app::ListText(local_app::ColumnTitles(), {row});
    EXPECT_EQ(text, "TSTNO\tCURNO\tSENLOC\tSENATT\tFMin\tTMin\tImpulse 25%\tStart\tFinish\tImpulse 35%\tStart\t"
                    "Finish\tCOMMENTS\t\r\n"
                    "4711\t12\tSEAT\tLSBR\t-6000.25\t60\t-176.489\t1e-05\t0.071\t2.5e+07\t0\t0\t"
                    "Signal was inverted\t\r\n");
    EXPECT_EQ(local_app::ListText(local_app::ColumnTitles(), {}).find("\r\n"), text.find("\r\n"));
}

TEST(LumbriskEvaluation, AsciiNameDropsTheFirstUdsAndTurnsTheFirstDotIntoAnUnderscore)
{
    const std::pair<const char*, const char*> cases[] = {
        {"v04711.uds", "v04711.txt"},
        {"v04711.001.uds", "v04711_001.txt"},
        {"v04711.UDS", "v04711_UDS.txt"},
        {"a.b.c.uds", "a_b.c.txt"},
        {"plain", "plain.txt"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(local_app::AsciiFileName(in), out) << in;
}

TEST(LumbriskEvaluation, OnlyExactlyLcIsALoadCell)
{
    EXPECT_TRUE(local_app::IsLoadCellSensor("LC"));
    for (const char* other : {"lc", "Lc", "LCX", "LC ", "", "AC"})
        EXPECT_FALSE(local_app::IsLoadCellSensor(other)) << other;
}

} // namespace

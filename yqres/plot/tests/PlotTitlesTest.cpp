// The plot titles: the one-signal title, peaks and axis labels, and the labels of several curves.
#include "yqres/plot/PlotTitles.h"

#include "yq/signal/NSignal.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

using yqres::CPlotTitles;
using yqres::ECurveLabel;
using yqres::UpdateTitles;

// Checks the texts UpdateTitles makes for no signal, one signal and several. SHeader holds the
// header values with zero or empty defaults, so a test names only the fields it is about; such
// named initialisers must keep the order in which the fields are declared here. Signal turns a
// header and its samples into a CNSignal, and Titles hands a list of them to UpdateTitles.
struct SHeader {
    int test{0};
    int curve{0};
    std::string senatt{};
    std::string ytype{}, yunits{}, xtype{}, xunits{};
    std::string fileName{}, label{};
};

std::shared_ptr<yq::CNSignal> Signal(const SHeader& h, std::vector<double> x = {}, std::vector<double> y = {})
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetTestNumber(h.test);
    signal->SetCurveNumber(h.curve);
    signal->SetSensorAttachment(h.senatt);
    signal->SetYType(h.ytype);
    signal->SetYUnits(h.yunits);
    signal->SetXType(h.xtype);
    signal->SetXUnits(h.xunits);
    signal->SetFileName(h.fileName);
    signal->SetSignalLabel(h.label);
    signal->GetXData() = std::move(x);
    signal->GetYData() = std::move(y);
    return signal;
}

// Takes a vector so that tests can write a braced list, from which the span parameter of
// UpdateTitles cannot be made directly. The vector lives until the call has returned, and the
// texts come back as strings of their own.
CPlotTitles Titles(std::vector<std::shared_ptr<yq::CNSignal>> signals, ECurveLabel labels = ECurveLabel::FileName)
{
    return UpdateTitles(signals, labels);
}

TEST(PlotTitles, NoSignalEmptiesAllFour)
{
    const CPlotTitles titles = Titles({});
    EXPECT_EQ(titles.title, "");
    EXPECT_EQ(titles.subtitle, "");
    EXPECT_EQ(titles.yLabel, "");
    EXPECT_EQ(titles.xLabel, "");
}

TEST(PlotTitles, TheTitleOfOneSignal)
{
    struct SCase {
        int test, curve;
        std::string senatt, title;
    };
    // The attachment belongs to the curve part: without a curve number it is dropped, and when it
    // is empty the separator before it stays. In the last case the 30 characters up to the
    // attachment leave room for 210 of its 300.
    for (const SCase& c : {SCase{1234, 7, "HEAD", "Test: 1234 - Curve Number: 7 - HEAD"},
                           SCase{0, 0, "HEAD", "Current Plot"}, SCase{1234, 0, "HEAD", "Test: 1234"},
                           SCase{0, 7, "", "Curve Number: 7 - "},
                           SCase{101, 3, std::string(300, 'S'), ("Test: 101 - Curve Number: 3 - " + std::string(300, 'S')).substr(0, 240)}}) {
        SCOPED_TRACE(c.title);
        const CPlotTitles titles = Titles({Signal({.test = c.test, .curve = c.curve, .senatt = c.senatt})});
        EXPECT_EQ(titles.title, c.title);
        EXPECT_LE(titles.title.size(), 240u);
    }
}

TEST(PlotTitles, AxisLabelsOfOneSignalNameWhatIsUnknown)
{
    struct SCase {
        std::string type, units, y, x;
    };
    for (const SCase& c : {SCase{"ACCELERATION", "G'S", "ACCELERATION - G'S", "ACCELERATION - G'S"},
                           SCase{"", "", "Unknown Y Type - Unknown Y Units", "Unknown X Type - Unknown X Units"},
                           SCase{"TIME", "", "TIME - Unknown Y Units", "TIME - Unknown X Units"},
                           SCase{"", "SEC", "Unknown Y Type - SEC", "Unknown X Type - SEC"}}) {
        SCOPED_TRACE(c.y);
        // Type and units are set on one axis at a time, so a mix-up of X and Y shows in the other
        // label.
        const CPlotTitles y = Titles({Signal({.ytype = c.type, .yunits = c.units})});
        EXPECT_EQ(y.yLabel, c.y);
        EXPECT_EQ(y.xLabel, "Unknown X Type - Unknown X Units");
        const CPlotTitles x = Titles({Signal({.xtype = c.type, .xunits = c.units})});
        EXPECT_EQ(x.xLabel, c.x);
    }
}

// The first extreme wins; X in seconds is shown in milliseconds; numbers in the "C" locale.
TEST(PlotTitles, TheSubtitleOfOneSignalGivesItsPeaks)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the text setlocale returns may be overwritten by the next call.
    const std::string saved = previous != nullptr ? previous : "C";
    // Where the locale is missing, setlocale returns null and changes nothing, so the checks run
    // in the locale already set.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8"); // where it exists, a comma would be its decimal point
    // The minimum -2.5 occurs at 0.002 and at 0.004 seconds; the first counts, and 0.002 * 1000 is
    // shown as 2.00.
    EXPECT_EQ(Titles({Signal({.xunits = "SEC"}, {0.001, 0.002, 0.003, 0.004}, {1.0, -2.5, 7.25, -2.5})}).subtitle,
              "Ymin -2.500 @ 2.00, Ymax 7.250 @ 3.00");
    // Milliseconds are not scaled. With equal values both peaks are the first point, and 1.125,
    // which a double holds exactly, is rounded to the even digit: 1.12.
    EXPECT_EQ(Titles({Signal({.xunits = "MSEC"}, {1.125, 2.0}, {3.0, 3.0})}).subtitle,
              "Ymin 3.000 @ 1.12, Ymax 3.000 @ 1.12");
    EXPECT_EQ(Titles({Signal({})}).subtitle, "Ymin 0.000 @ 0.00, Ymax 0.000 @ 0.00");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(PlotTitles, SeveralSignalsShareUnitsOrAreMixed)
{
    const CPlotTitles same = Titles({Signal({.test = 1, .curve = 1, .yunits = "G'S", .xunits = "SEC"}),
                                     Signal({.test = 1, .curve = 2, .yunits = "G'S", .xunits = "SEC"})});
    EXPECT_EQ(same.title, "");
    EXPECT_EQ(same.yLabel, "G'S");
    EXPECT_EQ(same.xLabel, "SEC");
    // Y differs only in the second signal and X only in the third, so comparing just the first
    // with the last, or just the first two, would miss one of them.
    const CPlotTitles mixed = Titles({Signal({.yunits = "G'S", .xunits = "SEC"}), Signal({.yunits = "N", .xunits = "SEC"}),
                                      Signal({.yunits = "G'S", .xunits = "MSEC"})});
    EXPECT_EQ(mixed.yLabel, "Mixed Y Axis Units");
    EXPECT_EQ(mixed.xLabel, "Mixed X Axis Units");
}

TEST(PlotTitles, TheCurveLabelsOfSeveralSignalsEachEndWithATab)
{
    // One signal with a file name, one with only a label, one with neither: each step of the label
    // choice is taken once. By FileName alone the second falls to its curve number, though it has
    // a label.
    const std::vector<std::shared_ptr<yq::CNSignal>> signals{
        Signal({.curve = 1, .fileName = "AVG.uds"}), Signal({.curve = 2, .label = "Plus 1 Sigma"}),
        Signal({.curve = 12})};
    EXPECT_EQ(UpdateTitles(signals, ECurveLabel::FileName).subtitle,
              "AVG.uds\tCurve Number: 2\tCurve Number: 12\t");
    EXPECT_EQ(UpdateTitles(signals, ECurveLabel::FileNameOrSignalLabel).subtitle,
              "AVG.uds\tPlus 1 Sigma\tCurve Number: 12\t");
    EXPECT_EQ(UpdateTitles(signals).title, "");
}

} // namespace

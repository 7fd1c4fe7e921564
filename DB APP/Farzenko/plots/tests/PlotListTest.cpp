// The plot list by channel kinds, the factory with the bands each plot asks for, the force region and the default titles.
#include "DB APP/Farzenko/plots/EnergyPlots.h"
#include "DB APP/Farzenko/plots/KinematicPlots.h"
#include "DB APP/Farzenko/plots/tests/PlotFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeinfo>

namespace {

using namespace farzenko;
using namespace farzenko::test;

TEST(FarzenkoPlotList, ThePlotsOfferedByTheKindsOfChannel)
{
    struct SCase {
        const char* name;
        bool accelerometers;
        bool loadCells;
        std::vector<int> ids;
        int chosen;
    };
    // The ids stand in the order of the list, not by number: Total Force comes last with id 1, yet
    // it is the one chosen when there are load cells.
    const std::vector<SCase> cases = {
        {"both: nine, Total Force chosen", true, true, {6, 7, 8, 9, 10, 11, 4, 5, 1}, 1},
        {"accelerometers only: three, Acceleration chosen", true, false, {6, 7, 8}, 6},
        {"load cells only: Total Force", false, true, {1}, 1},
        {"neither: none", false, false, {}, 0},
    };
    for (const SCase& c : cases) {
        auto info = Record();
        if (c.accelerometers)
            AddAccelerometer(*info, 3, "VECG", -10.0, 10, 0.001);
        if (c.loadCells)
            AddLoadCell(*info, 1, 0, Force(std::vector<double>(10, 1e5), 0.001));
        // A stale entry is put in first, so the comparison of ids fails if BuildPlotChoices
        // appends to the list instead of replacing it.
        PlotChoices choices{{99, "old"}};
        // The return value is the id of the plot to select, not its position in the list; 0 means
        // there is none.
        EXPECT_EQ(BuildPlotChoices(*info, choices), c.chosen) << c.name;
        std::vector<int> ids;
        for (const CPlotChoice& choice : choices)
            ids.push_back(choice.m_Index);
        EXPECT_EQ(ids, c.ids) << c.name;
        // Names are compared only in this case, since its nine entries include each plot offered
        // in the other cases.
        if (c.accelerometers && c.loadCells) {
            EXPECT_THAT(choices, testing::ElementsAre(CPlotChoice(6, "Acceleration"), CPlotChoice(7, "Velocity"),
                                                      CPlotChoice(8, "Displacement"),
                                                      CPlotChoice(9, "Force Displacement"), CPlotChoice(10, "Energy"),
                                                      CPlotChoice(11, "Energy Displacement"),
                                                      CPlotChoice(4, "Height of Force - Displacement"),
                                                      CPlotChoice(5, "Center of Force - Displacement"),
                                                      CPlotChoice(1, "Total Force")));
        }
    }
}

TEST(FarzenkoPlotList, TheFactoryMakesEachPlotWithTheBandsItNeeds)
{
    struct SCase {
        int id;
        // A type_info can't be copied, so the case holds a reference; the objects typeid yields
        // last until the program ends.
        const std::type_info& type;
        bool accelerometers, sensor, timeShift, region;
        int annotations;
    };
    const std::vector<SCase> cases = {
        {1, typeid(CPlotTotalForce), false, false, true, false, 0},
        {4, typeid(CPlotAhofDisp), false, true, false, true, 2},
        {5, typeid(CPlotAcof), false, true, false, true, 2},
        {6, typeid(CPlotAcceleration), true, false, false, false, 0},
        {7, typeid(CPlotVelocity), true, false, false, false, 0},
        {8, typeid(CPlotDisplacement), true, false, false, false, 0},
        {9, typeid(CPlotForceDeflection), false, true, false, false, 4},
        {10, typeid(CPlotEnergy), false, true, false, false, 0},
        {11, typeid(CPlotEnergyDisplacement), false, true, false, true, 2},
    };
    for (const SCase& c : cases) {
        const auto plot = CreatePlot(c.id);
        ASSERT_TRUE(plot) << c.id;
        // Compares the exact dynamic type, so a plot of a base or derived class in place of the
        // expected one fails.
        EXPECT_EQ(typeid(*plot), c.type) << c.id;
        EXPECT_EQ(plot->ShowsAccelerometerSelection(), c.accelerometers) << c.id;
        EXPECT_EQ(plot->ShowsDisplacementSensor(), c.sensor) << c.id;
        EXPECT_EQ(plot->ShowsTimeShift(), c.timeShift) << c.id;
        EXPECT_EQ(plot->ShowsDisplacementRegion(), c.region) << c.id;
        EXPECT_EQ(plot->GetAnnotationCount(), c.annotations) << c.id;
        EXPECT_EQ(plot->GetVerticalLineCount(), 0) << c.id;
        EXPECT_EQ(plot->GetHorizontalLineCount(), 0) << c.id;
    }
    // Ids 2 and 3 lie between valid ones and still make no plot, so a check of the range 1 to 11
    // would not be enough. The result is null, which callers must test.
    for (const int id : {0, 2, 3, 12, -1})
        EXPECT_FALSE(CreatePlot(id)) << id;
}

TEST(FarzenkoPlotList, TheForceRegionOfTheRecordsTotalForce)
{
    auto info = Record();
    // Starting from -1 proves that the zeros expected next were written by the call and not merely
    // left in place.
    int start = -1, stop = -1;
    EXPECT_TRUE(CPlot::FindForceRegion(*info, start, stop)); // no force yet
    EXPECT_EQ(start, 0);
    EXPECT_EQ(stop, 0);
    // Time zero at index 2 (NFP -2); loaded at 3 and 5 only.
    AddLoadCell(*info, 0, 0, Force({9e4, 9e4, 0, 6e4, 0, -7e4, 0, 0}, 0.001, -2));
    // The 90 kN samples at 0 and 1 come before time zero and don't count. The unloaded sample 4
    // doesn't end the region, and the -70 kN at 5 counts despite its sign.
    EXPECT_TRUE(CPlot::FindForceRegion(*info, start, stop));
    // Both ends are indexes into the whole signal, not counted from time zero, and stop is the
    // last loaded sample itself.
    EXPECT_EQ(start, 3);
    EXPECT_EQ(stop, 5);
}

TEST(FarzenkoPlotList, DefaultTitlesOfOneCurveAndNone)
{
    struct SCase {
        const char* name;
        int testNumber;
        double shift;
        const char* xType;
        const char* xUnits;
        const char* yType;
        const char* yUnits;
        const char* title;
        const char* xTitle;
        const char* yTitle;
    };
    // Each row leaves out different parts. A missing type or unit gets its own "Unknown" text, and
    // test number 0 drops "Test: 0" but keeps the comma before the shift, which is shown in
    // seconds.
    const std::vector<SCase> cases = {
        {"all known", 401, 0.0, "TIME", "SECONDS", "FORCE", "NEWTONS", "Test: 401, Time Shift: 0", "TIME - SECONDS",
         "FORCE - NEWTONS"},
        {"test 0 and a shift", 0, 0.0025, "", "SECONDS", "FORCE", "", ", Time Shift: 0.0025",
         "Unknown X Type - SECONDS", "FORCE - Unknown Y Units"},
        {"nothing known", 12, -0.001, "TIME", "", "", "", "Test: 12, Time Shift: -0.001", "TIME - Unknown X Units",
         "Unknown Y Type - Unknown Y Units"},
        {"units only", 5, 0.0, "", "", "", "G'S", "Test: 5, Time Shift: 0", "Unknown X Type - Unknown X Units",
         "Unknown Y Type - G'S"},
    };
    for (const SCase& c : cases) {
        auto curve = Shared(yq::test::UniformSignal({1.0, -2.5, 4.0}, 0.001));
        curve->SetTestNumber(c.testNumber);
        curve->SetXType(c.xType);
        curve->SetXUnits(c.xUnits);
        curve->SetYType(c.yType);
        curve->SetYUnits(c.yUnits);
        CPlot plot;
        SetDefaultTitles(plot, {curve}, c.shift);
        EXPECT_EQ(plot.GetTitle(), c.title) << c.name;
        EXPECT_EQ(plot.GetXAxisTitle(), c.xTitle) << c.name;
        EXPECT_EQ(plot.GetYAxisTitle(), c.yTitle) << c.name;
        // The units alone decide this, as the second row has seconds but no type. The samples 1.0,
        // -2.5 and 4.0 put the minimum at index 1 and the maximum at index 2, so at 1 and 2 ms.
        if (std::string(c.xUnits) == "SECONDS") {
            EXPECT_EQ(plot.GetSubtitle(), "Ymin -2.500 @ 1.00, Ymax 4.000 @ 2.00") << c.name; // times in ms
        }
    }
    // What the plot wrote stays; with several curves all stay; none empties all.
    auto curve = Shared(yq::test::UniformSignal({1.0, 2.0}, 0.001));
    CPlot plot;
    plot.SetTitle("Own");
    plot.SetYAxisTitle("Mine");
    // Only empty titles are filled in: the two set above survive, and the x axis gets its text
    // from the curve.
    SetDefaultTitles(plot, {curve}, 0.0);
    EXPECT_EQ(plot.GetTitle(), "Own");
    EXPECT_EQ(plot.GetYAxisTitle(), "Mine");
    EXPECT_EQ(plot.GetXAxisTitle(), "TIME - SECONDS");
    plot.SetXAxisTitle("X");
    // Two curves have no common default, so the titles are left alone, whereas an empty list,
    // next, clears even those the plot set itself.
    SetDefaultTitles(plot, {curve, curve}, 0.0);
    EXPECT_EQ(plot.GetXAxisTitle(), "X");
    SetDefaultTitles(plot, {}, 0.0);
    // The joined text is empty only if all four titles are.
    EXPECT_EQ(plot.GetTitle() + plot.GetSubtitle() + plot.GetYAxisTitle() + plot.GetXAxisTitle(), "");
}

} // namespace

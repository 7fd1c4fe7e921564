// The plot catalogue for each mix of accelerometers, load cells, moment cells and layout kind, and the factory.
#include "DB APP/Dremholt/plots/PlotCatalogue.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/AhofPlots.h"
#include "DB APP/Dremholt/plots/ForceDeflectionPlots.h"
#include "DB APP/Dremholt/plots/ForcePlots.h"
#include "DB APP/Dremholt/plots/GridPlots.h"
#include "DB APP/Dremholt/plots/KinematicPlots.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace dremholt;
using testing::ElementsAre;
using testing::IsEmpty;

// The kinds keep the order of the catalogue, so comparing the result checks the order of the list
// as well as its contents.
std::vector<int> Kinds(const PlotCatalogue& catalogue)
{
    std::vector<int> kinds;
    for (const auto& choice : catalogue)
        kinds.push_back(choice.m_kind);
    return kinds;
}

TEST(PlotCatalogue, EntriesByTheTestsChannelsAndLayout)
{
    // The three flags say which channel lists get an entry, and the last two fields hold the kinds
    // expected in order and the plot expected to be current.
    struct Case {
        const char* name;
        bool accelerometers;
        bool loadCells;
        bool moments;
        int layout;
        std::vector<int> kinds;
        int current;
    };
    // The accelerometer plots 22 to 24 come first, then those that need both channel types, then
    // the load-cell plots. An MGA face loses the contour and surface kinds 10 to 15. Y moment
    // cells swap 20 for 21 and 18 for 19 in place, so the length of the list stays the same.
    const std::vector<Case> cases = {
        {"accelerometers only", true, false, false, CBarrier::kDefault, {22, 23, 24}, 22},
        {"load cells only", false, true, false, CBarrier::kDefault,
         {1, 2, 4, 5, 6, 18, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1},
        {"load cells of an MGA LCB face", false, true, false, CBarrier::kMgaLcb, {1, 2, 4, 5, 6, 18, 7, 8, 9}, 1},
        {"load cells of an MGA LCA face", false, true, false, CBarrier::kMgaLca, {1, 2, 4, 5, 6, 18, 7, 8, 9}, 1},
        {"both", true, true, false, CBarrier::kTrc,
         {22, 23, 24, 25, 31, 26, 20, 1, 2, 4, 5, 6, 18, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1},
        {"both, MGA", true, true, false, CBarrier::kMgaLcb,
         {22, 23, 24, 25, 31, 26, 20, 1, 2, 4, 5, 6, 18, 7, 8, 9}, 1},
        {"both with Y moments", true, true, true, CBarrier::kDefault,
         {22, 23, 24, 25, 31, 26, 21, 1, 2, 4, 5, 6, 19, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 1},
        {"neither", false, false, true, CBarrier::kDefault, {}, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTestInfo info;
        info.m_barrier = std::make_shared<CBarrier>();
        // The layout kind is set on the barrier itself, with no grid or forces, because the choice
        // of plots depends on the kind alone.
        info.m_barrier->SetLayoutKind(c.layout);
        // Empty channel objects are enough here: what counts is whether each list has an entry,
        // not what the entry holds.
        if (c.accelerometers)
            info.m_accelerometers.push_back(std::make_shared<CAccelerometer>());
        if (c.loadCells)
            info.m_loadCells.push_back(std::make_shared<CLoadCell>());
        // The "neither" case also has a moment cell, which shows that moment cells by themselves
        // offer no plot.
        if (c.moments)
            info.m_yMomentCells.push_back(std::make_shared<CLoadCell>());
        // The stale entry must be gone after the build, even in the case that ends with an empty
        // list.
        PlotCatalogue catalogue = {{3, "stale"}};
        // The value 99 belongs to no plot, so finding it afterwards proves that the current kind
        // was left alone.
        int current = 99;
        BuildPlotCatalogue(info, catalogue, current);
        EXPECT_EQ(Kinds(catalogue), c.kinds);
        // The total force, kind 1, becomes current whenever there are load cells; with
        // accelerometers alone it is the acceleration, kind 22.
        EXPECT_EQ(current, c.current);
    }
}

TEST(PlotCatalogue, TheTextsOfTheList)
{
    CTestInfo info;
    // A new barrier is no MGA face, so the contour and surface texts are expected as well, 22
    // texts in total.
    info.m_barrier = std::make_shared<CBarrier>();
    info.m_accelerometers.push_back(std::make_shared<CAccelerometer>());
    info.m_loadCells.push_back(std::make_shared<CLoadCell>());
    PlotCatalogue catalogue;
    int current = 0;
    BuildPlotCatalogue(info, catalogue, current);
    std::vector<std::string> texts;
    for (const auto& choice : catalogue)
        texts.push_back(choice.m_text);
    // The texts are compared exactly, including the space at the end of "3d Bar Animation, Force
    // ".
    EXPECT_THAT(texts,
                ElementsAre("Acceleration", "Velocity", "Displacement", "Force Displacement", "Initial Stiffness",
                            "Energy", "Height of Force - Displacement", "Total Force", "Individual Forces",
                            "Group Force", "Force by Rows", "Force by Columns", "Average Height of Force",
                            "3d Bar Animation, Force ", "3d Bar Chart, Impulse", "3d Bar Chart, Peak Force",
                            "Contour Animation, Force", "Contour Peak Force", "Contour Impulse",
                            "Surface Animation, Force", "Surface Chart, Impulse", "Surface Chart, Peak Force"));
    info.m_yMomentCells.push_back(std::make_shared<CLoadCell>());
    // Building again into the same list replaces it, so the two height-of-force entries keep their
    // indexes: 6 follows three accelerometer plots and three combined ones, and 12 follows five
    // more load-cell plots after that.
    BuildPlotCatalogue(info, catalogue, current);
    EXPECT_EQ(catalogue[6].m_text, "Moment Height of Force - Displacement");
    EXPECT_EQ(catalogue[12].m_text, "Moment Average Height of Force");
}

TEST(PlotCatalogue, TheFactoryMakesItsPlotsAndNothingForOtherKinds)
{
    // The cast gives null both for a missing plot and for one of an unrelated class, so one check
    // covers both. It would also accept a class derived from the named one.
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotAcceleration>(CreatePlot(22)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotVelocity>(CreatePlot(23)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotDisplacement>(CreatePlot(24)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotForceDeflection>(CreatePlot(25)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotEnergy>(CreatePlot(26)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotInitialStiffness>(CreatePlot(31)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotAhof>(CreatePlot(18)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotMomAhof>(CreatePlot(19)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotAhofDisp>(CreatePlot(20)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotMomAhofDisp>(CreatePlot(21)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotTotalForce>(CreatePlot(1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotSelectForces>(CreatePlot(2)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotGroupForce>(CreatePlot(4)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotRowForce>(CreatePlot(5)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotColForce>(CreatePlot(6)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotBarForce>(CreatePlot(7)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotBarImpulse>(CreatePlot(8)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotBarPeakForce>(CreatePlot(9)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotContourForce>(CreatePlot(10)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotCountourPeak>(CreatePlot(11)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotContourImpulse>(CreatePlot(12)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotSurfaceForce>(CreatePlot(13)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotSurfaceImpulse>(CreatePlot(14)));
    EXPECT_TRUE(std::dynamic_pointer_cast<CPlotSurfacePeakForce>(CreatePlot(15)));
    // These are gaps in the numbering and values outside it. The factory has to return null for
    // them rather than fall back to some plot, so callers must test the result.
    for (int kind : {0, 3, 16, 17, 27, 28, 32, -1})
        EXPECT_FALSE(CreatePlot(kind)) << kind;
}

} // namespace

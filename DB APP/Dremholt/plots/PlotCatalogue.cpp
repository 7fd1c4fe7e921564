// Building the plot catalogue and the plot factory.
#include "DB APP/Dremholt/plots/PlotCatalogue.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/plots/AhofPlots.h"
#include "DB APP/Dremholt/plots/ForceDeflectionPlots.h"
#include "DB APP/Dremholt/plots/ForcePlots.h"
#include "DB APP/Dremholt/plots/GridPlots.h"
#include "DB APP/Dremholt/plots/KinematicPlots.h"

namespace dremholt {

void BuildPlotCatalogue(const CTestInfo& testInfo, PlotCatalogue& catalogue, int& currentKind)
{
    using namespace plotkind;
    catalogue.clear();
    const bool accelerometers = !testInfo.m_accelerometers.empty();
    const bool loadCells = !testInfo.m_loadCells.empty();
    const bool moments = !testInfo.m_yMomentCells.empty();
    if (accelerometers) {
        catalogue.insert(catalogue.end(),
                         {{kAcceleration, "Acceleration"}, {kVelocity, "Velocity"}, {kDisplacement, "Displacement"}});
        currentKind = kAcceleration;
        if (loadCells) {
            catalogue.insert(catalogue.end(), {{kForceDeflection, "Force Displacement"},
                                               {kInitialStiffness, "Initial Stiffness"},
                                               {kEnergy, "Energy"}});
            catalogue.push_back(moments ? CPlotChoice(kMomAhofDisp, "Moment Height of Force - Displacement")
                                        : CPlotChoice(kAhofDisp, "Height of Force - Displacement"));
        }
    }
    if (!loadCells)
        return;
    catalogue.insert(catalogue.end(), {{kTotalForce, "Total Force"},
                                       {kSelectForces, "Individual Forces"},
                                       {kGroupForce, "Group Force"},
                                       {kRowForce, "Force by Rows"},
                                       {kColForce, "Force by Columns"}});
    currentKind = kTotalForce;
    catalogue.push_back(moments ? CPlotChoice(kMomAhof, "Moment Average Height of Force")
                                : CPlotChoice(kAhof, "Average Height of Force"));
    catalogue.insert(catalogue.end(), {{kBarForce, "3d Bar Animation, Force "},
                                       {kBarImpulse, "3d Bar Chart, Impulse"},
                                       {kBarPeakForce, "3d Bar Chart, Peak Force"}});
    const int layout = testInfo.m_barrier ? testInfo.m_barrier->GetLayoutKind() : CBarrier::kDefault;
    if (layout == CBarrier::kMgaLcb || layout == CBarrier::kMgaLca)
        return;
    catalogue.insert(catalogue.end(), {{kContourForce, "Contour Animation, Force"},
                                       {kContourPeak, "Contour Peak Force"},
                                       {kContourImpulse, "Contour Impulse"},
                                       {kSurfaceForce, "Surface Animation, Force"},
                                       {kSurfaceImpulse, "Surface Chart, Impulse"},
                                       {kSurfacePeakForce, "Surface Chart, Peak Force"}});
}

std::shared_ptr<CPlot> CreatePlot(int kind)
{
    using namespace plotkind;
    switch (kind) {
    case kTotalForce:
        return std::make_shared<CPlotTotalForce>();
    case kSelectForces:
        return std::make_shared<CPlotSelectForces>();
    case kGroupForce:
        return std::make_shared<CPlotGroupForce>();
    case kRowForce:
        return std::make_shared<CPlotRowForce>();
    case kColForce:
        return std::make_shared<CPlotColForce>();
    case kBarForce:
        return std::make_shared<CPlotBarForce>();
    case kBarImpulse:
        return std::make_shared<CPlotBarImpulse>();
    case kBarPeakForce:
        return std::make_shared<CPlotBarPeakForce>();
    case kContourForce:
        return std::make_shared<CPlotContourForce>();
    case kContourPeak:
        return std::make_shared<CPlotCountourPeak>();
    case kContourImpulse:
        return std::make_shared<CPlotContourImpulse>();
    case kSurfaceForce:
        return std::make_shared<CPlotSurfaceForce>();
    case kSurfaceImpulse:
        return std::make_shared<CPlotSurfaceImpulse>();
    case kSurfacePeakForce:
        return std::make_shared<CPlotSurfacePeakForce>();
    case kAhof:
        return std::make_shared<CPlotAhof>();
    case kMomAhof:
        return std::make_shared<CPlotMomAhof>();
    case kAhofDisp:
        return std::make_shared<CPlotAhofDisp>();
    case kMomAhofDisp:
        return std::make_shared<CPlotMomAhofDisp>();
    case kAcceleration:
        return std::make_shared<CPlotAcceleration>();
    case kVelocity:
        return std::make_shared<CPlotVelocity>();
    case kDisplacement:
        return std::make_shared<CPlotDisplacement>();
    case kForceDeflection:
        return std::make_shared<CPlotForceDeflection>();
    case kEnergy:
        return std::make_shared<CPlotEnergy>();
    case kInitialStiffness:
        return std::make_shared<CPlotInitialStiffness>();
    default:
        return nullptr;
    }
}

} // namespace dremholt

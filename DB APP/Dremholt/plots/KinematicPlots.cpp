// The kinematic plots.
#include "DB APP/Dremholt/plots/KinematicPlots.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/Comparison.h"
#include "yq/signal/NSignal.h"

#include <cstdio>
#include <exception>
#include <string>

namespace dremholt {

namespace {

std::string Senatt(const CAccelerometer& accelerometer)
{
    return accelerometer.m_record ? accelerometer.m_record->GetSENATT() : std::string();
}

int CurveNumber(const CAccelerometer& accelerometer)
{
    return accelerometer.m_record ? accelerometer.m_record->GetCURNO() : 0;
}

bool IsPlotted(const std::shared_ptr<CAccelerometer>& accelerometer)
{
    return accelerometer && accelerometer->m_signal && accelerometer->m_plotted == 1;
}

void Axes(CPlot& plot, const char* title, const char* yLabel)
{
    plot.m_title = title;
    plot.m_xLabel = "Time (Seconds)";
    plot.m_yLabel = yLabel;
    plot.m_zLabel.clear();
}

} // namespace

std::shared_ptr<yq::CNSignal> MomentumVelocity(CTestInfo& info)
{
    const auto& total = info.m_barrier ? info.m_barrier->GetTotalForce() : nullptr;
    if (!total)
        return nullptr;
    const int weight = info.m_vehicle ? info.m_vehicle->GetVEHTWT() : 0;
    if (weight <= 0) {
        // 3.6 / VEHTWT would be infinite or turn the curve round.
        info.m_messages.push_back("No vehicle test weight: the Momentum curve cannot be computed");
        return nullptr;
    }
    auto velocity = std::make_shared<yq::CNSignal>();
    velocity->AssignFrom(total);
    velocity->Integrate();
    double factor = 3.6 / weight;
    if (!velocity->GetYData().empty() && velocity->GetYData().back() > 0.0)
        factor = -factor;
    velocity->ScaleY(factor);
    velocity->SetYUnits("KILOMETERS/HOUR");
    velocity->SetYType("VELOCITY");
    velocity->AddConstantY(info.m_test ? info.m_test->GetCLSSPD() : 0.0);
    return velocity;
}

bool CPlotAcceleration::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    try {
        for (const auto& accelerometer : info.m_accelerometers) {
            if (!IsPlotted(accelerometer))
                continue;
            auto filtered = std::make_shared<yq::CNSignal>(*accelerometer->m_signal);
            if (filtered->FilterCfc(60)) {
                series.push_back(filtered);
                names.push_back(Senatt(*accelerometer));
            } else {
                info.m_messages.push_back("Unable to Filter Accelerometer " +
                                          std::to_string(CurveNumber(*accelerometer)));
            }
        }
    } catch (const std::exception& error) {
        info.m_messages.push_back(error.what());
        return false;
    }
    if (series.size() == 1)
        m_subtitle += series.front()->GetSensorAttachment() + ", curve " +
                      std::to_string(series.front()->GetCurveNumber());
    return true;
}

void CPlotAcceleration::SetTitles()
{
    Axes(*this, "Vehicle Acceleration", "Acceleration (G's)");
}

bool CPlotVelocity::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    try {
        std::shared_ptr<yq::CNSignal> reference;
        if (!info.m_loadCells.empty()) {
            if (auto momentum = MomentumVelocity(info)) {
                series.push_back(momentum);
                names.push_back("Momentum");
                reference = std::make_shared<yq::CNSignal>(*momentum);
                if (info.m_spanStartIndex >= info.m_spanStopIndex)
                    FindForceSpan(info, info.m_spanStartIndex, info.m_spanStopIndex);
                const int nfp = reference->GetNFP();
                reference->TruncateIndex(nfp + info.m_spanStartIndex, nfp + info.m_spanStopIndex);
            }
        }
        for (const auto& accelerometer : info.m_accelerometers) {
            if (!IsPlotted(accelerometer))
                continue;
            auto velocity = std::make_shared<yq::CNSignal>(*accelerometer->m_signal);
            velocity->Integrate();
            series.push_back(velocity);
            if (reference) {
                yq::CComparison comparison;
                comparison.Compare(reference, velocity);
                char legend[256];
                std::snprintf(legend, sizeof legend, "%s (%.1f)", Senatt(*accelerometer).c_str(),
                              100.0 * comparison.GetCorrelation());
                names.push_back(legend);
            } else {
                names.push_back(Senatt(*accelerometer));
            }
        }
    } catch (const std::exception& error) {
        info.m_messages.push_back(error.what());
        return false;
    }
    return !series.empty();
}

void CPlotVelocity::SetTitles()
{
    Axes(*this, "Velocity", "Velocity (kmph)");
}

bool CPlotDisplacement::Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names)
{
    if (!testInfo)
        return false;
    CTestInfo& info = *testInfo;
    try {
        if (!info.m_loadCells.empty()) {
            if (auto momentum = MomentumVelocity(info)) {
                momentum->Integrate();
                series.push_back(momentum);
                names.push_back("Momentum");
            }
        }
        for (const auto& accelerometer : info.m_accelerometers) {
            if (!IsPlotted(accelerometer))
                continue;
            auto displacement = std::make_shared<yq::CNSignal>(*accelerometer->m_signal);
            displacement->Integrate();
            displacement->Integrate();
            series.push_back(displacement);
            names.push_back(Senatt(*accelerometer));
        }
    } catch (const std::exception& error) {
        info.m_messages.push_back(error.what());
    }
    m_subtitle = names.size() == 1 ? names.front() : std::string();
    return !series.empty();
}

void CPlotDisplacement::SetTitles()
{
    Axes(*this, "Vehicle Displacement", "Displacement (mm)");
}

} // namespace dremholt

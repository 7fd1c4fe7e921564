// Small test records for the plots: a barrier of the standard 4 x 9 face,
// load cells with given forces, accelerometers with given accelerations.
#pragma once

#include "DB APP/Farzenko/model/TestInfo.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/tests/SignalMaker.h"

#include <memory>
#include <string>
#include <vector>

namespace farzenko::test {

inline std::shared_ptr<yq::CNSignal> Shared(yq::CNSignal s)
{
    return std::make_shared<yq::CNSignal>(std::move(s));
}

inline std::shared_ptr<yq::CNSignal> Force(const std::vector<double>& y, double del, int nfp = 0)
{
    auto force = yq::test::UniformSignal(y, del, nfp);
    force.SetYUnits("NEWTONS");
    force.SetYType("FORCE");
    return Shared(force);
}

// A record with a test (closing speed, km/h), a vehicle (test weight, kg) and the default barrier.
inline std::shared_ptr<CTestInfo> Record(double closingSpeed = 56.0, int testWeight = 1000)
{
    auto info = std::make_shared<CTestInfo>();
    info->m_Test = std::make_shared<yq::veh::CTest>();
    info->m_Test->SetCLSSPD(closingSpeed);
    info->m_Test->SetTestNumber(401);
    info->m_Vehicle = std::make_shared<yq::veh::CVehicle>();
    info->m_Vehicle->SetVEHTWT(testWeight);
    info->m_Barrier = std::make_shared<CBarrier>();
    return info;
}

// A placed load cell of the force; the barrier's total force is the sum of the cells added so far.
inline void AddLoadCell(CTestInfo& info, int row, int column, const std::shared_ptr<yq::CNSignal>& force)
{
    auto cell = std::make_shared<CLoadCell>();
    cell->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
    cell->m_Channel->SetSENATT(info.m_Barrier->CellName(row, column));
    cell->m_Signal = force;
    cell->m_Row = row;
    cell->m_Column = column;
    cell->m_CellIndex = info.m_Barrier->CellIndex(row, column);
    info.m_LoadCells.push_back(cell);
    if (!info.m_Barrier->m_TotalForce || info.m_Barrier->m_TotalForce->GetYData().empty())
        info.m_Barrier->m_TotalForce = std::make_shared<yq::CNSignal>(*force);
    else
        info.m_Barrier->m_TotalForce->AddSignal(*force);
}

// An accelerometer of a constant acceleration (g) from the initial velocity (km/h), sampled every del seconds.
inline std::shared_ptr<CAccelerometer> AddAccelerometer(CTestInfo& info, int curve, const std::string& senatt,
                                                        double g, int samples, double del, double initialKph = 0.0)
{
    auto accelerometer = std::make_shared<CAccelerometer>();
    accelerometer->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
    accelerometer->m_Channel->SetCURNO(curve);
    accelerometer->m_Channel->SetSENATT(senatt);
    auto signal = yq::test::UniformSignal(std::vector<double>(static_cast<std::size_t>(samples), g), del);
    signal.SetYUnits("G'S");
    signal.SetYType("ACCELERATION");
    signal.SetInitialVelocity(initialKph);
    signal.SetCurveNumber(curve);
    signal.SetSensorAttachment(senatt);
    signal.SetFilterClass(60);
    accelerometer->m_Signal = Shared(signal);
    info.m_Accelerometers.push_back(accelerometer);
    if (info.m_DisplacementCurve == -1)
        info.m_DisplacementCurve = curve;
    return accelerometer;
}

} // namespace farzenko::test

// The computing steps the plots share: working copies, the time shift, the
// displacement sensor, the vehicle's test weight.
#pragma once

#include "DB APP/Farzenko/model/TestInfo.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <memory>
#include <optional>
#include <string>

namespace farzenko::steps {

// A copy the plot may change; the record's signal stays as it is.
inline std::shared_ptr<yq::CNSignal> WorkingCopy(const std::shared_ptr<yq::CNSignal>& source)
{
    auto copy = std::make_shared<yq::CNSignal>();
    copy->AssignFrom(source);
    return copy;
}

inline void Shift(const CTestInfo& info, yq::CNSignal& signal)
{
    if (info.m_TimeShiftOn)
        signal.AddConstantX(info.m_TimeShift);
}

inline std::shared_ptr<CAccelerometer> DisplacementSensor(const CTestInfo& info)
{
    auto sensor = info.FindAccelerometer(info.m_DisplacementCurve);
    return sensor && sensor->m_Signal ? sensor : nullptr;
}

inline std::string Senatt(const CAccelerometer& accelerometer)
{
    return accelerometer.m_Channel ? accelerometer.m_Channel->GetSENATT() : std::string();
}

// The vehicle's test weight in kg; none (and the message) when the record has
// no vehicle or a weight of 0 or less, which the estimates would divide by.
inline std::optional<double> TestWeight(CTestInfo& info, const std::string& without)
{
    if (info.m_Vehicle && info.m_Vehicle->GetVEHTWT() > 0)
        return static_cast<double>(info.m_Vehicle->GetVEHTWT());
    info.m_Messages.push_back("No vehicle test weight (VEHTWT): " + without);
    return std::nullopt;
}

inline double ClosingSpeed(const CTestInfo& info)
{
    return info.m_Test ? info.m_Test->GetCLSSPD() : 0.0;
}

inline std::shared_ptr<yq::CNSignal> TotalForce(const CTestInfo& info)
{
    return info.m_Barrier ? info.m_Barrier->m_TotalForce : nullptr;
}

} // namespace farzenko::steps

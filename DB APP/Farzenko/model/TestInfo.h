// The record of Farzenko's open test: its records, load cells and
// accelerometers, and what the user and the computations set on it.
#pragma once

#include "DB APP/Farzenko/model/Barrier.h"
#include "DB APP/Farzenko/model/LoadCell.h"
#include "DB APP/Farzenko/model/Stiffness.h"

#include <memory>

namespace yq {
class CDataAgent;
class CVehicleTest;
namespace veh {
class CTest;
class CVehicle;
} // namespace veh
} // namespace yq

namespace farzenko {

class CTestInfo {
public:
    virtual ~CTestInfo() = default;

    // Read each channel by curve number through the agent, in list order; a
    // channel that cannot be read is reported once and taken out of its
    // list. Load cells are filtered to CFC 60. True when every channel was read.
    bool ReadLoadCells(yq::CDataAgent& agent, Messages& messages);
    bool ReadAccelerometers(yq::CDataAgent& agent, Messages& messages);
    // Row, column and cell index of every load cell from its SENATT (-1 when it gives none).
    bool AssignLoadCellPositions();
    // The samples of the displacement sensor's doubly integrated signal
    // nearest to the start and end distances; errors go to m_Messages.
    bool ComputeDisplacementRegion();
    // The first accelerometer with the curve number, or none.
    std::shared_ptr<CAccelerometer> FindAccelerometer(int curveNumber) const;

    int m_DisplacementCurve{-1};
    int m_RegionStart{0};
    int m_RegionStop{0};
    int m_RegionNFP{0};
    double m_RegionDEL{0.0};
    double m_StartDistance{0.0}; // mm
    double m_RegionStartTime{0.0};
    double m_RegionStopTime{0.0};
    double m_EndDistance{400.0}; // mm
    bool m_TimeShiftOn{false};
    double m_TimeShift{0.0}; // s
    double m_Kw400{0.0};     // N/mm
    bool m_Kw400Computed{false}; // m_Kw400 holds a computed value (kept when a later computation fails)
    CStiffnessFit m_Stiffness;
    Accelerometers m_Accelerometers;
    LoadCells m_LoadCells;
    Messages m_Messages;
    std::shared_ptr<yq::veh::CTest> m_Test;
    std::shared_ptr<yq::veh::CVehicle> m_Vehicle;
    std::shared_ptr<CBarrier> m_Barrier;
};

// The steps of opening a test that fill the record: the load cells by
// SENATT, AXIS and DASTAT (questionable data used with a warning, or left
// out when skipQdData), the accelerometers by YUNITS, DASTAT, AXIS and
// SENATT, and the vehicle's texts from the first accelerometer's (or load
// cell's) channel header.
void CollectLoadCells(const yq::CVehicleTest& test, bool skipQdData, CTestInfo& info, Messages& messages);
void CollectAccelerometers(const yq::CVehicleTest& test, CTestInfo& info);
void SetVehicleDescription(CTestInfo& info);

} // namespace farzenko

// A barrier load cell and a vehicle accelerometer of the open test.
#pragma once

#include "yq/model/veh/Instrumentation.h"
#include "yq/signal/NSignal.h"

#include <memory>
#include <vector>

namespace farzenko {

// Row 0 is the barrier's top row, column 0 its leftmost; -1 while the name gives no place.
class CLoadCell {
public:
    virtual ~CLoadCell() = default;

    std::shared_ptr<yq::CNSignal> m_Signal;
    std::shared_ptr<yq::veh::CInstrumentation> m_Channel; // its SENATT is the cell's name
    int m_Row{-1};
    int m_Column{-1};
    int m_CellIndex{-1};
};

class CAccelerometer {
public:
    virtual ~CAccelerometer() = default;

    std::shared_ptr<yq::CNSignal> m_Signal;
    std::shared_ptr<yq::veh::CInstrumentation> m_Channel;
    int m_TestNumber{0};
    bool m_Selected{true}; // drawn by the kinematic plots
};

using LoadCells = std::vector<std::shared_ptr<CLoadCell>>;
using Accelerometers = std::vector<std::shared_ptr<CAccelerometer>>;
using Messages = std::vector<std::string>;

} // namespace farzenko

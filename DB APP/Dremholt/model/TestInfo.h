// What Dremholt knows of a loaded barrier test: its channel lists and signals, the barrier model, the time span and the animation state.
#pragma once

#include "DB APP/Dremholt/model/Animate.h"
#include "DB APP/Dremholt/model/Barrier.h"
#include "DB APP/Dremholt/model/LoadCell.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CDataAgent;
namespace veh {
class CTest;
class CVehicle;
} // namespace veh
} // namespace yq

namespace dremholt {

using Accelerometers = std::vector<std::shared_ptr<CAccelerometer>>;
using Messages = std::vector<std::string>;

// The readers never throw: a channel the agent cannot read is reported in the
// messages with its SENATT and taken out of its list, so that every cell left
// holds a signal; a filter or truncation error is reported and the channel
// kept as read.
class CTestInfo {
public:
    virtual ~CTestInfo() = default;

    // Read each list's channels by curve number through the agent, in list
    // order (moment cells: the Y-moment cells, then the Z-moment cells);
    // truncated when asked, force and moment cells filtered to CFC 60. True
    // when every channel was read.
    bool ReadLoadCells(yq::CDataAgent& agent, Messages& messages);
    bool ReadMomentCells(yq::CDataAgent& agent, Messages& messages);
    bool ReadAccelerometers(yq::CDataAgent& agent, Messages& messages);
    // Cuts the signal to the chosen minimum and maximum times (or its own
    // ends); errors go to this object's messages.
    void TruncateSignal(const std::shared_ptr<yq::CNSignal>& signal);
    // Row, column and cell number of every load cell and Y-moment cell from its SENATT.
    void AssignCellPositions();

    int m_displacementSensor{-1}; // CURNO of the accelerometer that gives the displacement
    int m_spanStartIndex{0};      // samples from the first; both 0: not chosen
    int m_spanStopIndex{0};
    bool m_truncateAll{false};
    bool m_useMinTime{false};
    bool m_useMaxTime{false};
    double m_minTime{0.0}; // s
    double m_maxTime{0.0};
    Accelerometers m_accelerometers;
    LoadCells m_loadCells;
    LoadCells m_yMomentCells;
    LoadCells m_zMomentCells;
    Messages m_messages;
    std::shared_ptr<yq::veh::CTest> m_test;
    std::shared_ptr<yq::veh::CVehicle> m_vehicle;
    std::shared_ptr<CBarrier> m_barrier;
    CAnimate m_animate;

private:
    template <class Channel>
    bool ReadChannels(std::vector<std::shared_ptr<Channel>>& list, yq::CDataAgent& agent, Messages& messages,
                      bool filter);
};

} // namespace dremholt

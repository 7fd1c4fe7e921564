// A barrier's load cell and a vehicle accelerometer of the loaded test, and the searches over their lists.
#pragma once

#include "yq/model/veh/Instrumentation.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <memory>

namespace dremholt {

// A force or moment cell: row 0 is the barrier's top row; -1 while the name
// gives no place. The cell number is row x column count + column.
class CLoadCell {
public:
    virtual ~CLoadCell() = default;

    std::shared_ptr<yq::CNSignal> m_signal;
    std::shared_ptr<yq::veh::CInstrumentation> m_record;
    int m_row{-1};
    int m_column{-1};
    int m_cellNumber{-1};
};

class CAccelerometer {
public:
    virtual ~CAccelerometer() = default;

    std::shared_ptr<yq::CNSignal> m_signal;
    std::shared_ptr<yq::veh::CInstrumentation> m_record;
    int m_testNumber{0};
    int m_plotted{1}; // 1 while it is plotted
};

// The first cell in [first, last) with the cell number, or last.
template <class It>
It FindLoadCell(It first, It last, int cellNumber)
{
    return std::find_if(first, last, [cellNumber](const auto& cell) { return cell && cell->m_cellNumber == cellNumber; });
}

// The first accelerometer in [first, last) whose record has the curve number, or last.
template <class It>
It FindAccelerometer(It first, It last, int curveNumber)
{
    return std::find_if(first, last, [curveNumber](const auto& accelerometer) {
        return accelerometer && accelerometer->m_record && accelerometer->m_record->GetCURNO() == curveNumber;
    });
}

} // namespace dremholt

// Load cells for the tests: a record with SENATT, CURNO and DASTAT, and a signal named by it.
#pragma once

#include "DB APP/Dremholt/model/LoadCell.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace dremholt::test {

inline std::shared_ptr<CLoadCell> Cell(const std::string& senatt, int curno = 1, const std::string& dastat = "AM")
{
    auto cell = std::make_shared<CLoadCell>();
    cell->m_record = std::make_shared<yq::veh::CInstrumentation>();
    cell->m_record->SetSENATT(senatt);
    cell->m_record->SetCURNO(curno);
    cell->m_record->SetDASTAT(dastat);
    cell->m_signal = std::make_shared<yq::CNSignal>();
    cell->m_signal->SetSignalLabel(senatt);
    cell->m_signal->SetSensorAttachment(senatt);
    return cell;
}

inline std::vector<std::shared_ptr<CLoadCell>> Cells(std::initializer_list<std::string> names)
{
    std::vector<std::shared_ptr<CLoadCell>> cells;
    for (const auto& name : names)
        cells.push_back(Cell(name));
    return cells;
}

// Six-character names LCrrcc for rows and columns 1 to the counts.
inline std::vector<std::shared_ptr<CLoadCell>> SixCharacterCells(int rows, int columns)
{
    std::vector<std::shared_ptr<CLoadCell>> cells;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c) {
            char name[32];
            std::snprintf(name, sizeof name, "LC%.2d%.2d", r, c);
            cells.push_back(Cell(name));
        }
    return cells;
}

} // namespace dremholt::test

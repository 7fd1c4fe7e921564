// Small barrier tests built by hand for the plot tests: cells with known forces on a known grid.
#pragma once

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/signal/NSignal.h"

#include <memory>
#include <string>
#include <vector>

namespace dremholt::test {

// A force sampled every millisecond from point nfp on.
inline std::shared_ptr<yq::CNSignal> Force(const std::vector<double>& y, int nfp = 0)
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetDEL(0.001f);
    signal->SetNFP(nfp);
    signal->SetNLP(nfp + static_cast<int>(y.size()) - 1);
    std::vector<double> x;
    for (std::size_t i = 0; i < y.size(); ++i)
        x.push_back((nfp + static_cast<double>(i)) * 0.001);
    signal->SetXYData(x, y);
    return signal;
}

inline std::shared_ptr<CLoadCell> Cell(const std::string& name, int row, int column, int columns,
                                       const std::vector<double>& y)
{
    auto cell = std::make_shared<CLoadCell>();
    cell->m_record = std::make_shared<yq::veh::CInstrumentation>();
    cell->m_record->SetSENATT(name);
    cell->m_signal = Force(y);
    cell->m_row = row;
    cell->m_column = column;
    cell->m_cellNumber = row * columns + column;
    return cell;
}

// 3 rows x 4 columns; row 1 has no cells:
//   row 0: LCA1 {1,2,3} | LCA2 {5,5,5} | LCA3 {10,20,30} | -
//   row 2: LCC1 {100,200,300} | - | - | LCC4 {1000,2000,3000}
inline std::shared_ptr<CTestInfo> ThreeByFour()
{
    auto info = std::make_shared<CTestInfo>();
    info->m_barrier = std::make_shared<CBarrier>();
    info->m_barrier->SetGrid(3, 4);
    info->m_loadCells = {Cell("LCA1", 0, 0, 4, {1, 2, 3}), Cell("LCA2", 0, 1, 4, {5, 5, 5}),
                         Cell("LCA3", 0, 2, 4, {10, 20, 30}), Cell("LCC1", 2, 0, 4, {100, 200, 300}),
                         Cell("LCC4", 2, 3, 4, {1000, 2000, 3000})};
    info->m_barrier->SumForces(info->m_loadCells);
    return info;
}

} // namespace dremholt::test

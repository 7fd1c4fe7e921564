// The summary's grid: one row per test with its channel counts.
#pragma once

#include "DB APP/Gilvarro/app/SortingGrid.h"

namespace gilvarro {

// 7 columns: "TEST\nNUMBER", "TOTAL\nSIGNALS", "AM\nSTATUS", "OTHER\nSTATUS"
// (not sorted), "UNIQUE\nSIGNALS", "COMMON\nSIGNALS", "SHARED\nSIGNALS", in
// the grid's default font.
class CSummaryGrid : public CSortingGrid {
public:
    void OnSetup() override;
    // The relative widths (50, then 25) stretched over all columns.
    void FitColumns();
};

} // namespace gilvarro

// The summary's grid: columns, headings and widths.
#include "DB APP/Gilvarro/app/SummaryGrid.h"

namespace gilvarro {

// Sets up seven sortable-grid columns and fits them to the window; FitColumns restores the
// relative widths first, so repeated fits start from the same proportions.
void CSummaryGrid::OnSetup()
{
    SetUpListGrid(*this, 7, false, 30, 17);
    ResetSort();
    SetHeadings(*this, 0,
                {"TEST\nNUMBER", "TOTAL\nSIGNALS", "AM\nSTATUS", "OTHER\nSTATUS", "UNIQUE\nSIGNALS", "COMMON\nSIGNALS",
                 "SHARED\nSIGNALS"});
    FitColumns();
}

void CSummaryGrid::FitColumns()
{
    SetWidths(*this, 0, {50, 25, 25, 25, 25, 25, 25});
    FitToWindow(0, 6);
}

} // namespace gilvarro

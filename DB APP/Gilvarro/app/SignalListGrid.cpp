// The signal list's grids: columns, headings, widths and their stretch over the window.
#include "DB APP/Gilvarro/app/SignalListGrid.h"

#include "platform/grid/GridDefs.h"
#include "platform/grid/UGCell.h"
#include "yq/model/Database.h"

namespace gilvarro {

void CSignalListGrid::OnSetup()
{
    SetUpListGrid(*this, 14, true, 20, 15);
    ResetSort();
    SetHeadings(*this, 0,
                {"TSTNO", "CURNO", "NFP", "NLP", "DELT", "PREFIL", "PREMAX", "PREMIN", "INSRAT", "CHLMAX", "INIVEL",
                 "NAME", "INSCOM", "INSMAN"});
    // Signal names are longer than their column: a cut name ends in an ellipsis.
    platform::grid::CUGCell name;
    GetColDefault(11, &name);
    name.SetCellTypeEx(platform::grid::UGCT_NORMALELLIPSIS);
    SetColDefault(11, &name);
    FitColumns();
}

void CSignalListGrid::FitColumns()
{
    SetWidths(*this, 0, {25, 25, 20, 20, 20, 25, 25, 25, 25, 25, 25, 25, 0, 0});
    FitToWindow(0, 11);
}

void CSignalTitleGrid::OnSetup()
{
    SetUpListGrid(*this, 21, true, 20, 15);
    if (m_databaseCode == yq::CDatabase::kVehicle) {
        QuickSetText(0, -1, "VEHNO");
        QuickSetText(3, -1, "SENLOC");
        QuickSetText(4, -1, "SENLOCD");
    } else if (m_databaseCode == yq::CDatabase::kComponent) {
        QuickSetText(1, -1, "CMPNO");
        QuickSetText(2, -1, "CNFNO");
    }
    SetHeadings(*this, 5,
                {"SENTYP", "SENTYPD", "SENATT", "SENATTD", "AXIS", "AXISD", "XUNITS", "XUNITSD", "XTYPE", "YUNITS",
                 "YUNITSD", "YTYPE", "DASTAT", "DASTATD", "CHSTAT", "CHSTATD"});
    FitColumns();
}

void CSignalTitleGrid::FitColumns()
{
    // Columns 0 to 4 by the database; 4 (SENLOCD) and the descriptions stay
    // hidden. Biomechanics stretches from SENTYP on, so that its heading is
    // not cut at a fixed 25 pixels.
    int first = 5;
    if (m_databaseCode == yq::CDatabase::kVehicle) {
        SetWidths(*this, 0, {25, 0, 0, 25, 0});
        first = 0;
    } else if (m_databaseCode == yq::CDatabase::kComponent) {
        SetWidths(*this, 0, {0, 25, 25, 0, 0});
        first = 1;
    } else {
        SetWidths(*this, 0, {0, 0, 0, 0, 0});
    }
    SetWidths(*this, 5, {25, 0, 25, 0, 25, 0, 25, 0, 25, 25, 0, 25, 25, 0, 25, 0});
    FitToWindow(first, 19);
}

} // namespace gilvarro

// The two grids of the signal list: the chosen kinds' channels and the descriptor of the first one.
#pragma once

#include "DB APP/Gilvarro/app/SortingGrid.h"

namespace gilvarro {

// 14 columns, one row per channel: TSTNO, CURNO, NFP, NLP, DELT, PREFIL,
// PREMAX, PREMIN, INSRAT, CHLMAX, INIVEL, NAME and the hidden INSCOM and
// INSMAN; the rows stay in the order added until a heading is pressed.
class CSignalListGrid : public CSortingGrid {
public:
    void OnSetup() override;
    // The relative widths of the setup, stretched over columns 0 to 11.
    void FitColumns();
};

// 21 columns, one row: the descriptor of the database's records with the
// descriptions (hidden). VEHNO, SENLOC (and SENLOCD, hidden) show for vehicles
// only, CMPNO and CNFNO for components only; biomechanics starts at SENTYP.
class CSignalTitleGrid : public platform::grid::CUGCtrl {
public:
    // Before the grid is attached: its setup reads the code.
    void SetDatabaseCode(int code) { m_databaseCode = code; }
    int GetDatabaseCode() const { return m_databaseCode; }

    void OnSetup() override;
    // The relative widths of the database, stretched over its columns (vehicle
    // 0 to 19, component 1 to 19, biomechanics 5 to 19).
    void FitColumns();

private:
    int m_databaseCode{2};
};

} // namespace gilvarro

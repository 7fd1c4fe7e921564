// The Signal List dialog: every channel of the chosen kinds with the descriptor of the first one above.
#pragma once

#include "DB APP/Gilvarro/app/SignalListGrid.h"
#include "DB APP/Gilvarro/core/SignalKinds.h"
#include "yqres/common/ResizeDlg.h"

namespace gilvarro {

// Dialog 130, resizable: the title grid (1001) over the list grid (1002) and
// OK. Exactly one of the setters hands over the records and the database;
// without one the grids stay empty. The records are the dialog's own copies.
class CSignalList : public CResizeDlg {
public:
    explicit CSignalList(platform::ui::CWnd* parent = nullptr);
    ~CSignalList() override;

    void SetBioSignals(Records<yq::bio::CInstrumentation> records);
    void SetComSignals(Records<yq::com::CInstrumentation> records);
    void SetVehSignals(Records<yq::veh::CInstrumentation> records);
    int GetDatabaseCode() const { return m_databaseCode; }

    CSignalTitleGrid& GetTitleGrid() { return m_titleGrid; }
    CSignalListGrid& GetListGrid() { return m_listGrid; }

protected:
    bool OnInitDialog() override;
    void OnSize(platform::ui::UINT type, int cx, int cy) override;

private:
    template <class Record>
    void Fill(const Records<Record>& records);

    int m_databaseCode{2};
    CSignalListGrid m_listGrid;
    CSignalTitleGrid m_titleGrid;
    Records<yq::bio::CInstrumentation> m_bioSignals;
    Records<yq::com::CInstrumentation> m_comSignals;
    Records<yq::veh::CInstrumentation> m_vehSignals;
};

} // namespace gilvarro

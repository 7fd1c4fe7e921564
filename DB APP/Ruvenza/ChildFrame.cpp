// Ruvenza's child frame and its query bar.
#include "DB APP/Ruvenza/ChildFrame.h"

#include "DB APP/Ruvenza/Resource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

#include <limits>

namespace ruvenza {

using namespace platform::ui;

// Sets up the query bar of a child window and translates between schema names and positions in its
// database box. On creation the frame builds the bar, reads the last used schema from the profile
// and selects the matching entry. A failure of the frame or the bar returns -1 before any control
// is touched.
void CMyDialogBar::OnUpdateCmdUI(CFrameWnd*, bool)
{
}

int DatabaseIndexOfSchema(const std::string& schema)
{
    if (schema == "BIODB")
        return 0;
    if (schema == "COMDB")
        return 1;
    return 2;
}

std::string SchemaOfDatabaseIndex(int index)
{
    switch (index) {
    case 0:
        return "BIODB";
    case 1:
        return "COMDB";
    case 2:
        return "VEHDB";
    default:
        return {};
    }
}

int CChildFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CMDIChildWnd::OnCreate(cs) == -1)
        return -1;
    if (!DialogBar.Create(this, IDD_DIALOGBAR, CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, IDD_DIALOGBAR))
        return -1;
    // The condition boxes take a condition of any length, which List INST reads whole.
    for (const int id : {IDC_INST_CONDITION, IDC_TEST_CONDITION})
        if (auto* box = DialogBar.GetDlgItemAs<CEdit>(id))
            box->LimitText(std::numeric_limits<int>::max());
    // Must run before the box is filled, since the selection depends on it; without an application
    // object the name stays empty and index 2 is selected.
    if (CWinApp* app = CWinApp::Get())
        m_strSubDbName = app->GetProfile().GetProfileString("Settings", "SubDbName", m_strSubDbName);
    if (auto* combo = DialogBar.GetDlgItemAs<CComboBox>(IDC_DBNAME)) {
        // The order of these names must match the indexes of DatabaseIndexOfSchema and
        // SchemaOfDatabaseIndex.
        for (const char* name : {"BIOMECHANICS", "COMPONENT", "VEHICLE"})
            combo->AddString(name);
        combo->SetCurSel(DatabaseIndexOfSchema(m_strSubDbName));
    }
    if (auto* production = DialogBar.GetDlgItemAs<CButton>(IDC_PRODUCTION))
        production->SetCheck(BST_CHECKED);
    return 0;
}

} // namespace ruvenza

// A Ruvenza child window: its query bar (dialog bar 103) above the list pane.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"

#include <string>

namespace ruvenza {

// The query bar. The framework never enables or disables its controls by
// itself (no button is greyed for lack of a handler): only the views do.
class CMyDialogBar : public platform::ui::CDialogBar {
public:
    void OnUpdateCmdUI(platform::ui::CFrameWnd* target, bool disableIfNoHandler) override;
};

// The bar's clicks go as commands to the child window's active view.
class CChildFrame : public platform::ui::CMDIChildWnd {
public:
    CMyDialogBar DialogBar;

    // The database of the last listing, as the profile had it when the window opened.
    const std::string& GetSubDbName() const { return m_strSubDbName; }

protected:
    int OnCreate(platform::ui::CREATESTRUCT* cs) override;

private:
    std::string m_strSubDbName;
};

// The combo index of a schema name: "BIODB" 0, "COMDB" 1, anything else
// (compared exactly, so "vehdb" and "" too) 2, the vehicle database.
int DatabaseIndexOfSchema(const std::string& schema);
// "BIODB", "COMDB", "VEHDB" for the combo indexes 0, 1, 2; empty for any other.
std::string SchemaOfDatabaseIndex(int index);

} // namespace ruvenza

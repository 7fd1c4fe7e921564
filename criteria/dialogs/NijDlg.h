// The options dialog of the Nij criterion: out-of-position reference values and the old coordinate system.
#pragma once

#include "platform/ui/Dialog.h"

// The caller sets the two options, runs DoModal and reads them back on IDOK;
// Cancel leaves them as they were.
class YqNijDlg : public platform::ui::CDialog {
public:
    explicit YqNijDlg(platform::ui::CWnd* parent = nullptr);

    bool m_oldCoordinateSystem{false};
    bool m_outOfPosition{false};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void LoadControls();
    void OnClickedOk();

    int m_checkOutOfPosition{0};
    int m_checkOldCoordinateSystem{0};
    bool m_initialised{false};
};

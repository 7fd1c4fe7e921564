// The options dialog of the FMVSS 208 neck criteria: advanced and out-of-position reference values, old coordinate system.
#pragma once

#include "platform/ui/Dialog.h"

// The caller sets the three options, runs DoModal and reads them back on IDOK;
// Cancel leaves them as they were.
class YqNeck208Dlg : public platform::ui::CDialog {
public:
    explicit YqNeck208Dlg(platform::ui::CWnd* parent = nullptr);

    bool m_oldCoordinateSystem{false};
    bool m_outOfPosition{false};
    bool m_useAdvancedValues{true};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void LoadControls();
    void OnClickedOk();

    int m_checkUseAdvancedValues{0};
    int m_checkOutOfPosition{0};
    int m_checkOldCoordinateSystem{0};
    bool m_initialised{false};
};

// The options dialog of the tibia index: the Y moment correction.
#pragma once

#include "platform/ui/Dialog.h"

// The owner sets the switch from its criteria, runs DoModal and on IDOK copies
// it back into each of its tibia index objects; Cancel changes nothing.
class CTibiaIndexOptionsDlg : public platform::ui::CDialog {
public:
    explicit CTibiaIndexOptionsDlg(platform::ui::CWnd* parent = nullptr);

    bool m_applyYMomentCorrection{false};

protected:
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
};

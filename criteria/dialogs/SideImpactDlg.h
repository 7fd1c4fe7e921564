// The options dialog of the side-impact criteria: the struck side from the impact angle, or fixed left or right.
#pragma once

#include "platform/ui/Dialog.h"

// The caller copies its two flags in, runs DoModal and copies them back on
// IDOK; Cancel leaves them as they were.
class YqSideImpactDlg : public platform::ui::CDialog {
public:
    explicit YqSideImpactDlg(platform::ui::CWnd* parent = nullptr);

    bool m_leftSide{true};
    bool m_automaticOrientation{true};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void OnOkClicked();

    int m_orientationChoice{0};
};

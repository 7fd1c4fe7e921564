// The options dialog of the viscous criterion: the test configuration and the computation method.
#pragma once

#include "platform/ui/Dialog.h"

// The caller copies its four options in, runs DoModal and copies them back on
// IDOK; Cancel leaves them as they were.
class YqVcDlg : public platform::ui::CDialog {
public:
    explicit YqVcDlg(platform::ui::CWnd* parent = nullptr);

    bool m_frontal{true};             // a frontal test
    bool m_leftSide{true};            // in a side test, the left side is struck
    bool m_automaticOrientation{true}; // the configuration comes from the test's impact angle
    int m_method{0};                  // 0 displacement, 1 two accelerometers, 2 combination

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void OnOkClicked();

    int m_orientationChoice{0};
    int m_methodChoice{0};
};

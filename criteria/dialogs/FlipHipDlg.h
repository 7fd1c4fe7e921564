// The hip criterion's question before a batch: flip femur force signals that look inverted.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

// The caller sets the message and the answer it starts from, runs DoModal and
// reads the answer back on IDOK. The dialog has only OK; closing it otherwise
// (Escape, the close box) answers IDCANCEL and leaves the answer as it was.
class YqFlipHipDlg : public platform::ui::CDialog {
public:
    explicit YqFlipHipDlg(platform::ui::CWnd* parent = nullptr);

    void SetMessage(const std::string& message) { m_message = message; }

    bool m_flip{false};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    std::string m_message;
};

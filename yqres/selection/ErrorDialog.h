// The modal list of error and warning texts that a computation collected.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

namespace yqres {

// The text the dialog shows: every message followed by CR LF, each LF inside a
// message made CR LF (a CR already there stays); "No Error Messages:" for none.
std::string ErrorDialogText(const std::vector<std::string>& messages);

// Construct, SetMessages, DoModal: the messages stand in a read-only text box
// with a vertical scroll bar, and OK closes it. The dialog is as wide as its
// longest line where the screen allows; a longer line wraps.
class CErrorDialog : public platform::ui::CDialog {
public:
    explicit CErrorDialog(platform::ui::CWnd* parent = nullptr);
    ~CErrorDialog() override;

    // A list with at least one message replaces the messages; an empty list changes nothing.
    void SetMessages(std::vector<std::string> messages);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    std::string m_text;
    std::vector<std::string> m_messages;
};

} // namespace yqres

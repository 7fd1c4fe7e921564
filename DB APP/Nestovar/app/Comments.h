// The comments dialog: the extra comments of a biomechanics test report, typed by the user.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

namespace nestovar {

// DoModal, and on IDOK GetComments, line breaks included. OK with an empty
// text asks "No Comments?" and the dialog stays open; Cancel changes nothing.
class CComments : public platform::ui::CDialog {
public:
    explicit CComments(platform::ui::CWnd* parent = nullptr);
    ~CComments() override;

    const std::string& GetComments() const { return m_comments; }

protected:
    void OnOK() override;

private:
    std::string m_comments;
};

} // namespace nestovar

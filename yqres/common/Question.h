// The question dialog: one line of text asked of the user, such as a file name.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>

namespace yqres {

// SetQuestion (and SetDefaultAnswer), DoModal, and on IDOK GetAnswer. OK with
// an empty answer is refused with a message and the dialog stays open; Cancel
// leaves the answer as it was.
class CQuestion : public platform::ui::CDialog {
public:
    explicit CQuestion(platform::ui::CWnd* parent = nullptr);

    void SetQuestion(const std::string& question) { m_question = question; }
    void SetDefaultAnswer(const std::string& answer) { m_defaultAnswer = answer; }
    const std::string& GetAnswer() const { return m_answer; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::string m_question;
    std::string m_defaultAnswer;
    std::string m_answer;
};

} // namespace yqres

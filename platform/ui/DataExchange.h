// Dialog data exchange: members to controls and back, with the system's checks and messages.
#pragma once

#include <exception>
#include <string>

namespace platform::ui {

class CDialog;
class CWnd;

// Thrown by CDataExchange::Fail after the user has been told; UpdateData catches it.
class CUserException : public std::exception {
public:
    const char* what() const noexcept override { return "The user was told of an invalid entry"; }
};

// One exchange between a dialog's members and its controls, as DoDataExchange receives it.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, bool saveAndValidate) : m_saveAndValidate(saveAndValidate), m_dialog(dialog) {}

    // true: controls to members, validating; false: members to controls.
    bool m_saveAndValidate;
    CDialog* m_dialog;

    // The control with that id, which later checks refer to; throws
    // std::logic_error when the dialog has none.
    CWnd* PrepareCtrl(int id);
    // Moves the focus to the control last prepared (selecting an edit's text)
    // and ends the exchange with CUserException.
    [[noreturn]] void Fail();

private:
    CWnd* m_lastControl{nullptr};
};

// Check box: 0 unchecked, 1 checked, 2 indeterminate (other values show unchecked).
void DDX_Check(CDataExchange* pDX, int id, int& value);
void DDX_Check(CDataExchange* pDX, int id, bool& value);
// Radio group starting at id: the index of its checked button, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
// Edit text as a whole number ("Please enter an integer." when it is none),
// a number ("Please enter a number."; written with 15 significant digits), or text.
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
void DDX_Text(CDataExchange* pDX, int id, std::string& value);
// On saving: value must lie in [min, max] ("Please enter an integer between min and max.").
void DDV_MinMaxInt(CDataExchange* pDX, int value, int min, int max);

} // namespace platform::ui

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
    // Moves the focus to the control last prepared (selecting the text of an edit or a combo box's edit)
    // and ends the exchange with CUserException.
    [[noreturn]] void Fail();
    // The id of the control last prepared; 0 before the first.
    int LastControlId() const { return m_lastId; }

private:
    CWnd* m_lastControl{nullptr};
    int m_lastId{0};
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
// Edit text as a single-precision number, written with 6 significant digits
// ("Please enter a number." when it is none or too large for a float).
void DDX_Text(CDataExchange* pDX, int id, float& value);
// Combo box: the selected item's index (-1 for none); its text: loading
// selects the first item that begins with the text (or puts the text into a
// drop-down combo's edit when none does), saving takes the edit's text or the
// selected item's; the exact form selects only an item equal to the text.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_CBString(CDataExchange* pDX, int id, std::string& value);
void DDX_CBStringExact(CDataExchange* pDX, int id, std::string& value);
// List box: the selected item's index (-1 for none); its text (empty for none).
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBString(CDataExchange* pDX, int id, std::string& value);
// Slider: its position.
void DDX_Slider(CDataExchange* pDX, int id, int& value);
// Binds a control object to the dialog's control (SubclassDlgItem) the first
// time; throws std::logic_error when the dialog has no such control.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// On saving: value must lie in [min, max] ("Please enter an integer between min and max.").
void DDV_MinMaxInt(CDataExchange* pDX, int value, int min, int max);
// On saving: value must lie in [min, max] ("Please enter a number between min and max.").
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float min, float max);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double min, double max);
// On loading the edit takes at most maxChars characters; on saving a longer
// text is refused ("Please enter no more than maxChars characters.").
void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int maxChars);

} // namespace platform::ui

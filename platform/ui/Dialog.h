// Dialogs built from a template: controls by id, handlers per notification and id, data exchange, modal runs.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QDialog;

namespace platform::ui {

class CDataExchange;

// A dialog as the system's dialog classes are: construct it with its template,
// set its members, DoModal, and read the members back when the answer is IDOK.
// The window and its controls exist only while DoModal runs: OnInitDialog is the
// first place where GetDlgItem finds them. A derived dialog overrides
// OnInitDialog, DoDataExchange, OnOK and OnCancel as it needs, and registers its
// handlers in its constructor. The buttons IDOK and IDCANCEL (and Enter, Escape
// and the close box) run the handler registered for them, or else OnOK and
// OnCancel. A handler that throws has its text shown in a message box; the
// dialog goes on.
class CDialog : public CWnd {
public:
    using Handler = std::function<void()>;

    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    const DialogTemplate& GetTemplate() const { return m_template; }

    // Shows the dialog modally; answers IDOK, IDCANCEL or the value given to
    // EndDialog. Throws std::logic_error without an application object.
    int DoModal();
    void EndDialog(int result);
    // false: controls to members (validating); true fails when a control holds
    // a value that its member cannot take, after the user has been told.
    bool UpdateData(bool saveAndValidate = true);

    // The control with that id, nullptr when there is none (or the dialog is not running).
    CWnd* GetDlgItem(int id) const;
    template <class Control>
    Control* GetDlgItemAs(int id) const
    {
        return dynamic_cast<Control*>(GetDlgItem(id));
    }
    // The radio buttons of the group that starts at the given control, in order.
    std::vector<CButton*> GetRadioGroup(int firstId) const;

    void SetHandler(Notification notification, int id, Handler handler);

    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    // Checks one radio button and clears the others whose ids lie in [firstId, lastId].
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The id of the checked radio button in [firstId, lastId]; 0 when none is.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    // Dialog units to pixels with this dialog's font.
    DialogRect MapDialogRect(const DialogRect& rect) const;

protected:
    // Default: UpdateData(false). Answers true (the focus is left to the dialog).
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Default: UpdateData(true) and, when that succeeds, EndDialog(IDOK).
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();

private:
    class CWindow;
    class CRun;
    friend class CWindow;
    friend class CRun;

    CWnd& Control(int id) const; // throws std::logic_error when there is none
    void Notify(Notification notification, int id);
    void Destroy();

    DialogTemplate m_template;
    CWnd* m_parent;
    CWindow* m_window{nullptr};
    std::vector<std::unique_ptr<CWnd>> m_controls; // in template order
    std::map<std::pair<Notification, int>, Handler> m_handlers;
};

} // namespace platform::ui

// Dialogs built from a template: controls by id, handlers per notification and id, data exchange, modal, modeless and child runs, resizing.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Wnd.h"

#include <QPointer>
#include <QSize>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QDialog;

namespace platform::ui {

class CDataExchange;

// The border the user drags (WM_SIZING), and the kinds of size change (WM_SIZE).
inline constexpr UINT WMSZ_LEFT = 1;
inline constexpr UINT WMSZ_RIGHT = 2;
inline constexpr UINT WMSZ_TOP = 3;
inline constexpr UINT WMSZ_TOPLEFT = 4;
inline constexpr UINT WMSZ_TOPRIGHT = 5;
inline constexpr UINT WMSZ_BOTTOM = 6;
inline constexpr UINT WMSZ_BOTTOMLEFT = 7;
inline constexpr UINT WMSZ_BOTTOMRIGHT = 8;
inline constexpr UINT SIZE_RESTORED = 0;
inline constexpr UINT SIZE_MINIMIZED = 1;
inline constexpr UINT SIZE_MAXIMIZED = 2;

// The least and largest window sizes the user may drag to (WM_GETMINMAXINFO).
struct MINMAXINFO {
    CPoint ptMaxSize{};
    CPoint ptMaxPosition{};
    CPoint ptMinTrackSize{};
    CPoint ptMaxTrackSize{};
};

// A dialog as the system's dialog classes are: construct it with its template,
// set its members, DoModal, and read the members back when the answer is IDOK.
// The window and its controls exist only while it runs: OnInitDialog is the
// first place where GetDlgItem finds them. A derived dialog overrides
// OnInitDialog, DoDataExchange, OnOK and OnCancel as it needs, and registers its
// handlers in its constructor. The buttons IDOK and IDCANCEL (and Enter, Escape
// and the close box) run the handler registered for them, or else OnOK and
// OnCancel. A handler that throws has its text shown in a message box; the
// dialog goes on. A notification of a control that has no handler here goes on
// to the windows around the dialog.
//
// A template with dialog_style::ThickFrame makes a dialog the user can resize:
// each size change by the user calls OnSizing with the border dragged (one of
// WMSZ_LEFT ... WMSZ_BOTTOMRIGHT; a change no drag made, such as maximising or
// MoveWindow, calls none), then OnSize; OnGetMinMaxInfo gives the least and
// largest sizes. Sizes are those of the client area, which is the whole window.
class CDialog : public CWnd {
public:
    using Handler = std::function<void()>;
    using NotifyHandler = std::function<void(CNotification&)>;

    explicit CDialog(const DialogTemplate& dialogTemplate, CWnd* parent = nullptr);
    ~CDialog() override;

    const DialogTemplate& GetTemplate() const { return m_template; }

    // Shows the dialog modally; answers IDOK, IDCANCEL or the value given to
    // EndDialog. Throws std::logic_error without an application object.
    int DoModal();
    // Makes the window and shows it without a modal loop: a window of its own
    // owned by the parent, or, with dialog_style::Child, a child window inside
    // the parent (which must exist). false when it exists already.
    bool Create(CWnd* parent = nullptr);
    // Destroys a window made by Create; the object stays.
    void DestroyWindow();
    void EndDialog(int result);
    // false: controls to members (validating); true fails when a control holds
    // a value that its member cannot take, after the user has been told.
    bool UpdateData(bool saveAndValidate = true);

    // The control with that id (or the window that subclassed it), nullptr
    // when there is none (or the dialog is not running).
    CWnd* GetDlgItem(int id) const override;
    template <class Control>
    Control* GetDlgItemAs(int id) const
    {
        return dynamic_cast<Control*>(GetDlgItem(id));
    }
    // The radio buttons of the group that starts at the given control, in order.
    std::vector<CButton*> GetRadioGroup(int firstId) const;

    void SetHandler(Notification notification, int id, Handler handler);
    // A handler that reads what the notification carries, or answers it.
    void SetNotifyHandler(Notification notification, int id, NotifyHandler handler);

    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    // Checks one radio button and clears the others whose ids lie in [firstId, lastId].
    void CheckRadioButton(int firstId, int lastId, int checkId);
    // The id of the checked radio button in [firstId, lastId]; 0 when none is.
    int GetCheckedRadioButton(int firstId, int lastId) const;
    void SetDlgItemText(int id, const std::string& text);
    std::string GetDlgItemText(int id) const;
    void SetDlgItemInt(int id, int value, bool isSigned = true);
    // Dialog units to pixels with this dialog's font.
    DialogRect MapDialogRect(const DialogRect& rect) const;
    // Centres the window over its owner, or the screen when it has none.
    void CenterWindow();
    // Gives the control the keyboard, all the text of an edit or of a combo
    // box's edit selected so that typing replaces it: where a dialog sends the
    // user back to a field whose value it refused.
    void GotoDlgCtrl(CWnd* control);
    // A size grip (a control with that id) in the bottom right corner; the
    // dialog leaves it where it is when it is resized, as it does its other
    // controls. Answers the grip.
    CWnd* CreateSizeGrip(int id = 50);

    using CWnd::MoveWindow;
    void MoveWindow(int x, int y, int width, int height, bool repaint = true) override;

protected:
    // Default: UpdateData(false) and true. True has the dialog give the
    // keyboard to its first field (the first control in template order that
    // is shown, enabled and taken by Tab; of a radio group the checked
    // button); false leaves the focus where OnInitDialog put it.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Default: UpdateData(true) and, when that succeeds, EndDialog(IDOK).
    virtual void OnOK();
    // Default: EndDialog(IDCANCEL).
    virtual void OnCancel();
    // The user drags a border; rect: the new window rectangle in screen coordinates.
    virtual void OnSizing(UINT side, CRect* rect);
    // The client area has its new size.
    virtual void OnSize(UINT type, int cx, int cy);
    // Default: the least size the controls need, no largest.
    virtual void OnGetMinMaxInfo(MINMAXINFO* info);

    bool OnNotify(CNotification& notification) override;
    // Makes the window inside the parent widget (a child window) or owned by it,
    // builds the controls, gives a child window the size when one is given, and
    // runs OnInitDialog; false when it exists already.
    bool CreateWindowIn(QWidget* parent, bool child, QSize childSize = {});
    QDialog* GetDialogWindow() const;

private:
    class CWindow;
    class CRun;
    friend class CWindow;
    friend class CRun;

    CWnd& Control(int id) const; // throws std::logic_error when there is none
    // The first field as OnInitDialog's true answer gives it the keyboard; nullptr when no control takes it.
    QWidget* FirstField() const;
    // The radio buttons of the group that starts at the control of that index (in template order), in order.
    std::vector<CButton*> RadioGroupAt(std::size_t first) const;
    void Notify(CNotification& notification);
    void Destroy();
    void Resized();
    void ApplyMinMaxInfo();

    DialogTemplate m_template;
    CWnd* m_parent;
    QPointer<CWindow> m_window;
    std::vector<std::unique_ptr<CWnd>> m_controls; // in template order
    std::vector<std::unique_ptr<CWnd>> m_extraControls; // made later, such as the size grip
    std::map<std::pair<Notification, int>, NotifyHandler> m_handlers;
};

} // namespace platform::ui

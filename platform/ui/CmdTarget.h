// Command targets: handler tables for commands and their enable and check updates, and the state an update sets.
#pragma once

#include "platform/ui/WinDefs.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

// The base of the objects that the framework makes from their class (documents,
// frames, views) and of the objects passed as update hints.
class CObject {
public:
    virtual ~CObject() = default;
};

// What update handlers set on a command's menu item and toolbar button. Values
// left unset are left as they are on the item. Holds no window; the frames apply it.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool on = true) { m_enabled = on; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int check = 1) { m_check = check; m_radio = false; }
    // Checked with a radio mark (on) or cleared.
    void SetRadio(bool on = true) { m_check = on ? 1 : 0; m_radio = true; }
    // The item's text (Windows-1252; "&" marks the mnemonic).
    void SetText(const std::string& text) { m_text = text; }

    int m_nID;
    std::optional<bool> m_enabled;
    std::optional<int> m_check;
    bool m_radio{false};
    std::optional<std::string> m_text;
};

// How OnCmdMsg is asked.
enum class CmdMsg {
    Command, // run the command's handler
    Probe,   // answer only whether a handler exists
    Update,  // run the update handler with the CCmdUI
};

// An object with a command table. Handlers are registered in the constructor of
// each class; the table is searched from the entry registered last, so a derived
// class's entry takes over a command its base handles. Handlers may throw: the
// frame shows the text in a message box.
class CCmdTarget : public CObject {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;

    // Looks for a handler of the command along this target's route (the base:
    // its own table) and runs it; answers whether one was found. Frames, views
    // and documents override it to pass the command on. A control's other
    // notifications (a dialog bar's selection change) travel the same route
    // with their code; menu commands and button clicks are Notification::Clicked.
    virtual bool OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI = nullptr, Notification code = Notification::Clicked);

    // Runs the update of one command along the target's route. A command with
    // an update handler gets what the handler sets; one with a command handler
    // only is enabled; one without any handler is disabled (unless
    // disableIfNoHandler is false).
    static void DoUpdate(CCmdTarget& target, CCmdUI& state, bool disableIfNoHandler = true);

protected:
    void AddCommand(int id, std::function<void()> handler);
    template <class T>
    void AddCommand(int id, void (T::*handler)())
    {
        AddCommand(id, [this, handler] { (static_cast<T*>(this)->*handler)(); });
    }
    // Commands firstId to lastId, the handler given the command's id.
    void AddCommandRange(int firstId, int lastId, std::function<void(int)> handler);
    template <class T>
    void AddCommandRange(int firstId, int lastId, void (T::*handler)(int))
    {
        AddCommandRange(firstId, lastId, [this, handler](int id) { (static_cast<T*>(this)->*handler)(id); });
    }
    // A control's notification (Changed, SelectionChanged, ...) by control id.
    void AddNotification(Notification code, int id, std::function<void()> handler);
    template <class T>
    void AddNotification(Notification code, int id, void (T::*handler)())
    {
        AddNotification(code, id, [this, handler] { (static_cast<T*>(this)->*handler)(); });
    }
    void AddUpdateCommandUI(int id, std::function<void(CCmdUI*)> handler);
    template <class T>
    void AddUpdateCommandUI(int id, void (T::*handler)(CCmdUI*))
    {
        AddUpdateCommandUI(id, [this, handler](CCmdUI* pCmdUI) { (static_cast<T*>(this)->*handler)(pCmdUI); });
    }
    void AddUpdateCommandUIRange(int firstId, int lastId, std::function<void(CCmdUI*)> handler);
    template <class T>
    void AddUpdateCommandUIRange(int firstId, int lastId, void (T::*handler)(CCmdUI*))
    {
        AddUpdateCommandUIRange(firstId, lastId,
                                [this, handler](CCmdUI* pCmdUI) { (static_cast<T*>(this)->*handler)(pCmdUI); });
    }

private:
    struct CEntry {
        int firstId;
        int lastId;
        Notification code;
        std::function<void(int)> command;      // or
        std::function<void(CCmdUI*)> update;
    };
    std::vector<CEntry> m_entries; // searched from the last registered
};

} // namespace platform::ui

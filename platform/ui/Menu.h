// Menus as the code addresses them: items by command id, checks and greying, popups from menu resources.
#pragma once

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace platform::ui {

class CWnd;

// Menu item flags.
inline constexpr unsigned MF_BYCOMMAND = 0x0000;
inline constexpr unsigned MF_ENABLED = 0x0000;
inline constexpr unsigned MF_UNCHECKED = 0x0000;
inline constexpr unsigned MF_GRAYED = 0x0001;
inline constexpr unsigned MF_DISABLED = 0x0002;
inline constexpr unsigned MF_CHECKED = 0x0008;
inline constexpr unsigned MF_POPUP = 0x0010;
inline constexpr unsigned MF_SEPARATOR = 0x0800;
// TrackPopupMenu.
inline constexpr unsigned TPM_LEFTALIGN = 0x0000;
inline constexpr unsigned TPM_RIGHTBUTTON = 0x0002;
inline constexpr unsigned TPM_RETURNCMD = 0x0100;
// The answer of CheckMenuItem, EnableMenuItem and GetMenuState for an id the menu does not hold.
inline constexpr unsigned kNoMenuItem = 0xFFFFFFFF;

// A frame's menu bar or a popup menu. A frame's menu shares its items with the
// frame's toolbar buttons, so a check set here shows on both.
class CMenu {
public:
    CMenu() = default;
    explicit CMenu(QWidget* menu) : m_menu(menu) {}
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;
    ~CMenu();

    // A menu of its own from the menu resource (for context menus); false when there is none.
    bool LoadMenu(int id);
    QWidget* GetWidget() const { return m_menu; }

    // The popup at the position (0 the first), nullptr when there is none.
    CMenu* GetSubMenu(int position);
    int GetMenuItemCount() const;
    // The item's previous state (MF_CHECKED / MF_GRAYED bits), or kNoMenuItem.
    unsigned CheckMenuItem(int id, unsigned flags);
    unsigned EnableMenuItem(int id, unsigned flags);
    unsigned GetMenuState(int id, unsigned flags = MF_BYCOMMAND) const;
    // Shows a popup at the screen position; the chosen command goes to the
    // owner as WM_COMMAND, or is answered with TPM_RETURNCMD (0 for none).
    int TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner);

private:
    QAction* Find(int id) const;

    QPointer<QWidget> m_menu;
    bool m_owned{false};
    std::vector<std::unique_ptr<CMenu>> m_subMenus;
};

// The command id a menu item or toolbar action carries (0: none).
int MenuCommandId(const QAction* action);
// Gives the action its command id. A checked item shows what the program
// says (its handlers, CheckMenuItem, the update handlers), never a change of
// its own: chosen by the mouse or the keys, from a menu, a popup or a toolbar
// button, the item keeps its check until the program changes it.
void SetMenuCommandId(QAction* action, int id);

// Builds the items of a menu resource into the menu; the frame gives the
// action of each command (nullptr: one of the menu's own).
void BuildMenu(QMenu& menu, int menuId, const std::function<QAction*(int id)>& actionFor = {});

} // namespace platform::ui

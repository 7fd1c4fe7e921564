// Menus over QMenuBar and QMenu: items found by their command id.
#include "platform/ui/Menu.h"

#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMenuBar>

namespace platform::ui {

namespace {

// Holds the command id on the action itself. Its presence also tells SetMenuCommandId that the
// action is already connected.
constexpr const char* kCommandProperty = "yqCommand";

// Qt turns the check of a checkable action over when it is chosen, before it tells anyone: turned back first
// thing, the handler that runs next reads the check as the user saw it.
void KeepCheckWhenChosen(QAction* action)
{
    // The signal carries the check after Qt's change, so its opposite is what the user saw: a
    // checked item arrives as false and is set to true again. setChecked does not emit triggered,
    // so this does not call itself.
    QObject::connect(action, &QAction::triggered, action, [action](bool checked) {
        if (action->isCheckable())
            action->setChecked(!checked);
    });
}

int CommandOf(const QAction* action)
{
    const QVariant id = action->property(kCommandProperty);
    return id.isValid() ? id.toInt() : 0;
}

// Recurses into popups, handing actionFor down so that nested items get the frame's actions too.
// The popup test comes first, so an item with a popup has its id ignored; id 0 without text is a
// separator.
void AddItems(QMenu& menu, const std::vector<MenuItem>& items, const std::function<QAction*(int)>& actionFor)
{
    for (const MenuItem& item : items) {
        if (!item.popup.empty()) {
            QMenu* popup = menu.addMenu(ToQString(item.text));
            AddItems(*popup, item.popup, actionFor);
            continue;
        }
        if (item.id == 0 && item.text.empty()) {
            menu.addSeparator();
            continue;
        }
        // An empty function would throw if called, hence the test. An action made here belongs to
        // the menu and goes with it; one from actionFor is merely added and stays with its owner.
        QAction* action = actionFor ? actionFor(item.id) : nullptr;
        if (action == nullptr) {
            action = new QAction(&menu);
            SetMenuCommandId(action, item.id);
        }
        action->setText(ToQString(item.text));
        // The resource's state can add a check or greying but clears neither, so an action shared
        // with others keeps what it already has.
        if ((item.state & menu::Checked) != 0) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        if ((item.state & menu::Grayed) != 0)
            action->setEnabled(false);
        menu.addAction(action);
    }
}

// A checked and disabled item gives 0x0009. Disabled is reported as MF_GRAYED, also after
// EnableMenuItem with MF_DISABLED.
unsigned StateOf(const QAction* action)
{
    return (action->isChecked() ? MF_CHECKED : 0u) | (action->isEnabled() ? 0u : MF_GRAYED);
}

} // namespace

int MenuCommandId(const QAction* action)
{
    return CommandOf(action);
}

void SetMenuCommandId(QAction* action, int id)
{
    // Before any other connection to the action, and once.
    if (!action->property(kCommandProperty).isValid())
        KeepCheckWhenChosen(action);
    // Must follow the test above, which would otherwise find the property present and never
    // connect. A later call changes the id alone.
    action->setProperty(kCommandProperty, id);
}

// Appends to what the menu already holds; an unknown menuId leaves it unchanged.
void BuildMenu(QMenu& menu, int menuId, const std::function<QAction*(int)>& actionFor)
{
    if (const std::vector<MenuItem>* items = CResources::Get().FindMenu(menuId))
        AddItems(menu, *items, actionFor);
}

CMenu::~CMenu()
{
    // Only a menu made by LoadMenu is deleted; a wrapped one belongs to its Qt parent or creator.
    if (m_owned)
        delete m_menu.data();
}

bool CMenu::LoadMenu(int id)
{
    // Looked up before anything is released, so a failed load keeps the current menu.
    const std::vector<MenuItem>* items = CResources::Get().FindMenu(id);
    if (items == nullptr)
        return false;
    if (m_owned)
        delete m_menu.data();
    // The wrappers refer to popups of the old menu; pointers handed out by GetSubMenu end here.
    m_subMenus.clear();
    auto* menu = new QMenu;
    AddItems(*menu, *items, {});
    m_menu = menu;
    m_owned = true;
    return true;
}

// Counts popups alone: in a menu of command, popup A, separator, popup B, position 1 is B. Each
// call adds a new wrapper owned by this menu, and earlier ones stay valid until LoadMenu or
// destruction.
CMenu* CMenu::GetSubMenu(int position)
{
    if (m_menu == nullptr || position < 0)
        return nullptr;
    int index = 0;
    for (QAction* action : m_menu->actions()) {
        if (action->menu() == nullptr)
            continue;
        if (index++ == position) {
            m_subMenus.push_back(std::make_unique<CMenu>(action->menu()));
            return m_subMenus.back().get();
        }
    }
    return nullptr;
}

// Counts the top level with its separators and popups; -1 without a menu.
int CMenu::GetMenuItemCount() const
{
    return m_menu != nullptr ? static_cast<int>(m_menu->actions().size()) : -1;
}

QAction* CMenu::Find(int id) const
{
    if (m_menu == nullptr)
        return nullptr;
    // Popups wait here while the items of the current level are compared, so with duplicate ids a
    // match on the outer level wins over one in its popups.
    std::vector<QWidget*> pending{m_menu};
    while (!pending.empty()) {
        QWidget* widget = pending.back();
        pending.pop_back();
        for (QAction* action : widget->actions()) {
            if (action->menu() != nullptr)
                pending.push_back(action->menu());
            else if (!action->isSeparator() && CommandOf(action) == id)
                return action;
        }
    }
    return nullptr;
}

unsigned CMenu::CheckMenuItem(int id, unsigned flags)
{
    QAction* action = Find(id);
    if (action == nullptr)
        return kNoMenuItem;
    const unsigned previous = StateOf(action);
    // A check shows only on a checkable action, so this comes first. Unchecking leaves the action
    // checkable.
    action->setCheckable(true);
    action->setChecked((flags & MF_CHECKED) != 0);
    return previous;
}

unsigned CMenu::EnableMenuItem(int id, unsigned flags)
{
    QAction* action = Find(id);
    if (action == nullptr)
        return kNoMenuItem;
    const unsigned previous = StateOf(action);
    // MF_ENABLED is 0, so the absence of both greying bits is what enables the item.
    action->setEnabled((flags & (MF_GRAYED | MF_DISABLED)) == 0);
    return previous;
}

unsigned CMenu::GetMenuState(int id, unsigned) const
{
    const QAction* action = Find(id);
    return action == nullptr ? kNoMenuItem : StateOf(action);
}

int CMenu::TrackPopupMenu(unsigned flags, int x, int y, CWnd* owner)
{
    // A menu bar is no QMenu and cannot be shown this way; the answer is then 0.
    auto* menu = qobject_cast<QMenu*>(m_menu.data());
    if (menu == nullptr)
        return 0;
    // Blocks until the popup closes, and gives nullptr when it is dismissed without a choice.
    const QAction* chosen = menu->exec(QPoint(x, y));
    const int id = chosen != nullptr ? CommandOf(chosen) : 0;
    // The caller handles the command itself here, so the owner gets no WM_COMMAND. Without the
    // flag the result is just 1 for a choice and 0 for none.
    if ((flags & TPM_RETURNCMD) != 0)
        return id;
    if (id != 0 && owner != nullptr)
        RunGuarded(owner, [&] { owner->SendMessage(WM_COMMAND, static_cast<WPARAM>(id)); });
    return id != 0 ? 1 : 0;
}

} // namespace platform::ui

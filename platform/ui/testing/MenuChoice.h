// Menu items and toolbar buttons chosen as the user chooses them: the menu opened from the menu bar, the item taken
// by the mouse or by the keys; and the tick an item shows when its menu opens.
#pragma once

#include "platform/ui/ControlBars.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace platform::ui::test {

// How the user chooses: a click on the menu's title and then on the item, or the keys: Alt and the title's letter,
// the arrow keys down to the item and Enter (or the item's own letter where its menu gives it one).
enum class EChosenBy { Mouse, Keys, Letter };

inline std::ostream& operator<<(std::ostream& out, EChosenBy how)
{
    return out << (how == EChosenBy::Mouse ? "by the mouse" : how == EChosenBy::Keys ? "by the arrow keys" : "by its letter");
}

// The menus from the menu bar's title down to the one that holds the frame's item of the command; empty when no
// menu of the frame holds it.
inline std::vector<QMenu*> MenusDownTo(CFrameWnd& frame, int id)
{
    QMainWindow* window = frame.GetFrameWindow();
    if (window == nullptr)
        return {};
    std::vector<std::vector<QMenu*>> pending;
    for (QAction* title : window->menuBar()->actions())
        if (title->menu() != nullptr)
            pending.push_back({title->menu()});
    while (!pending.empty()) {
        const std::vector<QMenu*> path = pending.back();
        pending.pop_back();
        for (QAction* item : path.back()->actions()) {
            if (item->menu() != nullptr) {
                std::vector<QMenu*> deeper = path;
                deeper.push_back(item->menu());
                pending.push_back(deeper);
            } else if (!item->isSeparator() && MenuCommandId(item) == id) {
                return path;
            }
        }
    }
    return {};
}

// The item of the command in the menu.
inline QAction* ItemOf(QMenu& menu, int id)
{
    for (QAction* item : menu.actions())
        if (item->menu() == nullptr && !item->isSeparator() && MenuCommandId(item) == id)
            return item;
    return nullptr;
}

// The menu bar's title of the menu.
inline QAction* TitleOf(QMenuBar& bar, QMenu& menu)
{
    for (QAction* title : bar.actions())
        if (title->menu() == &menu)
            return title;
    return nullptr;
}

// The letter an "&" marks in a menu text (0 for none).
inline Qt::Key MnemonicKey(const QString& text)
{
    const qsizetype at = text.indexOf('&');
    if (at < 0 || at + 1 >= text.size() || text[at + 1] == '&' || !text[at + 1].isLetterOrNumber())
        return Qt::Key(0);
    return Qt::Key(text[at + 1].toUpper().unicode());
}

// The menus down to the command's item opened as the user opens them (their updates run as they open): by a click
// on the title and on each submenu's item, or by Alt and the title's letter and the arrow keys; the innermost
// menu, nullptr when one did not open.
inline QMenu* OpenMenusDownTo(CFrameWnd& frame, int id, EChosenBy how)
{
    const std::vector<QMenu*> path = MenusDownTo(frame, id);
    if (path.empty())
        return nullptr;
    QMenuBar* bar = frame.GetFrameWindow()->menuBar();
    QAction* title = TitleOf(*bar, *path.front());
    if (title == nullptr)
        return nullptr;
    if (how == EChosenBy::Mouse || MnemonicKey(title->text()) == 0) {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    } else {
        // The keys go to the window the user works in.
        QMainWindow* window = frame.GetFrameWindow();
        if (!window->isActiveWindow()) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window, 1000))
                return nullptr;
        }
        QTest::keyClick(window, MnemonicKey(title->text()), Qt::AltModifier);
    }
    QApplication::processEvents();
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (!path[i]->isVisible())
            return nullptr;
        if (i + 1 == path.size())
            break;
        QAction* sub = path[i + 1]->menuAction();
        if (how == EChosenBy::Mouse) {
            QTest::mouseClick(path[i], Qt::LeftButton, {}, path[i]->actionGeometry(sub).center());
        } else {
            for (int step = 0; step <= path[i]->actions().size() && path[i]->activeAction() != sub; ++step)
                QTest::keyClick(path[i], Qt::Key_Down);
            QTest::keyClick(path[i], Qt::Key_Right);
        }
        QApplication::processEvents();
    }
    return path.back();
}

// Chooses the frame's menu item of the command as the user does; false when no open menu showed it enabled.
inline bool ChooseMenuItem(CFrameWnd& frame, int id, EChosenBy how)
{
    QMenu* menu = OpenMenusDownTo(frame, id, how);
    QAction* item = menu != nullptr ? ItemOf(*menu, id) : nullptr;
    if (item == nullptr || !item->isEnabled()) {
        if (QWidget* open = QApplication::activePopupWidget())
            open->close();
        return false;
    }
    if (how == EChosenBy::Mouse) {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    } else if (how == EChosenBy::Letter && MnemonicKey(item->text()) != 0) {
        QTest::keyClick(menu, MnemonicKey(item->text()));
    } else {
        for (int step = 0; step <= menu->actions().size() && menu->activeAction() != item; ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    }
    QApplication::processEvents();
    return true;
}

// The tick the frame's item of the command shows when the user opens its menu (the menu is closed again);
// nothing when no menu holds it.
inline std::optional<bool> MenuItemTicked(CFrameWnd& frame, int id)
{
    QMenu* menu = OpenMenusDownTo(frame, id, EChosenBy::Mouse);
    QAction* item = menu != nullptr ? ItemOf(*menu, id) : nullptr;
    const std::optional<bool> ticked = item != nullptr ? std::optional<bool>(item->isChecked()) : std::nullopt;
    while (QWidget* open = QApplication::activePopupWidget())
        open->close();
    QApplication::processEvents();
    return ticked;
}

// The toolbar button of the command that the frame shows (its toolbars and those in its rebar).
inline QToolButton* ToolbarButton(CFrameWnd& frame, int id)
{
    for (QToolBar* bar : frame.GetFrameWindow()->findChildren<QToolBar*>()) {
        for (QAction* action : bar->actions()) {
            if (MenuCommandId(action) == id)
                return qobject_cast<QToolButton*>(bar->widgetForAction(action));
        }
    }
    return nullptr;
}

// Clicks the frame's toolbar button of the command as the user does; false when none is shown enabled.
inline bool ClickToolbarButton(CFrameWnd& frame, int id)
{
    QToolButton* button = ToolbarButton(frame, id);
    if (button == nullptr || !button->isVisible() || !button->isEnabled())
        return false;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    return true;
}

// Whether the frame's bar of the id (the View menu's toolbar and status bar) is shown.
inline bool BarShown(CFrameWnd& frame, int id)
{
    const CControlBar* bar = frame.GetControlBar(id);
    return bar != nullptr && bar->IsVisible();
}

// A ticked item of a program: its command and the state of the program that its tick stands for.
struct STickedItem {
    std::string name;
    int id;
    std::function<bool()> state;
};

// The user chooses each item twice in a row, in each way: each choice turns the program's state over, and the
// tick the item then shows is that state.
inline void ExpectTicksFollowTheChoices(CFrameWnd& frame, const std::vector<STickedItem>& items,
                                        const std::vector<EChosenBy>& ways = {EChosenBy::Mouse, EChosenBy::Keys})
{
    for (const STickedItem& item : items) {
        for (const EChosenBy how : ways) {
            SCOPED_TRACE(item.name + " chosen " + testing::PrintToString(how));
            for (int choice = 1; choice <= 2; ++choice) {
                const bool before = item.state();
                ASSERT_TRUE(ChooseMenuItem(frame, item.id, how)) << "choice " << choice << ": not there or not enabled";
                EXPECT_EQ(item.state(), !before) << "choice " << choice;
                EXPECT_EQ(MenuItemTicked(frame, item.id), item.state()) << "choice " << choice;
            }
        }
    }
}

} // namespace platform::ui::test

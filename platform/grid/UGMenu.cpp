// Context menu items and the menu driver.
#include "platform/grid/UGMenu.h"

namespace platform::grid {

void CUGMenu::AddItem(int id, const std::string& text, unsigned flags)
{
    m_items.push_back({id, text, flags, nullptr});
}

// The popup is held through a shared_ptr, so the returned reference stays good when later
// additions make m_items grow. It ends when Empty drops the last owner; a copied menu shares the
// same popup.
CUGMenu& CUGMenu::AddPopup(const std::string& text, unsigned flags)
{
    auto popup = std::make_shared<CUGMenu>();
    m_items.push_back({0, text, flags, popup});
    return *popup;
}

bool CUGMenu::EnableItem(int id, bool enable)
{
    bool found = false;
    for (Item& item : m_items) {
        if (item.popup) {
            // The recursive call stands left of the ||, so popups after the first match are still
            // searched and changed.
            found = item.popup->EnableItem(id, enable) || found;
        } else if (item.id == id && !item.IsSeparator()) {
            item.flags = enable ? (item.flags & ~kGrayed) : (item.flags | kGrayed);
            found = true;
        }
    }
    return found;
}

const CUGMenu::Item* CUGMenu::FindItem(int id) const
{
    for (const Item& item : m_items) {
        if (item.popup) {
            if (const Item* inner = item.popup->FindItem(id))
                return inner;
        } else if (item.id == id && !item.IsSeparator()) {
            return &item;
        }
    }
    return nullptr;
}

bool CUGMenu::CanChoose(int id) const
{
    for (const Item& item : m_items) {
        if (item.popup) {
            // A greyed popup bars all it holds, though FindItem and EnableItem still look inside
            // it.
            if ((item.flags & kGrayed) == 0 && item.popup->CanChoose(id))
                return true;
        } else if (item.id == id && !item.IsSeparator() && (item.flags & kGrayed) == 0) {
            return true;
        }
    }
    return false;
}

namespace {
CUGMenuDriver* g_current = nullptr;
}

CUGMenuDriver::CUGMenuDriver() : m_previous(g_current)
{
    g_current = this;
}

CUGMenuDriver::~CUGMenuDriver()
{
    // Drivers must end in reverse order of their creation, or g_current is set back to the wrong
    // one.
    g_current = m_previous;
}

CUGMenuDriver* CUGMenuDriver::Current()
{
    return g_current;
}

void CUGMenuDriver::Push(Hook hook)
{
    m_hooks.push_back(std::move(hook));
}

int CUGMenuDriver::Choose(const CUGMenu& menu)
{
    if (m_hooks.empty()) {
        ++m_unexpected;
        return 0;
    }
    // The hook leaves the queue before it runs, so it may itself push hooks or open another menu.
    Hook hook = std::move(m_hooks.front());
    m_hooks.erase(m_hooks.begin());
    const int id = hook(menu);
    return menu.CanChoose(id) ? id : 0;
}

} // namespace platform::grid

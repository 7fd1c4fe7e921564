// The grid's context menu: items with ids, separators, greyed items and popups, and the driver that chooses for tests and scripts.
#pragma once

#include "platform/grid/GridDefs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::grid {

// Item flags are the windows layer's MF_ values (platform/ui/Menu.h): MF_GRAYED
// greys an item, MF_CHECKED checks it.
class CUGMenu {
public:
    static constexpr unsigned kGrayed = 0x0001;
    static constexpr unsigned kChecked = 0x0008;

    struct Item {
        int id{0};
        std::string text{};  // Windows-1252; empty: a separator
        unsigned flags{0};
        std::shared_ptr<CUGMenu> popup{}; // a popup's items
        bool IsSeparator() const { return text.empty() && !popup; }
    };

    void Empty() { m_items.clear(); }
    // An item; an empty text makes a separator.
    void AddItem(int id, const std::string& text, unsigned flags = 0);
    // A popup at the end of the menu, whose items the caller adds.
    CUGMenu& AddPopup(const std::string& text, unsigned flags = 0);
    // Greys or enables every item with the id, in popups too; false when there is none.
    bool EnableItem(int id, bool enable);
    const std::vector<Item>& GetItems() const { return m_items; }
    bool IsEmpty() const { return m_items.empty(); }
    // Whether a user could choose the id: an item (in a popup too) that is no separator and not greyed.
    bool CanChoose(int id) const;
    // The item with the id (in popups too), nullptr when none.
    const Item* FindItem(int id) const;

private:
    std::vector<Item> m_items;
};

// While a driver exists, a grid that would show its context menu hands it to
// the driver's next hook instead, which answers the id it chooses (0: none, as
// when the user closes the menu); an id that cannot be chosen counts as none.
// Drivers nest; the innermost serves. Without a hook the menu is closed unchosen.
class CUGMenuDriver {
public:
    using Hook = std::function<int(const CUGMenu& menu)>;

    CUGMenuDriver();
    CUGMenuDriver(const CUGMenuDriver&) = delete;
    CUGMenuDriver& operator=(const CUGMenuDriver&) = delete;
    ~CUGMenuDriver();

    void Push(Hook hook);
    std::size_t GetPendingCount() const { return m_hooks.size(); }
    // How many menus found no hook.
    int GetUnexpectedCount() const { return m_unexpected; }

    static CUGMenuDriver* Current();
    // The id the next hook chooses for the menu.
    int Choose(const CUGMenu& menu);

private:
    std::vector<Hook> m_hooks;
    int m_unexpected{0};
    CUGMenuDriver* m_previous{nullptr};
};

} // namespace platform::grid

// Sivantek's list: the report list sorted by the text of a column when its heading is clicked, a second click reversing it.
#pragma once

#include "platform/ui/ListCtrl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sivantek {

// The whole-row highlight up to the window's edge and the end ellipsis are
// the report list's own drawing; this list adds the sort by heading.
class CListCtrlEx : public platform::ui::CListCtrl {
public:
    // 0 none, 1 the label, 2 the whole row; above 2 is ignored. Answers the previous mode.
    int SetRowHighlight(int mode);
    int GetRowHighlight() const { return m_nHighlight; }
    // Answers the previous setting.
    bool EnableHeaderSort(bool on = true);
    // One kind (0 to 6) per column; 0 is case-sensitive text, the others sort
    // as text too. A kind above 6 clears them all and answers false.
    bool SetColumnSortKinds(const std::uint8_t* kinds, int count);
    int GetSortColumn() const { return m_nSortColumn; }
    bool IsSortAscending() const { return m_bAscending; }

    // What a row's item data points to during a sort.
    struct CSortRecord {
        platform::ui::DWORD_PTR itemData;
        std::string text;
    };
    // The comparison of two sort records: low 8 bits of the parameter non-zero
    // for ascending, the next 8 bits the kind; byte order of the texts (B before a).
    static int CompareItems(platform::ui::LPARAM first, platform::ui::LPARAM second, platform::ui::LPARAM sortParameter);

protected:
    // A left click on a heading sorts by it while header sort is on; the
    // parent sees the click too.
    bool OnChildNotify(platform::ui::CNotification& notification) override;

private:
    void OnColumnClick(int column);

    int m_nHighlight{0};
    bool m_bHeaderSort{false};
    std::vector<std::uint8_t> m_sortKinds;
    int m_nSortColumn{-1};
    bool m_bAscending{true};
};

} // namespace sivantek

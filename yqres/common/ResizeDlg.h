// The base of resizable dialogs: registered controls follow the dragged border, a size grip, and no smaller than at start.
#pragma once

#include "platform/ui/Dialog.h"

#include <vector>

// A dialog the user resizes by dragging a border (its template needs
// dialog_style::ThickFrame). A derived dialog registers each control that must
// react with AddControl, from its OnInitDialog after this one's. Each control
// has one reaction kind per border, used when that border is dragged:
//   0 stays where it was last placed (or, when one of the two kinds of that
//     direction is 4 or 5, where it is now);
//   1 its far edge moves by the size change (it stretches);
//   2 both edges move by the size change (it follows the border);
//   3 keeps its size, centred at the factor times the new client size;
//   4 scales with the client size against the size at start;
//   5 moves by the factor and grows by the growth share of the growth since start.
// Kinds above 5 stay. The size change is that since the last size change. A
// change that no drag announced (maximising, a move by the program) moves
// nothing but is the reference of the next drag, unless the dialog set the
// border itself (m_sizingBorder) before it resized its window.
class CResizeDlg : public platform::ui::CDialog {
public:
    // Flags of AddControl.
    static constexpr unsigned kKeepOutOfErase = 1u << 0;
    static constexpr unsigned kRepaintOnMove = 1u << 1;

    struct LayoutEntry {
        int id{0};
        unsigned left : 4 {0};
        unsigned right : 4 {0};
        unsigned top : 4 {0};
        unsigned bottom : 4 {0};
        bool keepOutOfErase{true};
        bool repaintOnMove{false};
        platform::ui::CRect rect{}; // client coordinates, as last placed
        double xFactor{1.0};
        double xGrowth{1.0};
        double yFactor{1.0};
        double yGrowth{1.0};
    };

    // The border bits (left 1, top 2, right 4, bottom 8) of a WM_SIZING code; 0 for none.
    static unsigned BorderBits(unsigned sizingBorder);
    // Where the entry's control goes for a size change with those border bits,
    // from the client size at the last change, now and at start; present is
    // the control's rectangle now. Answers false when the control is not to
    // be touched. The entry keeps the new place in the directions that work
    // from it (kinds 1, 2, 3, above 5, and 0 without the 4-or-5 rule).
    static bool PlaceControl(LayoutEntry& entry, unsigned borderBits, const platform::ui::CRect& present,
                             platform::ui::CSize lastClient, platform::ui::CSize newClient,
                             platform::ui::CSize initialClient, platform::ui::CRect& placed);

    explicit CResizeDlg(const platform::ui::DialogTemplate& dialogTemplate, platform::ui::CWnd* parent = nullptr);
    CResizeDlg(int templateId, platform::ui::CWnd* parent = nullptr);

    // Registers the control, or replaces its entry; a factor of -1 for kinds 3
    // and 4 is the control's centre as a share of the client size now.
    void AddControl(int id, unsigned left, unsigned right, unsigned top, unsigned bottom, unsigned flags,
                    double xFactor = -1.0, double xGrowth = -1.0, double yFactor = -1.0, double yGrowth = -1.0);
    // A cleared flag keeps the width (or height) the dialog had at start. Both set at first.
    void SetResizeAxes(bool horizontal, bool vertical);
    const std::vector<LayoutEntry>& GetLayoutEntries() const { return m_entries; }

protected:
    bool OnInitDialog() override;
    void OnSizing(platform::ui::UINT side, platform::ui::CRect* rect) override;
    void OnSize(platform::ui::UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(platform::ui::MINMAXINFO* info) override;

    // The border being dragged (WMSZ_LEFT ... WMSZ_BOTTOMRIGHT), 0 for none.
    platform::ui::UINT m_sizingBorder{0};

private:
    std::vector<LayoutEntry> m_entries;
    platform::ui::CSize m_lastClient{};
    platform::ui::CSize m_initialClient{};
    int m_minWidth{32};
    int m_minHeight{32};
    bool m_horizontal{true};
    bool m_vertical{true};
    platform::ui::CWnd* m_grip{nullptr};
};

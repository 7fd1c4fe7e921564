// Sliders (trackbars): range, position, ticks, line and page steps.
#pragma once

#include "platform/ui/Wnd.h"

#include <cstdint>
#include <vector>

namespace platform::ui {

// A slider as MFC's CSliderCtrl. Ticks stand at the range's ends, every
// SetTicFreq positions (with style::AutoTicks) and at each SetTic position.
// The user's moves notify Scroll (pos: the new position); releasing the mouse
// button after a click or drag on it notifies ReleasedCapture. Moves made by
// code notify nothing.
class CSliderCtrl : public CWnd {
public:
    using CWnd::CWnd;

    // style::Vertical, style::AutoTicks, style::TicksBoth, style::NoTicks.
    bool Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id);
    bool Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id);

    void SetRange(int min, int max, bool redraw = false);
    void SetRangeMin(int min, bool redraw = false);
    void SetRangeMax(int max, bool redraw = false);
    void GetRange(int& min, int& max) const;
    int GetRangeMin() const;
    int GetRangeMax() const;
    // The position is kept within the range.
    void SetPos(int pos);
    int GetPos() const;
    // A tick every freq positions from the start of the range (with style::AutoTicks).
    void SetTicFreq(int freq);
    // One more tick; false when the position lies outside the range.
    bool SetTic(int pos);
    void ClearTics(bool redraw = false);
    // The ticks that SetTic added, in order.
    std::vector<int> GetTics() const;
    int SetLineSize(int size); // answers the previous size
    int GetLineSize() const;
    int SetPageSize(int size);
    int GetPageSize() const;
};

} // namespace platform::ui

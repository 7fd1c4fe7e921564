// Progress bars: a range, a position and a step.
#pragma once

#include "platform/ui/Wnd.h"

#include <cstdint>

namespace platform::ui {

// A progress bar as MFC's CProgressCtrl; the default range is 0 to 100 and
// the default step 10. StepIt past the upper end starts over from the lower
// end, as the system's bar does.
class CProgressCtrl : public CWnd {
public:
    using CWnd::CWnd;

    // style::Smooth, style::Vertical.
    bool Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id);
    bool Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id);

    // The 16-bit range of PBM_SETRANGE: each end a signed 16-bit value.
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    // Each answers the previous position; the position is kept within the range.
    int SetPos(int pos);
    int OffsetPos(int offset);
    int StepIt();
    int GetPos() const;
    // Answers the previous step.
    int SetStep(int step);
    COLORREF SetBarColor(COLORREF colour);
    COLORREF SetBkColor(COLORREF colour);
};

} // namespace platform::ui

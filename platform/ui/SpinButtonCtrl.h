// Spin buttons (up-down controls): a pair of arrows that step a position within a 16-bit or 32-bit range.
#pragma once

#include "platform/ui/Wnd.h"

#include <cstdint>

namespace platform::ui {

// A spin button as MFC's CSpinButtonCtrl. The up (or, with style::Horizontal,
// the right) arrow steps the position towards the upper end of the range, the
// other towards the lower end; the range may run downwards (lower above upper,
// as the default range 100 to 0 does). Before each step by the user the
// parent is asked with DeltaPos (pos: the position, delta: the step); a
// non-zero result refuses the step. Otherwise the position moves, kept within
// the range (or wrapped round with style::Wrap), the buddy shows it (with
// style::SetBuddyInt), and Scroll notifies the new position.
class CSpinButtonCtrl : public CWnd {
public:
    using CWnd::CWnd;

    // style::Horizontal, style::Wrap, style::ArrowKeys, style::SetBuddyInt.
    bool Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id);
    bool Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id);

    // The 16-bit range of UDM_SETRANGE: each end a signed 16-bit value.
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    void GetRange32(int& lower, int& upper) const;
    // Answers the previous position. The 16-bit form keeps a 16-bit value.
    int SetPos(int pos);
    int SetPos32(int pos);
    // The position: with a buddy that shows it, the number in the buddy's
    // text when it holds one within the range; the 16-bit form as a 16-bit value.
    int GetPos() const;
    int GetPos32() const;
    // Answers the previous buddy.
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    // 10 or 16: how the buddy shows the position.
    int SetBase(int base);
    int GetBase() const;
};

} // namespace platform::ui

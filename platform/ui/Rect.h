// Points, sizes and rectangles in pixels, as the window code measures and moves windows.
#pragma once

#include <algorithm>

namespace platform::ui {

struct CPoint {
    int x{0};
    int y{0};

    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx{0};
    int cy{0};

    friend bool operator==(const CSize&, const CSize&) = default;
};

// A rectangle by its edges; right and bottom lie just outside it, as Windows
// counts them, so that the width is right - left.
struct CRect {
    int left{0};
    int top{0};
    int right{0};
    int bottom{0};

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    CPoint BottomRight() const { return {right, bottom}; }
    CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool PtInRect(CPoint point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    void DeflateRect(int dx, int dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    CRect UnionRect(const CRect& other) const
    {
        if (IsRectEmpty())
            return other;
        if (other.IsRectEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend bool operator==(const CRect&, const CRect&) = default;
};

} // namespace platform::ui

// Points, sizes and rectangles in pixels, as window code measures client areas and moves windows.
#pragma once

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

// Right and bottom lie outside the rectangle, as the system's rectangles have them.
struct CRect {
    int left{0};
    int top{0};
    int right{0};
    int bottom{0};

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return {Width(), Height()}; }
    CPoint TopLeft() const { return {left, top}; }
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool PtInRect(CPoint point) const { return point.x >= left && point.x < right && point.y >= top && point.y < bottom; }
    void DeflateRect(int dx, int dy)
    {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    void OffsetRect(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    friend bool operator==(const CRect&, const CRect&) = default;
};

} // namespace platform::ui

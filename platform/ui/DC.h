// A drawing surface as views draw on it: the screen in a paint, or a printer page that the print layer prepares.
#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/WinDefs.h"

#include <string>

class QPainter;

namespace platform::ui {

// Wraps a painter that the caller owns and keeps while the device is used.
// Coordinates are the painter's (pixels of the view on screen). The print layer
// builds its page device on this class, so that OnDraw serves both.
class CDC {
public:
    explicit CDC(QPainter* painter, bool printing = false) : m_painter(painter), m_printing(printing) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    QPainter* GetPainter() const { return m_painter; }
    bool IsPrinting() const { return m_printing; }

    void FillSolidRect(const CRect& rect, COLORREF colour);
    COLORREF SetTextColor(COLORREF colour);
    // Text (Windows-1252) with its top left at the point, in the painter's font.
    void TextOut(int x, int y, const std::string& text);
    void MoveTo(int x, int y);
    void LineTo(int x, int y);

private:
    QPainter* m_painter;
    bool m_printing;
    COLORREF m_textColour{0};
    CPoint m_position{};
};

} // namespace platform::ui

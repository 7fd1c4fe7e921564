// Inside a device context: its drawing state, its fonts at device size, and one drawing call's hold on the output painter.
#pragma once

#include "platform/print/DC.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace platform::print {

struct CDC::State {
    int mapMode{MM_TEXT};
    CPoint windowOrg;
    CSize windowExt{1, 1};
    CPoint viewportOrg;
    CSize viewportExt{1, 1};
    CPen pen;
    CBrush brush;
    CFont font;
    COLORREF textColour{0x000000};
    COLORREF bkColour{0xFFFFFF};
    int bkMode{TRANSPARENT};
    unsigned textAlign{TA_LEFT | TA_TOP};
    bool clipped{false};
    CRect clip; // device pixels
    CPoint position; // logical units
};

// A font as the device draws it: the Qt font at its pixel size and its metrics in device pixels.
struct CDC::Realised {
    LOGFONT logFont;
    bool deviceDefault{false};
    int emPixels{0};
    QFont font;
    QFontMetricsF metrics{QFont()};
    TEXTMETRIC device; // pixels
};

// One drawing call's use of the output painter: its state saved and put back,
// the device's clip applied, shapes drawn without smoothing as Windows draws
// them and text smoothed. No painter: nothing may be drawn.
class CDC::CDrawing {
public:
    CDrawing(CDC& dc, const State& state) : m_painter(dc.OutputPainter())
    {
        if (m_painter == nullptr)
            return;
        m_painter->save();
        m_painter->setWorldTransform(dc.OutputTransform());
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
        m_painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (state.clipped)
            m_painter->setClipRect(QRect(state.clip.left, state.clip.top, state.clip.Width(), state.clip.Height()),
                                   Qt::IntersectClip);
    }
    CDrawing(const CDrawing&) = delete;
    CDrawing& operator=(const CDrawing&) = delete;
    ~CDrawing()
    {
        if (m_painter != nullptr)
            m_painter->restore();
    }

    explicit operator bool() const { return m_painter != nullptr; }
    QPainter& operator*() const { return *m_painter; }
    QPainter* operator->() const { return m_painter; }

private:
    QPainter* m_painter;
};

} // namespace platform::print

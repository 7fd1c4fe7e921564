// Drawing with a painter the caller holds.
#include "platform/print/PainterDC.h"

#include <QPaintDevice>
#include <QPainter>

namespace platform::print {

// Routes a device's drawing to a painter the caller holds, while its measures come from the caps
// handed in. SetOutput may switch or drop the painter between pages, and OutputPainter decides at
// each request whether there is one to draw on.
CPainterDC::CPainterDC(QPainter& painter, const CDeviceCaps& caps, const QTransform& toOutput, bool printing)
    : CDC(caps), m_painter(&painter), m_toOutput(toOutput)
{
    m_bPrinting = printing;
}

CPainterDC::CPainterDC(const CDeviceCaps& caps, bool printing) : CDC(caps)
{
    m_bPrinting = printing;
}

CPainterDC::~CPainterDC() = default;

void CPainterDC::SetOutput(QPainter* painter, const QTransform& toOutput)
{
    m_painter = painter;
    m_toOutput = toOutput;
}

QPainter* CPainterDC::OutputPainter()
{
    // A painter that is still held but has been ended counts as no output.
    if (m_painter == nullptr || !m_painter->isActive())
        return nullptr;
    return m_painter;
}

QTransform CPainterDC::OutputTransform() const
{
    return m_toOutput;
}

CDeviceCaps ScreenCaps(const QPaintDevice& device)
{
    CDeviceCaps caps;
    caps.horzRes = caps.physicalWidth = device.width();
    caps.vertRes = caps.physicalHeight = device.height();
    caps.logPixelsX = device.logicalDpiX();
    caps.logPixelsY = device.logicalDpiY();
    return caps;
}

} // namespace platform::print

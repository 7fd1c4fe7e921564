// A device over a painter the caller holds: a window's painting, or a preview that measures on the printer and draws shrunk.
#pragma once

#include "platform/print/DC.h"

#include <QTransform>

class QPaintDevice;

namespace platform::print {

// Draws with the painter (which must outlive its use here) and measures as the
// attribute device `caps` describes. `toOutput` takes the attribute device's
// pixels to the painter's coordinates: identity for a window painted at its own
// resolution, a scale and offset for a preview of a printer's page. A preview
// device answers IsPrinting, as the printer it stands for. The output may be
// changed (a preview draws each page on a picture of its own with one device,
// as a job prints all its pages on one printer); without a painter, or with one
// that is not painting, nothing is drawn.
class CPainterDC : public CDC {
public:
    CPainterDC(QPainter& painter, const CDeviceCaps& caps, const QTransform& toOutput = QTransform(),
               bool printing = false);
    CPainterDC(const CDeviceCaps& caps, bool printing);
    ~CPainterDC() override;

    void SetOutput(QPainter* painter, const QTransform& toOutput = QTransform());

protected:
    QPainter* OutputPainter() override;
    QTransform OutputTransform() const override;

private:
    QPainter* m_painter{nullptr};
    QTransform m_toOutput;
};

// What a window or picture draws in at its own resolution: its size in pixels, all of it printable, and its dots an inch.
CDeviceCaps ScreenCaps(const QPaintDevice& device);

} // namespace platform::print

// A device over a painter the caller holds: a window's painting, or a preview that measures on the printer and draws shrunk.
#pragma once

#include "platform/print/DC.h"

#include <QTransform>

namespace platform::print {

// Draws with the painter (which must outlive the device) and measures as the
// attribute device `caps` describes. `toOutput` takes the attribute device's
// pixels to the painter's coordinates: identity for a window painted at its own
// resolution, a scale and offset for a preview of a printer's page. A preview
// device answers IsPrinting, as the printer it stands for.
class CPainterDC : public CDC {
public:
    CPainterDC(QPainter& painter, const CDeviceCaps& caps, const QTransform& toOutput = QTransform(),
               bool printing = false);
    ~CPainterDC() override;

protected:
    QPainter* OutputPainter() override;
    QTransform OutputTransform() const override;

private:
    QPainter& m_painter;
    QTransform m_toOutput;
};

} // namespace platform::print

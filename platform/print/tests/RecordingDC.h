// A printer for tests that keeps, page by page, every text drawn on it, where it stands and what clips it.
#pragma once

#include "platform/base/Cp1252.h"
#include "platform/print/DC.h"
#include "platform/print/DevMode.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QTextItem>

#include <memory>
#include <string>
#include <vector>

namespace platform::print::test {

// One text as the page shows it: its words, the box its glyphs take and the part of the page it was clipped to,
// both in the device's pixels.
struct DrawnText {
    std::string text; // Windows-1252
    QRectF box;
    QRectF clip; // the whole page when nothing clipped it
    // Whether the clip leaves out part of the glyphs (half a pixel of rounding allowed).
    bool Cut() const
    {
        return box.left() < clip.left() - 0.5 || box.right() > clip.right() + 0.5;
    }
    // Cut, or ended with an ellipsis the program put there.
    bool Shortened() const
    {
        return Cut() || text.ends_with("...") || text.ends_with("\x85");
    }
};
using DrawnPage = std::vector<DrawnText>;

// What a painter draws on it: texts are kept, the rest passes unseen.
class CTextRecorder : public QPaintDevice {
public:
    CTextRecorder(int width, int height, int dpi) : m_width(width), m_height(height), m_dpi(dpi) {}
    ~CTextRecorder() override = default;

    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<DrawnPage>& Pages() { return m_engine.pages; }
    void NewPage() { m_engine.pages.emplace_back(); }
    void Resize(int width, int height)
    {
        m_width = width;
        m_height = height;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            return static_cast<int>(m_width * 25.4 / m_dpi);
        case PdmHeightMM:
            return static_cast<int>(m_height * 25.4 / m_dpi);
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}
        bool begin(QPaintDevice*) override
        {
            if (pages.empty())
                pages.emplace_back();
            return true;
        }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawRects(const QRectF*, int) override {}
        void drawRects(const QRect*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawLines(const QLine*, int) override {}
        void drawEllipse(const QRectF&) override {}
        void drawPoints(const QPointF*, int) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override
        {
            const QTransform t = painter()->combinedTransform();
            const QRectF glyphs(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            DrawnText drawn;
            drawn.text = platform::Utf8ToCp1252(item.text().toStdString());
            drawn.box = t.mapRect(glyphs);
            drawn.clip = QRectF(0, 0, paintDevice()->width(), paintDevice()->height());
            if (painter()->hasClipping())
                drawn.clip = drawn.clip.intersected(t.mapRect(painter()->clipBoundingRect()));
            pages.back().push_back(std::move(drawn));
        }
        Type type() const override { return QPaintEngine::User; }

        std::vector<DrawnPage> pages;
    };

    mutable Engine m_engine;
    int m_width, m_height, m_dpi;
};

// A printer of the settings' paper and resolution whose pages keep their texts.
class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(const DEVMODE& mode = Landscape(true))
        : CDC(PrinterCaps(mode)), m_recorder(GetCaps().horzRes, GetCaps().vertRes, GetCaps().logPixelsX)
    {
        m_bPrinting = true;
    }
    ~CRecordingDC() override { m_painter.reset(); }

    static DEVMODE Landscape(bool landscape = true)
    {
        DEVMODE mode;
        mode.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        mode.dmPrintQuality = 300;
        return mode;
    }

    // The pages finished so far.
    const std::vector<DrawnPage>& Pages() const { return m_pages; }

protected:
    QPainter* OutputPainter() override
    {
        if (!m_inPage)
            return nullptr;
        if (m_painter == nullptr)
            m_painter = std::make_unique<QPainter>(&m_recorder);
        return m_painter.get();
    }
    int DoStartDoc(const DOCINFO&) override
    {
        m_pages.clear();
        return 1;
    }
    int DoStartPage() override
    {
        m_recorder.Pages().clear();
        m_recorder.NewPage();
        m_inPage = true;
        return 1;
    }
    int DoEndPage() override
    {
        m_painter.reset();
        m_inPage = false;
        m_pages.push_back(m_recorder.Pages().empty() ? DrawnPage() : m_recorder.Pages().back());
        return 1;
    }
    int DoEndDoc() override { return 1; }
    int DoAbortDoc() override { return 1; }
    bool DoResetDC(const DEVMODE& mode) override
    {
        SetCaps(PrinterCaps(mode));
        m_recorder.Resize(GetCaps().horzRes, GetCaps().vertRes);
        return true;
    }

private:
    CTextRecorder m_recorder;
    std::unique_ptr<QPainter> m_painter;
    std::vector<DrawnPage> m_pages;
    bool m_inPage{false};
};

} // namespace platform::print::test

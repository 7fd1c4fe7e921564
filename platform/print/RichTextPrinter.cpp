// Rich text in pages of a device: the copy's faces mapped to installed fonts, laid out at the device's resolution, drawn a page at a time.
#include "platform/print/RichTextPrinter.h"

#include "platform/print/DC.h"
#include "platform/print/FontMap.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <vector>

namespace platform::print {

namespace {

// The Latin-1 bytes are held in a named array because the lookup only gets a view into them; a
// temporary would be gone before InstalledFamily read it.
QString StandIn(const QString& family)
{
    const QByteArray face = family.toLatin1();
    return InstalledFamily(std::string_view(face.constData(), static_cast<std::size_t>(face.size())));
}

// Every run of text drawn in the installed font that stands in for its face.
void MapFaces(QTextDocument& document)
{
    // The default font is mapped first, so a run that names no family of its own is looked up
    // below by the name already standing in for the default.
    QFont base = document.defaultFont();
    base.setFamilies({StandIn(base.family())});
    document.setDefaultFont(base);
    struct Run {
        int start, length;
        QString family;
    };
    // Runs are collected before any is changed, since merging formats can split or join the
    // fragments being iterated. Their positions stay good afterwards because a format change
    // neither adds nor removes characters.
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            const QStringList families = fragment.charFormat().fontFamilies().toStringList();
            const QString family = families.isEmpty() ? base.family() : families.front();
            runs.push_back({fragment.position(), fragment.length(), StandIn(family)});
        }
    QTextCursor cursor(&document);
    for (const Run& run : runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        // Only the families are set in this format, so the merge leaves each run's size, weight
        // and colour as they were.
        QTextCharFormat format;
        format.setFontFamilies({run.family});
        cursor.mergeCharFormat(format);
    }
}

} // namespace

// Works on a clone, so neither the new faces nor the layout reach the caller's document. Its own
// margin is set to zero because the text rectangle already accounts for the margins.
CRichTextPrinter::CRichTextPrinter(const QTextDocument& document, const CRect& marginsTwips)
    : m_document(document.clone()), m_margins(marginsTwips)
{
    m_document->setDocumentMargin(0);
    MapFaces(*m_document);
}

CRichTextPrinter::~CRichTextPrinter() = default;

int CRichTextPrinter::Paginate(const CDC& dc)
{
    const CDeviceCaps& caps = dc.GetCaps();
    m_dpiX = caps.logPixelsX;
    m_dpiY = caps.logPixelsY;
    // Margins from the paper's edges, held inside the printable area.
    const int left = MulDiv(m_margins.left, m_dpiX, 1440) - caps.physicalOffsetX;
    // Twips become device pixels, then move from the paper's edge to the printable area's origin:
    // 720 twips at 600 dpi are 300 pixels, and with an offset of 100 the text starts at 200.
    const int top = MulDiv(m_margins.top, m_dpiY, 1440) - caps.physicalOffsetY;
    // A device that reports no paper size has its printable area taken as the paper.
    const int paperWidth = caps.physicalWidth > 0 ? caps.physicalWidth : caps.horzRes;
    const int paperHeight = caps.physicalHeight > 0 ? caps.physicalHeight : caps.vertRes;
    const int right = paperWidth - MulDiv(m_margins.right, m_dpiX, 1440) - caps.physicalOffsetX;
    const int bottom = paperHeight - MulDiv(m_margins.bottom, m_dpiY, 1440) - caps.physicalOffsetY;
    m_textRect = CRect(std::clamp(left, 0, caps.horzRes), std::clamp(top, 0, caps.vertRes),
                       std::clamp(right, 0, caps.horzRes), std::clamp(bottom, 0, caps.vertRes));
    // Margins that meet or cross would give an empty or negative width, so the rectangle is
    // widened to one pixel, as far as the printable area allows.
    if (m_textRect.Width() < 1)
        m_textRect.right = std::min(caps.horzRes, m_textRect.left + 1);
    if (m_textRect.Height() < 1)
        m_textRect.bottom = std::min(caps.vertRes, m_textRect.top + 1);

    // Laid out as on the device: its resolution gives the points their pixels.
    m_metricsDevice = std::make_unique<QImage>(1, 1, QImage::Format_RGB32);
    // QImage counts dots per metre: 600 dpi gives 23622.05, rounded to 23622. The image is only
    // measured against, and it is a member because the layout keeps the pointer.
    m_metricsDevice->setDotsPerMeterX(static_cast<int>(m_dpiX / 0.0254 + 0.5));
    m_metricsDevice->setDotsPerMeterY(static_cast<int>(m_dpiY / 0.0254 + 0.5));
    m_document->documentLayout()->setPaintDevice(m_metricsDevice.get());
    // Page size is in device pixels, matching the layout's metrics, so page n begins (n - 1) text
    // heights down the document.
    m_document->setPageSize(QSizeF(m_textRect.Width(), m_textRect.Height()));
    m_pages = std::max(1, m_document->pageCount());
    return m_pages;
}

bool CRichTextPrinter::PrintPage(CDC& dc, int page)
{
    const CDeviceCaps& caps = dc.GetCaps();
    // Zero pages means nothing is laid out yet; a changed resolution makes the pixel positions of
    // the last layout useless.
    if (m_pages == 0 || caps.logPixelsX != m_dpiX || caps.logPixelsY != m_dpiY)
        Paginate(dc);
    if (page < 1 || page > m_pages)
        return false;
    const CRect text = m_textRect;
    return dc.PaintPixels([&](QPainter& painter) {
        const double height = text.Height();
        painter.translate(text.left, text.top);
        // The clip is set before the shift to the page, so it stays on the text area while the
        // document moves beneath it. For page 3 with a height of 6000, the document moves up by
        // 12000.
        painter.setClipRect(QRectF(0, 0, text.Width(), height), Qt::IntersectClip);
        painter.translate(0, -(page - 1) * height);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, (page - 1) * height, text.Width(), height);
        context.palette.setColor(QPalette::Text, Qt::black);
        m_document->documentLayout()->draw(&painter, context);
    });
}

} // namespace platform::print

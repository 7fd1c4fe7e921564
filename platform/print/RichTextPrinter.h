// Rich text printed in pages: the text laid out on the printer between margins measured from the paper's edges.
#pragma once

#include "platform/base/Rect.h"

#include <memory>

class QImage;
class QTextDocument;

namespace platform::print {

class CDC;

// Prints a copy of a rich-text document, as a rich-text view prints its text.
// The margins are twips (1440 an inch) from the paper's edges, 720 on each side
// unless set; the text is laid out on the device it is paginated for (the
// printer, also when previewing), its faces drawn by the installed fonts that
// stand in for them, lines never cut between pages.
class CRichTextPrinter {
public:
    explicit CRichTextPrinter(const QTextDocument& document, const CRect& marginsTwips = CRect(720, 720, 720, 720));
    CRichTextPrinter(const CRichTextPrinter&) = delete;
    CRichTextPrinter& operator=(const CRichTextPrinter&) = delete;
    ~CRichTextPrinter();

    // Lays the text out in the pages of the device; answers the page count (at least 1).
    int Paginate(const CDC& dc);
    int GetPageCount() const { return m_pages; }
    // The area the text takes on a page, in device pixels of the printable area.
    const CRect& GetTextRect() const { return m_textRect; }
    // Draws page `page` (from 1) on the device, paginating first for a device of
    // another size; false for a page the text does not have.
    bool PrintPage(CDC& dc, int page);

private:
    std::unique_ptr<QTextDocument> m_document;
    CRect m_margins;
    CRect m_textRect;
    int m_pages{0};
    int m_dpiX{0};
    int m_dpiY{0};
    std::unique_ptr<QImage> m_metricsDevice;
};

} // namespace platform::print

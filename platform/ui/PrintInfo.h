// What a view's print hooks are told about the print job under way.
#pragma once

#include "platform/print/DevMode.h"
#include "platform/ui/Rect.h"

#include <algorithm>

namespace platform::ui {

// Filled and advanced by the print layer's loop; views read and set it in
// their print hooks, as the system's views do.
struct CPrintInfo {
    bool m_bPreview{false};   // drawn for the preview, not the printer
    bool m_bDirect{false};    // printed without the print dialog
    bool m_bContinuePrinting{true};
    unsigned m_nCurPage{1};
    unsigned m_nNumPreviewPages{1}; // pages the preview shows side by side: 1 or 2
    void* m_lpUserData{nullptr};    // the view's own, for the time of the job
    CRect m_rectDraw{};       // the page's printable area, in the device's units
    // The printer of the job: the print dialog's choice, or the application's
    // printer. A view may change it for its own job (landscape) and reset the
    // device with it in OnBeginPrinting; the application's printer stays as it is.
    platform::print::DEVMODE m_devMode{};

    // Pages 1 to 65535 at most, as the system's page numbers are 16-bit.
    void SetMinPage(unsigned page) { m_nMinPage = std::min(page, 0xFFFFu); }
    void SetMaxPage(unsigned page) { m_nMaxPage = std::min(page, 0xFFFFu); }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }
    // The pages the job prints: the range chosen in the print dialog, else all of them.
    unsigned GetFromPage() const { return m_nFromPage; }
    unsigned GetToPage() const { return m_nToPage; }
    void SetPageRange(unsigned from, unsigned to)
    {
        m_nFromPage = std::min(from, 0xFFFFu);
        m_nToPage = std::min(to, 0xFFFFu);
    }

private:
    unsigned m_nMinPage{1};
    unsigned m_nMaxPage{0xFFFF};
    unsigned m_nFromPage{1};
    unsigned m_nToPage{0xFFFF};
};

} // namespace platform::ui

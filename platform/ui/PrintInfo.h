// What a view's print hooks are told about the print job under way.
#pragma once

#include "platform/ui/Rect.h"

namespace platform::ui {

// Filled and advanced by the print layer's loop; views read and set it in
// their print hooks, as the system's views do.
struct CPrintInfo {
    bool m_bPreview{false};   // drawn for the preview, not the printer
    bool m_bDirect{false};    // printed without the print dialog
    bool m_bContinuePrinting{true};
    unsigned m_nCurPage{1};
    CRect m_rectDraw{};       // the page's printable area, in the device's units

    // Pages 1 to 65535 at most, as the system's page numbers are 16-bit.
    void SetMinPage(unsigned page) { m_nMinPage = page; }
    void SetMaxPage(unsigned page) { m_nMaxPage = page > 0xFFFF ? 0xFFFF : page; }
    unsigned GetMinPage() const { return m_nMinPage; }
    unsigned GetMaxPage() const { return m_nMaxPage; }

private:
    unsigned m_nMinPage{1};
    unsigned m_nMaxPage{0xFFFF};
};

} // namespace platform::ui

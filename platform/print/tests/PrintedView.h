// A view's printout as the user gets it, on a device of the test's: the texts of its pages, or their pictures.
#pragma once

#include "platform/base/tests/TempDir.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/ViewPrinting.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/RecordingDC.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::print::test {

// Print without the dialog, on the device made with those settings (which a view that resets the device, to
// landscape say, starts from as it would from the print dialog's).
inline bool PrintViewOn(ui::CView& view, CDC& dc, const DEVMODE& settings)
{
    ui::CPrintInfo info;
    info.m_bDirect = true;
    info.SetPageRange(info.GetMinPage(), info.GetMaxPage());
    if (!view.OnPreparePrinting(&info))
        return false;
    info.m_devMode = settings;
    return PrintViewPages(view, dc, info);
}

// A text drawn more than once at one place, each time clipped to a part of it (a bar's share in two colours,
// say), as one text clipped to the parts together where they meet.
inline DrawnPage JoinPieces(const DrawnPage& page)
{
    DrawnPage joined;
    std::vector<bool> taken(page.size(), false);
    for (std::size_t i = 0; i < page.size(); ++i) {
        if (taken[i])
            continue;
        std::vector<QRectF> clips;
        for (std::size_t j = i; j < page.size(); ++j)
            if (!taken[j] && page[j].text == page[i].text && std::abs(page[j].box.left() - page[i].box.left()) < 0.5 &&
                std::abs(page[j].box.top() - page[i].box.top()) < 0.5) {
                taken[j] = true;
                clips.push_back(page[j].clip);
            }
        std::sort(clips.begin(), clips.end(), [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        DrawnText text = page[i];
        text.clip = clips.front();
        for (const QRectF& clip : clips)
            if (clip.left() <= text.clip.right() + 0.5)
                text.clip.setRight(std::max(text.clip.right(), clip.right()));
        joined.push_back(std::move(text));
    }
    return joined;
}

// The texts of the view's printed pages, on Letter paper at 300 pixels an inch.
inline std::vector<DrawnPage> PrintedTexts(ui::CView& view, bool landscape = false)
{
    const DEVMODE settings = CRecordingDC::Landscape(landscape);
    CRecordingDC dc(settings);
    if (!PrintViewOn(view, dc, settings))
        return {};
    std::vector<DrawnPage> pages;
    for (const DrawnPage& page : dc.Pages())
        pages.push_back(JoinPieces(page));
    return pages;
}

// The texts of the pages that are cut or end in an ellipsis.
inline std::vector<std::string> ShortenedTexts(const std::vector<DrawnPage>& pages)
{
    std::vector<std::string> shortened;
    for (const auto& page : pages)
        for (const auto& text : page)
            if (text.Shortened())
                shortened.push_back(text.text);
    return shortened;
}

// How often the text stands whole on the pages.
inline std::size_t CountPrinted(const std::vector<DrawnPage>& pages, const std::string& text)
{
    std::size_t count = 0;
    for (const auto& page : pages)
        count += static_cast<std::size_t>(std::count_if(page.begin(), page.end(), [&](const DrawnText& drawn) {
            return drawn.text == text && !drawn.Shortened();
        }));
    return count;
}

// Pictures of the first pages of the view's printout at the resolution given, saved as <name>-<n>.png in the
// picture folder; answers how many were saved.
inline int SavePrintedPages(ui::CView& view, const std::string& name, bool landscape = false, int dpi = 150,
                            int most = 3)
{
    const platform::test::STempDir dir("yq-printed-view");
    DEVMODE mode = CRecordingDC::Landscape(landscape);
    mode.format = EPrintFormat::Png;
    mode.dmPrintQuality = static_cast<short>(dpi);
    mode.output = dir.path / "page.png";
    CPrinterDC dc(mode);
    if (!PrintViewOn(view, dc, mode))
        return 0;
    return SavePagePictures(dc.GetOutputFiles(), name, static_cast<std::size_t>(std::max(most, 0)));
}

} // namespace platform::print::test

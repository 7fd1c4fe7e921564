// A printed page: construction over the drawing rectangle, the state stack, conversions, setters and queries.
#include "yqres/print/Page.h"

#include "yqres/print/PrintTable.h"

#include "platform/print/PrinterDC.h"
#include "platform/ui/PrintInfo.h"

#include <cstdarg>

using namespace platform::print;
using platform::CRect;

namespace page_detail {

// Sets a page up over a device context and keeps its drawing state, which PushState and PopState
// save and restore as a whole. Construct settles the mapping mode, the resolution and the size in
// inches; ToUnits and ToInches rest on these, and the limits and regions given in inches go
// through them. The setters of font, spacing and limits return the previous value, so that a
// caller can put it back. FormatText stands apart as a printf-style helper that returns a string.
std::string FormatText(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // The first pass only measures. It uses up the argument list, so the second pass needs the
    // copy taken before it. A negative length, a formatting error, gives an empty text.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        // The size plus 1 makes room for the ending null, which a string keeps behind its last
        // character.
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

} // namespace page_detail

CPage::CPage(const platform::ui::CPrintInfo* info, CDC* dc, int mapMode)
{
    // Without print info the rectangle is empty, so the page's size in inches is 0.
    Construct(info != nullptr ? info->m_rectDraw : CRect(), dc, mapMode);
}

CPage::CPage(const CRect& drawRect, CDC* dc, int mapMode)
{
    Construct(drawRect, dc, mapMode);
}

void CPage::Construct(const CRect& rect, CDC* dc, int mapMode)
{
    // Other mapping modes fall back to MM_TEXT, since the conversions know just these two.
    if (mapMode != MM_TEXT && mapMode != MM_ANISOTROPIC)
        mapMode = MM_TEXT;
    m_state.dc = dc;
    m_state.metrics = &m_metrics;
    m_orientation = GetPrinterOrientation(dc);
    if (dc != nullptr) {
        dc->SetMapMode(mapMode);
        m_logPixelsX = dc->GetDeviceCaps(LOGPIXELSX);
        m_logPixelsY = dc->GetDeviceCaps(LOGPIXELSY);
    }
    if (mapMode == MM_ANISOTROPIC) {
        if (dc != nullptr) {
            dc->SetWindowOrg(0, 0);
            // The page becomes 1000 by 1000 units whatever the device's resolution, so x = 500 is
            // the middle of its width.
            dc->SetWindowExt(1000, 1000);
            dc->SetViewportOrg(rect.left, rect.top);
            dc->SetViewportExt(rect.right, rect.bottom);
        }
        m_state.pageWidth = m_state.pageHeight = 1000;
        m_state.left = m_state.top = 0;
        m_state.right = m_state.bottom = 1000;
    } else {
        m_state.pageWidth = rect.right;
        m_state.pageHeight = rect.bottom;
        m_state.left = rect.left;
        m_state.top = rect.top;
        m_state.right = rect.right;
        m_state.bottom = rect.bottom;
    }
    // Also covers a page without a device context. The divisions below and in the conversions need
    // a resolution above 0.
    if (m_logPixelsX <= 0)
        m_logPixelsX = 96;
    if (m_logPixelsY <= 0)
        m_logPixelsY = 96;
    // A right edge of 4800 at 600 pixels per inch gives 8.0 inches.
    m_widthInches = static_cast<double>(rect.right) / m_logPixelsX;
    m_heightInches = static_cast<double>(rect.bottom) / m_logPixelsY;
}

CPage::~CPage() = default;

bool CPage::PushState()
{
    // m_savedTop is the index of the latest saved state, below 0 when there is none. On a full
    // stack nothing is saved, and a caller that pops all the same would take back an older state.
    if (m_savedTop + 1 >= kStackSize)
        return false;
    m_saved[static_cast<std::size_t>(++m_savedTop)] = m_state;
    return true;
}

void CPage::PopState()
{
    if (m_savedTop < 0)
        return;
    // Brings back m_state alone: the line spacing, and a text colour set in the device context,
    // stay as they are.
    m_state = m_saved[static_cast<std::size_t>(m_savedTop--)];
}

int CPage::GetMapMode() const
{
    return m_state.dc != nullptr ? m_state.dc->GetMapMode() : MM_TEXT;
}

// Per axis, the page's extent in units over its size in inches.
int CPage::ToUnits(double inches, int axis) const
{
    // Written as a negation so that a NaN gives 0 as well.
    if (!(inches > 0))
        return 0;
    const bool horizontal = axis == HORZRES;
    double units;
    if (GetMapMode() == MM_TEXT) {
        units = inches * (horizontal ? m_logPixelsX : m_logPixelsY);
    } else {
        const double size = horizontal ? m_widthInches : m_heightInches;
        if (!(size > 0))
            return 0;
        // 2 inches on a page 8 inches wide and 1000 units across are 2 * 1000 / 8 = 250 units.
        units = inches * (horizontal ? m_state.pageWidth : m_state.pageHeight) / size;
    }
    // Converting a double beyond int's range is undefined, so large values stop at the largest
    // int. Fractions are cut: 0.33 inches at 96 per inch is 31.68 and gives 31.
    return units >= 2147483647.0 ? 2147483647 : static_cast<int>(units);
}

// The reverse of ToUnits except for the fraction cut there: 31 units at 96 per inch come back as
// about 0.323 inches, not 0.33.
double CPage::ToInches(int units, int axis) const
{
    if (units <= 0)
        return 0.0;
    const bool horizontal = axis == HORZRES;
    if (GetMapMode() == MM_TEXT)
        return static_cast<double>(units) / (horizontal ? m_logPixelsX : m_logPixelsY);
    const int extent = horizontal ? m_state.pageWidth : m_state.pageHeight;
    if (extent <= 0)
        return 0.0;
    return units * (horizontal ? m_widthInches : m_heightInches) / extent;
}

// Converts in place, leaving whole units in the doubles. A second call on the same variables would
// take those units for inches.
void CPage::ToUnits2(double& row, double& column) const
{
    row = ToUnits(row, VERTRES);
    column = ToUnits(column, HORZRES);
}

void CPage::ToUnits4(double& top, double& left, double& bottom, double& right) const
{
    top = ToUnits(top, VERTRES);
    left = ToUnits(left, HORZRES);
    bottom = ToUnits(bottom, VERTRES);
    right = ToUnits(right, HORZRES);
}

int CPage::GetPrinterOrientation(CDC* dc)
{
    // 0 means that no orientation is known: not printing, or no default printer settings to be
    // had.
    if (dc == nullptr || !dc->IsPrinting())
        return 0;
    // A printer device knows its own settings; another printing device (a preview) takes the application's.
    if (const auto* printer = dynamic_cast<const CPrinterDC*>(dc))
        return printer->GetDevMode().dmOrientation;
    DEVMODE mode;
    if (!GetPrinterDeviceDefaults(mode))
        return 0;
    return mode.dmOrientation;
}

void CPage::SetTextLookup(TextLookup lookup)
{
    m_textLookup = lookup;
}

const char* CPage::LookUp(int id) const
{
    // Null says that no lookup is set; an empty text says that the lookup has none for this id.
    if (m_textLookup == nullptr)
        return nullptr;
    const char* text = m_textLookup(id);
    return text != nullptr ? text : "";
}

double CPage::SetLineSpacing(double factor)
{
    const double previous = m_lineSpacing;
    // A factor of 0 or less is ignored, so SetLineSpacing(0) just reads the current one.
    if (factor > 0)
        m_lineSpacing = factor;
    return previous;
}

std::string CPage::SetFontName(const char* face)
{
    std::string previous = m_state.fontName;
    if (face != nullptr) {
        const std::string_view name(face);
        // The name must leave room for an ending null within LF_FACESIZE characters. An empty or
        // longer name is ignored, not cut, and the old font stays.
        if (!name.empty() && name.size() < static_cast<std::size_t>(LF_FACESIZE))
            m_state.fontName = name;
    }
    return previous;
}

double CPage::GetNextColumn(bool inches, bool gap)
{
    // The right end of the last text, with the widest character's width added when a gap is asked
    // for.
    const int column = m_lastTextRight + (gap ? m_metrics.tmMaxCharWidth : 0);
    return inches ? ToInches(column, HORZRES) : column;
}

platform::COLORREF CPage::SetTextColor(platform::COLORREF colour)
{
    return m_state.dc != nullptr ? m_state.dc->SetTextColor(colour) : 0;
}

int CPage::SetFontSize(int points)
{
    const int previous = m_state.fontSize;
    m_state.fontSize = points;
    return previous;
}

int CPage::SetRightLimit(int x)
{
    const int previous = m_state.right;
    // -1 resets the limit to the page's width; 0 and other negative values change nothing, so
    // SetRightLimit(0) reads it.
    if (x > 0)
        m_state.right = x;
    else if (x == -1)
        m_state.right = m_state.pageWidth;
    return previous;
}

// The argument's type picks the overload: 3 is three units, 3.0 is three inches. The previous
// limit comes back in inches too.
double CPage::SetRightLimit(double x)
{
    const double previous = ToInches(m_state.right, HORZRES);
    if (x > 0)
        m_state.right = ToUnits(x, HORZRES);
    else if (x == -1.0)
        m_state.right = m_state.pageWidth;
    return previous;
}

int CPage::SetBottomLimit(int y)
{
    const int previous = m_state.bottom;
    if (y > 0)
        m_state.bottom = y;
    else if (y == -1)
        m_state.bottom = m_state.pageHeight;
    return previous;
}

double CPage::SetBottomLimit(double y)
{
    const double previous = ToInches(m_state.bottom, VERTRES);
    // The rules of the right limit on the vertical axis: inches above 0 are converted, and exactly
    // -1.0 resets to the page's height.
    if (y > 0)
        m_state.bottom = ToUnits(y, VERTRES);
    else if (y == -1.0)
        m_state.bottom = m_state.pageHeight;
    return previous;
}

int CPage::LineSpacingExtra() const
{
    if (m_lineSpacing <= 1.0)
        return 0;
    // A point is 1/72 inch: a 36 point font at 96 pixels per inch is 48 units high, and a factor
    // of 1.5 adds 24. Factors up to 1 add nothing.
    return static_cast<int>(ToUnits(m_state.fontSize / 72.0, VERTRES) * (m_lineSpacing - 1.0));
}

CPrintRegion* CPage::AddRegion(int top, int left, int bottom, int right)
{
    auto region = std::make_unique<CPrintRegion>();
    // Create takes right before bottom, unlike AddRegion, so the last two arguments change places.
    if (!region->Create(this, top, left, right, bottom))
        return nullptr;
    // The page owns its regions. The vector holds pointers to them, so one returned earlier stays
    // valid when the vector grows.
    m_regions.push_back(std::move(region));
    return m_regions.back().get();
}

CPrintRegion* CPage::AddRegion(double top, double left, double bottom, double right)
{
    ToUnits4(top, left, bottom, right);
    // The casts select the overload in units; with doubles this would call itself without end.
    return AddRegion(static_cast<int>(top), static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right));
}

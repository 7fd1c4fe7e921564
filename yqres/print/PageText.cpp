// The drawing operations of a page: text by row and column, in regions and rectangles, lines, boxes, check boxes and pictures.
#include "yqres/print/DibFile.h"
#include "yqres/print/Page.h"
#include "yqres/print/PrintTable.h"

using namespace platform::print;

namespace {

// Turns drawing requests into a filled-in m_state, which m_printer or a CDibFile then puts on the
// device. Inch forms convert to page units, truncate and join the integer path. Text by row and
// column writes straight into m_state, so its row, flags and size stay current; the other
// operations work between the push and pop of a CPushed, which gives the caller's state back.
// m_lastTextRight lies outside that state, so the place where a text ended can outlive the pop.
// Region operations first shift positions by the region's origin.
int Trunc(double v)
{
    return static_cast<int>(v);
}

// An operation's own state, pushed on entry and popped on exit; a page whose
// stack is full draws nothing rather than lose its saved states.
class CPushed {
public:
    // Keeps the answer of the push, since a full stack refuses it. A user must test the object
    // before touching m_state, or its changes would land in the caller's state.
    explicit CPushed(CPage& page) : m_page(page), m_pushed(page.PushState()) {}
    // A copy would pop the same push twice and take away a state saved by an outer operation.
    CPushed(const CPushed&) = delete;
    CPushed& operator=(const CPushed&) = delete;
    ~CPushed()
    {
        // After a refused push the top of the stack belongs to someone else, so popping it would
        // restore an outer state too early.
        if (m_pushed)
            m_page.PopState();
    }
    explicit operator bool() const { return m_pushed; }

private:
    CPage& m_page;
    bool m_pushed;
};

} // namespace

// Works on the current state without a push, so text, left, flags and size stay set for the next
// call. Row and region text both pass through this virtual method, so an override sees them;
// rectangle text goes to the printer without it.
int CPage::PrintText(std::string_view text, int column, unsigned flags, int size)
{
    // Text starting exactly on a limit is still output. Refused text answers the unchanged row and
    // leaves flags, size and the last text's end as they were.
    if (column > m_state.right || m_state.top > m_state.bottom || m_state.dc == nullptr)
        return m_state.top;
    m_state.text = text;
    if (size > 0)
        m_state.fontSize = size;
    if (flags != PT_KEEP)
        m_state.textFlags = flags;
    // With -1 the text continues where the state's last one ended: after a right edge of 340, left
    // becomes 340.
    m_state.left = column == -1 ? m_state.lastRight : column;
    m_printer.OutputText(m_state);
    // Copied to the page because the state's own lastRight is lost when a caller that pushed, such
    // as RegionText, pops.
    m_lastTextRight = m_state.lastRight;
    return m_state.textRect.bottom;
}

// Puts the row into the state, where the core looks for it. The spacing is added even when the
// text was refused: row 100 with an extra of 4 then answers 104.
int CPage::CoreAtRow(int row, int column, unsigned flags, int size, std::string_view text)
{
    m_state.top = row;
    return PrintText(text, column, flags, size) + LineSpacingExtra();
}

int CPage::PrintRowText(int row, int column, unsigned flags, int size, std::string_view text)
{
    return CoreAtRow(row, column, flags, size, text);
}

// Goes to CoreAtRow and not to the integer overload, so overriding that overload does not change
// inch calls, while overriding the core PrintText changes both.
double CPage::PrintRowText(double row, double column, unsigned flags, int size, std::string_view text)
{
    ToUnits2(row, column);
    return ToInches(CoreAtRow(Trunc(row), Trunc(column), flags, size, text), VERTRES);
}

int CPage::PrintRowTextAdvance(int row, int& column, unsigned flags, int size, std::string_view text)
{
    const int next = CoreAtRow(row, column, flags, size, text);
    // Column is rewritten even when the text was refused. No gap is asked for, so text printed
    // there adjoins the last one.
    column = static_cast<int>(GetNextColumn(false, false));
    return next;
}

double CPage::PrintRowTextAdvance(double row, double& column, unsigned flags, int size, std::string_view text)
{
    // Column is the caller's own variable and holds page units from here until GetNextColumn's
    // inches replace them; a return in between would leave it in the wrong unit.
    ToUnits2(row, column);
    const int next = CoreAtRow(Trunc(row), Trunc(column), flags, size, text);
    column = GetNextColumn(true, false);
    return ToInches(next, VERTRES);
}

// Row, column and answer all count from the region's origin. A null region answers 0, a full stack
// the row it was given.
int CPage::RegionText(const CPrintRegion* region, int row, int column, unsigned flags, int size,
                      std::string_view text)
{
    if (region == nullptr)
        return 0;
    CPushed pushed(*this);
    if (!pushed)
        return row;
    m_state.top = row + region->originTop;
    // The region's edges are already page positions, so no origin is added; they replace the
    // page's limits in the core's test.
    m_state.bottom = region->bottom;
    m_state.right = region->right;
    m_state.left = region->originLeft;
    const int r = PrintText(text, column + region->originLeft, flags, size);
    // Back to a row within the region: with originTop 200, row 30 prints at 230; if the text ends
    // at 250 and the extra is 4, the answer is 54.
    return r + LineSpacingExtra() - region->originTop;
}

int CPage::PrintRegionRowText(const CPrintRegion* region, int row, int column, unsigned flags, int size,
                              std::string_view text)
{
    return RegionText(region, row, column, flags, size, text);
}

double CPage::PrintRegionRowText(const CPrintRegion* region, double row, double column, unsigned flags, int size,
                                 std::string_view text)
{
    ToUnits2(row, column);
    return ToInches(RegionText(region, Trunc(row), Trunc(column), flags, size, text), VERTRES);
}

int CPage::PrintTextId(int row, int column, int id)
{
    return PrintTextId(row, column, PT_KEEP, 0, id);
}

double CPage::PrintTextId(double row, double column, int id)
{
    return PrintTextId(row, column, PT_KEEP, 0, id);
}

// The text goes to a literal form, so a "%" in it is printed as it stands. A missing text answers
// 0 and not the row, so a chain of rows would start again at the top.
int CPage::PrintTextId(int row, int column, unsigned flags, int size, int id)
{
    const char* text = LookUp(id);
    // Null must be caught first, because a std::string_view cannot be made from a null pointer.
    return text == nullptr ? 0 : PrintRowText(row, column, flags, size, text);
}

double CPage::PrintTextId(double row, double column, unsigned flags, int size, int id)
{
    const char* text = LookUp(id);
    return text == nullptr ? 0.0 : PrintRowText(row, column, flags, size, text);
}

int CPage::PrintRegionTextId(const CPrintRegion* region, int row, int column, unsigned flags, int size, int id)
{
    const char* text = LookUp(id);
    return text == nullptr ? 0 : PrintRegionRowText(region, row, column, flags, size, text);
}

double CPage::PrintRegionTextId(const CPrintRegion* region, double row, double column, unsigned flags, int size,
                                int id)
{
    const char* text = LookUp(id);
    return text == nullptr ? 0.0 : PrintRegionRowText(region, row, column, flags, size, text);
}

// Flags and size hold for this one text, unlike those of row text, because the pop discards them.
void CPage::BoxText(int top, int left, int bottom, int right, unsigned flags, int size, std::string_view text)
{
    CPushed pushed(*this);
    if (!pushed || m_state.dc == nullptr)
        return;
    m_state.text = text;
    if (size > 0)
        m_state.fontSize = size;
    if (flags != PT_KEEP)
        m_state.textFlags = flags;
    m_state.left = left;
    m_state.top = top;
    // The rectangle takes the place of the page's limits, so PrintBoxText has to compare with
    // those limits before it calls here.
    m_state.right = right;
    m_state.bottom = bottom;
    m_printer.OutputText(m_state);
    // Must run before the pop at the end of the scope, which brings back the older lastRight.
    m_lastTextRight = m_state.lastRight;
}

void CPage::PrintBoxText(int top, int left, int bottom, int right, unsigned flags, int size, std::string_view text)
{
    // Only the top left corner is tested; a box that begins inside the limits and ends beyond them
    // is passed on whole.
    if (left > m_state.right || top > m_state.bottom)
        return;
    BoxText(top, left, bottom, right, flags, size, text);
}

void CPage::PrintBoxText(double top, double left, double bottom, double right, unsigned flags, int size,
                         std::string_view text)
{
    // The limits are brought to inches because the arguments still are; after ToUnits4 the
    // comparison would mix units.
    if (left > ToInches(m_state.right, HORZRES) || top > ToInches(m_state.bottom, VERTRES))
        return;
    ToUnits4(top, left, bottom, right);
    BoxText(Trunc(top), Trunc(left), Trunc(bottom), Trunc(right), flags, size, text);
}

void CPage::PrintBoxTextId(int top, int left, int bottom, int right, unsigned flags, int size, int id)
{
    if (const char* text = LookUp(id))
        PrintBoxText(top, left, bottom, right, flags, size, text);
}

void CPage::PrintBoxTextId(double top, double left, double bottom, double right, unsigned flags, int size, int id)
{
    if (const char* text = LookUp(id))
        PrintBoxText(top, left, bottom, right, flags, size, text);
}

// Pulls each coordinate back on its own. With a right edge of 500, a box from 450 to 600 becomes
// 450 to 500, and one from 520 to 600 shrinks to no width at 500. Nothing is held to the region's
// left or top edge.
void CPage::ClipToRegion(const CPrintRegion* region, CPageState& state)
{
    if (state.bottom > region->bottom)
        state.bottom = region->bottom;
    if (state.left > region->right)
        state.left = region->right;
    if (state.top > region->bottom)
        state.top = region->bottom;
    if (state.right > region->right)
        state.right = region->right;
}

void CPage::RegionBoxText(const CPrintRegion* region, int top, int left, int bottom, int right, unsigned flags,
                          int size, std::string_view text, bool noteRight)
{
    if (region == nullptr)
        return;
    CPushed pushed(*this);
    if (!pushed || m_state.dc == nullptr)
        return;
    m_state.text = text;
    if (size > 0)
        m_state.fontSize = size;
    if (flags != PT_KEEP)
        m_state.textFlags = flags;
    m_state.left = left + region->originLeft;
    m_state.top = top + region->originTop;
    m_state.right = right + region->originLeft;
    m_state.bottom = bottom + region->originTop;
    // Comes after the origin is added, since the region's edges are page positions.
    ClipToRegion(region, m_state);
    m_printer.OutputText(m_state);
    if (noteRight)
        m_lastTextRight = m_state.lastRight;
}

void CPage::PrintRegionBoxText(const CPrintRegion* region, int top, int left, int bottom, int right, unsigned flags,
                               int size, std::string_view text)
{
    // With false the page's note of where the last text ended stays as it was; the inch form
    // passes true and moves it.
    RegionBoxText(region, top, left, bottom, right, flags, size, text, false);
}

void CPage::PrintRegionBoxText(const CPrintRegion* region, double top, double left, double bottom, double right,
                               unsigned flags, int size, std::string_view text)
{
    ToUnits4(top, left, bottom, right);
    RegionBoxText(region, Trunc(top), Trunc(left), Trunc(bottom), Trunc(right), flags, size, text, true);
}

void CPage::PrintRegionBoxTextId(const CPrintRegion* region, int top, int left, int bottom, int right,
                                 unsigned flags, int size, int id)
{
    if (const char* text = LookUp(id))
        PrintRegionBoxText(region, top, left, bottom, right, flags, size, text);
}

void CPage::PrintRegionBoxTextId(const CPrintRegion* region, double top, double left, double bottom, double right,
                                 unsigned flags, int size, int id)
{
    if (const char* text = LookUp(id))
        PrintRegionBoxText(region, top, left, bottom, right, flags, size, text);
}

void CPage::DrawLine(int y1, int x1, int y2, int x2, int penWidth, unsigned lineFlags)
{
    CPushed pushed(*this);
    if (!pushed || m_state.dc == nullptr)
        return;
    if (lineFlags != PT_KEEP)
        m_state.lineFlags = lineFlags;
    // The four fields hold a start and an end point here, not a sorted rectangle, so y2 may lie
    // above y1.
    m_state.top = y1;
    m_state.left = x1;
    m_state.bottom = y2;
    m_state.right = x2;
    m_printer.OutputLine(m_state, penWidth);
}

// Ends in the virtual integer form, so an override of that one receives inch lines too.
void CPage::DrawLine(double y1, double x1, double y2, double x2, int penWidth, unsigned lineFlags)
{
    ToUnits4(y1, x1, y2, x2);
    DrawLine(Trunc(y1), Trunc(x1), Trunc(y2), Trunc(x2), penWidth, lineFlags);
}

void CPage::DrawRegionLine(const CPrintRegion* region, int y1, int x1, int y2, int x2, int penWidth,
                           unsigned lineFlags)
{
    if (region == nullptr)
        return;
    CPushed pushed(*this);
    if (!pushed || m_state.dc == nullptr)
        return;
    if (lineFlags != PT_KEEP)
        m_state.lineFlags = lineFlags;
    m_state.top = y1 + region->originTop;
    m_state.left = x1 + region->originLeft;
    m_state.bottom = y2 + region->originTop;
    m_state.right = x2 + region->originLeft;
    // Each end is moved separately, so a slanted line changes its slope: from x 0, y 0 to x 200, y
    // 100 with a right edge of 100, it ends at x 100, y 100.
    ClipToRegion(region, m_state);
    m_printer.OutputLine(m_state, penWidth);
}

void CPage::DrawRegionLine(const CPrintRegion* region, double y1, double x1, double y2, double x2, int penWidth,
                           unsigned lineFlags)
{
    ToUnits4(y1, x1, y2, x2);
    DrawRegionLine(region, Trunc(y1), Trunc(x1), Trunc(y2), Trunc(x2), penWidth, lineFlags);
}

void CPage::DrawBox(int top, int left, int bottom, int right, int penWidth, unsigned fillFlags, unsigned lineFlags)
{
    CPushed pushed(*this);
    if (!pushed || m_state.dc == nullptr)
        return;
    // Set on the pushed copy, so this box's fill does not carry over to framed text printed later.
    if (fillFlags != PT_KEEP)
        m_state.fillFlags = fillFlags;
    if (lineFlags != PT_KEEP)
        m_state.lineFlags = lineFlags;
    m_state.top = top;
    m_state.left = left;
    m_state.bottom = bottom;
    m_state.right = right;
    m_printer.OutputBox(m_state, penWidth);
}

void CPage::DrawBox(double top, double left, double bottom, double right, int penWidth, unsigned fillFlags,
                    unsigned lineFlags)
{
    ToUnits4(top, left, bottom, right);
    DrawBox(Trunc(top), Trunc(left), Trunc(bottom), Trunc(right), penWidth, fillFlags, lineFlags);
}

void CPage::DrawRegionBox(const CPrintRegion* region, int top, int left, int bottom, int right, int penWidth,
                          unsigned fillFlags, unsigned lineFlags)
{
    if (region == nullptr)
        return;
    CPushed pushed(*this);
    if (!pushed || m_state.dc == nullptr)
        return;
    if (fillFlags != PT_KEEP)
        m_state.fillFlags = fillFlags;
    if (lineFlags != PT_KEEP)
        m_state.lineFlags = lineFlags;
    m_state.top = top + region->originTop;
    m_state.left = left + region->originLeft;
    m_state.bottom = bottom + region->originTop;
    m_state.right = right + region->originLeft;
    ClipToRegion(region, m_state);
    m_printer.OutputBox(m_state, penWidth);
}

void CPage::DrawRegionBox(const CPrintRegion* region, double top, double left, double bottom, double right,
                          int penWidth, unsigned fillFlags, unsigned lineFlags)
{
    ToUnits4(top, left, bottom, right);
    DrawRegionBox(region, Trunc(top), Trunc(left), Trunc(bottom), Trunc(right), penWidth, fillFlags, lineFlags);
}

// Inside a pushed state: the square, its label, and the cross or shade when checked.
void CPage::CheckBox(std::string_view label, bool checked, int row, int column, int size, int layout, int penWidth,
                     unsigned fillFlags, unsigned textFlags)
{
    const int points = size > 0 ? size : m_state.fontSize;
    // A point is 1/72 inch. The axes are converted separately because units need not be square; 18
    // points are 0.25 inch, or 150 units at 600 pixels an inch in MM_TEXT.
    const int w = ToUnits(points / 72.0, HORZRES), h = ToUnits(points / 72.0, VERTRES);
    int bx = column;
    // The core PrintText takes no row, so it must be in the state before the label is printed.
    m_state.top = row;
    if (layout == 1) {
        PrintText(label, column, textFlags, size);
        // The label has to be printed first, as the square's place depends on where it ended, plus
        // a gap.
        bx = static_cast<int>(GetNextColumn(false, true));
    } else {
        // Leaves one square's width between the two: with column 100 and w 150 the square spans
        // 100 to 250 and the label starts at 400.
        PrintText(label, column + 2 * w, textFlags, size);
    }
    // Pushes a state of its own, so a check box needs two free places on the stack; with just one,
    // the label appears without its square.
    DrawBox(row, bx, row + h, bx + w, penWidth, FILL_NONE, LINE_SOLID);
    if (!checked)
        return;
    // PT_KEEP is not 0 either, so it shades with the current fill flags; the FILL_NONE of the
    // empty square went with that call's pop.
    if (fillFlags != 0) {
        DrawBox(row, bx, row + h, bx + w, penWidth, fillFlags, LINE_SOLID);
    } else {
        DrawLine(row, bx, row + h, bx + w, penWidth, LINE_SOLID);
        DrawLine(row + h, bx, row, bx + w, penWidth, LINE_SOLID);
    }
}

void CPage::DrawCheckBox(std::string_view label, bool checked, int row, int column, int size, int layout,
                         int penWidth, unsigned fillFlags, unsigned textFlags)
{
    CPushed pushed(*this);
    if (pushed)
        CheckBox(label, checked, row, column, size, layout, penWidth, fillFlags, textFlags);
}

void CPage::DrawCheckBox(std::string_view label, bool checked, double row, double column, int size, int layout,
                         int penWidth, unsigned fillFlags, unsigned textFlags)
{
    ToUnits2(row, column);
    DrawCheckBox(label, checked, Trunc(row), Trunc(column), size, layout, penWidth, fillFlags, textFlags);
}

void CPage::DrawRegionCheckBox(const CPrintRegion* region, std::string_view label, bool checked, int row,
                               int column, int size, int layout, int penWidth, unsigned fillFlags,
                               unsigned textFlags)
{
    if (region == nullptr)
        return;
    CPushed pushed(*this);
    if (!pushed)
        return;
    // These limits act on the label, which the core PrintText tests against them.
    m_state.bottom = region->bottom;
    m_state.right = region->right;
    m_state.left = region->originLeft;
    CheckBox(label, checked, row + region->originTop, column + region->originLeft, size, layout, penWidth, fillFlags,
             textFlags);
}

void CPage::DrawRegionCheckBox(const CPrintRegion* region, std::string_view label, bool checked, double row,
                               double column, int size, int layout, int penWidth, unsigned fillFlags,
                               unsigned textFlags)
{
    ToUnits2(row, column);
    DrawRegionCheckBox(region, label, checked, Trunc(row), Trunc(column), size, layout, penWidth, fillFlags,
                       textFlags);
}

void CPage::DrawPicture(int top, int left, int bottom, int right, const std::string& file)
{
    CPushed pushed(*this);
    if (!pushed || m_state.dc == nullptr)
        return;
    m_state.top = top;
    m_state.left = left;
    m_state.bottom = bottom;
    m_state.right = right;
    // The picture's file name travels in the text field; the pop puts the page's own text back.
    m_state.text = file;
    CDibFile picture;
    picture.Print(m_state);
}

void CPage::DrawPicture(double top, double left, double bottom, double right, const std::string& file)
{
    ToUnits4(top, left, bottom, right);
    DrawPicture(Trunc(top), Trunc(left), Trunc(bottom), Trunc(right), file);
}

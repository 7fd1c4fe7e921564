// Tables and regions of a printed page.
#include "yqres/print/PrintTable.h"

#include "yqres/print/Page.h"

using namespace platform::print;

namespace {

// Drops the fraction toward zero: 12.9 becomes 12. The table's edges go through this one
// conversion, so that lines and cells worked out separately meet on the same unit.
int Trunc(double v)
{
    return static_cast<int>(v);
}

// Guards the fixed array of columns against an index past its end, and the equal-width division in
// Draw against a count of zero.
bool UsableColumns(const CPrintTableSpec& spec)
{
    return spec.columnCount >= 1 && spec.columnCount <= CPrintTableSpec::kMaxColumns;
}

} // namespace

CPrintTableSpec::CPrintTableSpec() = default;
// Defined out of the class because the unique_ptr member needs the complete CPrintTable to destroy
// it, and the header only declares that type before the description.
CPrintTableSpec::~CPrintTableSpec() = default;

void CPage::DrawTable(CPrintTableSpec* spec)
{
    // A second drawing would convert the geometry again and make a second table.
    if (spec == nullptr || spec->table != nullptr || !UsableColumns(*spec) || m_state.dc == nullptr)
        return;
    // Converted in place because the later cell calls read top, left, right and the widths as page
    // units. Only bottom is turned back into inches, once drawing has set it.
    if (spec->inches != 0) {
        spec->top = ToUnits(spec->top, VERTRES);
        spec->bottom = ToUnits(spec->bottom, VERTRES);
        spec->left = ToUnits(spec->left, HORZRES);
        spec->right = ToUnits(spec->right, HORZRES);
        for (int c = 0; c < spec->columnCount; ++c)
            spec->columns[static_cast<std::size_t>(c)].width = ToUnits(spec->columns[static_cast<std::size_t>(c)].width, HORZRES);
    }
    // A table reaching past the current right limit is not drawn. Its `table` stays null, so later
    // cell calls for it return at once.
    if (spec->right > m_state.right)
        return;
    spec->table = std::make_unique<CPrintTable>(spec, this);
    const CPageState kept = m_state;
    spec->table->Draw();
    if (spec->inches != 0)
        spec->bottom = ToInches(Trunc(spec->bottom), VERTRES);
    m_state = kept;
}

void CPage::PrintTableCellText(CPrintTableSpec* spec, int row, int column, int size, unsigned flags,
                               std::string_view text)
{
    if (spec == nullptr || spec->table == nullptr || !UsableColumns(*spec))
        return;
    // Only the lower bound of the row is checked here; the upper one depends on the kind of table
    // and is left to the cell methods.
    if (column < 0 || column >= spec->columnCount || row < 0)
        return;
    if (!PushState())
        return;
    if (spec->noGrid != 0)
        spec->table->PrintGridlessCell(text, row, column, size, flags);
    else
        spec->table->PrintCell(text, row, column, size, flags);
    // Read before PopState, while the state still holds what this cell's output left in it.
    m_lastTextRight = m_state.lastRight;
    PopState();
}

int CPrintTable::RowHeight(int kind) const
{
    const double factor = kind == 1 || m_spec->headingLines == 1 ? 1.5 : 1.0;
    int one;
    if (m_page->GetMapMode() == MM_ANISOTROPIC)
        one = Trunc(m_spec->fontSize * factor); // a point counts as one page unit
    else
        one = Trunc(m_spec->fontSize / 72.0 * m_page->GetLogPixelsY() * factor);
    return kind == 1 ? m_spec->linesPerRow * one : one;
}

int CPrintTable::BodyTop() const
{
    return m_spec->noHeadings != 0 ? Trunc(m_spec->top)
                                   : Trunc(m_spec->top) + RowHeight(0) * m_spec->headingLines;
}

// Adds widths already cut to whole units, as the headings and column lines do, so cells start on
// the drawn separators. Two widths of 33.7 put the third column 66 units from the left, not 67.
int CPrintTable::CellLeft(int column) const
{
    int x = Trunc(m_spec->left);
    for (int c = 0; c < column; ++c)
        x += Trunc(m_spec->columns[static_cast<std::size_t>(c)].width);
    return x;
}

void CPrintTable::Draw()
{
    if (!m_page->PushState())
        return;
    // The division drops the remainder: 100 units over 3 columns give 33 each. The widths are
    // stored in the description, where the cell calls find them later.
    if (m_spec->equalWidths != 0) {
        const int width = Trunc(m_spec->right - m_spec->left) / m_spec->columnCount;
        for (int c = 0; c < m_spec->columnCount; ++c)
            m_spec->columns[static_cast<std::size_t>(c)].width = width;
    }
    DrawHeadings();
    DrawFrame();
    DrawRowLines();
    DrawColumnLines();
    m_page->PopState();
}

void CPrintTable::DrawHeadings()
{
    if (m_spec->noHeadings != 0)
        return;
    m_page->SetFontSize(m_spec->fontSize);
    const int h = RowHeight(0);
    const int top = Trunc(m_spec->top);
    const int bandBottom = top + h * m_spec->headingLines;
    m_page->DrawBox(top, Trunc(m_spec->left), Trunc(m_spec->top + m_spec->headingLines * h), Trunc(m_spec->right),
                    m_spec->penWidth, FILL_NONE, LINE_SOLID);

    // The widths span the table exactly: the last column takes what is left or gives back what is over.
    const auto count = static_cast<std::size_t>(m_spec->columnCount);
    double s = m_spec->left;
    for (std::size_t c = 0; c < count; ++c)
        s += Trunc(m_spec->columns[c].width);
    // From the example of 100 units in three columns of 33, the sum is 99 and the last column
    // grows to 34. The change stays in the description, so the last column's cells end at the same
    // edge as its heading.
    if (m_spec->right > s)
        m_spec->columns[count - 1].width += m_spec->right - s;
    else if (m_spec->right < s)
        m_spec->columns[count - 1].width -= s - m_spec->right;

    CPageState& state = m_page->GetState();
    int x = Trunc(m_spec->left);
    for (std::size_t c = 0; c < count; ++c) {
        const std::string& heading = m_spec->columns[c].heading;
        state.text = heading.empty() ? "Col " + std::to_string(c + 1) : heading;
        state.left = x;
        state.right = Trunc(x + m_spec->columns[c].width);
        state.top = top;
        state.bottom = bandBottom;
        state.textFlags = PT_BOLD | PT_FRAMED | PT_CENTER | PT_VCENTER;
        state.fillFlags = m_spec->headingFill;
        const bool white = m_spec->headingFill >= 2;
        // SetTextColor returns the former colour, which is put back after each white heading so
        // that it does not carry over to later text.
        const platform::COLORREF previous = white ? m_page->SetTextColor(platform::RGB(255, 255, 255)) : 0;
        m_page->GetPrinter().OutputText(state);
        m_page->SetLastTextRight(state.lastRight);
        if (white)
            m_page->SetTextColor(previous);
        x = state.right;
    }
}

// Sets bottom even when no frame is wanted, since DrawTable's caller reads it to go on below the
// table. With top 100, a heading of 62 and three rows of 62, bottom is 348.
void CPrintTable::DrawFrame()
{
    m_spec->bottom = BodyTop() + RowHeight(1) * m_spec->rowCount;
    if (m_spec->frame != 0 && m_spec->noGrid == 0)
        m_page->DrawBox(Trunc(m_spec->top), Trunc(m_spec->left), Trunc(m_spec->bottom), Trunc(m_spec->right),
                        m_spec->penWidth, FILL_NONE, LINE_SOLID);
}

void CPrintTable::DrawRowLines()
{
    if (m_spec->rowLines == 0 || m_spec->noGrid != 0)
        return;
    const int r = RowHeight(1);
    // With headings the first line lies under the heading band and the last one above the final
    // row, whose lower edge is the frame's. Without headings the lines start one row down, so the
    // last falls on the bottom edge.
    int y = m_spec->noHeadings != 0 ? Trunc(m_spec->top) + r : BodyTop();
    for (int i = 0; i < m_spec->rowCount; ++i, y += r)
        m_page->DrawLine(y, Trunc(m_spec->left), y, Trunc(m_spec->right), m_spec->penWidth, LINE_SOLID);
}

void CPrintTable::DrawColumnLines()
{
    if (m_spec->columnLines == 0 || m_spec->noGrid != 0)
        return;
    const int y1 = BodyTop(), y2 = y1 + RowHeight(1) * m_spec->rowCount;
    CPageState& state = m_page->GetState();
    int x = Trunc(m_spec->left);
    // Stops one column short, as the outer edges belong to the frame. The lines start at the body
    // because the heading cells are output with their own frames.
    for (int c = 0; c + 1 < m_spec->columnCount; ++c) {
        x += Trunc(m_spec->columns[static_cast<std::size_t>(c)].width);
        state.top = y1;
        state.bottom = y2;
        state.left = state.right = x;
        m_page->GetPrinter().OutputLine(state, m_spec->penWidth);
    }
}

// Writes straight into the page's current state, so the caller must have pushed it, as
// PrintTableCellText does.
void CPrintTable::PrintCell(std::string_view text, int row, int column, int size, unsigned flags)
{
    const bool headingRow = m_spec->rowCount == 0 && m_spec->noHeadings == 0;
    if (headingRow ? row != 0 : row < 0 || row >= m_spec->rowCount)
        return;
    if (column < 0 || column >= m_spec->columnCount)
        return;
    if (size < 1)
        size = m_spec->fontSize;
    else if (m_spec->rowLines != 0 && m_spec->noGrid == 0 && size > m_spec->fontSize)
        size = m_spec->fontSize;
    const int h = RowHeight(0), r = RowHeight(1);
    int y, height;
    if (headingRow) {
        // A table of its heading row alone takes its cells there.
        y = Trunc(m_spec->top);
        height = h * m_spec->headingLines;
    } else {
        y = m_spec->noHeadings != 0 ? Trunc(m_spec->top + row * r)
                                    : Trunc(m_spec->top + h * m_spec->headingLines + row * r);
        height = r;
    }
    const int x = CellLeft(column);
    const int cellRight = Trunc(x + m_spec->columns[static_cast<std::size_t>(column)].width);
    CPageState& state = m_page->GetState();
    // Two units are kept free on every side so that text stays off the lines. With top 100 and
    // heading and rows of 62, row 2 starts at 286 and its text lies between 288 and 346.
    state.left = x + 2;
    state.top = y + 2;
    state.right = cellRight - 2;
    state.bottom = y + height - 2;
    state.text = text;
    const int lines = headingRow ? m_spec->headingLines : m_spec->linesPerRow;
    state.textFlags = lines == 1 ? flags | PT_SINGLELINE | PT_VCENTER : flags;
    state.fontSize = size;
    m_page->GetPrinter().OutputText(state);
    m_page->SetLastTextRight(state.lastRight);
}

// For tables without a grid only. With no lines to keep clear of, a larger type size is allowed,
// the margin is one unit, and the flags go through exactly as given.
void CPrintTable::PrintGridlessCell(std::string_view text, int row, int column, int size, unsigned flags)
{
    if (m_spec->noGrid == 0 || row < 0 || row >= m_spec->rowCount || column < 0 || column >= m_spec->columnCount)
        return;
    if (size < 1)
        size = m_spec->fontSize;
    const int y = Trunc(m_spec->top + RowHeight(0) * m_spec->headingLines + row * RowHeight(1));
    const int x = CellLeft(column);
    const int cellRight = Trunc(x + m_spec->columns[static_cast<std::size_t>(column)].width);
    CPageState& state = m_page->GetState();
    state.left = x + 1;
    state.top = y + 1;
    state.right = cellRight - 1;
    state.bottom = y + RowHeight(1) - 1;
    state.text = text;
    state.textFlags = flags;
    state.fontSize = size;
    m_page->GetPrinter().OutputText(state);
    m_page->SetLastTextRight(state.lastRight);
}

// The members are set before the checks, so they hold the given rectangle even when the result is
// false. The page's full extent decides that result; the current limits only trim.
bool CPrintRegion::Create(CPage* owner, int t, int l, int r, int b)
{
    page = owner;
    top = t;
    left = l;
    right = r;
    bottom = b;
    if (page == nullptr)
        return false;
    const CPageState& state = page->GetState();
    if (top < 0 || right > state.pageWidth || left < 0 || bottom > state.pageHeight)
        return false;
    if (bottom > state.bottom)
        bottom = state.bottom;
    if (right > state.right)
        right = state.right;
    // Region coordinates begin one unit inside the rectangle, clear of its border.
    originTop = top + 1;
    originLeft = left + 1;
    return true;
}

void CPrintRegion::DrawBorder()
{
    if (page == nullptr || page->GetDC() == nullptr || !page->PushState())
        return;
    CPageState& state = page->GetState();
    state.left = left;
    state.top = top;
    state.right = right;
    state.bottom = bottom;
    page->GetPrinter().OutputBox(state, 1);
    page->PopState();
}

// Needs a region with its page set by Create. A framed title is measured first and its band ends
// with the text; otherwise the band is twice the type size, a third of an inch for 12 points.
void CPrintRegion::DrawTitle(std::string_view text, int size, unsigned flags, unsigned fillFlags)
{
    if (page == nullptr || page->GetDC() == nullptr || !page->PushState())
        return;
    CPageState& state = page->GetState();
    state.left = left;
    state.top = top;
    state.right = right;
    state.bottom = bottom;
    state.text = text;
    state.fontSize = size;
    if ((flags & PT_FRAMED) != 0) {
        page->GetPrinter().MeasureText(state);
        state.bottom = state.textRect.bottom;
    } else {
        state.bottom = top + page->ToUnits(size / 72.0 * 2, VERTRES);
    }
    state.textFlags = flags;
    state.fillFlags = fillFlags;
    page->GetPrinter().OutputText(state);
    // Taken before PopState, because `state` refers to the page's own state and the band's bottom
    // would be lost with it.
    originTop = state.bottom + 1;
    page->PopState();
}

// The batch results grid: set-up, menu copies, hints and the launch message.
#include "DB APP/Tavrimo/ui/BatchGrid.h"

#include "DB APP/Tavrimo/ui/Resource.h"

#include "platform/grid/GridCopy.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/Wnd.h"

#include <QPainter>
#include <QRect>

namespace tavrimo {

namespace grid = platform::grid;
namespace ui = platform::ui;

// The grid starts without rows or columns; CBatchResults::FillGrid later sizes and fills it. Hints
// must be switched on here for OnHint to have an effect.
void CBatchGrid::OnSetup()
{
    m_font = AddFont("Arial", 14, 400);
    SetDefFont(m_font);
    EnableMenu(true);
    SetNumberCols(0);
    SetNumberRows(0);
    SetTH_Height(19);
    SetSH_Width(0);
    SetDefRowHeight(17);
    SetVScrollMode(1);
    SetHScrollMode(1);
    SetHighlightRow(true);
    UseHints(true);
}

// A flag that is empty counts like "0", so a column whose row -2 was never written is not taken
// for a criterion and cannot be launched.
bool CBatchGrid::IsCriterionColumn(int col) const
{
    const std::string flag = QuickGetText(col, -2);
    return !flag.empty() && flag != "0";
}

void CBatchGrid::OnSetFocus(int)
{
    RedrawAll();
}

void CBatchGrid::OnDClicked(int col, long row, const QRect&, const QPoint&, bool)
{
    if (!IsCriterionColumn(col) || !HasWindow())
        return;
    // The message is posted, not sent, so the owner handles it after this click handler has
    // returned. Column goes first and row second, the order in which
    // CBatchResults::OnLaunchCriterion reads them.
    if (ui::CWnd* owner = m_owner != nullptr ? m_owner : GetParent())
        owner->PostMessage(WM_LAUNCH_BATCH_CRITERION, static_cast<ui::WPARAM>(col), static_cast<ui::LPARAM>(row));
}

// The empty override keeps a double click on a heading from launching anything.
void CBatchGrid::OnTH_DClicked(int, long, const QRect&, const QPoint&, bool) {}

int CBatchGrid::OnMenuStart(int, long, int section)
{
    if (section == grid::UG_GRID) {
        // The menu is built anew for each opening; without emptying it first the entries would
        // pile up.
        EmptyMenu();
        AddMenuItem(ID_BATCH_CLEAR_SELECTION, "Clear Selection");
        AddMenuItem(ID_BATCH_TAB_COPY_ROW, "TAB - Copy Row");
        AddMenuItem(ID_BATCH_TAB_COPY_ALL, "TAB - Copy All");
        AddMenuItem(ID_BATCH_TAB_COPY_ALL_HEADINGS, "TAB - Copy All + Column Headers");
        AddMenuItem(ID_BATCH_SEPARATOR, "");
        // The three HTML commands must keep consecutive ids in the order row, all, all with
        // headings, because OnMenuCommand turns the id into a kind by subtraction.
        AddMenuItem(ID_BATCH_HTML_COPY_ROW, "HTML - Copy Row");
        AddMenuItem(ID_BATCH_HTML_COPY_ALL, "HTML - Copy All");
        AddMenuItem(ID_BATCH_HTML_COPY_ALL_HEADINGS, "HTML - Copy All + Column Headers");
    }
    return 1;
}

std::string CBatchGrid::TabText(int command, long row) const
{
    const int last = GetNumberCols() - 1;
    if (command == ID_BATCH_TAB_COPY_ROW)
        return grid::TabRowText(GetModel(), row, 0, last);
    // Every command other than the row copy ends here and copies all rows; the id only decides
    // whether the headings are included.
    return grid::TabAllText(GetModel(), command == ID_BATCH_TAB_COPY_ALL_HEADINGS, 0, last);
}

std::string CBatchGrid::BuildHtml(int kind, long row) const
{
    // Kinds other than 0 and 1 all mean the whole table with headings.
    const auto htmlKind = kind == 0 ? grid::HtmlKind::Row : kind == 1 ? grid::HtmlKind::All : grid::HtmlKind::AllWithHeadings;
    // A cell without a colour of its own, headings included, is copied in the window colour.
    return grid::HtmlTableFragment(GetModel(), htmlKind, row, 0, GetNumberCols() - 1,
                                   grid::HtmlHeadingColour::Window);
}

void CBatchGrid::WrapHtmlFragment(std::string& text)
{
    if (!text.empty())
        text = ui::HtmlFormatDocument(text);
}

bool CBatchGrid::CopyHtmlToClipboard(int kind, long row)
{
    return ui::CopyHtmlToClipboard(BuildHtml(kind, row), this);
}

void CBatchGrid::OnMenuCommand(int, long row, int, int item)
{
    ui::CWaitCursor wait;
    switch (item) {
    case ID_BATCH_CLEAR_SELECTION:
        ClearSelections();
        RedrawAll();
        break;
    case ID_BATCH_TAB_COPY_ROW:
    case ID_BATCH_TAB_COPY_ALL:
    case ID_BATCH_TAB_COPY_ALL_HEADINGS:
        ClearSelections();
        CopyToClipBoard(TabText(item, row));
        break;
    case ID_BATCH_HTML_COPY_ROW:
    case ID_BATCH_HTML_COPY_ALL:
    case ID_BATCH_HTML_COPY_ALL_HEADINGS:
        // The distance from the first HTML id is the kind BuildHtml expects: the row command gives
        // 0, and with consecutive ids the next two give 1 and 2.
        CopyHtmlToClipboard(item - ID_BATCH_HTML_COPY_ROW, row);
        break;
    default:
        break;
    }
}

// The order must match kIdentifying in BatchResults.cpp, since both are indexed by column: column
// 4 is headed MAKE and hinted as Vehicle Make. The bound of 7 is the length of the list and has to
// change with it; other columns give null.
const char* CBatchGrid::IdentifyingHint(int col)
{
    static const char* const kHints[] = {"Test Number",  "Occupant Type", "Dummy Size",  "Sensor Location",
                                         "Vehicle Make", "Vehicle Model", "Vehicle Year"};
    return col >= 0 && col < 7 ? kHints[col] : nullptr;
}

int CBatchGrid::OnHint(int col, long, int, std::string* text)
{
    if (text == nullptr)
        return 0;
    // Only columns flagged "0" get a fixed hint. A criterion column falls through to its own
    // heading, which lets the user read a name that the cell cuts off with an ellipsis.
    if (QuickGetText(col, -2) == "0")
        if (const char* hint = IdentifyingHint(col)) {
            *text = hint;
            return 1;
        }
    *text = QuickGetText(col, -1);
    return text->empty() ? 0 : 1;
}

platform::COLORREF CBatchGrid::OnGetDefBackColor(int)
{
    return 0xFFFFFF;
}

void CBatchGrid::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    // The rectangle loses one pixel at the right and bottom before the base class draws it. The
    // caller's rectangle itself is changed.
    rect->adjust(0, 0, -1, -1);
    CUGCtrl::OnDrawFocusRect(dc, rect);
}

} // namespace tavrimo

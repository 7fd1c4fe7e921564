// The grid of signal kinds: set-up, colours, sorting and the notifications that choose a kind.
#include "DB APP/Gilvarro/app/GilvarroGrid.h"

#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/grid/GridDefs.h"
#include "platform/grid/UGCell.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"

#include <QPainter>
#include <QPen>

#include <cstdlib>
#include <utility>

namespace gilvarro {

namespace ui = platform::ui;
using namespace platform::grid;

// Presents the signal kinds of one database as a grid and turns clicks, arrow keys, heading clicks
// and menu choices into messages or sorts. Row choices go through ShowKind, which passes on the
// row number alone; the view then reads the cells itself. Heading clicks reach SortByHeading,
// which stores the column and direction and starts a sort whose comparisons come back to
// OnSortEvaluate. The database code set by the view picks the headings and the numeric columns, so
// it must be set before rows are sorted.
const std::vector<std::string>& CGilvarroGrid::Headings(int databaseCode)
{
    static const std::vector<std::string> bio{"#", "SENATT", "SENTYP", "YUNITS", "AXIS", "CHSTAT", "DASTAT", "XUNITS"};
    static const std::vector<std::string> com{"#",      "CMPNO", "CNFNO",  "SENATT", "SENTYP",
                                              "YUNITS", "AXIS",  "CHSTAT", "DASTAT", "XUNITS"};
    static const std::vector<std::string> veh{"#",      "VEHNO", "SENLOC", "SENATT", "SENTYP",
                                              "YUNITS", "AXIS",  "CHSTAT", "DASTAT", "XUNITS"};
    // Unknown codes get this empty list, by which callers tell that there are no columns to build;
    // being static, it stays valid behind the returned reference.
    static const std::vector<std::string> none;
    switch (databaseCode) {
    case 4: return bio;
    case 16: return com;
    case 256: return veh;
    default: return none;
    }
}

// Counts from column 0 and must follow the order in Headings: 16 gives 3 for #, CMPNO and CNFNO,
// while 256 gives 2 because SENLOC in column 2 is text.
int CGilvarroGrid::NumericColumns(int databaseCode)
{
    switch (databaseCode) {
    case 4: return 1;
    case 16: return 3;
    case 256: return 2;
    default: return 0;
    }
}

COLORREF CGilvarroGrid::StatusColour(const std::string& dastat)
{
    if (dastat == "QD")
        return RGB(255, 255, 0);
    if (dastat == "CF" || dastat == "MN")
        return RGB(240, 110, 90);
    if (dastat == "NO")
        return RGB(0, 225, 0);
    if (dastat == "CM")
        return RGB(0, 0, 225);
    return RGB(255, 255, 255);
}

void CGilvarroGrid::OnSetup()
{
    PrintSetOption(UG_PRINT_TOPHEADING, 1);
    PrintSetOption(UG_PRINT_SIDEHEADING, 0);
    PrintSetOption(UG_PRINT_LEFTMARGIN, 0);
    PrintSetOption(UG_PRINT_RIGHTMARGIN, 0);
    PrintSetOption(UG_PRINT_TOPMARGIN, 10);
    PrintSetOption(UG_PRINT_BOTTOMMARGIN, 10);
    EnableMenu(true);
    SetNumberRows(0);
    SetTH_Height(20);
    SetSH_Width(0);
    SetDefRowHeight(17);
    SetVScrollMode(1);
    UseHints(true);
    SetHighlightRow(true);
}

void CGilvarroGrid::ShowKind(long row)
{
    // The active view comes first; the grid's parent window is the fallback when there is no
    // application or no active view.
    ui::CWnd* target = nullptr;
    if (ui::CWinApp* app = ui::CWinApp::Get())
        target = app->GetActiveView();
    if (target == nullptr && HasWindow())
        target = GetParent();
    if (target != nullptr)
        target->SendMessage(WM_SHOW_SIGNAL_KIND, static_cast<ui::WPARAM>(row), 0);
}

void CGilvarroGrid::OnLClicked(int col, long row, int, const QRect&, const QPoint&, bool)
{
    // Headings are addressed with negative indexes, such as row -1 for the column headings, so
    // only real cells pass.
    if (col >= 0 && row >= 0)
        ShowKind(row);
}

void CGilvarroGrid::OnDClicked(int col, long row, const QRect&, const QPoint&, bool)
{
    if (col >= 0 && row >= 0)
        ShowKind(row);
}

void CGilvarroGrid::OnKeyDown(unsigned* vcKey, bool)
{
    if (vcKey == nullptr)
        return;
    const long current = GetCurrentRow();
    // The row sent is the neighbour of the current one, and the ends are stops: with 10 rows, Down
    // on row 9 gives 10, which equals the row count, and nothing is sent.
    if (*vcKey == VK_UP && current - 1 >= 0)
        ShowKind(current - 1);
    else if (*vcKey == VK_DOWN && current + 1 != GetNumberRows() && current + 1 >= 0)
        ShowKind(current + 1);
}

void CGilvarroGrid::OnTH_LClicked(int col, long, int updn, const QRect&, const QPoint&, bool)
{
    if (updn == 1)
        SortByHeading(col);
}

void CGilvarroGrid::OnTH_DClicked(int col, long, const QRect&, const QPoint&, bool)
{
    SortByHeading(col);
}

void CGilvarroGrid::SortByHeading(int col)
{
    if (col < 0 || col >= GetNumberCols())
        return;
    // The old arrow must go while m_sortColumn still names its column.
    QuickSetCellType(m_sortColumn, -1, UGCT_NORMAL);
    QuickSetCellTypeEx(m_sortColumn, -1, 0);
    // A repeated column flips the direction and a new one starts ascending; the fields start as
    // column 0 ascending, so a first click on "#" sorts descending.
    if (col == m_sortColumn) {
        m_ascending = !m_ascending;
    } else {
        m_sortColumn = col;
        m_ascending = true;
    }
    // OnSortEvaluate reads m_sortColumn, so the field has to be updated before this call.
    SortBy(col, m_ascending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
    QuickSetCellType(col, -1, UGCT_ARROW);
    QuickSetCellTypeEx(col, -1, m_ascending ? UGCT_SORTARROWUP : UGCT_SORTARROWDOWN);
    RedrawAll();
}

int CGilvarroGrid::OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags)
{
    const int columns = static_cast<int>(Headings(m_databaseCode).size());
    if (m_sortColumn < 0 || m_sortColumn >= columns || cell1 == nullptr || cell2 == nullptr)
        return 0;
    const bool descending = (flags & UG_SORT_DESCENDING) != 0;
    // Numbers compare by value: "10" against "9" gives 1 ascending and -1 descending, where a byte
    // comparison would put "10" first. An empty cell reads as 0 through atof.
    if (m_sortColumn < NumericColumns(m_databaseCode)) {
        const double a = std::atof(cell1->GetText().c_str());
        const double b = std::atof(cell2->GetText().c_str());
        const int order = a > b ? 1 : (a == b ? 0 : -1);
        return descending ? -order : order;
    }
    const std::string& a = cell1->GetText();
    const std::string& b = cell2->GetText();
    if (a.empty() && b.empty())
        return 0;
    // This result and the next ignore the direction, which is what keeps empty cells last either
    // way.
    if (a.empty())
        return 1;
    if (b.empty())
        return -1;
    return descending ? b.compare(a) : a.compare(b);
}

int CGilvarroGrid::OnMenuStart(int, long, int section)
{
    auto* frame = dynamic_cast<ui::CFrameWnd*>(ui::AfxGetMainWnd());
    if (frame == nullptr)
        return 0;
    const auto* doc = dynamic_cast<const CGilvarroDoc*>(frame->GetActiveDocument());
    if (doc == nullptr)
        return 0;
    const CGilvarroBatch& batch = doc->GetBatch();
    bool chosen = false;
    switch (batch.GetDatabaseCode()) {
    case 4: chosen = !batch.GetBioSelection().empty(); break;
    case 16: chosen = !batch.GetComSelection().empty(); break;
    case 256: chosen = !batch.GetVehSelection().empty(); break;
    default: break;
    }
    if (!chosen)
        return 0;
    if (section == UG_GRID) {
        EmptyMenu();
        AddMenuItem(ID_VIEW_SELECTED_SIGNALS, "View Selected Signals");
    }
    return 1;
}

void CGilvarroGrid::OnMenuCommand(int, long, int, int item)
{
    ui::CWaitCursor wait;
    if (item != ID_VIEW_SELECTED_SIGNALS)
        return;
    if (ui::CWnd* frame = ui::AfxGetMainWnd())
        frame->SendMessage(WM_SHOW_SIGNAL_LIST, 0, 0);
}

int CGilvarroGrid::OnHint(int, long, int, std::string* text)
{
    if (text != nullptr)
        text->clear();
    return 1;
}

void CGilvarroGrid::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    // Pulls the right and bottom edges in by two pixels, so a 50 by 17 rectangle becomes 48 by 15.
    const QRect focus = rect->adjusted(0, 0, -2, -2);
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    dc->save();
    dc->setPen(pen);
    dc->setBrush(Qt::NoBrush);
    dc->drawRect(focus);
    dc->restore();
}

} // namespace gilvarro

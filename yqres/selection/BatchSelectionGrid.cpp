// The batch selection grid: its columns, hints and cells.
#include "yqres/selection/BatchSelectionGrid.h"

#include "platform/grid/UGCell.h"
#include "platform/ui/WaitCursor.h"

#include <charconv>

namespace yqres {

namespace grid = platform::grid;

namespace {

// Sets up the occupant grid and gives typed access to its cells. OnSetup takes the titles, widths
// and hints from one table, and OnHint reads the same table. AppendOccupantRow writes a row as
// text plus a check state, and the getters turn that text back into numbers through WholeNumber,
// so the cells are the only store. OnSetup has to define the columns before rows are appended,
// because a row takes its check box and read-only cells from the column defaults.
struct SColumn {
    const char* title;
    int width;
    const char* hint;
};

// The position in this table is the column number, so the order must match kCheckCol to
// kLocationDescriptionCol; a moved entry would put its title and hint over another column's cells.
const SColumn kColumns[CBatchSelectionGrid::kColumnCount] = {
    {"X", 6, "To select or deselect a test number"},
    {"TSTNO", 20, "Test Number"},
    {"VEHNO", 20, "Vehicle Number"},
    {"OCCLOC", 20, "Occupant Location"},
    {"OCCLOCD", 75, "Occupant Location Description"},
};

constexpr platform::COLORREF kWhite = 0xFFFFFF;

} // namespace

// The whole text must be consumed: "123" gives 123, while "12a", an empty text and a number too
// large for int give 0. A caller therefore cannot tell a cell holding "0" from one without a
// number.
int WholeNumber(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over by
    // hand.
    if (first != last && *first == '+')
        ++first;
    int value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last ? value : 0;
}

CBatchSelectionGrid::CBatchSelectionGrid() = default;
CBatchSelectionGrid::~CBatchSelectionGrid() = default;

void CBatchSelectionGrid::OnSetup()
{
    const int font = AddFont("Arial", 14, 400);
    SetDefFont(font);

    PrintSetOption(grid::UG_PRINT_TOPHEADING, 1);
    PrintSetOption(grid::UG_PRINT_SIDEHEADING, 0);
    PrintSetOption(grid::UG_PRINT_LEFTMARGIN, 1);
    PrintSetOption(grid::UG_PRINT_RIGHTMARGIN, 1);
    PrintSetOption(grid::UG_PRINT_TOPMARGIN, 10);
    PrintSetOption(grid::UG_PRINT_BOTTOMMARGIN, 10);

    SetNumberCols(kColumnCount);
    SetNumberRows(0);
    SetTH_Height(19);
    SetSH_Width(0);
    SetDefRowHeight(17);

    for (int col = 0; col < kColumnCount; ++col) {
        // Row -1 is the heading row; data rows count from 0.
        QuickSetText(col, -1, kColumns[col].title);
        SetColWidth(col, kColumns[col].width);
        grid::CUGCell cell;
        cell.SetBackColor(kWhite);
        cell.SetAlignment(grid::UG_ALIGNCENTER | grid::UG_ALIGNVCENTER);
        cell.SetFont(font);
        if (col == kCheckCol)
            cell.SetCellType(grid::UGCT_CHECKBOX);
        else
            cell.SetReadOnly(true);
        // Set as the column's default, the cell applies to rows appended later, so
        // AppendOccupantRow only has to fill in values.
        SetColDefault(col, &cell);
    }
    FitToWindow(0, kColumnCount - 1);
    SetHighlightRow(true);
    UseHints(false);
}

int CBatchSelectionGrid::OnHint(int col, long, int, std::string* text)
{
    if (col < 0 || col >= kColumnCount) {
        text->clear();
        return 0;
    }
    *text = kColumns[col].hint;
    return 1;
}

void CBatchSelectionGrid::OnMenuCommand(int, long, int, int)
{
    platform::ui::CWaitCursor wait; // the grid has no menu
}

void CBatchSelectionGrid::OnSetFocus(int)
{
    RedrawAll();
}

long CBatchSelectionGrid::AppendOccupantRow(bool checked, const std::string& testNumber,
                                            const std::string& vehicleNumber, const std::string& location,
                                            const std::string& locationDescription)
{
    AppendRow();
    // The new row is the last one: in an empty grid the count becomes 1 and the row number is 0.
    const long row = GetNumberRows() - 1;
    QuickSetBool(kCheckCol, row, checked);
    QuickSetText(kTestNumberCol, row, testNumber);
    QuickSetText(kVehicleNumberCol, row, vehicleNumber);
    QuickSetText(kLocationCol, row, location);
    QuickSetText(kLocationDescriptionCol, row, locationDescription);
    return row;
}

bool CBatchSelectionGrid::IsChecked(long row) const
{
    grid::CUGCell cell;
    GetCellIndirect(kCheckCol, row, &cell);
    return cell.GetBool();
}

void CBatchSelectionGrid::SetChecked(long row, bool checked)
{
    QuickSetBool(kCheckCol, row, checked);
}

int CBatchSelectionGrid::GetTestNumber(long row) const
{
    return WholeNumber(QuickGetText(kTestNumberCol, row));
}

int CBatchSelectionGrid::GetVehicleNumber(long row) const
{
    return WholeNumber(QuickGetText(kVehicleNumberCol, row));
}

} // namespace yqres

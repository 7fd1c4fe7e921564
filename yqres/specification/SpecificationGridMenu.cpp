// The specification grid's set-up, hints, sorting, double-click on a media number and context menu.
#include "yqres/specification/SpecificationGrid.h"

#include "platform/grid/UGCell.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Database.h"
#include "yqres/specification/Resource.h"
#include "yqres/specification/Specification.h"

#include <cstdlib>
#include <sstream>

namespace yqres {

namespace grid = platform::grid;

// Sets up look and printing, and switches on hints and the menu, whose contents OnHint and
// OnMenuStart supply on request.
void CSpecificationGrid::OnSetup()
{
    SetDefFont(AddFont("MS Sans Serif", 12, 800));
    PrintSetOption(grid::UG_PRINT_TOPHEADING, 0);
    PrintSetOption(grid::UG_PRINT_SIDEHEADING, 0);
    PrintSetOption(grid::UG_PRINT_LEFTMARGIN, 5);
    PrintSetOption(grid::UG_PRINT_RIGHTMARGIN, 5);
    PrintSetOption(grid::UG_PRINT_TOPMARGIN, 10);
    PrintSetOption(grid::UG_PRINT_BOTTOMMARGIN, 10);
    SetSH_NumberCols(1);
    SetSH_Width(20);
    UseHints(true);
    EnableMenu(true);
}

// ---------------------------------------------------------------- double-click

void CSpecificationGrid::OnDClicked(int col, long row, const QRect&, const QPoint&, bool) { OnCellDoubleClick(col, row); }

// The clicked row only has to be a cell row: code and number are both read from row 1, the row
// below the test number. A double-click anywhere in a record's value column therefore names that
// record.
void CSpecificationGrid::OnCellDoubleClick(int col, long row)
{
    if (m_specification == nullptr || row < 0 || col < kValueCol)
        return;
    const std::string code = QuickGetText(kCodeCol, 1);
    if (code != "CAMNO" && code != "REPNO" && code != "PHOTONO")
        return;
    // atoi's reading: leading digits, 0 for no number.
    const int number = std::atoi(QuickGetText(col, 1).c_str());
    // Posted, not called: the dialog takes it from its message queue later, after this handler has
    // returned. A number of 0 is posted as well, and OnOpenMedia turns it down.
    m_specification->PostMessage(WM_OPEN_MEDIA, static_cast<platform::ui::WPARAM>(number), 0);
}

// ---------------------------------------------------------------- hints and sorting

int CSpecificationGrid::OnHint(int col, long row, int section, std::string* text)
{
    return GetHintText(col, row, section, text) ? 1 : 0;
}

// Returns false, leaving the text alone, outside the cell area or before a test has set the kind.
// True may still come with an empty text.
bool CSpecificationGrid::GetHintText(int col, long row, int section, std::string* text) const
{
    if (section != grid::UG_GRID || text == nullptr)
        return false;
    if (m_kind != yq::CDatabase::kBiomechanics && m_kind != yq::CDatabase::kComponent &&
        m_kind != yq::CDatabase::kVehicle)
        return false;
    // A value cell shows the definition from its right-hand neighbour, known by the heading
    // FillListTable writes. In a list table, column 2 reads column 3 and falls back to its own
    // text if that is empty; column 3 itself, followed by a value column, shows its own text.
    if (col == kCodeCol) {
        *text = QuickGetText(kDescriptionCol, row);
    } else if (col + 1 < GetNumberCols() && QuickGetText(col + 1, -1) == "Values Definitions") {
        *text = QuickGetText(col + 1, row);
        if (text->empty())
            *text = QuickGetText(col, row);
    } else {
        *text = QuickGetText(col, row);
    }
    return true;
}

int CSpecificationGrid::OnSortEvaluate(const grid::CUGCell* first, const grid::CUGCell* second, int flags)
{
    return CompareCells(first, second, flags);
}

// Negative puts the first cell ahead, positive the second, 0 leaves them equal.
int CSpecificationGrid::CompareCells(const grid::CUGCell* first, const grid::CUGCell* second, int flags)
{
    // Null cells are settled before the swap below, so they go last in both directions.
    if (first == nullptr && second == nullptr)
        return 0;
    if (first == nullptr)
        return 1;
    if (second == nullptr)
        return -1;
    // Descending order is the ascending comparison with the cells exchanged: 1 against 2 becomes 2
    // against 1 and gives 1, so the 2 goes ahead.
    if ((flags & grid::UG_SORT_DESCENDING) != 0)
        std::swap(first, second);
    // The type of one cell, after any swap, decides for both, so a column should hold one data
    // type.
    const int type = first->GetDataType();
    if (type == grid::UGCELLDATA_NUMBER || type == grid::UGCELLDATA_BOOL || type == grid::UGCELLDATA_CURRENCY) {
        const double a = first->GetNumber();
        const double b = second->GetNumber();
        return a < b ? -1 : (a > b ? 1 : 0);
    }
    const std::string& a = first->GetText();
    const std::string& b = second->GetText();
    if (a.empty() && b.empty())
        return 0;
    if (a.empty())
        return 1;
    if (b.empty())
        return -1;
    // By bytes, as unsigned characters: the order of the code page.
    const int order = a.compare(b);
    // Brings the result of compare, which may be any negative or positive number, to -1, 0 or 1.
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

// White for all sections. The three colour bytes are equal, so their order does not matter.
grid::COLORREF CSpecificationGrid::OnGetDefBackColor(int) { return 0xFFFFFF; }

// ---------------------------------------------------------------- context menu

bool CSpecificationGrid::HasTest() const
{
    // Only the test of the current kind counts. After a biomechanics test, SetComTest with null
    // makes this false although the first test is still held.
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: return m_bioTest != nullptr;
    case yq::CDatabase::kComponent: return m_comTest != nullptr;
    case yq::CDatabase::kVehicle: return m_vehicleTest != nullptr;
    default: return false;
    }
}

int CSpecificationGrid::OnMenuStart(int col, long row, int section)
{
    BuildContextMenu(col, row, section);
    return 1;
}

// Rebuilt for each click, so entries follow the current test and its records.
void CSpecificationGrid::BuildContextMenu(int, long, int section)
{
    // Comes before the checks: a click outside the cells or without a test must not show the
    // entries of the previous menu.
    EmptyMenu();
    if (section != grid::UG_GRID || !HasTest())
        return;
    AddMenuItem(kClearCopy, "Clear Copy");
    AddMenuItem(kCopyAll, "Copy All");
    AddMenuItem(kCopyTitlesValues, "Copy Title / Values");
    AddMenuItem(0, "");
    AddMenuItem(kCopyAllPivot, "Copy All - Pivot");
    AddMenuItem(kCopyTitlesValuesPivot, "Copy Title / Values - Pivot");
    if (m_kind != yq::CDatabase::kVehicle)
        return;
    // HasTest has checked the pointer for this kind, so it can be dereferenced here.
    const yq::CVehicleTest& test = *m_vehicleTest;
    // Greyed entries stay visible but cannot be chosen. The lists are tested for being empty, not
    // for null entries: a list of nulls leaves its entry enabled, and the command then yields an
    // empty text.
    auto greyed = [](bool holds) { return holds ? 0u : grid::CUGMenu::kGrayed; };
    AddMenuItem(0, "");
    grid::CUGMenu& reports = GetPopupMenu()->AddPopup("NCAP Reports");
    reports.AddItem(kCopyInformation, "Copy Information");
    reports.AddItem(kTrackInformation, "Track Information");
    reports.AddItem(kTestInformation, "Test Information", greyed(test.GetTest() != nullptr));
    reports.AddItem(kBarrierInformation, "Barrier Information", greyed(test.GetBarrier() != nullptr));
    reports.AddItem(kInstrumentationInformation, "Instrumentation Information",
                    greyed(!test.GetInstrumentationList().empty()));
    reports.AddItem(kOccupantInformation, "Occupant Information", greyed(!test.GetOccupants().empty()));
    reports.AddItem(kRestraintInformation, "Restraint Information", greyed(!test.GetRestraints().empty()));
    reports.AddItem(kVehicleInformation, "Vehicle Information", greyed(!test.GetVehicles().empty()));
}

void CSpecificationGrid::OnMenuCommand(int col, long row, int section, int item)
{
    HandleContextCommand(col, row, section, item);
}

void CSpecificationGrid::HandleContextCommand(int, long, int, int id)
{
    const platform::ui::CWaitCursor wait;
    // Runs for every command, so a copy drops the selection as well; the copies take the whole
    // grid and do not depend on it.
    ClearSelections();
    // Ends here with a redraw and leaves the clipboard alone.
    if (id == kClearCopy) {
        RedrawAll();
        return;
    }
    const std::string text = GetCommandText(id);
    if (!text.empty())
        CopyToClipBoard(text);
}

// Kept apart from the clipboard, so the text can be had without changing it. The four layouts work
// for any kind, even without a test, as they read the cells.
std::string CSpecificationGrid::GetCommandText(int id) const
{
    std::ostringstream out;
    switch (id) {
    case kCopyAll: CopyAll(out); break;
    case kCopyTitlesValues: CopyTitlesValues(out); break;
    case kCopyAllPivot: CopyAllPivot(out); break;
    case kCopyTitlesValuesPivot: CopyTitlesValuesPivot(out); break;
    default:
        // The record extracts exist for vehicle tests alone; for another kind their ids give an
        // empty text, as unknown ids do.
        if (m_kind != yq::CDatabase::kVehicle)
            break;
        switch (id) {
        case kCopyInformation: CopyInformation(out); break;
        case kTrackInformation: CopyTrackInformation(out); break;
        case kTestInformation: CopyTestInformation(out); break;
        case kBarrierInformation: CopyBarrierInformation(out); break;
        case kInstrumentationInformation: CopyInstrumentationInformation(out); break;
        case kOccupantInformation: CopyOccupantInformation(out); break;
        case kRestraintInformation: CopyRestraintInformation(out); break;
        case kVehicleInformation: CopyVehicleInformation(out); break;
        default: break;
        }
    }
    return out.str();
}

} // namespace yqres

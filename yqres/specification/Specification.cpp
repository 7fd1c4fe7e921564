// The test specification dialog: button groups by database, enabling by the test's data, refreshes, the row model and stepping through tests.
#include "yqres/specification/Specification.h"

#include "platform/grid/GridDefs.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Database.h"
#include "yqres/specification/Resource.h"
#include "yqres/specification/SpecificationButtons.h"
#include "yqres/specification/SpecificationTemplate.h"

#include <QDialog>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace yqres {

namespace ui = platform::ui;
using ui::CRect;

namespace {

// The height of the strip the two moved groups leave at the bottom: 65 pixels
// of the system's dialog font, in dialog units of the dialog's own font.
constexpr int kDroppedStripHeight = 40;

// Lists the control ids of one group with the group box first, then the buttons in table order.
// The three media ids occur in the button tables of all three databases, so withMedia tells
// whether the caller wants those shared buttons as well or just the ones the group has to itself.
template <class T>
std::vector<int> GroupControls(int groupBox, std::span<const SRecordButton<T>> buttons, bool withMedia)
{
    std::vector<int> ids{groupBox};
    for (const SRecordButton<T>& button : buttons) {
        const auto media = MediaButtons();
        if (withMedia || std::find(media.begin(), media.end(), button.id) == media.end())
            ids.push_back(button.id);
    }
    return ids;
}

// Gives the buttons that belong to one database alone. GroupControls puts a box id in front, so 0
// is passed for it and the first element is dropped again: {0, track, test, ...} becomes {track,
// test, ...}.
template <class T>
std::vector<int> RecordButtonIds(std::span<const SRecordButton<T>> buttons)
{
    std::vector<int> ids = GroupControls(0, buttons, false);
    ids.erase(ids.begin());
    return ids;
}

// These overloads let the Display template hand any of the three test types to the grid, as the
// compiler picks the setter from the type of the pointer.
void GiveGrid(CSpecificationGrid& grid, const std::shared_ptr<yq::CBioTest>& test) { grid.SetBioTest(test); }
void GiveGrid(CSpecificationGrid& grid, const std::shared_ptr<yq::CComTest>& test) { grid.SetComTest(test); }
void GiveGrid(CSpecificationGrid& grid, const std::shared_ptr<yq::CVehicleTest>& test) { grid.SetVehicleTest(test); }

// Gives an empty text both for a null test and for a test without its test record, where
// GetTestNumberPadded throws std::logic_error. Callers can therefore write the result straight
// into a cell.
template <class T>
std::string PaddedNumber(const std::shared_ptr<T>& test)
{
    if (!test)
        return {};
    try {
        return test->GetTestNumberPadded();
    } catch (const std::logic_error&) {
        return {}; // no test record: the cell stays empty
    }
}

} // namespace

CSpecification::CSpecification(ui::CWnd* parent) : CResizeDlg(SpecificationTemplate(), parent)
{
    // A record button belongs to one database, so its click can go directly to that database's
    // refresh. The media buttons are shared by all three, so they go through Refresh, which looks
    // at m_kind at the time of the click.
    auto refreshBio = [this] { RefreshBiomechanics(); };
    auto refreshCom = [this] { RefreshComponent(); };
    auto refreshVeh = [this] { RefreshVehicle(); };
    for (const int id : RecordButtonIds(BiomechanicsButtons()))
        SetHandler(ui::Notification::Clicked, id, refreshBio);
    for (const int id : RecordButtonIds(ComponentButtons()))
        SetHandler(ui::Notification::Clicked, id, refreshCom);
    for (const int id : RecordButtonIds(VehicleButtons()))
        SetHandler(ui::Notification::Clicked, id, refreshVeh);
    for (const int id : MediaButtons())
        SetHandler(ui::Notification::Clicked, id, [this] { Refresh(); });
    SetHandler(ui::Notification::Clicked, IDC_SAVE_EV5, [this] { OnSaveEv5(); });
    // The message carries the media record's sequence number in its first parameter.
    AddMessage(WM_OPEN_MEDIA, [this](ui::WPARAM number, ui::LPARAM) -> ui::LRESULT {
        OnOpenMedia(static_cast<int>(number));
        return 0;
    });
    // The spin button's position counts from 1, and OnStep turns it into a list index.
    SetNotifyHandler(ui::Notification::Scroll, IDC_TEST_SPIN,
                     [this](ui::CNotification& notification) { OnStep(notification.pos); });
}

CSpecification::~CSpecification() = default;

void CSpecification::SetBioTest(const std::shared_ptr<yq::CBioTest>& test)
{
    // Just this database's list is replaced, and the other two keep what they hold. The kind
    // decides which list the rest of the dialog reads, so the last setter called wins. Neither
    // step redraws anything: the test appears through OnInitDialog or ShowTest.
    m_bioTests.Assign(test);
    SetKind(yq::CDatabase::kBiomechanics);
}

void CSpecification::SetComTest(const std::shared_ptr<yq::CComTest>& test)
{
    m_comTests.Assign(test);
    SetKind(yq::CDatabase::kComponent);
}

void CSpecification::SetVehicleTest(const std::shared_ptr<yq::CVehicleTest>& test)
{
    m_vehicleTests.Assign(test);
    SetKind(yq::CDatabase::kVehicle);
}

void CSpecification::SetBioTest(const std::vector<std::shared_ptr<yq::CBioTest>>& tests)
{
    m_bioTests.Assign(tests);
    SetKind(yq::CDatabase::kBiomechanics);
}

void CSpecification::SetComTest(const std::vector<std::shared_ptr<yq::CComTest>>& tests)
{
    m_comTests.Assign(tests);
    SetKind(yq::CDatabase::kComponent);
}

void CSpecification::SetVehicleTest(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests)
{
    m_vehicleTests.Assign(tests);
    SetKind(yq::CDatabase::kVehicle);
}

std::string CSpecification::GetTestNumberPadded() const
{
    // The kind selects the list, and Current may be null there when the list is empty, which
    // PaddedNumber accepts.
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: return PaddedNumber(GetBioTest());
    case yq::CDatabase::kComponent: return PaddedNumber(GetComTest());
    case yq::CDatabase::kVehicle: return PaddedNumber(GetVehicleTest());
    default: return {};
    }
}

std::size_t CSpecification::GetTestCount() const
{
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: return m_bioTests.GetCount();
    case yq::CDatabase::kComponent: return m_comTests.GetCount();
    case yq::CDatabase::kVehicle: return m_vehicleTests.GetCount();
    default: return 0;
    }
}

std::size_t CSpecification::GetTestIndex() const
{
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: return m_bioTests.GetIndex();
    case yq::CDatabase::kComponent: return m_comTests.GetIndex();
    case yq::CDatabase::kVehicle: return m_vehicleTests.GetIndex();
    default: return 0;
    }
}

// ---------------------------------------------------------------- start-up

bool CSpecification::OnInitDialog()
{
    // The media buttons are included here because they must be hidden and shown together with the
    // record buttons. Their ids stand in all three lists, so hiding them repeats without effect.
    const std::vector<int> bio = GroupControls(IDC_BIOMECHANICS_GROUP, BiomechanicsButtons(), true);
    const std::vector<int> com = GroupControls(IDC_COMPONENT_GROUP, ComponentButtons(), true);
    const std::vector<int> veh = GroupControls(IDC_VEHICLE_GROUP, VehicleButtons(), true);
    for (const auto* group : {&bio, &com, &veh})
        for (const int id : *group)
            GetDlgItem(id)->ShowWindow(ui::SW_HIDE);
    // The vehicle group is the place the other two move to, so it is not moved itself. The moves
    // come before InitResizing, which cuts off the strip they leave empty at the bottom.
    MoveGroup(IDC_BIOMECHANICS_GROUP, RecordButtonIds(BiomechanicsButtons()));
    MoveGroup(IDC_COMPONENT_GROUP, RecordButtonIds(ComponentButtons()));
    InitResizing();

    // The grid must be attached before DisplayTest below, which fills it.
    m_grid.AttachGrid(this, IDC_SPECIFICATION_GRID);
    m_toolTip.Create(this);

    // Any kind other than biomechanics and component is treated as vehicle, as in DisplayTest and
    // GetCheckedButton.
    const std::vector<int>* shown = &veh;
    const char* caption = "Vehicle Test Specification";
    if (m_kind == yq::CDatabase::kBiomechanics) {
        shown = &bio;
        caption = "Biomenechanics Test Specification";
    } else if (m_kind == yq::CDatabase::kComponent) {
        shown = &com;
        caption = "Component Test Specification";
    }
    SetWindowText(caption);
    for (const int id : *shown)
        GetDlgItem(id)->ShowWindow(ui::SW_SHOW);
    // The lambda is generic because each database's table has its own element type. Tips are added
    // for the shown kind alone, since a media button has a different text in each table.
    auto addTips = [this](auto buttons) {
        for (const auto& button : buttons)
            m_toolTip.AddTool(GetDlgItem(button.id), button.tooltip);
    };
    if (m_kind == yq::CDatabase::kBiomechanics)
        addTips(BiomechanicsButtons());
    else if (m_kind == yq::CDatabase::kComponent)
        addTips(ComponentButtons());
    else
        addTips(VehicleButtons());
    // The stepper starts hidden, and ShowStepper brings it back when there are at least two tests.
    for (const int id : {IDC_TEST_INDEX, IDC_TEST_SPIN, IDC_TEST_COUNT})
        GetDlgItem(id)->ShowWindow(ui::SW_HIDE);
    // 0 matches no button, so the Test button gets the check. The result is not needed: without a
    // test the dialog still opens, with its buttons, grid and save button disabled.
    DisplayTest(0);
    ShowStepper();
    AnchorControls();
    return true;
}

// Moves the box to the top left corner of the vehicle group and puts all given buttons in one row
// at the height of the vehicle track button. Sizes stay as they are, and the buttons also keep
// their left edge: one at (30, 120) goes to (30, 20) if the track button's top is 20. A button's
// horizontal place must therefore already be right in the template.
void CSpecification::MoveGroup(int groupBox, std::span<const int> buttons)
{
    CRect target;
    GetDlgItem(IDC_VEHICLE_GROUP)->GetWindowRect(&target);
    // GetWindowRect answers in screen coordinates while MoveWindow takes the dialog's client
    // coordinates, so each rectangle is converted before it is used.
    ScreenToClient(&target);
    CRect box;
    ui::CWnd* boxWnd = GetDlgItem(groupBox);
    boxWnd->GetWindowRect(&box);
    ScreenToClient(&box);
    boxWnd->MoveWindow(target.left, target.top, box.Width(), box.Height());
    CRect track;
    GetDlgItem(IDC_VEH_TRACK)->GetWindowRect(&track);
    ScreenToClient(&track);
    for (const int id : buttons) {
        ui::CWnd* button = GetDlgItem(id);
        CRect rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        button->MoveWindow(rect.left, track.top, rect.Width(), rect.Height());
    }
}

void CSpecification::InitResizing()
{
    const CRect client = GetClientRect();
    // MapDialogRect turns the height from dialog units into pixels, so the cut follows the size of
    // the dialog's font.
    const int strip = MapDialogRect(ui::DialogRect{0, 0, 0, kDroppedStripHeight}).height;
    // A resize alone keeps the position, which the dialog takes when it is shown.
    GetDialogWindow()->resize(client.Width(), client.Height() - strip);
    // The base class's start-up is called here and not at the top of OnInitDialog, so it runs with
    // the groups moved and the window already shortened.
    CResizeDlg::OnInitDialog();
}

void CSpecification::AnchorControls()
{
    AddControl(IDC_SPECIFICATION_GRID, 1, 1, 0, 1, kKeepOutOfErase, -1.0, -1.0, -1.0, -1.0);
    AddControl(ui::IDOK, 3, 3, 0, 2, 0, -1.0, -1.0, -1.0, -1.0);
    AddControl(IDC_SAVE_EV5, 0, 2, 0, 2, 0, -1.0, -1.0, -1.0, -1.0);
}

void CSpecification::EnableSaveAndGrid(bool enable)
{
    GetDlgItem(IDC_SAVE_EV5)->EnableWindow(enable);
    GetDlgItem(IDC_SPECIFICATION_GRID)->EnableWindow(enable);
}

// ---------------------------------------------------------------- showing a test

bool CSpecification::DisplayTest(int checkId)
{
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics:
        return Display(GetBioTest(), BiomechanicsButtons(), IDC_BIO_TEST, checkId);
    case yq::CDatabase::kComponent: return Display(GetComTest(), ComponentButtons(), IDC_COM_TEST, checkId);
    default: return Display(GetVehicleTest(), VehicleButtons(), IDC_VEH_TEST, checkId);
    }
}

// Brings buttons, check mark, grid and test number in line with one test, then builds the table.
// Each button's holds function decides whether it is enabled.
template <class T>
bool CSpecification::Display(const std::shared_ptr<T>& test, std::span<const SRecordButton<T>> buttons, int testButton,
                             int checkId)
{
    // This branch leaves the grid's content and the check marks untouched and just disables the
    // controls.
    if (!test) {
        for (const SRecordButton<T>& button : buttons)
            GetDlgItem(button.id)->EnableWindow(false);
        EnableSaveAndGrid(false);
        m_testNumber = 0;
        return false;
    }
    EnableSaveAndGrid(true);
    // All marks are cleared first, because RefreshTables fills a table for every checked button
    // and two marks would put two tables into one grid.
    for (const SRecordButton<T>& button : buttons)
        CheckDlgButton(button.id, 0);
    // The wanted button keeps the check if this test has its data, otherwise the Test button takes
    // it. Stepping with Barrier checked to a test without a barrier thus lands on Test. Test is
    // checked even when the test lacks that record and the button itself is disabled.
    int checked = testButton;
    for (const SRecordButton<T>& button : buttons) {
        const bool holds = button.holds(*test);
        GetDlgItem(button.id)->EnableWindow(holds);
        if (holds && button.id == checkId)
            checked = checkId;
    }
    CheckDlgButton(checked, 1);
    // The grid receives the test and the dialog before Refresh, so both are in place while the
    // table is built.
    GiveGrid(m_grid, test);
    m_grid.SetSpecification(this);
    // GetTestNumber throws when the test record is missing. Catching it here lets the remaining
    // tables of such a test still be shown.
    try {
        m_testNumber = test->GetTestNumber();
    } catch (const std::logic_error&) {
        m_testNumber = 0; // a test without its test record
    }
    Refresh();
    return true;
}

// With three tests and the first one shown, the range is 1 to 3 and the texts read 1 and 3. The
// index need not be 0 here, because ShowTest may have chosen another test before the dialog
// opened.
void CSpecification::ShowStepper()
{
    const std::size_t count = GetTestCount();
    if (count < 2)
        return;
    auto* spin = GetDlgItemAs<ui::CSpinButtonCtrl>(IDC_TEST_SPIN);
    // The range is set before the position, as a spin control limits a position to its current
    // range.
    spin->SetRange32(1, static_cast<int>(count));
    spin->SetPos32(static_cast<int>(GetTestIndex()) + 1);
    SetDlgItemInt(IDC_TEST_INDEX, static_cast<int>(GetTestIndex()) + 1);
    SetDlgItemInt(IDC_TEST_COUNT, static_cast<int>(count));
    for (const int id : {IDC_TEST_INDEX, IDC_TEST_SPIN, IDC_TEST_COUNT})
        GetDlgItem(id)->ShowWindow(ui::SW_SHOW);
}

void CSpecification::OnStep(int position)
{
    // Position 3 means index 2. Positions below 1 are dropped before the cast, since 0 - 1 would
    // become a huge unsigned index. The upper end is checked by Select in ShowTest.
    if (position >= 1)
        ShowTest(static_cast<std::size_t>(position - 1));
}

bool CSpecification::ShowTest(std::size_t index)
{
    bool selected = false;
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: selected = m_bioTests.Select(index); break;
    case yq::CDatabase::kComponent: selected = m_comTests.Select(index); break;
    case yq::CDatabase::kVehicle: selected = m_vehicleTests.Select(index); break;
    default: break;
    }
    if (!selected)
        return false;
    // A missing control means the window has not been created. The selection is kept, and
    // OnInitDialog later shows that test.
    if (GetDlgItem(IDC_TEST_INDEX) == nullptr)
        return true; // not shown yet: the dialog starts on this test
    // The checked button is read as the argument, before Display clears the marks, so the same
    // table stays open when the new test has its data.
    DisplayTest(GetCheckedButton());
    SetDlgItemInt(IDC_TEST_INDEX, static_cast<int>(index) + 1);
    auto* spin = GetDlgItemAs<ui::CSpinButtonCtrl>(IDC_TEST_SPIN);
    // After a step the spin button already stands at this position. After a direct call of
    // ShowTest it does not, and has to follow.
    if (spin->GetPos32() != static_cast<int>(index) + 1)
        spin->SetPos32(static_cast<int>(index) + 1);
    return true;
}

int CSpecification::GetCheckedButton() const
{
    // Returns the first checked button in table order. Both returns must have the type int, as the
    // lambda's return type is deduced from them.
    auto find = [this](auto buttons) {
        for (const auto& button : buttons)
            if (IsDlgButtonChecked(button.id) != 0)
                return button.id;
        return 0;
    };
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: return find(BiomechanicsButtons());
    case yq::CDatabase::kComponent: return find(ComponentButtons());
    default: return find(VehicleButtons());
    }
}

// ---------------------------------------------------------------- refreshes

void CSpecification::Refresh()
{
    // Unlike DisplayTest, an unknown kind does nothing here instead of falling back to vehicle.
    switch (m_kind) {
    case yq::CDatabase::kBiomechanics: RefreshBiomechanics(); break;
    case yq::CDatabase::kComponent: RefreshComponent(); break;
    case yq::CDatabase::kVehicle: RefreshVehicle(); break;
    default: break;
    }
}

// Vehicle passes true because its intrusion table uses three columns without being a media table.
// In the other two databases the media tables alone do so.
void CSpecification::RefreshBiomechanics() { RefreshTables(BiomechanicsButtons(), false); }
void CSpecification::RefreshComponent() { RefreshTables(ComponentButtons(), false); }
void CSpecification::RefreshVehicle() { RefreshTables(VehicleButtons(), true); }

// Empties the grid, sets up the columns and runs the fill method of the checked button. The
// columns have to exist before the fill method writes cells.
template <class T>
void CSpecification::RefreshTables(std::span<const SRecordButton<T>> buttons, bool columnSetPerTable)
{
    const ui::CWaitCursor wait;
    // Updating and painting stay off during the rebuild and are switched on again at the end. Code
    // added in between must not return early, or the grid would stay switched off.
    m_grid.EnableUpdate(false);
    m_grid.SetPaintMode(false);
    // Index 0 is valid as long as anything is left, because the remaining rows or columns move up
    // after each deletion. The columns go too, so the next table can have a different number of
    // them.
    while (m_grid.GetNumberRows() > 0)
        m_grid.DeleteRow(0);
    while (m_grid.GetNumberCols() > 0)
        m_grid.DeleteCol(0);
    // List tables use further columns for further records, so the write position is put back to
    // the first record.
    m_row = 0;
    m_valueCol = CSpecificationGrid::kValueCol;
    m_definitionCol = CSpecificationGrid::kDefinitionCol;
    if (!columnSetPerTable) {
        const auto media = MediaButtons();
        // For these databases a checked media button means the same as the threeColumns flag. With
        // nothing checked, the four-column set is applied.
        ApplyColumnSet(std::any_of(media.begin(), media.end(), [this](int id) { return IsDlgButtonChecked(id) != 0; }));
    }
    for (const SRecordButton<T>& button : buttons) {
        if (IsDlgButtonChecked(button.id) == 0)
            continue;
        if (columnSetPerTable)
            ApplyColumnSet(button.threeColumns);
        // A button without a fill method leaves just the headings.
        if (button.fill != nullptr)
            (this->*button.fill)();
    }
    m_grid.EnableUpdate(true);
    m_grid.SetPaintMode(true);
}

void CSpecification::ApplyColumnSet(bool threeColumns)
{
    if (threeColumns)
        SetColumns();
    else
        SetColumnsWithDefinitions();
}

// ---------------------------------------------------------------- row model

namespace {

// Row -1 is the heading row. The count may be at most 4, the number of headings, and 3 leaves out
// the last one, "Values Definitions".
void SetHeadings(CSpecificationGrid& grid, int count)
{
    static const char* const kHeadings[] = {"Titles Definitions", "Titles", "Values", "Values Definitions"};
    grid.SetNumberCols(count);
    grid.SetDoubleBufferMode(true);
    grid.SetUserSizingMode(2);
    grid.EnableJoins(true);
    for (int col = 0; col < count; ++col) {
        grid.QuickSetText(col, -1, kHeadings[col]);
        grid.QuickSetAlignment(col, -1, platform::grid::UG_ALIGNCENTER | platform::grid::UG_ALIGNVCENTER);
        grid.QuickSetReadOnly(col, -1, true);
    }
}

} // namespace

// A width of 0 keeps the descriptions and definitions in the grid without showing them.
void CSpecification::SetColumnsWithDefinitions()
{
    SetHeadings(m_grid, 4);
    m_grid.SetColWidth(0, 0);
    m_grid.SetColWidth(1, 25);
    m_grid.SetColWidth(2, 125);
    m_grid.SetColWidth(3, 0);
}

void CSpecification::SetColumns() { SetHeadings(m_grid, 3); }

void CSpecification::BeginTable(int titlesWidth, int valuesWidth)
{
    m_grid.SetColWidth(CSpecificationGrid::kDescriptionCol, 0);
    m_grid.SetColWidth(CSpecificationGrid::kCodeCol, titlesWidth);
    m_grid.SetColWidth(CSpecificationGrid::kValueCol, valuesWidth);
    m_grid.SetColWidth(CSpecificationGrid::kDefinitionCol, 0);
    // Row 0 is written right after AppendRow, so the grid must have no rows at this point, which
    // RefreshTables provides. SetValue below writes at m_row and m_valueCol, so these must be
    // reset before it.
    m_row = 0;
    m_valueCol = CSpecificationGrid::kValueCol;
    m_definitionCol = CSpecificationGrid::kDefinitionCol;
    m_grid.AppendRow();
    m_grid.QuickSetText(CSpecificationGrid::kValueCol, -1, "Values");
    m_grid.QuickSetText(CSpecificationGrid::kDescriptionCol, 0, "Test Number");
    m_grid.QuickSetText(CSpecificationGrid::kCodeCol, 0, "TSTNO");
    SetValue(GetTestNumberPadded());
}

// m_row is raised together with AppendRow and so stays the index of the last row: after BeginTable
// the first call writes row 1. SetValue and SetDefinition then refer to this row, so they must
// follow the AddRow they belong to.
void CSpecification::AddRow(const std::string& description, const std::string& code)
{
    ++m_row;
    m_grid.AppendRow();
    m_grid.QuickSetText(CSpecificationGrid::kDescriptionCol, m_row, description);
    m_grid.QuickSetText(CSpecificationGrid::kCodeCol, m_row, code);
}

void CSpecification::SetValue(const std::string& text) { m_grid.QuickSetText(m_valueCol, m_row, text); }

void CSpecification::SetDefinition(const std::string& text) { m_grid.QuickSetText(m_definitionCol, m_row, text); }

void CSpecification::FitValueColumns() { m_grid.FitToWindow(CSpecificationGrid::kCodeCol, CSpecificationGrid::kValueCol); }

// The cast reads a negative int as the upper half of the unsigned range, so a size of 3000000000
// held as -1294967296 is shown correctly, and -1 gives 4294967295.
std::string CSpecification::FormatSize(int size)
{
    return std::to_string(static_cast<std::uint32_t>(size)) + " bytes";
}

bool CSpecification::IsDataStatusQD(const std::string& status) { return status == "QD"; }
bool CSpecification::IsDataStatusCFOrMN(const std::string& status) { return status == "CF" || status == "MN"; }
bool CSpecification::IsDataStatusNO(const std::string& status) { return status == "NO"; }

// The colours are written as 0xBBGGRR, with red in the lowest byte: 0x00FFFF is full red and
// green, hence yellow, and 0x5A6EF0 has F0 as its red part. The comparisons are exact, so "qd"
// stays white, and no status matches two of them.
platform::grid::COLORREF CSpecification::DataStatusColour(const std::string& status)
{
    platform::grid::COLORREF colour = 0xFFFFFF;
    if (IsDataStatusQD(status))
        colour = 0x00FFFF;
    if (IsDataStatusCFOrMN(status))
        colour = 0x5A6EF0;
    if (IsDataStatusNO(status))
        colour = 0x00E100;
    return colour;
}

} // namespace yqres

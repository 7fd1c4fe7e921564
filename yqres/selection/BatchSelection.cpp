// The batch test selection dialog (3030): source, filters, adding tests as rows, list files and the batch.
#include "yqres/selection/BatchSelection.h"

#include "yqres/selection/BatchSelectionTemplate.h"
#include "yqres/selection/Resource.h"

#include "platform/base/FileIO.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/agents/DataAgent.h"
#include "yq/agents/GlobalConstants.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/TestNumberList.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/bio/Test.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/zorvadb/Codes.h"

#include <algorithm>
#include <exception>

namespace yqres {

namespace ui = platform::ui;
using yq::CDatabase;

namespace {

// The number of the code table that the agent is asked for when the occupant location list is
// filled.
constexpr int kOccupantLocationTable = 62;
// With this source kind the dialog asks for the source again when it opens, even if it already has
// an agent.
constexpr int kLocalFiles = 3;
// Both limits go into the rule of the edit box, and the hints read them back from there. They do
// not bind numbers from a list file, which reach add_test without passing the box.
constexpr int kFirstTestNumber = 1;
constexpr int kLastTestNumber = 99999;

// Painting of the grid off for the time of a change, and the grid redrawn after it.
class CPaintPause {
public:
    // Pauses do not nest: the end of an inner one would turn painting on while the outer one still
    // runs. That is why add_test opens none itself and leaves it to its callers.
    explicit CPaintPause(CBatchSelectionGrid& grid) : m_grid(grid) { m_grid.SetPaintMode(false); }
    CPaintPause(const CPaintPause&) = delete;
    CPaintPause& operator=(const CPaintPause&) = delete;
    // Runs on every way out of the scope, early returns and exceptions included, so the grid
    // cannot be left with painting off.
    ~CPaintPause() { m_grid.SetPaintMode(true); }

private:
    CBatchSelectionGrid& m_grid;
};

// The kind name of a database code; nullptr for a code that has none.
const std::string* KindName(int code)
{
    // The returned pointer is the one the type table holds, so the caller neither owns nor frees
    // it. Callers must be ready for nullptr.
    for (const yq::STestTypeName& type : yq::TEST_TYPES)
        if (type.code == code)
            return type.name;
    return nullptr;
}

} // namespace

// The database and directory objects exist from the start, and later changes never replace them
// with null. The other methods rely on this and use m_database without a check; the agent may be
// missing and is checked where it is used.
CBatchSelection::CBatchSelection(ui::CWnd* parent)
    : CResizeDlg(BatchSelectionTemplate(), parent),
      m_database(std::make_shared<CDatabase>()),
      m_directory(std::make_shared<yq::CDirectory>())
{
    m_testNumberEdit.SetIntRange(kFirstTestNumber, kLastTestNumber, true);
    m_testNumberEdit.SetText("");
    SetHandler(ui::Notification::Clicked, IDC_ADD_TEST_NUMBER, [this] { OnAddTestNumber(); });
    SetHandler(ui::Notification::Clicked, IDC_REMOVE_TEST_NUMBERS, [this] { OnRemoveTestNumbers(); });
    SetHandler(ui::Notification::Clicked, IDC_CLEAR_WHOLE_LIST, [this] { OnClearWholeList(); });
    SetHandler(ui::Notification::Clicked, IDC_WRITE_FILE, [this] { OnWriteFile(); });
    SetHandler(ui::Notification::Clicked, IDC_READ_FILE, [this] { OnReadFile(); });
    SetHandler(ui::Notification::Clicked, IDC_CHANGE_SOURCE, [this] { OnChangeSourceSelection(); });
    // The three list handlers serve choices made by the user. When code fills or resets a list,
    // the Fill and Reset methods set the matching members themselves.
    SetHandler(ui::Notification::SelectionChanged, IDC_BATCH_DATABASE, [this] { OnDatabaseChange(); });
    SetHandler(ui::Notification::SelectionChanged, IDC_VEHICLE_NUMBER, [this] { OnVehicleNumberChange(); });
    SetHandler(ui::Notification::SelectionChanged, IDC_OCCUPANT_LOCATION, [this] { OnOccupantLocationChange(); });
}

CBatchSelection::~CBatchSelection() = default;

// A null database is ignored and the present one stays, which keeps m_database usable everywhere.
// The object is shared with the caller, so a kind chosen in this dialog is seen there too.
void CBatchSelection::SetDatabase(std::shared_ptr<CDatabase> database)
{
    if (database)
        m_database = std::move(database);
}

void CBatchSelection::DoDataExchange(ui::CDataExchange* pDX)
{
    CResizeDlg::DoDataExchange(pDX);
    ui::DDX_Control(pDX, IDC_BATCH_TEST_NUMBER, m_testNumberEdit);
}

// The source has to be settled first, since the lists are filled from its agent, database and
// mask. If the user cancels that choice, the dialog ends before the grid is attached and the rest
// of the setup is skipped.
bool CBatchSelection::OnInitDialog()
{
    CResizeDlg::OnInitDialog();
    SetupHints();
    if (!m_dataAgent || m_sourceKind == kLocalFiles) {
        // False keeps the present agent out of the chooser, so an opening dialog starts the choice
        // without one.
        if (!RunSourceSelection(false)) {
            EndDialog(ui::IDCANCEL);
            return true;
        }
    }
    m_grid.AttachGrid(this, IDC_BATCH_GRID); // its setup leaves no row
    CenterWindow();
    ui::CWaitCursor wait;
    ResetLists();
    auto* vehicle = GetDlgItemAs<ui::CComboBox>(IDC_VEHICLE_NUMBER);
    vehicle->ResetContent();
    // The order matters: OnVehicleNumberChange takes the list position plus one as the vehicle
    // number.
    vehicle->AddString("1");
    vehicle->AddString("2");
    // The location list asks for the codes of the current database kind, and the vehicle list is
    // enabled by that kind, so both depend on the database being set by now.
    FillDatabaseCombo();
    FillOccupantLocationCombo();
    ResetVehicleNumber();
    SetupLayout();
    m_testNumberEdit.SetFocus();
    // False, by the MFC convention, because the focus has just been set here and should not move
    // to the first control.
    return false;
}

// Lets the user choose on a copy of the current source. The members change after the choice is
// accepted, so a cancelled one leaves agent, database, mask, directory and kind as they were.
bool CBatchSelection::RunSourceSelection(bool handAgent)
{
    SBatchSource source{m_sourceKind, handAgent ? m_dataAgent : nullptr, m_database, m_databaseMask, m_directory};
    if (!ChooseBatchSource(this, source, m_sourceSelector))
        return false;
    // The agent is taken as it comes, null included; add_test and FillOccupantLocationCombo check
    // for it. The database and the directory are replaced just by objects that exist.
    m_dataAgent = source.agent;
    SetDatabase(source.database);
    m_databaseMask = source.mask;
    if (source.directory)
        m_directory = source.directory;
    m_sourceKind = source.kind;
    return true;
}

// The hint texts are built from the limits in the edit box's rule, so the range told to the user
// follows the one enforced. A hint whose control is not in the dialog is skipped.
void CBatchSelection::SetupHints()
{
    m_toolTip.Create(this);
    const CNEditRule& range = m_testNumberEdit.GetRule();
    for (const SBatchHint& hint : BatchSelectionHints(range.intMinimum, range.intMaximum))
        if (ui::CWnd* control = GetDlgItem(hint.id))
            m_toolTip.AddTool(control, hint.text);
}

void CBatchSelection::SetupLayout()
{
    // The width stays; the grid takes the height the dialog gains, and OK and Cancel follow the bottom edge.
    SetResizeAxes(false, true);
    for (const int id : {IDC_BATCH_TEST_NUMBER_LABEL, IDC_BATCH_TEST_NUMBER, IDC_ADD_TEST_NUMBER,
                         IDC_REMOVE_TEST_NUMBERS, IDC_CLEAR_WHOLE_LIST, IDC_WRITE_FILE, IDC_READ_FILE})
        AddControl(id, 0, 0, 0, 0, 0);
    for (const int id : {IDC_VEHICLE_NUMBER_LABEL, IDC_VEHICLE_NUMBER, IDC_OCCUPANT_LOCATION_LABEL,
                         IDC_OCCUPANT_LOCATION})
        AddControl(id, 0, 0, 0, 0, kKeepOutOfErase);
    AddControl(IDC_BATCH_GRID, 1, 1, 0, 1, kKeepOutOfErase);
    AddControl(ui::IDOK, 3, 3, 0, 2, 0);
    AddControl(ui::IDCANCEL, 0, 0, 0, 2, 0);
}

// Unlike OnClearWholeList this drops the location codes as well. The entries of the location list
// point into them by index, so FillOccupantLocationCombo has to follow.
void CBatchSelection::ResetLists()
{
    m_occupantLocations.clear();
    m_vehicleTests.clear();
    m_bioTests.clear();
    m_selectedTests.clear();
}

// Offers the kinds whose bit is set in the mask and then selects the one the database object
// holds. The list is disabled if that kind has no name or is not among those offered.
void CBatchSelection::FillDatabaseCombo()
{
    auto* list = GetDlgItemAs<ui::CComboBox>(IDC_BATCH_DATABASE);
    list->SetRedraw(false);
    list->ResetContent();
    for (const yq::STestTypeName& type : yq::TEST_TYPES)
        if ((m_databaseMask & type.code) != 0)
            list->AddString(*type.name);
    // Redrawing is back on before the message boxes and early returns below, so no path leaves the
    // list frozen.
    list->SetRedraw(true);
    const std::string* name = KindName(m_database->GetDatabase());
    if (!name) {
        ui::MessageBox(this, "Database Selection was not set!", {}, ui::MB_OK | ui::MB_ICONINFORMATION);
        list->ResetContent();
        list->EnableWindow(false);
        return;
    }
    const int at = list->FindStringExact(-1, *name);
    if (at < 0) {
        ui::MessageBox(this, "Database Selection was not set!", {}, ui::MB_OK | ui::MB_ICONINFORMATION);
        // The first entry is shown in the disabled list, but m_database keeps its own code.
        list->SetCurSel(0);
        list->EnableWindow(false);
        return;
    }
    list->SetCurSel(at);
    list->EnableWindow(true);
}

// Loads the location codes of the current kind and selects the first usable one. The chosen
// location is cleared first, so when no codes can be had it is empty and the list is disabled.
void CBatchSelection::FillOccupantLocationCombo()
{
    auto* list = GetDlgItemAs<ui::CComboBox>(IDC_OCCUPANT_LOCATION);
    m_occupantLocation.clear();
    list->ResetContent();
    m_occupantLocations.clear();
    // Only the database agent serves code tables; the web agent refuses.
    if (!m_dataAgent || !m_dataAgent->LoadCodes(kOccupantLocationTable, m_database->GetDatabase()) ||
        m_dataAgent->GetCodes().empty()) {
        list->EnableWindow(false);
        return;
    }
    m_occupantLocations = m_dataAgent->GetCodes();
    for (std::size_t i = 0; i < m_occupantLocations.size(); ++i) {
        const yq::zorvadb::CCodes& row = *m_occupantLocations[i];
        // Rows with neither code nor description get no entry, so list positions and table indexes
        // can drift apart.
        if (row.GetCode().empty() && row.GetDescription().empty())
            continue;
        const std::string text = row.GetDescription().empty() ? row.GetCode() : row.GetCode() + ": " + row.GetDescription();
        // Each entry keeps the index of its row in m_occupantLocations. If row 0 is blank, for
        // example, the first entry stands for row 1 and carries 1; reading the code by list
        // position would give the wrong row.
        list->SetItemData(list->AddString(text), i);
    }
    // The table may hold nothing but blank rows, in which case the list is empty although codes
    // were loaded.
    if (list->GetCount() > 0) {
        list->SetCurSel(0);
        m_occupantLocation = m_occupantLocations[list->GetItemData(0)]->GetCode();
        list->EnableWindow(true);
    } else {
        list->EnableWindow(false);
    }
}

// Goes back to vehicle 1 and lets the user change it for vehicle tests alone. The number is set to
// 1 for the other kinds too, because biomechanics rows are added with vehicle number "1" and
// RecheckRows compares against it.
void CBatchSelection::ResetVehicleNumber()
{
    auto* list = GetDlgItemAs<ui::CComboBox>(IDC_VEHICLE_NUMBER);
    list->SetCurSel(list->FindStringExact(-1, "1"));
    list->EnableWindow(m_database->GetDatabase() == CDatabase::kVehicle);
    m_vehicleNumber = 1;
}

void CBatchSelection::OnAddTestNumber()
{
    const std::string text = m_testNumberEdit.GetWindowText();
    if (text.empty()) {
        m_testNumberEdit.SetFocus();
        return;
    }
    bool added = false;
    {
        // The inner block ends the pause as soon as the rows are in, so the grid is painted again
        // before the edit box is touched.
        CPaintPause pause(m_grid);
        added = add_test(WholeNumber(text));
    }
    // A number that was refused stays in the box for the user to correct; one that is already in
    // the grid counts as added and is cleared.
    if (added)
        m_testNumberEdit.SetWindowText("");
    m_testNumberEdit.SetFocus();
}

// A test can fill several rows, one for each occupant; the first match is enough.
bool CBatchSelection::ContainsTest(int testNumber) const
{
    for (long row = 0; row < m_grid.GetNumberRows(); ++row)
        if (m_grid.GetTestNumber(row) == testNumber)
            return true;
    return false;
}

// Loads one test and adds its occupants as rows. It returns true if the test is in the grid
// afterwards, also when it was there before. On failure it tells the user why, except without an
// agent, where it returns false silently.
bool CBatchSelection::add_test(int testNumber)
{
    // Comes before the load, so a repeated number costs no second load and brings no double rows,
    // neither from the edit box nor from a list file.
    if (ContainsTest(testNumber))
        return true;
    // The object serves as a check alone: its setter throws on a number it does not accept, and
    // the text of the exception is shown.
    try {
        yq::CTestNumber number;
        number.SetTestNumber(testNumber);
    } catch (const std::exception& e) {
        ui::MessageBox(this, e.what(), {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    const int code = m_database->GetDatabase();
    // Only vehicle and biomechanics tests have occupants to show as rows; a
    // test of another kind would be loaded and then kept out of sight.
    if (code != CDatabase::kVehicle && code != CDatabase::kBiomechanics) {
        const std::string* name = KindName(code);
        ui::MessageBox(this,
                       (name ? *name : std::string("These")) +
                           " tests cannot be processed in a batch.\r\nPlease choose Vehicle or Biomechanics.",
                       {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    if (!m_dataAgent)
        return false;
    {
        ui::CWaitCursor wait;
        // The number must be accepted before the test is loaded; if the first call fails, the
        // second is not made and the agent's error text tells about the first.
        if (!m_dataAgent->SetTestNumber(testNumber) || !m_dataAgent->LoadDatabaseTest(code)) {
            ui::MessageBox(this, m_dataAgent->GetErrorText(), {}, ui::MB_OK | ui::MB_ICONSTOP);
            return false;
        }
    }
    if (code == CDatabase::kBiomechanics) {
        const std::shared_ptr<yq::CBioTest> test = m_dataAgent->GetBioTest();
        if (!test) {
            ui::MessageBox(this, "Failure to load biomechanics test.", {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
            return false;
        }
        return add_biomechanics(test);
    }
    const std::shared_ptr<yq::CVehicleTest> test = m_dataAgent->GetVehicleTest();
    if (!test) {
        ui::MessageBox(this, "Failure to load vehicle test.", {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    return add_vehicle(test);
}

// A biomechanics test has one dummy occupant and so gives one row. Without it nothing is added,
// and the message names the test by its number, or by its reference when the number is 0 or no
// record exists.
bool CBatchSelection::add_biomechanics(const std::shared_ptr<yq::CBioTest>& test)
{
    const std::shared_ptr<yq::bio::CDummyOccupant> dummy = test->GetDummyOccupant();
    if (!dummy) {
        const std::shared_ptr<yq::bio::CTest> record = test->GetTest();
        const int number = record ? record->GetTestNumber() : 0;
        ui::MessageBox(this,
                       "No dummy occupant data was found for " +
                           (number != 0 ? "Test Number: " + std::to_string(number)
                                        : "Test Reference Number: " + (record ? record->GetTSTREF() : std::string())),
                       {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    // The row is added whatever its location, and ticked when the location is the chosen one, so a
    // later change of the filter can still tick it. The vehicle number is fixed at "1" to match
    // ResetVehicleNumber.
    m_grid.AppendOccupantRow(dummy->GetLocation() == m_occupantLocation, dummy->GetTestNumberText(), "1",
                             dummy->GetLocation(), dummy->GetLocationDescription());
    // The list keeps a test object of its own instead of the agent's, which is used again for the
    // next test.
    auto copy = std::make_shared<yq::CBioTest>();
    copy->Assign(test);
    m_bioTests.push_back(std::move(copy));
    return true;
}

// Adds one row for each occupant but one copy for the whole test, so rows and entries of
// m_vehicleTests do not correspond by index.
bool CBatchSelection::add_vehicle(const std::shared_ptr<yq::CVehicleTest>& test)
{
    const auto occupants = test->GetOccupants();
    if (occupants.empty()) {
        const std::shared_ptr<yq::veh::CTest> record = test->GetTest();
        const int number = record ? record->GetTestNumber() : 0;
        ui::MessageBox(this,
                       "No occupant data was found (see yqres::CBatchSelection::add_vehicle)" +
                           (number > 0 ? " for Test " + std::to_string(number) : std::string()),
                       {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    // A row is ticked when vehicle and location both match. With vehicle 1 chosen, a test with
    // occupants at the chosen location in vehicles 1 and 2 gets both rows, and the one of vehicle
    // 1 is ticked.
    for (const auto& occupant : occupants)
        m_grid.AppendOccupantRow(occupant->GetVEHNO() == m_vehicleNumber && occupant->GetLocation() == m_occupantLocation,
                                 std::to_string(occupant->GetTestNumber()), std::to_string(occupant->GetVEHNO()),
                                 occupant->GetLocation(), occupant->GetLocationDescription());
    auto copy = std::make_shared<yq::CVehicleTest>();
    copy->Assign(test);
    m_vehicleTests.push_back(std::move(copy));
    return true;
}

// Sets the tick of every row anew from the two filters, so ticks the user has set or removed by
// hand are lost when a filter changes.
void CBatchSelection::RecheckRows()
{
    ui::CWaitCursor wait;
    if (m_grid.GetNumberRows() == 0)
        return;
    CPaintPause pause(m_grid);
    for (long row = 0; row < m_grid.GetNumberRows(); ++row)
        m_grid.SetChecked(row, m_grid.GetVehicleNumber(row) == m_vehicleNumber &&
                                   m_grid.GetLocation(row) == m_occupantLocation);
}

// Position 0 is vehicle 1 and position 1 is vehicle 2, as OnInitDialog filled the list. Without a
// selection the number and the ticks stay.
void CBatchSelection::OnVehicleNumberChange()
{
    const int selected = GetDlgItemAs<ui::CComboBox>(IDC_VEHICLE_NUMBER)->GetCurSel();
    if (selected < 0)
        return;
    m_vehicleNumber = selected + 1;
    RecheckRows();
}

void CBatchSelection::OnOccupantLocationChange()
{
    auto* list = GetDlgItemAs<ui::CComboBox>(IDC_OCCUPANT_LOCATION);
    const int selected = list->GetCurSel();
    if (selected < 0 || m_occupantLocations.empty())
        return;
    // The stored index leads back to the code row, since blank rows were left out of the list. The
    // bounds check guards against an entry without a valid index.
    const auto index = static_cast<std::size_t>(list->GetItemData(selected));
    if (index >= m_occupantLocations.size())
        return;
    m_occupantLocation = m_occupantLocations[index]->GetCode();
    RecheckRows();
}

// The chosen kind is found by its name, because the list holds just the kinds in the mask and its
// positions do not match those in the type table.
void CBatchSelection::OnDatabaseChange()
{
    auto* list = GetDlgItemAs<ui::CComboBox>(IDC_BATCH_DATABASE);
    const int selected = list->GetCurSel();
    if (selected < 0) {
        ui::MessageBox(this, "Invalid Selection!", {}, ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    const std::string text = list->GetLBText(selected);
    for (const yq::STestTypeName& type : yq::TEST_TYPES) {
        if (text != *type.name)
            continue;
        // Set before the lists are refilled, as both of them read the kind from m_database.
        m_database->SetByCode(type.code);
        // For other kinds the two filters stay as they are; add_test refuses such tests anyway.
        if (type.code == CDatabase::kVehicle || type.code == CDatabase::kBiomechanics) {
            FillOccupantLocationCombo();
            ResetVehicleNumber();
        }
        return;
    }
}

// Removes the rows without a tick and keeps the ticked ones.
void CBatchSelection::OnRemoveTestNumbers()
{
    ui::CWaitCursor wait;
    CPaintPause pause(m_grid);
    // From the last row up, because deleting a row moves the ones below it. If row 2 of 0 to 3
    // goes, the old row 3 becomes row 2, but it has been looked at already; going down would skip
    // it.
    for (long row = m_grid.GetNumberRows() - 1; row >= 0; --row)
        if (!m_grid.IsChecked(row))
            m_grid.DeleteRow(row);
}

// Empties the rows and the loaded tests but keeps the location codes, which the location list
// still refers to.
void CBatchSelection::OnClearWholeList()
{
    ui::CWaitCursor wait;
    CPaintPause pause(m_grid);
    m_grid.SetNumberRows(0);
    m_selectedTests.clear();
    m_vehicleTests.clear();
    m_bioTests.clear();
}

// The dialog is hidden while the source is chosen, and the current agent is handed to the chooser
// this time. Cancelling ends the whole dialog, as it does at opening.
void CBatchSelection::OnChangeSourceSelection()
{
    ShowWindow(ui::SW_HIDE);
    if (!RunSourceSelection(true)) {
        EndDialog(ui::IDCANCEL);
        return;
    }
    ShowWindow(ui::SW_SHOW);
    CenterWindow();
    ui::CWaitCursor wait;
    {
        // Rows and loaded tests of the former source are dropped before the lists are filled anew.
        // The refill keeps the order of OnInitDialog; the vehicle list needs just its reset, as
        // its two entries are fixed.
        CPaintPause pause(m_grid);
        m_grid.SetNumberRows(0);
    }
    ResetLists();
    FillDatabaseCombo();
    FillOccupantLocationCombo();
    ResetVehicleNumber();
    m_testNumberEdit.SetFocus();
}

// Asks whether a test of the current kind has been loaded and stays open if not. The ticks are
// read after that, by CollectSelectedTests, and the dialog closes last so that the caller finds
// the selection ready.
void CBatchSelection::OnOK()
{
    {
        ui::CWaitCursor wait;
        const int code = m_database->GetDatabase();
        if ((code == CDatabase::kBiomechanics && m_bioTests.empty()) ||
            (code == CDatabase::kVehicle && m_vehicleTests.empty())) {
            TellNoTestToProcess(this);
            return;
        }
        CollectSelectedTests();
    }
    EndDialog(ui::IDOK);
}

// Builds the selection anew, so a second call does not double it. Each ticked row gives an entry
// of its own: a test with two ticked occupants appears twice, with different vehicle numbers or
// locations.
void CBatchSelection::CollectSelectedTests()
{
    m_selectedTests.clear();
    for (long row = 0; row < m_grid.GetNumberRows(); ++row) {
        if (!m_grid.IsChecked(row))
            continue;
        auto selected = std::make_shared<CBatchSelected>();
        try {
            selected->SetTestNumber(m_grid.GetTestNumber(row));
        } catch (const std::exception& e) {
            ui::MessageBox(this, e.what(), {}, ui::MB_OK | ui::MB_ICONINFORMATION);
            // A row whose number is refused is left out after the message, and the rows after it
            // are still collected.
            continue;
        }
        selected->SetVehicleNumber(m_grid.GetVehicleNumber(row));
        selected->SetOccupantLocation(m_grid.GetLocation(row));
        m_selectedTests.push_back(std::move(selected));
    }
}

// Writes the test numbers of the ticked rows, each once and in grid order: ticked rows of 1234,
// 1234 and 1300 give 1234 and 1300. Vehicle and location are not written, so reading the file back
// ticks rows by the filters set at that time.
void CBatchSelection::WriteListFile(const std::filesystem::path& file)
{
    std::vector<int> numbers;
    for (long row = 0; row < m_grid.GetNumberRows(); ++row) {
        const int number = m_grid.GetTestNumber(row);
        if (m_grid.IsChecked(row) && std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    try {
        yq::WriteTestNumberFile(file, numbers);
    } catch (const platform::CFileError& error) {
        ui::MessageBox(this, ListFileFailureText(file, error), {}, ui::MB_OK | ui::MB_ICONSTOP);
    }
}

// Reads the numbers first and adds them afterwards, so a file that cannot be read leaves the grid
// as it was.
void CBatchSelection::ReadListFile(const std::filesystem::path& file)
{
    yq::STestNumberFile list;
    try {
        list = yq::ReadTestNumberFile(file);
    } catch (const platform::CFileError& error) {
        ui::MessageBox(this, ListFileFailureText(file, error), {}, ui::MB_OK | ui::MB_ICONSTOP);
        return;
    }
    // Paints the dialog at once, because the loads below run without going back to the message
    // loop.
    Invalidate();
    UpdateWindow();
    {
        ui::CWaitCursor wait;
        CPaintPause pause(m_grid);
        // The result is not looked at: a number that fails has shown its own message, and the next
        // one is tried. Numbers already in the grid are passed over by add_test.
        for (const int number : list.numbers)
            add_test(number);
    }
    // The grammar stops at the first line that is no test number; the user is
    // told, so that the numbers after it are not lost unseen.
    if (list.firstLineNotRead != 0)
        ui::MessageBox(this, ListFileStopText(file, list.firstLineNotRead), {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void CBatchSelection::OnWriteFile()
{
    // False asks for a dialog to save, and "txt" is the extension added to a name typed without
    // one. The path is read after OK alone, so cancelling writes nothing.
    ui::CFileDialog dialog(false, "txt", {}, ui::OFN_HIDEREADONLY | ui::OFN_FILEMUSTEXIST, "Text File (*.txt)|*.txt||",
                           this);
    dialog.m_ofn.lpstrTitle = "Write a list of Test Numbers";
    if (dialog.DoModal() == ui::IDOK)
        WriteListFile(dialog.GetPathName());
}

void CBatchSelection::OnReadFile()
{
    // True asks for a dialog to open a file. Its filter shows files of any extension, since a list
    // need not end in ".txt".
    ui::CFileDialog dialog(true, {}, {}, ui::OFN_HIDEREADONLY | ui::OFN_FILEMUSTEXIST, "Text File (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Read a list of Test Numbers";
    if (dialog.DoModal() == ui::IDOK)
        ReadListFile(dialog.GetPathName());
}

} // namespace yqres

// The test selection dialog: its start with the source selection, the database and test-number lists, the pickers, and OK loading the test.
#include "yqres/selection/DataSelection.h"

#include "platform/base/Profile.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/TestNumber.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/StringToInt.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/SourceSelection.h"
#include "yqres/selection/SourceSelectionModel.h"
#include "yqres/selection/TestSelectionTemplates.h"

#include <boost/algorithm/string.hpp>

#include <algorithm>
#include <optional>
#include <type_traits>

namespace yqres {

namespace ui = platform::ui;
using yq::CDatabase;

namespace {

// Runs the dialog in which a user picks a test source, a database and a test number, and has the
// data agent load that test. Opening reads the stored choices from the profile and, without an
// agent or with local files as the source, runs the source selection first, which supplies the
// agent. The handlers then work on shared state: m_database decides the picker and its titles,
// m_testNumber holds the chosen number, and the combo box collects the candidates. OK checks the
// typed number, makes the agent load it, and only then stores the database name and the history.
constexpr int kHistoryKeys = 40;

struct SPickerTitles {
    int code;
    const char* group;
    const char* button;
    bool enabled;
};

// Crash-avoidance tests have no picker: their button stays disabled.
constexpr SPickerTitles kPickerTitles[] = {
    {CDatabase::kBiomechanics, "Select Biomechanics Test Number", "Occupant/Dummy", true},
    {CDatabase::kComponent, "Select Component Test Number", "Performer/Reference", true},
    {CDatabase::kVehicle, "Select Vehicle Test Number", "Make/Model/Year", true},
    {CDatabase::kCrashAvoidance, "Select Crash Advoidance Warning Test Number", "Performer/Reference", false},
};

std::string Trimmed(const std::string& text)
{
    return boost::algorithm::trim_copy_if(text, boost::algorithm::is_any_of(" \t\r\n"));
}

} // namespace

// A value that is no integer does not end the loop, so gaps in the keys are harmless. With
// "0"=5000, "1"=abc, "2"=5000 and "3"=4999 the result is 5000, 4999: a repeat keeps its first,
// more recent place. No range is checked here; FillTestNumberList drops numbers outside the
// permitted range.
std::vector<int> ReadTestNumberHistory(const platform::CProfile& profile, const std::string& section)
{
    std::vector<int> history;
    for (int key = 0; key < kHistoryKeys; ++key) {
        const std::optional<int> number = yq::TryStringToInt(profile.GetProfileString(section, std::to_string(key)));
        if (number && std::find(history.begin(), history.end(), *number) == history.end())
            history.push_back(*number);
    }
    return history;
}

void WriteTestNumberHistory(platform::CProfile& profile, const std::string& section, int chosen,
                            const std::vector<std::string>& entries)
{
    // The whole section goes first, because a list shorter than the previous one would otherwise
    // leave old numbers under the higher keys. An empty list therefore clears the history.
    profile.DeleteProfileSection(section);
    if (entries.empty())
        return;
    // The entry of the chosen number is found by its value, so that "0123" or a
    // longer number beginning with the same digits is neither taken for it nor lost.
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [chosen](const std::string& entry) { return yq::TryStringToInt(Trimmed(entry)) == chosen; });
    if (found != entries.end())
        profile.WriteProfileString(section, "0", std::to_string(chosen));
    // With 300 chosen and the entries 100, 300, 200, the section becomes "0"=300, "1"=100,
    // "2"=200. Key "0" stays unwritten when no entry matches. The number of keys is not limited
    // here; ReadTestNumberHistory stops after key "39", so older entries beyond it drop out on
    // reading.
    int key = 1;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const std::string entry = Trimmed(*it);
        // Only the entry at the found position is skipped. A second entry with the same value is
        // written again and is dropped by the duplicate check on reading.
        if (it == found || entry.empty())
            continue;
        profile.WriteProfileString(section, std::to_string(key++), entry);
    }
}

// The database, directory and test number exist from the start and the setters ignore null, so the
// other methods use these pointers without a check. The agent starts out empty, and code that uses
// it has to test for that.
CDataSelection::CDataSelection(ui::CWnd* parent)
    : CDialog(DataSelectionTemplate(), parent), m_database(std::make_shared<CDatabase>()),
      m_directory(std::make_shared<yq::CDirectory>()), m_testNumber(std::make_shared<yq::CTestNumber>())
{
    SetHandler(ui::Notification::Clicked, IDC_DS_CHANGE_SOURCE, [this] { OnChangeSourceSelection(); });
    SetHandler(ui::Notification::Clicked, IDC_DS_PICKER, [this] { OnPicker(); });
    SetHandler(ui::Notification::SelectionChanged, IDC_DS_DATABASE, [this] { OnDatabaseChange(); });
}

CDataSelection::~CDataSelection() = default;

// The object is shared with the caller, not copied: ReadDatabase and OnDatabaseChange later write
// into it, and whoever holds the pointer sees the change.
void CDataSelection::SetDatabase(std::shared_ptr<yq::CDatabase> database)
{
    if (database)
        m_database = std::move(database);
}

void CDataSelection::SetDirectory(std::shared_ptr<yq::CDirectory> directory)
{
    if (directory)
        m_directory = std::move(directory);
}

std::shared_ptr<yq::CVehicleTest> CDataSelection::GetVehicleTest() const
{
    return m_dataAgent ? m_dataAgent->GetVehicleTest() : nullptr;
}

std::shared_ptr<yq::CBioTest> CDataSelection::GetBioTest() const
{
    return m_dataAgent ? m_dataAgent->GetBioTest() : nullptr;
}

std::shared_ptr<yq::CComTest> CDataSelection::GetComTest() const
{
    return m_dataAgent ? m_dataAgent->GetComTest() : nullptr;
}

// Null when there is no application object; callers then treat the settings as absent and write
// nothing. The profile belongs to the application, so the pointer is not to be deleted.
platform::CProfile* CDataSelection::Profile() const
{
    ui::CWinApp* app = ui::AfxGetApp();
    return app != nullptr ? &app->GetProfile() : nullptr;
}

// A failed write is shown to the user and goes no further, so OnOK still closes the dialog with
// the loaded test when a setting could not be stored.
void CDataSelection::WriteSetting(const std::string& key, const std::string& value)
{
    try {
        if (platform::CProfile* profile = Profile())
            profile->WriteProfileString(m_section, key, value);
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

void CDataSelection::ShowError(const std::string& text)
{
    ui::MessageBox(this, text, {}, ui::MB_OK | ui::MB_ICONERROR);
}

// Start

void CDataSelection::ReadSelection()
{
    const platform::CProfile* profile = Profile();
    const std::string value = profile != nullptr ? profile->GetProfileString(m_section, m_selectionKey) : "";
    // A missing or unknown value, or no profile at all, gives 4. That is not the local-files
    // value, so with an agent already present the dialog opens without the source selection.
    m_selection = value == "SS_DB" ? 1 : value == "SS_WEB" ? 2 : value == "SS_FILE" ? 3 : 4;
}

void CDataSelection::ReadDatabase()
{
    const platform::CProfile* profile = Profile();
    const std::string value = profile != nullptr ? profile->GetProfileString(m_section, m_databaseKey) : "";
    try {
        // The stored value is parsed into a local object, so a text that Set rejects leaves
        // m_database untouched.
        CDatabase stored;
        stored.Set(value);
        // The stored database counts only if its bit is among the offered types. With types 20 (4
        // + 16) a stored vehicle database, 256, gives 0 and the default below applies.
        if ((stored.GetDatabase() & m_testTypes) != 0) {
            *m_database = stored;
            return;
        }
    } catch (const std::exception&) {
        // a missing or unknown value: the default by mask
    }
    // These tests are deliberately not exclusive: the last one that matches wins. Types 20 end at
    // component, and the initial 65812 (4 + 16 + 256 + 65536) ends at vehicle.
    if ((m_testTypes & CDatabase::kBiomechanics) != 0)
        m_database->SetByCode(CDatabase::kBiomechanics);
    if ((m_testTypes & CDatabase::kComponent) != 0)
        m_database->SetByCode(CDatabase::kComponent);
    if ((m_testTypes & (CDatabase::kVehicle | CDatabase::kCrashAvoidance)) != 0)
        m_database->SetByCode(CDatabase::kVehicle);
}

void CDataSelection::ReadHistory()
{
    const platform::CProfile* profile = Profile();
    m_history = profile != nullptr ? ReadTestNumberHistory(*profile, m_historySection) : std::vector<int>{};
}

// False means that the dialog has already ended, either cancelled or, for local files, accepted.
// The caller must then leave the controls alone.
bool CDataSelection::RunStartSourceSelection()
{
    CSourceSelection source;
    source.SetDatabase(m_database);
    source.SetTestTypes(m_testTypes);
    source.SetDirectory(m_directory);
    source.SetSelection(m_selection);
    source.SetIncludeIp5(m_intrusionDataRequired);
    source.SetDataAgent(m_dataAgent);
    // Cleared before the dialog runs, so a cancelled source selection does not leave the log-on
    // values of an earlier showing behind.
    m_login.Clear();
    if (source.DoModal() != ui::IDOK) {
        EndDialog(ui::IDCANCEL);
        return false;
    }
    m_login = source.GetLoginValues();
    WriteSetting("Settings", source.GetEntryMode() == kEntryDataEntry ? "SS_DB" : "SS_WEB");
    // The comparison has to come before m_dataAgent is replaced. The pickers' lists came from the
    // old agent, and RunPicker would go on showing them because it loads only when a list is empty
    // or a reload is ticked.
    if (source.GetDataAgent() != m_dataAgent) {
        m_bioPicker.ClearTestList();
        m_comPicker.ClearTestList();
        m_vehPicker.ClearTestList();
    }
    m_dataAgent = source.GetDataAgent();
    SetDatabase(source.GetDatabase());
    m_testTypes = source.GetTestTypes();
    SetDirectory(source.GetDirectory());
    m_selection = source.GetSelection();
    // The base class's OnOK is called on purpose: this class's own would read the number field and
    // ask the agent to load a database test, while here the folder's test is already loaded.
    if (m_selection == 3) {
        TakeFolderTestNumber();
        CDialog::OnOK();
        return false;
    }
    if (!m_keepSourceButton)
        GetDlgItem(IDC_DS_CHANGE_SOURCE)->ShowWindow(ui::SW_HIDE);
    return true;
}

void CDataSelection::TakeFolderTestNumber()
{
    const int number = m_dataAgent ? m_dataAgent->GetTestNumber().GetTestNumber() : 0;
    // The number is written into the existing object, so holders of the pointer from GetTestNumber
    // see it too. Zero from the agent stands for no number.
    if (number != 0)
        m_testNumber->SetTestNumber(number);
    else
        *m_testNumber = yq::CTestNumber(); // a test named for none: no number, not the one chosen before
}

bool CDataSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    ReadSelection();
    ReadDatabase();
    ReadHistory();
    // The dialog object is shown repeatedly, and RunStartSourceSelection may hide this button, so
    // each start begins with it visible.
    GetDlgItem(IDC_DS_CHANGE_SOURCE)->ShowWindow(ui::SW_SHOW);
    // The profile has to be read before this test, since ReadSelection overwrites m_selection.
    // True is returned even when the dialog has ended; the return value does not report the
    // outcome.
    if ((!m_dataAgent || m_selection == 3) && !RunStartSourceSelection())
        return true;
    CenterWindow();
    FillDatabaseList();
    FillTestNumberList();
    TitlePickerGroup();
    SetCaption();
    m_toolTip.Create(this);
    m_toolTip.AddTool(GetDlgItem(IDC_DS_TEST_NUMBER), "Test Number Range: " + std::to_string(yq::CTestNumber::kMinimum) +
                                                          " - " + std::to_string(yq::CTestNumber::kMaximum));
    m_toolTip.AddTool(GetDlgItem(IDC_DS_DATABASE), "To choose a Database");
    return true;
}

void CDataSelection::SetCaption()
{
    const char* captions[] = {"ZORVA Database Selection", "ZORVA Web Selection", "ZORVA File Selection"};
    // The range test protects the array index: selection 1 uses captions[0], and 4 gets the error
    // caption.
    SetWindowText(m_selection >= 1 && m_selection <= 3 ? captions[m_selection - 1] : "Error - Unknown Selection");
}

// Database list and picker titles

void CDataSelection::FillDatabaseList()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_DS_DATABASE);
    box->ResetContent();
    box->SetRedraw(false);
    for (const std::string& name : DatabaseNames(m_testTypes))
        box->AddString(name);
    box->SetRedraw(true);
    const std::string current = DatabaseName(m_database->GetDatabase());
    if (current.empty()) {
        box->ResetContent();
        box->EnableWindow(false);
        return;
    }
    const int found = box->FindString(-1, current);
    if (found < 0) {
        box->SetCurSel(0);
        box->EnableWindow(false);
        return;
    }
    box->SetCurSel(found);
    // With a single name there is nothing to choose, so the box only displays it.
    box->EnableWindow(box->GetCount() >= 2);
}

void CDataSelection::OnDatabaseChange()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_DS_DATABASE);
    const int selected = box->GetCurSel();
    if (selected < 0)
        return;
    const int code = DatabaseCodeFromName(box->GetLBText(selected));
    // A name that gives none of the four codes leaves the current database and the picker titles
    // as they were.
    if (code != CDatabase::kBiomechanics && code != CDatabase::kComponent && code != CDatabase::kVehicle &&
        code != CDatabase::kCrashAvoidance)
        return;
    m_database->SetByCode(code);
    TitlePickerGroup();
}

// Everything is derived from m_database, so this has to be called after each change of it. A code
// without a table row gets neutral texts and a disabled button.
void CDataSelection::TitlePickerGroup()
{
    const int code = m_database->GetDatabase();
    const auto it = std::find_if(std::begin(kPickerTitles), std::end(kPickerTitles),
                                 [code](const SPickerTitles& titles) { return titles.code == code; });
    const bool known = it != std::end(kPickerTitles);
    SetDlgItemText(IDC_DS_PICKER_GROUP, known ? it->group : "Select Test Number");
    SetDlgItemText(IDC_DS_PICKER, known ? it->button : "...");
    // The order of the two conditions matters: for an unknown code the iterator is at the end and
    // must not be dereferenced.
    GetDlgItem(IDC_DS_PICKER)->EnableWindow(known && it->enabled);
}

// Test-number list

void CDataSelection::FillTestNumberList()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_DS_TEST_NUMBER);
    box->ResetContent();
    for (int number : m_history)
        if (number >= yq::CTestNumber::kMinimum && number <= yq::CTestNumber::kMaximum)
            box->AddString(std::to_string(number));
    if (box->GetCount() == 0)
        return;
    // The whole text has to match, so that 123 does not select 1234. Without a match the first
    // entry is selected, which is the one the history lists first.
    const int found = box->FindStringExact(-1, std::to_string(m_testNumber->GetTestNumber()));
    box->SetCurSel(found >= 0 ? found : 0);
}

void CDataSelection::RemoveEntries(const std::string& text)
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_DS_TEST_NUMBER);
    // Runs from the end, because deleting an entry shifts the later ones down and a forward loop
    // would skip one.
    for (int i = box->GetCount() - 1; i >= 0; --i)
        if (boost::algorithm::iequals(box->GetLBText(i), text))
            box->DeleteString(i);
}

// Old entries go first, so the text stands in the list once. Equality is by text, not by value:
// "0123" and "123" remain two entries.
void CDataSelection::MoveToTop(const std::string& text)
{
    RemoveEntries(text);
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_DS_TEST_NUMBER);
    box->InsertString(0, text);
    box->SetCurSel(0);
}

void CDataSelection::ForgetRefused(const std::string& text)
{
    // The history is compared by value, while the removal below goes by text. A text that is no
    // integer cannot be in the history and is always removed.
    const std::optional<int> number = yq::TryStringToInt(Trimmed(text));
    if (number && std::find(m_history.begin(), m_history.end(), *number) != m_history.end())
        return;
    RemoveEntries(text);
    // The user's text stays in the field, to be corrected.
    SetDlgItemText(IDC_DS_TEST_NUMBER, text);
}

// Pickers

template <class Picker, class Rows>
void CDataSelection::RunPicker(Picker& picker, int databaseCode, const Rows& (yq::CDataAgent::*list)() const)
{
    // Carries the fact out of the inner block, so that the message about skipped rows appears
    // after the wait cursor is gone.
    bool loadedNow = false;
    {
        ui::CWaitCursor wait;
        // The list stays in the picker between calls, so the agent is asked only the first time,
        // after the lists were cleared, or when the user ticks reload.
        if (picker.GetTestList().empty() || IsDlgButtonChecked(IDC_DS_RELOAD)) {
            // The branch is chosen at compile time from the picker's type. The filter has to reach
            // the agent before LoadTestList.
            if constexpr (std::is_same_v<Picker, CDABioTNDlg>)
                m_dataAgent->SetBioListFilter(m_bioListFilter);
            else if constexpr (std::is_same_v<Picker, CDAComTNDlg>)
                m_dataAgent->SetComListFilter(m_comListFilter);
            else
                m_dataAgent->SetVehListFilter(m_vehListFilter);
            const bool loaded = m_dataAgent->LoadTestList(databaseCode);
            // The tick counts for one attempt and is removed even if the load fails. A failed load
            // leaves the picker's earlier list in place, since SetTestList is not reached.
            CheckDlgButton(IDC_DS_RELOAD, 0);
            if (!loaded) {
                ShowError(m_dataAgent->GetErrorText());
                return;
            }
            picker.SetTestList(((*m_dataAgent).*list)());
            loadedNow = true;
        }
    }
    if (loadedNow)
        TellSkippedListRows(this, *m_dataAgent);
    if (picker.DoModal() != ui::IDOK)
        return;
    const int number = picker.GetTestNumber();
    try {
        // SetTestNumber throws for a number it does not accept; the list then stays unchanged. An
        // accepted number is only entered in the list here, and OnOK does the loading.
        m_testNumber->SetTestNumber(number);
    } catch (const std::exception& error) {
        ui::MessageBox(this, "Test Number: " + std::to_string(number) + "\n" + error.what());
        return;
    }
    MoveToTop(m_testNumber->GetTestNumberText());
}

void CDataSelection::OnPicker()
{
    // RunPicker dereferences the agent without a check and relies on this test.
    if (!m_dataAgent)
        return;
    switch (m_database->GetDatabase()) {
    case CDatabase::kBiomechanics: RunPicker(m_bioPicker, CDatabase::kBiomechanics, &yq::CDataAgent::GetBioTestList); break;
    case CDatabase::kComponent: RunPicker(m_comPicker, CDatabase::kComponent, &yq::CDataAgent::GetComTestList); break;
    case CDatabase::kVehicle: RunPicker(m_vehPicker, CDatabase::kVehicle, &yq::CDataAgent::GetVehTestList); break;
    default: break;
    }
}

// Change Source Selection

void CDataSelection::OnChangeSourceSelection()
{
    // Hidden while the source selection is up, and shown again only if the user goes on with a
    // database or web source.
    ShowWindow(ui::SW_HIDE);
    CSourceSelection source;
    source.SetDatabase(m_database);
    source.SetTestTypes(m_testTypes);
    source.SetSelection(m_selection);
    source.SetIncludeIp5(m_intrusionDataRequired);
    source.SetDataAgent(m_dataAgent);
    // Cancelling here ends this dialog as well; it does not return to the earlier source.
    if (source.DoModal() != ui::IDOK) {
        EndDialog(ui::IDCANCEL);
        return;
    }
    m_dataAgent = source.GetDataAgent();
    SetDatabase(source.GetDatabase());
    m_testTypes = source.GetTestTypes();
    m_selection = source.GetSelection();
    // Cleared without comparing agents, unlike at the start, so the next picker call loads its
    // list afresh.
    m_bioPicker.ClearTestList();
    m_comPicker.ClearTestList();
    m_vehPicker.ClearTestList();
    if (m_selection == 3) {
        TakeFolderTestNumber();
        CDialog::OnOK();
        return;
    }
    ShowWindow(ui::SW_SHOW);
    CenterWindow();
    // The database list and the titles follow the new types and database. The test-number list is
    // not refilled, so a number already typed stays in its field.
    FillDatabaseList();
    TitlePickerGroup();
    SetCaption();
}

// OK

void CDataSelection::OnOK()
{
    {
        ui::CWaitCursor wait;
        const std::string typed = GetDlgItemText(IDC_DS_TEST_NUMBER);
        // The number is refused: told, not remembered (unless it was before), and the user is back in its field
        // to type another.
        const auto refuse = [this, &typed](const std::string& message) {
            ForgetRefused(typed);
            ShowError(message);
            GotoDlgCtrl(GetDlgItem(IDC_DS_TEST_NUMBER));
        };
        // Both the conversion and SetTestNumber report a bad number by an exception, and both end
        // in the same refusal.
        try {
            m_testNumber->SetTestNumber(yq::StringToInt(typed));
        } catch (const std::exception& error) {
            refuse(error.what());
            return;
        }
        // The number enters the list before the agent has accepted it, because RewriteHistory
        // later builds the history from the list. If a step below fails, ForgetRefused takes it
        // out again.
        MoveToTop(typed);
        if (!m_dataAgent || !m_dataAgent->SetTestNumber(m_testNumber->GetTestNumber())) {
            refuse(m_dataAgent ? m_dataAgent->GetErrorText() : std::string("Invalid Data Agent"));
            return;
        }
        const int code = m_database->GetDatabase();
        if (code != CDatabase::kCrashAvoidance && !m_dataAgent->LoadDatabaseTest(code)) {
            refuse(m_dataAgent->GetErrorText());
            return;
        }
        // This test needs the loaded vehicle test, so it has to follow LoadDatabaseTest.
        if (code == CDatabase::kVehicle && m_intrusionDataRequired) {
            const std::shared_ptr<yq::CVehicleTest> test = m_dataAgent->GetVehicleTest();
            if (!test || test->GetIntrusions().empty()) {
                refuse("There is no intrusion data available for \nTest Number: " + m_testNumber->GetTestNumberPadded());
                return;
            }
        }
        // Reached only when every check has passed, so a refused number changes neither the stored
        // database nor the stored history.
        WriteSetting(m_databaseKey, m_database->GetName());
        RewriteHistory();
    }
    EndDialog(ui::IDOK);
}

void CDataSelection::RewriteHistory()
{
    platform::CProfile* profile = Profile();
    if (profile == nullptr)
        return;
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_DS_TEST_NUMBER);
    std::vector<std::string> entries;
    for (int i = 0; i < box->GetCount(); ++i)
        entries.push_back(box->GetLBText(i));
    try {
        WriteTestNumberHistory(*profile, m_historySection, m_testNumber->GetTestNumber(), entries);
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
    // Read back even after a failed write, so m_history matches what the profile holds, without
    // duplicates and within the key limit. ForgetRefused judges later refusals by it.
    m_history = ReadTestNumberHistory(*profile, m_historySection);
}

} // namespace yqres

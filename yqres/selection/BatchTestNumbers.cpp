// The batch test-number dialog: source and database, the two number lists, pickers, list files and loading the chosen tests.
#include "yqres/selection/BatchTestNumbers.h"

#include "platform/base/FileIO.h"
#include "platform/base/Profile.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yq/model/TestNumberList.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/StringToInt.h"
#include "yqres/selection/BatchTestNumbersTemplate.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/SourceSelectionModel.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <type_traits>

namespace yqres {

namespace ui = platform::ui;
using yq::CDatabase;

namespace {

// Lets the user collect test numbers and loads the chosen tests through the data agent. Opening
// restores the stored source and database choices and runs the source selection if there is no
// usable agent. Numbers reach the available list from the agent's test list or a file, and move
// from there, from the number edit or from a picker to the chosen list. The chosen list box is
// mirrored by m_chosen, which OK loads from, so code that changes one must change the other. The
// pickers also serve as a cache of the loaded test lists, which must be emptied when the source
// changes.
constexpr int kLocalFiles = 3;

struct SPrompts {
    int code;
    const char* group;
    const char* button;
};

// SetPrompts searches this table by database code. A database without an entry gets a neutral
// group title and a disabled "..." button, so each database with a picker needs a row here.
constexpr SPrompts kPrompts[] = {
    {CDatabase::kBiomechanics, "Select Biomechanics Test Number", "Occupant/Dummy"},
    {CDatabase::kComponent, "Select Component Test Number", "Performer/Reference"},
    {CDatabase::kVehicle, "Select Vehicle Test Number", "Make/Model/Year"},
};

// The 16 x 16 arrow icons of the four list buttons: one or two solid triangles pointing left or right.
QIcon ArrowIcon(int id)
{
    const bool right = id == IDI_ARROW_RIGHT || id == IDI_DOUBLE_ARROW_RIGHT;
    const bool twice = id == IDI_DOUBLE_ARROW_RIGHT || id == IDI_DOUBLE_ARROW_LEFT;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    // Both forms are centred in the 16 pixels: one triangle spans 4 to 12, two span 2 to 8 and 8
    // to 14.
    const double width = twice ? 6.0 : 8.0;
    const double first = twice ? 2.0 : 4.0;
    for (int k = 0; k < (twice ? 2 : 1); ++k) {
        const double left = first + k * width;
        const QPolygonF triangle = right ? QPolygonF{{QPointF(left, 3), QPointF(left + width, 8), QPointF(left, 13)}}
                                         : QPolygonF{{QPointF(left + width, 3), QPointF(left, 8), QPointF(left + width, 13)}};
        painter.drawPolygon(triangle);
    }
    return QIcon(pixmap);
}

// Enter in the number edit adds the typed number instead of pressing OK.
class CEnterFilter : public QObject {
public:
    // The edit is the filter's parent, so Qt deletes the filter together with the edit and nobody
    // else has to own it.
    CEnterFilter(QObject* edit, std::function<void()> onEnter) : QObject(edit), m_onEnter(std::move(onEnter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends ShortcutOverride before the key press to ask whether the widget wants the key
        // itself. Accepting it keeps Enter from being taken as a shortcut; the number is added
        // only on the KeyPress, so one stroke does not add twice.
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                if (event->type() == QEvent::KeyPress)
                    m_onEnter();
                event->accept();
                // True ends the handling here, so neither the edit nor the dialog's default button
                // sees the key.
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onEnter;
};

// Null when there is no application object; the callers then read an empty value or skip writing.
platform::CProfile* Profile()
{
    ui::CWinApp* app = ui::AfxGetApp();
    return app != nullptr ? &app->GetProfile() : nullptr;
}

// The texts of a list box, in order.
std::vector<std::string> Texts(const ui::CListBox& box)
{
    std::vector<std::string> texts;
    for (int i = 0; i < box.GetCount(); ++i)
        texts.push_back(box.GetText(i));
    return texts;
}

// Appends the text unless the box holds an entry with exactly that text; answers whether it did.
bool AddOnce(ui::CListBox& box, const std::string& text)
{
    const std::vector<std::string> texts = Texts(box);
    if (std::find(texts.begin(), texts.end(), text) != texts.end())
        return false;
    box.AddString(text);
    return true;
}

} // namespace

// The database object is created here and SetDatabase ignores null, so the other methods can use
// m_database without checking it.
CBatchTestNumbers::CBatchTestNumbers(ui::CWnd* parent)
    : CDialog(BatchTestNumbersTemplate(), parent), m_database(std::make_shared<CDatabase>())
{
    SetHandler(ui::Notification::SelectionChanged, IDC_BTN_DATABASE, [this] { OnSelChangeDatabase(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_CHANGE_SOURCE, [this] { OnChangeSourceSelection(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_PICKER, [this] { OnMakeModelYear(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_ADD_ALL, [this] { OnAddAll(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_ADD, [this] { OnAdd(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_REMOVE, [this] { OnRemove(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_REMOVE_ALL, [this] { OnRemoveAll(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_READ_LIST, [this] { OnReadList(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_WRITE_LIST, [this] { OnWriteList(); });
    SetHandler(ui::Notification::Clicked, IDC_BTN_DATA, [this] { OnData(); });
}

CBatchTestNumbers::~CBatchTestNumbers() = default;

// A null argument keeps the present database, for instance when a source selection hands back
// none.
void CBatchTestNumbers::SetDatabase(std::shared_ptr<CDatabase> database)
{
    if (database)
        m_database = std::move(database);
}

void CBatchTestNumbers::ShowError(const std::string& text)
{
    ui::MessageBox(this, text, {}, ui::MB_OK | ui::MB_ICONERROR);
}

// Opening

bool CBatchTestNumbers::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The stored choice and database must be read before the source selection can run, because
    // both are passed to it as its starting values.
    ReadSelection();
    InitDatabase();
    // Stored local files are refused for a batch, so that choice asks again even when the caller
    // supplied an agent. On cancel RunSourceSelection has already ended the dialog, and nothing
    // more is set up.
    if ((!m_dataAgent || m_selection == kLocalFiles) && !RunSourceSelection())
        return true;
    // The same object can be run again; numbers left from an earlier run would otherwise be loaded
    // without appearing in the chosen box.
    m_chosen.clear();
    CenterWindow();
    SetArrowIcons();
    FillDatabaseCombo();
    SetPrompts();
    ShowSelectionCaption();
    AddToolTips();
    QWidget* edit = GetDlgItem(IDC_BTN_TEST_NUMBER)->GetWidget();
    edit->installEventFilter(new CEnterFilter(edit, [this] { OnAdd(); }));
    // The user types test numbers first: the keyboard goes to the number, not to the database above it.
    GotoDlgCtrl(GetDlgItem(IDC_BTN_TEST_NUMBER));
    // False tells the framework that the focus has been set here and must not be moved to the
    // first control.
    return false;
}

void CBatchTestNumbers::ReadSelection()
{
    const platform::CProfile* profile = Profile();
    const std::string value = profile != nullptr ? profile->GetProfileString(m_section, m_selectionKey) : "";
    // A missing or different value becomes 4, which is no valid source: ShowSelectionCaption then
    // shows its error text until a source is chosen.
    m_selection = value == "SS_DB" ? 1 : value == "SS_WEB" ? 2 : value == "SS_FILE" ? 3 : 4;
}

// The stored database is taken only if it is one of the three kinds handled here and the test-type
// mask allows it. Anything else, including a name that makes the database object throw, falls
// through to a default chosen from the mask.
void CBatchTestNumbers::InitDatabase()
{
    const platform::CProfile* profile = Profile();
    const std::string value = profile != nullptr ? profile->GetProfileString(m_section, m_databaseKey) : "";
    try {
        m_database->Set(value);
        const int code = m_database->GetDatabase();
        if ((code == CDatabase::kBiomechanics || code == CDatabase::kComponent || code == CDatabase::kVehicle) &&
            (code & m_testTypes) != 0)
            return;
    } catch (const std::exception&) {
        // empty or no database: the default by mask
    }
    // The loop does not stop at the first match, so the last allowed kind wins: a mask with
    // biomechanics and vehicle ends on vehicle. If the mask allows none of the three, the database
    // stays as it is.
    for (const int code : {CDatabase::kBiomechanics, CDatabase::kComponent, CDatabase::kVehicle})
        if ((m_testTypes & code) != 0)
            m_database->SetByCode(code);
}

// Cancelling ends the dialog here, so callers only need to return on false. On success
// ChooseBatchSource guarantees an agent and a source other than local files.
bool CBatchTestNumbers::RunSourceSelection()
{
    // No agent is handed in, even when the dialog has one; the selection has to supply it.
    SBatchSource source{m_selection, nullptr, m_database, m_testTypes, nullptr};
    const bool chosen = ChooseBatchSource(this, source, m_sourceSelector);
    if (!chosen) {
        EndDialog(ui::IDCANCEL);
        return false;
    }
    // Lists loaded through another agent may not match the new source. The comparison has to come
    // before m_dataAgent is overwritten.
    if (source.agent != m_dataAgent) {
        m_bioPicker.ClearTestList();
        m_comPicker.ClearTestList();
        m_vehPicker.ClearTestList();
    }
    m_dataAgent = source.agent;
    SetDatabase(source.database);
    m_testTypes = source.mask;
    m_selection = source.kind;
    return true;
}

void CBatchTestNumbers::SetArrowIcons()
{
    const std::pair<int, int> buttons[] = {{IDC_BTN_ADD_ALL, IDI_DOUBLE_ARROW_RIGHT},
                                           {IDC_BTN_ADD, IDI_ARROW_RIGHT},
                                           {IDC_BTN_REMOVE, IDI_ARROW_LEFT},
                                           {IDC_BTN_REMOVE_ALL, IDI_DOUBLE_ARROW_LEFT}};
    // Only a button without an icon gets one, so an icon set elsewhere is kept.
    for (const auto& [id, icon] : buttons)
        if (auto* button = qobject_cast<QAbstractButton*>(GetDlgItem(id)->GetWidget());
            button != nullptr && button->icon().isNull())
            button->setIcon(ArrowIcon(icon));
}

void CBatchTestNumbers::FillDatabaseCombo()
{
    // Redrawing is off while the entries are replaced, so the list does not flicker.
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_BTN_DATABASE);
    box->SetRedraw(false);
    box->ResetContent();
    for (const std::string& name : DatabaseNames(m_testTypes))
        box->AddString(name);
    box->SetRedraw(true);
    const std::string current = DatabaseName(m_database->GetDatabase());
    // A database without a name offers nothing to select, so the list is emptied and disabled.
    if (current.empty()) {
        box->ResetContent();
        box->EnableWindow(false);
        return;
    }
    const int found = box->FindStringExact(-1, current);
    // The current database is not among those the mask allows: the first entry is shown, and the
    // list is locked.
    if (found < 0) {
        box->SetCurSel(0);
        box->EnableWindow(false);
        return;
    }
    box->SetCurSel(found);
    // With a single entry there is nothing to choose, so the list is enabled from two entries on.
    box->EnableWindow(box->GetCount() >= 2);
}

void CBatchTestNumbers::SetPrompts()
{
    const int code = m_database->GetDatabase();
    const auto it = std::find_if(std::begin(kPrompts), std::end(kPrompts),
                                 [code](const SPrompts& prompts) { return prompts.code == code; });
    const bool known = it != std::end(kPrompts);
    SetDlgItemText(IDC_BTN_PICKER_GROUP, known ? it->group : "Select Test Number");
    SetDlgItemText(IDC_BTN_PICKER, known ? it->button : "...");
    GetDlgItem(IDC_BTN_PICKER)->EnableWindow(known);
}

void CBatchTestNumbers::ShowSelectionCaption()
{
    const char* captions[] = {"ZORVA Database Selection", "ZORVA Web Selection", "ZORVA File Selection"};
    // The range test protects the array index: 1 to 3 map to entries 0 to 2, and 0 or 4 shows the
    // error caption.
    SetWindowText(m_selection >= 1 && m_selection <= 3 ? captions[m_selection - 1] : "Error - Unknown Selection");
}

void CBatchTestNumbers::AddToolTips()
{
    m_toolTip.Create(this);
    m_toolTip.AddTool(GetDlgItem(IDC_BTN_TEST_NUMBER), "Test Number Range: " +
                                                           std::to_string(yq::CTestNumber::kMinimum) + " - " +
                                                           std::to_string(yq::CTestNumber::kMaximum));
    m_toolTip.AddTool(GetDlgItem(IDC_BTN_DATABASE), "To choose a Database");
}

// Writes the name under the section and key that InitDatabase reads at the next opening. A failure
// is shown but not passed on, so OK still closes the dialog.
void CBatchTestNumbers::SaveDatabase()
{
    try {
        if (platform::CProfile* profile = Profile())
            profile->WriteProfileString(m_section, m_databaseKey, m_database->GetName());
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

// Database and source

void CBatchTestNumbers::OnSelChangeDatabase()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_BTN_DATABASE);
    // An empty list or one without a selection has no text to look up, so the database stays
    // unchanged.
    if (box->GetCount() == 0 || box->GetCurSel() < 0)
        return;
    // The code is found from the entry's text, not its position. Both number lists stay as they
    // are; OK loads the chosen numbers from whichever database is set by then.
    m_database->SetByCode(DatabaseCodeFromName(box->GetLBText(box->GetCurSel())));
    SetPrompts();
}

void CBatchTestNumbers::OnChangeSourceSelection()
{
    // The source selection runs without this dialog as its parent, so this one is hidden
    // meanwhile. After a cancel it is not shown again, because it has already been ended.
    ShowWindow(ui::SW_HIDE);
    if (!RunSourceSelection())
        return;
    // RunSourceSelection empties the lists only when the agent changed; here they go in any case,
    // so the next use loads them afresh from the source just chosen.
    m_bioPicker.ClearTestList();
    m_comPicker.ClearTestList();
    m_vehPicker.ClearTestList();
    ShowWindow(ui::SW_SHOW);
    CenterWindow();
    FillDatabaseCombo();
    SetPrompts();
    ShowSelectionCaption();
    GotoDlgCtrl(GetDlgItem(IDC_BTN_TEST_NUMBER));
}

// Test lists and pickers

template <class Picker>
bool CBatchTestNumbers::LoadTestList(Picker& picker, int databaseCode)
{
    // A list already in the picker is reused unless the reload box is ticked. The caller must have
    // made sure there is an agent, since it is used below without a check.
    if (!picker.GetTestList().empty() && !IsDlgButtonChecked(IDC_BTN_RELOAD))
        return true;
    // The filter has to be set before LoadTestList, which loads the list it applies to. The choice
    // is made at compile time by picker type, so picker and databaseCode must belong to the same
    // kind of test.
    if constexpr (std::is_same_v<Picker, CDABioTNDlg>)
        m_dataAgent->SetBioListFilter(m_bioListFilter);
    else if constexpr (std::is_same_v<Picker, CDAComTNDlg>)
        m_dataAgent->SetComListFilter(m_comListFilter);
    else
        m_dataAgent->SetVehListFilter(m_vehListFilter);
    const bool loaded = m_dataAgent->LoadTestList(databaseCode);
    // The tick counts for one attempt, successful or not; left set, it would reload the list at
    // every use.
    CheckDlgButton(IDC_BTN_RELOAD, 0);
    // On failure the picker keeps the list it had before.
    if (!loaded) {
        ShowError(m_dataAgent->GetErrorText());
        return false;
    }
    if constexpr (std::is_same_v<Picker, CDABioTNDlg>)
        picker.SetTestList(m_dataAgent->GetBioTestList());
    else if constexpr (std::is_same_v<Picker, CDAComTNDlg>)
        picker.SetTestList(m_dataAgent->GetComTestList());
    else
        picker.SetTestList(m_dataAgent->GetVehicleTestList());
    TellSkippedListRows(this, *m_dataAgent);
    return true;
}

template <class Picker>
void CBatchTestNumbers::PickTest(Picker& picker, int databaseCode)
{
    {
        // The inner block ends the wait cursor before the picker opens and waits for the user.
        ui::CWaitCursor wait;
        if (!LoadTestList(picker, databaseCode))
            return;
    }
    if (picker.DoModal() == ui::IDOK)
        AddTestNumber(picker.GetTestNumber());
}

void CBatchTestNumbers::OnMakeModelYear()
{
    if (!m_dataAgent)
        return;
    switch (m_database->GetDatabase()) {
    case CDatabase::kBiomechanics: PickTest(m_bioPicker, CDatabase::kBiomechanics); break;
    case CDatabase::kComponent: PickTest(m_comPicker, CDatabase::kComponent); break;
    case CDatabase::kVehicle: PickTest(m_vehPicker, CDatabase::kVehicle); break;
    default: break;
    }
}

// Puts a picked number at the top of the chosen box, moving it there if it is already listed. In
// m_chosen a known number keeps its place and a new one goes to the end: after picking 5 and then
// 8 the box shows 8, 5 while m_chosen holds 5, 8, which is the order OK loads in.
void CBatchTestNumbers::AddTestNumber(int number)
{
    yq::CTestNumber testNumber;
    try {
        // The test number object checks the value and throws when it refuses it; neither list has
        // been touched by then.
        testNumber.SetTestNumber(number);
    } catch (const std::exception& error) {
        ui::MessageBox(this, "Test Number: " + std::to_string(number) + "\n" + error.what());
        return;
    }
    auto* chosen = GetDlgItemAs<ui::CListBox>(IDC_BTN_CHOSEN);
    const std::string& text = testNumber.GetTestNumberText();
    // Going backwards, a deletion shifts only entries that were already examined.
    for (int i = chosen->GetCount() - 1; i >= 0; --i)
        if (chosen->GetText(i) == text)
            chosen->DeleteString(i);
    chosen->InsertString(0, text);
    if (std::find(m_chosen.begin(), m_chosen.end(), number) == m_chosen.end())
        m_chosen.push_back(number);
}

void CBatchTestNumbers::OnData()
{
    ui::CWaitCursor wait;
    FillAvailableTests();
    // Box and m_chosen are emptied together, so that OK cannot load numbers the user no longer
    // sees.
    GetDlgItemAs<ui::CListBox>(IDC_BTN_CHOSEN)->ResetContent();
    m_chosen.clear();
}

void CBatchTestNumbers::FillAvailableTests()
{
    if (!m_dataAgent)
        return;
    ui::CWaitCursor wait;
    std::vector<int> numbers;
    // A generic lambda, because the three test lists have different row types and share only
    // GetTestNumber here.
    const auto take = [&numbers](const auto& rows) {
        for (const auto& row : rows)
            numbers.push_back(row->GetTestNumber());
    };
    switch (m_database->GetDatabase()) {
    case CDatabase::kBiomechanics:
        if (!LoadTestList(m_bioPicker, CDatabase::kBiomechanics))
            return;
        take(m_bioPicker.GetTestList());
        break;
    case CDatabase::kComponent:
        if (!LoadTestList(m_comPicker, CDatabase::kComponent))
            return;
        take(m_comPicker.GetTestList());
        break;
    case CDatabase::kVehicle:
        if (!LoadTestList(m_vehPicker, CDatabase::kVehicle))
            return;
        take(m_vehPicker.GetTestList());
        break;
    default: return;
    }
    auto* available = GetDlgItemAs<ui::CListBox>(IDC_BTN_AVAILABLE);
    // The box is emptied only after the load has succeeded; every failure above returns first and
    // leaves the earlier numbers listed.
    available->ResetContent();
    for (const int number : numbers)
        AddOnce(*available, std::to_string(number));
}

// Arrow buttons

void CBatchTestNumbers::OnAddAll()
{
    auto* available = GetDlgItemAs<ui::CListBox>(IDC_BTN_AVAILABLE);
    auto* chosen = GetDlgItemAs<ui::CListBox>(IDC_BTN_CHOSEN);
    // The chosen list is replaced, not extended: numbers typed or picked before are dropped unless
    // the available list holds them too. No duplicate check is needed, since the available box is
    // filled through AddOnce.
    chosen->ResetContent();
    m_chosen.clear();
    for (const std::string& text : Texts(*available)) {
        chosen->AddString(text);
        m_chosen.push_back(yq::StringToInt(text));
    }
}

// Serves both the arrow button and Enter in the number edit. A typed number takes precedence; the
// entries selected in the available list are copied only when the edit is empty.
void CBatchTestNumbers::OnAdd()
{
    auto* available = GetDlgItemAs<ui::CListBox>(IDC_BTN_AVAILABLE);
    auto* chosen = GetDlgItemAs<ui::CListBox>(IDC_BTN_CHOSEN);
    const std::string typed = GetDlgItemText(IDC_BTN_TEST_NUMBER);
    if (typed.empty()) {
        for (const int index : available->GetSelItems()) {
            const std::string text = available->GetText(index);
            // m_chosen grows only when the box did, which keeps the two in step.
            if (AddOnce(*chosen, text))
                m_chosen.push_back(yq::StringToInt(text));
        }
        // Index -1 addresses all entries, so this clears the whole selection.
        available->SetSel(-1, false);
        return;
    }
    const int number = yq::StringToInt(typed);
    // A number out of range is not added, and the text stays in the edit so that the user can
    // correct it.
    if (number < yq::CTestNumber::kMinimum || number > yq::CTestNumber::kMaximum)
        return;
    if (AddOnce(*chosen, typed))
        m_chosen.push_back(number);
    // The edit is emptied even when the number was already listed, ready for the next one.
    SetDlgItemText(IDC_BTN_TEST_NUMBER, "");
}

void CBatchTestNumbers::OnRemove()
{
    auto* chosen = GetDlgItemAs<ui::CListBox>(IDC_BTN_CHOSEN);
    int removed = 0;
    // The indices were taken before the first deletion, and each deletion moves later entries up
    // by one. With 1, 3 and 4 selected the deletions are at 1, 3 - 1 = 2 and 4 - 2 = 2. This
    // relies on the indices being in ascending order.
    for (const int index : chosen->GetSelItems()) {
        // The number must be read before the entry is deleted, since afterwards the index belongs
        // to the next entry.
        const int number = yq::StringToInt(chosen->GetText(index - removed));
        chosen->DeleteString(index - removed);
        ++removed;
        m_chosen.erase(std::remove(m_chosen.begin(), m_chosen.end(), number), m_chosen.end());
    }
}

void CBatchTestNumbers::OnRemoveAll()
{
    GetDlgItemAs<ui::CListBox>(IDC_BTN_CHOSEN)->ResetContent();
    m_chosen.clear();
}

// List files

void CBatchTestNumbers::OnReadList()
{
    ui::CFileDialog dialog(true, {}, {}, ui::OFN_HIDEREADONLY | ui::OFN_FILEMUSTEXIST, "Text File (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Read a list of Test Numbers";
    if (dialog.DoModal() == ui::IDOK)
        ReadList(dialog.GetPathName());
}

// Replaces the available list with the numbers of the file; the chosen list is not touched. If the
// file cannot be read, the method returns before the box is emptied, so the old entries stay.
void CBatchTestNumbers::ReadList(const std::filesystem::path& file)
{
    yq::STestNumberFile list;
    try {
        list = yq::ReadTestNumberFile(file);
    } catch (const platform::CFileError& error) {
        ShowError(ListFileFailureText(file, error));
        return;
    }
    auto* available = GetDlgItemAs<ui::CListBox>(IDC_BTN_AVAILABLE);
    available->ResetContent();
    for (const int number : list.numbers)
        AddOnce(*available, std::to_string(number));
    // The grammar stops at the first line that is no test number; the numbers
    // before it stay listed, and the user learns where reading stopped.
    if (list.firstLineNotRead != 0)
        ui::MessageBox(this, ListFileStopText(file, list.firstLineNotRead), {}, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

void CBatchTestNumbers::OnWriteList()
{
    // A save window: a name typed without extension gets ".txt", and a file that exists is replaced only when the user agrees.
    ui::CFileDialog dialog(false, "txt", {}, ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT, "Text File (*.txt)|*.txt||",
                           this);
    dialog.m_ofn.lpstrTitle = "Write a list of Test Numbers";
    if (dialog.DoModal() == ui::IDOK)
        WriteList(dialog.GetPathName());
}

// Writes the chosen box in the order shown, which can differ from the order of m_chosen. Entries
// are compared as numbers, so two texts with the same value give one line.
void CBatchTestNumbers::WriteList(const std::filesystem::path& file)
{
    std::vector<int> numbers;
    for (const std::string& text : Texts(*GetDlgItemAs<ui::CListBox>(IDC_BTN_CHOSEN))) {
        const int number = yq::StringToInt(text);
        if (std::find(numbers.begin(), numbers.end(), number) == numbers.end())
            numbers.push_back(number);
    }
    try {
        yq::WriteTestNumberFile(file, numbers);
    } catch (const platform::CFileError& error) {
        ShowError(ListFileFailureText(file, error));
    }
}

// OK

void CBatchTestNumbers::OnOK()
{
    OnOkButton();
}

// Loads the chosen tests into the list of the current database's kind, then stores the database
// and ends with IDOK. Tests that fail are reported and left out, so the caller may receive fewer
// tests than were chosen, or none.
void CBatchTestNumbers::OnOkButton()
{
    // Nothing chosen would load nothing and leave the caller's list empty without a word: the user is told and
    // stays, back in the number.
    if (m_chosen.empty()) {
        TellNoTestToProcess(this);
        GotoDlgCtrl(GetDlgItem(IDC_BTN_TEST_NUMBER));
        return;
    }
    {
        ui::CWaitCursor wait;
        const int code = m_database->GetDatabase();
        if (m_dataAgent && (code == CDatabase::kBiomechanics || code == CDatabase::kComponent || code == CDatabase::kVehicle)) {
            // Only the list of the current kind is emptied; tests of the other kinds from an
            // earlier run stay in theirs.
            if (code == CDatabase::kBiomechanics)
                m_bioTests.clear();
            else if (code == CDatabase::kComponent)
                m_comTests.clear();
            else
                m_vehicleTests.clear();
            std::string messages;
            for (const int number : m_chosen) {
                // The load is tried only after the agent has accepted the number, because
                // LoadDatabaseTest works on the number set last.
                if (!m_dataAgent->SetTestNumber(number) || !m_dataAgent->LoadDatabaseTest(code)) {
                    // Errors are gathered and shown in one box after the loop: if the second of
                    // three numbers fails, the first and third are still loaded and the box has
                    // that one message.
                    messages += m_dataAgent->GetErrorText() + "\n";
                    continue;
                }
                if (code == CDatabase::kBiomechanics)
                    m_bioTests.push_back(m_dataAgent->GetBioTest());
                else if (code == CDatabase::kComponent)
                    m_comTests.push_back(m_dataAgent->GetComTest());
                else
                    m_vehicleTests.push_back(m_dataAgent->GetVehicleTest());
            }
            if (!messages.empty())
                ShowError(messages);
        }
        // Stored only on OK, so a cancelled dialog does not change the database offered next time.
        SaveDatabase();
    }
    EndDialog(ui::IDOK);
}

} // namespace yqres

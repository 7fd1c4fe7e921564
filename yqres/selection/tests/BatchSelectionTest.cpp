// The batch selection dialog driven through the modal hook on the sample archive's tests in the embedded
// database, its source chosen in the source selection dialog and its list files in the file window.
#include "yqres/selection/BatchSelection.h"

#include "yqres/common/Resource.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/zorvadb/Codes.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include <stdlib.h>

namespace {

namespace fs = std::filesystem;
using platform::test::CWorkingFolder;
namespace ui = platform::ui;
using platform::db::Backend;
using testing::ElementsAre;
using yqres::CBatchSelection;
using yqres::CBatchSelectionGrid;

// Builds a code row in memory, which SetUp hands to StoreCodes. The reference is a list of
// database names separated by a space, and it decides where the row is offered: "VEHDB BIODB"
// counts for the vehicle database, "COMDB" does not. That is why the first test finds four
// occupant locations although five rows are stored.
std::shared_ptr<yq::zorvadb::CCodes> Code(const char* code, const char* description, const char* reference)
{
    auto row = std::make_shared<yq::zorvadb::CCodes>();
    row->SetCode(code);
    row->SetDescription(description);
    row->SetReference(reference);
    return row;
}

// What a message box showed.
struct SMessage {
    std::string text;
    // Holds the icon bits of the box's type, without the button bits, because ExpectMessage masks
    // them before it stores them. The tests can therefore compare it directly with one MB_ICON
    // value.
    unsigned icon{0};
};

// Chooses the item as the user does, so that the dialog hears of it.
void Choose(CBatchSelection& dialog, int id, const std::string& text)
{
    // The Qt widget under the control is needed because Qt sends activated only for a choice made
    // by the user. Setting the index from code would change the text shown without that signal.
    auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
    ASSERT_NE(box, nullptr);
    const int index = dialog.GetDlgItemAs<ui::CComboBox>(id)->FindStringExact(-1, text);
    // A text that is not in the list gives a negative index, and the assertion then leaves this
    // helper before the box is touched. The calling test goes on, so a wrong text shows up here
    // and again in the checks that follow.
    ASSERT_GE(index, 0) << text;
    // The index is set before the signal goes out, so a handler that reads the box back already
    // finds the new choice.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// Returns its argument so that the folder can be made inside a member initialiser: m_here needs an
// existing folder before SetUp has run. A folder that is already there is not an error.
fs::path MadeFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    return folder;
}

// The rectangle is taken on the screen and turned into the dialog's client coordinates. Moving the
// window thus leaves it the same, and a difference between two calls means that the control itself
// moved or grew within the dialog.
ui::CRect ControlRect(CBatchSelection& dialog, int id)
{
    ui::CRect rect;
    dialog.GetDlgItem(id)->GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    return rect;
}

// The text the hint window shows while the mouse rests over the control; empty for none.
std::string HintOf(CBatchSelection& dialog, int id)
{
    // The tooltip event is sent directly to the widget, so there is no wait for the hover time. Qt
    // shows its tooltip as a top-level label, hence the search through the top-level widgets for
    // the first visible QLabel. Another visible top-level label would be mistaken for the hint, so
    // none may be open when this is called.
    QWidget* tool = dialog.GetDlgItem(id)->GetWidget();
    const QPoint point(3, 3);
    QHelpEvent event(QEvent::ToolTip, point, tool->mapToGlobal(point));
    QApplication::sendEvent(tool, &event);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(window); label != nullptr && label->isVisible())
            return label->text().toStdString();
    return {};
}

// The rows of the grid as "TSTNO VEHNO OCCLOC x" (x when checked).
std::vector<std::string> Rows(const CBatchSelectionGrid& grid)
{
    std::vector<std::string> rows;
    // Columns 1 to 3 give the text and the tick comes from IsChecked. An unticked row ends without
    // a trailing blank, so "101 1 03" and "101 1 01 x" can be compared as whole strings. Column 4,
    // the description of the location, is left out and checked on its own.
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        rows.push_back(grid.QuickGetText(1, row) + " " + grid.QuickGetText(2, row) + " " + grid.QuickGetText(3, row) +
                       (grid.IsChecked(row) ? " x" : ""));
    return rows;
}

// The embedded database with the sample archive, and what the source selection
// needs to offer it: the services file naming it, the working folder with the
// data-entry marker, the drive E with the UDS marker and the user name.
class BatchSelectionTest : public testing::Test {
protected:
    // Used twice: SetUp creates the account with it and ChooseDatabase types it into the source
    // selection. Both must use the same value or the logon fails.
    static constexpr const char* kPassword = "Reader-pw1";

    // The archive is written once for the suite, since the tests share its files and records,
    // while SetUp gives each test a database of its own. The folder must come first because the
    // samples are written into its path.
    static void SetUpTestSuite()
    {
        s_archive = new platform::test::STempDir("batchsel");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_archive->path));
    }
    static void TearDownTestSuite()
    {
        // Freed in the reverse order of creation, the records before the folder that holds the
        // files they name.
        delete s_tests;
        delete s_archive;
    }

    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        // Comes after the two environment variables, so that what is looked up in the user's
        // configuration folder from here on is found below this test's own home and not in the
        // account of whoever runs the tests.
        ui::test::Application();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(Backend::Sqlite);
        // The order matters: the schemas must exist before rights on them can be granted and
        // before the archive's rows can be stored in them.
        yq::tools::CreateTestSchemas(m_db->Admin());
        // The name that comes back is kept, because the grants and the profile's user name below
        // must both mean this account.
        m_user = m_db->AddAccount("batch", kPassword);
        yq::tools::GrantTestSchemas(m_db->Admin(), m_user);
        yq::tools::StoreSampleArchive(m_db->Admin(), *s_tests);
        yq::tools::StoreCodes(m_db->Admin(), "OCCLOC",
                              {Code("01", "LEFT FRONT SEAT", "VEHDB BIODB"), Code("03", "RIGHT FRONT SEAT", "VEHDB BIODB"),
                               Code("04", "LEFT REAR SEAT", "VEHDB"), Code("06", "RIGHT REAR SEAT", "VEHDB"),
                               Code("99", "OTHER", "COMDB")});
        const fs::path config = m_home.path / "config" / "ZORVA Vazuderizuzuroz";
        fs::create_directories(config);
        // The first line makes TESTDB the default service and the rest describes it. The stream is
        // a temporary that closes at the end of the statement, so the file is complete before a
        // dialog reads it. The folder is made first because a stream creates no folders.
        std::ofstream(config / "services.ini")
            << "default = TESTDB\n" << yqres::ServiceText(*m_db->Services().Find("TESTDB"));
        // The file stays empty. The folder "work" is there already, because the initialiser of
        // m_here made it before SetUp started.
        std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
        fs::create_directories(m_home.path / "e" / "uds");
        std::ofstream(m_home.path / "e" / "uds" / "IamZORVAyqDriverIdentifier") << "";
        platform::CProfile& profile = ui::test::Application().GetProfile();
        // Maps the drive letter E to the folder that has just received the marker. The first test
        // later finds "E:\" as the root of the directory taken from the source selection.
        profile.WriteProfileString("Drives", "E", (m_home.path / "e").string());
        // Fills in the user name of the logon, which is why ChooseDatabase types nothing but the
        // password.
        profile.WriteProfileString("Settings", "UserName", m_user);
        // Read once per test. The answer decides whether AnswerInternetWarning queues an
        // additional hook in front of a source selection.
        m_internet = platform::net::IsConnected();
    }

    // The source selection's warning of a machine without network, when this one has none.
    void AnswerInternetWarning()
    {
        // Hooks are used up in the order they are pushed, one for each modal window. On a machine
        // without network the warning opens first, and without this hook it would take the one
        // meant for the source selection and shift all that follow.
        if (!m_internet)
            m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    }
    // The next source selection logs on to the database.
    void ChooseDatabase()
    {
        AnswerInternetWarning();
        // The hook does not run here but when the source selection opens, during DoModal or a
        // click on Change Source Selection. It must therefore be pushed before the step that opens
        // the window.
        m_driver.Push([this](ui::CModalRun& run) {
            ++m_selections;
            // Nothing clicks the database source in this hook, so it depends on that source being
            // chosen when the window opens. The check makes a changed default fail here instead of
            // at the logon.
            EXPECT_TRUE(run.GetDialog()->IsDlgButtonChecked(yqres::IDC_DATABASE_SOURCE));
            run.GetDialog()->SetDlgItemText(yqres::IDC_PASSWORD, kPassword);
            run.Press(ui::IDOK);
        });
    }
    // The next source selection opens the archive folder of the first sample test.
    void ChooseLocalFiles()
    {
        AnswerInternetWarning();
        m_driver.Push([this](ui::CModalRun& run) {
            ++m_selections;
            ui::CDialog* selection = run.GetDialog();
            // The source is switched before the folder is filled in, as a user would do it, so the
            // text lands in the field of the source that OK then reads.
            selection->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            selection->GetDlgItem(yqres::IDC_FOLDER)->SetWindowText((*s_tests)[0].evdataFolder.string());
            run.Press(ui::IDOK);
        });
    }
    // The next source selection is cancelled.
    void CancelSelection()
    {
        AnswerInternetWarning();
        m_driver.Push([this](ui::CModalRun& run) {
            // Cancelled selections count too, so m_selections is the number of source selections
            // that opened and not the number of logons.
            ++m_selections;
            run.Press(ui::IDCANCEL);
        });
    }

    // Pushes a hook that notes the next message box and presses OK.
    void ExpectMessage()
    {
        m_driver.Push([this](ui::CModalRun& run) {
            // The mask keeps the icon bits of the box's type. The message is stored before OK is
            // pressed, because the press ends the run that supplies the text.
            m_messages.push_back({run.GetText(), run.GetType() & 0xF0});
            run.Press(ui::IDOK);
        });
    }

    // Pushes a hook that chooses the file in the next file window, after checking its caption and filter.
    void ChooseFile(const fs::path& file, const std::string& caption, const std::string& type)
    {
        // The three values are captured by copy, because the hook runs long after this method has
        // returned. Callers pass temporaries such as dir.path / "batch", and a reference to one
        // would dangle by then.
        m_driver.Push([file, caption, type](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), caption);
            auto* types = run.GetDialog()->GetDlgItemAs<ui::CComboBox>(ui::IDC_FILE_TYPE);
            // Exactly one file type is expected, so comparing the first entry below covers the
            // whole filter.
            EXPECT_EQ(types->GetCount(), 1);
            EXPECT_EQ(types->GetLBText(0), type);
            run.GetDialog()->SetDlgItemText(ui::IDC_FILE_NAME, file.string());
            run.Press(ui::IDOK);
        });
    }

    static void Add(CBatchSelection& dialog, const std::string& number)
    {
        // Replaces the whole text, so a number that was refused and is still in the edit does not
        // mix with the next one.
        dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->SetWindowText(number);
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_ADD_TEST_NUMBER)->Click();
    }
    // The click runs the dialog's handler before it returns, including any message box or file
    // window that the handler opens. Hooks for those windows have to be pushed before this call.
    static void Click(CBatchSelection& dialog, int id) { dialog.GetDlgItemAs<ui::CButton>(id)->Click(); }

    static platform::test::STempDir* s_archive;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    // Must stay above m_here: members are initialised in the order of declaration, and m_here
    // takes its folder from this path. Destruction goes the other way, so the working folder
    // object is gone before the home folder is removed.
    platform::test::STempDir m_home{"batchhome"};
    CWorkingFolder m_here{MadeFolder(m_home.path / "work")};
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::string m_user;
    // Answers the modal windows a test opens, one pushed hook after the other. Hooks left over and
    // windows without a hook can be asked for afterwards.
    ui::CModalDriver m_driver;
    std::vector<SMessage> m_messages;
    int m_selections{0};
    bool m_internet{true};
};

platform::test::STempDir* BatchSelectionTest::s_archive = nullptr;
std::vector<yq::tools::SSampleTest>* BatchSelectionTest::s_tests = nullptr;

// Goes through one complete selection: logon, numbers typed, ticks set by the two filter boxes and
// by hand, the window resized, OK. The samples have three, two and two occupants, which makes the
// seven rows that the checks below count on.
TEST_F(BatchSelectionTest, ThreeTestsAddedFilteredTickedAndTakenWithOk)
{
    CBatchSelection dialog;
    // The mask is a sum of database bits: 260 is 256 for Vehicle plus 4 for Biomechanics. The box
    // in the dialog therefore has two entries.
    dialog.SetDatabaseMask(260);
    // Pushed before the dialog's own hook because the source selection opens first, inside the
    // same DoModal.
    ChooseDatabase();
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Batch Test Selection");
        auto* database = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BATCH_DATABASE);
        ASSERT_EQ(database->GetCount(), 2);
        EXPECT_EQ(database->GetLBText(0), "Biomechanics");
        EXPECT_EQ(database->GetLBText(1), "Vehicle");
        EXPECT_EQ(database->GetLBText(database->GetCurSel()), "Vehicle");
        auto* location = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_OCCUPANT_LOCATION);
        ASSERT_EQ(location->GetCount(), 4) << "the vehicle database's rows";
        EXPECT_EQ(location->GetLBText(0), "01: LEFT FRONT SEAT");
        EXPECT_EQ(location->GetLBText(location->GetCurSel()), "01: LEFT FRONT SEAT");
        EXPECT_TRUE(dialog.GetDlgItem(yqres::IDC_VEHICLE_NUMBER)->IsWindowEnabled());

        // The test number edit judges what is typed by the range 1 to 99999 and refuses no keystroke.
        auto* edit = dynamic_cast<yqres::CNEdit*>(dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetWindowText(), "");
        // The cases sit at the edges of the range: 100000 is one too many, 0 one too few, 99999
        // the last that is allowed. An empty edit counts as valid, so a field not yet filled in is
        // not marked as wrong.
        for (const auto& [typed, valid] : std::vector<std::pair<const char*, bool>>{
                 {"100000", false}, {"-5", false}, {"0", false}, {"99999", true}, {"", true}}) {
            SCOPED_TRACE(typed);
            dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->SetWindowText(typed);
            EXPECT_EQ(edit->GetWindowText(), typed);
            EXPECT_EQ(edit->IsValid(), valid);
        }
        EXPECT_EQ(HintOf(dialog, yqres::IDC_BATCH_TEST_NUMBER),
                  "Test Number Range: 1 to 99999<br>Only Test Number(s) with a check will be processed.");
        EXPECT_EQ(HintOf(dialog, yqres::IDC_REMOVE_TEST_NUMBERS),
                  "Remove Test Number(s):<br>The Test Number which not have check in the check box");

        // The second 101 shows that a test already listed adds no rows: the grid stays at 3 + 2 +
        // 2 = 7.
        for (const char* number : {"101", "102", "103", "101"})
            Add(dialog, number);
        EXPECT_EQ(dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->GetWindowText(), "");
        const CBatchSelectionGrid& grid = dialog.GetGrid();
        // New rows are ticked by the filters as they stand, here vehicle 1 and location 01. Test
        // 103 has occupants at 03 and 06 alone, so none of its rows gets a tick.
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01 x", "101 1 03", "101 1 04", "102 1 01 x", "102 1 04", "103 1 03", "103 1 06"));
        EXPECT_EQ(grid.QuickGetText(4, 1), "RIGHT FRONT SEAT");

        // A new choice ticks the rows afresh instead of adding to the ticks: the 01 rows of 101
        // and 102 lose theirs, and the 03 rows of 101 and 103 get one. No row is added or removed.
        Choose(dialog, yqres::IDC_OCCUPANT_LOCATION, "03: RIGHT FRONT SEAT");
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01", "101 1 03 x", "101 1 04", "102 1 01", "102 1 04", "103 1 03 x", "103 1 06"));
        Choose(dialog, yqres::IDC_VEHICLE_NUMBER, "2");
        EXPECT_EQ(grid.GetNumberRows(), 7);
        for (long row = 0; row < 7; ++row)
            EXPECT_FALSE(grid.IsChecked(row)) << "no occupant sits in vehicle 2";
        Choose(dialog, yqres::IDC_VEHICLE_NUMBER, "1");
        // Counted from 0, row 4 is 102 at 04, which the filter for 03 leaves unticked. Without
        // this tick 102 would be missing from the tests selected at the end.
        dialog.GetGrid().SetChecked(4, true); // ticked by hand: 102 at 04
        ui::test::SavePicture(run.GetWindow(), "batch-selection-3030");

        // Taller: the grid grows, OK and Cancel follow the bottom edge, the rest stays; the width is fixed.
        QWidget* window = run.GetWindow();
        // The offscreen platform shows a centred window beside where it says it is until
        // it is placed once more; the program places it, which no control follows.
        dialog.MoveWindow(window->x(), window->y(), window->width(), window->height() + 1);
        // One pixel up and one back leaves the height as it was, so the measurements taken next
        // describe the dialog at its starting size.
        dialog.MoveWindow(window->x(), window->y(), window->width(), window->height() - 1);
        const QRect start = window->geometry();
        const ui::CRect gridRect = ControlRect(dialog, yqres::IDC_BATCH_GRID);
        const ui::CRect ok = ControlRect(dialog, ui::IDOK);
        const ui::CRect cancel = ControlRect(dialog, ui::IDCANCEL);
        const ui::CRect add = ControlRect(dialog, yqres::IDC_ADD_TEST_NUMBER);
        // Asks for 80 more in width and 120 more in height with the top left corner fixed. The
        // height is granted and the width is not, which is why the rectangles below differ by 120
        // at the bottom and by nothing at the side.
        window->setGeometry(start.adjusted(0, 0, 80, 120)); // the bottom right corner dragged
        EXPECT_EQ(window->size(), start.size() + QSize(0, 120)) << "the width stays";
        EXPECT_EQ(ControlRect(dialog, yqres::IDC_BATCH_GRID),
                  ui::CRect(gridRect.left, gridRect.top, gridRect.right, gridRect.bottom + 120));
        // Top and bottom both move by 120, so the button shifts without growing. The grid above
        // keeps its top and moves only its bottom.
        EXPECT_EQ(ControlRect(dialog, ui::IDOK), ui::CRect(ok.left, ok.top + 120, ok.right, ok.bottom + 120));
        EXPECT_EQ(ControlRect(dialog, ui::IDCANCEL).top, cancel.top + 120);
        EXPECT_EQ(ControlRect(dialog, yqres::IDC_ADD_TEST_NUMBER), add);
        ui::test::SavePicture(window, "batch-selection-3030-taller");
        // The window is 120 taller than at the start at this moment. A request for 50 less than
        // the start brings it back to the starting height and no further.
        window->resize(start.width(), start.height() - 50);
        EXPECT_EQ(window->height(), start.height()) << "no smaller than at the start";
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    EXPECT_EQ(m_selections, 1);

    std::vector<std::string> selected;
    for (const auto& s : dialog.GetSelectedTests())
        selected.push_back(std::to_string(s->GetTestNumber()) + " " + std::to_string(s->GetVehicleNumber()) + " " +
                           s->GetOccupantLocation());
    // The ticked rows in grid order: 101 and 103 by the filter for 03, and 102 by hand at 04.
    EXPECT_THAT(selected, ElementsAre("101 1 03", "102 1 04", "103 1 03"));
    // Each loaded test is a test of its own, found by its number, that shares the records the agent loaded.
    ASSERT_EQ(dialog.GetVehicleTests().size(), 3u);
    // The loaded tests and the samples line up by index because 101, 102 and 103 were added in the
    // order the archive holds them. Occupant 1 exists in each, since the smallest of the three has
    // two.
    for (std::size_t i = 0; i < 3; ++i) {
        const yq::CVehicleTest& test = *dialog.GetVehicleTests()[i];
        EXPECT_EQ(test.GetTestNumber(), 101 + static_cast<int>(i));
        const auto& expected = static_cast<const yq::CVehicleTest&>(*(*s_tests)[i].records);
        ASSERT_EQ(test.GetOccupants().size(), expected.GetOccupants().size());
        EXPECT_EQ(test.GetOccupants()[1]->GetLocation(), expected.GetOccupants()[1]->GetLocation());
    }
    // Compares addresses: both getters give the same list, not two lists with equal content.
    EXPECT_EQ(&dialog.GetVehicleTests(), &dialog.GetVehicleOccupants());
    EXPECT_TRUE(dialog.GetBioTests().empty());
    EXPECT_EQ(dialog.GetDatabase()->GetDatabase(), yq::CDatabase::kVehicle);
    auto agent = std::dynamic_pointer_cast<yq::CDataAgentOtl>(dialog.GetDataAgent());
    ASSERT_TRUE(agent) << "the source selection's database agent";
    EXPECT_TRUE(agent->IsConnected());
    EXPECT_EQ(dialog.GetSourceKind(), 1);
    EXPECT_EQ(dialog.GetDatabaseMask(), 260);
    EXPECT_EQ(dialog.GetDirectory()->GetRoot(), "E:\\") << "the source selection's directory, taken back";
}

// Causes one message after the other and checks all five at the end. The index into m_messages
// follows the order of the ExpectMessage calls: nothing chosen, 0 out of range, 4711 not found,
// 102 in the wrong database, a component test.
TEST_F(BatchSelectionTest, BiomechanicsRemoveClearAndTheFailureTexts)
{
    CBatchSelection dialog;
    dialog.SetDatabaseMask(260);
    ChooseDatabase();
    m_driver.Push([&](ui::CModalRun& run) {
        // OK before any test is loaded.
        ExpectMessage();
        run.Press(ui::IDOK);
        ASSERT_TRUE(run.IsRunning());
        // Out of range, unknown, and a number of the wrong kind.
        ExpectMessage();
        Add(dialog, "0");
        EXPECT_EQ(dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->GetWindowText(), "0") << "a refused number stays";
        ExpectMessage();
        // The number is within 1 to 99999, so it passes the range check and fails at the agent,
        // whose text and stop icon appear as message 2. The next Add overwrites it and 101 loads
        // without a message.
        Add(dialog, "4711");
        Add(dialog, "101");
        Choose(dialog, yqres::IDC_BATCH_DATABASE, "Biomechanics");
        EXPECT_FALSE(dialog.GetDlgItem(yqres::IDC_VEHICLE_NUMBER)->IsWindowEnabled());
        Add(dialog, "201");
        ExpectMessage();
        // Test 102 was loaded from the vehicle database in the first test. The database chosen in
        // the box decides where a number is looked up, so here it is not found.
        Add(dialog, "102"); // not in the biomechanics database
        const CBatchSelectionGrid& grid = dialog.GetGrid();
        // Rows of both databases stand together in the grid, and switching the database left the
        // rows of 101 and their ticks alone.
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01 x", "101 1 03", "101 1 04", "201 1 01 x"));

        // Remove keeps the checked rows; the loaded tests stay.
        Click(dialog, yqres::IDC_REMOVE_TEST_NUMBERS);
        EXPECT_THAT(Rows(grid), ElementsAre("101 1 01 x", "201 1 01 x"));
        EXPECT_EQ(dialog.GetVehicleTests().size(), 1u);
        EXPECT_EQ(dialog.GetBioTests().size(), 1u);
        // A kind without occupant rows is refused before anything is loaded.
        Choose(dialog, yqres::IDC_BATCH_DATABASE, "Vehicle");
        // Component is not in the mask 260, so the box cannot offer it. The database object is
        // switched directly to reach this refusal, and it is put back before OK is pressed.
        dialog.GetDatabase()->SetByCode(yq::CDatabase::kComponent);
        ExpectMessage();
        Add(dialog, "301");
        dialog.GetDatabase()->SetByCode(yq::CDatabase::kBiomechanics);
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    ASSERT_EQ(m_messages.size(), 5u);
    EXPECT_EQ(m_messages[0].text, "Please choose a Test to Process.");
    EXPECT_EQ(m_messages[0].icon, ui::MB_ICONINFORMATION);
    EXPECT_EQ(m_messages[1].text, "Test Number: 0 is out of range.  Range 1 to 99999");
    EXPECT_EQ(m_messages[1].icon, ui::MB_ICONEXCLAMATION);
    // The wording belongs to the agent, so the test asks only that there is a text and that the
    // stop icon goes with it.
    EXPECT_FALSE(m_messages[2].text.empty()) << "the agent's text for a test it cannot find";
    EXPECT_EQ(m_messages[2].icon, ui::MB_ICONSTOP);
    EXPECT_EQ(m_messages[3].icon, ui::MB_ICONSTOP) << m_messages[3].text;
    EXPECT_THAT(m_messages[4].text, testing::StartsWith("Component tests cannot be processed in a batch."));
    EXPECT_EQ(m_messages[4].icon, ui::MB_ICONEXCLAMATION);
    std::vector<std::string> selected;
    for (const auto& s : dialog.GetSelectedTests())
        selected.push_back(std::to_string(s->GetTestNumber()) + " " + s->GetOccupantLocation());
    EXPECT_THAT(selected, ElementsAre("101 01", "201 01"));
    ASSERT_EQ(dialog.GetBioTests().size(), 1u);
    EXPECT_EQ(dialog.GetBioTests()[0]->GetTestNumber(), 201);
}

// Opens the same dialog object four times to follow what happens to its source: refused, taken,
// kept, and changed from within the dialog.
TEST_F(BatchSelectionTest, LocalFilesAreRefusedAndTheSelectionAskedAgainUntilCancelled)
{
    CBatchSelection dialog;
    dialog.SetDatabaseMask(260);
    ChooseLocalFiles();
    ExpectMessage();
    ChooseLocalFiles();
    ExpectMessage();
    // The queue now holds selection, message, selection, message, selection. Each refusal opens
    // the source selection again, and this cancel is what ends the loop, which gives three
    // selections and two messages.
    CancelSelection();
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(m_selections, 3);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    ASSERT_EQ(m_messages.size(), 2u);
    EXPECT_EQ(m_messages[0].text, "File Selection is not avaiable for Batch Processing.\r\nPlease choose a different source.");
    EXPECT_EQ(m_messages[0].icon, ui::MB_ICONINFORMATION);
    EXPECT_FALSE(dialog.GetDataAgent()) << "the file agent is not taken";

    // A later run of the same object keeps the source chosen once.
    ChooseLocalFiles();
    ExpectMessage();
    ChooseDatabase();
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    // Held so that the next opening can be compared by pointer: the same agent must still be
    // there, not a second one that also uses the database.
    const auto agent = dialog.GetDataAgent();
    EXPECT_TRUE(std::dynamic_pointer_cast<yq::CDataAgentOtl>(agent));
    // Reset so that a count of 0 after the next opening proves that no source selection appeared.
    m_selections = 0;
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Batch Test Selection");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(m_selections, 0);
    EXPECT_EQ(dialog.GetDataAgent(), agent);

    // Change Source Selection: a chosen one starts the lists afresh; a cancelled one ends the dialog.
    m_driver.Push([&](ui::CModalRun& run) {
        Add(dialog, "101");
        ASSERT_EQ(dialog.GetGrid().GetNumberRows(), 3);
        // Pushed inside the running dialog, right before the click that opens the source
        // selection. Pushed any earlier, it would have been the next hook for some other window.
        ChooseDatabase();
        Click(dialog, yqres::IDC_CHANGE_SOURCE);
        EXPECT_TRUE(run.IsRunning());
        EXPECT_EQ(dialog.GetGrid().GetNumberRows(), 0);
        EXPECT_TRUE(dialog.GetVehicleTests().empty());
        EXPECT_TRUE(dialog.GetDlgItem(yqres::IDC_OCCUPANT_LOCATION)->IsWindowEnabled());
        CancelSelection();
        // The cancelled selection ends the batch dialog as well. No button is pressed after this
        // line, and DoModal still returns IDCANCEL.
        Click(dialog, yqres::IDC_CHANGE_SOURCE);
    });
    m_selections = 0;
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(m_selections, 2) << "the opening kept its agent";
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    // No hook is left over, so each window the test prepared for did open. The check above it
    // covers the opposite case, a window nobody prepared for.
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
}

TEST_F(BatchSelectionTest, ListFilesWrittenFromTheCheckedRowsAndReadBack)
{
    platform::test::STempDir dir;
    const auto list = dir.path / "batch.txt";
    const fs::path large = dir.path / "large.txt";
    CBatchSelection dialog;
    dialog.SetDatabaseMask(260);
    ChooseDatabase();
    m_driver.Push([&](ui::CModalRun& run) {
        Add(dialog, "101");
        Add(dialog, "102");
        Add(dialog, "103");
        // Row 1 is 101 at 03, next to the row at 01 that the filter has ticked. With two ticked
        // rows for 101, the file must still name it once.
        dialog.GetGrid().SetChecked(1, true); // 101 twice
        // The file window adds the extension to a name without one.
        ChooseFile(dir.path / "batch", "Write a list of Test Numbers", "Text File (*.txt)");
        Click(dialog, yqres::IDC_WRITE_FILE);
        // Test 103 is missing because none of its rows is ticked at location 01. Each number
        // stands on a line ended by a carriage return and a line feed.
        EXPECT_EQ(platform::ReadFileText(list), "101\r\n102\r\n");
        // A folder that takes no new file.
        ChooseFile("/proc/batch.txt", "Write a list of Test Numbers", "Text File (*.txt)");
        ExpectMessage();
        Click(dialog, yqres::IDC_WRITE_FILE);
        // A cancelled file window writes nothing and shows no message, so no ExpectMessage goes
        // with it. The comparison below confirms that the list from before is unchanged.
        m_driver.Push([](ui::CModalRun& files) { files.Press(ui::IDCANCEL); });
        Click(dialog, yqres::IDC_WRITE_FILE);
        EXPECT_EQ(platform::ReadFileText(list), "101\r\n102\r\n");

        Click(dialog, yqres::IDC_CLEAR_WHOLE_LIST);
        EXPECT_EQ(dialog.GetGrid().GetNumberRows(), 0);
        EXPECT_TRUE(dialog.GetVehicleTests().empty());
        platform::WriteFileAtomic(list, std::string_view("103\r\n0\r\n101\r\n103\r\n\r\n102\r\n"));
        ChooseFile(list, "Read a list of Test Numbers", "Text File (*.*)");
        ExpectMessage(); // 0 is out of range
        ExpectMessage(); // line 5 is empty
        Click(dialog, yqres::IDC_READ_FILE);
        // The rows follow the order of the file, 103 before 101, and the tick is again set by the
        // filter for 01.
        EXPECT_THAT(Rows(dialog.GetGrid()), ElementsAre("103 1 03", "103 1 06", "101 1 01 x", "101 1 03", "101 1 04"));
        // Too large to be a list of test numbers.
        std::ofstream(large) << "";
        // One byte over the limit: 16 shifted left by 20 is 16777216, the number in the expected
        // message. Resizing sets the length without writing out the content.
        fs::resize_file(large, (16u << 20) + 1);
        ChooseFile(large, "Read a list of Test Numbers", "Text File (*.*)");
        ExpectMessage();
        Click(dialog, yqres::IDC_READ_FILE);
        EXPECT_EQ(dialog.GetGrid().GetNumberRows(), 5);
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    ASSERT_EQ(m_messages.size(), 4u);
    // The message joins the file that was chosen with the reason from the write. The folder /proc
    // is used because it accepts no new file from any user.
    EXPECT_EQ(m_messages[0].text, "Failure to open file: /proc/batch.txt\n"
                                  "Cannot write \"/proc/batch.txt\": No such file or directory");
    EXPECT_EQ(m_messages[0].icon, ui::MB_ICONSTOP);
    EXPECT_EQ(m_messages[1].text, "Test Number: 0 is out of range.  Range 1 to 99999");
    EXPECT_EQ(m_messages[2].text, "Line 5 of " + list.string() +
                                      " is not a test number of 1 to 5 digits on a line of its own.\r\n"
                                      "The test numbers from that line on were not read.");
    EXPECT_EQ(m_messages[2].icon, ui::MB_ICONEXCLAMATION);
    EXPECT_EQ(m_messages[3].text, "Failure to open file: " + large.string() + "\nFile \"" + large.string() +
                                      "\" is larger than 16777216 bytes");
}

} // namespace

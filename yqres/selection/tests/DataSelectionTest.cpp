// The test selection on real sources: the sample database on both back ends through the source selection, and a sample archive test through the file agent.
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"
#include "yqres/selection/tests/SampleSource.h"

#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yq/model/VehicleTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::test::CWorkingFolder;
namespace ui = platform::ui;
using platform::db::Backend;
using testing::ElementsAre;
using testing::HasSubstr;
using yq::CDatabase;
using yqres::test::TypeKeys;

// One password serves the account made in SetUp, both ways of logging on and the check of the
// login text, so they cannot drift apart.
constexpr const char* kPassword = "Select-pw1";

// Picks an entry by its exact text. A failed ASSERT leaves only this helper, not the test that
// called it.
void Choose(ui::CDialog& dialog, int id, const std::string& text)
{
    auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
    ASSERT_NE(box, nullptr);
    const int index = dialog.GetDlgItemAs<ui::CComboBox>(id)->FindStringExact(-1, text);
    ASSERT_GE(index, 0) << text;
    box->setCurrentIndex(index);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // signal is raised by hand for handlers that listen to it.
    Q_EMIT box->activated(index);
}

// Writes a combo box as one comparable text: a leading "-" if it is disabled, the entries parted
// by spaces, then the current text in brackets. A disabled box with one entry gives "-Vehicle
// [Vehicle]". The bracketed text may be one that is not in the list, such as a number just typed.
std::string Entries(const ui::CDialog& dialog, int id)
{
    const auto* box = dialog.GetDlgItemAs<ui::CComboBox>(id);
    std::string entries = box->IsWindowEnabled() ? "" : "-";
    for (int i = 0; i < box->GetCount(); ++i) {
        if (i > 0)
            entries += ' ';
        entries += box->GetLBText(i);
    }
    return entries + " [" + box->GetWindowText() + "]";
}

platform::CProfile& Profile()
{
    return ui::test::Application().GetProfile();
}

// The values of the history section, keys "0" up, as one text.
std::string History()
{
    std::string text;
    // Reading stops at the first missing key, so values behind a gap do not show up.
    for (int key = 0; Profile().HasProfileValue("TestNumber", std::to_string(key)); ++key) {
        if (key > 0)
            text += ' ';
        text += Profile().GetProfileString("TestNumber", std::to_string(key));
    }
    return text;
}

void WriteHistory(const std::vector<std::string>& values)
{
    // The section is cleared first, since a shorter list would otherwise leave the higher keys of
    // a longer one behind, and History would read them as part of the new list.
    Profile().DeleteProfileSection("TestNumber");
    for (std::size_t key = 0; key < values.size(); ++key)
        Profile().WriteProfileString("TestNumber", std::to_string(key), values[key]);
}

// The sample tests stored in the database: three vehicle tests, a biomechanics and a component test.
void StoreSampleTests(platform::db::CConnection& admin)
{
    // The tests below rely on these numbers: 101 to 103 load as vehicle tests, while 4242 and 9
    // must stay absent because they are typed to provoke the agent's refusal.
    for (int n : {101, 102, 103})
        yq::tools::StoreVehicleTest(admin, yq::tools::SampleVehicleTest(n, "PRODUCTION"));
    yq::tools::StoreBioTest(admin, yq::tools::SampleBioTest(201, "PRODUCTION"));
    yq::tools::StoreComTest(admin, yq::tools::SampleComTest(301, "PRODUCTION"));
}

// A database of one back end holding the sample tests, a reader
// account, the working folder with the data-entry marker and drive E with the
// UDS marker, so that the source selection offers the database log-on.
class DataSelectionTest : public testing::TestWithParam<Backend> {
protected:
    // Prepares everything the source selection looks up, in order of dependence: environment
    // before application, schemas before tests, account before grants, folders before the files in
    // them.
    void SetUp() override
    {
        // A back end that cannot be reached skips the test instead of failing it. The body then
        // does not run, but TearDown does, with the pointers still null.
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        // The application is first asked for after the two variables are set, so that
        // configuration looked up from here on comes from the temporary home and not from the
        // user's own.
        ui::test::Application();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(GetParam());
        yq::tools::CreateTestSchemas(m_db->Admin());
        StoreSampleTests(m_db->Admin());
        // The name returned here, not the "sel" passed in, is the one used for the grants, the
        // profile and every logon.
        m_user = m_db->AddAccount("sel", kPassword);
        yq::tools::GrantTestSchemas(m_db->Admin(), m_user);
        const fs::path config = m_home.path / "config" / "ZORVA Vazuderizuzuroz";
        fs::create_directories(config);
        // The stream is a temporary that closes at the end of the statement, so the service file
        // is complete before anything reads it.
        std::ofstream(config / "services.ini") << "default = TESTDB\n" << yqres::ServiceText(*m_db->Services().Find("TESTDB"));
        fs::create_directories(m_home.path / "work");
        std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
        fs::create_directories(m_home.path / "e" / "uds");
        // Opening the stream creates the file but not its folder, hence the create_directories
        // call before it.
        std::ofstream(m_home.path / "e" / "uds" / "IamZORVAyqDriverIdentifier") << "";
        Profile().WriteProfileString("Drives", "E", (m_home.path / "e").string());
        // The user name comes from the profile because the logon handler types only the password.
        Profile().WriteProfileString("Settings", "UserName", m_user);
        Profile().WriteProfileString("Settings", "Selection", "SS_DB");
        m_working = std::make_unique<CWorkingFolder>(m_home.path / "work");
        // Asked once and kept, because without a connection one more message box has to be
        // answered ahead of the source selection.
        m_internet = platform::net::IsConnected();
    }
    // Releases the working folder while the temporary home it lies in still exists.
    void TearDown() override { m_working.reset(); }

    // Answers the next message box and keeps its text.
    void Answer(int answer, std::vector<std::string>* texts = nullptr)
    {
        // The handler runs later, when the box opens, so the vector passed in must outlive that
        // showing. The text is read before the button is pressed, while the box is still open.
        m_driver.Push([answer, texts](ui::CModalRun& run) {
            if (texts != nullptr)
                texts->push_back(run.GetText());
            run.Press(answer);
        });
    }
    // The source selection that logs on to the database.
    void PushLogon()
    {
        // Handlers are used up one per modal window, so the answer to the connection message has
        // to be queued ahead of the logon.
        if (!m_internet)
            Answer(ui::IDOK);
        m_driver.Push([](ui::CModalRun& run) {
            run.GetDialog()->SetDlgItemText(yqres::IDC_PASSWORD, kPassword);
            run.Press(ui::IDOK);
        });
    }
    void Run(const std::string& sql)
    {
        platform::db::CStatement(m_db->Admin(), sql).Execute();
        // Without the commit the reader's own connection would not see the change.
        m_db->Admin().Commit();
    }
    // A database agent logged on as the reader, for showings without the source selection.
    std::shared_ptr<yq::CDataAgentOtl> LoggedOnAgent()
    {
        auto agent = std::make_shared<yq::CDataAgentOtl>();
        agent->SetServiceDirectory(m_db->Services());
        agent->SetTnsName("TESTDB");
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(agent->Logon(m_user, kPassword)) << agent->GetErrorText();
        return agent;
    }

    // Declared first and so destroyed last: the folder outlives the database and the working
    // folder made after it.
    platform::test::STempDir m_home{"testsel"};
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::unique_ptr<CWorkingFolder> m_working;
    std::string m_user;
    // Holds the queued handlers and records modal windows that no handler was waiting for; the
    // tests check that there were none.
    ui::CModalDriver m_driver;
    bool m_internet{true};
};

TEST_P(DataSelectionTest, TheFirstShowingLogsOnAndOkLoadsTheTestAndRewritesTheHistory)
{
    // A mixed list to be cleaned on reading: 100000 lies above 99999, 0 below 1, "x" is no number
    // and the second 102 is a repeat, which leaves 102, 103 and 9.
    WriteHistory({"102", "100000", "103", "102", "x", "9", "0"});
    yqres::CDataSelection selection;
    PushLogon();
    // DoModal blocks, so the handlers are queued before it. They capture locals by reference,
    // which is sound because they run before DoModal returns.
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "ZORVA Database Selection");
        EXPECT_EQ(Entries(selection, yqres::IDC_DS_DATABASE),
                  "Biomechanics Component Vehicle Crash Avoidance [Vehicle]");
        EXPECT_EQ(Entries(selection, yqres::IDC_DS_TEST_NUMBER), "102 103 9 [102]");
        EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_PICKER_GROUP), "Select Vehicle Test Number");
        EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_PICKER), "Make/Model/Year");
        // The source was chosen a moment ago, so no change is offered. When the agent is handed
        // in, as in the mask test, the button does show.
        EXPECT_FALSE(selection.GetDlgItem(yqres::IDC_DS_CHANGE_SOURCE)->IsWindowVisible());
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("101");
        ui::test::SavePicture(run.GetWindow(), std::string("DataSelection-3010-") + platform::db::BackendName(GetParam()));
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(selection.DoModal(), ui::IDOK);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    // 1 stands for the database source here; the file source gives 3 in the last test.
    EXPECT_EQ(selection.GetSelection(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<yq::CDataAgentOtl>(selection.GetDataAgent()));
    EXPECT_EQ(selection.GetDatabase()->GetDatabase(), CDatabase::kVehicle);
    EXPECT_EQ(selection.GetTestNumber()->GetTestNumber(), 101);
    ASSERT_TRUE(selection.GetVehicleTest());
    EXPECT_EQ(selection.GetVehicleTest()->GetTestNumber(), 101);
    EXPECT_FALSE(selection.GetVehicleTest()->GetVehicles().empty());
    EXPECT_EQ(selection.GetLogin().user, m_user);
    EXPECT_EQ(selection.GetLoginText().password, kPassword);
    EXPECT_EQ(selection.GetLogin().service, "TESTDB");
    // The profile keeps the key of the database, "vehdb", not the name "Vehicle" shown in the box.
    EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), "vehdb");
    EXPECT_EQ(Profile().GetProfileString("Settings", "Settings"), "SS_DB");
    // The accepted 101 goes on top and the cleaned list is written back, so the unusable entries
    // are gone from the profile too.
    EXPECT_EQ(History(), "101 102 103 9");

    // The next showing keeps the agent: no source selection. Each refusal leaves it open.
    std::vector<std::string> texts;
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(Entries(selection, yqres::IDC_DS_TEST_NUMBER), "101 102 103 9 [101]");
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("12a");
        // The message box opens inside the press of OK, so its answer must be queued before the
        // press. "12a" is read as 0, which is the number the range message names.
        Answer(ui::IDOK, &texts);
        run.Press(ui::IDOK);
        ASSERT_TRUE(run.IsRunning());
        // A number the agent refuses is not remembered; its text stays in the field to be corrected.
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("4242");
        Answer(ui::IDOK, &texts);
        run.Press(ui::IDOK);
        ASSERT_TRUE(run.IsRunning());
        EXPECT_EQ(Entries(selection, yqres::IDC_DS_TEST_NUMBER), "101 102 103 9 [4242]");
        EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_TEST_NUMBER), "4242");
        // A remembered number refused now stays remembered (it may be a test of another database).
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("9");
        Answer(ui::IDOK, &texts);
        run.Press(ui::IDOK);
        ASSERT_TRUE(run.IsRunning());
        // Though refused, 9 has moved from the end to the top, because it was in the list already;
        // 4242 was not and never entered it.
        EXPECT_EQ(Entries(selection, yqres::IDC_DS_TEST_NUMBER), "9 101 102 103 [9]");
        // A number already listed moves to the top.
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("103");
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(selection.DoModal(), ui::IDOK);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Test Number: 0 is out of range.  Range 1 to 99999");
    EXPECT_FALSE(texts[1].empty()) << "the agent's text for a test it does not find";
    // The list was 9 101 102 103 after the last refusal; accepting 103 moves it to the front and
    // keeps the order of the others.
    EXPECT_EQ(History(), "103 9 101 102");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());

    // Crash-avoidance tests: no picker, no load; the number is taken.
    m_driver.Push([&](ui::CModalRun& run) {
        Choose(selection, yqres::IDC_DS_DATABASE, "Crash Avoidance");
        EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_PICKER_GROUP), "Select Crash Advoidance Warning Test Number");
        EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_PICKER), "Performer/Reference");
        EXPECT_FALSE(selection.GetDlgItem(yqres::IDC_DS_PICKER)->IsWindowEnabled());
        // No sample test has this number, so it would be refused if it were looked up; it only has
        // to lie in the range up to 99999.
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("31337");
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(selection.DoModal(), ui::IDOK);
    EXPECT_EQ(selection.GetTestNumber()->GetTestNumber(), 31337);
    EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), "tcadb");

    // Cancel writes nothing.
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(Entries(selection, yqres::IDC_DS_DATABASE),
                  "Biomechanics Component Vehicle Crash Avoidance [Crash Avoidance]");
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("101");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(selection.DoModal(), ui::IDCANCEL);
    // 31337 is on top from the accepted showing before. The 101 typed ahead of Cancel keeps its
    // old place.
    EXPECT_EQ(History(), "31337 103 9 101 102");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Which database a start offers and chooses, by mask and stored value.
struct SStartCase {
    const char* name;
    // The bits that allow databases, as the cases show: 4 Biomechanics, 16 Component, 256 Vehicle.
    // So 260 is 256 + 4 and offers Biomechanics and Vehicle.
    int mask;
    const char* stored; // nullptr: none
    // Written in the form Entries returns, so a leading "-" means that the box is disabled, as it
    // is when the mask leaves just one database.
    const char* databases;
    const char* group;
    const char* button;
};

TEST_P(DataSelectionTest, TheDatabaseByMaskAndStoredValue)
{
    // A stored database counts only if the mask allows it: with 260, "biodb" is taken, while
    // "comdb" falls back to Vehicle. An unknown value with 20 falls back to Component.
    const SStartCase cases[] = {
        {"vehicle only", 256, nullptr, "-Vehicle [Vehicle]", "Select Vehicle Test Number", "Make/Model/Year"},
        {"comdb not allowed", 260, "comdb", "Biomechanics Vehicle [Vehicle]", "Select Vehicle Test Number",
         "Make/Model/Year"},
        {"biodb allowed", 260, "biodb", "Biomechanics Vehicle [Biomechanics]", "Select Biomechanics Test Number",
         "Occupant/Dummy"},
        {"component only", 16, "vehdb", "-Component [Component]", "Select Component Test Number", "Performer/Reference"},
        {"invalid value", 20, "xyz", "Biomechanics Component [Component]", "Select Component Test Number",
         "Performer/Reference"},
    };
    // One logged-on agent serves all the cases; handing it to each selection keeps the source
    // selection from opening.
    const auto agent = LoggedOnAgent();
    for (const SStartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The profile outlives each pass, so a case without a stored value has to delete what the
        // case before it wrote.
        if (c.stored != nullptr)
            Profile().WriteProfileString("Settings", "Database", c.stored);
        else
            Profile().DeleteProfileValue("Settings", "Database");
        yqres::CDataSelection selection;
        selection.SetTestTypes(c.mask);
        selection.SetDataAgent(agent);
        m_driver.Push([&](ui::CModalRun& run) {
            EXPECT_EQ(Entries(selection, yqres::IDC_DS_DATABASE), c.databases);
            EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_PICKER_GROUP), c.group);
            EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_PICKER), c.button);
            EXPECT_TRUE(selection.GetDlgItem(yqres::IDC_DS_CHANGE_SOURCE)->IsWindowVisible())
                << "no source selection ran";
            run.Press(ui::IDCANCEL);
        });
        EXPECT_EQ(selection.DoModal(), ui::IDCANCEL);
    }
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// The user opens the test selection and types the number at once: the dialog opens with the keyboard in the test
// number, whether or not the database can be chosen; a number that is refused (out of range, or no such test)
// sends the user back there with the text selected, so that the next keys replace it.
TEST_P(DataSelectionTest, TheTestNumberHasTheKeyboard)
{
    const auto agent = LoggedOnAgent();
    // 256 allows one database, so its box is disabled. 65812 is 65536 + 256 + 16 + 4 and allows
    // several, so the box can be used and could take the keyboard first.
    for (const int mask : {256, 65812}) {
        SCOPED_TRACE(mask);
        // Written anew for each mask, because the pass before ended by accepting 101, which would
        // then stand in the field instead of 102.
        WriteHistory({"102"});
        yqres::CDataSelection selection;
        selection.SetTestTypes(mask);
        selection.SetDataAgent(agent);
        std::vector<std::string> texts;
        m_driver.Push([&](ui::CModalRun& run) {
            QWidget* window = run.GetWindow();
            auto* number = qobject_cast<QComboBox*>(selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->GetWidget());
            ASSERT_NE(number, nullptr);
            // The editable combo box keeps the keyboard for its edit.
            const auto inTheNumber = [number](const QWidget* focus) { return focus == number || focus == number->lineEdit(); };
            window->activateWindow();
            // QApplication::focusWidget is null as long as no window of the application is active,
            // so the check has to wait for the activation.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            EXPECT_TRUE(inTheNumber(QApplication::focusWidget()));
            // Types a number, presses Return and expects a message, a dialog still open, the
            // keyboard back in the number and its whole text selected.
            const auto refusedAndSelected = [&](const std::string& keys) {
                Answer(ui::IDOK, &texts);
                TypeKeys(window, keys);
                // The focus widget is asked for again at each key press, since the message box may
                // have moved the keyboard in between.
                QTest::keyClick(window->focusWidget(), Qt::Key_Return);
                ASSERT_TRUE(run.IsRunning());
                EXPECT_TRUE(inTheNumber(window->focusWidget()));
                EXPECT_EQ(number->lineEdit()->selectedText().toStdString(), number->currentText().toStdString());
            };
            // The history's number is there, selected: the keys replace it.
            EXPECT_EQ(number->lineEdit()->selectedText().toStdString(), "102");
            // This number fails the range check, while 4242 is in range and fails at the agent. If
            // the text were not selected again, the next digits would be added to the old ones.
            refusedAndSelected("9999999");
            refusedAndSelected("4242");
            TypeKeys(window, "101");
            EXPECT_EQ(number->currentText().toStdString(), "101");
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        });
        ASSERT_EQ(selection.DoModal(), ui::IDOK);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0], "Test Number: 9999999 is out of range.  Range 1 to 99999");
        EXPECT_EQ(selection.GetTestNumber()->GetTestNumber(), 101);
        ASSERT_TRUE(selection.GetVehicleTest());
        EXPECT_EQ(selection.GetVehicleTest()->GetTestNumber(), 101);
    }
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_P(DataSelectionTest, TheVehiclePickerAndIntrusionData)
{
    // Only test 102 loses its intrusion rows, so 101 can still be accepted under the same
    // requirement.
    Run("DELETE FROM VEHDB.INTRUSION WHERE TSTNO = 102");
    yqres::CDataSelection selection;
    selection.SetTestTypes(256);
    selection.RequireIntrusionData();
    selection.SetDataAgent(LoggedOnAgent());
    std::vector<std::string> texts;
    int picked = 0;
    m_driver.Push([&](ui::CModalRun& run) {
        // Queued from inside the outer handler because the picker opens within the button's Click.
        // It has finished when Click returns, so picked is set for the check after it.
        m_driver.Push([&](ui::CModalRun& pickerRun) {
            auto* picker = pickerRun.GetDialog();
            EXPECT_EQ(pickerRun.GetCaption(), "Vehicle: Select Test");
            const auto* numbers = picker->GetDlgItemAs<ui::CComboBox>(yqres::IDC_VP_TEST_NUMBER);
            ASSERT_GT(numbers->GetCount(), 0);
            picked = std::stoi(numbers->GetLBText(numbers->GetCurSel()));
            ui::test::SavePicture(pickerRun.GetWindow(), "VehiclePicker-3005-sample-database");
            pickerRun.Press(ui::IDOK);
        });
        selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_PICKER)->Click();
        EXPECT_EQ(selection.GetDlgItemText(yqres::IDC_DS_TEST_NUMBER), std::to_string(picked));
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("102");
        Answer(ui::IDOK, &texts);
        run.Press(ui::IDOK);
        ASSERT_TRUE(run.IsRunning());
        selection.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText("101");
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(selection.DoModal(), ui::IDOK);
    ASSERT_EQ(texts.size(), 1u);
    // The message pads the number to five digits, so 102 appears as 00102.
    EXPECT_EQ(texts[0], "There is no intrusion data available for \nTest Number: 00102");
    // Which test the picker opens on is left open, and the expected history follows from it: after
    // 103 it is "101 103", after 101 or 102 just "101".
    EXPECT_GE(picked, 101);
    EXPECT_FALSE(selection.GetVehicleTest()->GetIntrusions().empty());
    // The number refused for its missing intrusion data is not remembered.
    EXPECT_EQ(History(), picked == 101 || picked == 102 ? "101" : "101 " + std::to_string(picked));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_P(DataSelectionTest, ChangingTheSourceReloadsThePickersAndACancelKeepsTheAgent)
{
    yqres::CDataSelection selection;
    selection.SetTestTypes(256);
    // Keeps the change button visible even though the source selection has just run, unlike in the
    // first test.
    selection.SetSourceChangeAllowed(true);
    PushLogon();
    std::vector<std::string> before;
    std::vector<std::string> after;
    // The test types the vehicle picker offers, the picker then cancelled.
    const auto listed = [&](std::vector<std::string>& types) {
        // Queues a handler that reads the list once the picker opens, so it must be called before
        // the picker button is clicked.
        m_driver.Push([&types](ui::CModalRun& pickerRun) {
            const auto* box = pickerRun.GetDialog()->GetDlgItemAs<ui::CComboBox>(yqres::IDC_VP_TEST_TYPE);
            for (int i = 0; i < box->GetCount(); ++i)
                types.push_back(box->GetLBText(i));
            pickerRun.Press(ui::IDCANCEL);
        });
    };
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_TRUE(selection.GetDlgItem(yqres::IDC_DS_CHANGE_SOURCE)->IsWindowVisible());
        listed(before);
        selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_PICKER)->Click();
        // A test of another type arrives; only a reload shows it.
        auto test = yq::tools::SampleVehicleTest(150, "PRODUCTION");
        test.GetTest()->SetTSTTYPD("ZZ NEW TYPE");
        yq::tools::StoreVehicleTest(m_db->Admin(), test);
        // Queued before the click, since the source selection opens within it and needs a full
        // logon again.
        PushLogon();
        selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_CHANGE_SOURCE)->Click();
        ASSERT_TRUE(run.IsRunning());
        EXPECT_TRUE(selection.GetDlgItem(yqres::IDC_DS_CHANGE_SOURCE)->IsWindowVisible());
        listed(after);
        selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_PICKER)->Click();
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(selection.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    // Nothing left over proves that both logons and both pickers really opened.
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_FALSE(before.empty());
    EXPECT_THAT(before, testing::Not(testing::Contains("ZZ NEW TYPE")));
    EXPECT_THAT(after, testing::Contains("ZZ NEW TYPE")) << "the new agent's list was loaded";

    // A cancelled change ends the dialog; the next showing keeps the agent.
    const auto agent = selection.GetDataAgent();
    // This handler presses nothing on the test selection itself: cancelling the source selection
    // has to end it, with IDCANCEL as the result.
    m_driver.Push([&](ui::CModalRun&) {
        m_driver.Push([](ui::CModalRun& source) { source.Press(ui::IDCANCEL); });
        if (!m_internet)
            Answer(ui::IDOK);
        selection.GetDlgItemAs<ui::CButton>(yqres::IDC_DS_CHANGE_SOURCE)->Click();
    });
    EXPECT_EQ(selection.DoModal(), ui::IDCANCEL);
    // No logon is queued, so a source selection opening here would meet the wrong handler or be
    // recorded as unexpected.
    m_driver.Push([&](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    EXPECT_EQ(selection.DoModal(), ui::IDCANCEL);
    // Compares the pointers: it must be the same agent object, not a new one with equal settings.
    EXPECT_EQ(selection.GetDataAgent(), agent);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Runs each TEST_P once per back end and names the runs after it. GoogleTest needs these names to
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, DataSelectionTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return std::string(platform::db::BackendName(info.param)); });

TEST(TestNumberHistory, TheChosenNumberIsFoundByItsValue)
{
    platform::test::STempDir home("testsel-history");
    ::setenv("XDG_CONFIG_HOME", (home.path / "config").c_str(), 1);
    // Comparing by value, 12 matches "012" but not "123". Only the first match is taken out, so
    // the "12" at the end is written again, and " 5 " loses its spaces.
    yqres::WriteTestNumberHistory(Profile(), "TestNumber", 12, {"012", "123", " 5 ", "", "12"});
    EXPECT_EQ(History(), "12 123 5 12");
    // Reading drops the repeat that writing left in, so the second 12 does not come back.
    EXPECT_THAT(yqres::ReadTestNumberHistory(Profile(), "TestNumber"), ElementsAre(12, 123, 5));
    // With no entries handed in, the chosen 7 is not written either, and the four older values are
    // removed.
    yqres::WriteTestNumberHistory(Profile(), "TestNumber", 7, {});
    EXPECT_EQ(History(), "");
}

TEST(DataSelectionFiles, EveryShowingOfTheFileSourceIsTheSourceSelectionAlone)
{
    platform::test::STempDir home("testsel-files");
    ::setenv("XDG_CONFIG_HOME", (home.path / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (home.path / "etc").c_str(), 1);
    ui::test::Application();
    fs::create_directories(home.path / "work");
    // Declared after home and so destroyed before it, while the folder still exists.
    CWorkingFolder here(home.path / "work");
    Profile().WriteProfileString("Settings", "Selection", "SS_FILE");
    const yq::tools::SSampleTest test = yq::tools::WriteFrontalTest(home.path / "archive", 101, 3);
    const fs::path folder = test.evdataFolder;
    const bool internet = platform::net::IsConnected();
    ui::CModalDriver driver;
    yqres::CDataSelection selection;
    selection.SetTestTypes(256);
    // Shown twice because a file agent is not reused: unlike a database agent, it brings up the
    // source selection again on the second showing.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        if (!internet)
            driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
        driver.Push([&](ui::CModalRun& run) {
            auto* source = run.GetDialog();
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->GetDlgItem(yqres::IDC_FOLDER)->SetWindowText(folder.string());
            run.Press(ui::IDOK);
        });
        ASSERT_EQ(selection.DoModal(), ui::IDOK);
        // The source handler was used in this very showing, so the selection did not simply return
        // the agent of the last one.
        EXPECT_EQ(driver.GetPendingCount(), 0u);
        EXPECT_TRUE(driver.GetUnexpectedRuns().empty()) << "no test selection after the source selection";
        EXPECT_EQ(selection.GetSelection(), 3);
        EXPECT_TRUE(std::dynamic_pointer_cast<yq::CDataAgentFile>(selection.GetDataAgent()));
        ASSERT_TRUE(selection.GetVehicleTest());
        // The cast is not checked at run time; it holds because the frontal test written above has
        // vehicle test records.
        const auto& stored = static_cast<const yq::CVehicleTest&>(*test.records);
        EXPECT_EQ(selection.GetVehicleTest()->GetVehicles().size(), stored.GetVehicles().size());
        // The folder's test and the chosen number are the test's, with no number typed.
        EXPECT_EQ(selection.GetVehicleTest()->GetTestNumber(), 101);
        EXPECT_EQ(selection.GetTestNumber()->GetTestNumber(), 101);
    }
    // The number came from the folder, so the history of typed numbers stays empty even after two
    // accepted showings.
    EXPECT_FALSE(Profile().HasProfileValue("TestNumber", "0"));
}

} // namespace

// The batch test-number dialog driven through the modal hook: the sample archive's tests in the embedded database
// (and the PostgreSQL service where it runs), the source chosen in the source selection, the lists, pickers and files.
#include "yqres/selection/BatchTestNumbers.h"

#include "yqres/selection/Resource.h"
#include "yqres/selection/tests/SampleSource.h"

#include "platform/base/FileIO.h"
#include "platform/net/testserver/TestServer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ListBox.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgent.h"
#include "yq/agents/DataAgentWeb.h"
#include "yq/agents/tests/Compress.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>


namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using platform::db::Backend;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using yq::CDatabase;
using yqres::CBatchTestNumbers;

using yqres::test::SMessage;
using yqres::test::TypeKeys;

// Gives the texts as the list shows them. They can differ where the numbers are equal: "007" and
// "7" are two items, while GetChosenNumbers reports 7 for both.
std::vector<std::string> ListTexts(const CBatchTestNumbers& dialog, int id)
{
    std::vector<std::string> texts;
    const auto* box = dialog.GetDlgItemAs<ui::CListBox>(id);
    for (int i = 0; i < box->GetCount(); ++i)
        texts.push_back(box->GetText(i));
    return texts;
}

std::vector<std::string> ComboTexts(const CBatchTestNumbers& dialog)
{
    std::vector<std::string> texts;
    const auto* box = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BTN_DATABASE);
    for (int i = 0; i < box->GetCount(); ++i)
        texts.push_back(box->GetLBText(i));
    return texts;
}

// The text the hint window shows while the mouse rests over the control; empty for none.
std::string HintOf(CBatchTestNumbers& dialog, int id)
{
    // The event stands in for the mouse resting on the control, so no hover time has to pass. It
    // carries the point twice, relative to the widget and on the screen. The first visible
    // top-level label is taken for the tooltip, so no other such label may be open.
    QWidget* tool = dialog.GetDlgItem(id)->GetWidget();
    const QPoint point(3, 3);
    QHelpEvent event(QEvent::ToolTip, point, tool->mapToGlobal(point));
    QApplication::sendEvent(tool, &event);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* label = qobject_cast<QLabel*>(window); label != nullptr && label->isVisible())
            return label->text().toStdString();
    return {};
}

void Click(CBatchTestNumbers& dialog, int id)
{
    dialog.GetDlgItemAs<ui::CButton>(id)->Click();
}

// Replaces the text of the number edit in one step and sends no keys. Tests that depend on where
// the keyboard is use TypeKeys instead.
void Type(CBatchTestNumbers& dialog, const std::string& text)
{
    dialog.SetDlgItemText(yqres::IDC_BTN_TEST_NUMBER, text);
}

// Takes positions counted from 0, not test numbers. Items selected before stay selected, because
// nothing is cleared here. The dialog's Add clears the selection itself, which the first test
// checks.
void SelectItems(CBatchTestNumbers& dialog, int id, std::initializer_list<int> items)
{
    auto* box = dialog.GetDlgItemAs<ui::CListBox>(id);
    for (const int item : items)
        box->SetSel(item);
}

// The database combo's choice as the user makes it, so that the dialog hears of it.
void Choose(CBatchTestNumbers& dialog, const std::string& text)
{
    auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(yqres::IDC_BTN_DATABASE)->GetWidget());
    const int index = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BTN_DATABASE)->FindStringExact(-1, text);
    ASSERT_GE(index, 0) << text;
    box->setCurrentIndex(index);
    // Sent by hand because Qt emits activated for a user's choice and not for setCurrentIndex. It
    // follows the new index, so a handler that asks the box finds the entry just chosen.
    Q_EMIT box->activated(index);
}

fs::path MadeFolder(const fs::path& folder)
{
    fs::create_directories(folder);
    return folder;
}

// An agent whose test lists cannot be loaded.
class CNoListAgent : public yq::CDataAgent {
public:
    // Fails for whichever list is asked for and leaves its text behind before returning false. The
    // dialog is expected to show exactly that text, both for the list and for the picker.
    bool LoadTestList(int) override
    {
        SetErrorText("The test list is not available.");
        return false;
    }
};

// The sample archive in the embedded database (or the PostgreSQL service) with
// what the source selection needs to offer it.
class BatchTestNumbersTest : public testing::TestWithParam<Backend> {
protected:
    // Runs once per suite. The derived fixture's suite does the same for itself, so the archive
    // and the records are written anew for it.
    static void SetUpTestSuite()
    {
        s_archive = new platform::test::STempDir("batchtn");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_archive->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_archive;
    }

    void SetUp() override
    {
        // The reason is empty when the back end can be used. Otherwise the skip ends SetUp, the
        // test body is not run, and m_source stays null, so nothing after this line may be relied
        // on in a skipped test.
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        // Made new for each test, so the counts of selections and messages start at zero. It works
        // on the records that the suite shares.
        m_source = std::make_unique<yqres::test::CSampleSource>(GetParam(), *s_tests);
    }

    static platform::CProfile& Profile() { return yqres::test::CSampleSource::Profile(); }
    void ChooseDatabase() { m_source->ChooseDatabase(); }
    void ChooseLocalFiles() { m_source->ChooseLocalFiles((*s_tests)[0].evdataFolder); }
    void CancelSelection() { m_source->CancelSelection(); }
    // The answer is the button to press. OK suits the plain messages, and the question whether to
    // overwrite a file passes IDNO or IDYES.
    void ExpectMessage(int answer = ui::IDOK) { m_source->ExpectMessage(answer); }
    void ChooseFile(const fs::path& file, const std::string& caption, const std::string& type)
    {
        m_source->ChooseFile(file, caption, type);
    }
    static const yq::tools::SSampleTest& Sample(int testNumber) { return yqres::test::SampleTest(*s_tests, testNumber); }
    // The message boxes shown: that many, each with the text and the icon.
    void ExpectMessagesShown(std::size_t count, const std::string& text, unsigned icon)
    {
        // A wrong count ends this helper at once, and the loop then has the right number of
        // messages to compare. It suits tests whose messages all have the same text and icon.
        ASSERT_EQ(m_source->Messages().size(), count);
        for (const SMessage& message : m_source->Messages()) {
            EXPECT_EQ(message.text, text);
            EXPECT_EQ(message.icon, icon);
        }
    }

    // The derived fixture inherits these pointers and has none of its own. Each suite fills them
    // in its set-up and frees them in its teardown.
    static platform::test::STempDir* s_archive;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    std::unique_ptr<yqres::test::CSampleSource> m_source;
};

platform::test::STempDir* BatchTestNumbersTest::s_archive = nullptr;
std::vector<yq::tools::SSampleTest>* BatchTestNumbersTest::s_tests = nullptr;

// Opens one dialog object three times: a batch with an unknown number, a batch from another
// database, and a cancel. What the earlier openings loaded must still be there afterwards.
TEST_P(BatchTestNumbersTest, ABatchWithAnUnknownNumberLoadsTheOthersInTheOrderAdded)
{
    CBatchTestNumbers dialog;
    // A sum of database bits: 276 is 4 for Biomechanics, 16 for Component and 256 for Vehicle, in
    // the order in which the box lists them.
    dialog.SetTestTypes(276);
    ChooseDatabase();
    m_source->Driver().Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "ZORVA Database Selection");
        EXPECT_THAT(ComboTexts(dialog), ElementsAre("Biomechanics", "Component", "Vehicle"));
        auto* database = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BTN_DATABASE);
        EXPECT_EQ(database->GetLBText(database->GetCurSel()), "Vehicle") << "no stored database: the last of the mask";
        EXPECT_TRUE(database->IsWindowEnabled());
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_PICKER_GROUP), "Select Vehicle Test Number");
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_PICKER), "Make/Model/Year");
        EXPECT_EQ(HintOf(dialog, yqres::IDC_BTN_TEST_NUMBER), "Test Number Range: 1 - 99999");
        EXPECT_EQ(HintOf(dialog, yqres::IDC_BTN_DATABASE), "To choose a Database");
        for (const int id : {yqres::IDC_BTN_ADD_ALL, yqres::IDC_BTN_ADD, yqres::IDC_BTN_REMOVE, yqres::IDC_BTN_REMOVE_ALL})
            EXPECT_FALSE(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(id)->GetWidget())->icon().isNull()) << id;

        // Loads the numbers of the chosen database into the available list. The chosen list stays
        // empty until something is added.
        Click(dialog, yqres::IDC_BTN_DATA);
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_AVAILABLE), ElementsAre("101", "102", "103"));
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), IsEmpty());

        // Enter in the edit adds the typed number and does not press OK.
        Type(dialog, "103");
        // The key goes to the edit itself. In a Qt dialog, Enter would otherwise reach the default
        // button and close the window, which the next check rules out. The emptied edit shows that
        // the number was taken.
        QTest::keyClick(dialog.GetDlgItem(yqres::IDC_BTN_TEST_NUMBER)->GetWidget(), Qt::Key_Return);
        EXPECT_TRUE(run.IsRunning());
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_TEST_NUMBER), "");
        // Positions 0 and 2 are 101 and 103. The second was typed before, so the click adds 101
        // alone.
        SelectItems(dialog, yqres::IDC_BTN_AVAILABLE, {0, 2});
        Click(dialog, yqres::IDC_BTN_ADD); // 101, and 103 which is there already
        EXPECT_THAT(dialog.GetDlgItemAs<ui::CListBox>(yqres::IDC_BTN_AVAILABLE)->GetSelItems(), IsEmpty());
        // Adding does not ask whether the test exists, because 999 lies within the range and that
        // is enough. The failure appears at OK, when the tests are loaded.
        Type(dialog, "999");
        Click(dialog, yqres::IDC_BTN_ADD);
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), ElementsAre("103", "101", "999"));
        ui::test::SavePicture(run.GetWindow(), "batch-test-numbers-3047");
        // The message box opens while OK is being handled, so its hook has to be in place before
        // the press.
        ExpectMessage();
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(m_source->Selections(), 1);
    ASSERT_EQ(m_source->Messages().size(), 1u) << "one box for all failures";
    EXPECT_THAT(m_source->Messages()[0].text, HasSubstr("999"));
    EXPECT_EQ(m_source->Messages()[0].icon, ui::MB_ICONERROR);
    // The list of numbers keeps 999 although nothing was loaded for it. A position in this list
    // therefore need not match one in GetVehicleTests, which holds two tests.
    EXPECT_THAT(dialog.GetChosenNumbers(), ElementsAre(103, 101, 999));
    ASSERT_EQ(dialog.GetDatabase()->GetDatabase(), CDatabase::kVehicle);
    const auto& tests = dialog.GetVehicleTests();
    ASSERT_EQ(tests.size(), 2u);
    for (std::size_t i = 0; i < tests.size(); ++i) {
        // The tests come in the order the numbers were added, 103 before 101, and not in ascending
        // order.
        const int number = i == 0 ? 103 : 101;
        SCOPED_TRACE(number);
        ASSERT_TRUE(tests[i]);
        EXPECT_EQ(tests[i]->GetTest()->GetTestNumber(), number);
        // Comparing the number of channels shows that the whole test was loaded and not just its
        // general record.
        EXPECT_EQ(tests[i]->GetInstrumentationList().size(), Sample(number).channels.size());
    }
    EXPECT_NE(tests[0], tests[1]);
    EXPECT_EQ(&dialog.GetTestNumbers(), &tests);
    // OK stores the database and the kind of source in the profile. The next opening's
    // Biomechanics batch changes the first value to "biodb".
    EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), "vehdb");
    EXPECT_EQ(Profile().GetProfileString("Settings", "Selection"), "SS_DB");

    // The next opening keeps the agent (no source selection), starts with empty lists and loads biomechanics.
    const std::shared_ptr<yq::CDataAgent> agent = dialog.GetDataAgent();
    // One hook is pushed and none for a source selection, since the dialog still has its agent. A
    // second selection would also show in the count after DoModal.
    m_source->Driver().Push([&](ui::CModalRun& run) {
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), IsEmpty());
        EXPECT_THAT(dialog.GetChosenNumbers(), IsEmpty());
        Choose(dialog, "Biomechanics");
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_PICKER), "Occupant/Dummy");
        Type(dialog, "201");
        Click(dialog, yqres::IDC_BTN_ADD);
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(m_source->Selections(), 1);
    EXPECT_EQ(dialog.GetDataAgent(), agent);
    ASSERT_EQ(dialog.GetBioTests().size(), 1u);
    EXPECT_EQ(dialog.GetVehicleTests().size(), 2u) << "only the database of the OK is loaded anew";
    EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), "biodb");

    // Cancel changes nothing.
    m_source->Driver().Push([&](ui::CModalRun& run) {
        // The box is switched before the cancel, so the unchanged profile value shows that a
        // choice counts at OK and not when it is made.
        Choose(dialog, "Component");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), "biodb");
    EXPECT_EQ(dialog.GetBioTests().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Backends, BatchTestNumbersTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return std::string(info.param == Backend::Sqlite ? "Sqlite" : "Postgres");
                         });

// The rest needs no second back end.
class BatchTestNumbersEmbeddedTest : public BatchTestNumbersTest {};

// Runs the dialog once per table row, with a stored database and a mask, and checks what the box
// offers and which entry it starts with.
TEST_P(BatchTestNumbersEmbeddedTest, TheDatabaseComesFromTheProfileAndTheMask)
{
    struct SCase {
        // The value written to the profile before the dialog opens, as an earlier OK would have
        // left it.
        const char* stored;
        int mask;
        std::vector<std::string> offered;
        const char* chosen;
        // Whether the box can be used. It is disabled in the two rows whose mask leaves one
        // database, 256 and 4, where there is nothing to choose.
        bool enabled;
        const char* prompt;
    };
    // A stored database is taken if the mask has it: "biodb" with 276 gives Biomechanics. With 256
    // it is outside the mask and Vehicle is chosen. "xyz" and the empty text also fall back to the
    // mask. 65812 is 276 plus 65536 for Crash Avoidance, which is offered last but is not the
    // starting choice even when "tcadb" is stored: Vehicle is.
    const SCase cases[] = {
        {"biodb", 276, {"Biomechanics", "Component", "Vehicle"}, "Biomechanics", true, "Select Biomechanics Test Number"},
        {"biodb", 256, {"Vehicle"}, "Vehicle", false, "Select Vehicle Test Number"},
        {"Comdb", 20, {"Biomechanics", "Component"}, "Component", true, "Select Component Test Number"},
        {"tcadb", 65812, {"Biomechanics", "Component", "Vehicle", "Crash Avoidance"}, "Vehicle", true,
         "Select Vehicle Test Number"},
        {"xyz", 4, {"Biomechanics"}, "Biomechanics", false, "Select Biomechanics Test Number"},
        {"", 276, {"Biomechanics", "Component", "Vehicle"}, "Vehicle", true, "Select Vehicle Test Number"},
    };
    // The stored kind of source determines the caption: "SS_WEB" gives "ZORVA Web Selection" here,
    // where the logon to the database in the first test gave "ZORVA Database Selection".
    Profile().WriteProfileString("Settings", "Selection", "SS_WEB");
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " " + std::to_string(c.mask));
        Profile().WriteProfileString("Settings", "Database", c.stored);
        // A new dialog for each row, so that no choice or agent carries over from the row before.
        CBatchTestNumbers dialog;
        dialog.SetTestTypes(c.mask);
        // A bare agent is enough because no list or test is loaded here. Having one at all keeps
        // the source selection from opening, and so no hook is pushed for it.
        dialog.SetDataAgent(std::make_shared<yq::CDataAgent>());
        m_source->Driver().Push([&](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "ZORVA Web Selection");
            EXPECT_EQ(ComboTexts(dialog), c.offered);
            auto* database = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BTN_DATABASE);
            EXPECT_EQ(database->GetLBText(database->GetCurSel()), c.chosen);
            EXPECT_EQ(database->IsWindowEnabled(), c.enabled);
            EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_PICKER_GROUP), c.prompt);
            EXPECT_TRUE(dialog.GetDlgItem(yqres::IDC_BTN_PICKER)->IsWindowEnabled());
            // True for the row with 65812 alone. That row goes on to OK, the others cancel.
            if (c.mask & CDatabase::kCrashAvoidance) {
                Choose(dialog, "Crash Avoidance");
                EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_PICKER_GROUP), "Select Test Number");
                EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_PICKER), "...");
                EXPECT_FALSE(dialog.GetDlgItem(yqres::IDC_BTN_PICKER)->IsWindowEnabled());
                // A number has to be in the chosen list, otherwise OK would be refused with a
                // message and the dialog would stay open.
                Type(dialog, "101");
                Click(dialog, yqres::IDC_BTN_ADD);
                run.Press(ui::IDOK); // crash-avoidance tests are not loaded here
            } else {
                run.Press(ui::IDCANCEL);
            }
        });
        const int result = dialog.DoModal();
        EXPECT_EQ(m_source->Selections(), 0) << "an agent is there: no source selection";
        if (c.mask & CDatabase::kCrashAvoidance) {
            EXPECT_EQ(result, ui::IDOK);
            EXPECT_THAT(dialog.GetVehicleTests(), IsEmpty());
            // The database is stored at OK even though no test was loaded from it.
            EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), "tcadb");
        } else {
            EXPECT_EQ(result, ui::IDCANCEL);
            EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), c.stored) << "Cancel writes nothing";
        }
    }
}

TEST_P(BatchTestNumbersEmbeddedTest, TypedPickedAndRemovedNumbers)
{
    CBatchTestNumbers dialog;
    dialog.SetTestTypes(276);
    ChooseDatabase();
    // Filled by the picker's hook, which runs during the click on the picker button, and checked
    // after that click has returned.
    int picked = 0;
    m_source->Driver().Push([&](ui::CModalRun& run) {
        // Typed texts: the number's range decides, the text stays as typed.
        for (const char* bad : {"abc", "0", "-3", "100000", "12 "}) {
            SCOPED_TRACE(bad);
            Type(dialog, bad);
            Click(dialog, yqres::IDC_BTN_ADD);
            EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_BTN_TEST_NUMBER), bad) << "refused: the edit keeps it";
        }
        // Items are compared by their text, so "007" and "7" both enter the list, while the second
        // "101" is dropped.
        for (const char* typed : {"007", "7", "101", "101"}) {
            Type(dialog, typed);
            Click(dialog, yqres::IDC_BTN_ADD);
        }
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), ElementsAre("007", "7", "101"));
        // The numbers are held beside the texts, in the order added. "007" and "7" both become 7
        // here and are not merged.
        EXPECT_THAT(dialog.GetChosenNumbers(), ElementsAre(7, 7, 101));

        // The picker's number goes to the top, once.
        m_source->Driver().Push([&](ui::CModalRun& picker) {
            EXPECT_EQ(picker.GetCaption(), "Vehicle: Select Test");
            // The picker is asked for the number it has selected by itself, and OK accepts it. The
            // cast reaches the picker class for vehicle tests, so it fits while Vehicle is the
            // chosen database.
            picked = dynamic_cast<yqres::CDAVehTNDlg*>(picker.GetDialog())->GetTestNumber();
            picker.Press(ui::IDOK);
        });
        Click(dialog, yqres::IDC_BTN_PICKER);
        ASSERT_EQ(picked, 101) << "the first of the sample's vehicle tests by make, model and year";
        // 101 was last in the list. It moves to the top and is not listed a second time.
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), ElementsAre("101", "007", "7"));
        EXPECT_THAT(dialog.GetChosenNumbers(), ElementsAre(7, 7, 101));

        // Removing 007 removes every 7.
        SelectItems(dialog, yqres::IDC_BTN_CHOSEN, {1});
        Click(dialog, yqres::IDC_BTN_REMOVE);
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), ElementsAre("101", "7"));
        EXPECT_THAT(dialog.GetChosenNumbers(), ElementsAre(101));
        SelectItems(dialog, yqres::IDC_BTN_CHOSEN, {0, 1});
        Click(dialog, yqres::IDC_BTN_REMOVE);
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), IsEmpty());

        // Add all takes the available list in its order; Remove all empties both.
        Click(dialog, yqres::IDC_BTN_DATA);
        Type(dialog, "42");
        // 42 is put in first to show that Add all replaces the chosen list: afterwards it is gone
        // and the available numbers stand alone.
        Click(dialog, yqres::IDC_BTN_ADD);
        Click(dialog, yqres::IDC_BTN_ADD_ALL);
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), ElementsAre("101", "102", "103"));
        EXPECT_THAT(dialog.GetChosenNumbers(), ElementsAre(101, 102, 103));
        Click(dialog, yqres::IDC_BTN_REMOVE_ALL);
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), IsEmpty());
        EXPECT_THAT(dialog.GetChosenNumbers(), IsEmpty());

        // OK with no numbers is told and stays; Cancel then leaves the loaded list as it was.
        ExpectMessage();
        // Remove all has just emptied the list, so OK shows the message and the dialog keeps
        // running. It takes the cancel below to end it.
        run.Press(ui::IDOK);
        EXPECT_TRUE(run.IsRunning());
        run.Press(ui::IDCANCEL);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDCANCEL);
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_EQ(m_source->Messages()[0].text, "Please choose a Test to Process.");
}

// The user opens the dialog and types the number at once, Enter, and OK: the keyboard is in the number whether or
// not the database can be chosen (Opralind's one database disables it), also after Change Source Selection; Enter
// adds the number (and presses nothing), and OK with nothing chosen, also with a number typed but not added, says
// so, stays open, and gives the keyboard back to the number.
TEST_P(BatchTestNumbersEmbeddedTest, TheNumberHasTheKeyboardAndOkWithNoTestSaysSo)
{
    for (const int mask : {276, 256}) {
        SCOPED_TRACE(mask);
        // With this stored, Vehicle is the starting database under both masks. The numbers 101 and
        // 102 typed below can then be loaded in either round.
        Profile().WriteProfileString("Settings", "Database", "vehdb");
        CBatchTestNumbers dialog;
        dialog.SetTestTypes(mask);
        ChooseDatabase();
        m_source->Driver().Push([&](ui::CModalRun& run) {
            QWidget* window = run.GetWindow();
            QWidget* number = dialog.GetDlgItem(yqres::IDC_BTN_TEST_NUMBER)->GetWidget();
            window->activateWindow();
            // Qt reports a focus widget for the application only while one of its windows is
            // active. Without the wait the next check could run before the window system has
            // activated the dialog.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            EXPECT_EQ(QApplication::focusWidget(), number);
            // The key is sent to whatever has the focus in the window, not to the number edit by
            // name. If the keyboard were elsewhere, the test would press something else and fail.
            QTest::keyClick(window->focusWidget(), Qt::Key_Return); // Enter in the number adds, here nothing
            ASSERT_TRUE(run.IsRunning());
            EXPECT_TRUE(m_source->Messages().empty());
            ExpectMessage();
            run.Press(ui::IDOK);
            ASSERT_TRUE(run.IsRunning());
            EXPECT_EQ(window->focusWidget(), number);
            // A number typed but not added is no test chosen either; the user is back in it, its text selected.
            TypeKeys(window, "102");
            ExpectMessage();
            run.Press(ui::IDOK);
            ASSERT_TRUE(run.IsRunning());
            EXPECT_EQ(window->focusWidget(), number);
            // With the text selected, the next key typed replaces the number. Enter, as pressed on
            // the next line, adds it as it stands.
            EXPECT_EQ(qobject_cast<QLineEdit*>(number)->selectedText().toStdString(), "102");
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
            EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), ElementsAre("102"));
            // The source changed: back in the number.
            ChooseDatabase();
            // The source selection opens within this click and is answered by the hook pushed just
            // before. The checks after it show that 102 stays in the chosen list, so a new source
            // does not clear the numbers in this dialog.
            Click(dialog, yqres::IDC_BTN_CHANGE_SOURCE);
            ASSERT_TRUE(run.IsRunning());
            EXPECT_EQ(window->focusWidget(), number);
            TypeKeys(window, "101");
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
            QTest::keyClick(window->focusWidget(), Qt::Key_Return); // the number is empty again: Enter adds nothing
            EXPECT_TRUE(run.IsRunning());
            EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), ElementsAre("102", "101"));
            // The chosen list now has 102 and 101, so OK goes through where the two earlier
            // presses were refused.
            run.Press(ui::IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), ui::IDOK);
        ExpectMessagesShown(2, "Please choose a Test to Process.", ui::MB_ICONINFORMATION);
        std::vector<int> loaded;
        for (const auto& test : dialog.GetVehicleTests())
            loaded.push_back(test->GetTest()->GetTestNumber());
        EXPECT_THAT(loaded, ElementsAre(102, 101));
        // The source object lives through both rounds of the loop. Without clearing, the second
        // round would count four messages where two are expected.
        m_source->Messages().clear();
    }
}

TEST_P(BatchTestNumbersEmbeddedTest, AListThatCannotBeLoadedIsReportedAndReloadIsCleared)
{
    Profile().WriteProfileString("Settings", "Selection", "SS_DB");
    CBatchTestNumbers dialog;
    dialog.SetTestTypes(256);
    // The agent is set beforehand, so no source selection opens and the failing list is the first
    // thing the dialog meets.
    dialog.SetDataAgent(std::make_shared<CNoListAgent>());
    m_source->Driver().Push([&](ui::CModalRun& run) {
        // Ticked before the failing load, to show that one click uses up the request to reload:
        // the box is clear afterwards although no list arrived.
        dialog.CheckDlgButton(yqres::IDC_BTN_RELOAD, 1);
        ExpectMessage();
        Click(dialog, yqres::IDC_BTN_DATA);
        EXPECT_FALSE(dialog.IsDlgButtonChecked(yqres::IDC_BTN_RELOAD));
        ExpectMessage();
        // The picker needs the same list. Its window has no hook here: what opens is the message
        // box, with the same text as before.
        Click(dialog, yqres::IDC_BTN_PICKER); // the picker does not open
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    ExpectMessagesShown(2, "The test list is not available.", ui::MB_ICONERROR);
}

// Covers the refusal of local files in two openings. The selection counter is not reset between
// them: two from the first and three from the second make the five checked at the end.
TEST_P(BatchTestNumbersEmbeddedTest, LocalFilesAreRefusedAndTheSourceAskedAgain)
{
    CBatchTestNumbers dialog;
    dialog.SetTestTypes(276);
    ChooseLocalFiles();
    ExpectMessage();
    CancelSelection();
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(m_source->Selections(), 2);
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_THAT(m_source->Messages()[0].text, HasSubstr("not avaiable for Batch Processing"));
    EXPECT_FALSE(dialog.GetDataAgent());

    // Local files, refused, then the database; Change Source Selection asks again, and its Cancel ends the dialog.
    ChooseLocalFiles();
    // Hooks are used in the order pushed, so this message belongs to the refused local files and
    // the database selection after it is the second attempt within the same DoModal.
    ExpectMessage();
    ChooseDatabase();
    m_source->Driver().Push([&](ui::CModalRun& run) {
        EXPECT_TRUE(dialog.GetDataAgent());
        CancelSelection();
        Click(dialog, yqres::IDC_BTN_CHANGE_SOURCE);
        // The cancelled selection has already ended the dialog when the click returns, so the hook
        // presses no button of its own.
        EXPECT_FALSE(run.IsRunning());
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(m_source->Selections(), 5);
    EXPECT_TRUE(dialog.GetDataAgent()) << "a cancelled change keeps the source";
}

TEST_P(BatchTestNumbersEmbeddedTest, ListFilesReadAndWritten)
{
    const fs::path folder = MadeFolder(m_source->Home() / "lists");
    const fs::path partial = folder / "partial.txt";
    platform::WriteFileAtomic(partial, "123\r\n45\n\n678\r\n");
    const fs::path zeros = folder / "zeros";
    // Leading zeros, a zero, and a last line without a line end. The file is read to its end as
    // 123, 0 and 45: the range that refuses a typed 0 is not applied to the available list.
    platform::WriteFileAtomic(zeros, "00123\n0\n45");
    const fs::path written = folder / "chosen.txt";
    // The file exists beforehand so that writing to it brings up the question whether to
    // overwrite.
    platform::WriteFileAtomic(written, "old\r\n");
    // 304 characters with the extension, above the 255 that common file systems allow for one
    // name. The failure does not depend on the rights of the user who runs the test.
    const fs::path blocked = folder / (std::string(300, 'n') + ".txt"); // a name longer than a file name may be
    // A pipe has a name like a file, but opening one to read would wait for a writer. It lives in
    // a folder of its own, so the count of files in "lists" further down is not affected.
    const fs::path pipe = MadeFolder(m_source->Home() / "pipes") / "pipe.txt";
    ::mkfifo(pipe.c_str(), 0600);

    CBatchTestNumbers dialog;
    dialog.SetTestTypes(256);
    ChooseDatabase();
    m_source->Driver().Push([&](ui::CModalRun& run) {
        ChooseFile(partial, "Read a list of Test Numbers", "Text File (*.*)");
        ExpectMessage();
        Click(dialog, yqres::IDC_BTN_READ_LIST);
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_AVAILABLE), ElementsAre("123", "45"));
        ASSERT_EQ(m_source->Messages().size(), 1u);
        EXPECT_THAT(m_source->Messages()[0].text, HasSubstr("Line 3 of " + partial.string()));
        EXPECT_EQ(m_source->Messages()[0].icon, ui::MB_ICONEXCLAMATION);

        ChooseFile(zeros, "Read a list of Test Numbers", "Text File (*.*)");
        Click(dialog, yqres::IDC_BTN_READ_LIST);
        // The second file replaces the list from the first: 123 and 45 are not there twice.
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_AVAILABLE), ElementsAre("123", "0", "45"));
        EXPECT_EQ(m_source->Messages().size(), 1u) << "the whole file was read";
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_CHOSEN), IsEmpty()) << "reading leaves the chosen list";

        // Written: each number once, in list order; the name gets ".txt"; an existing file only after Yes.
        for (const char* typed : {"007", "7", "12"}) {
            Type(dialog, typed);
            Click(dialog, yqres::IDC_BTN_ADD);
        }
        // The name is given without an extension, and the question still concerns chosen.txt. The
        // extension is therefore added before the window looks for an existing file.
        ChooseFile(folder / "chosen", "Write a list of Test Numbers", "Text File (*.txt)");
        ExpectMessage(ui::IDNO); // the file window then stays, and ends as Escape ends it
        Click(dialog, yqres::IDC_BTN_WRITE_LIST);
        ASSERT_EQ(m_source->Messages().size(), 2u);
        EXPECT_THAT(m_source->Messages()[1].text, HasSubstr("already exists"));
        EXPECT_EQ(platform::ReadFileText(written), "old\r\n") << "No: the file stays";
        ChooseFile(folder / "chosen", "Write a list of Test Numbers", "Text File (*.txt)");
        // Yes lets the write go ahead. The expected content has no trace of "old", so the file is
        // replaced and not extended.
        ExpectMessage(ui::IDYES);
        Click(dialog, yqres::IDC_BTN_WRITE_LIST);
        EXPECT_EQ(platform::ReadFileText(written), "7\r\n12\r\n");

        // A write that fails is reported, and nothing is left behind.
        ChooseFile(blocked, "Write a list of Test Numbers", "Text File (*.txt)");
        ExpectMessage();
        Click(dialog, yqres::IDC_BTN_WRITE_LIST);
        // Counts the two overwrite questions as well: message 0 is from reading, 1 and 2 are the
        // questions, 3 is this failure.
        ASSERT_EQ(m_source->Messages().size(), 4u);
        EXPECT_EQ(m_source->Messages()[3].text, "Failure to open file: " + blocked.string() + "\nCannot write \"" +
                                                    blocked.string() + "\": File name too long");
        EXPECT_EQ(m_source->Messages()[3].icon, ui::MB_ICONERROR);
        // The three entries are partial.txt, zeros and chosen.txt. A temporary file left by the
        // failed write would make a fourth.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 3);

        // A read that fails is reported with the file and why, and the lists stay.
        ChooseFile(pipe, "Read a list of Test Numbers", "Text File (*.*)");
        ExpectMessage();
        Click(dialog, yqres::IDC_BTN_READ_LIST);
        ASSERT_EQ(m_source->Messages().size(), 5u);
        EXPECT_EQ(m_source->Messages()[4].text, "Failure to open file: " + pipe.string() + "\nCannot open \"" +
                                                    pipe.string() + "\": not a regular file");
        EXPECT_EQ(m_source->Messages()[4].icon, ui::MB_ICONERROR);
        // Still the numbers from the second file: a failed read does not clear the available list
        // first.
        EXPECT_THAT(ListTexts(dialog, yqres::IDC_BTN_AVAILABLE), ElementsAre("123", "0", "45"));
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
}

TEST_P(BatchTestNumbersEmbeddedTest, TheWebServiceLoadsABatchWithAnUnknownNumber)
{
    // The stand-in service answers each vehicle test's information as the archive holds it.
    platform::net::CTestServer server;
    // Answers are registered for the vehicle tests alone. No address is set up for 999, and that
    // is what makes its load fail. Each answer is the compressed text of the sample's extension
    // file.
    for (const auto& test : *s_tests)
        if (test.database == CDatabase::kVehicle)
            server.SetAnswer("/database/QWT/transfer.aspx?TSTNO=" + std::to_string(test.testNumber) +
                                 "&CURNO=1&DATABASE=VEHDB&FORMAT=EXT",
                             platform::net::CTestAnswer().Body(yq::test::Compress(
                                 platform::ReadFileText(test.evdataFolder / test.extensionFile))));
    yq::CWebSettings settings;
    settings.m_baseAddress = server.GetBaseAddress();
    settings.m_http.m_caFile = server.GetAuthorityFile();
    auto agent = std::make_shared<yq::CDataAgentWeb>(std::move(settings));
    agent->SetWorkFilePath((m_source->Home() / "vostrane_temp").string());
    // Connected before it is handed over, because a dialog that already has an agent opens no
    // source selection that could do it.
    agent->Connect();
    Profile().WriteProfileString("Settings", "Selection", "SS_WEB");

    CBatchTestNumbers dialog;
    dialog.SetTestTypes(276);
    dialog.SetDataAgent(agent);
    m_source->Driver().Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "ZORVA Web Selection");
        // The unknown number stands second, with two good ones behind it. This shows that a failed
        // load does not end the batch.
        for (const char* typed : {"102", "999", "101", "103"}) {
            Type(dialog, typed);
            Click(dialog, yqres::IDC_BTN_ADD);
        }
        ExpectMessage();
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_EQ(m_source->Messages()[0].icon, ui::MB_ICONERROR);
    EXPECT_THAT(m_source->Messages()[0].text, HasSubstr("999"));
    // A number that loaded is not named, so the message is about the failures and does not list
    // the whole batch.
    EXPECT_THAT(m_source->Messages()[0].text, testing::Not(HasSubstr("101")));
    std::vector<int> loaded;
    for (const auto& test : dialog.GetVehicleTests()) {
        loaded.push_back(test->GetTest()->GetTestNumber());
        EXPECT_EQ(test->GetInstrumentationList().size(), Sample(loaded.back()).channels.size());
    }
    // The order typed is kept, and the place of 999 is closed up and not left as an empty entry.
    EXPECT_THAT(loaded, ElementsAre(102, 101, 103));
    EXPECT_EQ(Profile().GetProfileString("Settings", "Database"), "vehdb");
}

// One back end is enough for these tests, so they are not repeated on the PostgreSQL service. The
// lambda turns the parameter into a readable test name.
INSTANTIATE_TEST_SUITE_P(Embedded, BatchTestNumbersEmbeddedTest, testing::Values(Backend::Sqlite),
                         [](const testing::TestParamInfo<Backend>&) { return std::string("Sqlite"); });

} // namespace

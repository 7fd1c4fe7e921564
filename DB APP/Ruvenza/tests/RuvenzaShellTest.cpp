// Ruvenza's shell through its classes: the log-on texts and rules, the WIN entry on both back ends, frames and bar, list marks, columns, status, tooltips, saving, the WEB entry.
#include "DB APP/Ruvenza/tests/RuvenzaFixture.h"

#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/EntryDialogs.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaDoc.h"
#include "DB APP/Ruvenza/RuvenzaResources.h"
#include "DB APP/Ruvenza/RuvenzaView.h"
#include "platform/base/FileIO.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/net/testserver/TestServer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/testing/MenuChoice.h"
#include "platform/ui/testing/UiTest.h"
#include "yqres/common/Resource.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using platform::db::Backend;
using ruvenza::test::App;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Pure functions only, with no window or database: texts and identifiers are compared character by
// character.
TEST(RuvenzaTexts, LogonMessagesByCodeAndTheConnectIdentifier)
{
    // Names unlike any real ones, so that a text which ignored these settings would not match.
    ruvenza::CRuvenzaSettings settings;
    settings.domainSuffix = ".lab.example";
    settings.servicePord = "PORD-SVC";
    settings.serviceTest = "TEST-SVC";
    settings.serviceDkwv = "DKWV-SVC";
    settings.serviceKwv = "KWV-SVC";
    // The server's own text wins unless it is blank: two spaces count as none, and code 1017 then
    // gives the program's own sentence. Code 12560 adds the list of databases taken from the
    // settings. 28001 and 28002 add their sentence straight after the server's text, so the space
    // between the two is the one that ends the input. 3113 stands for the other codes, with a more
    // general sentence when the text is empty.
    const struct {
        int code;
        const char* server;
        std::string shown;
    } cases[] = {
        {1017, "ORA-01017: invalid username/password", "ORA-01017: invalid username/password"},
        {1017, "  ", "Login fails: please check your username/password."},
        {12560, "ORA-12560: no such service",
         "ORA-12560: no such service\n\rDatabase name incorrect. \n\rPlease select an apropriate one from the "
         "combo-box's dropdown list:\n\rPORD -- PORD-SVC\n\rTEST -- TEST-SVC\n\rDKWV -- DKWV-SVC\n\rKWV -- KWV-SVC"
         "\n\rNote: Use username and passsword consisting with the database."},
        {28001, "ORA-28001: expired. ", "ORA-28001: expired. The password has expired. Please call the DBA."},
        {28002, "ORA-28002: soon. ", "ORA-28002: soon. The password will expire within days."},
        {3113, "", "Login fails: please check your username/password/database-tns."},
        {3113, "ORA-03113: end of file", "ORA-03113: end of file"},
    };
    // The trace tells the code only; 1017 and 3113 each come twice, so the server's text in the
    // failure tells which case it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(ruvenza::LogonMessage(c.code, c.server, settings), c.shown);
    }
    // An alias gets "DB" and then the domain suffix, "KWV" becoming "KWVDB.lab.example". "DB11"
    // gets the suffix alone, and only in that exact spelling: "db11" is treated as any other alias
    // and becomes "db11DB.lab.example".
    EXPECT_EQ(settings.ConnectIdentifier("DB11"), "DB11.lab.example");
    EXPECT_EQ(settings.ConnectIdentifier("KWV"), "KWVDB.lab.example");
    EXPECT_EQ(settings.ConnectIdentifier("db11"), "db11DB.lab.example") << "exact comparison";
    // The database's name is the part of the identifier before the dot, here "KWVDB". An
    // identifier without a dot gives no name, and the text stops after "from ".
    EXPECT_EQ(ruvenza::StatusText("All queried INST Info", "KWVDB.lab.example"),
              "All queried INST Info from KWVDB database:");
    EXPECT_EQ(ruvenza::StatusText("All queried INST Info", "LOCAL"), "All queried INST Info from ");
    // Index 2 is the answer for whatever is neither "BIODB" nor "COMDB" in capitals. So "biodb"
    // gives 2 and not 0, and an empty name, as in a new profile, gives 2 as well.
    for (const auto& [schema, index] : std::vector<std::pair<std::string, int>>{
             {"BIODB", 0}, {"COMDB", 1}, {"VEHDB", 2}, {"vehdb", 2}, {"biodb", 2}, {"", 2}})
        EXPECT_EQ(ruvenza::DatabaseIndexOfSchema(schema), index) << schema;
    // The length stands in for the text itself; a control without a tooltip gives an empty string.
    EXPECT_EQ(ruvenza::CRuvenzaView::ToolTipText(ruvenza::IDC_LIST_TEST).size(), 78u);
    EXPECT_EQ(ruvenza::CRuvenzaView::ToolTipText(ruvenza::IDC_FOUND), "");
}

// The WIN entry on one back end: the test database's service under the
// connect identifier of the alias "KWV", accounts made per case.
class RuvenzaWinEntryTest : public ruvenza::test::CRuvenzaTest, public testing::WithParamInterface<Backend> {
protected:
    // Makes the database and the services file before a test starts the program, since the log-on
    // looks up its service there.
    void SetUp() override
    {
        // A skip in SetUp keeps the test's body from running, so no test meets an empty m_db. It
        // comes first, before anything is built for a back end that cannot be reached.
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        CRuvenzaTest::SetUp();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(GetParam());
        // The service is a copy, renamed to what the program makes of the alias "KWV" and its
        // default suffix: "KWV" + "DB" + ".zorva.example". Any other alias, such as "NOPE", finds
        // no service in the file.
        platform::db::CService service = *m_db->Services().Find("TESTDB");
        service.name = "KWVDB.zorva.example";
        std::ofstream(ConfigFolder() / "services.ini") << yqres::ServiceText(service);
    }

    // Start-up: the entry dialog answered with WIN, the log-on dialog with the values.
    bool Start(const std::string& user, const std::string& password, const std::string& alias,
               std::vector<std::string>* messages, bool picture = false)
    {
        // Both answers are queued before InitInstance, which runs the dialogs modally and returns
        // only once they are closed. The queue is served in order, so the entry dialog's answer
        // must be pushed first.
        m_driver.Push([picture](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "WEB or WIN Entry?");
            EXPECT_EQ(run.GetDialog()->IsDlgButtonChecked(ruvenza::IDC_WIN_ENTRY), 1);
            if (picture)
                ui::test::SavePicture(run.GetWindow(), "Ruvenza-142-entry");
            run.Press(ui::IDOK);
        });
        // The values are captured by copy, so a handler left waiting in the queue does not refer
        // to the arguments of a finished call. The messages pointer still leads to the caller's
        // vector, which has to outlive the handler.
        m_driver.Push([=, this](ui::CModalRun& run) {
            ui::CDialog& login = *run.GetDialog();
            EXPECT_EQ(run.GetCaption(), "Login your desired database");
            m_openedWith = {login.GetDlgItemText(ruvenza::IDC_USERNAME), login.GetDlgItemText(ruvenza::IDC_PASSWORD),
                            login.GetDlgItemText(ruvenza::IDC_DATABASE)};
            login.SetDlgItemText(ruvenza::IDC_USERNAME, user);
            login.SetDlgItemText(ruvenza::IDC_PASSWORD, password);
            // Set as text and not picked from the list, so a case can give an alias with blanks
            // around it or one that the list lacks.
            login.GetDlgItem(ruvenza::IDC_DATABASE)->SetWindowText(alias);
            if (picture)
                ui::test::SavePicture(run.GetWindow(), "Ruvenza-134-login");
            // Queued before the press, since the press may bring up the message before it returns.
            // Without messages nothing is queued, and a message that came all the same would meet
            // no answer.
            if (messages != nullptr)
                Answer(ui::IDOK, messages);
            run.Press(ui::IDOK);
        });
        // True when the program goes on to run, false when the start ends here.
        return App().InitInstance();
    }

    // Kept for the whole test: the accounts are added to it, and the program logs on to it, case
    // after case.
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::vector<std::string> m_openedWith;
};

// Five starts one after the other on the same database and profile, each with an account of its
// own. For each the test checks whether the program runs, what it says, and what it leaves in the
// profile.
TEST_P(RuvenzaWinEntryTest, LogonCasesAtStartUp)
{
    using namespace std::chrono_literals;
    // Taken once, so the validity of each account counts from the same moment.
    const auto now = std::chrono::system_clock::now();
    // The loop only asks whether message is null. An empty string means that a message must come,
    // and its text is checked further down by the name of the case. "expired" ended an hour ago
    // and is refused. "expiring" has 49 hours left, a little over two days, so it logs on but with
    // a warning.
    const struct {
        const char* name;
        std::optional<std::chrono::hours> validFor;
        std::string typed;
        std::string alias;
        bool runs;
        const char* message; // start of the message shown; nullptr for none
    } cases[] = {
        {"good", std::nullopt, "Good-pw1", " KWV ", true, nullptr},
        {"bad password", std::nullopt, "Wrong-pw1", "KWV", false, ""},
        {"unknown service", std::nullopt, "Good-pw1", "NOPE", false, ""},
        {"expired", -1h, "Good-pw1", "KWV", false, ""},
        {"expiring", 49h, "Good-pw1", "KWV", true, ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<std::chrono::system_clock::time_point> until;
        if (c.validFor)
            until = now + *c.validFor;
        // The accounts are asked for as "ruv1" to "ruv5", but the name AddAccount gives back is
        // the one to log on with. All have the same password; only "bad password" types another.
        const std::string user = m_db->AddAccount("ruv" + std::to_string(++n), "Good-pw1", until);
        std::vector<std::string> messages;
        const bool runs = Start(user, c.typed, c.alias, c.message != nullptr ? &messages : nullptr);
        EXPECT_EQ(runs, c.runs);
        // Nothing left over means that both dialogs came, and the message too where one was
        // expected.
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        ruvenza::CMainFrame* frame = App().GetMainFrame();
        // The main frame exists even after a refused log-on, so its state can be checked in every
        // case.
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->EntryMode, 1);
        EXPECT_EQ(frame->LoggedOn, c.runs);
        EXPECT_EQ(frame->Connection.IsConnected(), c.runs);
        // Blanks around the alias are cut before it is used: " KWV " is saved, shown in the title
        // and turned into the identifier as "KWV".
        const std::string alias = c.alias == " KWV " ? "KWV" : c.alias;
        // User name and alias are saved for refused log-ons too, so the next dialog can offer them
        // again.
        EXPECT_EQ(Profile().GetProfileString("Settings", "UserName"), user);
        EXPECT_EQ(Profile().GetProfileString("Settings", "DbName"), alias);
        EXPECT_THAT(ui::FromQString(frame->GetFrameWindow()->windowTitle()),
                    StartsWith("Ruvenza from " + alias + ", ZORVA QWT, US VUX"));
        // Also for the unknown service: "NOPE" is built into "NOPEDB.zorva.example", and it is the
        // search for that name which fails.
        EXPECT_EQ(frame->GetConnectIdentifier(), alias + "DB.zorva.example");
        // at() throws on an empty vector, so a message that did not come fails the test instead of
        // reading past the end.
        if (std::string(c.name) == "bad password") {
            EXPECT_THAT(messages.at(0), HasSubstr("1017"));
        }
        if (std::string(c.name) == "unknown service") {
            EXPECT_THAT(messages.at(0), HasSubstr("\n\rDatabase name incorrect. \n\r"));
        }
        if (std::string(c.name) == "expired") {
            EXPECT_THAT(messages.at(0), HasSubstr("The password has expired. Please call the DBA."));
        }
        if (std::string(c.name) == "expiring") {
            EXPECT_THAT(messages.at(0), HasSubstr("The password will expire within days."));
        }
        // The typed password is looked for, which in the refused case is the wrong one. A case
        // without a message has nothing to check here.
        for (const std::string& text : messages)
            EXPECT_THAT(text, Not(HasSubstr(c.typed))) << "no password in a message";
        if (!c.runs) {
            // A later log-on asks for the password again, pre-filled from the profile.
            m_driver.Push([&](ui::CModalRun& run) {
                EXPECT_EQ(run.GetDialog()->GetDlgItemText(ruvenza::IDC_USERNAME), user);
                EXPECT_EQ(run.GetDialog()->GetDlgItemText(ruvenza::IDC_PASSWORD), "");
                run.Press(ui::IDCANCEL);
            });
            // LogOn on the existing frame opens the log-on dialog alone, without the question
            // about the entry. The handler above may capture by reference because it runs while
            // this call waits. Cancel makes it return false.
            EXPECT_FALSE(frame->LogOn());
        }
        // Each case starts with no main frame left from the one before.
        App().CloseMainFrame();
    }
    // Read after all the cases, so a password written by any of them would still show, unless a
    // later one had overwritten it.
    const std::string ini = platform::ReadFileText(Profile().GetUserFile());
    EXPECT_THAT(ini, Not(HasSubstr("Good-pw1")));
    EXPECT_THAT(ini, Not(HasSubstr("Wrong-pw1")));
}

// Runs on an empty profile, so the log-on dialog shows its built-in defaults. The dialog must
// refuse blank fields itself and stay open, without asking the database.
TEST_P(RuvenzaWinEntryTest, RefusalsAndCancelsEndTheStart)
{
    // No profile: empty user name, "KWV", focus on the user name; blanks are refused.
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    std::vector<std::string> messages;
    // One handler plays the whole dialog: two refused tries, then Cancel. Each Answer is queued
    // just before the press that brings up its message.
    m_driver.Push([&](ui::CModalRun& run) {
        ui::CDialog& login = *run.GetDialog();
        EXPECT_EQ(login.GetDlgItemText(ruvenza::IDC_USERNAME), "");
        EXPECT_EQ(login.GetDlgItemText(ruvenza::IDC_DATABASE), "KWV");
        EXPECT_EQ(run.GetWindow()->focusWidget(), login.GetDlgItem(ruvenza::IDC_USERNAME)->GetWidget());
        // The list is counted from 0, so this is its third entry.
        EXPECT_EQ(login.GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DATABASE)->GetLBText(2), "DB11");
        login.SetDlgItemText(ruvenza::IDC_USERNAME, "   ");
        Answer(ui::IDOK, &messages);
        run.Press(ui::IDOK);
        EXPECT_TRUE(run.IsRunning());
        // The user name now passes, which lets the check go on to the password. The order of the
        // two messages shows that the name is checked first, and two blanks count as no password.
        login.SetDlgItemText(ruvenza::IDC_USERNAME, " someone ");
        login.SetDlgItemText(ruvenza::IDC_PASSWORD, "  ");
        Answer(ui::IDOK, &messages);
        run.Press(ui::IDOK);
        EXPECT_TRUE(run.IsRunning());
        run.Press(ui::IDCANCEL);
    });
    // The cancelled log-on ends the start as a refused one does.
    EXPECT_FALSE(App().InitInstance());
    EXPECT_EQ(messages, (std::vector<std::string>{"Please enter your user name/ID.", "Please enter your password."}));
    EXPECT_FALSE(Profile().HasProfileValue("Settings", "UserName")) << "a cancelled dialog writes nothing";
    // The first start's frame goes before the program is started a second time below.
    App().CloseMainFrame();

    // Escape in the entry dialog ends the program.
    m_driver.Push([](ui::CModalRun& run) { run.End(); });
    EXPECT_FALSE(App().InitInstance());
    // -1 stands for no entry chosen, against 0 for WEB and 1 for WIN. The frame exists here too,
    // although no log-on was tried.
    EXPECT_EQ(App().GetMainFrame()->EntryMode, -1);
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Columns' headings, in order, and their widths (heading text + 15 pixels).
void ExpectColumns(ruvenza::CRuvenzaView& view, int index)
{
    // The headings come from the view's own function, so this checks that the list follows it in
    // number, order and width, not the wording itself. An index of -1, no database chosen, is
    // allowed.
    const std::vector<std::string> headings = ruvenza::CRuvenzaView::InstColumnHeadings(index);
    ui::CListCtrl& list = view.GetListCtrl();
    ASSERT_EQ(list.GetColumnCount(), static_cast<int>(headings.size()));
    // Measured with the list's own font, so the expected width holds on any machine: a heading 60
    // pixels wide needs a column of 75.
    const QFontMetrics metrics = list.GetWidget()->fontMetrics();
    for (int i = 0; i < list.GetColumnCount(); ++i) {
        EXPECT_EQ(list.GetColumnHeading(i), headings[static_cast<std::size_t>(i)]);
        EXPECT_EQ(list.GetColumnWidth(i), metrics.horizontalAdvance(ui::ToQString(headings[static_cast<std::size_t>(i)])) + 15);
    }
}

// The colour actually painted, taken at x halfway down the row: a row with its top at 40 and a
// height of 20 is read at y = 50. The image is counted in device pixels and the row's rectangle in
// the widget's units, so the two agree only at a pixel ratio of 1.
QColor Pixel(ui::CListCtrl& list, int row, int x)
{
    ui::CRect rect;
    list.GetItemRect(row, &rect, ui::LVIR_BOUNDS);
    const QImage image = list.GetWidget()->grab().toImage();
    return image.pixelColor(x, rect.top + rect.Height() / 2);
}

// One long walk through a started program: each part relies on the state the part before it left,
// above all the combo box's choice and the list's rows.
TEST_P(RuvenzaWinEntryTest, FramesBarListMarksColumnsAndPictures)
{
    // Written before the start, because the first child window takes its database from the profile
    // as it opens: "COMDB" is shown as "COMPONENT".
    Profile().WriteProfileString("Settings", "SubDbName", "COMDB");
    const std::string user = m_db->AddAccount("frames", "Good-pw1");
    // The dialogs' pictures are taken on one back end only, as they would be the same on the
    // other.
    ASSERT_TRUE(Start(user, "Good-pw1", "KWV", nullptr, GetParam() == Backend::Sqlite));
    ruvenza::CMainFrame* frame = App().GetMainFrame();
    QApplication::processEvents();

    // The first child window: the bar, from the profile's database, Production checked, nothing greyed but List TEST.
    auto* view = dynamic_cast<ruvenza::CRuvenzaView*>(App().GetActiveView());
    ASSERT_NE(view, nullptr);
    ruvenza::CChildFrame* child = view->GetChildFrame();
    ASSERT_NE(child, nullptr);
    auto* combo = child->DialogBar.GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME);
    EXPECT_EQ(combo->GetCount(), 3);
    EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), "COMPONENT");
    EXPECT_EQ(child->DialogBar.GetDlgItemAs<ui::CButton>(ruvenza::IDC_PRODUCTION)->GetCheck(), ui::BST_CHECKED);
    // Controls are greyed by their update handlers, which run when the program is idle. No message
    // loop turns here, so the test runs them by hand before it looks.
    frame->OnIdleUpdateCmdUI();
    child->OnIdleUpdateCmdUI();
    for (const int id : {ruvenza::IDC_LIST_INST, ruvenza::IDC_LIST_ALL_TESTS, ruvenza::IDC_TESTNUMBERS,
                         ruvenza::IDC_INST_CONDITION, ruvenza::IDC_TEST_CONDITION, ruvenza::IDC_DBNAME})
        EXPECT_TRUE(child->DialogBar.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_FALSE(child->DialogBar.GetDlgItem(ruvenza::IDC_LIST_TEST)->IsWindowEnabled());
    EXPECT_EQ(child->DialogBar.GetDlgItem(ruvenza::IDC_STATUS_TEXT)->GetWindowText(),
              "Click on button, '?', or 'Help' to get User's Guide.");
    EXPECT_EQ(ui::FromQString(child->DialogBar.GetDlgItem(ruvenza::IDC_LIST_TEST)->GetWidget()->toolTip()),
              ruvenza::CRuvenzaView::ToolTipText(ruvenza::IDC_LIST_TEST));
    // The document's menu, and DB Access (Ctrl+O) refused in the WIN entry.
    EXPECT_EQ(frame->GetFrameWindow()->menuBar()->actions().size(), 5);
    std::vector<std::string> messages;
    // SendMessage returns only after the command is done, so the answer has to be waiting before
    // it is sent.
    Answer(ui::IDOK, &messages);
    frame->SendMessage(ui::WM_COMMAND, ruvenza::ID_DB_ACCESS);
    EXPECT_EQ(messages, std::vector<std::string>{"This button is for WEB entry only."});

    // Columns per database, "SubDbName" written, file names emptied.
    view->GetDocument()->FileNameList = {"a.uds"};
    view->SetupBarInstColumns();
    ExpectColumns(*view, 1);
    EXPECT_TRUE(view->GetDocument()->FileNameList.empty());
    // SetCurSel only moves the choice; the columns and the profile follow when SetupBarInstColumns
    // is called. This holds for each change below.
    combo->SetCurSel(2);
    view->SetupBarInstColumns();
    ExpectColumns(*view, 2);
    EXPECT_EQ(Profile().GetProfileString("Settings", "SubDbName"), "VEHDB");
    combo->SetCurSel(0);
    view->SetupBarInstColumns();
    ExpectColumns(*view, 0);
    // No choice at all is a valid state: the list gets the columns for -1, and the profile an
    // empty name instead of keeping the last one.
    combo->SetCurSel(-1);
    view->SetupBarInstColumns();
    ExpectColumns(*view, -1);
    EXPECT_EQ(Profile().GetProfileString("Settings", "SubDbName"), "");
    // Back to the third database, whose columns reach as far as the comment column, number 12,
    // that the rows below fill.
    combo->SetCurSel(2);
    view->SetupBarInstColumns();
    view->SetStatusText("All queried INST Info");
    EXPECT_EQ(child->DialogBar.GetDlgItem(ruvenza::IDC_STATUS_TEXT)->GetWindowText(),
              "All queried INST Info from KWVDB database:");

    // Rows with marks: the second and fourth have no data.
    for (int row = 0; row < 5; ++row) {
        view->AddItem(row, 0, "V0000" + std::to_string(row) + "00" + std::to_string(row + 1) + ".UDS");
        view->AddItem(row, 1, "1234" + std::to_string(row));
        view->AddItem(row, 2, std::to_string(row + 1));
        view->AddItem(row, 12, "A comment far longer than its column can show in one line of text");
        // AddRowMark is given no row number: marks are taken in the order they are added. It must
        // therefore be called once for each row, also for an unmarked one, or the later marks
        // would fall on the wrong rows.
        view->AddRowMark(row % 2 == 1);
    }
    EXPECT_TRUE(view->IsRowMarked(1));
    EXPECT_FALSE(view->IsRowMarked(2));
    // Only five marks were added; asking beyond them gives false.
    EXPECT_FALSE(view->IsRowMarked(7)) << "a row without a mark";
    EXPECT_EQ(view->GetListCtrl().GetItemText(0, 12), "A comment far longer than its column can show in one line of text");
    ui::CListCtrl& list = view->GetListCtrl();
    // A selected row is painted according to the focus, and a widget has the focus only in an
    // active window. So the test waits for the window to become active before it reads any colour.
    frame->GetFrameWindow()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame->GetFrameWindow()));
    list.GetWidget()->setFocus();
    // Row 1 is a marked row, so the two colours compete on it: the highlight wins while the list
    // has the focus.
    list.SetItemState(1, ui::LVIS_SELECTED | ui::LVIS_FOCUSED, ui::LVIS_SELECTED | ui::LVIS_FOCUSED);
    QApplication::processEvents();
    const QColor yellow(255, 255, 0);
    // Row 3 is marked and not selected, row 2 neither. At x = 3 the point lies at the row's left
    // edge, ahead of most of the text.
    EXPECT_EQ(Pixel(list, 3, 3), yellow);
    EXPECT_NE(Pixel(list, 1, 3), yellow) << "selected with the focus";
    EXPECT_NE(Pixel(list, 2, 3), yellow);
    // The highlight reaches the window's right edge, also after widening.
    const int right = list.GetWidget()->width() - 25;
    EXPECT_EQ(Pixel(list, 1, right), Pixel(list, 1, 3));
    // The focus moves to a field of the bar while row 1 stays selected, and the row goes back to
    // yellow, so the user still sees that it has no data.
    child->DialogBar.GetDlgItem(ruvenza::IDC_INST_CONDITION)->SetFocus();
    QApplication::processEvents();
    EXPECT_EQ(Pixel(list, 1, 3), yellow) << "without the focus the mark shows";
    list.GetWidget()->setFocus();
    QApplication::processEvents();

    // A second child window, the two tiled: the picture of the main window.
    frame->SendMessage(ui::WM_COMMAND, ui::ID_FILE_NEW);
    QApplication::processEvents();
    EXPECT_EQ(App().GetDocTemplates().front()->GetDocuments().size(), 2u);
    // File > Close is there for the documents open.
    QAction* close = nullptr;
    for (QAction* popup : frame->GetFrameWindow()->menuBar()->actions()) {
        if (popup->menu() == nullptr || popup->text() != "&File")
            continue;
        // The menu is not really opened here. The signal that Qt sends before showing one is
        // emitted by hand, so that the menu gets the chance to bring its items up to date.
        Q_EMIT popup->menu()->aboutToShow();
        for (QAction* item : popup->menu()->actions())
            if (item->text() == "&Close")
                close = item;
    }
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isEnabled());
    frame->GetFrameWindow()->resize(1280, 760);
    frame->MDITile();
    QApplication::processEvents();
    // Named after the back end, so the two runs do not overwrite each other's picture.
    ui::test::SavePicture(frame->GetFrameWindow(), std::string("Ruvenza-main-") + platform::db::BackendName(GetParam()));
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// The child window's query form whole in its client area: the list buttons and the "Found:" box, above a few
// rows of the list; and the child within the main window's client area.
void ExpectWholeQueryForm(ruvenza::CChildFrame& child)
{
    // The child frame's window sits inside an MDI subwindow, its parent. It is the parent's
    // geometry that is given in the coordinates of the MDI area's viewport and can be compared
    // with the viewport's rectangle.
    QWidget* client = child.GetFrameWindow();
    const QWidget* area = child.GetMDIFrame()->GetMdiArea()->viewport();
    EXPECT_TRUE(area->rect().contains(client->parentWidget()->geometry()))
        << "the child within the main window's client area";
    for (const int id : {ruvenza::IDC_LIST_INST, ruvenza::IDC_LIST_TEST, ruvenza::IDC_LIST_ALL_TESTS, ruvenza::IDC_FOUND}) {
        const QWidget* control = child.DialogBar.GetDlgItem(id)->GetWidget();
        // The controls lie deeper in the bar, so their corner is first mapped to the client
        // window. Position and full size must fit, which fails a control that is cut off at an
        // edge.
        EXPECT_TRUE(client->rect().contains(QRect(control->mapTo(client, QPoint(0, 0)), control->size()))) << id;
    }
    const QWidget* list = child.GetActiveView()->GetWidget();
    EXPECT_GE(list->height(), 5 * list->fontMetrics().height()) << "a heading and a few rows";
}

// Every control of the query form, in each of its three rows, can be brought into the child window's client
// area: the form stands whole there, or it scrolls across as far as its right edge and each control, scrolled to,
// shows its whole height and its whole width (or the view's, for a control wider than the view); the child lies in
// the main window's client area.
void ExpectReachableQueryForm(ruvenza::CChildFrame& child)
{
    // Moves the scroll bars as a user would and leaves them where the last control needed them.
    // Each control is scrolled to afresh, so the order of the list does not matter.
    QWidget* client = child.GetFrameWindow();
    const QWidget* area = child.GetMDIFrame()->GetMdiArea()->viewport();
    EXPECT_TRUE(area->rect().contains(client->parentWidget()->geometry()))
        << "the child within the main window's client area";
    for (const int id : {ruvenza::IDC_DBNAME, ruvenza::IDC_PRODUCTION, ruvenza::IDC_HOLDING, ruvenza::IDC_TESTNUMBERS,
                         ruvenza::IDC_INST_CONDITION, ruvenza::IDC_TEST_CONDITION, ruvenza::IDC_LIST_INST,
                         ruvenza::IDC_LIST_TEST, ruvenza::IDC_LIST_ALL_TESTS, ruvenza::IDC_FOUND,
                         ruvenza::IDC_STATUS_TEXT}) {
        SCOPED_TRACE(id);
        QWidget* control = child.DialogBar.GetDlgItem(id)->GetWidget();
        // The part of the client window in which the control could be seen. It starts as the whole
        // and shrinks with each scroll area found on the way up from the control.
        QRect shown = client->rect();
        for (QWidget* up = control->parentWidget(); up != nullptr && up != client; up = up->parentWidget()) {
            if (auto* scroller = qobject_cast<QScrollArea*>(up)) {
                const QWidget* view = scroller->viewport();
                // At its furthest position the view must end at or beyond the form's right edge: a
                // form 1000 wide in a view of 400 needs a maximum of at least 600.
                EXPECT_GE(scroller->horizontalScrollBar()->maximum() + view->width(), scroller->widget()->width());
                // Brings the control's left edge to the view's left edge. Near the end the scroll
                // bar stops at its maximum: for a control at 900 with a width of 80 it stays at
                // 600, and the control stands at 300 in the view, still whole.
                scroller->horizontalScrollBar()->setValue(control->mapTo(scroller->widget(), QPoint(0, 0)).x());
                shown &= QRect(view->mapTo(client, QPoint(0, 0)), view->size());
            }
        }
        // Taken only after the loop, because scrolling has moved the control.
        const QRect place(control->mapTo(client, QPoint(0, 0)), control->size());
        const QRect seen = shown & place;
        EXPECT_EQ(seen.height(), place.height());
        // A control 500 wide in a view of 400 must fill all 400; a narrower one must be seen
        // whole. The height has no such allowance, as the form scrolls across only.
        EXPECT_EQ(seen.width(), std::min(place.width(), shown.width()));
    }
}

// The child windows of the main window, in the order they were opened.
std::vector<ruvenza::CChildFrame*> ChildFrames()
{
    // Follows the template's list of documents, which is in the order of opening. Frames of
    // another class are passed over.
    std::vector<ruvenza::CChildFrame*> children;
    for (ui::CDocument* document : App().GetDocTemplates().front()->GetDocuments())
        for (ui::CFrameWnd* frame : document->GetFrames())
            if (auto* child = dynamic_cast<ruvenza::CChildFrame*>(frame))
                children.push_back(child);
    return children;
}

// The windows laid out again: a bar that begins to scroll or stops takes its new height at the next turn.
void Settle()
{
    // A single turn is not enough, because handling one resize can post another that is only dealt
    // with at the next turn.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// With three child windows, the last opened active: the Window menu lists them below its own entries, the active
// one checked, so that a covered one can be reached; a maximised child's title stands in brackets after the main
// window's, and the main window's title is its own with the document's again once the child is restored.
void ExpectWindowsOfAnMdiProgram(ruvenza::CMainFrame& frame, const std::string& picture)
{
    // Found by its text, as the menu bar gives no other handle here. Without the assertion below,
    // a renamed menu would end in a null pointer.
    QMenu* windowMenu = nullptr;
    for (QAction* popup : frame.GetFrameWindow()->menuBar()->actions())
        if (popup->text() == "&Window")
            windowMenu = popup->menu();
    ASSERT_NE(windowMenu, nullptr);
    // The entries for the child windows change with the windows open, so the menu is told that it
    // is about to be shown before they are read.
    Q_EMIT windowMenu->aboutToShow();
    std::vector<std::string> entries;
    // Each item is written as one string, "-" for a separator and "* " before a ticked one, so a
    // single comparison covers texts, order and tick.
    for (QAction* item : windowMenu->actions())
        entries.push_back(item->isSeparator() ? "-" : (item->isChecked() ? "* " : "") + ui::FromQString(item->text()));
    // The documents' titles count the windows the process has opened ("Ruvenza1" when these are its first).
    std::vector<std::string> titles;
    // The expected entries are built from the documents' actual titles, since the number in a
    // title depends on the tests run earlier in the same process.
    for (ruvenza::CChildFrame* child : ChildFrames())
        titles.push_back(child->GetActiveDocument()->GetTitle());
    ASSERT_EQ(titles.size(), 3u);
    // The entry's digit counts the windows in the order of opening. The tick belongs to the third,
    // which is why the caller must leave the last opened child active.
    EXPECT_EQ(entries, (std::vector<std::string>{"&New Window", "&Cascade", "&Tile", "&Arrange Icons", "-",
                                                 "&1 " + titles[0], "&2 " + titles[1], "* &3 " + titles[2]}));
    // popup returns at once, whereas exec would wait for the user's choice and hold up the test.
    windowMenu->popup(frame.GetFrameWindow()->mapToGlobal(QPoint(200, 40)));
    Settle();
    ui::test::SavePicture(windowMenu, picture + "-window-menu");
    windowMenu->hide();

    QMdiSubWindow* active = frame.GetMdiArea()->activeSubWindow();
    ASSERT_NE(active, nullptr);
    active->showMaximized();
    Settle();
    // With a main title T and a third document "Ruvenza3" this is "T - [Ruvenza3]"; restored, it
    // is "T - Ruvenza3" without the brackets.
    EXPECT_EQ(ui::FromQString(frame.GetFrameWindow()->windowTitle()), frame.GetTitle() + " - [" + titles[2] + "]");
    ui::test::SavePicture(frame.GetFrameWindow(), picture + "-maximised");
    active->showNormal();
    Settle();
    EXPECT_EQ(ui::FromQString(frame.GetFrameWindow()->windowTitle()), frame.GetTitle() + " - " + titles[2]);
}

// Three main window sizes, one child opened at each: the default, one that still holds the bar,
// and one too narrow for it. The three children are then arranged together at the default size.
TEST_P(RuvenzaWinEntryTest, ChildWindowsShowTheirWholeQueryForm)
{
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "the windows' sizes do not depend on the back end";
    const std::string user = m_db->AddAccount("sizes", "Good-pw1");
    ASSERT_TRUE(Start(user, "Good-pw1", "KWV", nullptr));
    ruvenza::CMainFrame* frame = App().GetMainFrame();
    QApplication::processEvents();
    // Looks up the active child at each call, since every new child takes over as the active one.
    // There must be a child open, for the cast's result is used without a check.
    const auto active = [] { return dynamic_cast<ruvenza::CRuvenzaView*>(App().GetActiveView())->GetChildFrame(); };
    // At the main window's default size, the first child window after the log-on.
    EXPECT_EQ(frame->GetFrameWindow()->size(), QSize(1440, 810));
    ExpectWholeQueryForm(*active());
    ui::test::SavePicture(frame->GetFrameWindow(), "Ruvenza-child-default");

    // The new child window of the main window at a size.
    const auto newChild = [&](int width, int height) {
        // The main window gets its size first, and the events are worked off, because the new
        // child fits itself to the client area it finds when it opens.
        frame->GetFrameWindow()->resize(width, height);
        QApplication::processEvents();
        frame->SendMessage(ui::WM_COMMAND, ui::ID_FILE_NEW);
        QApplication::processEvents();
        return active();
    };
    // A smaller main window, which still holds the bar: a new child is as wide as its form.
    ExpectWholeQueryForm(*newChild(1100, 520));
    ui::test::SavePicture(frame->GetFrameWindow(), "Ruvenza-child-small");
    // One narrower than the bar: the child fills the client area's width and no more.
    const QWidget* narrow = newChild(700, 450)->GetFrameWindow()->parentWidget();
    const QWidget* area = frame->GetMdiArea()->viewport();
    EXPECT_EQ(narrow->x(), 0);
    EXPECT_EQ(narrow->width(), area->width());
    EXPECT_TRUE(area->rect().contains(narrow->geometry()));

    // Cascade and Tile arrange the three children in the client area, which stays as it is.
    frame->GetFrameWindow()->resize(1440, 810);
    QApplication::processEvents();
    // Qt lists subwindows in the order of creation unless told otherwise, and activating one does
    // not change it. The comparison of neighbours below rests on this.
    const QList<QMdiSubWindow*> children = frame->GetMdiArea()->subWindowList();
    ASSERT_EQ(children.size(), 3);
    frame->SendMessage(ui::WM_COMMAND, ui::ID_WINDOW_CASCADE);
    Settle();
    ui::test::SavePicture(frame->GetFrameWindow(), "Ruvenza-child-cascade");
    for (int i = 1; i < children.size(); ++i) {
        // In a cascade each child stands further right and lower than the one before.
        EXPECT_GT(children[i]->x(), children[i - 1]->x());
        EXPECT_GT(children[i]->y(), children[i - 1]->y());
    }
    for (ruvenza::CChildFrame* child : ChildFrames())
        ExpectReachableQueryForm(*child);
    frame->SendMessage(ui::WM_COMMAND, ui::ID_WINDOW_TILE_HORZ);
    Settle();
    ui::test::SavePicture(frame->GetFrameWindow(), "Ruvenza-child-tile");
    for (ruvenza::CChildFrame* child : ChildFrames())
        ExpectReachableQueryForm(*child);
    // The bars are wider than a tile, and their minimum width must not push the main window wider.
    EXPECT_EQ(frame->GetFrameWindow()->size(), QSize(1440, 810)) << "tiles narrower than the bars";
    for (int i = 0; i < children.size(); ++i) {
        EXPECT_TRUE(area->rect().contains(children[i]->geometry())) << i;
        // Each child is compared with the ones before it, so each pair is checked once: with three
        // children 1-0, 2-0 and 2-1.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(children[i]->geometry().intersects(children[j]->geometry())) << i << " " << j;
    }
    // Comes last, as it maximises and restores the active child and so upsets the tiling checked
    // above.
    ExpectWindowsOfAnMdiProgram(*frame, "Ruvenza-child");
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
}

// Three child windows: one chosen from the Window menu by its digit and by the mouse becomes the active one, ticked
// there; File > Close then activates the child that was active before it, not the first; the bars of the View menu
// show and hide, each tick following the user's choice.
TEST_P(RuvenzaWinEntryTest, TheWindowMenuAndFileCloseActivateTheChildTheUserExpects)
{
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "the windows do not depend on the back end";
    const std::string user = m_db->AddAccount("windows", "Good-pw1");
    ASSERT_TRUE(Start(user, "Good-pw1", "KWV", nullptr));
    ruvenza::CMainFrame* frame = App().GetMainFrame();
    QApplication::processEvents();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ui::test::ChooseMenuItem(*frame, ui::ID_FILE_NEW, ui::test::EChosenBy::Mouse));
        QApplication::processEvents();
    }
    // A copy in the order of opening. It stays as it is when a document closes, so the documents
    // can still be told apart afterwards; the closed one's pointer must then no longer be used.
    const std::vector<ui::CDocument*> documents = App().GetDocTemplates().front()->GetDocuments();
    ASSERT_EQ(documents.size(), 3u);
    EXPECT_EQ(frame->GetActiveDocument(), documents[2]);
    // Window entries have consecutive commands from AFX_IDM_FIRST_MDICHILD on, counted by the
    // place in the list: place 0 is the entry with digit 1.
    const auto ticked = [&](std::size_t child) {
        return ui::test::MenuItemTicked(*frame, ui::AFX_IDM_FIRST_MDICHILD + static_cast<int>(child));
    };
    for (const ui::test::EChosenBy how : {ui::test::EChosenBy::Letter, ui::test::EChosenBy::Mouse}) {
        SCOPED_TRACE(testing::PrintToString(how));
        // Chosen twice, because the second time the child is already active: a tick that merely
        // toggled would go out then.
        for (int choice = 1; choice <= 2; ++choice) {
            ASSERT_TRUE(ui::test::ChooseMenuItem(*frame, ui::AFX_IDM_FIRST_MDICHILD, how)) << "choice " << choice;
            EXPECT_EQ(frame->GetActiveDocument(), documents[0]) << "choice " << choice;
            EXPECT_EQ(ticked(0), true) << "choice " << choice;
            EXPECT_EQ(ticked(2), false) << "choice " << choice;
        }
    }
    // Closes the first document, active since the choices above.
    ASSERT_TRUE(ui::test::ChooseMenuItem(*frame, ui::ID_FILE_CLOSE, ui::test::EChosenBy::Mouse));
    // The closing is finished in later turns of the event loop, so the count is taken after some
    // of them.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(App().GetDocTemplates().front()->GetDocuments().size(), 2u);
    // The second and third are left. Going by the list would activate documents[1], going by use
    // gives documents[2], the one active before the first was chosen.
    EXPECT_EQ(frame->GetActiveDocument(), documents[2]) << "the child active before the closed one";
    EXPECT_EQ(ticked(1), true) << "the third child, now second in the list";
    // Each bar's tick is paired with a look at whether the bar is really shown, so the two cannot
    // drift apart unnoticed.
    ui::test::ExpectTicksFollowTheChoices(
        *frame, {{"Toolbar", ui::ID_VIEW_TOOLBAR, [&] { return ui::test::BarShown(*frame, ui::ID_VIEW_TOOLBAR); }},
                 {"Status Bar", ui::ID_VIEW_STATUS_BAR, [&] { return ui::test::BarShown(*frame, ui::ID_VIEW_STATUS_BAR); }}});
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// On a laptop's screen, in a test process of its own: the main window opens large enough for its first child's
// whole form and within the screen; after Cascade and Tile every form can be reached in its child window, and the
// main window keeps its size.
TEST_P(RuvenzaWinEntryTest, QueryFormsOnALaptopScreen)
{
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "the windows' sizes do not depend on the back end";
    // In this style the test program is started again for the death test, and so makes its
    // application with the variable set below. A plain fork would carry over the application, and
    // the screen, that exist already. The variable is removed at the end, so that later tests get
    // the usual screen.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv(ruvenza::test::kScreenVariable, "1366x768", 1);
    // Runs in the new process only, which has gone through SetUp itself and has its own database.
    // An ASSERT that fails in here leaves this lambda, not the test, and the failure is still
    // counted below.
    const auto onTheLaptop = [this] {
        const std::string user = m_db->AddAccount("laptop", "Good-pw1");
        ASSERT_TRUE(Start(user, "Good-pw1", "KWV", nullptr));
        ruvenza::CMainFrame* frame = App().GetMainFrame();
        Settle();
        QMainWindow* window = frame->GetFrameWindow();
        // Makes sure that the variable took effect; on a larger screen the checks after it would
        // prove nothing.
        ASSERT_EQ(window->screen()->availableGeometry(), QRect(0, 0, 1366, 768));
        // frameGeometry includes the title bar and borders, which must be on the screen too.
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
        ASSERT_EQ(ChildFrames().size(), 1u);
        ExpectWholeQueryForm(*ChildFrames().front());
        ui::test::SavePicture(window, "Ruvenza-1366-start");
        for (int i = 0; i < 2; ++i)
            frame->SendMessage(ui::WM_COMMAND, ui::ID_FILE_NEW);
        Settle();
        // Taken with all three children open and before they are arranged, so only the effect of
        // Cascade and Tile is compared.
        const QSize size = window->size();
        for (const auto& [command, name] : {std::pair{ui::ID_WINDOW_CASCADE, "cascade"}, {ui::ID_WINDOW_TILE_HORZ, "tile"}}) {
            SCOPED_TRACE(name);
            frame->SendMessage(ui::WM_COMMAND, command);
            Settle();
            ui::test::SavePicture(window, std::string("Ruvenza-1366-") + name);
            EXPECT_EQ(window->size(), size);
            // Checked before the loop, which would pass without a single check if no child were
            // found.
            ASSERT_EQ(ChildFrames().size(), 3u);
            for (ruvenza::CChildFrame* child : ChildFrames())
                ExpectReachableQueryForm(*child);
        }
        ExpectWindowsOfAnMdiProgram(*frame, "Ruvenza-1366");
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    };
    // The test process of its own tells its failures on its error stream, which the death test shows.
    EXPECT_EXIT(
        {
            testing::TestPartResultArray results;
            {
                const testing::ScopedFakeTestPartResultReporter reporter(
                    testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
                onTheLaptop();
            }
            int failures = 0;
            for (int i = 0; i < results.size(); ++i) {
                // A failure in the new process would not reach the waiting test by itself. The
                // reporter therefore collects the results, and here they are written to the error
                // stream with their place in the source.
                const testing::TestPartResult& result = results.GetTestPartResult(i);
                if (result.failed()) {
                    std::fprintf(stderr, "%s:%d: %s\n", result.file_name(), result.line_number(), result.message());
                    // The exit status carries the outcome back: 0 without failures, which the test
                    // expects, and 1 otherwise. _Exit leaves at once, without running destructors
                    // or exit handlers while the windows are still open.
                    ++failures;
                }
            }
            std::_Exit(failures == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ::unsetenv(ruvenza::test::kScreenVariable);
}

// Every test of the suite runs once for each back end and has its name at the end of its own, so
// one of them can be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Backends, RuvenzaWinEntryTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return platform::db::BackendName(info.param); });

// For what needs no database account: no parameter, so each test runs once.
class RuvenzaShellTest : public ruvenza::test::CRuvenzaTest {};

TEST_F(RuvenzaShellTest, SaveCurveNamesHelpAndAbout)
{
    // InitInstance is not called in this test, so the dialogs' resources are added by hand.
    ruvenza::AddRuvenzaResources();
    const fs::path file = m_home.path / "names.txt";
    // Each name ends with CR and LF, the last one too. The second call, without names, leaves an
    // empty file, so the earlier content is replaced and not added to.
    ruvenza::CRuvenzaDoc::WriteCurveNames(file, {"V0001.UDS", "V0002.UDS"});
    EXPECT_EQ(platform::ReadFileText(file), "V0001.UDS\r\nV0002.UDS\r\n");
    ruvenza::CRuvenzaDoc::WriteCurveNames(file, {});
    EXPECT_EQ(platform::ReadFileText(file), "");

    // The address goes from the profile through the settings into a line of the help list, where
    // the handler looks for it.
    Profile().WriteProfileString("Help", "AdminMail", "curves@lab.example");
    ruvenza::CRuvenzaSettings settings = ruvenza::CRuvenzaSettings::FromProfile(Profile());
    EXPECT_EQ(settings.adminMail, "curves@lab.example");
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Ruvenza Help");
        auto* list = run.GetDialog()->GetDlgItemAs<ui::CListBox>(ruvenza::IDC_HELP_LIST);
        EXPECT_EQ(list->GetText(0), "\t\t\t   User's Guide");
        bool mail = false;
        // The address may stand in any line and amid other text, so all lines are searched.
        for (int i = 0; i < list->GetCount(); ++i)
            mail = mail || list->GetText(i).find("curves@lab.example") != std::string::npos;
        EXPECT_TRUE(mail);
        ui::test::SavePicture(run.GetWindow(), "Ruvenza-132-help");
        run.Press(ui::IDOK);
    });
    ruvenza::CRuvenzaHelp(settings).DoModal();

    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "About: Ruvenza");
        // Both sentences, every line of them in the box.
        auto* description = qobject_cast<QLabel*>(run.GetDialog()->GetDlgItem(yqres::IDC_ABOUT_DESCRIPTION)->GetWidget());
        ASSERT_NE(description, nullptr);
        EXPECT_EQ(ui::FromQString(description->text()),
                  "Get, filter, validate and list major curve information of databases accordance with the filterring "
                  "conditions. It also list major 'General Test Information' from all tests for a production or a "
                  "holding in the production or test database, respectively.");
        // heightForWidth is the height the wrapped text needs at the label's present width. A
        // label lower than that would cut off the last lines.
        EXPECT_GE(description->height(), description->heightForWidth(description->width()));
        EXPECT_TRUE(run.GetWindow()->rect().contains(description->geometry()));
        for (const int below : {yqres::IDC_ABOUT_VERSION, yqres::IDC_ABOUT_DIVISION, ui::IDOK}) {
            const QWidget* control = run.GetDialog()->GetDlgItem(below)->GetWidget();
            // The label grows with its text, so the controls under it have to move down: each must
            // begin below the label's bottom edge and still lie inside the window.
            EXPECT_GT(control->y(), description->geometry().bottom()) << below;
            EXPECT_TRUE(run.GetWindow()->rect().contains(control->geometry())) << below;
        }
        ui::test::SavePicture(run.GetWindow(), "Ruvenza-about");
        run.Press(ui::IDOK);
    });
    App().OnAbout();
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
}

// The WEB entry with the web stand-in: the first child window asks for its
// test at once, Cancel closes that window, New asks again.
TEST_F(RuvenzaShellTest, WebEntryAsksEachNewWindowForItsTest)
{
    // The server lives until the end of the test. Its address and authority file go into the
    // profile before the start, so the program turns to it and not to the address it would use
    // otherwise.
    platform::net::CTestServer server;
    Profile().WriteProfileString("WebService", "Address", server.GetBaseAddress());
    Profile().WriteProfileString("WebService", "AuthorityFile", server.GetAuthorityFile().string());
    // Asked once: without a connection the program first shows a message, which then has to be
    // answered before the two dialogs.
    const bool internet = platform::net::IsConnected();
    // Only queues the answers: OK in the choice of the source, where the web is already ticked,
    // then Cancel in the choice of the data. It must be called before the event loop turns, and
    // again for each new window, because an answer is used up once given.
    const auto cancelWebTest = [&] {
        if (!internet)
            Answer(ui::IDOK);
        m_driver.Push([](ui::CModalRun& run) {
            EXPECT_EQ(run.GetDialog()->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
            EXPECT_EQ(run.GetDialog()->IsDlgButtonChecked(yqres::IDC_WEB_SOURCE), 1);
            run.Press(ui::IDOK);
        });
        m_driver.Push([](ui::CModalRun& run) {
            EXPECT_EQ(run.GetDialog()->GetTemplate().id, yqres::IDD_DATA_SELECTION);
            run.Press(ui::IDCANCEL);
        });
    };
    m_driver.Push([](ui::CModalRun& run) {
        // The first two arguments are the ends of the group, the third the button to check; the
        // others in the group are cleared.
        run.GetDialog()->CheckRadioButton(ruvenza::IDC_WEB_ENTRY, ruvenza::IDC_WIN_ENTRY, ruvenza::IDC_WEB_ENTRY);
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(App().InitInstance());
    ruvenza::CMainFrame* frame = App().GetMainFrame();
    EXPECT_EQ(frame->EntryMode, 0);
    ui::CDocTemplate* docs = App().GetDocTemplates().front();
    // The window is there, but its question has not come yet: it waits for the event loop. So the
    // answers can still be queued after the start.
    ASSERT_EQ(docs->GetDocuments().size(), 1u);
    cancelWebTest();
    // Several turns, for the question, the dialogs and the closing of the window do not all fit
    // into one.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(docs->GetDocuments().size(), 0u) << "Cancel closes the child window";
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);

    cancelWebTest();
    frame->SendMessage(ui::WM_COMMAND, ui::ID_FILE_NEW);
    // New returns with the window open, as at the start; the question follows in the turns below.
    EXPECT_EQ(docs->GetDocuments().size(), 1u);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(docs->GetDocuments().size(), 0u);
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    // The WEB entry runs without a database log-on.
    EXPECT_FALSE(frame->LoggedOn);
}

} // namespace

// The source selection, the password change, the marker files and the usage tracking, on both database back ends.
#include "yqres/selection/ChangePassword.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/SourceSelection.h"
#include "yqres/selection/SourceSelectionModel.h"
#include "yqres/selection/UsageTracking.h"

#include "platform/base/DriveMap.h"
#include "platform/base/InputFile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/db/Admin.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/net/testserver/TestServer.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/agents/DataAgentWeb.h"
#include "yq/agents/TestDatabaseSchema.h"
#include "yq/agents/tests/Compress.h"
#include "yq/model/tests/ListLine.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::test::CWorkingFolder;
namespace ui = platform::ui;
using platform::db::Backend;
using testing::HasSubstr;
using testing::StartsWith;

TEST(SourceSelectionTexts, QuestionsNamesAndHistories)
{
    // The question leads with the term taken from the server's message ("within 3 days"), then
    // repeats that message whole, so the user sees both the plain wording and the ORA code.
    EXPECT_EQ(yqres::ExpiringQuestion("ORA-28002: the password will expire within 3 days"),
              "ORA- Your password will expire within 3 days  You should \nchange your password before it expires.\n\n"
              "ORA-28002: the password will expire within 3 days\nYES: To change password.\nNO: To not change password.");
    EXPECT_THAT(yqres::ExpiredQuestion("ORA-28001: the password has expired", "Tavrimo"),
                StartsWith("Your password has expired. You must change \nyour password before using the application "
                           "Tavrimo\n\nORA-28001"));
    EXPECT_EQ(CChangePassword::CharacterRuleText(),
              "Please do not use any of the following speical \ncharacters in your password.\n @, \", /");
    // Just the three characters @, " and / are refused. A backslash passes, and so does an empty
    // text, because this check looks at characters alone and not at length.
    for (const auto& [text, ok] : std::vector<std::pair<std::string, bool>>{
             {"Plain-pw1", true}, {"a@b", false}, {"a\"b", false}, {"a/b", false}, {"a\\b", true}, {"", true}})
        EXPECT_EQ(CChangePassword::HasNoForbiddenCharacters(text), ok) << text;
    // For kBadCredentials the fixed text is the answer and the blank server text adds nothing.
    EXPECT_EQ(CChangePassword::RefusalText(platform::db::kBadCredentials, "  "),
              "Login fails: please check your username/password.");
    // The server text is trimmed at both ends and "TNS incorrect" follows directly, with no
    // separator. Code 0 in the next check falls through to the general text that names username,
    // password and database alike.
    EXPECT_EQ(CChangePassword::RefusalText(platform::db::kServiceUnreachable, " ORA-12560: no such service "),
              "ORA-12560: no such serviceTNS incorrect");
    EXPECT_EQ(CChangePassword::RefusalText(0, ""), "Login fails: please check your username/password/database-tns.");

    // The code is a sum of bits: 65812 = 65536 + 256 + 16 + 4, four bits for four names. The names
    // come out in ascending order of their bits, so 256 alone gives "Vehicle" and the highest bit,
    // 65536, gives "Crash Avoidance" last.
    EXPECT_THAT(yqres::DatabaseNames(65812), testing::ElementsAre("Biomechanics", "Component", "Vehicle", "Crash Avoidance"));
    EXPECT_THAT(yqres::DatabaseNames(256), testing::ElementsAre("Vehicle"));
    EXPECT_EQ(yqres::DatabaseCodeFromName("Crash Avoidance"), 65536);
    // Lower-case "vehicle" gives 2, not the 256 that DatabaseNames turns into "Vehicle", so
    // callers must keep the spelling of the names exactly.
    EXPECT_EQ(yqres::DatabaseCodeFromName("vehicle"), 2);

    using List = std::vector<std::string>;
    // The chosen entry moves to the front and the others follow from last to first: with index 1
    // of a, b, c the result is b, then c, then a. Index -1 means nothing was chosen, so the whole
    // list is simply reversed, as the next check shows.
    EXPECT_EQ(yqres::HistoryAfterChoice({"C:\\a\\", "C:\\b\\", "C:\\c\\"}, 1), (List{"C:\\b\\", "C:\\c\\", "C:\\a\\"}));
    EXPECT_EQ(yqres::HistoryAfterChoice({"C:\\a\\", "C:\\b\\", "C:\\c\\", "C:\\d\\"}, -1),
              (List{"C:\\d\\", "C:\\c\\", "C:\\b\\", "C:\\a\\"}));
    // Only neighbours that are equal collapse into one. The last "a" stays because "b" stands
    // between it and the first, so the result can still hold the same text twice.
    EXPECT_EQ(yqres::WithoutRepeats({"a", "a", "b", "a"}), (List{"a", "b", "a"}));

    // std::tm counts years from 1900 and months from 0, so 118 and 2 mean March 2018. Hour 14 must
    // come out on the 12-hour clock as 02 PM, and the info text ends with a newline.
    std::tm t{};
    t.tm_year = 118;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    t.tm_sec = 9;
    const auto [app, info] = yqres::TrackingArguments("Tavrimo", "jdoe", t);
    EXPECT_EQ(app, "Track Application: Tavrimo");
    EXPECT_EQ(info, "Tavrimo|jdoe|03/05/2018 02:07:09 PM\n");
}

TEST(Markers, TheHighestDriveHoldingTheMarkerAndTheMessage)
{
    // Three drives are mapped to folders that each have a uds subfolder, but no marker file yet.
    // The subfolder alone must not count, so the first search answers '0', the value for "no drive
    // found".
    platform::test::STempDir home("markers");
    platform::CDriveMap drives;
    for (const char letter : {'C', 'E', 'F'}) {
        const fs::path root = home.path / std::string(1, letter);
        fs::create_directories(root / "uds");
        drives.SetFolder(letter, root);
    }
    EXPECT_EQ(yqres::FindDriveIn(yqres::kUdsDriveMarker, drives), '0');
    // C stays without the marker while E and F both get one. F wins because the highest letter is
    // taken, not the first hit from the start of the alphabet. An empty drive map gives '0' again.
    for (const char letter : {'E', 'F'})
        std::ofstream(home.path / std::string(1, letter) / "uds" / "IamZORVAyqDriverIdentifier") << "";
    EXPECT_EQ(yqres::FindDriveIn(yqres::kUdsDriveMarker, drives), 'F');
    EXPECT_EQ(yqres::FindDriveIn(yqres::kUdsDriveMarker, platform::CDriveMap{}), '0');

    const std::string message = yqres::DriveSearchMessage("fs1.example", "fs2.example");
    std::vector<std::string> lines;
    // Lines end with LF CR, in that order, so the separator is two characters and the next line
    // starts at end + 2. Text after the last separator would not reach the vector, which is why
    // the size check below also requires the message to end with one.
    for (std::size_t start = 0, end; (end = message.find("\n\r", start)) != std::string::npos; start = end + 2)
        lines.push_back(message.substr(start, end - start));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(message.size(), message.rfind("\n\r") + 2) << "every line ends with LF CR";
    EXPECT_EQ(lines[0], "Fails to find the dirve accommodating UDS files.");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], "Try to map a drive with \x93\\\\fs1.example\\UDS\x94 in the way below:");
    // The literal is split after \x93 because a hex escape takes in as many hex digits as follow:
    // the F of "Folder" would otherwise become part of the number. The bytes 0x93 and 0x94 are the
    // curly quotes of Windows-1252.
    EXPECT_EQ(lines[7], "4. In the \x93" "Folder:\x94 enter path: \x93\\\\fs2.example\\UDS\x94 into the edit-box.");
    EXPECT_EQ(lines[11], "please call or email the server administrator or related staff.");

    {
        // The data entry marker is looked for in the current working folder, so the test has to
        // enter the folder before asking. The same call changes its answer as soon as an empty
        // file of that name exists; the content does not matter.
        CWorkingFolder here(home.path);
        EXPECT_TRUE(yqres::IsDataEntryMarkerMissing());
        std::ofstream(home.path / yqres::kDataEntryMarker) << "";
        EXPECT_FALSE(yqres::IsDataEntryMarkerMissing());
    }
}

// What the tests of one back end share: a database with the test schemas, the
// profile and configuration folders, the working folder with the marker and
// the drive E with the UDS marker.
class SourceSelectionTest : public testing::TestWithParam<Backend> {
protected:
    // Prepares everything a dialog reads when it opens. The order matters: the skip comes first so
    // that an unavailable back end creates nothing, the environment is set before the application
    // object is asked for, and the database must exist before its service can be written to the
    // services file.
    void SetUp() override
    {
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        ui::test::Application();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(GetParam());
        WriteServices("TESTDB");
        fs::create_directories(m_home.path / "work");
        fs::create_directories(m_home.path / "e" / "uds");
        std::ofstream(m_home.path / "e" / "uds" / "IamZORVAyqDriverIdentifier") << "";
        // Maps drive E to the folder that has just received the UDS marker. This is why the tests
        // can expect 'E' as the UDS drive and "E:\" as the root of the directory.
        Profile().WriteProfileString("Drives", "E", (m_home.path / "e").string());
        // Whether the machine running the tests has a network is not under the test's control, so
        // it is recorded here and AnswerInternetWarning queues an answer only when the warning
        // will come.
        m_internet = platform::net::IsConnected();
    }

    // The services file of the configuration folder: the test database's service, the default one named.
    void WriteServices(const std::string& defaultName)
    {
        // The folder lies beneath the XDG_CONFIG_HOME set in SetUp. The file always describes the
        // service TESTDB; defaultName only fills the "default" line, so a name such as
        // NOSUCHSERVICE yields a default with no section behind it.
        const fs::path folder = m_home.path / "config" / "ZORVA Vazuderizuzuroz";
        fs::create_directories(folder);
        std::ofstream(folder / "services.ini")
            << "default = " << defaultName << "\n"
            << yqres::ServiceText(*m_db->Services().Find("TESTDB"));
    }
    static platform::CProfile& Profile() { return ui::test::Application().GetProfile(); }
    void MarkDataEntry() { std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << ""; }

    // Answers the next message box with the answer and keeps its text.
    void Answer(int answer, std::vector<std::string>* texts = nullptr)
    {
        // The handler is queued and runs later, when the next box opens, so the answer and the
        // pointer are captured by value. The vector behind texts must outlive the DoModal call
        // that brings the box up.
        m_driver.Push([answer, texts](ui::CModalRun& run) {
            if (texts != nullptr)
                texts->push_back(run.GetText());
            run.Press(answer);
        });
    }
    // The warning of a machine without network, when this one has none.
    void AnswerInternetWarning()
    {
        // Call this before queuing the handler of the dialog itself: handlers are used in the
        // order they were pushed, and the warning takes the first one.
        if (!m_internet)
            Answer(ui::IDOK);
    }

    // Declared first and so destroyed last: the database and the modal driver are gone before the
    // temporary folder is removed.
    platform::test::STempDir m_home{"srcsel"};
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    ui::CModalDriver m_driver;
    bool m_internet{true};
};

// One log-on case through the dialog's OK: the password typed, the answers of
// the boxes that follow in order (texts kept), and the outcome.
struct SLogonCase {
    const char* name;
    std::string password; // the account's
    // Left empty for an account whose password does not expire; otherwise counted from the start
    // of the test.
    std::optional<std::chrono::hours> validFor;
    std::string typed;
    std::vector<int> answers;
    // True when the log-on succeeds and OK ends the dialog; false when the dialog stays open and
    // the test has to cancel it.
    bool closes;
    const char* firstText;
};

// Runs each case with a fresh account and a fresh dialog, so that nothing typed or remembered in
// one case reaches the next except through the profile. The handler types, queues the answers and
// presses OK; the checks after DoModal then compare the outcome with the case.
TEST_P(SourceSelectionTest, LogonCasesOnTheDatabaseSource)
{
    using namespace std::chrono_literals;
    const auto now = std::chrono::system_clock::now();
    const SLogonCase cases[] = {
        {"good", "Good-pw1", std::nullopt, "Good-pw1", {}, true, ""},
        {"bad password", "Good-pw1", std::nullopt, "Wrong-pw1", {ui::IDOK}, false, "ORA-01017"},
        {"expiring in 3 days", "Soon-pw1", 72h + 1h, "Soon-pw1", {ui::IDNO}, true, "ORA- Your password will expire"},
        {"a password with @", "At@home1", std::nullopt, "At@home1", {ui::IDNO}, true, "Please do not use"},
    };
    CWorkingFolder here(m_home.path / "work");
    MarkDataEntry();
    int n = 0;
    for (const SLogonCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty for an account without expiry. The expiring case gets 73 hours: three full
        // days and one hour to spare, so the time the test itself takes cannot bring it under 72
        // hours.
        std::optional<std::chrono::system_clock::time_point> until;
        if (c.validFor)
            until = now + *c.validFor;
        // The counter keeps the requested names apart (src1, src2 and so on). AddAccount returns
        // the name to log on with, and that one is used from here on, not the one requested.
        const std::string user = m_db->AddAccount("src" + std::to_string(++n), c.password, until);
        Profile().WriteProfileString("Settings", "UserName", user);
        yqres::CSourceSelection dialog;
        auto database = std::make_shared<yq::CDatabase>();
        dialog.SetDatabase(database);
        dialog.SetTestTypes(260);
        std::vector<std::string> texts;
        AnswerInternetWarning();
        m_driver.Push([&](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Entry Selection, ZORVA QWT, US VUX");
            EXPECT_TRUE(dialog.IsDlgButtonChecked(yqres::IDC_DATABASE_SOURCE));
            EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_USER_NAME), user);
            if (n == 1)
                ui::test::SavePicture(run.GetWindow(), std::string("SourceSelection-A-") + platform::db::BackendName(GetParam()));
            dialog.SetDlgItemText(yqres::IDC_PASSWORD, c.typed);
            // The answers must be queued before OK is pressed, because the boxes open and close
            // inside that Press call. In the good case the list is empty and any box would show up
            // as an unexpected run.
            for (int answer : c.answers)
                Answer(answer, &texts);
            run.Press(ui::IDOK);
            // After a refused log-on the dialog is still running with its password edit emptied.
            // The handler has to press Cancel, which is the result DoModal returns for this case.
            if (!c.closes) {
                EXPECT_TRUE(run.IsRunning());
                EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_PASSWORD), "") << "the password is asked again";
                run.Press(ui::IDCANCEL);
            }
        });
        EXPECT_EQ(dialog.DoModal(), c.closes ? ui::IDOK : ui::IDCANCEL);
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
        ASSERT_EQ(texts.size(), c.answers.size());
        if (!texts.empty()) {
            EXPECT_THAT(texts.front(), StartsWith(c.firstText));
        }
        // These hold for the cancelled case too: the entry mode, the UDS drive and the directory
        // do not depend on a successful log-on. Only the agent, checked further down, does.
        EXPECT_EQ(dialog.GetEntryMode(), 'A');
        EXPECT_EQ(dialog.GetUdsDrive(), 'E');
        EXPECT_EQ(Profile().GetProfileString("Settings", "Drive"), "E");
        EXPECT_EQ(dialog.GetDirectory()->GetRoot(), "E:\\");
        if (c.closes) {
            auto agent = std::dynamic_pointer_cast<yq::CDataAgentOtl>(dialog.GetDataAgent());
            ASSERT_TRUE(agent);
            EXPECT_TRUE(agent->IsConnected());
            EXPECT_EQ(dialog.GetLoginValues().user, user);
            EXPECT_EQ(dialog.GetLoginValues().password, c.typed);
            EXPECT_EQ(dialog.GetLoginValues().service, "TESTDB");
            EXPECT_EQ(dialog.GetSelection(), 1);
            EXPECT_EQ(Profile().GetProfileString("Settings", "Selection"), "SS_DB");
        } else {
            EXPECT_FALSE(dialog.GetDataAgent());
        }
    }
    // Read once after all cases, so it covers each typed password, the wrong one included. The
    // user name may be remembered in the profile, a password may not.
    const std::string ini = platform::ReadTextFile(Profile().GetUserFile());
    for (const SLogonCase& c : cases)
        EXPECT_THAT(ini, testing::Not(HasSubstr(c.typed))) << "no password in the profile";
}

TEST_P(SourceSelectionTest, AnExpiredPasswordIsChangedThenLogsOn)
{
    CWorkingFolder here(m_home.path / "work");
    MarkDataEntry();
    // The end of validity lies an hour in the past, so the very first log-on meets an expired
    // password.
    const std::string user =
        m_db->AddAccount("expired", "Old-pw1", std::chrono::system_clock::now() - std::chrono::hours(1));
    Profile().WriteProfileString("Settings", "UserName", user);
    yqres::CSourceSelection dialog;
    std::vector<std::string> texts;
    AnswerInternetWarning();
    m_driver.Push([&](ui::CModalRun& run) {
        dialog.SetDlgItemText(yqres::IDC_PASSWORD, "Old-pw1");
        Answer(ui::IDYES, &texts);
        // Queued after the Yes to the question, since the change dialog opens as a result of it.
        // The handler makes three attempts in the one dialog: new and confirmed password differ in
        // case, both contain a slash, and both are acceptable.
        m_driver.Push([&](ui::CModalRun& change) {
            auto* dlg = change.GetDialog();
            EXPECT_EQ(change.GetCaption(), "Change Your Database Password");
            EXPECT_EQ(dlg->GetDlgItemText(yqres::IDC_CP_USER), user);
            EXPECT_EQ(dlg->GetDlgItemText(yqres::IDC_CP_PASSWORD), "Old-pw1");
            // Letter case counts: the mismatch empties both edits.
            dlg->SetDlgItemText(yqres::IDC_CP_NEW_PASSWORD, "New-pw1");
            dlg->SetDlgItemText(yqres::IDC_CP_CONFIRM, "new-pw1");
            Answer(ui::IDOK, &texts);
            change.Press(ui::IDOK);
            EXPECT_EQ(dlg->GetDlgItemText(yqres::IDC_CP_NEW_PASSWORD), "");
            EXPECT_EQ(dlg->GetDlgItemText(yqres::IDC_CP_CONFIRM), "");
            dlg->SetDlgItemText(yqres::IDC_CP_NEW_PASSWORD, "New/pw1");
            dlg->SetDlgItemText(yqres::IDC_CP_CONFIRM, "New/pw1");
            Answer(ui::IDOK, &texts);
            change.Press(ui::IDOK);
            dlg->SetDlgItemText(yqres::IDC_CP_NEW_PASSWORD, "New-pw1");
            dlg->SetDlgItemText(yqres::IDC_CP_CONFIRM, "New-pw1");
            ui::test::SavePicture(change.GetWindow(), "ChangePassword-3004");
            Answer(ui::IDOK, &texts);
            change.Press(ui::IDOK);
        });
        // This single press runs the question, the change dialog and its three message boxes.
        // Afterwards the log-on dialog is open again with an empty password edit: changing the
        // password does not log on by itself, so the new one is typed and OK pressed a second
        // time.
        run.Press(ui::IDOK);
        ASSERT_TRUE(run.IsRunning());
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_PASSWORD), "");
        dialog.SetDlgItemText(yqres::IDC_PASSWORD, "New-pw1");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_THAT(texts[0], StartsWith("Your password has expired."));
    EXPECT_EQ(texts[1], "Your new password and confirm new password \ndo not match.\n");
    EXPECT_EQ(texts[2], CChangePassword::CharacterRuleText());
    EXPECT_EQ(texts[3], "Your password has been changed successfully.");
    EXPECT_EQ(dialog.GetPassword(), "New-pw1");
}

TEST_P(SourceSelectionTest, AnUnknownServiceAndAWrongPasswordInTheChangeDialog)
{
    // Overwrites the file from SetUp before the dialog opens, so the default service is one that
    // has no entry. The account and its password are right; only the service makes the log-on
    // fail.
    WriteServices("NOSUCHSERVICE");
    CWorkingFolder here(m_home.path / "work");
    MarkDataEntry();
    const std::string user = m_db->AddAccount("unknown", "Some-pw1");
    Profile().WriteProfileString("Settings", "UserName", user);
    yqres::CSourceSelection dialog;
    std::vector<std::string> texts;
    AnswerInternetWarning();
    m_driver.Push([&](ui::CModalRun& run) {
        dialog.SetDlgItemText(yqres::IDC_PASSWORD, "Some-pw1");
        Answer(ui::IDOK, &texts);
        run.Press(ui::IDOK);
        EXPECT_TRUE(run.IsRunning());
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_THAT(texts[0], HasSubstr("12560"));

    // The second half drives the change dialog alone, with the service given by name. The old
    // password is wrong, so the change is refused by the database although the new password itself
    // passes the dialog's own checks.
    CChangePassword change;
    change.SetUserPassword(user, "Wrong-pw1");
    change.SetTns("TESTDB");
    m_driver.Push([&](ui::CModalRun& run) {
        change.SetDlgItemText(yqres::IDC_CP_NEW_PASSWORD, "New-pw1");
        change.SetDlgItemText(yqres::IDC_CP_CONFIRM, "New-pw1");
        Answer(ui::IDOK, &texts);
        run.Press(ui::IDOK);
        // The handler returns with the dialog still open, and DoModal then ends with IDCANCEL, as
        // checked below.
        EXPECT_TRUE(run.IsRunning());
    });
    // Takes effect in time although it stands after the Push: the handler runs only inside
    // DoModal.
    WriteServices("TESTDB");
    EXPECT_EQ(change.DoModal(), ui::IDCANCEL);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_THAT(texts[1], HasSubstr("ORA-01017"));
}

// The web and file sources use no database: one back end serves.
class SourceSelectionWebFilesTest : public SourceSelectionTest {};

TEST_P(SourceSelectionWebFilesTest, WithoutTheMarkerTheWebAndTheFiles)
{
    // MarkDataEntry is not called here, and the missing marker is what puts the dialog into mode
    // 'B', with the database source and the user name hidden.
    CWorkingFolder here(m_home.path / "work");
    platform::net::CTestServer server;
    Profile().WriteProfileString("WebService", "Address", server.GetBaseAddress());
    Profile().WriteProfileString("WebService", "AuthorityFile", server.GetAuthorityFile().string());
    {
        yqres::CSourceSelection dialog;
        AnswerInternetWarning();
        m_driver.Push([&](ui::CModalRun& run) {
            EXPECT_TRUE(dialog.IsDlgButtonChecked(yqres::IDC_WEB_SOURCE));
            EXPECT_FALSE(dialog.GetDlgItem(yqres::IDC_DATABASE_SOURCE)->IsWindowVisible());
            EXPECT_FALSE(dialog.GetDlgItem(yqres::IDC_USER_NAME)->IsWindowVisible());
            ui::test::SavePicture(run.GetWindow(), "SourceSelection-B-web");
            run.Press(ui::IDOK);
        });
        ASSERT_EQ(dialog.DoModal(), ui::IDOK);
        EXPECT_EQ(dialog.GetEntryMode(), 'B');
        auto web = std::dynamic_pointer_cast<yq::CDataAgentWeb>(dialog.GetDataAgent());
        ASSERT_TRUE(web);
        EXPECT_EQ(web->GetBaseAddress(), server.GetBaseAddress());
        EXPECT_EQ(fs::path(web->GetWorkFilePath()).filename(), "vostrane_temp");
        EXPECT_EQ(Profile().GetProfileString("Settings", "Selection"), "SS_WEB");
    }

    const fs::path archive = m_home.path / "archive";
    const fs::path folder = yq::tools::WriteFrontalTest(archive, 101, 3).evdataFolder;
    // The remembered folder does not exist, so the combo box starts empty. Since it was dropped,
    // the folder chosen below becomes FileData1, with a slash added at its end, and no FileData2
    // is written.
    Profile().WriteProfileString("FileDataSettings", "FileData1", (archive / "missing").string());
    yqres::CSourceSelection dialog;
    dialog.SetIncludeIp5(true);
    AnswerInternetWarning();
    m_driver.Push([&](ui::CModalRun& run) {
        // The first dialog stored SS_WEB as the selection, so the file source has to be clicked
        // here.
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
        EXPECT_TRUE(dialog.IsDlgButtonChecked(yqres::IDC_FOLDER_CHOICE));
        EXPECT_EQ(dialog.GetDlgItemText(yqres::IDC_FOLDER_CHOICE), "IP5 && EV5 && ASCII Signal data");
        EXPECT_EQ(dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_FOLDER)->GetCount(), 0) << "a missing folder is dropped";
        dialog.GetDlgItem(yqres::IDC_FOLDER)->SetWindowText(folder.string());
        ui::test::SavePicture(run.GetWindow(), "SourceSelection-B-files");
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    auto files = std::dynamic_pointer_cast<yq::CDataAgentFile>(dialog.GetDataAgent());
    ASSERT_TRUE(files);
    // The test of the folder, loaded with no number typed, has its number.
    EXPECT_EQ(files->GetTestNumber().GetTestNumber(), 101);
    ASSERT_TRUE(files->GetVehicleTest());
    EXPECT_EQ(files->GetVehicleTest()->GetTestNumber(), 101);
    EXPECT_FALSE(files->GetVehicleTest()->GetIntrusions().empty());
    EXPECT_EQ(dialog.GetSelection(), 3);
    EXPECT_EQ(Profile().GetProfileString("Settings", "Selection"), "SS_FILE");
    EXPECT_EQ(Profile().GetProfileString("FileDataSettings", "FileData1"), folder.string() + "/");
    EXPECT_FALSE(Profile().HasProfileValue("FileDataSettings", "FileData2"));
}

TEST_P(SourceSelectionTest, UsageIsTrackedWithBoundValues)
{
    // SetUp does not create the WWW_USER schema, so this test adds it, and only afterwards the
    // procedure that records the usage.
    for (const platform::db::CSchemaDef& schema : yq::TestDatabaseSchemas())
        if (schema.name == "WWW_USER")
            platform::db::CreateSchema(m_db->Admin(), schema);
    platform::db::CreateProcedure(m_db->Admin(), yq::UsageTrackingProcedure());
    const std::string user = m_db->AddAccount("tracker", "Tracker-pw1");
    const yqres::CLoginValues account(user, "Tracker-pw1", "TESTDB");
    using namespace std::chrono_literals;
    EXPECT_EQ(yqres::TrackApplicationUsage("Tavrimo", account, m_db->Services(), 10s), 0);
    // The name contains a quote and SQL text. It must arrive in the table character by character
    // as a value, which the second fetched row proves, and the table must still be there to be
    // read.
    EXPECT_EQ(yqres::TrackApplicationUsage("O'Neil'); DROP TABLE WWW_USER.USAGE; --", account, m_db->Services(), 10s), 0);
    EXPECT_EQ(yqres::TrackApplicationUsage("Tavrimo", yqres::CLoginValues(user, "Wrong-pw1", "TESTDB"),
                                           m_db->Services(), 10s),
              -1);
    // Descending order puts "Tavrimo" before "O'Neil", as T sorts after O. ReadText moves on by
    // one column per call, so the first call gives APP and the second INFO. The failed log-on
    // leaves no row, hence no third fetch.
    platform::db::CStatement rows(m_db->Admin(), "SELECT APP, INFO FROM WWW_USER.USAGE ORDER BY APP DESC");
    ASSERT_TRUE(rows.Fetch());
    EXPECT_EQ(rows.ReadText(), "Track Application: Tavrimo");
    EXPECT_THAT(rows.ReadText().value_or(""), testing::MatchesRegex("Tavrimo\\|[^|]*\\|[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} [AP]M\n"));
    ASSERT_TRUE(rows.Fetch());
    EXPECT_EQ(rows.ReadText(), "Track Application: O'Neil'); DROP TABLE WWW_USER.USAGE; --");
    EXPECT_FALSE(rows.Fetch());
}

// Every test of the suite runs once per back end, with the back end's name as suffix. GoogleTest
// accepts only letters, digits and underscores there. The derived web and file suite is not
// included and has its own instantiation.
INSTANTIATE_TEST_SUITE_P(Backends, SourceSelectionTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const auto& info) { return std::string(platform::db::BackendName(info.param)); });

// A temporary folder set on a drive stays a drive path for the web agent, which inflates its downloads in work
// folders made beneath the drive, and leaves none there.
TEST_P(SourceSelectionWebFilesTest, TheWebAgentInflatesInATemporaryFolderOnADrive)
{
    CWorkingFolder here(m_home.path / "work");
    platform::net::CTestServer server;
    Profile().WriteProfileString("WebService", "Address", server.GetBaseAddress());
    Profile().WriteProfileString("WebService", "AuthorityFile", server.GetAuthorityFile().string());
    const fs::path tmp = m_home.path / "t" / "tmp";
    fs::create_directories(tmp);
    Profile().WriteProfileString("Drives", "T", (m_home.path / "t").string());
    Profile().WriteProfileString("Settings", "", "T:\\TMP");
    yq::com::CSelection component;
    component.SetTestNumber(300);
    // The answer is one list line for component test 300, ended with CR LF and compressed, so
    // loading the list forces the agent to inflate it.
    server.SetAnswer("/database/QWT/transfer.aspx?DATABASE=comdb&FORMAT=DFL",
                     platform::net::CTestAnswer().Body(yq::test::Compress(yq::test::ListLine(component) + "\r\n")));
    yqres::CSourceSelection dialog;
    AnswerInternetWarning();
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_TRUE(dialog.IsDlgButtonChecked(yqres::IDC_WEB_SOURCE));
        run.Press(ui::IDOK);
    });
    ASSERT_EQ(dialog.DoModal(), ui::IDOK);
    auto web = std::dynamic_pointer_cast<yq::CDataAgentWeb>(dialog.GetDataAgent());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->GetWorkFilePath(), "T:\\TMP\\vostrane_temp");
    ASSERT_TRUE(web->LoadTestList(16)) << web->GetErrorText();
    ASSERT_EQ(web->GetComTestList().size(), 1u);
    EXPECT_EQ(web->GetComTestList()[0]->GetTestNumber(), 300);
    // The list has been loaded by now, so anything the agent unpacked beneath the folder must
    // already be removed, while the agent itself still exists.
    EXPECT_TRUE(fs::is_empty(tmp));
}

TEST_P(SourceSelectionWebFilesTest, AWorkingFolderThatIsGoneOffersTheWebAndTheFilesInARow)
{
    const fs::path gone = m_home.path / "gone";
    fs::create_directories(gone);
    // The folder must exist when it is entered and is deleted only then. On POSIX systems the
    // process keeps running in a deleted folder, but its path can no longer be found, and this
    // selects mode 'W'.
    CWorkingFolder here(gone);
    fs::remove(gone);
    yqres::CSourceSelection dialog;
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "ZORVA QWT R&D Database, US VUX");
        EXPECT_TRUE(dialog.IsDlgButtonChecked(yqres::IDC_WEB_SOURCE));
        EXPECT_FALSE(dialog.GetDlgItem(yqres::IDC_DATABASE_SOURCE)->IsWindowVisible());
        ui::test::SavePicture(run.GetWindow(), "SourceSelection-W");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(dialog.GetEntryMode(), 'W');
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty()) << "no internet check in this mode";
}

INSTANTIATE_TEST_SUITE_P(Embedded, SourceSelectionWebFilesTest, testing::Values(Backend::Sqlite),
                         [](const auto& info) { return std::string(platform::db::BackendName(info.param)); });

TEST(UsageTracking, TheAccountFileIsTheOwnersAloneAndAStuckServerIsNotWaitedFor)
{
    platform::test::STempDir home("tracking");
    const fs::path file = home.path / yqres::kTrackingFile;
    // The line starting with a semicolon is a comment. The password contains an equals sign
    // itself, so a line may be split only at its first one: "Secret=pw1" has to come back whole.
    std::ofstream(file) << "; the tracking account\nuser = tracker\npassword = Secret=pw1\nservice = SHARED\n";
    ::chmod(file.c_str(), 0644);
    EXPECT_FALSE(yqres::ReadTrackingAccount(file)) << "others may read it";
    ::chmod(file.c_str(), 0600);
    const std::optional<yqres::CLoginValues> account = yqres::ReadTrackingAccount(file);
    ASSERT_TRUE(account);
    EXPECT_EQ(account->user, "tracker");
    EXPECT_EQ(account->password, "Secret=pw1");
    EXPECT_EQ(account->service, "SHARED");
    EXPECT_FALSE(yqres::ReadTrackingAccount(home.path / "missing.ini"));

    // A listener that accepts and never answers.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // No accept call follows: once listen is active the kernel completes connections from the
    // backlog, so a client gets connected and then waits for a reply that does not come.
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The port is still 0 from the initialisation, so the system picks a free one. The getsockname
    // call below reads it back, and ntohs turns it into host order for the service text.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 4), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    platform::db::CServiceDirectory services;
    services.AddText("[STUCK]\nbackend = postgresql\nhost = 127.0.0.1\nport = " + std::to_string(ntohs(address.sin_port)) +
                         "\ndbname = none\n",
                     home.path, "test");
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(yqres::TrackApplicationUsage("Tavrimo", yqres::CLoginValues("tracker", "pw", "STUCK"), services,
                                           std::chrono::milliseconds(500)),
              -1);
    // The call may wait 500 ms and must then report -1, the same value as for a failed log-on. Two
    // seconds leave room for a slow machine while still showing that the limit was kept.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ::close(listener); // the waiting worker's connection is reset and it ends
}

} // namespace

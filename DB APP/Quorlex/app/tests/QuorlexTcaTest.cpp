// Quorlex's document on crash-avoidance tests of the embedded test database: one log-on, the TRACK check,
// records and channel file, the messages of a failed load, the tree, plot arrays and titles.
#include "DB APP/Quorlex/app/MainFrm.h"
#include "DB APP/Quorlex/app/QuorlexDoc.h"
#include "DB APP/Quorlex/app/QuorlexView.h"
#include "DB APP/Quorlex/app/Resource.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/TreeClick.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleTcaTest.h"
#include "yq/model/Database.h"
#include "yqres/selection/UsageTracking.h"

#include <QApplication>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
using namespace quorlex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class QuorlexTcaTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The services file of this test's own configuration folder names the embedded database.
        const char* home = std::getenv("XDG_CONFIG_HOME");
        m_savedHome = home != nullptr ? std::optional<std::string>(home) : std::nullopt;
        ::setenv("XDG_CONFIG_HOME", (m_folder.path / "config").c_str(), 1);
        fs::create_directories(m_folder.path / "config" / "ZORVA Vazuderizuzuroz");
        yq::tools::CreateTestSchemas(m_db.Admin());
        m_user = m_db.AddAccount("tca", "Tca-pw1");
        yq::tools::GrantTestSchemas(m_db.Admin(), m_user);
        std::ofstream(m_folder.path / "config" / "ZORVA Vazuderizuzuroz" / "services.ini")
            << "default = TESTDB\n" << yqres::ServiceText(*m_db.Services().Find("TESTDB"));

        // Test 1234 with its channel file on drive E; 1300 without one; 77 still in work.
        yq::tools::FillTcaSampleTest(m_sample);
        m_channelFile = yq::tools::WriteTcaSampleTest(m_folder.path / "e", m_sample);
        yq::tools::StoreTcaTest(m_db.Admin(), m_sample);
        m_sample.SetTestNumber(1300);
        yq::tools::StoreTcaTest(m_db.Admin(), m_sample);
        m_sample.SetTestNumber(1234);
        platform::db::CStatement(m_db.Admin(), "INSERT INTO TCADB.TRACK (TSTNO, STATUS) VALUES (77, 'WORKING')").Execute();
        m_db.Admin().Commit();

        ui::test::Application();
        platform::CProfile& profile = ui::CWinApp::Get()->GetProfile();
        profile.WriteProfileString("Drives", "E", (m_folder.path / "e").string());
        profile.WriteProfileString("Setting", "SpawnPath", (m_folder.path / "spawn").string() + "/");
        fs::create_directories(m_folder.path / "spawn");
        AddQuorlexProgramResources();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CQuorlexDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CQuorlexView>());
        m_doc = dynamic_cast<CQuorlexDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        m_frame->GetFrameWindow()->resize(1200, 700);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_template.reset();
        if (ui::CWinApp::Get() != nullptr) {
            ui::CWinApp::Get()->GetProfile().DeleteProfileValue("Drives", "E");
            ui::CWinApp::Get()->GetProfile().DeleteProfileValue("Login", "AliasServiceName");
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
        }
        if (m_savedHome)
            ::setenv("XDG_CONFIG_HOME", m_savedHome->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    void Open(int number, const std::string& password = "Tca-pw1")
    {
        CChosenTest chosen;
        chosen.selection = 1;
        chosen.databaseCode = yq::CDatabase::kCrashAvoidance;
        chosen.testNumber = number;
        if (!password.empty())
            chosen.login = yqres::CLoginValues(m_user, password, "TESTDB");
        m_doc->OpenChosenTest(std::move(chosen));
        QApplication::processEvents();
    }

    // The tree's labels, one a line, indented by depth (all items opened).
    std::vector<std::string> Labels()
    {
        std::vector<std::string> lines;
        ui::CTreeCtrl& tree = m_frame->GetTreeView()->GetTreeCtrl();
        const std::function<void(ui::HTREEITEM, int)> walk = [&](ui::HTREEITEM item, int depth) {
            for (; item != nullptr; item = tree.GetNextSiblingItem(item)) {
                lines.push_back(std::string(2 * depth, ' ') + tree.GetItemText(item));
                walk(tree.GetChildItem(item), depth + 1);
            }
        };
        walk(tree.GetRootItem(), 0);
        return lines;
    }

    void Click(int position)
    {
        CQuorlexView* view = m_frame->GetTreeView();
        ASSERT_TRUE(ui::ClickStateImage(view->GetTreeCtrl(), view->FindChannel(position))) << position;
        QApplication::processEvents();
    }

    // Runs the action and answers the texts of the message boxes it showed.
    std::vector<std::string> Told(const std::function<void()>& action, int expected)
    {
        ui::CModalDriver driver;
        std::vector<std::string> texts;
        for (int i = 0; i < expected; ++i)
            driver.Push([&](ui::CModalRun& run) {
                texts.push_back(run.GetText());
                run.Press(ui::IDOK);
            });
        action();
        EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
        EXPECT_EQ(driver.GetPendingCount(), 0u);
        return texts;
    }

    platform::test::STempDir m_folder{"quorlex-tca"};
    std::optional<std::string> m_savedHome;
    platform::db::test::CTestDatabase m_db{platform::db::Backend::Sqlite};
    std::string m_user;
    yq::CTcaData m_sample;
    fs::path m_channelFile;
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CQuorlexDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
};

TEST_F(QuorlexTcaTest, OneLogOnServesTheLoadsAndTheCheckedChannelsAreDrawn)
{
    EXPECT_THAT(Told([&] { Open(1234); }, 0), testing::IsEmpty());
    EXPECT_THAT(Labels(), ElementsAre("2022 ALDERA SERENO", "  Subject vehicle", "    Acceleration", "      Curve 3: G'S",
                                      "    Range", "      Curve 1: METERS", "    Speed", "      Curve 2: METERS/SECOND",
                                      "2019 KOVANT TRAMA", "  No Sub-Type", "    Speed", "      Curve 4: METERS/SECOND"));
    EXPECT_EQ(m_doc->m_tcaInstrumentCount, 4);
    EXPECT_THAT(m_doc->m_tcaFilePath, HasSubstr("t01234"));

    // Range and speed: both blocks of 500 points, with their times; mixed units.
    Click(0);
    Click(1);
    EXPECT_THAT(m_doc->m_checkedNumbers, ElementsAre(0, 1));
    EXPECT_TRUE(m_doc->m_curves.empty());
    ASSERT_EQ(m_doc->m_plot.curveCount, 2);
    ASSERT_EQ(m_doc->m_plot.pointCount, 500);
    const auto& range = m_sample.GetInsts()[0].Samples;
    const auto& speed = m_sample.GetInsts()[1].Samples;
    for (const int p : {0, 250, 499}) {
        EXPECT_NEAR(m_doc->m_plot.y[m_doc->m_plot.Index(0, p)], range[p], 1e-4) << p;
        EXPECT_NEAR(m_doc->m_plot.y[m_doc->m_plot.Index(1, p)], speed[p], 1e-4) << p;
        EXPECT_NEAR(m_doc->m_plot.x[m_doc->m_plot.Index(1, p)], p * 0.01, 1e-9) << p;
    }
    EXPECT_EQ(m_doc->m_titles.yLabel, "Mixed Y Axis Units");
    EXPECT_EQ(m_doc->m_titles.xLabel, "SECONDS");
    EXPECT_EQ(m_doc->m_titles.subtitle, m_sample.GetInsts()[0].SIGNALNAME + "\t" + m_sample.GetInsts()[1].SIGNALNAME + "\t");
    EXPECT_NE(m_doc->m_hChart, 0u);
    // The signal commands work on signals, which such a test has not.
    ui::CCmdUI state(ID_FILTER_CFC60);
    m_frame->OnCmdMsg(ID_FILTER_CFC60, ui::CmdMsg::Update, &state);
    EXPECT_FALSE(state.m_enabled.value_or(true));
    ui::test::SavePicture(m_frame->GetFrameWindow(), "quorlex-crash-avoidance");

    // The speed alone: its name, and its extremes at sample indexes.
    Click(0);
    EXPECT_EQ(m_doc->m_titles.title, "Channel: " + m_sample.GetInsts()[1].SIGNALNAME);
    EXPECT_EQ(m_doc->m_titles.yLabel, "METERS/SECOND");
    EXPECT_THAT(m_doc->m_titles.subtitle, StartsWith("Ymin 0.000 @ 43"));
    EXPECT_THAT(m_doc->m_titles.subtitle, testing::EndsWith(", Ymax 20.000 @ 0.00"));

    // The password is not kept once the log-on is made.
    EXPECT_EQ(m_doc->GetChosenTest().login.password, "");
    EXPECT_EQ(m_doc->GetChosenTest().login.user, m_user);

    // Time to collision: the program of the spawn folder gets the test's channel file as its one argument.
    const fs::path mirevo = m_folder.path / "spawn" / "Mirevo";
    platform::WriteFileAtomic(mirevo, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.txt\"\n");
    fs::permissions(mirevo, fs::perms::owner_all);
    ui::CCmdUI ttc(ID_INJURY_TTC);
    m_frame->OnCmdMsg(ID_INJURY_TTC, ui::CmdMsg::Update, &ttc);
    EXPECT_TRUE(ttc.m_enabled.value_or(false));
    m_frame->OnCmdMsg(ID_INJURY_TTC, ui::CmdMsg::Command, nullptr);
    const fs::path args = m_folder.path / "spawn" / "args.txt";
    for (int i = 0; i < 300 && (!fs::exists(args) || fs::file_size(args) == 0); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(platform::ReadFileText(args, 4096), m_doc->m_tcaFilePath + "\n");

    // The next load keeps the connection: the password given no longer matters.
    EXPECT_THAT(Told([&] { Open(1234, "wrong"); }, 0), testing::IsEmpty());
    EXPECT_EQ(Labels().size(), 12u);

    // A test in work: told, and the tree shows nothing of the test before.
    EXPECT_THAT(Told([&] { Open(77); }, 1), ElementsAre("Data for test 77"));
    EXPECT_THAT(Labels(), ElementsAre("No TCA data found."));

    // A test without its channel file: told with the folder looked in, its records listed.
    EXPECT_THAT(Told([&] { Open(1300); }, 1),
                ElementsAre("Fail to read curve data for 1300\nNo channel file of the test was found in "
                            "E:\\uds\\tcadb\\t00000\\t01300\\t01300\\"));
    EXPECT_EQ(Labels().size(), 12u);
    EXPECT_EQ(m_doc->m_tcaFilePath, "");
}

TEST_F(QuorlexTcaTest, TheChannelFileIsReadFromBeneathTheDriveOnly)
{
    // The test's channel file becomes a link: out of drive E to a file of 3 bytes and to a copy of the
    // file, then to a copy in another folder of the drive.
    const fs::path outside = m_folder.path / "outside";
    fs::create_directories(outside);
    platform::WriteFileAtomic(outside / "short.uds", std::string("abc"));
    fs::copy_file(m_channelFile, outside / "copy.uds");
    fs::create_directories(m_folder.path / "e" / "store");
    fs::copy_file(m_channelFile, m_folder.path / "e" / "store" / "copy.uds");
    for (const fs::path& target : {outside / "short.uds", outside / "copy.uds"}) {
        SCOPED_TRACE(target);
        fs::remove(m_channelFile);
        fs::create_symlink(target, m_channelFile);
        EXPECT_THAT(Told([&] { Open(1234); }, 1),
                    ElementsAre("Fail to read curve data for 1234\nNo channel file of the test was found in "
                                "E:\\uds\\tcadb\\t00000\\t01200\\t01234\\"));
        EXPECT_EQ(m_doc->m_tcaFilePath, "");
    }
    fs::remove(m_channelFile);
    fs::create_symlink(m_folder.path / "e" / "store" / "copy.uds", m_channelFile);
    EXPECT_THAT(Told([&] { Open(1234); }, 0), testing::IsEmpty());
    EXPECT_EQ(m_doc->m_tcaInstrumentCount, 4);
    EXPECT_EQ(fs::path(m_doc->m_tcaFilePath), m_channelFile);
}

// A damaged channel file is told by its name on the drive and a plain reason, after the text of the failed load;
// nothing of the reader's own report (its functions, the places in the file) reaches the user.
TEST_F(QuorlexTcaTest, ADamagedChannelFileIsToldByItsNameAndAPlainReason)
{
    const std::string good = platform::ReadFileText(m_channelFile);
    const std::string shown = "E:\\uds\\tcadb\\t00000\\t01200\\t01234\\" + m_channelFile.filename().string();
    const std::string failed =
        "Fail to read curve data for 1234\nFailure to parse the file: " + shown + " for reading.\n";
    std::string noNumber = good;
    // The first sample of the first curve: after its tag "#CURVE 001".
    const std::size_t firstSample = noNumber.find("#CURVE 001") + 10;
    ASSERT_NE(firstSample, std::string::npos + 10);
    noNumber.replace(firstSample, 4, std::string("\x00\x00\xc0\x7f", 4));
    const struct {
        const char* name;
        std::string bytes;
        std::string told; // empty: the channels are read
    } cases[] = {
        {"empty", "", failed + "The file of 0 bytes is too short for the data it names."},
        {"cut in its samples", good.substr(0, good.size() / 2),
         failed + "The file of " + std::to_string(good.size() / 2) + " bytes is too short for the data it names."},
        {"of another kind", "TCAUDS2018  " + good.substr(12), failed + "File format is not TCAUDS2018"},
        {"without its end", good.substr(0, good.size() - 4) + "#EN ", failed + "Couldn't reach ender accurately"},
        {"a sample that is no number", noNumber,
         "The channel file " + shown + " holds 1 value that is no number; it is read as 0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WriteFileAtomic(m_channelFile, c.bytes);
        const auto told = Told([&] { Open(1234); }, 1);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], c.told);
        EXPECT_EQ(told[0].find("CTcaUDS"), std::string::npos);
        EXPECT_EQ(told[0].find("at byte"), std::string::npos);
        // The records are listed all the same.
        EXPECT_EQ(Labels().size(), 12u);
    }
}

TEST_F(QuorlexTcaTest, WithoutTheSelectionsLogOnNoLogOnIsTried)
{
    Open(1234);
    EXPECT_EQ(Labels().size(), 12u);
    // A new document's first load without log-on values: nothing tried, the container emptied.
    m_template.reset();
    m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CQuorlexDoc>(),
                                                          ui::RuntimeClass<CMainFrame>(), ui::RuntimeClass<CQuorlexView>());
    m_doc = dynamic_cast<CQuorlexDoc*>(m_template->OpenDocumentFile({}));
    m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
    EXPECT_THAT(Told([&] { Open(1234, ""); }, 1), ElementsAre("Fails to login"));
    EXPECT_THAT(Labels(), ElementsAre("No TCA data found."));
    // A wrong password: the server's text, then the program's.
    const auto told = Told([&] { Open(1234, "wrong"); }, 2);
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1], "Fails to login");
    // The alias KWV stands for the service the setting names.
    ui::CWinApp::Get()->GetProfile().WriteProfileString("Login", "AliasServiceName", "TESTDB");
    CChosenTest chosen;
    chosen.selection = 1;
    chosen.databaseCode = yq::CDatabase::kCrashAvoidance;
    chosen.testNumber = 1234;
    chosen.login = yqres::CLoginValues(m_user, "Tca-pw1", "KWV");
    EXPECT_THAT(Told([&] { m_doc->OpenChosenTest(std::move(chosen)); }, 0), testing::IsEmpty());
    EXPECT_EQ(Labels().size(), 12u);
}

} // namespace

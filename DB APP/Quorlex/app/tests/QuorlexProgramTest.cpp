// The installed Quorlex program run as a user runs it, answered by a script: the test selection at start, a test of local files opened, Cancel, the main window's picture.
#include "platform/base/FileIO.h"
#include "platform/base/tests/InChild.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleTcaTest.h"
#include "yq/tca/TcaData.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/signal/Points.h"
#include "yq/signal/tests/PointTexts.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class QuorlexProgramTest : public testing::Test {
protected:
    static fs::path Picture(const std::string& name)
    {
        const fs::path picture = platform::ui::test::PictureFolder() / name;
        fs::remove(picture);
        return picture;
    }

    // Runs the installed program by its name in the work folder with the script; the profile offers local files unless given.
    platform::CProgramResult Run(const std::string& script, const std::vector<std::string>& arguments = {},
                                 const std::string& profile = "[Settings]\nSelection=SS_FILE\nDatabase=vehdb\n")
    {
        m_program.WriteProfile(profile);
        return m_program.Run(script, std::chrono::seconds(30), arguments);
    }

    // Test 101 of the sample archive copied as the folder v00101 of the home, as a user keeps a test of local files.
    fs::path LocalTest101()
    {
        const auto archive = yq::tools::WriteSampleArchive(m_program.Home() / "archive");
        const fs::path folder = m_program.Home() / "v00101";
        for (const auto& test : archive)
            if (test.testNumber == 101)
                fs::copy(test.evdataFolder, folder);
        EXPECT_TRUE(fs::exists(folder / "v00101.ev5"));
        return folder;
    }

    // The script's steps that open the test of the folder of local files in the selection at start.
    static std::string SelectFolder(const fs::path& folder)
    {
        return "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
               std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\n";
    }

    platform::ui::test::CInstalledProgram m_program{"Quorlex", "quorlex-program"};
};

TEST_F(QuorlexProgramTest, StartsIntoTheTestSelectionAndShowsTheChosenTestsTree)
{
    const auto archive = yq::tools::WriteSampleArchive(m_program.Home() / "archive");
    fs::path folder;
    for (const auto& test : archive)
        if (test.testNumber == 101)
            folder = test.evdataFolder;
    ASSERT_FALSE(folder.empty());
    const fs::path picture = Picture("quorlex-program.png");
    const platform::CProgramResult run =
        Run(SelectFolder(folder) + "picture " + picture.string() + "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

TEST_F(QuorlexProgramTest, LogsOnToTheTestDatabaseAndDrawsTheChannelsCheckedInTheTree)
{
    // The sample archive on drive E and in the embedded database, a reader account, a data-entry workstation.
    const fs::path root = m_program.Home() / "e";
    const auto tests = yq::tools::WriteSampleArchive(root);
    std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("quorlex", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), tests);
    std::ofstream(m_program.ProfileFolder() / "services.ini")
        << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    std::ofstream(m_program.Home() / "work" / yqres::kDataEntryMarker) << "";
    m_program.SetInput("Script-pw1\n");

    const fs::path picture = Picture("quorlex-installed-database.png");
    const std::string tree = "click " + std::to_string(platform::ui::AFX_IDW_PANE_FIRST) + " 2022 ALDERA SERENO > LEFT FRONT SEAT > ";
    const std::string script = "dialog 3009\nset " + std::to_string(yqres::IDC_PASSWORD) +
                               " <&0\npress 1\ndialog 3010\nset " +
                               std::to_string(yqres::IDC_DS_TEST_NUMBER) + " 101\npress 1\n" + tree +
                               "HEAD CG > G'S X - LOCAL\n" + tree + "CHEST > G'S X - LOCAL\npicture " + picture.string() +
                               "\nexit\n";
    const platform::CProgramResult run =
        Run(script, {},
            "[Settings]\nSelection=SS_DB\nDatabase=vehdb\nUserName=" + user + "\n[Drives]\nE=" + root.string() + "\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);

    // A channel the tree does not have fails the run by its name.
    const platform::CProgramResult wrong = Run(
        "timeout 5\n" + script.substr(0, script.find("click")) + tree + "HEAD CG > G'S Q - LOCAL\nexit\n", {},
        "[Settings]\nSelection=SS_DB\nDatabase=vehdb\nUserName=" + user + "\n[Drives]\nE=" + root.string() + "\n");
    EXPECT_EQ(wrong.m_exitStatus, 2);
    EXPECT_NE(wrong.m_output.find("no item \"G'S Q - LOCAL\""), std::string::npos) << wrong.m_output;
}

TEST_F(QuorlexProgramTest, ACrashAvoidanceTestIsReadFromItsTablesAndItsChannelFile)
{
    // The crash-avoidance sample test in its folder on drive E and in TCADB, a reader account.
    const fs::path root = m_program.Home() / "e";
    yq::CTcaData tca;
    yq::tools::FillTcaSampleTest(tca);
    yq::tools::WriteTcaSampleTest(root, tca);
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("quorlex", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreTcaTest(db.Admin(), tca);
    std::ofstream(m_program.ProfileFolder() / "services.ini")
        << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    std::ofstream(m_program.Home() / "work" / yqres::kDataEntryMarker) << "";
    m_program.SetInput("Script-pw1\n");

    const fs::path picture = Picture("quorlex-installed-crash-avoidance.png");
    const std::string tree = "click " + std::to_string(platform::ui::AFX_IDW_PANE_FIRST) +
                             " 2022 ALDERA SERENO > Subject vehicle > ";
    const std::string script = "dialog 3009\nset " + std::to_string(yqres::IDC_PASSWORD) +
                               " <&0\npress 1\ndialog 3010\nset " +
                               std::to_string(yqres::IDC_DS_TEST_NUMBER) + " 1234\npress 1\n" + tree +
                               "Range > Curve 1: METERS\n" + tree + "Speed > Curve 2: METERS/SECOND\npicture " +
                               picture.string() + "\nexit\n";
    const platform::CProgramResult run =
        Run(script, {},
            "[Settings]\nSelection=SS_DB\nDatabase=tcadb\nUserName=" + user + "\n[Drives]\nE=" + root.string() + "\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

// The most memory any program this process ran and waited for took at once.
std::uint64_t LargestChildBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
}

TEST_F(QuorlexProgramTest, APointChannelAtTheLimitsOfItsFileOpensWithinAGigabyteAndOnePointMoreIsRefused)
{
    // Test 101 of local files: its channel 1 a file of the largest size and the most
    // points (three values each), channel 2 one point more, channel 3 the largest
    // size of one-digit lines (16 million points).
    const fs::path folder = LocalTest101();
    const std::size_t most = yq::CPoints::kMaxPoints;
    platform::WriteFileAtomic(folder / "v00101.001", yq::test::PointTextAtTheLimits());
    platform::WriteFileAtomic(folder / "v00101.002", yq::test::PointLines(most + 1, "1 2 3"));
    platform::WriteFileAtomic(folder / "v00101.003", yq::test::PointLines(yq::CPoints::kMaxFileBytes / 2, "1"));
    const std::string open = SelectFolder(folder) + "click " + std::to_string(platform::ui::AFX_IDW_PANE_FIRST) +
                             " 2022 71 12 > 01 > HDCG > G'S ";

    const fs::path picture = Picture("quorlex-point-channel-at-the-limits.png");
    const platform::CProgramResult run = Run(open + "XL\npicture " + picture.string() + "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    EXPECT_EQ(run.m_output.find("message box"), std::string::npos) << run.m_output;
    EXPECT_FALSE(QImage(QString::fromStdString(picture.string())).isNull());

    // The message names the file and the limit; the unanswered message box is closed.
    for (const int curve : {2, 3}) {
        SCOPED_TRACE(curve);
        const platform::CProgramResult refused = Run(open + (curve == 2 ? "YL" : "ZL") + "\nexit\n");
        EXPECT_EQ(refused.m_exitStatus, 0) << refused.m_output;
        const std::string file = (folder / ("v00101.00" + std::to_string(curve))).string();
        EXPECT_NE(refused.m_output.find("Curve Number: " + std::to_string(curve) + ": Failure to read file: " + file +
                                        " holds more than " + std::to_string(most) + " points."),
                  std::string::npos)
            << refused.m_output;
    }
    EXPECT_LT(LargestChildBytes(), std::uint64_t{1} << 30);
}

// A local test whose files its readers refuse: the user is told each file by its name and why, the test file when
// the test is opened, a point file without points when its channel is checked.
TEST_F(QuorlexProgramTest, AFileOfALocalTestThatCannotBeReadIsToldByItsName)
{
    const fs::path folder = LocalTest101();
    const std::string select = SelectFolder(folder);

    platform::WriteFileAtomic(folder / "v00101.001", std::string());
    const platform::CProgramResult empty = Run(select + "click " + std::to_string(platform::ui::AFX_IDW_PANE_FIRST) +
                                               " 2022 71 12 > 01 > HDCG > G'S XL\nexit\n");
    EXPECT_EQ(empty.m_exitStatus, 0) << empty.m_output;
    EXPECT_NE(empty.m_output.find("Curve Number: 1: No Information.\nThe channel file holds no points: " +
                                  (folder / "v00101.001").string()),
              std::string::npos)
        << empty.m_output;

    platform::WriteFileAtomic(folder / "v00101.ev5", std::string("----- TEST -----\n1|2\n"));
    const platform::CProgramResult damaged = Run(select + "exit\n");
    EXPECT_EQ(damaged.m_exitStatus, 0) << damaged.m_output;
    EXPECT_NE(damaged.m_output.find("Failure to parse the file: " + (folder / "v00101.ev5").string() +
                                    " for reading.\nTest pipe count is 1 and not 19."),
              std::string::npos)
        << damaged.m_output;
}

// Where /proc is not mounted (a container or chroot) the program cannot find its own folder, which holds the
// programs it starts: it says so, on standard error and in a message box, and ends.
TEST_F(QuorlexProgramTest, WithoutProcItSaysWhatIsMissingAndEnds)
{
    const std::string wrong =
        platform::test::EndingWithoutProc(m_program.Executable(), "Quorlex", m_program.WriteScript("", false));
    if (wrong.rfind(platform::test::kCannotHere, 0) == 0)
        GTEST_SKIP() << wrong;
    EXPECT_EQ(wrong, "");
}

// A document named on the command line that is not there: the user is told which, as he typed it, and why.
TEST_F(QuorlexProgramTest, ADocumentOnTheCommandLineThatIsNotThereIsToldByItsName)
{
    const platform::CProgramResult run = Run("exit\n", {"nosuch.qdoc"});
    EXPECT_NE(run.m_output.find("Failed to open document.\nCannot open \"nosuch.qdoc\": No such file or directory"),
              std::string::npos)
        << run.m_output;
}

TEST_F(QuorlexProgramTest, CancelLeavesAnEmptyWindowAndAFileOnTheCommandLineIsNotRead)
{
    platform::WriteFileAtomic(m_program.Home() / "some.txt", "not read");
    const platform::CProgramResult run =
        Run("dialog 3009\npress 2\nexit\n", {(m_program.Home() / "some.txt").string()});
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    // A script that expects another dialog fails the run.
    const platform::CProgramResult wrong = Run("timeout 3\ndialog 3010\npress 2\nexit\n");
    EXPECT_EQ(wrong.m_exitStatus, 2) << wrong.m_output;
}

} // namespace

// The installed program run by its name, offscreen, answered by a script: the test selection at start, a sample
// biomechanics test of local files and a vehicle occupant of the embedded sample database evaluated, pictures of
// the main window, and its end.
#include "platform/base/tests/InChild.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class TavrimoScriptTest : public testing::Test {
protected:
    // Runs the program by its name in the work folder with the script; the
    // profile offers local files of that database unless it is given.
    platform::CProgramResult Run(const std::string& database, const std::string& script, std::string profile = {})
    {
        if (profile.empty())
            profile = "[Settings]\nSelection=SS_FILE\nDatabase=" + database + "\n";
        m_program.WriteProfile(profile);
        return m_program.Run(script, std::chrono::seconds(30));
    }

    platform::ui::test::CInstalledProgram m_program{"Tavrimo", "tavrimo-script"};
};

TEST_F(TavrimoScriptTest, StartsWithTheTestSelectionEvaluatesTheChosenTestAndEnds)
{
    const auto tests = yq::tools::WriteSampleArchive(m_program.Home() / "archive");
    fs::path folder;
    for (const auto& test : tests)
        if (test.testNumber == 201)
            folder = test.evdataFolder;
    ASSERT_FALSE(folder.empty());
    const fs::path picture = platform::ui::test::PictureFolder() / "tavrimo-installed-sled.png";
    const platform::CProgramResult run =
        Run("biodb", "dialog 3009\npress " + std::to_string(yqres::IDC_FILE_SOURCE) + "\nset " +
                         std::to_string(yqres::IDC_FOLDER) + " " + folder.string() + "\npress 1\ndialog " +
                         std::to_string(yqres::IDD_ERROR_DIALOG) + "\npress 1\npicture " + picture.string() +
                         "\nexit\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);

    // Cancel at the start leaves the empty window; a script that expects another dialog fails the run.
    EXPECT_EQ(Run("vehdb", "dialog 3009\npress 2\nexit\n").m_exitStatus, 0);
    EXPECT_EQ(Run("vehdb", "timeout 5\ndialog 3010\npress 2\nexit\n").m_exitStatus, 2);
}

// Where /proc is not mounted (a container or chroot) the program cannot find its own folder, which holds the
// programs it starts: it says so, on standard error and in a message box, and ends.
TEST_F(TavrimoScriptTest, WithoutProcItSaysWhatIsMissingAndEnds)
{
    const std::string wrong =
        platform::test::EndingWithoutProc(m_program.Executable(), "Tavrimo", m_program.WriteScript("", false));
    if (wrong.rfind(platform::test::kCannotHere, 0) == 0)
        GTEST_SKIP() << wrong;
    EXPECT_EQ(wrong, "");
}

TEST_F(TavrimoScriptTest, AVehicleOccupantOfTheEmbeddedDatabaseIsEvaluated)
{
    // The sample archive on drive E and in the embedded database, a reader account, a data-entry workstation.
    const fs::path root = m_program.Home() / "e";
    const auto tests = yq::tools::WriteSampleArchive(root);
    std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("tavrimo", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), tests);
    std::ofstream(m_program.ProfileFolder() / "services.ini")
        << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    std::ofstream(m_program.Home() / "work" / yqres::kDataEntryMarker) << "";
    m_program.SetInput("Script-pw1\n");

    const fs::path picture = platform::ui::test::PictureFolder() / "tavrimo-installed-vehicle.png";
    fs::remove(picture);
    const std::string script = "dialog 3009\nset " + std::to_string(yqres::IDC_PASSWORD) +
                               " <&0\npress 1\ndialog 3010\nset " +
                               std::to_string(yqres::IDC_DS_TEST_NUMBER) +
                               " 101\npress 1\ndialog 135\nset 1004 Vehicle 1, Location 03, Type H3, Size 05\n"
                               "press 1\npicture " + picture.string() + "\nexit\n";
    const platform::CProgramResult run =
        Run("vehdb", script,
            "[Settings]\nSelection=SS_DB\nDatabase=vehdb\nUserName=" + user + "\n[Drives]\nE=" + root.string() + "\n");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

} // namespace

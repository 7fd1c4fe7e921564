// The installed program run by its name, offscreen, answered by a script: the log-on to the embedded sample
// database at start, test 101 opened on its IIHS chart, a picture of the main window, and its end.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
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

TEST(PrastovelScriptTest, TheInstalledProgramLogsOnOpensATestOnItsIihsChartAndEnds)
{
    platform::test::STempDir home("prastovel-script");
    ::setenv("XDG_CONFIG_HOME", (home.path / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (home.path / "etc").c_str(), 1);
    const fs::path config = home.path / "config" / "ZORVA Vazuderizuzuroz";
    fs::create_directories(config);
    fs::create_directories(home.path / "work");
    const fs::path root = home.path / "e";
    const auto tests = yq::tools::WriteSampleArchive(root);
    std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("prastovel", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), tests);
    std::ofstream(config / "services.ini") << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    platform::WriteFileAtomic(config / "Prastovel.ini", "[Settings]\nSelection=SS_DB\nDatabase=vehdb\nUserName=" +
                                                            user + "\n[Drives]\nE=" + root.string() + "\n");
    // A data-entry workstation: the database source is offered.
    std::ofstream(home.path / "work" / yqres::kDataEntryMarker) << "";
    ::setenv("PRASTOVEL_TEST_PASSWORD", "Script-pw1", 1);

    const fs::path picture = platform::ui::test::PictureFolder() / "prastovel-installed-iihs.png";
    fs::remove(picture);
    // Without a connection the source selection first says the web service cannot be reached.
    const std::string script = std::string(platform::net::IsConnected() ? "" : "message 1\n") + "dialog 3009\nset " +
                               std::to_string(yqres::IDC_PASSWORD) + " ${PRASTOVEL_TEST_PASSWORD}\npress 1\n" +
                               "dialog 3010\nset " + std::to_string(yqres::IDC_DS_TEST_NUMBER) + " 101\npress 1\n" +
                               "picture " + picture.string() + "\nexit\n";
    platform::WriteFileAtomic(home.path / "script.txt", script);
    ::setenv("YQ_SCRIPT", (home.path / "script.txt").c_str(), 1);
    const fs::path before = fs::current_path();
    fs::current_path(home.path / "work");
    const char* bin = std::getenv("YQ_BIN_DIR");
    const platform::CProgramResult run =
        platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Prastovel", {}, std::chrono::seconds(60));
    fs::current_path(before);
    ::unsetenv("YQ_SCRIPT");
    ::unsetenv("PRASTOVEL_TEST_PASSWORD");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

} // namespace

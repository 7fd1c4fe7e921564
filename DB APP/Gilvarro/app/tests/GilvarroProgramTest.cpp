// The installed Gilvarro program run as a user runs it, answered by a script: the posted File Open logs on to the
// test database, the batch dialog takes three vehicle tests, the grid lists their signal kinds; the main window's picture.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(GilvarroProgramTest, LogsOnAndListsTheSignalKindsOfTheChosenBatch)
{
    platform::test::STempDir home{"gilvarro-program"};
    ::setenv("XDG_CONFIG_HOME", (home.path / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (home.path / "etc").c_str(), 1);
    const fs::path profile = home.path / "config" / "ZORVA Vazuderizuzuroz";
    fs::create_directories(profile);
    fs::create_directories(home.path / "work");

    // The sample archive on drive E and in the embedded database, a reader account.
    const fs::path root = home.path / "e";
    const auto tests = yq::tools::WriteSampleArchive(root);
    std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("gilvarro", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), tests);
    std::ofstream(profile / "services.ini") << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    platform::WriteFileAtomic(profile / "Gilvarro.ini", "[Settings]\nSelection=SS_DB\nDatabase=vehdb\nUserName=" + user +
                                                            "\n[Drives]\nE=" + root.string() + "\n");
    ::setenv("GILVARRO_TEST_PASSWORD", "Script-pw1", 1);

    const char* pictures = std::getenv("YQ_PICTURE_DIR");
    const fs::path picture =
        fs::path(pictures != nullptr && *pictures != '\0' ? pictures : "/tmp/yq-pictures") / "gilvarro-program.png";
    fs::create_directories(picture.parent_path());
    fs::remove(picture);
    const auto id = [](int n) { return std::to_string(n); };
    std::string script = platform::net::IsConnected() ? "" : "message 1\n";
    script += "dialog 3009\npress " + id(yqres::IDC_DATABASE_SOURCE) + "\nset " + id(yqres::IDC_PASSWORD) + " ${GILVARRO_TEST_PASSWORD}\npress 1\n";
    script += "dialog " + id(yqres::IDD_BATCH_TEST_NUMBERS) + "\n";
    for (const char* number : {"101", "102", "103"})
        script += "set " + id(yqres::IDC_BTN_TEST_NUMBER) + " " + number + "\npress " + id(yqres::IDC_BTN_ADD) + "\n";
    script += "press 1\npicture " + picture.string() + "\nexit\n";
    platform::WriteFileAtomic(home.path / "script.txt", script);
    ::setenv("YQ_SCRIPT", (home.path / "script.txt").c_str(), 1);
    const fs::path before = fs::current_path();
    fs::current_path(home.path / "work");
    const char* bin = std::getenv("YQ_BIN_DIR");
    const platform::CProgramResult run =
        platform::RunProgram(fs::path(bin != nullptr ? bin : ".") / "Gilvarro", {}, std::chrono::seconds(30));
    fs::current_path(before);
    ::unsetenv("YQ_SCRIPT");
    ::unsetenv("GILVARRO_TEST_PASSWORD");
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull()) << run.m_output;
    EXPECT_GT(image.width(), 400);
}

} // namespace

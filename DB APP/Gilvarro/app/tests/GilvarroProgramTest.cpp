// The installed Gilvarro program run as a user runs it, answered by a script: the posted File Open logs on to the
// test database, the batch dialog takes three vehicle tests, the grid lists their signal kinds; the main window's picture.
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(GilvarroProgramTest, LogsOnAndListsTheSignalKindsOfTheChosenBatch)
{
    platform::ui::test::CInstalledProgram program("Gilvarro", "gilvarro-program");
    const fs::path profile = program.ProfileFolder();

    // The sample archive on drive E and in the embedded database, a reader account.
    const fs::path root = program.Home() / "e";
    const auto tests = yq::tools::WriteSampleArchive(root);
    std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("gilvarro", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), tests);
    std::ofstream(profile / "services.ini") << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    program.WriteProfile("[Settings]\nSelection=SS_DB\nDatabase=vehdb\nUserName=" + user + "\n[Drives]\nE=" +
                         root.string() + "\n");
    program.SetInput("Script-pw1\n");

    const fs::path picture = platform::ui::test::PictureFolder() / "gilvarro-program.png";
    fs::remove(picture);
    const auto id = [](int n) { return std::to_string(n); };
    std::string script = "dialog 3009\npress " + id(yqres::IDC_DATABASE_SOURCE) + "\nset " + id(yqres::IDC_PASSWORD) +
                         " <&0\npress 1\n";
    script += "dialog " + id(yqres::IDD_BATCH_TEST_NUMBERS) + "\n";
    for (const char* number : {"101", "102", "103"})
        script += "set " + id(yqres::IDC_BTN_TEST_NUMBER) + " " + number + "\npress " + id(yqres::IDC_BTN_ADD) + "\n";
    script += "press 1\npicture " + picture.string() + "\nexit\n";
    const platform::CProgramResult run = program.Run(script, std::chrono::seconds(30));
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull()) << run.m_output;
    EXPECT_GT(image.width(), 400);
}

} // namespace

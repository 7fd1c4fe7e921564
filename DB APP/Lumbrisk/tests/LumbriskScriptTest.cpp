// The installed program run by its name, offscreen, answered by a script: the posted File Open's batch dialog
// asks for the source, the log-on to the embedded sample database, the rear-impact test typed and added, the list
// in a picture of the main window, and its end.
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
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(LumbriskScriptTest, TheInstalledProgramLogsOnListsABatchAndEnds)
{
    platform::ui::test::CInstalledProgram program("Lumbrisk", "lumbrisk-script");
    const fs::path config = program.ProfileFolder();
    const fs::path root = program.Home() / "e";
    auto tests = yq::tools::WriteSampleArchive(root);
    tests.push_back(yq::tools::WriteRearImpactTest(root, 501, 7));
    std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("lumbrisk", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), tests);
    std::ofstream(config / "services.ini") << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    program.WriteProfile("[Settings]\nUserName=" + user + "\n[Drives]\nE=" + root.string() + "\n");
    // A data-entry workstation: the database source is offered.
    std::ofstream(program.Home() / "work" / yqres::kDataEntryMarker) << "";
    program.SetInput("Script-pw1\n");

    const fs::path picture = platform::ui::test::PictureFolder() / "lumbrisk-installed-list.png";
    fs::remove(picture);
    const auto id = [](int value) { return std::to_string(value); };
    const std::string logOn = "dialog 3009\nset " + id(yqres::IDC_DATABASE_SOURCE) + " 1\nset " +
                              id(yqres::IDC_PASSWORD) + " <&0\npress 1\n";
    const std::string script = logOn + "dialog " + id(yqres::IDD_BATCH_TEST_NUMBERS) + "\nset " +
                               id(yqres::IDC_BTN_DATABASE) + " Vehicle\nset " + id(yqres::IDC_BTN_TEST_NUMBER) +
                               " 501\npress " + id(yqres::IDC_BTN_ADD) + "\npress 1\npicture " + picture.string() +
                               "\nexit\n";
    const platform::CProgramResult run = program.Run(script, std::chrono::seconds(60));
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

} // namespace

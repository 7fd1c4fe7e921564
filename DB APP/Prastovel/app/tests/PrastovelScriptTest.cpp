// The installed program run by its name, offscreen, answered by a script: the log-on to the embedded sample
// database at start, test 101 opened on its IIHS chart, a picture of the main window, and its end.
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

// Everything the program reads is written before Run: the archive, the database, the service
// entry, the profile and the marker. The exit status and the picture are the only results checked.
TEST(PrastovelScriptTest, TheInstalledProgramLogsOnOpensATestOnItsIihsChartAndEnds)
{
    platform::ui::test::CInstalledProgram program("Prastovel", "prastovel-script");
    const fs::path config = program.ProfileFolder();
    const fs::path root = program.Home() / "e";
    // The returned tests also fill the database further down, so the files under E and the tables
    // hold the same samples.
    const auto tests = yq::tools::WriteSampleArchive(root);
    std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    // The schemas and the account must both exist before the grant that joins them.
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("prastovel", "Script-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), tests);
    std::ofstream(config / "services.ini") << "default = TESTDB\n" << yqres::ServiceText(*db.Services().Find("TESTDB"));
    // UserName takes the name AddAccount returned, so the log-on matches the account really
    // created.
    program.WriteProfile("[Settings]\nSelection=SS_DB\nDatabase=vehdb\nUserName=" + user + "\n[Drives]\nE=" +
                         root.string() + "\n");
    // A data-entry workstation: the database source is offered.
    std::ofstream(program.Home() / "work" / yqres::kDataEntryMarker) << "";
    // This must be the password given to AddAccount; the script takes it through <&0 and so does
    // not contain it.
    program.SetInput("Script-pw1\n");

    const fs::path picture = platform::ui::test::PictureFolder() / "prastovel-installed-iihs.png";
    // A picture left by an earlier run would otherwise pass the checks below even if this run drew
    // none.
    fs::remove(picture);
    const std::string script = "dialog 3009\nset " + std::to_string(yqres::IDC_PASSWORD) +
                               " <&0\npress 1\n" +
                               "dialog 3010\nset " + std::to_string(yqres::IDC_DS_TEST_NUMBER) + " 101\npress 1\n" +
                               "picture " + picture.string() + "\nexit\n";
    const platform::CProgramResult run = program.Run(script, std::chrono::seconds(60));
    EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    const QImage image(QString::fromStdString(picture.string()));
    // QImage is null when the file is absent or unreadable, which ends the test before the width
    // is checked.
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 400);
}

} // namespace

// The embedded test database of a folder given in any form: created there and logged on to there.
#include "tools/sampledb/SampleDatabase.h"

#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// Relative to the working folder or absolute, and names the services text
// would trim or take for a comment.
TEST(EmbeddedTestDatabase, IsCreatedAndOpenedInTheFolderAsGiven)
{
    platform::test::STempDir dir("sampledb");
    const platform::test::CWorkingFolder here(dir.path);
    const std::string folders[] = {"db", "out/db", (dir.path / "absolute").string(), "trailing blank ", "#1; db"};
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        yq::tools::CreateEmbeddedTestDatabase(folder, "demo", "Demo-pw12");
        platform::db::CConnection connection;
        yq::tools::LogonEmbedded(connection, folder, "demo", "Demo-pw12");
        platform::db::CStatement(connection, "SELECT COUNT(*) FROM VEHDB.TEST").Execute();
        EXPECT_TRUE(fs::exists(fs::path(folder) / "catalog.sqlite"));
        EXPECT_TRUE(fs::exists(fs::path(folder) / "VEHDB.sqlite"));
    }
    EXPECT_FALSE(fs::exists(dir.path / "db" / "db"));
    EXPECT_FALSE(fs::exists(dir.path / "trailing blank"));
}

} // namespace

// The test schemas created from their definitions on either back end.
#include "tools/sampledb/SampleDatabase.h"

#include "yq/agents/TestDatabaseSchema.h"

#include "platform/base/MadeFiles.h"
#include "platform/db/Admin.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

namespace yq::tools {

void CreateTestSchemas(platform::db::CConnection& admin)
{
    for (const platform::db::CSchemaDef& schema : TestDatabaseSchemas()) {
        platform::CInterruption::Check();
        platform::db::CreateSchema(admin, schema);
    }
    platform::db::CreateProcedure(admin, UsageTrackingProcedure());
}

void GrantTestSchemas(platform::db::CConnection& admin, const std::string& user)
{
    for (const platform::db::CSchemaDef& schema : TestDatabaseSchemas())
        platform::db::GrantRead(admin, schema.name);
    platform::db::AllowReading(admin, user);
}

void LogonEmbedded(platform::db::CConnection& connection, const std::filesystem::path& folder,
                   const std::string& user, const std::string& password)
{
    // The user named a folder, not a service: a folder without a database is told as such.
    if (!platform::db::HasEmbeddedDatabase(folder))
        throw platform::db::CDbError(platform::db::kServiceUnreachable,
                                     "There is no test database in the folder " +
                                         std::filesystem::absolute(folder).string() + ".");
    // The location "." is the folder the text belongs to: the folder's name,
    // relative or not, is joined to nothing and need not fit into the text.
    platform::db::CServiceDirectory services;
    services.AddText("[NEW]\nbackend = sqlite\nlocation = .\n", folder, "new database");
    const platform::db::CLogonResult r = connection.Logon(user, password, "NEW", services);
    if (!r.HasSession())
        throw platform::db::CDbError(r.GetCode(), r.GetMessage());
}

void CreateEmbeddedTestDatabase(const std::filesystem::path& folder, const std::string& user,
                                const std::string& password)
{
    platform::db::CreateEmbeddedDatabase(folder, user, password);
    platform::db::CConnection admin;
    LogonEmbedded(admin, folder, user, password);
    CreateTestSchemas(admin);
}

void CreatePostgresTestDatabase(platform::db::CConnection& admin, const std::string& user,
                                const std::string& password)
{
    platform::db::InstallAccountSupport(admin);
    CreateTestSchemas(admin);
    platform::db::CreateAccount(admin, user, password);
    GrantTestSchemas(admin, user);
}

} // namespace yq::tools

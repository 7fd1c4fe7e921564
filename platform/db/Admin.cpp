// Setting up databases through the session of an administrator's connection.
#include "platform/db/Admin.h"

#include "platform/db/Connection.h"
#include "platform/db/Session.h"

namespace platform::db {

namespace {

// Every function here that takes a connection gets its session through this one, so work still
// pending is committed before the setup step starts. Without a log-on, Commit throws kNotConnected
// and no step runs. Inside a CTransaction, Commit only moves the savepoint, and the transaction
// stays open.
CSession& Ready(CConnection& admin)
{
    admin.Commit();
    return admin.GetSession();
}

} // namespace

// Turns the std::invalid_argument of CheckProcedure into a CDbError with the same text, so that
// callers have one exception type to catch. Other exceptions pass through unchanged.
CProcedureNames Checked(const CProcedureDef& procedure)
{
    try {
        return CheckProcedure(procedure);
    } catch (const std::invalid_argument& e) {
        throw CDbError(kInvalidIdentifier, e.what());
    }
}

// Takes a folder instead of a connection, since there is no database to log on to before this
// call.
void CreateEmbeddedDatabase(const std::filesystem::path& folder, const std::string& user,
                            const std::string& password)
{
    CreateSqliteDatabase(folder, user, password);
}

bool HasEmbeddedDatabase(const std::filesystem::path& folder)
{
    return HasSqliteCatalog(folder);
}

std::vector<std::string> EmbeddedDatabaseFiles(const std::vector<CSchemaDef>& schemas)
{
    return SqliteDatabaseFiles(schemas);
}

void InstallAccountSupport(CConnection& admin, const std::string& readingRole)
{
    Ready(admin).InstallAccountSupport(readingRole);
}

void CreateAccount(CConnection& admin, const std::string& user, const std::string& password,
                   std::optional<std::chrono::system_clock::time_point> validUntil)
{
    // Checked before Ready: a malformed name or an empty password throws while the connection's
    // pending work is still uncommitted and can be rolled back.
    CheckAccount(user, password);
    Ready(admin).CreateAccount(user, password, validUntil);
}

void DropAccount(CConnection& admin, const std::string& user)
{
    Ready(admin).DropAccount(user);
}

void AllowReading(CConnection& admin, const std::string& user, const std::string& readingRole)
{
    Ready(admin).AllowReading(user, readingRole);
}

void SetPasswordPolicy(CConnection& admin, std::optional<int> lifeDays, int warningDays)
{
    Ready(admin).SetPasswordPolicy(lifeDays, warningDays);
}

void CreateSchema(CConnection& admin, const CSchemaDef& schema)
{
    Ready(admin).CreateSchema(schema);
}

void GrantRead(CConnection& admin, const std::string& schema, const std::string& readingRole)
{
    Ready(admin).GrantRead(schema, readingRole);
}

void CreateProcedure(CConnection& admin, const CProcedureDef& procedure, const std::string& readingRole)
{
    Ready(admin).CreateProcedure(procedure, readingRole);
}

} // namespace platform::db

// Setting up databases through the session of an administrator's connection.
#include "platform/db/Admin.h"

#include "platform/db/Connection.h"
#include "platform/db/Session.h"

namespace platform::db {

namespace {

CSession& Ready(CConnection& admin)
{
    admin.Commit();
    return admin.GetSession();
}

} // namespace

CProcedureNames Checked(const CProcedureDef& procedure)
{
    try {
        return CheckProcedure(procedure);
    } catch (const std::invalid_argument& e) {
        throw CDbError(kInvalidIdentifier, e.what());
    }
}

void CreateEmbeddedDatabase(const std::filesystem::path& folder, const std::string& user,
                            const std::string& password)
{
    CreateSqliteDatabase(folder, user, password);
}

void InstallAccountSupport(CConnection& admin, const std::string& gateRole)
{
    Ready(admin).InstallAccountSupport(gateRole);
}

void CreateAccount(CConnection& admin, const std::string& user, const std::string& password,
                   std::optional<std::chrono::system_clock::time_point> validUntil)
{
    CheckAccount(user, password);
    Ready(admin).CreateAccount(user, password, validUntil);
}

void DropAccount(CConnection& admin, const std::string& user)
{
    Ready(admin).DropAccount(user);
}

void SetPasswordPolicy(CConnection& admin, std::optional<int> lifeDays, int warningDays)
{
    Ready(admin).SetPasswordPolicy(lifeDays, warningDays);
}

void CreateSchema(CConnection& admin, const CSchemaDef& schema)
{
    Ready(admin).CreateSchema(schema);
}

void GrantRead(CConnection& admin, const std::string& schema, const std::string& user)
{
    Ready(admin).GrantRead(schema, user);
}

void CreateProcedure(CConnection& admin, const CProcedureDef& procedure)
{
    Ready(admin).CreateProcedure(procedure);
}

} // namespace platform::db

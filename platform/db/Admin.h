// Setting up test databases: the embedded database of a folder, accounts, password
// policy, schemas from their definitions, read rights and stored procedures.
// Used by the tools that build databases and by tests, never by the programs.
#pragma once

#include "platform/db/Schema.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace platform::db {

class CConnection;

// Every function throws CDbError on failure and commits what the connection has
// pending before it starts. On PostgreSQL the connection must be an administrator's
// (a superuser, or one who may create roles and owns the schemas).

// Creates the embedded database of the folder (the location of an SQLite service)
// with its first account, whose password does not expire.
void CreateEmbeddedDatabase(const std::filesystem::path& folder, const std::string& user,
                            const std::string& password);

// PostgreSQL: installs the account functions and the password policy in the
// connection's database and lets the gate role call them; SQLite: nothing to do.
void InstallAccountSupport(CConnection& admin, const std::string& gateRole = "yq_gate");

// An account that may log on; without validUntil its password never expires.
void CreateAccount(CConnection& admin, const std::string& user, const std::string& password,
                   std::optional<std::chrono::system_clock::time_point> validUntil = std::nullopt);
void DropAccount(CConnection& admin, const std::string& user);

// Passwords set by a change stay valid lifeDays (none: for ever); a log-on warns
// (kPasswordExpiring) from warningDays before the expiry. The default: no life
// time, 7 days of warning.
void SetPasswordPolicy(CConnection& admin, std::optional<int> lifeDays, int warningDays);

// Creates the schema when it does not exist and its tables, which must not.
void CreateSchema(CConnection& admin, const CSchemaDef& schema);

// Lets the account read every table the schema has now.
void GrantRead(CConnection& admin, const std::string& schema, const std::string& user);

// Creates or replaces a stored procedure, callable as "CALL name(:A<..>, ...)".
void CreateProcedure(CConnection& admin, const CProcedureDef& procedure);

} // namespace platform::db

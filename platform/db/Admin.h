// Setting up test databases: the embedded database of a folder, accounts, password
// policy, schemas from their definitions, read rights and stored procedures.
// Used by the tools that build databases and by tests, never by the programs.
#pragma once

#include "platform/db/Schema.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::db {

class CConnection;

// Every function throws CDbError on failure and commits what the connection has
// pending before it starts. On PostgreSQL the connection must be an administrator's
// (a superuser, or one who may create roles and owns the schemas).

// Creates the embedded database of the folder (the location of an SQLite service)
// with its first account, whose password does not expire.
void CreateEmbeddedDatabase(const std::filesystem::path& folder, const std::string& user,
                            const std::string& password);

// Whether the folder holds an embedded database (its catalog, whatever state it is in). Never throws.
bool HasEmbeddedDatabase(const std::filesystem::path& folder);

// The names of the files in the folder of an embedded database with these
// schemas: its catalog and one file a schema.
std::vector<std::string> EmbeddedDatabaseFiles(const std::vector<CSchemaDef>& schemas);

// PostgreSQL: every right on the schemas, tables and procedures set up here is
// granted to one role that cannot log on, the reading role, and to nobody else
// (not PUBLIC); an account gets them by being made a member (AllowReading).
// SQLite has no rights: these steps do nothing there.
inline constexpr const char* kReadingRole = "yq_reader";

// PostgreSQL: makes the reading role when the server has none, and installs the
// password policy and the accounts' expiry dates in the connection's database,
// for the reading role only. A password's expiry is kept there, not by the
// server: a log-on reads it, and a password change moves it. SQLite: nothing to do.
void InstallAccountSupport(CConnection& admin, const std::string& readingRole = kReadingRole);

// An account that may log on; without validUntil its password never expires.
// On PostgreSQL the account can read nothing until AllowReading.
void CreateAccount(CConnection& admin, const std::string& user, const std::string& password,
                   std::optional<std::chrono::system_clock::time_point> validUntil = std::nullopt);
void DropAccount(CConnection& admin, const std::string& user);

// Makes the account a member of the reading role.
void AllowReading(CConnection& admin, const std::string& user, const std::string& readingRole = kReadingRole);

// Passwords set by a change stay valid lifeDays (none: for ever); a log-on warns
// (kPasswordExpiring) from warningDays before the expiry. The default: no life
// time, 7 days of warning.
void SetPasswordPolicy(CConnection& admin, std::optional<int> lifeDays, int warningDays);

// Creates the schema when it does not exist and its tables, which must not.
void CreateSchema(CConnection& admin, const CSchemaDef& schema);

// Lets the reading role read every table the schema has now.
void GrantRead(CConnection& admin, const std::string& schema, const std::string& readingRole = kReadingRole);

// Creates or replaces a stored procedure, callable as "CALL name(:A<..>, ...)"
// by the reading role's members. It runs with its creator's rights.
void CreateProcedure(CConnection& admin, const CProcedureDef& procedure, const std::string& readingRole = kReadingRole);

} // namespace platform::db

// Setting a test database up: the schemas with their tables, the usage-tracking procedure, accounts and read rights.
#pragma once

#include <filesystem>
#include <string>

namespace platform::db {
class CConnection;
}

namespace yq::tools {

// Every function throws CDbError for what the engine refuses.

// Creates the schemas of TestDatabaseSchemas with all their tables (none may
// exist yet) and the usage-tracking procedure.
void CreateTestSchemas(platform::db::CConnection& admin);

// Lets the reading role read every table of the test schemas and makes the
// account one of its members, who may also call the usage-tracking procedure.
void GrantTestSchemas(platform::db::CConnection& admin, const std::string& user);

// The embedded database of a new folder with the test schemas; its first
// account, whose password does not expire, may read and write them all.
void CreateEmbeddedTestDatabase(const std::filesystem::path& folder, const std::string& user,
                                const std::string& password);

// Logs the connection on to the embedded database of the folder; a folder
// without one is refused (kServiceUnreachable) with a message naming it.
void LogonEmbedded(platform::db::CConnection& connection, const std::filesystem::path& folder,
                   const std::string& user, const std::string& password);

// On the database of a PostgreSQL service, as its administrator: the account
// support, the test schemas, and an account (password without expiry) that
// may read them.
void CreatePostgresTestDatabase(platform::db::CConnection& admin, const std::string& user,
                                const std::string& password);

} // namespace yq::tools

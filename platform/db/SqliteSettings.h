// The settings with which the suite opens every SQLite database it reads from outside: the test databases' catalogs and Sivantek's code database.
#pragma once

struct sqlite3;

namespace platform::db {

// Defensive mode on (no SQL that could damage the file: writable_schema, journal_mode=OFF, writes to
// shadow tables) and the schema untrusted (views, triggers, defaults and indexes of the file call no
// function or virtual table that is not marked innocuous).
void UseDefensiveSettings(sqlite3* db);

} // namespace platform::db

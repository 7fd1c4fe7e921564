// The defensive settings of an SQLite connection.
#include "platform/db/SqliteSettings.h"

#include <sqlite3.h>

namespace platform::db {

void UseDefensiveSettings(sqlite3* db)
{
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
}

} // namespace platform::db

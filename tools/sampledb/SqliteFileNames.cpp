// SQLite's own file layer with the names of the files kept as given.
#include "tools/sampledb/SqliteFileNames.h"

#include <sqlite3.h>

#include <cstring>
#include <stdexcept>

namespace yq::tools {

namespace {

// A copy of SQLite's unix file layer in which only the making of full path names is replaced,
// registered as the default. It is static because SQLite keeps the pointer to it.
sqlite3_vfs g_asGiven;

int NameAsGiven(sqlite3_vfs*, const char* name, int size, char* out)
{
    const std::size_t length = std::strlen(name);
    // The size includes the terminating zero: a buffer of 10 takes names of up to 9 characters.
    if (length >= static_cast<std::size_t>(size))
        return SQLITE_CANTOPEN;
    std::memcpy(out, name, length + 1);
    return SQLITE_OK;
}

} // namespace

void UseSqliteFileNamesAsGiven()
{
    if (g_asGiven.zName != nullptr)
        return;
    const sqlite3_vfs* system = sqlite3_vfs_find("unix");
    if (system == nullptr)
        throw std::runtime_error("SQLite has no file layer for this system.");
    g_asGiven = *system;
    g_asGiven.zName = "yq-names-as-given";
    g_asGiven.pNext = nullptr;
    g_asGiven.xFullPathname = NameAsGiven;
    if (sqlite3_vfs_register(&g_asGiven, 1) != SQLITE_OK)
        throw std::runtime_error("SQLite cannot take its file layer.");
}

} // namespace yq::tools

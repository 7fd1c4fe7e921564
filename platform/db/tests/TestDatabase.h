// A fresh database of one back end for a test: its services, an administrator's
// connection, and accounts whose names belong to this test process.
#pragma once

#include "platform/db/Admin.h"
#include "platform/db/Connection.h"
#include "platform/db/ServiceDirectory.h"
#include "platform/base/tests/TempDir.h"

#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace platform::db {

// The back end's name in test names and messages.
inline const char* BackendName(Backend backend)
{
    return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

inline void PrintTo(Backend backend, std::ostream* out)
{
    *out << BackendName(backend);
}

} // namespace platform::db

namespace platform::db::test {

// A date and time of the calendar as the layer exchanges them (weekday, day of year and daylight flag 0).
inline std::tm Date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

// The services it defines: TESTDB (the database), NOWHERE (a service that cannot
// be reached) and, on PostgreSQL, PGADMIN (the server's own database).
class CTestDatabase {
public:
    // Empty when the back end can be tested here, else why not.
    static std::string Unavailable(Backend backend);

    explicit CTestDatabase(Backend backend);
    ~CTestDatabase();
    CTestDatabase(const CTestDatabase&) = delete;
    CTestDatabase& operator=(const CTestDatabase&) = delete;

    Backend GetBackend() const { return m_backend; }
    const CServiceDirectory& Services() const { return m_services; }
    CConnection& Admin() { return m_admin; }
    const std::filesystem::path& Folder() const { return m_folder.path; }

    // An account of this test (the name carries the process id, since PostgreSQL
    // roles are shared by all databases of a server), a member of the reading
    // role, which may read the schemas given.
    std::string AddAccount(const std::string& base, const std::string& password,
                           std::optional<std::chrono::system_clock::time_point> validUntil = std::nullopt,
                           const std::vector<std::string>& readable = {});
    // An account that is no member of the reading role.
    std::string AddStranger(const std::string& base, const std::string& password,
                            std::optional<std::chrono::system_clock::time_point> validUntil = std::nullopt);

    // Logs the connection on to TESTDB, failing the test when that does not work.
    void Logon(CConnection& connection, const std::string& user, const std::string& password);

private:
    Backend m_backend;
    platform::test::STempDir m_folder{"yq-db"};
    CServiceDirectory m_services;
    CConnection m_admin;
    std::string m_database;
    std::vector<std::string> m_accounts;
};

} // namespace platform::db::test

// MakeSampleDatabase: creates a test database, embedded in a folder or on a PostgreSQL service, with its schemas and an account.
#include "tools/codedb/CodeDatabaseWriter.h"
#include "tools/sampledb/DemoArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"

#include "platform/base/CommandLine.h"
#include "platform/base/MadeFiles.h"
#include "platform/db/Admin.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"
#include "yq/tca/TcaData.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: MakeSampleDatabase --folder FOLDER --user NAME [--archive FOLDER]\n"
    "       MakeSampleDatabase --service NAME [--services FILE] --admin NAME --user NAME [--archive FOLDER]\n"
    "Creates the test databases VEHDB, BIODB, COMDB, TCADB and ZORVADB with all their tables:\n"
    "embedded in a new folder, whose first account NAME is, or on the PostgreSQL database of a\n"
    "service of the services file, where the administrator creates the account NAME that may\n"
    "read them. ZORVADB gets the sample code tables (makes, models, body types, units).\n"
    "Passwords are read from standard input, one a line: the administrator's first.\n"
    "With --archive, the sample test archive is written into that folder as MakeSampleArchive\n"
    "writes it, and all its tests are stored in the databases.\n";

struct SOptions {
    std::filesystem::path folder, services, archive;
    std::string service, admin, user;
};

// One line of standard input without its line end.
std::string ReadPassword(const char* whose)
{
    std::string line;
    if (!std::getline(std::cin, line))
        throw std::runtime_error(std::string("No password of the ") + whose + " on standard input.");
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// The sample archive written into the folder (as MakeSampleArchive writes it)
// and its tests stored through the connection; answers how many tests.
std::size_t StoreArchive(const std::filesystem::path& folder, platform::db::CConnection& connection)
{
    yq::CTcaData tca;
    const std::vector<yq::tools::SSampleTest> tests = yq::tools::WriteDemoArchive(folder, tca);
    yq::tools::StoreDemoArchive(connection, tests, tca);
    return tests.size() + 1;
}

// The sample code tables (makes, models, body types, units) into ZORVADB; answers how many rows.
std::size_t StoreCodes(platform::db::CConnection& connection)
{
    const std::vector<yq::tools::SCodeTable> tables = yq::tools::SampleCodeTables();
    yq::tools::StoreCodeTables(connection, tables);
    std::size_t rows = 0;
    for (const yq::tools::SCodeTable& table : tables)
        rows += table.rows.size();
    return rows;
}

// What the run did, told once all of it stands.
void Report(const std::string& databases, const SOptions& o, std::size_t rows, std::size_t tests)
{
    std::cout << "Created the test databases " << databases << " with the account " << o.user << ".\n";
    std::cout << "Stored " << rows << " sample code rows in ZORVADB.\n";
    if (!o.archive.empty())
        std::cout << "Wrote the sample archive to " << o.archive.string() << " and stored its " << tests
                  << " tests.\n";
}

// A run is all or nothing. The database folder and the archive are written
// beside their places and moved there once everything else succeeded; a
// failed run leaves the folders as they were, and the next run finds no
// half-made database in its way. On a server the whole run is one
// transaction, committed once the archive is in place.
void Run(const SOptions& o)
{
    platform::CMadeFiles made;
    std::size_t rows = 0, tests = 0;
    if (!o.folder.empty()) {
        const std::string password = ReadPassword("account");
        if (platform::db::HasEmbeddedDatabase(o.folder))
            throw platform::db::CDbError(platform::db::kNameInUse, "A database already exists in " + o.folder.string());
        const std::filesystem::path folder = made.Stage(o.folder, false);
        const std::filesystem::path archive = o.archive.empty() ? std::filesystem::path() : made.Stage(o.archive);
        {
            yq::tools::CreateEmbeddedTestDatabase(folder, o.user, password);
            platform::db::CConnection connection;
            yq::tools::LogonEmbedded(connection, folder, o.user, password);
            rows = StoreCodes(connection);
            if (!archive.empty())
                tests = StoreArchive(archive, connection);
        } // the database's files are closed before they move
        made.Keep();
        Report("in " + o.folder.string(), o, rows, tests);
        return;
    }
    // A services file named on the command line is the only one, and must be there.
    const platform::db::CServiceDirectory services = o.services.empty()
                                                           ? platform::db::CServiceDirectory::FromConfiguration()
                                                           : platform::db::CServiceDirectory::FromFile(o.services);
    const std::string adminPassword = ReadPassword("administrator");
    const std::string password = ReadPassword("account");
    platform::db::CConnection admin;
    const platform::db::CLogonResult r = admin.Logon(o.admin, adminPassword, o.service, services);
    if (!r.HasSession())
        throw platform::db::CDbError(r.GetCode(), r.GetMessage());
    if (admin.GetBackend() != platform::db::Backend::Postgres)
        throw std::runtime_error("The service " + o.service + " is no PostgreSQL service; use --folder.");
    const std::filesystem::path archive = o.archive.empty() ? std::filesystem::path() : made.Stage(o.archive);
    platform::db::CTransaction run(admin);
    yq::tools::CreatePostgresTestDatabase(admin, o.user, password);
    rows = StoreCodes(admin);
    if (!archive.empty())
        tests = StoreArchive(archive, admin);
    made.Place();
    run.Commit();
    made.Keep();
    Report("on " + o.service, o, rows, tests);
}

} // namespace

int main(int argc, char** argv)
{
    SOptions o;
    const platform::COptions options = platform::COptions("MakeSampleDatabase", kUsage)
                                           .Path("--folder", o.folder)
                                           .Value("--service", o.service)
                                           .Path("--services", o.services)
                                           .Value("--admin", o.admin)
                                           .Value("--user", o.user)
                                           .Path("--archive", o.archive);
    if (const std::optional<int> status = options.Parse(std::vector<std::string>(argv + 1, argv + argc)))
        return *status;
    const bool embedded = !o.folder.empty() && o.service.empty() && o.services.empty() && o.admin.empty();
    const bool server = o.folder.empty() && !o.service.empty() && !o.admin.empty();
    if (o.user.empty())
        return options.Fail("no --user given");
    if (embedded == server)
        return options.Fail("give either --folder, or --service and --admin");
    try {
        Run(o);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "MakeSampleDatabase: " << e.what() << '\n';
        return 1;
    }
}

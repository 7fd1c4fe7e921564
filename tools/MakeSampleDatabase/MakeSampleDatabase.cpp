// MakeSampleDatabase: creates a test database, embedded in a folder or on a PostgreSQL service, with its schemas and an account.
#include "tools/codedb/CodeDatabaseWriter.h"
#include "tools/sampledb/DemoArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SqliteFileNames.h"
#include "tools/sampledb/TestDatabaseWriter.h"

#include "platform/base/CommandLine.h"
#include "platform/base/MadeFiles.h"
#include "platform/db/Admin.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"
#include "yq/agents/TestDatabaseSchema.h"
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
    "writes it, and all its tests are stored in the databases. A run only adds: a folder that\n"
    "holds a database file or the archive already is refused.\n";

struct SOptions {
    std::filesystem::path folder, services, archive;
    std::string service, admin, user;
    std::string folderTyped, archiveTyped; // as the user typed them, for the summary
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
        std::cout << "Wrote the sample archive to " << o.archiveTyped << " and stored its " << tests
                  << " tests.\n";
}

// The sample archive, as MakeSampleArchive writes it, into its staging folder.
struct SArchive {
    std::vector<yq::tools::SSampleTest> tests;
    yq::CTcaData tca;

    std::size_t Count() const { return tests.empty() ? 0 : tests.size() + 1; }

    // Staged and written where the run has an archive folder (target not empty).
    void Write(platform::CMadeFiles& made, const std::filesystem::path& target)
    {
        if (!target.empty())
            tests = yq::tools::WriteDemoArchive(made.Enter(made.Stage(target, yq::tools::kDemoArchiveFolders)), tca);
    }
};

// A session on the service's server in which to ask what became of the run:
// in the server's maintenance database "postgres" where the administrator may
// log on there, since the run's own session, until the server sees that it has
// gone, holds locks in the service's database that a log-on there waits for.
void LogonAgain(platform::db::CConnection& again, const SOptions& o, const platform::db::CServiceDirectory& services,
                const std::string& adminPassword)
{
    try {
        if (const std::optional<platform::db::CService> service = services.Find(o.service)) {
            std::string text = "[AGAIN]\nbackend = postgresql\n";
            for (const auto& [key, value] : service->parameters)
                if (key != "dbname")
                    text += key + " = " + value + "\n";
            platform::db::CServiceDirectory maintenance;
            maintenance.AddText(text + "dbname = postgres\n", {}, "the service " + o.service);
            if (again.Logon(o.admin, adminPassword, "AGAIN", maintenance).HasSession())
                return;
        }
    } catch (const platform::db::CDbError&) {
        // The service's own database is asked then.
    }
    const platform::db::CLogonResult r = again.Logon(o.admin, adminPassword, o.service, services);
    if (!r.HasSession())
        throw platform::db::CDbError(r.GetCode(), r.GetMessage());
}

// The end of a run on a server: the archive placed, then the one transaction
// committed. Where the answer to COMMIT is lost, the server is asked again
// over a new connection whether it kept the run; the archive stays exactly
// when it did, and where the server cannot tell, the user is told what to check.
// Once COMMIT is sent, a signal no longer interrupts the run.
void Commit(platform::CMadeFiles& made, platform::db::CTransaction& run, const SOptions& o,
            const platform::db::CServiceDirectory& services, const std::string& adminPassword)
{
    made.Place();
    platform::CInterruption::Check();
    // Killed from here on, the run leaves the archive: the server may have kept the run.
    made.Settle();
    try {
        run.Commit();
    } catch (const platform::db::CDbError& lost) {
        if (lost.GetCode() != platform::db::kLostConnection)
            throw;
        const platform::CInterruption::CPastReturn past;
        std::optional<bool> committed;
        std::string why;
        try {
            platform::db::CConnection again;
            LogonAgain(again, o, services, adminPassword);
            committed = run.WasCommitted(again);
            if (!committed)
                why = "it cannot tell";
        } catch (const std::exception& e) {
            why = e.what();
        }
        if (committed == false)
            throw platform::db::CDbError(lost.GetCode(), "The connection to the server was lost at the end of the run, "
                                                         "and the server did not keep the run: " + lost.GetMessage());
        if (!committed) {
            made.Keep();
            std::string text = "The connection to the server was lost while it committed the run (" +
                               lost.GetMessage() + "), and the server could not be asked again (" + why +
                               "): whether it kept the run is unknown. ";
            text += o.archive.empty() ? std::string("If ") : "The sample archive stays in " + o.archive.string() + ". If ";
            text += "the account " + o.user + " exists on " + o.service + ", the run stands; if not, ";
            text += o.archive.empty() ? std::string("run it again.") : "remove " + o.archive.string() + " and run it again.";
            throw std::runtime_error(text);
        }
        std::cout << "The connection to the server was lost while it committed the run; asked again, the server "
                     "has kept it.\n";
    }
    made.Keep();
}

// A run is all or nothing. The database folder and the archive are written
// in staging folders in their places and moved there once everything else
// succeeded; a failed or interrupted run leaves the folders as they were, and
// a folder that holds a database or an archive already is refused before any
// work. On a server the whole run is one transaction, committed once the
// archive is in place.
void Run(const SOptions& o)
{
    // Once the passwords are read (a signal at a terminal's prompt ends the tool at once), a
    // signal ends the run as a failure does; it outlives the run's files, which it guards to their end.
    std::optional<platform::CInterruption> interruption;
    platform::CMadeFiles made([](const std::string& text) { std::cerr << "MakeSampleDatabase: " << text << '\n'; });
    std::size_t rows = 0;
    SArchive archive;
    std::string databases;
    made.Run([&] {
        if (!o.folder.empty()) {
            const std::string password = ReadPassword("account");
            interruption.emplace();
            // A database there already is refused here, naming its file, once what a killed run placed went.
            const std::filesystem::path folder =
                made.Stage(o.folder, platform::db::EmbeddedDatabaseFiles(yq::TestDatabaseSchemas()));
            archive.Write(made, o.archive);
            try {
                const std::filesystem::path at = made.Enter(folder);
                yq::tools::CreateEmbeddedTestDatabase(at, o.user, password);
                platform::db::CConnection connection;
                yq::tools::LogonEmbedded(connection, at, o.user, password);
                rows = StoreCodes(connection);
                if (!archive.tests.empty())
                    yq::tools::StoreDemoArchive(connection, archive.tests, archive.tca);
            } catch (const platform::db::CDbError& e) {
                // The engine's own texts ("database or disk is full") name no folder.
                throw platform::db::CDbError(e.GetCode(), "The test databases cannot be made in \"" +
                                                              o.folder.string() + "\": " + e.GetMessage());
            } // the database's files are closed before they move
            made.Keep();
            databases = "in " + o.folderTyped;
            return;
        }
        // A services file named on the command line is the only one, and must be there.
        const platform::db::CServiceDirectory services =
            o.services.empty() ? platform::db::CServiceDirectory::FromConfiguration()
                               : platform::db::CServiceDirectory::FromFile(o.services);
        const std::string adminPassword = ReadPassword("administrator");
        const std::string password = ReadPassword("account");
        interruption.emplace();
        platform::db::CConnection admin;
        const platform::db::CLogonResult r = admin.Logon(o.admin, adminPassword, o.service, services);
        if (!r.HasSession())
            throw platform::db::CDbError(r.GetCode(), r.GetMessage());
        if (admin.GetBackend() != platform::db::Backend::Postgres)
            throw std::runtime_error("The service " + o.service + " is no PostgreSQL service; use --folder.");
        archive.Write(made, o.archive);
        platform::db::CTransaction run(admin);
        yq::tools::CreatePostgresTestDatabase(admin, o.user, password);
        rows = StoreCodes(admin);
        if (!archive.tests.empty())
            yq::tools::StoreDemoArchive(admin, archive.tests, archive.tca);
        Commit(made, run, o, services, adminPassword);
        databases = "on " + o.service;
    });
    Report(databases, o, rows, archive.Count());
}

} // namespace

int main(int argc, char** argv)
{
    SOptions o;
    const platform::COptions options = platform::COptions("MakeSampleDatabase", kUsage)
                                           .Path("--folder", o.folder, o.folderTyped)
                                           .Value("--service", o.service)
                                           .Path("--services", o.services)
                                           .Value("--admin", o.admin)
                                           .Value("--user", o.user)
                                           .Path("--archive", o.archive, o.archiveTyped);
    if (const std::optional<int> status = options.Parse(std::vector<std::string>(argv + 1, argv + argc)))
        return *status;
    const bool embedded = !o.folder.empty() && o.service.empty() && o.services.empty() && o.admin.empty();
    const bool server = o.folder.empty() && !o.service.empty() && !o.admin.empty();
    if (o.user.empty())
        return options.Fail("no --user given");
    if (embedded == server)
        return options.Fail("give either --folder, or --service and --admin");
    try {
        yq::tools::UseSqliteFileNamesAsGiven();
        Run(o);
        return 0;
    } catch (const platform::CInterrupted& e) {
        std::cerr << "MakeSampleDatabase: " << e.what() << '\n';
        e.EndProcess();
    } catch (const std::exception& e) {
        std::cerr << "MakeSampleDatabase: " << e.what() << '\n';
        return 1;
    }
}

// MakeCodeDatabase: writes Sivantek's code database, an SQLite file (or a Jet 4 file), from ZORVADB's code tables.
#include "tools/codedb/CodeDatabaseWriter.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SqliteFileNames.h"

#include "platform/base/CommandLine.h"
#include "platform/base/MadeFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Turns one source of code tables into one new database file. main accepts exactly one source, and
// ReadTables brings all its tables into memory before a file is staged, so a refused logon leaves
// nothing behind. The SQLite or Jet writer then fills a staged file, and the run's CMadeFiles is
// told to keep it only once the writer has returned. Failures on the way travel as exceptions to
// main, which prints them; the row count is told last.
constexpr const char* kUsage =
    "Usage: MakeCodeDatabase --out FILE [--jet] --sample\n"
    "       MakeCodeDatabase --out FILE [--jet] --folder FOLDER --user NAME\n"
    "       MakeCodeDatabase --out FILE [--jet] --service NAME [--services FILE] --user NAME\n"
    "Writes Sivantek's code database (zcodes.mdb) with one table ZORVADB_<code> per code table:\n"
    "the sample code tables, or the code tables of the ZORVADB of a test database made by\n"
    "MakeSampleDatabase in FOLDER, or of a service. The password is read from standard input.\n"
    "The file is an SQLite 3 database; with --jet a Jet 4 database. A FILE that is there already\n"
    "is refused: a run only adds.\n";

// An empty member stands for an option not given: main and ReadTables decide by emptiness alone,
// so an empty value counts like a missing option.
struct SOptions {
    std::filesystem::path out, folder, services;
    std::string service, user;
    std::string outTyped; // as the user typed it, for the summary
    bool jet{false};
    bool sample{false};
};

// An empty line is a valid answer and gives an empty password; only input that ends before a
// character is read throws.
std::string ReadPassword()
{
    std::string line;
    if (!std::getline(std::cin, line))
        throw std::runtime_error("No password on standard input.");
    // Input with CRLF line ends leaves the carriage return behind: "abc\r\n" arrives as "abc\r"
    // and becomes "abc".
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// Relies on main having let through exactly one source: without --sample, an empty folder means
// that the service is set.
std::vector<yq::tools::SCodeTable> ReadTables(const SOptions& o)
{
    if (o.sample)
        return yq::tools::SampleCodeTables();
    // Read after the --sample branch, so that a sample run does not wait on standard input.
    const std::string password = ReadPassword();
    platform::db::CConnection connection;
    if (!o.folder.empty()) {
        yq::tools::LogonEmbedded(connection, o.folder, o.user, password);
    } else {
        // A services file named on the command line is the only one, and must be there.
        const platform::db::CServiceDirectory services = o.services.empty()
                                                               ? platform::db::CServiceDirectory::FromConfiguration()
                                                               : platform::db::CServiceDirectory::FromFile(o.services);
        // A refused logon comes back as a result without a session; it is thrown here so that it
        // ends in main's handler like other failures.
        const platform::db::CLogonResult r = connection.Logon(o.user, password, o.service, services);
        if (!r.HasSession())
            throw platform::db::CDbError(r.GetCode(), r.GetMessage());
    }
    return yq::tools::ReadZorvadbCodeTables(connection);
}

} // namespace

int main(int argc, char** argv)
{
    SOptions o;
    const platform::COptions options = platform::COptions("MakeCodeDatabase", kUsage)
                                           .Path("--out", o.out, o.outTyped)
                                           .Flag("--jet", o.jet)
                                           .Flag("--sample", o.sample)
                                           .Path("--folder", o.folder)
                                           .Value("--service", o.service)
                                           .Path("--services", o.services)
                                           .Value("--user", o.user);
    if (const std::optional<int> status = options.Parse(std::vector<std::string>(argv + 1, argv + argc)))
        return *status;
    // Counts the sources given: --sample with --folder makes 2 and no source makes 0, and both are
    // refused below.
    const int sources = int(o.sample) + int(!o.folder.empty()) + int(!o.service.empty());
    if (o.out.empty())
        return options.Fail("no --out given");
    if (sources != 1)
        return options.Fail("give one of --sample, --folder and --service");
    if (!o.sample && o.user.empty())
        return options.Fail("no --user given");
    // Catches --folder together with --services, which passes the count above with 1 although the
    // services file would go unread.
    if (!o.services.empty() && o.service.empty())
        return options.Fail("--services needs --service");
    try {
        yq::tools::UseSqliteFileNamesAsGiven();
        const std::vector<yq::tools::SCodeTable> tables = ReadTables(o);
        // Written in a staging folder in its place and moved there whole, next to nothing of that
        // name; from here on a signal ends the run as a failure does.
        const platform::CInterruption interruption;
        platform::CMadeFiles made([](const std::string& text) { std::cerr << "MakeCodeDatabase: " << text << '\n'; });
        made.Run([&] {
            const std::filesystem::path out = made.Enter(made.Stage(o.out));
            // Only std::runtime_error gets the file's name added. The std::invalid_argument that
            // CheckCodeTable throws is no runtime_error and reaches main with its own text.
            try {
                if (o.jet)
                    yq::tools::WriteJetCodeDatabase(out, tables);
                else
                    yq::tools::WriteSqliteCodeDatabase(out, tables);
            } catch (const std::runtime_error& e) {
                // SQLite's own texts ("database or disk is full") name no file.
                throw std::runtime_error("The code database \"" + o.out.string() + "\" cannot be written: " +
                                         made.Told(e.what()));
            }
            // An exception from the writer skips this line, so an unfinished file is not kept.
            made.Keep();
        });
        // The sample tables give 13 + 12 + 6 + 5 = 36 rows in 4 tables.
        std::size_t rows = 0;
        for (const auto& t : tables)
            rows += t.rows.size();
        std::cout << "Wrote " << tables.size() << " code tables with " << rows << " rows to " << o.outTyped << ".\n";
        return 0;
    } catch (const platform::CInterrupted& e) {
        std::cerr << "MakeCodeDatabase: " << e.what() << '\n';
        e.EndProcess();
    } catch (const std::exception& e) {
        std::cerr << "MakeCodeDatabase: " << e.what() << '\n';
        return 1;
    }
}

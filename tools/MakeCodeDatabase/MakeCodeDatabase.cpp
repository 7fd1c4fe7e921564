// MakeCodeDatabase: writes Sivantek's code database, an SQLite file (or a Jet 4 file), from ZORVADB's code tables.
#include "tools/codedb/CodeDatabaseWriter.h"
#include "tools/sampledb/SampleDatabase.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: MakeCodeDatabase --out FILE [--jet] --sample\n"
    "       MakeCodeDatabase --out FILE [--jet] --folder FOLDER --user NAME\n"
    "       MakeCodeDatabase --out FILE [--jet] --service NAME [--services FILE] --user NAME\n"
    "Writes Sivantek's code database (zcodes.mdb) with one table ZORVADB_<code> per code table:\n"
    "the sample code tables, or the code tables of the ZORVADB of a test database made by\n"
    "MakeSampleDatabase in FOLDER, or of a service. The password is read from standard input.\n"
    "The file is an SQLite 3 database; with --jet a Jet 4 database.\n";

struct SOptions {
    std::string out, folder, service, services, user;
    bool jet{false};
    bool sample{false};
};

std::optional<SOptions> ParseArguments(const std::vector<std::string>& args)
{
    SOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--jet") {
            o.jet = true;
            continue;
        }
        if (args[i] == "--sample") {
            o.sample = true;
            continue;
        }
        if (i + 1 >= args.size())
            return std::nullopt;
        const std::string& value = args[++i];
        if (args[i - 1] == "--out")
            o.out = value;
        else if (args[i - 1] == "--folder")
            o.folder = value;
        else if (args[i - 1] == "--service")
            o.service = value;
        else if (args[i - 1] == "--services")
            o.services = value;
        else if (args[i - 1] == "--user")
            o.user = value;
        else
            return std::nullopt;
    }
    const int sources = int(o.sample) + int(!o.folder.empty()) + int(!o.service.empty());
    if (o.out.empty() || sources != 1 || (!o.sample && o.user.empty()) || (!o.services.empty() && o.service.empty()))
        return std::nullopt;
    return o;
}

std::string ReadPassword()
{
    std::string line;
    if (!std::getline(std::cin, line))
        throw std::runtime_error("No password on standard input.");
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

std::vector<yq::tools::SCodeTable> ReadTables(const SOptions& o)
{
    if (o.sample)
        return yq::tools::SampleCodeTables();
    const std::string password = ReadPassword();
    platform::db::CConnection connection;
    if (!o.folder.empty()) {
        yq::tools::LogonEmbedded(connection, o.folder, o.user, password);
    } else {
        platform::db::CServiceDirectory services = platform::db::CServiceDirectory::FromConfiguration();
        if (!o.services.empty()) {
            services = platform::db::CServiceDirectory();
            services.AddFile(o.services);
        }
        const platform::db::CLogonResult r = connection.Logon(o.user, password, o.service, services);
        if (!r.HasSession())
            throw platform::db::CDbError(r.GetCode(), r.GetMessage());
    }
    return yq::tools::ReadZorvadbCodeTables(connection);
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<SOptions> options = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << kUsage;
        return 2;
    }
    try {
        const std::vector<yq::tools::SCodeTable> tables = ReadTables(*options);
        if (options->jet)
            yq::tools::WriteJetCodeDatabase(options->out, tables);
        else
            yq::tools::WriteSqliteCodeDatabase(options->out, tables);
        std::size_t rows = 0;
        for (const auto& t : tables)
            rows += t.rows.size();
        std::cout << "Wrote " << tables.size() << " code tables with " << rows << " rows to " << options->out << ".\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "MakeCodeDatabase: " << e.what() << '\n';
        return 1;
    }
}

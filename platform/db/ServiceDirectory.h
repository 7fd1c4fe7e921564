// Database services: a service name mapped to a back end and its location, read
// from the services file of the configuration folders.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::db {

enum class Backend { Sqlite, Postgres };

struct CService {
    std::string name;
    Backend backend{Backend::Sqlite};
    // SQLite: the folder of the database files.
    std::filesystem::path location;
    // PostgreSQL: connection keywords (host, hostaddr, port, dbname, sslmode,
    // sslrootcert, sslcert, sslkey, channel_binding, requirepeer,
    // connect_timeout) in the order given; the file names are absolute.
    std::vector<std::pair<std::string, std::string>> parameters;

    // PostgreSQL: the service's parameters with which a log-on connects, host,
    // sslmode and channel_binding always among them, so that the environment
    // (PGHOST, PGSSLMODE, ...) decides none of them. A service without host
    // or hostaddr is the server's socket folder on this machine (DefaultHost).
    // A server reached through a Unix socket is checked to run as the
    // operating-system user that the group names (requirepeer), else as the
    // owner of the socket folder, before anything is sent to it: so no other
    // user of the machine who binds the socket first gets the password; the
    // owner counts only where no other user could have made the folder, or a
    // link on the way to it, or put another in its place (every folder that
    // its path leads through, links followed, written by none but its owner
    // and root, or sticky and root's with the name in it root's or the running
    // user's). A group of sockets only keeps libpq's TLS defaults (prefer),
    // as TLS does not run over a socket. Every server reached over TCP,
    // loopback included, is spoken to only over TLS and with SCRAM bound to
    // that TLS channel (channel_binding require), unless the file says
    // otherwise: so the client refuses a server, or whatever listens on its
    // port, that asks for the password in clear or as MD5. The certificate is
    // checked against the host name (sslmode verify-full) for a server
    // elsewhere, and on loopback when the file names the authority
    // (sslrootcert); a loopback server without one gets TLS unchecked
    // (require). Throws CDbError (kServiceUnreachable) saying why when the
    // server's user cannot be told: a socket folder is not there, or others
    // may now write it or could have made it.
    std::vector<std::pair<std::string, std::string>> GetConnectionParameters() const;

    // The socket folder of the server on this machine that libpq was built
    // for, or "localhost" where it has none.
    static std::string DefaultHost();
};

// The services file "services.ini" is an INI text: an optional "default = NAME"
// before the first group, then one group per service:
//
//   [LOCAL]                     [SHARED]
//   backend = sqlite            backend = postgresql
//   location = /srv/yq/db       host = db.example.org
//                               port = 5432
//                               dbname = crashtests
//                               sslrootcert = shared-ca.pem
//
// Names are compared without regard to case; a relative location or
// certificate file is taken from the file's folder, as the file system reads
// it (a ".." after a link leads up from the link's target); ';' and '#' begin
// comment lines. User names and passwords never belong in it. A fault of a
// group refuses that group alone, and the other groups of the file are
// served: a malformed line within it, a group without backend or location,
// a name given twice, and a PostgreSQL group that could never log on
// (channel binding required without TLS: sslmode = disable, or a group of
// Unix sockets) or could not be reached safely (Unix sockets beside TCP
// hosts, where a failure on the socket stops the log-on before a TCP host is
// tried; an abstract socket name, or a socket folder that others may write or
// that another user could have made or replaced, without naming the server's
// user, requirepeer). A line that belongs to no group (before the first one,
// or after a group name that is none) is a fault of the file, told with a
// log-on to a name that no file defines. The service "LOCAL", unless a file
// names it, is the embedded database in the user's data folder, which needs
// no server.
class CServiceDirectory {
public:
    static constexpr const char* kFileName = "services.ini";
    static constexpr const char* kBuiltInService = "LOCAL";

    // Only the built-in service.
    CServiceDirectory() = default;

    // The services file of the user's configuration folder, then those of the
    // system configuration folders; a file that is not there adds nothing.
    static CServiceDirectory FromConfiguration();
    // The services of the file that a user named alone: one that is not there
    // or cannot be read throws CDbError (kServiceUnreachable) naming it.
    static CServiceDirectory FromFile(const std::filesystem::path& file);

    // Adds the services of a file; a service already known keeps its first
    // definition, refused or not. A missing file adds nothing; one that cannot
    // be read throws CDbError (kServiceUnreachable) naming it.
    void AddFile(const std::filesystem::path& file);
    void AddText(std::string_view text, const std::filesystem::path& folder, const std::string& origin);

    // None for a name that no file defines and for a refused group.
    std::optional<CService> Find(std::string_view name) const;
    // Why Find gives no service of the name, empty where it gives one: the
    // refusal of its group, naming the file, the line and the group; or that
    // no file defines it, with the faults of the files that belong to no group.
    std::string Refusal(std::string_view name) const;

    // The service a log-on dialog starts with: the first "default" given, else "LOCAL".
    std::string GetDefaultServiceName() const;

private:
    struct SEntry {
        CService service;
        std::string refusal; // empty for a service that is served
    };
    const SEntry* Entry(std::string_view name) const;
    void ReadFile(const std::filesystem::path& file);

    std::vector<SEntry> m_entries;
    std::vector<std::string> m_faults;
    std::string m_default;
};

} // namespace platform::db

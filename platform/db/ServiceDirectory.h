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
    // user of the machine who binds the socket first gets the password. A
    // group of sockets only keeps libpq's TLS defaults (prefer), as TLS does
    // not run over a socket. Every server reached over TCP, loopback included,
    // is spoken to only over TLS and with SCRAM bound to that TLS channel
    // (channel_binding require), unless the file says otherwise: so the client
    // refuses a server, or whatever listens on its port, that asks for the
    // password in clear or as MD5. The certificate is checked against the host
    // name (sslmode verify-full) for a server elsewhere, and on loopback when
    // the file names the authority (sslrootcert); a loopback server without
    // one gets TLS unchecked (require). Throws CDbError (kServiceUnreachable)
    // saying why when the server's user cannot be told: a socket folder is not
    // there, or others may now write it.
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
// comment lines. User names and passwords never belong in it. A PostgreSQL
// group is refused when it could never log on (sslmode = disable while
// channel binding is required), and when it reaches its server through an
// abstract socket name or a socket folder that others may write without
// naming the server's user (requirepeer). The service "LOCAL", unless a file
// names it, is the embedded database in the user's data folder, which needs
// no server.
class CServiceDirectory {
public:
    static constexpr const char* kFileName = "services.ini";
    static constexpr const char* kBuiltInService = "LOCAL";

    // Only the built-in service.
    CServiceDirectory() = default;

    // The services file of the user's configuration folder, then those of the
    // system configuration folders.
    static CServiceDirectory FromConfiguration();

    // Adds the services of a file; a service already known keeps its first
    // definition. A missing file adds nothing. Throws CDbError
    // (kServiceUnreachable) naming the file, and the line of a malformed
    // entry or the service of a refused group.
    void AddFile(const std::filesystem::path& file);
    void AddText(std::string_view text, const std::filesystem::path& folder, const std::string& origin);

    std::optional<CService> Find(std::string_view name) const;

    // The service a log-on dialog starts with: the first "default" given, else "LOCAL".
    std::string GetDefaultServiceName() const;

private:
    std::vector<CService> m_services;
    std::string m_default;
};

} // namespace platform::db

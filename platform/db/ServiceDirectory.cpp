// The services file: reading its groups into services, and the built-in embedded service.
#include "platform/db/ServiceDirectory.h"

#include "platform/base/ConfigFolder.h"
#include "platform/base/FileIO.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

#include <pg_config_manual.h>

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::db {

namespace {

constexpr std::uint64_t kMaxFileBytes = 1 << 20;

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool IsServiceName(std::string_view name)
{
    return !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '.' || c == '-';
    });
}

bool IsPostgresKeyword(std::string_view key)
{
    for (std::string_view k : {"host", "hostaddr", "port", "dbname", "sslmode", "sslrootcert", "sslcert", "sslkey",
                               "channel_binding", "requirepeer", "connect_timeout"})
        if (key == k)
            return true;
    return false;
}

bool IsFileKeyword(std::string_view key)
{
    return key == "sslrootcert" || key == "sslcert" || key == "sslkey";
}

// A socket folder or an abstract socket name ("@name"), as libpq tells them from host names.
bool IsSocket(std::string_view host)
{
    return !host.empty() && (host.front() == '/' || host.front() == '@');
}

// An address that parses as one of this machine's loopback addresses: 127.0.0.0/8 in the strict
// dotted form, or ::1. Other texts ("127.0.0.256", "127.0.0.08") are names to the resolver.
bool IsLoopbackAddress(std::string_view host)
{
    const std::string text(host);
    in_addr v4{};
    in6_addr v6{};
    if (::inet_pton(AF_INET, text.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    return ::inet_pton(AF_INET6, text.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

// A host libpq reaches on this machine: a socket folder, loopback by name or address.
bool IsLocalHost(std::string_view host)
{
    return host.empty() || IsSocket(host) || host == "localhost" || IsLoopbackAddress(host);
}

// The items of a comma-separated list, trimmed.
std::vector<std::string> Items(std::string_view list)
{
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        items.emplace_back(Trim(list.substr(from, comma == std::string_view::npos ? comma : comma - from)));
        if (comma == std::string_view::npos)
            return items;
        from = comma + 1;
    }
}

// Every host of a comma-separated list passes the test.
bool EveryHost(std::string_view hosts, bool (*test)(std::string_view))
{
    const std::vector<std::string> items = Items(hosts);
    return std::all_of(items.begin(), items.end(), [&](const std::string& host) { return test(host); });
}

// The value of a keyword that the group gives; an empty value is no value to libpq, which would take
// the environment's.
const std::string* Given(const CService& service, std::string_view key)
{
    for (const auto& [k, v] : service.parameters)
        if (k == key && !v.empty())
            return &v;
    return nullptr;
}

// The sslmode and channel_binding of a group that gives none. A group whose every host is a socket
// keeps libpq's defaults: TLS does not run over a socket, and the server's user is checked there
// instead (SocketPeer). Every server reached over TCP, loopback included, is spoken to only over TLS
// with SCRAM bound to it; its certificate is checked against its name unless it is on loopback and
// the group names no authority.
struct CModes {
    const char* sslmode;
    const char* channelBinding;
};

CModes DefaultModes(const CService& service)
{
    const std::string* host = Given(service, "host");
    const std::string* hostaddr = Given(service, "hostaddr");
    const std::string hosts = host ? *host : hostaddr ? std::string() : CService::DefaultHost();
    const bool socket = !hostaddr && EveryHost(hosts, IsSocket);
    const bool loopback = EveryHost(hosts, IsLocalHost) && (!hostaddr || EveryHost(*hostaddr, IsLocalHost));
    if (socket)
        return {"prefer", "prefer"};
    return {loopback && !Given(service, "sslrootcert") ? "require" : "verify-full", "require"};
}

// Why a group that turns TLS off can never log on: channel binding, which binds SCRAM to TLS, is
// required of it (as over TCP, unless the group says otherwise). Empty for any other group.
std::string ContradictoryModes(const CService& service)
{
    const CModes defaults = DefaultModes(service);
    const std::string* sslmode = Given(service, "sslmode");
    const std::string* binding = Given(service, "channel_binding");
    if ((sslmode ? *sslmode : defaults.sslmode) != "disable" ||
        (binding ? *binding : defaults.channelBinding) != "require")
        return {};
    return std::string("sets sslmode = disable, but channel_binding = require") +
           (binding ? "" : " (the default over TCP)") +
           " needs TLS, so it can never log on; to go without TLS, set channel_binding = disable as well";
}

// The socket folders and abstract names through which libpq reaches the group's hosts: each host that
// is one where its address is empty, and the default socket folder where both are empty.
std::vector<std::string> SocketHosts(const CService& service)
{
    const std::string* host = Given(service, "host");
    const std::string* hostaddr = Given(service, "hostaddr");
    const std::vector<std::string> hosts = host ? Items(*host) : std::vector<std::string>();
    const std::vector<std::string> addresses = hostaddr ? Items(*hostaddr) : std::vector<std::string>();
    std::vector<std::string> sockets;
    for (std::size_t i = 0; i < std::max({hosts.size(), addresses.size(), std::size_t(1)}); ++i) {
        if (i < addresses.size() && !addresses[i].empty())
            continue;
        const std::string name = i < hosts.size() && !hosts[i].empty() ? hosts[i] : CService::DefaultHost();
        if (IsSocket(name))
            sockets.push_back(name);
    }
    return sockets;
}

// The name of the operating-system user, empty when it has none.
std::string UserName(uid_t uid)
{
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16384);
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_name == nullptr)
        return {};
    return found->pw_name;
}

// The operating-system user that the server of a group reached through a Unix socket must run as,
// which libpq checks before it sends anything (requirepeer): the group's own, else the owner of its
// socket folders. Only the owner, and members of the folder's group, can make a socket in a folder that
// nobody else may write, and of them only the owner passes the check; an abstract name, or a folder
// that others may write, is anyone's, and the group must name the server's user itself.
struct CSocketPeer {
    std::string user;   // empty where no host is a socket
    std::string fault;  // why the group cannot be reached safely as it stands, and what to add
    std::string absent; // a socket folder that is not there
};

CSocketPeer SocketPeer(const CService& service)
{
    CSocketPeer peer;
    const std::vector<std::string> sockets = SocketHosts(service);
    if (sockets.empty())
        return peer;
    if (const std::string* given = Given(service, "requirepeer")) {
        peer.user = *given;
        return peer;
    }
    const std::string add = "; add \"requirepeer = NAME\" to the group, NAME being the operating-system user "
                            "that the server runs as";
    std::string first; // the folder whose owner was found first
    for (const std::string& socket : sockets) {
        if (socket.front() == '@') {
            peer.fault = "the socket " + socket +
                         " is an abstract name, which any user of this machine may take before the server does" + add;
            return peer;
        }
        struct stat status {};
        if (::stat(socket.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            if (peer.absent.empty())
                peer.absent = socket;
            continue;
        }
        if ((status.st_mode & S_IWOTH) != 0) {
            peer.fault = "the socket folder " + socket +
                         " may be written by any user of this machine, who could answer there in the server's place" + add;
            return peer;
        }
        const std::string user = UserName(status.st_uid);
        if (user.empty()) {
            peer.fault = "the socket folder " + socket + " belongs to the user id " + std::to_string(status.st_uid) +
                         ", which has no name" + add;
            return peer;
        }
        if (!peer.user.empty() && user != peer.user) {
            peer.fault = "the socket folders " + first + " and " + socket + " belong to different users (" +
                         peer.user + ", " + user + ")" + add;
            return peer;
        }
        peer.user = user;
        first = socket;
    }
    return peer;
}

// The folder as the file system reads it: "." and empty names are dropped, ".." is kept, since after a
// link it leads up from the link's target, not back to the folder that holds the link.
std::filesystem::path Joined(const std::filesystem::path& folder, const std::filesystem::path& name)
{
    std::filesystem::path joined;
    for (const std::filesystem::path& part : folder / name)
        if (!part.empty() && part != ".")
            joined /= part;
    return joined.empty() ? std::filesystem::path(".") : joined;
}

bool IsNumber(std::string_view text)
{
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && value <= 65535;
}

} // namespace

CServiceDirectory CServiceDirectory::FromConfiguration()
{
    CServiceDirectory directory;
    directory.AddFile(platform::UserConfigFolder() / kFileName);
    for (const std::filesystem::path& folder : platform::SystemConfigFolders())
        directory.AddFile(folder / kFileName);
    return directory;
}

void CServiceDirectory::AddFile(const std::filesystem::path& file)
{
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return;
    std::string text;
    try {
        text = platform::ReadFileText(file, kMaxFileBytes);
    } catch (const platform::CFileError& e) {
        throw CDbError(kServiceUnreachable, std::string("Services file: ") + e.what());
    }
    AddText(text, file.parent_path(), file.string());
}

void CServiceDirectory::AddText(std::string_view text, const std::filesystem::path& folder,
                                const std::string& origin)
{
    std::vector<CService> found;
    std::vector<bool> hasBackend;
    std::string defaultName;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        const auto fail = [&](const std::string& what) {
            return CDbError(kServiceUnreachable,
                            "Services file " + origin + " line " + std::to_string(lineNumber) + ": " + what);
        };
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            if (line.back() != ']')
                throw fail("a group name ends with ']'");
            const std::string_view name = Trim(line.substr(1, line.size() - 2));
            if (!IsServiceName(name))
                throw fail("\"" + std::string(name) + "\" is not a service name");
            const std::string upper = ToUpperAscii(name);
            if (std::any_of(found.begin(), found.end(), [&](const CService& s) { return s.name == upper; }))
                throw fail("service " + upper + " is defined twice");
            CService service;
            service.name = upper;
            found.push_back(service);
            hasBackend.push_back(false);
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            throw fail("expected \"key = value\"");
        const std::string key = ToLowerAscii(Trim(line.substr(0, equals)));
        const std::string value(Trim(line.substr(equals + 1)));
        if (key == "user" || key == "password" || key == "passfile")
            throw fail("user names and passwords do not belong in the services file");
        if (found.empty()) {
            if (key != "default" || !IsServiceName(value))
                throw fail("before the first service only \"default = NAME\" may stand");
            defaultName = ToUpperAscii(value);
            continue;
        }
        CService& service = found.back();
        if (key == "backend") {
            const std::string v = ToLowerAscii(value);
            if (v == "sqlite")
                service.backend = Backend::Sqlite;
            else if (v == "postgresql")
                service.backend = Backend::Postgres;
            else
                throw fail("backend is sqlite or postgresql, not \"" + value + "\"");
            hasBackend.back() = true;
        } else if (key == "location") {
            if (value.empty())
                throw fail("location is empty");
            service.location = Joined(folder, value);
        } else if (IsPostgresKeyword(key)) {
            if (key == "port" && !IsNumber(value))
                throw fail("port is a number");
            if (std::any_of(service.parameters.begin(), service.parameters.end(),
                            [&](const auto& p) { return p.first == key; }))
                throw fail(key + " is given twice");
            if (IsFileKeyword(key) && value.empty())
                throw fail(key + " is empty");
            service.parameters.emplace_back(key, IsFileKeyword(key) ? (folder / value).string() : value);
        } else {
            throw fail("unknown key \"" + key + "\"");
        }
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        const CService& s = found[i];
        if (!hasBackend[i])
            throw CDbError(kServiceUnreachable, "Services file " + origin + ": service " + s.name + " has no backend");
        if (s.backend == Backend::Sqlite && s.location.empty())
            throw CDbError(kServiceUnreachable, "Services file " + origin + ": service " + s.name + " has no location");
        if (s.backend == Backend::Postgres) {
            if (const std::string why = ContradictoryModes(s); !why.empty())
                throw CDbError(kServiceUnreachable, "Services file " + origin + ": service " + s.name + " " + why);
            if (const std::string why = SocketPeer(s).fault; !why.empty())
                throw CDbError(kServiceUnreachable, "Services file " + origin + ": service " + s.name + ": " + why);
        }
        const bool known = std::any_of(m_services.begin(), m_services.end(),
                                       [&](const CService& k) { return k.name == s.name; });
        if (!known)
            m_services.push_back(s);
    }
    if (m_default.empty())
        m_default = defaultName;
}

std::vector<std::pair<std::string, std::string>> CService::GetConnectionParameters() const
{
    std::vector<std::pair<std::string, std::string>> result = parameters;
    // A hostaddr alone says where; the host then only names the server to
    // libpq, which the log-on does not let the environment do either.
    if (!Given(*this, "host") && !Given(*this, "hostaddr"))
        result.emplace_back("host", DefaultHost());
    const CModes modes = DefaultModes(*this);
    if (!Given(*this, "sslmode"))
        result.emplace_back("sslmode", modes.sslmode);
    if (!Given(*this, "channel_binding"))
        result.emplace_back("channel_binding", modes.channelBinding);
    const CSocketPeer peer = SocketPeer(*this);
    if (!peer.fault.empty())
        throw CDbError(kServiceUnreachable, peer.fault);
    if (!peer.absent.empty())
        throw CDbError(kServiceUnreachable, "the socket folder " + peer.absent + " is not there");
    if (!peer.user.empty() && !Given(*this, "requirepeer"))
        result.emplace_back("requirepeer", peer.user);
    return result;
}

std::string CService::DefaultHost()
{
    const std::string folder = DEFAULT_PGSOCKET_DIR;
    return folder.empty() ? std::string("localhost") : folder;
}

std::optional<CService> CServiceDirectory::Find(std::string_view name) const
{
    const std::string upper = ToUpperAscii(Trim(name));
    for (const CService& s : m_services)
        if (s.name == upper)
            return s;
    if (upper == kBuiltInService) {
        CService local;
        local.name = upper;
        local.backend = Backend::Sqlite;
        local.location = platform::UserDataFolder() / "database";
        return local;
    }
    return std::nullopt;
}

std::string CServiceDirectory::GetDefaultServiceName() const
{
    return m_default.empty() ? std::string(kBuiltInService) : m_default;
}

} // namespace platform::db

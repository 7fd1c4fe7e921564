// The services file: reading its groups into services, and the built-in embedded service.
#include "platform/db/ServiceDirectory.h"

#include "platform/base/ConfigFolder.h"
#include "platform/base/FileIO.h"
#include "platform/base/PathWalk.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"

#include <pg_config_manual.h>

#include <algorithm>
#include <arpa/inet.h>
#include <charconv>
#include <cstdlib>
#include <cstring>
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

// The value of a keyword that the group gives; an empty value is no value to libpq, which would take
// the environment's.
const std::string* Given(const CService& service, std::string_view key)
{
    for (const auto& [k, v] : service.parameters)
        if (k == key && !v.empty())
            return &v;
    return nullptr;
}

// A host of the group as libpq reaches it: by the name (the default socket folder where neither name
// nor address is given) or by the address, which is TCP; through a Unix socket where the name is a
// socket folder or an abstract name and no address is given.
struct SEndpoint {
    std::string name;
    std::string address;
    bool socket{false};
};

std::vector<SEndpoint> Endpoints(const CService& service)
{
    const std::string* host = Given(service, "host");
    const std::string* hostaddr = Given(service, "hostaddr");
    const std::vector<std::string> hosts = host ? Items(*host) : std::vector<std::string>();
    const std::vector<std::string> addresses = hostaddr ? Items(*hostaddr) : std::vector<std::string>();
    std::vector<SEndpoint> endpoints(std::max({hosts.size(), addresses.size(), std::size_t(1)}));
    for (std::size_t i = 0; i < endpoints.size(); ++i) {
        SEndpoint& e = endpoints[i];
        e.address = i < addresses.size() ? addresses[i] : std::string();
        e.name = i < hosts.size() && !hosts[i].empty() ? hosts[i] : e.address.empty() ? CService::DefaultHost() : "";
        e.socket = e.address.empty() && IsSocket(e.name);
    }
    return endpoints;
}

// The endpoints that pass the test, named by their socket or address, comma-separated.
template <class Test>
std::string Listed(const std::vector<SEndpoint>& endpoints, Test test)
{
    std::string list;
    for (const SEndpoint& e : endpoints)
        if (test(e))
            list += (list.empty() ? "" : ",") + (e.address.empty() ? e.name : e.address);
    return list;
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

bool AllSockets(const std::vector<SEndpoint>& endpoints)
{
    return std::all_of(endpoints.begin(), endpoints.end(), [](const SEndpoint& e) { return e.socket; });
}

CModes DefaultModes(const CService& service)
{
    const std::vector<SEndpoint> endpoints = Endpoints(service);
    const bool loopback = std::all_of(endpoints.begin(), endpoints.end(), [](const SEndpoint& e) {
        return IsLocalHost(e.name) && (e.address.empty() || IsLocalHost(e.address));
    });
    if (AllSockets(endpoints))
        return {"prefer", "prefer"};
    return {loopback && !Given(service, "sslrootcert") ? "require" : "verify-full", "require"};
}

// Why a group can never log on: channel binding, which binds SCRAM to TLS, is required of it (as over
// TCP, unless the group says otherwise) while it turns TLS off or reaches its server only through Unix
// sockets, over which TLS does not run. Empty for any other group.
std::string ContradictoryModes(const CService& service)
{
    const CModes defaults = DefaultModes(service);
    const std::string* sslmode = Given(service, "sslmode");
    const std::string* binding = Given(service, "channel_binding");
    if ((binding ? *binding : defaults.channelBinding) != "require")
        return {};
    if (AllSockets(Endpoints(service)))
        return "reaches its server through Unix sockets, over which TLS does not run, but channel_binding = require "
               "needs TLS, so it can never log on; leave channel_binding out of the group";
    if ((sslmode ? *sslmode : defaults.sslmode) != "disable")
        return {};
    return std::string("sets sslmode = disable, but channel_binding = require") +
           (binding ? "" : " (the default over TCP)") +
           " needs TLS, so it can never log on; to go without TLS, set channel_binding = disable as well";
}

// Why a group that reaches its server through Unix sockets and over TCP cannot be served: a socket
// gets no TLS and a TCP host needs channel binding, and libpq gives up at a socket whose server fails
// the check of its user (or of the binding) before it tries the next host. Empty for any other group.
std::string MixedHosts(const CService& service)
{
    const std::vector<SEndpoint> endpoints = Endpoints(service);
    const std::string sockets = Listed(endpoints, [](const SEndpoint& e) { return e.socket; });
    const std::string tcp = Listed(endpoints, [](const SEndpoint& e) { return !e.socket; });
    if (sockets.empty() || tcp.empty())
        return {};
    return "mixes Unix sockets (" + sockets + ") and TCP hosts (" + tcp +
           "): a log-on that fails on a socket never tries the TCP hosts; give the socket and the TCP hosts "
           "groups of their own";
}

// The socket folders and abstract names through which libpq reaches the group's hosts.
std::vector<std::string> SocketHosts(const CService& service)
{
    std::vector<std::string> sockets;
    for (const SEndpoint& e : Endpoints(service))
        if (e.socket)
            sockets.push_back(e.name);
    return sockets;
}

// Why the owner of the socket folder does not tell the server's user: another user could have made
// the folder, or put another in its place, or a link on the way to it. The path is followed name by
// name as the system follows it, links included, and each folder in which a name is looked up counts:
// one that others than its owner may write lets anyone make that name, unless it is sticky and root's
// and the name is root's or the running user's, which then nobody else can have made or moved. Empty
// where only root and the owners of those folders could have made what the path leads through.
std::string PlacementFault(const std::string& socket)
{
    const platform::SPathWalk walked = platform::WalkPath(socket, [&](const platform::SPathStep& step) -> std::string {
        if (step.entry == nullptr || (step.folderInfo.st_mode & (S_IWGRP | S_IWOTH)) == 0)
            return {};
        if ((step.folderInfo.st_mode & S_ISVTX) == 0 || step.folderInfo.st_uid != 0)
            return "the socket folder " + socket + " lies in " + step.folderShown +
                   ", which users other than its owner may write, so another user could have made it or put "
                   "another in its place";
        const uid_t owner = step.entry->st_uid;
        if (owner == 0 || owner == ::geteuid())
            return {};
        return "the socket folder " + socket +
               (S_ISLNK(step.entry->st_mode) ? " is reached through the link " + step.shown + ", which belongs to "
                : step.last                   ? std::string(" belongs to ")
                                              : " lies in " + step.shown + ", which belongs to ") +
               platform::UserText(owner) + " and lies in " + step.folderShown +
               ", where any user may make a folder, so another user could have made it";
    });
    if (!walked.fault.empty())
        return walked.fault;
    if (walked.reading)
        return "the link " + walked.at + " to the socket folder " + socket + " cannot be followed";
    if (walked.error != 0)
        return "the folder " + walked.at + " of the socket folder " + socket + " cannot be examined: " +
               std::strerror(walked.error);
    return {};
}

// The operating-system user that the server of a group reached through a Unix socket must run as,
// which libpq checks before it sends anything (requirepeer): the group's own, else the owner of its
// socket folders. Only the owner, and members of the folder's group, can make a socket in a folder that
// nobody else may write, and of them only the owner passes the check; an abstract name, or a folder
// that others may write or could have made (PlacementFault), is anyone's, and the group must name the
// server's user itself.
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
        if (const std::string why = PlacementFault(socket); !why.empty()) {
            peer.fault = why + add;
            return peer;
        }
        const std::string user = platform::UserName(status.st_uid);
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

CServiceDirectory CServiceDirectory::FromFile(const std::filesystem::path& file)
{
    CServiceDirectory directory;
    directory.ReadFile(file);
    return directory;
}

void CServiceDirectory::AddFile(const std::filesystem::path& file)
{
    std::error_code ec;
    if (std::filesystem::exists(file, ec))
        ReadFile(file);
}

void CServiceDirectory::ReadFile(const std::filesystem::path& file)
{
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
    struct SGroup {
        CService service;
        std::size_t line{0};
        bool hasBackend{false};
        std::string refusal;
    };
    constexpr std::size_t kNone = std::size_t(-1);
    std::vector<SGroup> found;
    std::size_t current = kNone; // the group that the lines belong to
    bool named = true;           // no group name that is none stands before the lines
    std::string defaultName;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    const auto at = [&](std::size_t line) {
        return "Services file " + origin + " line " + std::to_string(line) + ": ";
    };
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == ';' || line[0] == '#')
            continue;
        if (line[0] == '[') {
            const bool closed = line.size() > 1 && line.back() == ']';
            const std::string_view name = Trim(closed ? line.substr(1, line.size() - 2) : line.substr(1));
            current = kNone;
            named = IsServiceName(name);
            if (!named) {
                m_faults.push_back(at(lineNumber) + "\"" + std::string(name) + "\" is not a service name");
                continue;
            }
            SGroup group;
            group.service.name = ToUpperAscii(name);
            group.line = lineNumber;
            if (!closed)
                group.refusal = at(lineNumber) + "service " + group.service.name + ": a group name ends with ']'";
            // Neither definition of a name given twice is the one meant.
            for (SGroup& other : found)
                if (other.service.name == group.service.name && other.refusal.empty())
                    other.refusal = group.refusal = at(lineNumber) + "service " + group.service.name +
                                                    " is defined twice, here and on line " +
                                                    std::to_string(other.line);
            current = found.size();
            found.push_back(std::move(group));
            continue;
        }
        const std::size_t equals = line.find('=');
        const bool pair = equals != std::string_view::npos;
        const std::string key = pair ? ToLowerAscii(Trim(line.substr(0, equals))) : std::string();
        const std::string value = pair ? std::string(Trim(line.substr(equals + 1))) : std::string();
        std::string fault;
        if (!pair)
            fault = "expected \"key = value\"";
        else if (key == "user" || key == "password" || key == "passfile")
            fault = "user names and passwords do not belong in the services file";
        if (current == kNone) {
            // After a group name that is none, its lines are that fault's.
            if (!named)
                continue;
            if (fault.empty() && key == "default" && IsServiceName(value))
                defaultName = ToUpperAscii(value);
            else
                m_faults.push_back(at(lineNumber) + (fault.empty() ? "before the first service only "
                                                                     "\"default = NAME\" may stand"
                                                                   : fault));
            continue;
        }
        SGroup& group = found[current];
        CService& service = group.service;
        if (fault.empty() && key == "backend") {
            const std::string v = ToLowerAscii(value);
            if (v == "sqlite")
                service.backend = Backend::Sqlite;
            else if (v == "postgresql")
                service.backend = Backend::Postgres;
            else
                fault = "backend is sqlite or postgresql, not \"" + value + "\"";
            group.hasBackend = fault.empty();
        } else if (fault.empty() && key == "location") {
            if (value.empty())
                fault = "location is empty";
            else
                service.location = Joined(folder, value);
        } else if (fault.empty() && IsPostgresKeyword(key)) {
            if (key == "port" && !IsNumber(value))
                fault = "port is a number";
            else if (std::any_of(service.parameters.begin(), service.parameters.end(),
                                 [&](const auto& p) { return p.first == key; }))
                fault = key + " is given twice";
            else if (IsFileKeyword(key) && value.empty())
                fault = key + " is empty";
            else
                service.parameters.emplace_back(key, IsFileKeyword(key) ? (folder / value).string() : value);
        } else if (fault.empty()) {
            fault = "unknown key \"" + key + "\"";
        }
        if (!fault.empty() && group.refusal.empty())
            group.refusal = at(lineNumber) + "service " + service.name + ": " + fault;
    }
    for (SGroup& group : found) {
        const CService& s = group.service;
        const std::string head = at(group.line) + "service " + s.name;
        std::string& refusal = group.refusal;
        if (refusal.empty() && !group.hasBackend)
            refusal = head + " has no backend";
        if (refusal.empty() && s.backend == Backend::Sqlite && s.location.empty())
            refusal = head + " has no location";
        if (refusal.empty() && s.backend == Backend::Postgres) {
            if (const std::string why = ContradictoryModes(s); !why.empty())
                refusal = head + " " + why;
            else if (const std::string mixed = MixedHosts(s); !mixed.empty())
                refusal = head + " " + mixed;
            else if (const std::string peer = SocketPeer(s).fault; !peer.empty())
                refusal = head + ": " + peer;
        }
        if (Entry(s.name) == nullptr)
            m_entries.push_back({s, refusal});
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

const CServiceDirectory::SEntry* CServiceDirectory::Entry(std::string_view name) const
{
    const std::string upper = ToUpperAscii(Trim(name));
    for (const SEntry& e : m_entries)
        if (e.service.name == upper)
            return &e;
    return nullptr;
}

std::optional<CService> CServiceDirectory::Find(std::string_view name) const
{
    if (const SEntry* e = Entry(name))
        return e->refusal.empty() ? std::optional<CService>(e->service) : std::nullopt;
    if (ToUpperAscii(Trim(name)) == kBuiltInService) {
        CService local;
        local.name = kBuiltInService;
        local.backend = Backend::Sqlite;
        local.location = platform::UserDataFolder() / "database";
        return local;
    }
    return std::nullopt;
}

std::string CServiceDirectory::Refusal(std::string_view name) const
{
    if (const SEntry* e = Entry(name))
        return e->refusal;
    if (ToUpperAscii(Trim(name)) == kBuiltInService)
        return {};
    std::string text = "ORA-12560: unknown database service \"" + std::string(name) + "\"";
    for (const std::string& fault : m_faults)
        text += "; " + fault;
    return text;
}

std::string CServiceDirectory::GetDefaultServiceName() const
{
    return m_default.empty() ? std::string(kBuiltInService) : m_default;
}

} // namespace platform::db

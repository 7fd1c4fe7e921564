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
                               "channel_binding", "connect_timeout"})
        if (key == k)
            return true;
    return false;
}

bool IsFileKeyword(std::string_view key)
{
    return key == "sslrootcert" || key == "sslcert" || key == "sslkey";
}

// A socket folder (or an abstract socket name), where only the server's owner can listen.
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

// Every host of a comma-separated list passes the test.
bool EveryHost(std::string_view hosts, bool (*test)(std::string_view))
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = hosts.find(',', from);
        if (!test(Trim(hosts.substr(from, comma == std::string_view::npos ? comma : comma - from))))
            return false;
        if (comma == std::string_view::npos)
            return true;
        from = comma + 1;
    }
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
    // An empty value is no value to libpq, which would take the environment's.
    const auto given = [&](std::string_view key) -> const std::string* {
        for (const auto& [k, v] : parameters)
            if (k == key && !v.empty())
                return &v;
        return nullptr;
    };
    const std::string* host = given("host");
    const std::string* hostaddr = given("hostaddr");
    // A hostaddr alone says where; the host then only names the server to
    // libpq, which the log-on does not let the environment do either.
    if (!host && !hostaddr)
        result.emplace_back("host", DefaultHost());
    // The socket folder keeps libpq's defaults; every server reached over TCP,
    // loopback included, is spoken to only over TLS with SCRAM bound to it.
    const std::string hosts = host ? *host : hostaddr ? std::string() : DefaultHost();
    const bool socket = !hostaddr && EveryHost(hosts, IsSocket);
    const bool loopback = EveryHost(hosts, IsLocalHost) && (!hostaddr || EveryHost(*hostaddr, IsLocalHost));
    const char* sslmode = socket ? "prefer" : loopback && !given("sslrootcert") ? "require" : "verify-full";
    if (!given("sslmode"))
        result.emplace_back("sslmode", sslmode);
    if (!given("channel_binding"))
        result.emplace_back("channel_binding", socket ? "prefer" : "require");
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

// The PostgreSQL back end over libpq: sessions of login roles that log on with the
// server's SCRAM, schemas as schemas, passwords set as verifiers made here, and the
// account tables that keep each password's expiry.
#include "platform/db/Session.h"

#include "platform/base/MadeFiles.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <strings.h>

namespace platform::db {

namespace {

constexpr int kDefaultWarningDays = 7;

// Type numbers of the server's built-in types.
constexpr Oid kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25, kFloat4 = 700, kFloat8 = 701,
              kTimestamp = 1114, kNumeric = 1700;

using CConnHandle = std::unique_ptr<PGconn, CReleaseWith<PQfinish>>;
using CResultHandle = std::unique_ptr<PGresult, CReleaseWith<PQclear>>;
using CFreer = CReleaseWith<PQfreemem>;

int MapState(std::string_view state)
{
    static const std::pair<std::string_view, int> kCodes[] = {
        {"42P01", kTableMissing},       {"3F000", kTableMissing},     {"42703", kInvalidIdentifier},
        {"42601", kInvalidStatement},   {"42P07", kNameInUse},        {"23505", kUniqueViolation},
        {"23502", kNullNotAllowed},     {"22001", kValueTooLong},     {"22P02", kInvalidNumber},
        {"22003", kValueOutOfRange},    {"42501", kInsufficientPrivileges}, {"42883", kProcedureMissing},
        {"42710", kAccountExists},      {"40P01", kBusy},             {"55P03", kBusy},
        {"57P01", kLostConnection}};
    for (const auto& [s, code] : kCodes)
        if (s == state)
            return code;
    return kUnclassified;
}

// The connection's message without its "ERROR:" or "FATAL:" lead, on one line.
std::string Detail(PGconn* conn)
{
    std::string text = conn ? PQerrorMessage(conn) : "out of memory";
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

CDbError ResultError(PGconn* conn, const PGresult* res)
{
    const char* state = res ? PQresultErrorField(res, PG_DIAG_SQLSTATE) : nullptr;
    const char* primary = res ? PQresultErrorField(res, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const std::string message = primary ? primary : Detail(conn);
    if (PQstatus(conn) == CONNECTION_BAD)
        return CDbError(kLostConnection, "ORA-03113: the connection to the database was lost: " + message);
    return CDbError(state ? MapState(state) : kUnclassified, message);
}

bool Succeeded(const PGresult* res)
{
    const ExecStatusType status = res ? PQresultStatus(res) : PGRES_FATAL_ERROR;
    return status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
}

// How long a cancelled call waits before its cancel is sent again.
constexpr int kCancelAgainMilliseconds = 500;

void Cancel(PGconn* conn)
{
    const std::unique_ptr<PGcancel, CReleaseWith<PQfreeCancel>> cancel(PQgetCancel(conn));
    char error[256];
    if (cancel)
        PQcancel(cancel.get(), error, sizeof error);
}

// The answer to a call that went, as PQexec answers: the first result that
// failed, else the last. The wait polls the connection's socket and, where a
// signal interrupts it, the interruption's notice: at a signal the statement
// is cancelled on the server, again each half second until the answer comes,
// since the server drops a cancel that reaches it before the statement does.
CResultHandle Await(PGconn* conn, Wait wait)
{
    const int notice = wait == Wait::Interruptible ? platform::CInterruption::Notice() : -1;
    bool cancelled = false;
    CResultHandle answer;
    for (;;) {
        while (PQisBusy(conn)) {
            const int socket = PQsocket(conn);
            if (socket < 0)
                break;
            // poll passes over the notice as -1: once the call is cancelled, or where no signal interrupts it.
            pollfd fds[2] = {{socket, POLLIN, 0}, {cancelled ? -1 : notice, POLLIN, 0}};
            const int rc = ::poll(fds, 2, cancelled ? kCancelAgainMilliseconds : -1);
            if (rc < 0 && errno != EINTR)
                break;
            if (rc == 0 || fds[1].revents != 0) {
                Cancel(conn);
                cancelled = true;
            } else if (rc > 0 && !PQconsumeInput(conn)) {
                break;
            }
        }
        PGresult* res = PQgetResult(conn);
        if (res == nullptr)
            return answer;
        if (!answer || Succeeded(answer.get()))
            answer.reset(res);
        else
            PQclear(res);
        if (PQstatus(conn) == CONNECTION_BAD)
            return answer;
    }
}

// A call on the server: sent by send (which answers what PQsendQuery does)
// and its answer awaited. Interruptible, a signal that came before it stops
// it unsent, and one that cancelled it or came while it failed throws
// CInterrupted, not the server's text.
template <class FSend>
CResultHandle Call(PGconn* conn, FSend&& send, Wait wait)
{
    if (wait == Wait::Interruptible)
        platform::CInterruption::Check();
    CResultHandle res;
    if (send() == 1)
        res = Await(conn, wait);
    if (wait == Wait::Interruptible && !Succeeded(res.get()))
        platform::CInterruption::Check();
    return res;
}

// Runs a statement; throws CDbError when the server refuses it.
CResultHandle Exec(PGconn* conn, const std::string& sql, const std::vector<Oid>& types = {},
                   const std::vector<const char*>& values = {}, Wait wait = Wait::Interruptible)
{
    CResultHandle res = Call(
        conn,
        [&] {
            return values.empty() && types.empty()
                       ? PQsendQuery(conn, sql.c_str())
                       : PQsendQueryParams(conn, sql.c_str(), int(values.size()), types.data(), values.data(),
                                           nullptr, nullptr, 0);
        },
        wait);
    if (!Succeeded(res.get()))
        throw ResultError(conn, res.get());
    return res;
}

std::string EscapeIdentifier(PGconn* conn, const std::string& name)
{
    std::unique_ptr<char, CFreer> p(PQescapeIdentifier(conn, name.data(), name.size()));
    if (!p)
        throw CDbError(kUnclassified, Detail(conn));
    return p.get();
}

std::string EscapeLiteral(PGconn* conn, const std::string& text)
{
    std::unique_ptr<char, CFreer> p(PQescapeLiteral(conn, text.data(), text.size()));
    if (!p)
        throw CDbError(kUnclassified, Detail(conn));
    return p.get();
}

// The SCRAM verifier of the password, made here so that the password itself never
// travels in a statement.
std::string Verifier(PGconn* conn, const std::string& role, const std::string& password)
{
    std::unique_ptr<char, CFreer> p(PQencryptPasswordConn(conn, password.c_str(), role.c_str(), "scram-sha-256"));
    if (!p)
        throw CDbError(kUnclassified, "The password cannot be encrypted: " + Detail(conn));
    return p.get();
}

double ParseReal(std::string_view text, bool& ok)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    ok = ec == std::errc() && end == text.data() + text.size();
    return value;
}

// A connection attempt: the handle, whether it ran out of time, and why it was not made at all.
struct CAttempt {
    CConnHandle conn;
    bool timedOut{false};
    std::string refused;
};

// The session settings that the statements and the cell reads rely on. The
// log-on asks for them in the connection's options and sets them again once
// connected: libpq sends PGDATESTYLE, PGTZ and PGGEQO from the environment
// after the options, and the server takes the later value; and a role or a
// database may carry settings of its own, which the options do not override.
// The values hold no space, which the options would need escaped.
constexpr std::pair<const char*, const char*> kSessionSettings[] = {
    {"DateStyle", "ISO,YMD"},    // dates as "YYYY-MM-DD HH:MM:SS", the one form a date cell reads
    {"TimeZone", "UTC"},         // time-zone dates and now() seen in UTC, as the embedded database keeps times
    {"extra_float_digits", "3"}, // reals as texts that read back as the same double
    {"geqo", "on"},              // the server's built-in planner, which PGGEQO could turn off
};

// The environment variables that libpq sends as session settings, unless they hold "default".
constexpr const char* kEnvironmentSettings[] = {"PGDATESTYLE", "PGTZ", "PGGEQO"};

std::string SessionOptions()
{
    std::string options;
    for (const auto& [name, value] : kSessionSettings)
        options += std::string(options.empty() ? "" : " ") + "-c " + name + "=" + value;
    return options;
}

void SetSessionSettings(PGconn* conn)
{
    std::string sql;
    for (const auto& [name, value] : kSessionSettings)
        sql += std::string(sql.empty() ? "SELECT " : ", ") + "set_config('" + name + "', '" + value + "', false)";
    Exec(conn, sql);
}

constexpr long kDefaultConnectSeconds = 10;

using CParameters = std::vector<std::pair<std::string, std::string>>;

// libpq takes every keyword that a connection leaves out from its environment
// variable (PGHOST, PGHOSTADDR, PGSSLMODE, PGSERVICE and the rest) before its
// compiled-in default, so the environment could send the log-on elsewhere or
// in clear. So every keyword that has a variable is given here: by the
// service, by the log-on, or as libpq's own default. A variable that is set
// for a keyword without such a default (PGHOSTADDR, PGSERVICE, PGSSLROOTCERT,
// ...) stops the log-on: its answer is why, empty when it may go on. The
// password file is read only without a password, and there always is one.
std::string GiveEveryKeyword(CParameters& parameters)
{
    const auto given = [&](std::string_view key) {
        return std::any_of(parameters.begin(), parameters.end(),
                           [&](const auto& p) { return p.first == key && !p.second.empty(); });
    };
    const std::unique_ptr<PQconninfoOption, CReleaseWith<PQconninfoFree>> options(PQconndefaults());
    if (!options)
        return "out of memory";
    for (const PQconninfoOption* option = options.get(); option->keyword != nullptr; ++option) {
        const std::string_view key = option->keyword;
        if (option->envvar == nullptr || given(key) || (key == "passfile" && given("password")))
            continue;
        if (option->compiled != nullptr && *option->compiled != '\0')
            parameters.emplace_back(key, option->compiled);
        else if (std::getenv(option->envvar) != nullptr)
            return std::string("the environment variable ") + option->envvar +
                   " is set; only the services file says how the service is reached";
    }
    return {};
}

// Roles are named in lower case, as the server folds names written without quotes;
// so user names are not case-sensitive, as the programs' users expect. The
// attempt runs with verbose errors, so that a refusal carries the server's
// SQLSTATE whatever language the server speaks.
CAttempt Connect(const CService& service, const std::string& user, const std::string& password)
{
    const std::string role = ToLowerAscii(user);
    CAttempt attempt;
    CParameters parameters;
    try {
        parameters = service.GetConnectionParameters();
    } catch (const CDbError& e) {
        attempt.refused = e.GetMessage();
        return attempt;
    }
    long seconds = kDefaultConnectSeconds;
    bool named = false;
    bool timed = false;
    for (const auto& [key, value] : parameters) {
        named = named || key == "dbname";
        if (key == "connect_timeout") {
            timed = true;
            long given = 0;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), given);
            if (ec == std::errc() && end == value.data() + value.size() && given > 0)
                seconds = std::min(given, 3600L);
        }
    }
    // libpq's own defaults for these, given so that no variable replaces them.
    if (!named)
        parameters.emplace_back("dbname", role);
    if (!timed)
        parameters.emplace_back("connect_timeout", std::to_string(seconds));
    parameters.emplace_back("user", role);
    parameters.emplace_back("password", password);
    parameters.emplace_back("client_encoding", "WIN1252");
    parameters.emplace_back("application_name", "yq");
    parameters.emplace_back("options", SessionOptions());
    // The suite speaks SCRAM over the TLS that the service names; GSS
    // encryption would stand in for that TLS and its certificate check.
    parameters.emplace_back("gssencmode", "disable");
    attempt.refused = GiveEveryKeyword(parameters);
    if (!attempt.refused.empty())
        return attempt;
    std::vector<const char*> keys;
    std::vector<const char*> values;
    for (const auto& [key, value] : parameters) {
        keys.push_back(key.c_str());
        values.push_back(value.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    platform::CInterruption::Check();
    // expand_dbname 0: a database name is a name, never a connection string.
    attempt.conn.reset(PQconnectStartParams(keys.data(), values.data(), 0));
    PGconn* conn = attempt.conn.get();
    if (!conn || PQstatus(conn) == CONNECTION_BAD)
        return attempt;
    PQsetErrorVerbosity(conn, PQERRORS_VERBOSE);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    // A signal that interrupts the run ends the attempt, which nothing on the server outlives.
    const int notice = platform::CInterruption::Notice();
    PostgresPollingStatusType state = PGRES_POLLING_WRITING;
    while (state != PGRES_POLLING_OK && state != PGRES_POLLING_FAILED) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            attempt.timedOut = true;
            break;
        }
        // poll passes over the notice as -1, where no signal interrupts the run.
        pollfd p[2] = {{PQsocket(conn), short(state == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0}, {notice, POLLIN, 0}};
        const int rc = ::poll(p, 2, int(left.count()));
        if (rc < 0 && errno != EINTR)
            break;
        if (p[1].revents != 0)
            platform::CInterruption::Check();
        if (rc > 0 && p[0].revents != 0)
            state = PQconnectPoll(conn);
    }
    if (PQstatus(conn) == CONNECTION_OK)
        PQsetErrorVerbosity(conn, PQERRORS_DEFAULT);
    return attempt;
}

bool Connected(const CAttempt& attempt)
{
    return attempt.conn && PQstatus(attempt.conn.get()) == CONNECTION_OK;
}

// The SQLSTATE of the server's refusal in a verbose message ("FATAL:  28P01: ..."); empty when
// the server said nothing (no connection, TLS refused, or the client refused the server).
std::string RefusalState(std::string_view message)
{
    const std::size_t at = message.find("FATAL:  ");
    if (at == std::string_view::npos || message.size() < at + 14 || message[at + 13] != ':')
        return {};
    const std::string_view state = message.substr(at + 8, 5);
    const bool valid = std::all_of(state.begin(), state.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z');
    });
    return valid ? std::string(state) : std::string();
}

// The message of a failed attempt for the user, on one line, without the SQLSTATEs and
// the server's source locations that the verbose form adds.
std::string RefusalDetail(const CAttempt& attempt)
{
    if (!attempt.refused.empty())
        return attempt.refused;
    if (attempt.timedOut)
        return "no answer within the time allowed";
    if (!attempt.conn)
        return "out of memory";
    const std::string_view message = PQerrorMessage(attempt.conn.get());
    std::string text;
    std::size_t from = 0;
    while (from < message.size()) {
        std::size_t end = message.find('\n', from);
        if (end == std::string_view::npos)
            end = message.size();
        std::string line(message.substr(from, end - from));
        from = end + 1;
        if (line.rfind("LOCATION:", 0) == 0)
            continue;
        if (const std::size_t at = line.find("FATAL:  "); at != std::string::npos && !RefusalState(line).empty())
            line.erase(at + 8, 7);
        for (char& c : line)
            if (c == '\r' || c == '\t')
                c = ' ';
        text += (text.empty() ? "" : " ") + line;
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// Why a log-on or password change could not connect. A wrong password and an unknown
// user are the same refusal (the server does not tell them apart either).
CLogonResult Refusal(const CService& service, const CAttempt& attempt)
{
    const std::string detail = RefusalDetail(attempt);
    const std::string state =
        attempt.timedOut || !attempt.conn ? std::string() : RefusalState(PQerrorMessage(attempt.conn.get()));
    if (state == "28P01")
        return {kBadCredentials, BadCredentialsText(), false};
    if (state.empty() || state == "3D000" || state.substr(0, 2) == "08" || state.substr(0, 2) == "53" ||
        state.substr(0, 2) == "57")
        return {kServiceUnreachable, UnreachableText(service.name, detail), false};
    // A value that the server refuses for a setting: perhaps one that libpq took from the environment.
    std::string sent;
    if (state == "22023") {
        for (const char* variable : kEnvironmentSettings) {
            const char* value = std::getenv(variable);
            if (value != nullptr && strcasecmp(value, "default") != 0)
                sent += (sent.empty() ? "" : ", ") + std::string(variable);
        }
    }
    if (!sent.empty())
        sent = " (libpq sends the environment's " + sent + " to the server as session settings)";
    return {kLogonDenied, "ORA-01045: logon denied: " + detail + sent, false};
}

// The expiry of the session's account and the policy's warning days: the log-on
// refused as expired, warned, or plain. An account that may not read them is no
// member of the reading role and may not use the database. A database without
// the account tables has no expiry; no warning is better than no session.
CLogonResult ExpiryState(PGconn* conn)
{
    try {
        CResultHandle res = Exec(conn, "SELECT EXTRACT(EPOCH FROM e.valid_until)::float8, EXTRACT(EPOCH FROM now())::float8, "
                                       "p.warning_days FROM yq_account.policy p "
                                       "LEFT JOIN yq_account.expiry e ON e.role_name = session_user LIMIT 1");
        if (PQntuples(res.get()) != 1 || PQgetisnull(res.get(), 0, 0))
            return {0, {}, true};
        bool ok1 = false, ok2 = false;
        const double until = ParseReal(PQgetvalue(res.get(), 0, 0), ok1);
        const double now = ParseReal(PQgetvalue(res.get(), 0, 1), ok2);
        if (!ok1 || !ok2 || std::isnan(until))
            return {0, {}, true};
        if (until <= now)
            return {kPasswordExpired, ExpiredText(), false};
        if (!std::isfinite(until))
            return {0, {}, true};
        const int warningDays = PQgetisnull(res.get(), 0, 2) ? kDefaultWarningDays : std::atoi(PQgetvalue(res.get(), 0, 2));
        const auto seconds = [](double s) {
            return TimePoint(std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(s)));
        };
        const int days = DaysUntil(seconds(until), seconds(now));
        if (days <= warningDays)
            return {kPasswordExpiring, ExpiringText(days), true};
    } catch (const CDbError& e) {
        if (e.GetCode() == kInsufficientPrivileges)
            return {kLogonDenied, "ORA-01045: logon denied: the account may not use this database", false};
    }
    return {0, {}, true};
}

// "schema.package.name" -> schema."package.name": the server's names have two parts.
std::string ProcedureName(const std::vector<std::string>& parts)
{
    if (parts.size() == 1)
        return QuoteIdentifier(Dialect::Postgres, parts[0]);
    std::string rest;
    for (std::size_t i = 1; i < parts.size(); ++i)
        rest += (i > 1 ? "." : "") + parts[i];
    return QuoteIdentifier(Dialect::Postgres, parts[0]) + "." + QuoteIdentifier(Dialect::Postgres, rest);
}

Oid PlaceholderType(const CPlaceholder& p)
{
    switch (p.type) {
    case BindType::Integer:
        return p.wide ? kInt8 : kInt4;
    case BindType::Real:
        return kFloat8;
    case BindType::Date:
        return kTimestamp;
    case BindType::Text:
        break;
    }
    return kText;
}

class CPostgresCursor : public CCursor {
public:
    CPostgresCursor(PGconn* conn, std::string text, std::vector<Oid> types)
        : m_conn(conn), m_text(std::move(text)), m_types(std::move(types))
    {
    }

    void Execute(const std::vector<CValue>& binds, bool guard) override
    {
        std::vector<std::string> texts(binds.size());
        std::vector<const char*> values(binds.size(), nullptr);
        for (std::size_t i = 0; i < binds.size(); ++i) {
            const CValue& v = binds[i];
            if (auto* n = std::get_if<std::int64_t>(&v)) {
                texts[i] = std::to_string(*n);
            } else if (auto* d = std::get_if<double>(&v)) {
                texts[i] = std::isnan(*d) ? "NaN" : std::isinf(*d) ? (*d > 0 ? "Infinity" : "-Infinity") : FormatReal(*d);
            } else if (auto* s = std::get_if<std::string>(&v)) {
                if (s->find('\0') != std::string::npos)
                    throw CDbError(kInconsistentTypes, "A text value holds a NUL character",
                                   {}, "Variable " + std::to_string(i + 1));
                texts[i] = *s;
            } else if (auto* t = std::get_if<std::tm>(&v)) {
                texts[i] = FormatDateTime(*t);
            } else {
                continue;
            }
            values[i] = texts[i].c_str();
        }
        m_result.reset();
        m_row = -1;
        m_rows = 0;
        m_changes = 0;
        if (guard)
            Exec(m_conn, "SAVEPOINT yq_statement");
        CResultHandle res = Call(
            m_conn,
            [&] {
                return PQsendQueryParams(m_conn, m_text.c_str(), int(values.size()), m_types.data(), values.data(),
                                         nullptr, nullptr, 0);
            },
            Wait::Interruptible);
        const ExecStatusType status = res ? PQresultStatus(res.get()) : PGRES_FATAL_ERROR;
        if (!Succeeded(res.get())) {
            CDbError error = ResultError(m_conn, res.get());
            if (guard && PQstatus(m_conn) == CONNECTION_OK) {
                // Only this statement is undone; the transaction goes on.
                PQclear(PQexec(m_conn, "ROLLBACK TO SAVEPOINT yq_statement"));
                PQclear(PQexec(m_conn, "RELEASE SAVEPOINT yq_statement"));
            }
            throw error;
        }
        if (guard)
            Exec(m_conn, "RELEASE SAVEPOINT yq_statement");
        m_rows = status == PGRES_TUPLES_OK ? PQntuples(res.get()) : 0;
        const char* tuples = PQcmdTuples(res.get());
        m_changes = status == PGRES_COMMAND_OK && tuples && *tuples ? std::atoll(tuples) : 0;
        m_result = std::move(res);
    }

    bool Fetch() override
    {
        if (!m_result || m_row >= m_rows)
            return false;
        ++m_row;
        return m_row < m_rows;
    }

    int GetColumnCount() const override { return m_result ? PQnfields(m_result.get()) : 0; }
    std::string GetColumnName(int column) const override
    {
        const char* name = m_result ? PQfname(m_result.get(), column) : nullptr;
        return name ? name : "";
    }

    CCell GetCell(int column) const override
    {
        CCell c;
        if (!m_result || m_row < 0 || m_row >= m_rows || PQgetisnull(m_result.get(), m_row, column))
            return c;
        const std::string_view text(PQgetvalue(m_result.get(), m_row, column),
                                    std::size_t(PQgetlength(m_result.get(), m_row, column)));
        c.kind = CCell::Kind::Text;
        c.text = text;
        switch (PQftype(m_result.get(), column)) {
        case kInt2:
        case kInt4:
        case kInt8: {
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), c.integer);
            if (ec == std::errc() && end == text.data() + text.size())
                c.kind = CCell::Kind::Integer;
            break;
        }
        case kFloat4:
        case kFloat8:
        case kNumeric: {
            bool ok = false;
            c.real = ParseReal(text, ok);
            if (ok)
                c.kind = CCell::Kind::Real;
            break;
        }
        case kBool:
            c.kind = CCell::Kind::Integer;
            c.integer = text == "t" ? 1 : 0;
            break;
        default:
            break;
        }
        return c;
    }

    std::int64_t GetRowsAffected() const override { return m_changes; }

private:
    PGconn* m_conn;
    std::string m_text;
    std::vector<Oid> m_types;
    CResultHandle m_result;
    int m_row{-1};
    int m_rows{0};
    std::int64_t m_changes{0};
};

// Installed by InstallAccountSupport, with the reading role's name for :reader.
// Accounts log on with the server's own SCRAM authentication. What the server
// does not keep, the expiry of each account's password, is a row of
// yq_account.expiry that only the account itself can read; the account moves it
// through password_changed (the policy's new date, for session_user alone) after
// it changed its own password. Only the reading role may use any of it. The
// functions and the nonce table of the earlier gate-role scheme are dropped.
constexpr const char* kAccountSupport = R"sql(
SET LOCAL client_min_messages = warning;
CREATE SCHEMA IF NOT EXISTS yq_account;
REVOKE ALL ON SCHEMA yq_account FROM PUBLIC;
DROP FUNCTION IF EXISTS yq_account.scram_salt(text), yq_account.proof_ok(text, text),
  yq_account.logon_state(text, text), yq_account.change_password(text, text, text),
  yq_account.secret(text), yq_account.xor_bytes(bytea, bytea), yq_account.hmac_sha256(bytea, bytea),
  yq_account.challenge(text), yq_account.proof_ok(text, text, text, text),
  yq_account.logon_state(text, text, text), yq_account.change_password(text, text, text, text);
DROP TABLE IF EXISTS yq_account.nonce;
CREATE TABLE IF NOT EXISTS yq_account.policy (life_days integer, warning_days integer NOT NULL);
INSERT INTO yq_account.policy SELECT NULL, 7 WHERE NOT EXISTS (SELECT 1 FROM yq_account.policy);
REVOKE ALL ON yq_account.policy FROM PUBLIC;
CREATE TABLE IF NOT EXISTS yq_account.expiry (role_name name PRIMARY KEY, valid_until timestamptz);
REVOKE ALL ON yq_account.expiry FROM PUBLIC;
ALTER TABLE yq_account.expiry ENABLE ROW LEVEL SECURITY;
DROP POLICY IF EXISTS own_row ON yq_account.expiry;
CREATE POLICY own_row ON yq_account.expiry FOR SELECT USING (role_name = session_user);
CREATE OR REPLACE FUNCTION yq_account.password_changed() RETURNS timestamptz
  LANGUAGE sql VOLATILE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $fn$
  INSERT INTO yq_account.expiry (role_name, valid_until)
    SELECT session_user, now() + make_interval(days => p.life_days) FROM yq_account.policy p LIMIT 1
  ON CONFLICT (role_name) DO UPDATE SET valid_until = EXCLUDED.valid_until
  RETURNING valid_until $fn$;
REVOKE ALL ON FUNCTION yq_account.password_changed() FROM PUBLIC;
GRANT USAGE ON SCHEMA yq_account TO :reader;
GRANT SELECT ON yq_account.policy, yq_account.expiry TO :reader;
GRANT EXECUTE ON FUNCTION yq_account.password_changed() TO :reader;
)sql";

// The text with every ":reader" replaced by the quoted role name.
std::string WithReader(std::string text, const std::string& quotedRole)
{
    for (std::size_t at; (at = text.find(":reader")) != std::string::npos;)
        text.replace(at, 7, quotedRole);
    return text;
}

class CPostgresSession : public CSession {
public:
    explicit CPostgresSession(CConnHandle conn) : m_conn(std::move(conn)) {}

    Dialect GetDialect() const override { return Dialect::Postgres; }

    std::unique_ptr<CCursor> Prepare(const CSqlText& sql) override
    {
        std::vector<Oid> types;
        for (const CPlaceholder& p : sql.GetPlaceholders())
            types.push_back(PlaceholderType(p));
        std::string text;
        if (std::optional<CSqlText::CCall> call = sql.GetCall()) {
            text = "CALL " + ProcedureName(call->nameParts) + "(";
            for (std::size_t i = 0; i < types.size(); ++i)
                text += (i ? ", $" : "$") + std::to_string(i + 1);
            text += ")";
        } else {
            text = sql.Translate(Dialect::Postgres);
        }
        return std::make_unique<CPostgresCursor>(m_conn.get(), std::move(text), std::move(types));
    }

    void ExecuteDirect(const std::string& sql, Wait wait) override { Exec(m_conn.get(), sql, {}, {}, wait); }

    void InstallAccountSupport(const std::string& readingRole) override
    {
        const std::string reader = Quoted(readingRole, "role");
        Transaction([&] {
            // The role may exist already, made by another database's installation.
            Exec(m_conn.get(), "DO $do$ BEGIN CREATE ROLE " + reader +
                                   " NOLOGIN; EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $do$");
            Exec(m_conn.get(), WithReader(kAccountSupport, reader));
        });
    }

    void CreateAccount(const std::string& user, const std::string& password,
                       std::optional<TimePoint> validUntil) override
    {
        const std::string role = ToLowerAscii(user);
        const std::string until = validUntil ? UtcText(*validUntil) + "+00" : std::string();
        try {
            Transaction([&] {
                Exec(m_conn.get(), "CREATE ROLE " + EscapeIdentifier(m_conn.get(), role) + " LOGIN PASSWORD " +
                                       EscapeLiteral(m_conn.get(), Verifier(m_conn.get(), role, password)));
                Exec(m_conn.get(), "INSERT INTO yq_account.expiry (role_name, valid_until) VALUES ($1, $2::timestamptz)",
                     {kText, kText}, {role.c_str(), validUntil ? until.c_str() : nullptr});
            });
        } catch (const CDbError& e) {
            if (e.GetCode() == kAccountExists)
                throw CDbError(kAccountExists, "User " + user + " already exists");
            throw;
        }
    }

    void DropAccount(const std::string& user) override
    {
        const std::string role = ToLowerAscii(user);
        Transaction([&] {
            // A database without the account tables has no row to remove.
            Exec(m_conn.get(), "DO $do$ BEGIN DELETE FROM yq_account.expiry WHERE role_name = " +
                                   EscapeLiteral(m_conn.get(), role) +
                                   "; EXCEPTION WHEN undefined_table OR invalid_schema_name THEN NULL; END $do$");
            Exec(m_conn.get(), "DROP ROLE IF EXISTS " + EscapeIdentifier(m_conn.get(), role));
        });
    }

    void AllowReading(const std::string& user, const std::string& readingRole) override
    {
        Exec(m_conn.get(), "GRANT " + Quoted(readingRole, "role") + " TO " + EscapeIdentifier(m_conn.get(), ToLowerAscii(user)));
    }

    void SetPasswordPolicy(std::optional<int> lifeDays, int warningDays) override
    {
        const std::string life = lifeDays ? std::to_string(*lifeDays) : std::string();
        const std::string warning = std::to_string(warningDays);
        Exec(m_conn.get(), "UPDATE yq_account.policy SET life_days = $1::integer, warning_days = $2::integer",
             {kText, kText}, {lifeDays ? life.c_str() : nullptr, warning.c_str()});
    }

    void CreateSchema(const CSchemaDef& schema) override
    {
        if (!IsPlainName(schema.name))
            throw CDbError(kInvalidIdentifier, "\"" + schema.name + "\" is not a valid schema name");
        std::vector<std::string> texts{"CREATE SCHEMA IF NOT EXISTS " + QuoteIdentifier(Dialect::Postgres, schema.name)};
        for (const CTableDef& table : schema.tables) {
            try {
                texts.push_back(CreateTableText(Dialect::Postgres, schema.name, table));
            } catch (const std::invalid_argument& e) {
                throw CDbError(kInvalidIdentifier, e.what());
            }
        }
        Transaction([&] {
            for (const std::string& text : texts)
                Exec(m_conn.get(), text);
        });
    }

    void GrantRead(const std::string& schema, const std::string& readingRole) override
    {
        const std::string name = Quoted(schema, "schema");
        const std::string reader = Quoted(readingRole, "role");
        Transaction([&] {
            Exec(m_conn.get(), "GRANT USAGE ON SCHEMA " + name + " TO " + reader);
            Exec(m_conn.get(), "GRANT SELECT ON ALL TABLES IN SCHEMA " + name + " TO " + reader);
        });
    }

    void CreateProcedure(const CProcedureDef& procedure, const std::string& readingRole) override
    {
        const std::string reader = Quoted(readingRole, "role");
        const CProcedureNames names = Checked(procedure);
        const std::vector<std::string>& parts = names.nameParts;
        std::string signature;
        for (const auto& [name, type] : procedure.parameters) {
            const char* typeText = type == ColumnType::Integer ? "integer"
                                   : type == ColumnType::Real  ? "double precision"
                                   : type == ColumnType::Date  ? "timestamp"
                                                               : "text";
            signature += (signature.empty() ? "" : ", ") + QuoteIdentifier(Dialect::Postgres, "p_" + name) + " " + typeText;
        }
        std::string body;
        for (const std::string& statement : procedure.body)
            body += CSqlText(statement).Translate(Dialect::Postgres, &names.parameters) + ";\n";
        if (body.find("$yq$") != std::string::npos)
            throw CDbError(kInvalidStatement, "A procedure body may not hold \"$yq$\"");
        const std::string name = ProcedureName(parts);
        Transaction([&] {
            Exec(m_conn.get(), "CREATE OR REPLACE PROCEDURE " + name + "(" + signature +
                                   ") LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $yq$\n" +
                                   body + "$yq$");
            // The server lets PUBLIC run every new routine; only the reading role may
            // run this one. Callers find it by its schema, whose tables they need not read.
            Exec(m_conn.get(), "REVOKE ALL ON PROCEDURE " + name + " FROM PUBLIC");
            Exec(m_conn.get(), "GRANT EXECUTE ON PROCEDURE " + name + " TO " + reader);
            if (parts.size() > 1)
                Exec(m_conn.get(), "GRANT USAGE ON SCHEMA " + QuoteIdentifier(Dialect::Postgres, parts[0]) + " TO " + reader);
        });
    }

private:
    static std::string Quoted(const std::string& name, const char* what)
    {
        if (!IsPlainName(name))
            throw CDbError(kInvalidIdentifier, "\"" + name + "\" is not a valid " + what + " name");
        return QuoteIdentifier(Dialect::Postgres, name);
    }

    // Its own transaction, or within one that is open (a CTransaction) a
    // savepoint, so that a failure undoes this step alone and nothing commits.
    template <class F>
    void Transaction(F&& work)
    {
        const bool nested = PQtransactionStatus(m_conn.get()) != PQTRANS_IDLE;
        Exec(m_conn.get(), nested ? "SAVEPOINT yq_admin" : "BEGIN");
        try {
            work();
        } catch (...) {
            PQclear(PQexec(m_conn.get(), nested ? "ROLLBACK TO SAVEPOINT yq_admin" : "ROLLBACK"));
            if (nested)
                PQclear(PQexec(m_conn.get(), "RELEASE SAVEPOINT yq_admin"));
            throw;
        }
        Exec(m_conn.get(), nested ? "RELEASE SAVEPOINT yq_admin" : "COMMIT");
    }

    CConnHandle m_conn;
};

} // namespace

std::unique_ptr<CSession> LogonPostgres(const CService& service, const std::string& user,
                                        const std::string& password, CLogonResult& result)
{
    CAttempt attempt = Connect(service, user, password);
    if (!Connected(attempt)) {
        result = Refusal(service, attempt);
        return nullptr;
    }
    try {
        SetSessionSettings(attempt.conn.get());
    } catch (const CDbError& e) {
        result = {e.GetCode(), e.GetMessage(), false};
        return nullptr;
    }
    result = ExpiryState(attempt.conn.get());
    if (!result.HasSession())
        return nullptr;
    return std::make_unique<CPostgresSession>(std::move(attempt.conn));
}

// The account logs on with its present password, expired or not, and sets the new
// one itself: the server gets a verifier made here, never the password. The
// expiry then moves to the policy's new date in the same transaction.
CLogonResult ChangePasswordPostgres(const CService& service, const std::string& user, const std::string& oldPassword,
                                    const std::string& newPassword)
{
    CAttempt attempt = Connect(service, user, oldPassword);
    if (!Connected(attempt))
        return Refusal(service, attempt);
    PGconn* conn = attempt.conn.get();
    try {
        const std::string verifier = Verifier(conn, ToLowerAscii(user), newPassword);
        Exec(conn, "BEGIN");
        Exec(conn, "ALTER ROLE CURRENT_USER PASSWORD " + EscapeLiteral(conn, verifier));
        Exec(conn, "SELECT yq_account.password_changed()");
        Exec(conn, "COMMIT");
        return {};
    } catch (const CDbError& e) {
        PQclear(PQexec(conn, "ROLLBACK"));
        return {e.GetCode(), e.GetMessage(), false};
    }
}

} // namespace platform::db

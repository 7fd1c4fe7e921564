// Connections: log-on through the service's back end, transactions, log-off and password change.
#include "platform/db/Connection.h"

#include "platform/db/Session.h"
#include "platform/db/Statement.h"

#include "platform/base/MadeFiles.h"

#include <sodium.h>
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <thread>

namespace platform::db {

void InitialiseClientEnvironment()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (sqlite3_initialize() != SQLITE_OK || sodium_init() < 0)
            throw CDbError(kUnclassified, "The database client libraries cannot be initialised");
    });
}

std::string BadCredentialsText()
{
    return "ORA-01017: invalid username/password; logon denied";
}

std::string ExpiredText()
{
    return "ORA-28001: the password has expired";
}

std::string ExpiringText(int days)
{
    return "ORA-28002: the password will expire within " + std::to_string(days) + (days == 1 ? " day" : " days");
}

std::string UnreachableText(const std::string& service, const std::string& detail)
{
    return "ORA-12560: database service " + service + " cannot be reached" + (detail.empty() ? "" : ": " + detail);
}

int DaysUntil(TimePoint until, TimePoint now)
{
    const double days = std::chrono::duration<double>(until - now).count() / 86400.0;
    return days <= 0 ? 0 : int(std::min(std::ceil(days), 1e9));
}

void CheckAccount(const std::string& user, const std::string& password)
{
    if (!IsPlainName(user))
        throw CDbError(kInvalidIdentifier, "\"" + user + "\" is not a valid user name");
    if (password.empty())
        throw CDbError(kBadCredentials, "The password is empty");
}

std::string UtcText(TimePoint t)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    return FormatDateTime(utc);
}

namespace {

// The service of the name, or the log-on result that says why there is none: the refusal of its
// group, or that no file defines it.
CLogonResult Resolve(const std::string& name, const CServiceDirectory& directory, CService& out)
{
    const std::optional<CService> found = directory.Find(name);
    if (!found)
        return {kServiceUnreachable, directory.Refusal(name), false};
    out = *found;
    return {};
}

// The services of the configuration folders, or the log-on result of a file that cannot be read.
CLogonResult Configured(CServiceDirectory& out)
{
    try {
        out = CServiceDirectory::FromConfiguration();
        return {};
    } catch (const CDbError& e) {
        return {e.GetCode(), e.GetMessage(), false};
    }
}

} // namespace

CConnection::CConnection() : m_state(std::make_shared<CConnectionState>()) {}

CConnection::~CConnection()
{
    Logoff();
}

CLogonResult CConnection::Logon(const std::string& user, const std::string& password, const std::string& service)
{
    Logoff();
    CServiceDirectory directory;
    if (CLogonResult r = Configured(directory); !r.IsOk())
        return r;
    return Logon(user, password, service, directory);
}

CLogonResult CConnection::Logon(const std::string& user, const std::string& password, const std::string& service,
                                const CServiceDirectory& services)
{
    Logoff();
    InitialiseClientEnvironment();
    // Nobody logs on without a name or a password; no engine is asked.
    if (user.empty() || password.empty())
        return {kBadCredentials, BadCredentialsText(), false};
    CService found;
    if (CLogonResult r = Resolve(service, services, found); !r.IsOk())
        return r;
    CLogonResult result;
    std::unique_ptr<CSession> session = found.backend == Backend::Postgres
                                            ? LogonPostgres(found, user, password, result)
                                            : LogonSqlite(found, user, password, result);
    if (session && result.HasSession()) {
        auto state = std::make_shared<CConnectionState>();
        state->session = std::move(session);
        state->backend = found.backend;
        state->service = found.name;
        state->user = user;
        m_state = std::move(state);
    }
    return result;
}

void CConnection::Logoff()
{
    if (!m_state->session)
        return;
    if (m_state->inTransaction) {
        try {
            m_state->session->ExecuteDirect("ROLLBACK", Wait::ToTheEnd);
        } catch (const CDbError&) {
            // The session ends anyway, and with it what was not committed.
        }
    }
    // Statements still open keep the old state, now without a session, and
    // report that they are not connected.
    m_state->session.reset();
    m_state->inTransaction = false;
    m_state->whole = false;
    m_state = std::make_shared<CConnectionState>();
}

bool CConnection::IsConnected() const
{
    return m_state->session != nullptr;
}

CSession& CConnection::GetSession() const
{
    if (!m_state->session)
        throw CDbError(kNotConnected, "ORA-03114: not connected to the database");
    return *m_state->session;
}

namespace {

// Within a CTransaction, what a Commit keeps lies before this savepoint.
constexpr const char* kCommitted = "yq_committed";

} // namespace

void CConnection::Commit()
{
    CSession& session = GetSession();
    if (m_state->whole) {
        session.ExecuteDirect(std::string("RELEASE SAVEPOINT ") + kCommitted, Wait::Interruptible);
        session.ExecuteDirect(std::string("SAVEPOINT ") + kCommitted, Wait::Interruptible);
    } else if (m_state->inTransaction) {
        // A signal interrupts the run until COMMIT is sent, and no longer once it is.
        platform::CInterruption::Check();
        m_state->inTransaction = false;
        session.ExecuteDirect("COMMIT", Wait::ToTheEnd);
    }
}

void CConnection::Rollback()
{
    CSession& session = GetSession();
    if (m_state->whole) {
        session.ExecuteDirect(std::string("ROLLBACK TO SAVEPOINT ") + kCommitted, Wait::ToTheEnd);
    } else if (m_state->inTransaction) {
        m_state->inTransaction = false;
        session.ExecuteDirect("ROLLBACK", Wait::ToTheEnd);
    }
}

void CConnection::SetAutoCommit(bool on)
{
    if (on && m_state->whole)
        throw CDbError(kUnclassified, "Statements cannot commit on their own within one transaction");
    if (on && m_state->inTransaction)
        Commit();
    m_state->autoCommit = on;
}

CTransaction::CTransaction(CConnection& connection) : m_state(connection.GetState())
{
    CSession& session = connection.GetSession();
    if (m_state->backend != Backend::Postgres)
        throw CDbError(kUnclassified, "Only a PostgreSQL service runs a whole run as one transaction");
    if (m_state->whole)
        throw CDbError(kUnclassified, "The connection runs one transaction already");
    if (m_state->autoCommit)
        throw CDbError(kUnclassified, "Statements commit on their own on this connection");
    if (!m_state->inTransaction)
        session.ExecuteDirect("BEGIN", Wait::Interruptible);
    m_state->inTransaction = true;
    session.ExecuteDirect(std::string("SAVEPOINT ") + kCommitted, Wait::Interruptible);
    m_state->whole = true;
}

CTransaction::~CTransaction()
{
    // A log-off has rolled it back already, with the session it had.
    if (!m_state->whole || !m_state->session)
        return;
    m_state->whole = false;
    m_state->inTransaction = false;
    try {
        m_state->session->ExecuteDirect("ROLLBACK", Wait::ToTheEnd);
    } catch (const CDbError&) {
        // The server rolls back what a session that fails here leaves open.
    }
}

void CTransaction::Commit()
{
    if (!m_state->whole || !m_state->session)
        throw CDbError(kNotConnected, "ORA-03114: not connected to the database");
    {
        // Asked first, so that another session can ask what became of the
        // transaction when the answer to COMMIT is lost.
        const std::unique_ptr<CCursor> ids =
            m_state->session->Prepare(CSqlText("SELECT CAST(txid_current() AS text), CAST(pg_backend_pid() AS text)"));
        ids->Execute({}, true);
        if (!ids->Fetch())
            throw CDbError(kUnclassified, "The server gave no number of the transaction");
        m_id = std::string(ids->GetCell(0).text);
        m_process = std::string(ids->GetCell(1).text);
    }
    // A signal interrupts the run until COMMIT is sent, and no longer once it is.
    platform::CInterruption::Check();
    m_state->whole = false;
    m_state->inTransaction = false;
    m_sent = true;
    m_state->session->ExecuteDirect("COMMIT", Wait::ToTheEnd);
}

std::optional<bool> CTransaction::WasCommitted(CConnection& other) const
{
    if (!m_sent)
        return false;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point asked = Clock::now();
    bool ended = false;
    for (;;) {
        CStatement status(other, "SELECT txid_status(CAST(:ID<char[24]> AS bigint))");
        status.Bind(m_id);
        std::optional<std::string> state;
        if (status.Fetch())
            state = status.GetText(0);
        if (!state)
            return std::nullopt;
        if (*state == "committed")
            return true;
        if (*state == "aborted")
            return false;
        // Under way: its session has not yet seen that the client is gone.
        const Clock::duration waited = Clock::now() - asked;
        if (!ended && waited > std::chrono::seconds(1)) {
            CStatement end(other, "SELECT pg_terminate_backend(CAST(:PID<char[24]> AS integer))");
            end.Bind(m_process);
            end.Execute();
            ended = true;
        }
        if (waited > std::chrono::seconds(10))
            return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

Backend CConnection::GetBackend() const
{
    return m_state->backend;
}

const std::string& CConnection::GetServiceName() const
{
    return m_state->service;
}

const std::string& CConnection::GetUserName() const
{
    return m_state->user;
}

CLogonResult ChangePassword(const std::string& user, const std::string& oldPassword, const std::string& newPassword,
                            const std::string& service)
{
    CServiceDirectory directory;
    if (CLogonResult r = Configured(directory); !r.IsOk())
        return r;
    return ChangePassword(user, oldPassword, newPassword, service, directory);
}

CLogonResult ChangePassword(const std::string& user, const std::string& oldPassword, const std::string& newPassword,
                            const std::string& service, const CServiceDirectory& services)
{
    InitialiseClientEnvironment();
    if (user.empty() || oldPassword.empty())
        return {kBadCredentials, BadCredentialsText(), false};
    if (newPassword.empty())
        return {kBadCredentials, "The new password is empty", false};
    CService found;
    if (CLogonResult r = Resolve(service, services, found); !r.IsOk())
        return r;
    return found.backend == Backend::Postgres ? ChangePasswordPostgres(found, user, oldPassword, newPassword)
                                              : ChangePasswordSqlite(found, user, oldPassword, newPassword);
}

} // namespace platform::db

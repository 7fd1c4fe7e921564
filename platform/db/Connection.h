// A connection to a test database: log on to a service, commit, log off, change a password.
#pragma once

#include "platform/db/LogonResult.h"
#include "platform/db/ServiceDirectory.h"

#include <memory>
#include <optional>
#include <string>

namespace platform::db {

class CSession;
struct CConnectionState;

// User name, password and service are separate values throughout; the password
// is passed to the engine and dropped, never kept, joined into a text or logged.
// Changes are not committed until Commit (reading never opens a transaction);
// Logoff and destruction roll back what is not committed.
// While a platform::CInterruption lives, a signal stops a call on a PostgreSQL
// server that it comes before, and cancels the one in flight (the log-on's
// wait too): the call throws platform::CInterrupted. COMMIT, once sent, and
// ROLLBACK are awaited to their end.
// The engines' client libraries are set up once per process, not per connection.
class CConnection {
public:
    CConnection();
    ~CConnection();
    CConnection(const CConnection&) = delete;
    CConnection& operator=(const CConnection&) = delete;

    // Logs off first when connected. Looks the service up in the services files
    // of the configuration folders (or the directory given). The result tells
    // whether a session exists (HasSession, IsConnected): code 0, or
    // kPasswordExpiring with the session; kBadCredentials, kServiceUnreachable
    // (also an unknown service name), kPasswordExpired or another code without.
    CLogonResult Logon(const std::string& user, const std::string& password, const std::string& service);
    CLogonResult Logon(const std::string& user, const std::string& password, const std::string& service,
                       const CServiceDirectory& services);
    void Logoff();
    bool IsConnected() const;

    // Throws CDbError (kNotConnected) when not connected.
    void Commit();
    void Rollback();

    // With auto-commit on, every statement commits on its own (needed for
    // statements an engine refuses inside a transaction). Off after log-on;
    // refused (CDbError) within a CTransaction.
    void SetAutoCommit(bool on);

    Backend GetBackend() const;
    const std::string& GetServiceName() const;
    const std::string& GetUserName() const;

    // The layer's own access for statements and administration.
    std::shared_ptr<CConnectionState> GetState() const { return m_state; }
    CSession& GetSession() const;

private:
    std::shared_ptr<CConnectionState> m_state;
};

// Everything done through the connection while it lives is one transaction,
// which only its Commit commits: within it the connection's Commit keeps what
// was done so far for that Commit, and its Rollback undoes what was done since
// the last one; the administration functions (Admin.h) run inside it too. Its
// end without Commit rolls the whole back, as does a log-off. What the
// connection had pending becomes part of it. PostgreSQL only: the embedded
// database attaches a new schema's file outside any transaction. Throws
// CDbError: not connected, not PostgreSQL, or what the server refuses.
class CTransaction {
public:
    explicit CTransaction(CConnection& connection);
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    ~CTransaction();

    // Where the connection is lost while COMMIT is under way, the server may
    // have committed or not: Commit throws CDbError (kLostConnection), and
    // WasCommitted finds out which.
    void Commit();

    // After a Commit that threw: whether the server committed the
    // transaction, asked over the connection given (another session on the
    // same database, logged on as the same role or one that may end its
    // session): false where COMMIT was never sent; nullopt where the server
    // cannot tell (the transaction too old to be known, or still under way
    // after its session was ended and some seconds more). A session that
    // still holds the transaction open, not knowing that its client has gone,
    // is ended, so that the server settles it. Throws CDbError for what the
    // server refuses.
    std::optional<bool> WasCommitted(CConnection& other) const;

private:
    std::shared_ptr<CConnectionState> m_state;
    // The server's number of the transaction and its session's process, asked
    // just before COMMIT, and whether COMMIT was sent.
    std::string m_id;
    std::string m_process;
    bool m_sent{false};
};

// Changes the account's password on the service: attaches, checks the present
// password, sets the new one (valid for the service's password life time) and
// detaches. An expired password may be changed. Code 0 when done; else
// kBadCredentials, kServiceUnreachable or another code with its message.
CLogonResult ChangePassword(const std::string& user, const std::string& oldPassword, const std::string& newPassword,
                            const std::string& service);
CLogonResult ChangePassword(const std::string& user, const std::string& oldPassword, const std::string& newPassword,
                            const std::string& service, const CServiceDirectory& services);

} // namespace platform::db

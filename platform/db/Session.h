// The back ends' side of the layer: a logged-on session and its prepared statements.
// Only the layer's own sources use it.
#pragma once

#include "platform/db/LogonResult.h"
#include "platform/db/Schema.h"
#include "platform/db/ServiceDirectory.h"
#include "platform/db/SqlText.h"
#include "platform/db/Value.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::db {

using TimePoint = std::chrono::system_clock::time_point;

// The deleter of an engine's handle: its release function.
template <auto Release>
struct CReleaseWith {
    template <class T>
    void operator()(T* handle) const
    {
        Release(handle);
    }
};

// A prepared statement. Errors are CDbError without the statement text; the
// caller adds it.
class CCursor {
public:
    virtual ~CCursor() = default;
    // Runs the statement with the values of its bind variables in text order.
    // guard: a transaction is open, and a failure must undo this statement only.
    virtual void Execute(const std::vector<CValue>& binds, bool guard) = 0;
    virtual bool Fetch() = 0;
    virtual int GetColumnCount() const = 0;
    virtual std::string GetColumnName(int column) const = 0;
    virtual CCell GetCell(int column) const = 0;
    virtual std::int64_t GetRowsAffected() const = 0;
};

// What a signal does to a call on a server while a platform::CInterruption lives.
enum class Wait {
    Interruptible, // it stops the call, or cancels it in flight: CInterrupted
    ToTheEnd,      // the answer is awaited whatever comes: a transaction's end
};

class CSession {
public:
    virtual ~CSession() = default;
    virtual Dialect GetDialect() const = 0;
    virtual std::unique_ptr<CCursor> Prepare(const CSqlText& sql) = 0;
    // BEGIN, COMMIT, ROLLBACK and other statements without values or rows.
    virtual void ExecuteDirect(const std::string& sql, Wait wait) = 0;

    // Administration; each runs and commits on its own.
    virtual void InstallAccountSupport(const std::string& readingRole) = 0;
    virtual void CreateAccount(const std::string& user, const std::string& password,
                               std::optional<TimePoint> validUntil) = 0;
    virtual void DropAccount(const std::string& user) = 0;
    virtual void AllowReading(const std::string& user, const std::string& readingRole) = 0;
    virtual void SetPasswordPolicy(std::optional<int> lifeDays, int warningDays) = 0;
    virtual void CreateSchema(const CSchemaDef& schema) = 0;
    virtual void GrantRead(const std::string& schema, const std::string& readingRole) = 0;
    virtual void CreateProcedure(const CProcedureDef& procedure, const std::string& readingRole) = 0;
};

// The checked names of a procedure; a bad name is a CDbError (kInvalidIdentifier).
CProcedureNames Checked(const CProcedureDef& procedure);

// Log-on and password change of each back end. A log-on answers a session only
// when the result says there is one.
std::unique_ptr<CSession> LogonSqlite(const CService& service, const std::string& user,
                                      const std::string& password, CLogonResult& result);
CLogonResult ChangePasswordSqlite(const CService& service, const std::string& user, const std::string& oldPassword,
                                  const std::string& newPassword);
std::unique_ptr<CSession> LogonPostgres(const CService& service, const std::string& user,
                                        const std::string& password, CLogonResult& result);
CLogonResult ChangePasswordPostgres(const CService& service, const std::string& user,
                                    const std::string& oldPassword, const std::string& newPassword);

// Creates the embedded database of a folder: its catalog with one account.
void CreateSqliteDatabase(const std::filesystem::path& folder, const std::string& user, const std::string& password);
// Whether anything is at the name of the folder's catalog.
bool HasSqliteCatalog(const std::filesystem::path& folder);
// The names of the files in the folder of an embedded database with these schemas: the catalog and one file a schema.
std::vector<std::string> SqliteDatabaseFiles(const std::vector<CSchemaDef>& schemas);

// The texts of the log-on results, the same for every back end.
std::string BadCredentialsText();
std::string ExpiredText();
std::string ExpiringText(int days);
std::string UnreachableText(const std::string& service, const std::string& detail);

// A name and password that an account may have; throws CDbError when not.
void CheckAccount(const std::string& user, const std::string& password);

// "YYYY-MM-DD HH:MM:SS" in UTC.
std::string UtcText(TimePoint t);

// Whole days from now until the time, rounded up.
int DaysUntil(TimePoint until, TimePoint now);

// Once per process: the engines' libraries and libsodium.
void InitialiseClientEnvironment();

} // namespace platform::db

namespace platform::db {

// What a connection and its statements share.
struct CConnectionState {
    std::shared_ptr<CSession> session;
    Backend backend{Backend::Sqlite};
    std::string service;
    std::string user;
    bool autoCommit{false};
    bool inTransaction{false};
    // A CTransaction is open: Commit and Rollback go to its savepoint.
    bool whole{false};
};

} // namespace platform::db

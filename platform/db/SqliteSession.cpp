// The embedded back end: a folder with the catalog (accounts, password policy, schemas,
// procedures) and one SQLite file per schema, attached under the schema's name.
#include "platform/db/Session.h"
#include "platform/db/SqliteSettings.h"

#include "platform/base/FileIO.h"
#include "platform/base/MadeFiles.h"
#include "platform/base/StringWarnings.h"

#include <sodium.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace platform::db {

namespace {

// Runs SQL on a folder of SQLite files through one connection, with the accounts and their
// password checks kept in tables of the catalog. A log-on opens the catalog, verifies the password
// and its expiry, attaches each schema's file and hands the connection to a session. The session
// prepares two kinds of cursor, one for an SQLite statement and one that looks up a stored
// procedure and runs its body. Cursors borrow the connection from the session, so they must not be
// run after the session is gone. SQLite's failures become CDbError on the way, with the file named
// where a file is to blame.
constexpr const char* kCatalogFile = "catalog.sqlite";
// Applies when the policy table has no warning period, as in a database on which SetPasswordPolicy
// has not been run.
constexpr int kDefaultWarningDays = 7;
// How long SQLite goes on trying for a lock that another connection holds before it reports
// SQLITE_BUSY, which becomes kBusy.
constexpr int kBusyMilliseconds = 5000;

// Run one by one by CreateSqliteDatabase. NOCASE on the keys makes "Anna" and "ANNA" one account,
// and likewise for schemas and procedures. A NULL in valid_until means that the password does not
// expire.
const char* const kCatalogTables[] = {
    "CREATE TABLE accounts (name TEXT PRIMARY KEY COLLATE NOCASE, password_hash TEXT NOT NULL, valid_until TEXT)",
    "CREATE TABLE policy (name TEXT PRIMARY KEY, value INTEGER)",
    "CREATE TABLE schemas (name TEXT PRIMARY KEY COLLATE NOCASE)",
    "CREATE TABLE procedures (name TEXT PRIMARY KEY COLLATE NOCASE, parameters TEXT NOT NULL, body TEXT NOT NULL)",
};

// substr cuts to what is there, so a text shorter than the prefix compares unequal and does not
// throw.
bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

// Looks at the extended code first, because the kinds of broken constraint differ there alone, and
// then at the primary code. Constraints other than these end as kUnclassified.
int MapError(int extended, std::string_view message)
{
    switch (extended) {
    case SQLITE_CONSTRAINT_PRIMARYKEY:
    case SQLITE_CONSTRAINT_UNIQUE:
        return kUniqueViolation;
    case SQLITE_CONSTRAINT_NOTNULL:
        return kNullNotAllowed;
    default:
        break;
    }
    // The low byte of an extended code is its primary code: SQLITE_CONSTRAINT_UNIQUE is 2067, and
    // 2067 & 0xff is 19, SQLITE_CONSTRAINT.
    switch (extended & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return kBusy;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return kInsufficientPrivileges;
    case SQLITE_ERROR:
        // SQLite tells these apart only by the message, whose openings are fixed.
        if (StartsWith(message, "no such table") || StartsWith(message, "unknown database"))
            return kTableMissing;
        if (StartsWith(message, "no such column"))
            return kInvalidIdentifier;
        if (StartsWith(message, "near \"") || StartsWith(message, "incomplete input") ||
            StartsWith(message, "unrecognized token"))
            return kInvalidStatement;
        // The table's name stands between the two fixed parts of this message, so both parts are
        // tested.
        if (StartsWith(message, "table ") && message.find(" already exists") != std::string_view::npos)
            return kNameInUse;
        return kUnclassified;
    default:
        return kUnclassified;
    }
}

using CDbHandle = std::unique_ptr<sqlite3, CReleaseWith<sqlite3_close_v2>>;
using CStmtHandle = std::unique_ptr<sqlite3_stmt, CReleaseWith<sqlite3_finalize>>;

// Errors about a database file rather than a statement: the file is damaged,
// is no database, cannot be read or written, or its disk is full.
bool IsFileError(int extended)
{
    // Tests the primary code, so that the many extended forms of SQLITE_IOERR are covered:
    // SQLITE_IOERR_READ is 266, and its low byte is 10.
    switch (extended & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_IOERR:
    case SQLITE_FULL:
        return true;
    default:
        return false;
    }
}

// The attached databases (their names) that the statement reads or writes: one
// Transaction step of its program opens each of them.
std::vector<std::string> DatabasesOf(sqlite3* db, sqlite3_stmt* statement)
{
    std::vector<std::string> names;
    // Without a statement, or without its text, the list is empty, which FilesOfError takes as
    // nothing known.
    const char* text = statement ? sqlite3_sql(statement) : nullptr;
    if (!text)
        return names;
    sqlite3_stmt* raw = nullptr;
    // EXPLAIN lists the statement's program as rows without running it. Preparing it replaces the
    // connection's last error, so the caller has to have read that error before.
    if (sqlite3_prepare_v2(db, ("EXPLAIN " + std::string(text)).c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return names;
    const CStmtHandle program(raw);
    while (sqlite3_step(program.get()) == SQLITE_ROW) {
        // Column 1 of an EXPLAIN row is the opcode and column 2 its first operand, which for
        // Transaction is the index of the database.
        const auto* opcode = reinterpret_cast<const char*>(sqlite3_column_text(program.get(), 1));
        if (!opcode || std::strcmp(opcode, "Transaction") != 0)
            continue;
        if (const char* name = sqlite3_db_name(db, sqlite3_column_int(program.get(), 2)))
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.emplace_back(name);
    }
    return names;
}

std::vector<std::string> AllDatabases(sqlite3* db)
{
    std::vector<std::string> names;
    // SQLite answers null for an index past its last database, which ends the loop. The list
    // includes the main and the temporary database.
    for (int i = 0; const char* name = sqlite3_db_name(db, i); ++i)
        names.emplace_back(name);
    return names;
}

// Whether the database's file is at fault for the error: damaged, as SQLite's
// own check finds as far as its first fault, or, for an error of reading or
// writing, a file that a call of the connection failed on (the system's error
// number it keeps; a rollback after a failed commit clears the connection's).
bool IsAtFault(sqlite3* db, const std::string& name, int extended)
{
    const int kind = extended & 0xff;
    // For these errors the content of the file may be sound, so a check of the structure would
    // tell nothing; the system's error number does.
    if (kind == SQLITE_IOERR || kind == SQLITE_FULL) {
        int error = 0;
        sqlite3_file_control(db, name.c_str(), SQLITE_FCNTL_LAST_ERRNO, &error);
        return error != 0;
    }
    sqlite3_stmt* raw = nullptr;
    const std::string check = "PRAGMA " + QuoteIdentifier(Dialect::Sqlite, name) + ".quick_check(1)";
    // A database on which the check cannot even be prepared counts as at fault.
    if (sqlite3_prepare_v2(db, check.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return true;
    const CStmtHandle st(raw);
    const auto* answer =
        sqlite3_step(st.get()) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)) : nullptr;
    // quick_check answers one row "ok" for a sound database; another text, or no row, means a
    // fault.
    return !answer || std::strcmp(answer, "ok") != 0;
}

// The files an error of a file is about, as the text after SQLite's own: the
// one database the statement uses; of several, those at fault; where no
// statement tells (a commit writes the databases of its transaction), those of
// the connection at fault; empty where none can be named.
std::string FilesOfError(sqlite3* db, sqlite3_stmt* statement, int extended)
{
    std::vector<std::string> names = DatabasesOf(db, statement);
    // A single database needs no check: the error can only concern that one. With several, or with
    // none known, the candidates are tested one by one.
    if (names.size() != 1) {
        std::vector<std::string> atFault = names.empty() ? AllDatabases(db) : names;
        std::erase_if(atFault, [&](const std::string& name) { return !IsAtFault(db, name, extended); });
        // If the statement uses A and B and neither is found at fault, both stay named. If no
        // statement told and none is at fault, the list stays empty.
        if (!atFault.empty() || names.empty())
            names = std::move(atFault);
    }
    std::string files;
    for (const std::string& name : names) {
        const char* file = sqlite3_db_filename(db, name.c_str());
        // A temporary or in-memory database has no file name and is left out.
        if (file && *file)
            files += (files.empty() ? "" : ", ") + std::string(file);
    }
    return files;
}

// The connection's last error as the layer's; one about a database file names
// the file, after SQLite's own text: "database disk image is malformed (/srv/db/VEHDB.sqlite)".
CDbError Error(sqlite3* db, sqlite3_stmt* statement = nullptr)
{
    // SQLite leaves the handle null when it has no memory for the connection, and then there is no
    // message to ask for.
    if (!db)
        return CDbError(kUnclassified, "out of memory");
    // The code and message are copied before FilesOfError runs, because its own statements on this
    // connection overwrite them.
    const int extended = sqlite3_extended_errcode(db);
    std::string message = sqlite3_errmsg(db);
    const int code = MapError(extended, message);
    if (IsFileError(extended))
        if (const std::string files = FilesOfError(db, statement, extended); !files.empty())
            message += " (" + files + ")";
    return CDbError(code, message);
}

// Prepares the first statement of the text; rest receives what follows it.
CStmtHandle PrepareOne(sqlite3* db, std::string_view text, std::string_view* rest = nullptr)
{
    // Returns a null handle, not an error, for a text with nothing but blanks or comments. Callers
    // that take a text from outside test for it.
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, text.data(), int(text.size()), &raw, &tail) != SQLITE_OK)
        throw Error(db);
    // The tail points into the caller's characters, so rest is valid as long as the text it was
    // cut from.
    if (rest)
        *rest = text.substr(std::size_t(tail - text.data()));
    return CStmtHandle(raw);
}

// Binds by the type the value holds; index counts from 1. A value of none of the four types tested
// is bound as NULL.
void BindValue(sqlite3* db, sqlite3_stmt* st, int index, const CValue& v)
{
    int rc = SQLITE_OK;
    if (auto* i = std::get_if<std::int64_t>(&v)) {
        rc = sqlite3_bind_int64(st, index, *i);
    } else if (auto* d = std::get_if<double>(&v)) {
        rc = sqlite3_bind_double(st, index, *d);
    } else if (auto* s = std::get_if<std::string>(&v)) {
        rc = sqlite3_bind_text64(st, index, s->data(), s->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else if (auto* t = std::get_if<std::tm>(&v)) {
        // SQLite has no type for dates, so a time is stored as text. SQLITE_TRANSIENT makes SQLite
        // copy the text, which is gone at the end of this branch.
        const std::string text = FormatDateTime(*t);
        rc = sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
        rc = sqlite3_bind_null(st, index);
    }
    if (rc != SQLITE_OK)
        throw Error(db);
}

// A text column of the current row; empty for NULL.
std::string ColumnText(sqlite3_stmt* st, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    // The text is asked for before its length, because the first call may convert the value and
    // the length has to be that of the converted text. Taking the length also keeps zero bytes
    // inside the text.
    return text ? std::string(text, std::size_t(sqlite3_column_bytes(st, column))) : std::string();
}

// Runs a statement without rows, binding the values given in order.
void Run(sqlite3* db, std::string_view sql, const std::vector<CValue>& values = {})
{
    // The first statement of the text is the one that runs; anything after it is not looked at.
    CStmtHandle st = PrepareOne(db, sql);
    for (std::size_t i = 0; i < values.size(); ++i)
        BindValue(db, st.get(), int(i + 1), values[i]);
    int rc;
    // Rows are stepped over, since a statement takes its full effect when it has been run to
    // SQLITE_DONE.
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throw Error(db, st.get());
}

// Reads the text that UtcText writes; answers nothing when it is no date and time.
std::optional<TimePoint> FromUtcText(std::string_view text)
{
    std::optional<std::tm> tm = ParseDateTime(text);
    if (!tm)
        return std::nullopt;
    // timegm takes the fields as UTC. mktime would read them in the local zone and shift each
    // expiry by its offset.
    return std::chrono::system_clock::from_time_t(timegm(&*tm));
}

// The result is a text that carries its own salt and cost settings, so the same password hashes
// differently each time and has to be checked with crypto_pwhash_str_verify, not by comparing
// hashes.
std::string HashPassword(const std::string& password)
{
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw CDbError(kUnclassified, "The password cannot be hashed (out of memory)");
    return hash;
}

// A step of the catalog: the account's hash and expiry, when the account exists.
struct CAccount {
    std::string hash;
    // Empty when the password does not expire.
    std::optional<TimePoint> validUntil;
};

// Answers nothing when there is no such account, and throws when the catalog cannot be read, so a
// failing catalog is not mistaken for an unknown user. The column's collation makes the comparison
// ignore case.
std::optional<CAccount> FindAccount(sqlite3* db, const std::string& user)
{
    CStmtHandle st = PrepareOne(db, "SELECT password_hash, valid_until FROM main.accounts WHERE name = ?1");
    BindValue(db, st.get(), 1, CValue(user));
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE)
        return std::nullopt;
    if (rc != SQLITE_ROW)
        throw Error(db, st.get());
    CAccount account;
    account.hash = ColumnText(st.get(), 0);
    // NULL is told apart from text here, because ColumnText gives an empty string for both NULL
    // and an empty text, and the second counts as unreadable.
    if (sqlite3_column_type(st.get(), 1) != SQLITE_NULL) {
        // For an unreadable text the time becomes the clock's epoch, 1970, which lies before the
        // present, so the log-on reports an expired password.
        account.validUntil = FromUtcText(ColumnText(st.get(), 1));
        // An expiry that cannot be read counts as passed: refuse rather than let in.
        if (!account.validUntil)
            account.validUntil = TimePoint{};
    }
    return account;
}

bool PasswordMatches(const CAccount& account, const std::string& password)
{
    // The verification expects a terminated hash that fits in crypto_pwhash_STRBYTES, terminator
    // included; a longer text in the catalog counts as no match. Salt and cost are read from the
    // hash itself.
    return account.hash.size() < crypto_pwhash_STRBYTES &&
           crypto_pwhash_str_verify(account.hash.c_str(), password.data(), password.size()) == 0;
}

// A hash of a password nobody knows, made once, with the cost of every account's.
const std::string& DummyHash()
{
    // A local static is built on the first call, once even when several threads arrive together,
    // and kept for the life of the process.
    static const std::string hash = [] {
        unsigned char secret[32];
        randombytes_buf(secret, sizeof secret);
        return HashPassword(std::string(reinterpret_cast<const char*>(secret), sizeof secret));
    }();
    return hash;
}

// Whether the account exists and the password is its own. An unknown name is
// checked against the dummy hash, so it costs the time a wrong password costs and
// the time taken tells nobody which names exist.
bool Verified(const std::optional<CAccount>& account, const std::string& password)
{
    if (!account) {
        // The result is dropped on purpose; the call is made for the work it does.
        PasswordMatches(CAccount{DummyHash(), std::nullopt}, password);
        return false;
    }
    return PasswordMatches(*account, password);
}

// Makes an empty database file that only its owner may read and write, unless the
// file exists; SQLite gives its journals the file's mode.
void CreatePrivateFile(const std::filesystem::path& path)
{
    // O_EXCL makes the test for an existing file and the creation one step. The mode is given at
    // creation, so the file does not exist with wider rights even for a moment.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        // The file stays empty, which SQLite accepts as a new database when it opens the path
        // itself.
        return;
    }
    // A file that is already there is left as it is, with its own content and rights.
    if (errno != EEXIST)
        throw CDbError(kUnclassified, "Cannot create " + path.string() + ": " + std::strerror(errno));
}

// A missing row and a NULL value both answer nothing, so the caller applies its own default.
// SetPasswordPolicy stores a NULL for passwords without a limited life.
std::optional<int> PolicyValue(sqlite3* db, const char* name)
{
    CStmtHandle st = PrepareOne(db, "SELECT value FROM main.policy WHERE name = ?1");
    BindValue(db, st.get(), 1, CValue(std::string(name)));
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_DONE || (rc == SQLITE_ROW && sqlite3_column_type(st.get(), 0) == SQLITE_NULL))
        return std::nullopt;
    if (rc != SQLITE_ROW)
        throw Error(db, st.get());
    return sqlite3_column_int(st.get(), 0);
}

// The file name is always in capitals: "vehdb" lives in VEHDB.sqlite. The name goes into the path
// unchecked, so callers that read it from elsewhere have to test it with IsPlainName first.
std::filesystem::path SchemaFile(const std::filesystem::path& folder, const std::string& schema)
{
    return folder / (ToUpperAscii(schema) + ".sqlite");
}

// A schema file that is damaged or no database is named in the error.
void Attach(sqlite3* db, const std::filesystem::path& folder, const std::string& schema)
{
    const std::string file = SchemaFile(folder, schema).string();
    // The path is a value and can be bound; the schema's name is an identifier and cannot, so it
    // is quoted into the text.
    CStmtHandle st = PrepareOne(db, "ATTACH DATABASE ?1 AS " + QuoteIdentifier(Dialect::Sqlite, ToUpperAscii(schema)));
    BindValue(db, st.get(), 1, CValue(file));
    if (sqlite3_step(st.get()) != SQLITE_DONE) {
        // Error is not used here: it finds files among the connection's databases, and the one
        // that failed to attach is not among them. The path is therefore added by hand.
        const int extended = sqlite3_extended_errcode(db);
        const std::string message = sqlite3_errmsg(db);
        throw CDbError(MapError(extended, message), IsFileError(extended) ? message + " (" + file + ")" : message);
    }
}

// Opens the catalog of the service's folder, never creating it.
CDbHandle OpenCatalog(const CService& service)
{
    sqlite3* raw = nullptr;
    const std::string path = (service.location / kCatalogFile).string();
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, nullptr);
    // SQLite can hand out a connection even when opening fails, and that one has to be closed too,
    // so the handle takes it before the result is looked at.
    CDbHandle db(raw);
    if (rc != SQLITE_OK)
        throw CDbError(kServiceUnreachable, UnreachableText(service.name, std::string(sqlite3_errstr(rc)) + " (" + path + ")"));
    sqlite3_busy_timeout(db.get(), kBusyMilliseconds);
    UseDefensiveSettings(db.get());
    // A file that is not a catalog is no database of this service.
    try {
        // SQLite reads the file when it is first used, not when it is opened, so a file of another
        // kind shows up here. LIMIT 0 fetches no account, yet the table must exist for the
        // statement to be prepared.
        Run(db.get(), "SELECT name FROM main.accounts LIMIT 0");
    } catch (const CDbError& e) {
        // The same form in which Error adds a file, so the search below recognises a path that is
        // already there. A message such as "no such table: main.accounts" lacks it and gets it.
        const std::string named = " (" + path + ")";
        std::string message = e.GetMessage();
        // A damaged catalog is named already.
        if (message.find(named) == std::string::npos)
            message += named;
        // Whatever the cause was, the caller sees one code: this service cannot be used.
        throw CDbError(kServiceUnreachable, UnreachableText(service.name, message));
    }
    return db;
}

// Runs one statement and stays one row ahead: Execute takes the first step itself, so that a
// statement without rows is finished and its errors are thrown there. The row found by that step
// waits in m_pending until Fetch hands it out.
class CSqliteCursor : public CCursor {
public:
    CSqliteCursor(sqlite3* db, CStmtHandle st) : m_db(db), m_st(std::move(st)) {}

    // The guard is not needed: when a constraint fails, SQLite by default undoes the failing
    // statement and leaves the transaction open.
    void Execute(const std::vector<CValue>& binds, bool) override
    {
        // A statement that has been stepped takes no new values until it is reset. The reset keeps
        // the old values, so they are cleared as well, and a variable not bound this time is NULL.
        sqlite3_reset(m_st.get());
        sqlite3_clear_bindings(m_st.get());
        m_pending = m_done = false;
        for (std::size_t i = 0; i < binds.size(); ++i)
            BindValue(m_db, m_st.get(), int(i + 1), binds[i]);
        Step();
        // A query that found a row has it waiting now; an INSERT without RETURNING is done and
        // leaves nothing to fetch.
        m_pending = !m_done;
        m_changes = m_done ? sqlite3_changes64(m_db) : 0;
    }

    // For a query with two rows the first call hands out the row Execute found, the second steps
    // to the next, and the third steps to the end and answers false.
    bool Fetch() override
    {
        if (m_pending) {
            m_pending = false;
            return true;
        }
        // Stepping a finished statement again would start it from the beginning, so the end is
        // remembered.
        if (m_done)
            return false;
        Step();
        return !m_done;
    }

    int GetColumnCount() const override { return sqlite3_column_count(m_st.get()); }
    std::string GetColumnName(int column) const override
    {
        const char* name = sqlite3_column_name(m_st.get(), column);
        return name ? name : "";
    }

    // Goes by the type of the value in this row, not by a declared column type: SQLite may hold
    // different types in one column.
    CCell GetCell(int column) const override
    {
        CCell c;
        switch (sqlite3_column_type(m_st.get(), column)) {
        case SQLITE_INTEGER:
            c.kind = CCell::Kind::Integer;
            c.integer = sqlite3_column_int64(m_st.get(), column);
            break;
        case SQLITE_FLOAT:
            c.kind = CCell::Kind::Real;
            c.real = sqlite3_column_double(m_st.get(), column);
            break;
        case SQLITE_NULL:
            // The cell keeps the kind it was created with.
            break;
        default: {
            c.kind = CCell::Kind::Text;
            // Text and blobs both arrive as text, byte for byte. SQLite answers null for an empty
            // blob, hence the empty string. The pointer is to SQLite's own memory, which the next
            // step or reset may release.
            const auto* text = static_cast<const char*>(sqlite3_column_blob(m_st.get(), column));
            c.text = std::string_view(text ? text : "", std::size_t(sqlite3_column_bytes(m_st.get(), column)));
        }
        }
        return c;
    }

    std::int64_t GetRowsAffected() const override { return m_changes; }

private:
    void Step()
    {
        const int rc = sqlite3_step(m_st.get());
        if (rc == SQLITE_ROW)
            return;
        // Set before a possible throw, so a Fetch after a failure answers false and does not step
        // again.
        m_done = true;
        if (rc != SQLITE_DONE) {
            // The error is built while the connection still holds it; the reset then ends the
            // failed statement.
            CDbError e = Error(m_db, m_st.get());
            sqlite3_reset(m_st.get());
            throw e;
        }
    }

    // Borrowed from the session, which closes it.
    sqlite3* m_db;
    CStmtHandle m_st;
    bool m_pending{false};
    // True from the start, so a Fetch without an Execute finds no rows.
    bool m_done{true};
    std::int64_t m_changes{0};
};

// CALL name(:A<..>, ...): runs the body the catalog holds for the procedure, its
// parameters bound to the call's values by name.
class CSqliteCallCursor : public CCursor {
public:
    // The name is the key as ProcedureKey builds it. Whether the procedure exists is found out at
    // Execute, so preparing a call to an unknown one succeeds.
    CSqliteCallCursor(sqlite3* db, std::string name) : m_db(db), m_name(std::move(name)) {}

    void Execute(const std::vector<CValue>& binds, bool) override
    {
        // The body is read anew at each call, so a replaced procedure takes effect for cursors
        // that are already prepared.
        CStmtHandle st = PrepareOne(m_db, "SELECT parameters, body FROM main.procedures WHERE name = ?1");
        BindValue(m_db, st.get(), 1, CValue(m_name));
        const int rc = sqlite3_step(st.get());
        if (rc == SQLITE_DONE)
            throw CDbError(kProcedureMissing, "Procedure " + m_name + " does not exist");
        if (rc != SQLITE_ROW)
            throw Error(m_db, st.get());
        const std::string parameters = ColumnText(st.get(), 0);
        const std::string body = ColumnText(st.get(), 1);
        std::vector<std::string> names;
        // Splits at the commas that CreateProcedure put in: "A,B" gives A from 0 to 1 and B from 2
        // to 3, then from is 4 and the loop ends. An empty text gives no names, not one empty
        // name.
        for (std::size_t from = 0; !parameters.empty() && from <= parameters.size();) {
            const std::size_t comma = std::min(parameters.find(',', from), parameters.size());
            names.push_back(parameters.substr(from, comma - from));
            from = comma + 1;
        }
        // Values are matched to parameters by position, so the counts have to agree before
        // anything runs.
        if (names.size() != binds.size())
            throw CDbError(kIllegalVariable, "Procedure " + m_name + " takes " + std::to_string(names.size()) +
                                                 " arguments, not " + std::to_string(binds.size()));
        // The catalog holds the body with its named variables; here each becomes "?" and the
        // position of its parameter. The string must live through the loop, since rest points into
        // it.
        const std::string translated = CSqlText(body).Translate(Dialect::Sqlite, &names);
        m_changes = 0;
        std::string_view rest = translated;
        while (!rest.empty()) {
            // Each round prepares the next statement and moves rest behind it. A later statement
            // is compiled after the earlier ones have run, so it sees what they created.
            CStmtHandle step = PrepareOne(m_db, rest, &rest);
            // A piece without a statement, such as blanks at the end, gives no handle and ends the
            // run.
            if (!step)
                break;
            // A statement may use some of the parameters only. With A and B and a statement that
            // uses A alone, "?2" is not found and is skipped; binding it regardless would be a
            // range error.
            for (std::size_t i = 0; i < binds.size(); ++i) {
                YQ_STRING_RESTRICT_BEGIN
                const std::string name = "?" + std::to_string(i + 1);
                YQ_STRING_RESTRICT_END
                const int index = sqlite3_bind_parameter_index(step.get(), name.c_str());
                if (index > 0)
                    BindValue(m_db, step.get(), index, binds[i]);
            }
            int r;
            // Rows of the body are passed over, as a call returns none.
            while ((r = sqlite3_step(step.get())) == SQLITE_ROW) {
            }
            if (r != SQLITE_DONE)
                throw Error(m_db, step.get());
            // The count of a call is the sum over the statements of its body.
            m_changes += sqlite3_changes64(m_db);
        }
    }

    bool Fetch() override { return false; }
    int GetColumnCount() const override { return 0; }
    std::string GetColumnName(int) const override { return {}; }
    CCell GetCell(int) const override { return {}; }
    std::int64_t GetRowsAffected() const override { return m_changes; }

private:
    sqlite3* m_db;
    std::string m_name;
    std::int64_t m_changes{0};
};

// Joins the parts with dots in lower case: VEHDB and Load give "vehdb.load". Storing and calling
// both go through here, so the two keys agree.
std::string ProcedureKey(const std::vector<std::string>& parts)
{
    std::string key;
    for (const std::string& p : parts) {
        if (!key.empty())
            key += '.';
        key += ToLowerAscii(p);
    }
    return key;
}

// Owns the connection with its attached schemas. Administration works on the catalog, addressed as
// main, and on the schema files in the folder.
class CSqliteSession : public CSession {
public:
    CSqliteSession(CDbHandle db, std::filesystem::path folder) : m_db(std::move(db)), m_folder(std::move(folder)) {}

    Dialect GetDialect() const override { return Dialect::Sqlite; }

    std::unique_ptr<CCursor> Prepare(const CSqlText& sql) override
    {
        // A call is recognised first, because SQLite has no CALL statement and would refuse the
        // text.
        if (std::optional<CSqlText::CCall> call = sql.GetCall())
            return std::make_unique<CSqliteCallCursor>(m_db.get(), ProcedureKey(call->nameParts));
        const std::string text = sql.Translate(Dialect::Sqlite);
        std::string_view rest;
        CStmtHandle st = PrepareOne(m_db.get(), text, &rest);
        // The text held nothing but blanks or comments.
        if (!st)
            throw CDbError(kInvalidStatement, "The statement is empty");
        // SQLite compiles the first statement and leaves the rest unread, so anything beyond
        // blanks and semicolons is refused rather than silently dropped.
        if (rest.find_first_not_of(" \t\r\n;") != std::string_view::npos)
            throw CDbError(kInvalidStatement, "One statement at a time");
        return std::make_unique<CSqliteCursor>(m_db.get(), std::move(st));
    }

    // The embedded database does not wait on others for long: its calls always run to the end.
    void ExecuteDirect(const std::string& sql, Wait) override { Run(m_db.get(), sql); }

    // Accounts are rows of the catalog and there are no roles, so there is nothing to install.
    void InstallAccountSupport(const std::string&) override {}

    void CreateAccount(const std::string& user, const std::string& password,
                       std::optional<TimePoint> validUntil) override
    {
        try {
            // Only the hash goes into the catalog. Without an expiry the last value is NULL, which
            // FindAccount reads as a password that does not expire.
            Run(m_db.get(), "INSERT INTO main.accounts (name, password_hash, valid_until) VALUES (?1, ?2, ?3)",
                {CValue(user), CValue(HashPassword(password)),
                 validUntil ? CValue(UtcText(*validUntil)) : CValue()});
        } catch (const CDbError& e) {
            // The key ignores case, so "anna" collides with an existing "ANNA". Other errors pass
            // on unchanged.
            if (e.GetCode() == kUniqueViolation)
                throw CDbError(kAccountExists, "User " + user + " already exists");
            throw;
        }
    }

    // A name that no account has deletes nothing and is no error.
    void DropAccount(const std::string& user) override
    {
        Run(m_db.get(), "DELETE FROM main.accounts WHERE name = ?1", {CValue(user)});
    }

    void SetPasswordPolicy(std::optional<int> lifeDays, int warningDays) override
    {
        // Both values change together or not at all. Expiries already stored stay as they are: the
        // life counts from the next password change, the warning period from the next log-on.
        Transaction([&] {
            Run(m_db.get(), "INSERT OR REPLACE INTO main.policy (name, value) VALUES ('password_life_days', ?1)",
                {lifeDays ? CValue(std::int64_t(*lifeDays)) : CValue()});
            Run(m_db.get(), "INSERT OR REPLACE INTO main.policy (name, value) VALUES ('password_warning_days', ?1)",
                {CValue(std::int64_t(warningDays))});
        });
    }

    // Adds the tables to the schema and creates its file first if the schema is not attached yet.
    // The name and the table definitions are checked before anything is written, so a bad
    // definition leaves no file behind.
    void CreateSchema(const CSchemaDef& schema) override
    {
        if (!IsPlainName(schema.name))
            throw CDbError(kInvalidIdentifier, "\"" + schema.name + "\" is not a valid schema name");
        const std::string name = ToUpperAscii(schema.name);
        std::vector<std::string> texts;
        for (const CTableDef& table : schema.tables) {
            try {
                texts.push_back(CreateTableText(Dialect::Sqlite, name, table));
            } catch (const std::invalid_argument& e) {
                throw CDbError(kInvalidIdentifier, e.what());
            }
        }
        if (!IsAttached(name)) {
            sqlite3* raw = nullptr;
            const std::string path = SchemaFile(m_folder, name).string();
            // Made before SQLite opens the path, so that the file has its owner's rights alone and
            // SQLite does not choose them.
            CreatePrivateFile(path);
            const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
            CDbHandle file(raw);
            if (rc != SQLITE_OK)
                throw CDbError(kUnclassified, "Cannot create " + path + ": " + sqlite3_errstr(rc));
            // This connection is closed before the session's own attaches the file.
            file.reset();
            Attach(m_db.get(), m_folder, name);
        }
        // If this fails, the tables and the catalog row are undone while the new file stays. A
        // later attempt accepts the file as it is.
        Transaction([&] {
            // The row makes later log-ons attach the file. A schema that gets more tables has its
            // row already, which is why a duplicate is ignored.
            Run(m_db.get(), "INSERT OR IGNORE INTO main.schemas (name) VALUES (?1)", {CValue(name)});
            for (const std::string& text : texts)
                Run(m_db.get(), text);
        });
    }

    // The embedded database has no rights: who can read its files can read it.
    void GrantRead(const std::string&, const std::string&) override {}
    void AllowReading(const std::string&, const std::string&) override {}

    void CreateProcedure(const CProcedureDef& procedure, const std::string&) override
    {
        const CProcedureNames names = Checked(procedure);
        // Execute of the call cursor splits this list at the commas again, and the order of the
        // names is the order of the arguments.
        std::string parameters;
        for (const std::string& name : names.parameters)
            parameters += (parameters.empty() ? "" : ",") + name;
        std::string body;
        for (const std::string& statement : procedure.body) {
            // The result is not used. Translating now makes a bind variable without a type or
            // without a matching parameter fail here, and not at the first call.
            CSqlText(statement).Translate(Dialect::Sqlite, &names.parameters);
            // Statements are stored as written and joined by semicolons, at which SQLite separates
            // them again during the call.
            body += (body.empty() ? "" : ";\n") + statement;
        }
        // Replaces a procedure of the same name, whatever its parameters were.
        Run(m_db.get(), "INSERT OR REPLACE INTO main.procedures (name, parameters, body) VALUES (?1, ?2, ?3)",
            {CValue(ProcedureKey(names.nameParts)), CValue(parameters), CValue(body)});
    }

private:
    bool IsAttached(const std::string& schema)
    {
        // SQLite treats the names of attached databases without regard to case, so the comparison
        // does too.
        CStmtHandle st = PrepareOne(m_db.get(), "SELECT 1 FROM pragma_database_list WHERE name = ?1 COLLATE NOCASE");
        BindValue(m_db.get(), st.get(), 1, CValue(schema));
        return sqlite3_step(st.get()) == SQLITE_ROW;
    }

    // Runs the work so that it takes effect as a whole or not at all. A savepoint, unlike BEGIN,
    // also works inside a transaction that is already open; outside one it starts a transaction of
    // its own.
    template <class F>
    void Transaction(F&& work)
    {
        Run(m_db.get(), "SAVEPOINT yq_admin");
        try {
            work();
        } catch (...) {
            // ROLLBACK TO undoes the work but keeps the savepoint, so the RELEASE is still needed
            // to remove it and end a transaction it started.
            Run(m_db.get(), "ROLLBACK TO yq_admin");
            Run(m_db.get(), "RELEASE yq_admin");
            throw;
        }
        // Commits if the savepoint was the outermost; inside an open transaction the work waits
        // for that one's end.
        Run(m_db.get(), "RELEASE yq_admin");
    }

    CDbHandle m_db;
    std::filesystem::path m_folder;
};

} // namespace

// Answers a session, or null with the reason in result; a CDbError on the way is turned into a
// result too. If one schema cannot be attached, the whole log-on is refused and the connection
// closes with db.
std::unique_ptr<CSession> LogonSqlite(const CService& service, const std::string& user,
                                      const std::string& password, CLogonResult& result)
{
    try {
        CDbHandle db = OpenCatalog(service);
        const std::optional<CAccount> account = FindAccount(db.get(), user);
        // An unknown name and a wrong password give the same answer.
        if (!Verified(account, password)) {
            result = {kBadCredentials, BadCredentialsText(), false};
            return nullptr;
        }
        const TimePoint now = std::chrono::system_clock::now();
        // Looked at after the password has been verified, so the expiry is told to someone who
        // knows the password. A time equal to now counts as passed.
        if (account->validUntil && *account->validUntil <= now) {
            result = {kPasswordExpired, ExpiredText(), false};
            return nullptr;
        }
        CStmtHandle st = PrepareOne(db.get(), "SELECT name FROM main.schemas ORDER BY name");
        std::vector<std::string> schemas;
        int rc;
        // The names are collected first, so that reading the catalog is over before the first file
        // is attached.
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW)
            schemas.push_back(ColumnText(st.get(), 0));
        if (rc != SQLITE_DONE)
            throw Error(db.get(), st.get());
        // Finishes the query on the catalog before the connection's databases change.
        st.reset();
        for (const std::string& schema : schemas) {
            // The name becomes a file name: a plain name only, never a path.
            if (!IsPlainName(schema))
                throw CDbError(kServiceUnreachable,
                               UnreachableText(service.name, "the catalog names an invalid schema \"" + schema + "\""));
            try {
                Attach(db.get(), service.location, schema);
            } catch (const CDbError& e) {
                throw CDbError(kServiceUnreachable,
                               UnreachableText(service.name, "schema " + schema + ": " + e.GetMessage()));
            }
        }
        const int warningDays = PolicyValue(db.get(), "password_warning_days").value_or(kDefaultWarningDays);
        result = {};
        if (account->validUntil) {
            // Days are rounded up: with 30 hours left this is 2, and under the default of 7
            // warning days the log-on succeeds with a warning.
            const int days = DaysUntil(*account->validUntil, now);
            if (days <= warningDays)
                result = {kPasswordExpiring, ExpiringText(days), true};
        }
        if (result.IsOk())
            result = {0, {}, true};
        // The connection moves into the session, which closes it from now on.
        return std::make_unique<CSqliteSession>(std::move(db), service.location);
    } catch (const CDbError& e) {
        result = {e.GetCode(), e.GetMessage(), false};
        return nullptr;
    }
}

// Proves the old password on a connection of its own and needs no session.
CLogonResult ChangePasswordSqlite(const CService& service, const std::string& user, const std::string& oldPassword,
                                  const std::string& newPassword)
{
    try {
        CDbHandle db = OpenCatalog(service);
        const std::optional<CAccount> account = FindAccount(db.get(), user);
        // The expiry is not looked at: a user whose password has expired is refused by the log-on
        // and can still change it here.
        if (!Verified(account, oldPassword))
            return {kBadCredentials, BadCredentialsText(), false};
        const std::optional<int> lifeDays = PolicyValue(db.get(), "password_life_days");
        // Stays NULL when the policy sets no life, and the new password then does not expire.
        CValue until;
        // A life of 90 days gives now plus 2160 hours, in UTC.
        if (lifeDays)
            until = UtcText(std::chrono::system_clock::now() + std::chrono::hours(24) * *lifeDays);
        // Hash and expiry change in one statement, so a failure cannot leave the new password with
        // the old expiry.
        Run(db.get(), "UPDATE main.accounts SET password_hash = ?1, valid_until = ?2 WHERE name = ?3",
            {CValue(HashPassword(newPassword)), until, CValue(user)});
        return {};
    } catch (const CDbError& e) {
        return {e.GetCode(), e.GetMessage(), false};
    }
}

bool HasSqliteCatalog(const std::filesystem::path& folder)
{
    std::error_code ec;
    // symlink_status does not follow a link, so a link that leads nowhere counts as something at
    // this name. An error of the lookup answers false and does not throw.
    return std::filesystem::exists(std::filesystem::symlink_status(folder / kCatalogFile, ec));
}

std::vector<std::string> SqliteDatabaseFiles(const std::vector<CSchemaDef>& schemas)
{
    std::vector<std::string> files{kCatalogFile};
    // An empty folder makes SchemaFile give the bare name, such as "VEHDB.sqlite".
    for (const CSchemaDef& schema : schemas)
        files.push_back(SchemaFile({}, schema.name).string());
    return files;
}

void CreateSqliteDatabase(const std::filesystem::path& folder, const std::string& user, const std::string& password)
{
    // Comes first because hashing the account's password needs libsodium.
    InitialiseClientEnvironment();
    if (HasSqliteCatalog(folder))
        throw CDbError(kNameInUse, "A database already exists in " + folder.string());
    CheckAccount(user, password);
    // Made in a staging folder in the folder's place and moved into it once
    // complete: a failure leaves the folder as it was, and the catalog replaces nothing.
    platform::CMadeFiles made;
    std::filesystem::path staged;
    try {
        staged = made.Stage(folder, {kCatalogFile});
    } catch (const platform::CFileError& e) {
        throw CDbError(kUnclassified, e.what());
    }
    // A folder made here is its owner's alone, like the files in it.
    std::error_code ec;
    // True when the call made a folder, so the rights of one that was already there are left
    // alone. An error is not reported here; without the folder the next step fails and throws.
    if (std::filesystem::create_directories(staged, ec))
        std::filesystem::permissions(staged, std::filesystem::perms::owner_all, ec);
    const std::filesystem::path path = staged / kCatalogFile;
    CreatePrivateFile(path);
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        CDbHandle db(raw);
        if (rc != SQLITE_OK)
            throw CDbError(kUnclassified, "Cannot create " + path.string() + ": " + sqlite3_errstr(rc));
        // The session gets the final folder, not the staged one. It uses the folder for schema
        // files, and none are made here.
        CSqliteSession session(std::move(db), folder);
        // Tables and account are written in one transaction; a failure throws before COMMIT and
        // closing the connection rolls it back.
        session.ExecuteDirect("BEGIN", Wait::ToTheEnd);
        for (const char* table : kCatalogTables)
            session.ExecuteDirect(table, Wait::ToTheEnd);
        // The first account's password has no expiry.
        session.CreateAccount(user, password, std::nullopt);
        session.ExecuteDirect("COMMIT", Wait::ToTheEnd);
    }
    try {
        // Reached after the block above has closed the connection, so the file is complete and no
        // longer open here when it is moved.
        made.Keep();
    } catch (const platform::CFileError& e) {
        throw CDbError(kUnclassified, e.what());
    }
}

} // namespace platform::db

// One suite over both back ends: log-on cases, bind variables, typed reads with nulls,
// errors, transactions, password changes, procedures and the schemas' names.
#include "TestDatabase.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/SqliteSettings.h"
#include "platform/db/Statement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using namespace platform::db;
using platform::db::test::CTestDatabase;
using platform::db::test::Date;
using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::system_clock;
using testing::HasSubstr;
using testing::StartsWith;

// The error the action throws; a test failure when it throws none.
CDbError ErrorOf(const std::function<void()>& action)
{
    // Only a CDbError counts as the expected outcome. An exception of another type passes through
    // and fails the calling test.
    try {
        action();
    } catch (const CDbError& e) {
        return e;
    }
    // This failure does not end the test, so the function must still return something. Code -1
    // lets the caller's comparisons go on and report their own mismatch.
    ADD_FAILURE() << "no CDbError";
    return CDbError(-1, "none");
}

// The five variables stand in the order ID, NAME, PRICE, SOLD, NOTE, and each chain of Bind calls
// has to follow it. NAME is char[61] for a column of 60 characters because the declared length
// counts one place more than the longest text it takes; the "text too long" case below shows the
// same with ten characters for char[10].
const char* const kInsertItem = "INSERT INTO SHOP.ITEMS (ID, NAME, PRICE, SOLD, NOTE) "
                                "VALUES (:ID<int>, :NAME<char[61]>, :PRICE<double>, :SOLD<timestamp>, :NOTE<varchar_long>)";
// Holds a quote that would end a literal, a second statement, a comment mark and a piece that
// looks like a bind variable. Pasted into the statement text, or searched for variables, it would
// break the insert or drop the table.
const std::string kNastyName = "O'Brien'); DROP TABLE SHOP.ITEMS; -- :X<int> \"q\"";
// These bytes above 0x7F do not form valid UTF-8. Reading them back equal shows that text passes
// through byte for byte on both back ends.
const std::string kEightBitNote = "\x93quoted\x94 \xE9t\xE9 \x80";

// googletest makes a new fixture object for each test and each back end, so every test has a
// CTestDatabase of its own and calls CreateShop itself when it needs the table.
class DatabaseTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // A skip in SetUp also keeps the test body from running, so no test reaches the empty m_db
        // when a back end is not available.
        if (const std::string why = CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<CTestDatabase>(GetParam());
    }

    // Usable only after SetUp has filled m_db. The tests create schemas and fill tables through
    // this connection, so its open transaction is shared by all statements made on it.
    CConnection& Admin() { return m_db->Admin(); }

    // SHOP.ITEMS with a row of values, a row of nulls, an integral real and a
    // real too large for an integer.
    void CreateShop()
    {
        CreateSchema(Admin(), {"SHOP", {{"ITEMS", ParseColumns("ID int key, NAME text(60), PRICE real, SOLD date, NOTE text")}}});
        // One statement serves four inserts. A Bind after an Execute starts a new set of values,
        // so each chain gives all five again, with BindNull for those left out.
        CStatement insert(Admin(), kInsertItem);
        insert.Bind(1).Bind(kNastyName).Bind(2.5).Bind(Date(2004, 2, 29, 13, 45, 7)).Bind(kEightBitNote).Execute();
        EXPECT_EQ(insert.GetRowsAffected(), 1);
        insert.Bind(2).BindNull().BindNull().BindNull().BindNull().Execute();
        // The int 3 goes to a <double> variable and becomes a real without a fraction, which
        // GetInt must accept later. The note only looks like a date and must stay text.
        insert.Bind(3).Bind("not a date").Bind(3).BindNull().Bind("2004-02-30").Execute();
        // 1e12 is above 2147483647, the largest 32-bit integer, so this price reads as a double
        // but not as an int.
        insert.Bind(4).BindNull().Bind(1e12).BindNull().BindNull().Execute();
        // Without the commit other connections would not see the rows. A Rollback in a test now
        // falls back to exactly these four.
        Admin().Commit();
    }

    std::unique_ptr<CTestDatabase> m_db;
};

TEST_P(DatabaseTest, LogonTellsTheCasesApartByCodeAndSession)
{
    const auto now = system_clock::now();
    const std::string good = m_db->AddAccount("good", "Good-pw1");
    const std::string old = m_db->AddAccount("old", "Old-pw1", now - hours(1));
    // One minute short of 48 hours is still reported as "within 2 days", so the remaining time is
    // rounded up. The minute also leaves room for the time the test takes to reach this log-on.
    const std::string soon = m_db->AddAccount("soon", "Soon-pw1", now + hours(48) - minutes(1));
    // The message column is only the expected beginning, since some texts go on with details that
    // differ by back end. Code 0 with an empty message stands for a plain success. The pair of
    // expired cases shows that a wrong password is answered as such, without telling that the
    // account has expired.
    const struct {
        const char* name;
        std::string user;
        const char* password;
        const char* service;
        int code;
        const char* message;
    } cases[] = {
        {"good", good, "Good-pw1", "TESTDB", 0, ""},
        {"user name in capitals", ToUpperAscii(good), "Good-pw1", "testdb", 0, ""},
        {"bad password", good, "good-pw1", "TESTDB", kBadCredentials, "ORA-01017: invalid username/password; logon denied"},
        {"unknown user", "nobody_at_all", "Good-pw1", "TESTDB", kBadCredentials, "ORA-01017: "},
        {"empty password", good, "", "TESTDB", kBadCredentials, "ORA-01017: "},
        {"unknown service", good, "Good-pw1", "NOSUCH", kServiceUnreachable, "ORA-12560: unknown database service \"NOSUCH\""},
        {"unreachable service", good, "Good-pw1", "NOWHERE", kServiceUnreachable,
         "ORA-12560: database service NOWHERE cannot be reached: "},
        {"expired", old, "Old-pw1", "TESTDB", kPasswordExpired, "ORA-28001: the password has expired"},
        {"expired and bad password", old, "Old-pw2", "TESTDB", kBadCredentials, "ORA-01017: "},
        {"expiring soon", soon, "Soon-pw1", "TESTDB", kPasswordExpiring, "ORA-28002: the password will expire within 2 days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each case, so that a session from an earlier one cannot make
        // IsConnected true.
        CConnection connection;
        const CLogonResult r = connection.Logon(c.user, c.password, c.service, m_db->Services());
        EXPECT_EQ(r.GetCode(), c.code);
        EXPECT_THAT(r.GetMessage(), StartsWith(c.message));
        // No message may repeat the password. An empty password is replaced by a character that no
        // message holds, because every text contains the empty string and the check would fail.
        EXPECT_THAT(r.GetMessage(), testing::Not(HasSubstr(c.password[0] ? c.password : "\x01")));
        // An expiring password is a warning and still opens a session, while every other code but
        // 0 leaves none.
        const bool session = c.code == 0 || c.code == kPasswordExpiring;
        EXPECT_EQ(r.HasSession(), session);
        // Fatal on a mismatch, since the query below needs a connection that is really there.
        ASSERT_EQ(connection.IsConnected(), session);
        if (session) {
            CStatement one(connection, "SELECT 1");
            EXPECT_TRUE(one.Fetch());
            EXPECT_EQ(one.GetInt(0), 1);
        }
    }
}

TEST_P(DatabaseTest, BindValuesStayValues)
{
    CreateShop();
    // The last argument lists the schemas the account may read. The test then works on a second
    // connection, which sees the rows only because CreateShop committed them.
    const std::string user = m_db->AddAccount("reader", "Reader-pw1", std::nullopt, {"SHOP"});
    CConnection reader;
    m_db->Logon(reader, user, "Reader-pw1");
    CStatement byName(reader, "SELECT ID, NAME, NOTE FROM SHOP.ITEMS WHERE NAME = :NAME<char[61]>");
    byName.Bind(kNastyName);
    ASSERT_TRUE(byName.Fetch());
    // ReadInt and ReadText take the columns from left to right: ID, then NAME, then NOTE.
    EXPECT_EQ(byName.ReadInt(), 1);
    EXPECT_EQ(byName.ReadText(), kNastyName);
    EXPECT_EQ(byName.ReadText(), kEightBitNote);
    EXPECT_FALSE(byName.Fetch());

    // The same statement runs again with new values; the table is still whole.
    byName.Bind("' OR '1'='1");
    EXPECT_FALSE(byName.Fetch());
    CStatement count(reader, "SELECT COUNT(*) FROM SHOP.ITEMS");
    ASSERT_TRUE(count.Fetch());
    // All four rows of CreateShop are still there, so the DROP TABLE inside the stored name was
    // never run.
    EXPECT_EQ(count.GetInt(0), 4);
}

TEST_P(DatabaseTest, TypedReadsDetectNulls)
{
    CreateShop();
    // ORDER BY makes the rows come as 1, 2, 3, 4, and the checks after each Fetch rely on that.
    CStatement st(Admin(), "SELECT ID, NAME, PRICE, SOLD, NOTE FROM SHOP.ITEMS ORDER BY ID");
    ASSERT_TRUE(st.Fetch());
    // Column count and names are known only once the statement has run, so they are asked after
    // the first Fetch.
    EXPECT_EQ(st.GetColumnCount(), 5);
    EXPECT_EQ(st.GetColumnName(3), "SOLD");
    EXPECT_EQ(st.ReadInt(), 1);
    EXPECT_EQ(st.ReadText(), kNastyName);
    EXPECT_EQ(st.ReadDouble(), 2.5);
    const std::optional<std::tm> sold = st.ReadDate();
    ASSERT_TRUE(sold);
    EXPECT_EQ(FormatDateTime(*sold), "2004-02-29 13:45:07");
    // None of the three fields may be negative or set. Their sum is compared with 0 because
    // ParseDateTime leaves weekday, day of year and daylight flag at zero.
    EXPECT_EQ(sold->tm_wday + sold->tm_yday + sold->tm_isdst, 0);
    // The Get functions take a column number and do not depend on how far the Read functions have
    // moved, so columns already read can be read again in another type.
    EXPECT_EQ(st.GetText(2), "2.5");
    EXPECT_EQ(st.GetText(3), "2004-02-29 13:45:07");
    EXPECT_EQ(st.GetDouble(0), 1.0);

    ASSERT_TRUE(st.Fetch());
    // Row 2 has values only in ID, so columns 1 to 4 are null. IsNull and the typed reads must
    // agree on that, whatever type is asked for.
    for (int column = 1; column < 5; ++column) {
        SCOPED_TRACE(column);
        EXPECT_TRUE(st.IsNull(column));
    }
    EXPECT_FALSE(st.IsNull(0));
    EXPECT_EQ(st.GetText(1), std::nullopt);
    EXPECT_EQ(st.GetInt(2), std::nullopt);
    EXPECT_EQ(st.GetDouble(2), std::nullopt);
    EXPECT_EQ(st.GetDate(3), std::nullopt);

    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(st.GetInt(2), 3) << "a real without a fraction reads as an integer";
    EXPECT_EQ(st.GetText(4), "2004-02-30") << "text is text";

    // Reads that must throw on row 3. Columns count from 0 in the calls but from 1 in the error
    // text: GetInt(1) is reported as "column 2", and GetText(5), one past the last of five, as
    // "Column 6". Text read as a date fails with its own code, kBadDateText, since a date is
    // stored as text and only its form is wrong.
    const struct {
        const char* name;
        std::function<void()> read;
        int code;
        const char* variable;
    } refused[] = {
        {"text as int", [&] { st.GetInt(1); }, kInconsistentTypes, "Column: NAME (column 2) read as int, holds text"},
        {"text as double", [&] { st.GetDouble(1); }, kInconsistentTypes, "Column: NAME (column 2) read as double"},
        {"text as date", [&] { st.GetDate(1); }, kBadDateText, "Column: NAME (column 2) read as date"},
        {"number as date", [&] { st.GetDate(2); }, kInconsistentTypes, "Column: PRICE (column 3) read as date"},
        {"past the last column", [&] { st.GetText(5); }, kNotInSelectList, "Column 6"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.name);
        // A refused read leaves the row in place, so all five cases run on the same row and the
        // next Fetch still finds row 4.
        const CDbError e = ErrorOf(r.read);
        EXPECT_EQ(e.GetCode(), r.code);
        EXPECT_THAT(e.GetVariable(), StartsWith(r.variable));
        EXPECT_EQ(e.GetStatement(), "SELECT ID, NAME, PRICE, SOLD, NOTE FROM SHOP.ITEMS ORDER BY ID");
    }

    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(ErrorOf([&] { st.GetInt(2); }).GetCode(), kIntegerOverflow);
    EXPECT_EQ(st.GetDouble(2), 1e12);
    EXPECT_FALSE(st.Fetch());
    // A second Fetch after the end answers false again and does not run the statement anew.
    // Reading a column then is an error, as there is no current row.
    EXPECT_FALSE(st.Fetch());
    EXPECT_EQ(ErrorOf([&] { st.GetInt(0); }).GetCode(), kFetchOutOfSequence);
}

TEST_P(DatabaseTest, ErrorsCarryCodeMessageStatementAndVariable)
{
    CreateShop();
    // Each case gives a statement, the values to bind and the code both back ends must report for
    // it. An empty bind function means the statement has no variables. The variable text is
    // compared by its beginning, and an empty one matches anything.
    const struct {
        const char* name;
        const char* sql;
        std::function<void(CStatement&)> bind;
        int code;
        const char* variable;
    } cases[] = {
        {"missing table", "SELECT ID FROM SHOP.NOPE", nullptr, kTableMissing, ""},
        {"missing schema", "SELECT ID FROM NOPE.ITEMS", nullptr, kTableMissing, ""},
        {"missing column", "SELECT NOPE FROM SHOP.ITEMS", nullptr, kInvalidIdentifier, ""},
        {"syntax", "SELEC ID FROM SHOP.ITEMS", nullptr, kInvalidStatement, ""},
        {"duplicate key", kInsertItem, [](CStatement& s) { s.Bind(1).Bind("x").Bind(1.0).BindNull().BindNull(); },
         kUniqueViolation, ""},
        {"null key", kInsertItem, [](CStatement& s) { s.BindNull().Bind("x").Bind(1.0).BindNull().BindNull(); },
         kNullNotAllowed, ""},
        {"not all bound", "SELECT ID FROM SHOP.ITEMS WHERE ID = :A<int> AND NAME = :B<char[10]>",
         [](CStatement& s) { s.Bind(1); }, kNotAllBound, "Variable: :B<char[10]>"},
        {"too many values", "SELECT ID FROM SHOP.ITEMS WHERE ID = :A<int>",
         [](CStatement& s) { s.Bind(1).Bind(2); }, kIllegalVariable, "value given: integer"},
        {"text for an int", "SELECT ID FROM SHOP.ITEMS WHERE ID = :A<int>", [](CStatement& s) { s.Bind("1"); },
         kInconsistentTypes, "Variable: :A<int>, value given: text"},
        {"text too long", "SELECT ID FROM SHOP.ITEMS WHERE NAME = :B<char[10]>",
         [](CStatement& s) { s.Bind("0123456789"); }, kValueTooLong, "Variable: :B<char[10]>, value given: text"},
        {"int too large", "SELECT ID FROM SHOP.ITEMS WHERE ID = :A<int>",
         [](CStatement& s) { s.Bind(std::int64_t(1) << 40); }, kValueOutOfRange, "Variable: :A<int>"},
        {"literal call argument", "CALL SHOP.P('x')", nullptr, kInvalidStatement, ""},
        {"missing procedure", "CALL SHOP.NOPE(:A<int>)", [](CStatement& s) { s.Bind(1); }, kProcedureMissing, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Construction, binding, execution and fetch all stand inside the action, because the back
        // ends may find the same fault at different steps.
        const CDbError e = ErrorOf([&] {
            CStatement st(Admin(), c.sql);
            if (c.bind)
                c.bind(st);
            st.Execute();
            st.Fetch();
        });
        EXPECT_EQ(e.GetCode(), c.code) << e.what();
        EXPECT_FALSE(e.GetMessage().empty());
        // The error carries the text as the caller wrote it, with its :NAME<type> variables, not a
        // form rewritten for the engine.
        EXPECT_EQ(e.GetStatement(), c.sql);
        EXPECT_THAT(e.GetVariable(), StartsWith(c.variable));
        // Ends any transaction the case left open, so that the next one starts again from the four
        // committed rows.
        Admin().Rollback();
    }
}

TEST_P(DatabaseTest, ChangesWaitForCommitAndFailuresUndoOnlyThemselves)
{
    CreateShop();
    // Counts what the given connection can see. The result is dereferenced without a test because
    // COUNT(*) always gives one row and is never null.
    const auto rows = [&](CConnection& c) {
        CStatement count(c, "SELECT COUNT(*) FROM SHOP.ITEMS");
        count.Fetch();
        return *count.GetInt(0);
    };
    CStatement insert(Admin(), kInsertItem);
    insert.Bind(10).Bind("rolled back").BindNull().BindNull().BindNull().Execute();
    // The connection sees its own uncommitted row, 4 + 1 = 5, and the rollback takes it away
    // again.
    EXPECT_EQ(rows(Admin()), 5);
    Admin().Rollback();
    EXPECT_EQ(rows(Admin()), 4);

    insert.Bind(11).Bind("kept").BindNull().BindNull().BindNull().Execute();
    // The second 11 breaks the key. Only this insert is undone: the first 11 stays in the open
    // transaction, and 12 can still be added after it.
    EXPECT_EQ(ErrorOf([&] { insert.Bind(11).Bind("twice").BindNull().BindNull().BindNull().Execute(); }).GetCode(),
              kUniqueViolation);
    insert.Bind(12).Bind("after the failure").BindNull().BindNull().BindNull().Execute();
    Admin().Commit();

    const std::string user = m_db->AddAccount("other", "Other-pw1", std::nullopt, {"SHOP"});
    auto other = std::make_unique<CConnection>();
    m_db->Logon(*other, user, "Other-pw1");
    // The four rows of CreateShop plus 11 and 12 make 6. The count comes from another connection,
    // so it shows what was really committed.
    EXPECT_EQ(rows(*other), 6);

    // Logging off drops what was not committed; the other connection works on.
    insert.Bind(13).Bind("dropped").BindNull().BindNull().BindNull().Execute();
    Admin().Logoff();
    // The statement object outlives the session it was made for. Using it must give kNotConnected,
    // and so must making a new statement on the closed connection.
    EXPECT_EQ(ErrorOf([&] { insert.Bind(14).Bind("x").BindNull().BindNull().BindNull().Execute(); }).GetCode(),
              kNotConnected);
    EXPECT_EQ(ErrorOf([&] { CStatement(Admin(), "SELECT 1"); }).GetCode(), kNotConnected);
    EXPECT_EQ(rows(*other), 6);
    CConnection third;
    m_db->Logon(third, user, "Other-pw1");
    // Destroys a connection that was never logged off. The third one, of the same account, must go
    // on working.
    other.reset();
    EXPECT_EQ(rows(third), 6);
}

// A whole run in one transaction: the connection's commits and rollbacks
// within it keep and undo its steps, the administration functions run inside
// it, and nobody sees any of it until it commits; its end without a commit
// leaves the server as it was.
TEST_P(DatabaseTest, OneTransactionHoldsAWholeRun)
{
    if (GetParam() == Backend::Sqlite) {
        // The embedded back end refuses to start such a transaction, and its message names the
        // back end that can.
        EXPECT_THAT(ErrorOf([&] { CTransaction whole(Admin()); }).GetMessage(), HasSubstr("PostgreSQL"));
        return;
    }
    CreateShop();
    const std::string reader = m_db->AddAccount("reader", "Reader-pw1", std::nullopt, {"SHOP"});
    CConnection other;
    m_db->Logon(other, reader, "Reader-pw1");
    // Looks from the second connection, so it counts only what is committed. A SELECT holds no
    // transaction open, so each call sees the newest state.
    const auto rows = [&] {
        CStatement count(other, "SELECT COUNT(*) FROM SHOP.ITEMS");
        count.Fetch();
        return *count.GetInt(0);
    };
    // Tells whether the account exists for others yet. The connection is closed again when the
    // lambda returns.
    const auto logsOn = [&](const std::string& user) {
        CConnection c;
        return c.Logon(user, "Whole-pw1", "TESTDB", m_db->Services()).HasSession();
    };
    // The pass without a commit comes first, so the second still starts from four rows and ends
    // with five. Each pass uses its own ID, 10 or 20, and its own account name.
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "committed" : "ended without a commit");
        std::string user;
        {
            // The inner block matters: the transaction ends when this object is destroyed, and the
            // checks after the block look at what is left then.
            CTransaction whole(Admin());
            CStatement insert(Admin(), kInsertItem);
            insert.Bind(commit ? 20 : 10).Bind("kept").BindNull().BindNull().BindNull().Execute();
            // Within the whole run this keeps the row only against the rollback two lines on. The
            // other connection still counts 4 afterwards.
            Admin().Commit();
            insert.Bind(11).Bind("undone").BindNull().BindNull().BindNull().Execute();
            Admin().Rollback();
            // ID 1 is already taken by CreateShop. The failure must not spoil the surrounding
            // transaction, since the account is created in it next.
            EXPECT_EQ(ErrorOf([&] { insert.Bind(1).Bind("twice").BindNull().BindNull().BindNull().Execute(); }).GetCode(),
                      kUniqueViolation);
            user = m_db->AddAccount(commit ? "kept" : "gone", "Whole-pw1", std::nullopt, {"SHOP"});
            // Auto-commit would end the whole run after a single statement, so it is refused while
            // the transaction lasts.
            EXPECT_EQ(ErrorOf([&] { Admin().SetAutoCommit(true); }).GetCode(), kUnclassified);
            EXPECT_EQ(rows(), 4);
            EXPECT_FALSE(logsOn(user));
            if (commit)
                whole.Commit();
        }
        EXPECT_EQ(rows(), commit ? 5 : 4);
        EXPECT_EQ(logsOn(user), commit);
        CStatement undone(other, "SELECT COUNT(*) FROM SHOP.ITEMS WHERE ID = :ID<int>");
        // Row 11 was rolled back inside the run, so it must be missing in both passes, even where
        // the run itself was committed.
        undone.Bind(11).Execute();
        undone.Fetch();
        EXPECT_EQ(undone.GetInt(0), 0);
    }
}

// After a Commit that threw, another session finds out what became of the
// transaction: committed, it says so; one whose session was lost before its
// COMMIT was sent, and one that never committed, were not committed.
TEST_P(DatabaseTest, AnotherSessionFindsOutWhatBecameOfACommit)
{
    if (GetParam() == Backend::Sqlite)
        GTEST_SKIP() << "the embedded database runs no whole run as one transaction";
    const std::string user = m_db->AddAccount("committer", "Commit-pw1");
    // Each case opens its own session for the same account, so the one ended by force below does
    // not affect the others.
    const auto session = [&] {
        auto c = std::make_unique<CConnection>();
        m_db->Logon(*c, user, "Commit-pw1");
        return c;
    };
    {
        SCOPED_TRACE("committed");
        const std::unique_ptr<CConnection> c = session();
        CTransaction whole(*c);
        whole.Commit();
        // The question goes through the administrator's connection, not the one that committed,
        // since after a failed Commit the latter may be gone.
        EXPECT_EQ(whole.WasCommitted(Admin()), true);
    }
    {
        SCOPED_TRACE("never committed");
        const std::unique_ptr<CConnection> c = session();
        // The object is still open when it is asked, so the answer false covers a transaction that
        // has not ended yet.
        const CTransaction whole(*c);
        EXPECT_EQ(whole.WasCommitted(Admin()), false);
    }
    {
        SCOPED_TRACE("the session lost before COMMIT");
        const std::unique_ptr<CConnection> c = session();
        // The server process number must be read while the session still works. It is what the
        // administrator needs to end exactly this session.
        CStatement pid(*c, "SELECT pg_backend_pid()");
        ASSERT_TRUE(pid.Fetch());
        const int process = *pid.GetInt(0);
        CTransaction whole(*c);
        CStatement end(Admin(), "SELECT pg_terminate_backend(:PID<int>)");
        end.Bind(process).Execute();
        // The session is gone before Commit is called, so COMMIT never reaches the server and the
        // later answer must be a definite false, not an unknown.
        EXPECT_EQ(ErrorOf([&] { whole.Commit(); }).GetCode(), kLostConnection);
        EXPECT_EQ(whole.WasCommitted(Admin()), false);
    }
}

TEST_P(DatabaseTest, PasswordChangeWorksAlsoOnExpiredPasswords)
{
    const auto now = system_clock::now();
    const std::string old = m_db->AddAccount("old", "Old-pw1", now - hours(24));
    const CServiceDirectory& services = m_db->Services();
    CConnection c;

    // Neither refused change may alter anything. The log-on after them still reports an expired
    // password and not a wrong one, which shows that the old password is still the valid one.
    EXPECT_EQ(ChangePassword(old, "wrong", "New-pw1", "TESTDB", services).GetCode(), kBadCredentials);
    EXPECT_EQ(ChangePassword(old, "Old-pw1", "New-pw1", "NOSUCH", services).GetCode(), kServiceUnreachable);
    EXPECT_EQ(c.Logon(old, "Old-pw1", "TESTDB", services).GetCode(), kPasswordExpired);

    // New passwords now last 3 days and the warning starts 7 days ahead. 3 is less than 7, so the
    // next log-on warns at once, with "within 3 days".
    SetPasswordPolicy(Admin(), 3, 7);
    // The name is given in capitals and the new password holds both kinds of quotes and a
    // semicolon, so a change that pasted it unquoted into a statement would fail here.
    const CLogonResult changed = ChangePassword(ToUpperAscii(old), "Old-pw1", "New pw with ' and \" ;", "TESTDB", services);
    EXPECT_EQ(changed.GetCode(), 0) << changed.GetMessage();
    EXPECT_EQ(c.Logon(old, "Old-pw1", "TESTDB", services).GetCode(), kBadCredentials);
    const CLogonResult warned = c.Logon(old, "New pw with ' and \" ;", "TESTDB", services);
    EXPECT_EQ(warned.GetCode(), kPasswordExpiring);
    EXPECT_EQ(warned.GetMessage(), "ORA-28002: the password will expire within 3 days");
    EXPECT_TRUE(c.IsConnected());

    // Without a lifetime a changed password gets no expiry, so the last log-on answers 0 and no
    // warning, although the 7 days are still set.
    SetPasswordPolicy(Admin(), std::nullopt, 7);
    EXPECT_EQ(ChangePassword(old, "New pw with ' and \" ;", "Newer-pw1", "TESTDB", services).GetCode(), 0);
    EXPECT_EQ(c.Logon(old, "Newer-pw1", "TESTDB", services).GetCode(), 0);
}

// Each account reads its own expiry and moves it only through a password change.
TEST_P(DatabaseTest, AnAccountSeesAndMovesOnlyItsOwnExpiry)
{
    if (GetParam() != Backend::Postgres)
        GTEST_SKIP() << "the embedded database keeps expiry dates in its catalog";
    const auto now = system_clock::now();
    // The first two accounts have both expired, and only the first changes its password. The
    // second must stay expired, which shows that a change moves one account's date alone.
    const std::string first = m_db->AddAccount("first", "First-pw1", now - hours(1));
    const std::string second = m_db->AddAccount("second", "Second-pw1", now - hours(1));
    const std::string third = m_db->AddAccount("third", "Third-pw1", now + hours(24 * 30));
    const CServiceDirectory& services = m_db->Services();
    ASSERT_EQ(ChangePassword(first, "First-pw1", "First-pw2", "TESTDB", services).GetCode(), 0);
    CConnection c;
    EXPECT_EQ(c.Logon(first, "First-pw2", "TESTDB", services).GetCode(), 0);
    EXPECT_EQ(c.Logon(second, "Second-pw1", "TESTDB", services).GetCode(), kPasswordExpired);

    m_db->Logon(c, third, "Third-pw1");
    // The query has no condition, yet it may return only the row of the account that asks. A
    // second row would be another account's.
    CStatement rows(c, "SELECT role_name FROM yq_account.expiry");
    ASSERT_TRUE(rows.Fetch());
    EXPECT_EQ(rows.GetText(0), ToLowerAscii(third));
    EXPECT_FALSE(rows.Fetch());
    // Direct writes to the expiry and policy tables must all be refused, so that an account cannot
    // lengthen the life of its own password or lift the limit for everybody.
    for (const char* sql : {"UPDATE yq_account.expiry SET valid_until = NULL",
                            "INSERT INTO yq_account.expiry (role_name) VALUES ('x')", "DELETE FROM yq_account.expiry",
                            "UPDATE yq_account.policy SET life_days = NULL"}) {
        SCOPED_TRACE(sql);
        EXPECT_EQ(ErrorOf([&] { CStatement(c, sql).Execute(); }).GetCode(), kInsufficientPrivileges);
        c.Rollback();
    }
}

// Every right on the schemas, tables and procedures belongs to the reading role: a
// role outside it has none, and an account outside it may not log on.
TEST_P(DatabaseTest, RightsBelongToTheReadingRoleAlone)
{
    if (GetParam() != Backend::Postgres)
        GTEST_SKIP() << "the embedded database has no rights";
    CreateShop();
    // Schema, table and procedure are all made before the roles are examined, so that the query
    // below has one object of each kind to find.
    GrantRead(Admin(), "SHOP");
    CreateSchema(Admin(), {"WWW_USER", {{"USAGE", ParseColumns("APP text")}}});
    CreateProcedure(Admin(), {"www_user.OracleTracker.counter", {{"APP", ColumnType::Text}},
                              {"INSERT INTO WWW_USER.USAGE (APP) VALUES (:APP<char[256]>)"}});
    const std::string reader = ToLowerAscii(m_db->AddAccount("reader", "Reader-pw1"));
    const std::string stranger = ToLowerAscii(m_db->AddStranger("stranger", "Stranger-pw1"));
    const std::string nologin = ToLowerAscii(m_db->AddStranger("nologin", "Nologin-pw1"));
    // The name is joined into the text because PostgreSQL takes no bind variables in ALTER ROLE.
    // It comes from AddStranger and not from outside the test.
    CStatement(Admin(), "ALTER ROLE " + nologin + " NOLOGIN").Execute();
    Admin().Commit();

    // What the role may do with the objects of the database's own schemas ("oid" quoted:
    // the layer takes a bare OID for a table's own column of that name).
    const auto rights = [&](const std::string& role) {
        // Lists every schema, table and function on which the role holds at least one right: a
        // privilege list with commas is true when any one of them is held. The backslash makes the
        // underscore in 'pg\_%' an ordinary character, so only names that begin with "pg_" are
        // left out.
        CStatement st(Admin(), R"(
            SELECT n.nspname FROM pg_namespace n
             WHERE n.nspname NOT LIKE 'pg\_%' AND n.nspname NOT IN ('information_schema', 'public')
               AND has_schema_privilege(:R1<char[64]>, n."oid", 'USAGE, CREATE')
            UNION ALL
            SELECT n.nspname || '.' || c.relname FROM pg_class c JOIN pg_namespace n ON n."oid" = c.relnamespace
             WHERE n.nspname NOT LIKE 'pg\_%' AND n.nspname NOT IN ('information_schema', 'public')
               AND has_table_privilege(:R2<char[64]>, c."oid", 'SELECT, INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER')
            UNION ALL
            SELECT n.nspname || '.' || p.proname || '()' FROM pg_proc p JOIN pg_namespace n ON n."oid" = p.pronamespace
             WHERE n.nspname NOT LIKE 'pg\_%' AND n.nspname NOT IN ('information_schema', 'public')
               AND has_function_privilege(:R3<char[64]>, p."oid", 'EXECUTE')
            ORDER BY 1)");
        // The role stands in the text as three variables, R1 to R3, so its name is bound three
        // times.
        st.Bind(role).Bind(role).Bind(role);
        std::vector<std::string> found;
        while (st.Fetch())
            found.push_back(*st.GetText(0));
        return found;
    };
    EXPECT_THAT(rights(nologin), testing::IsEmpty());
    EXPECT_THAT(rights(stranger), testing::IsEmpty());
    // A superset is enough, since the reading role may hold rights on further objects. The names
    // are in lower case, as PostgreSQL folds unquoted names.
    EXPECT_THAT(rights(reader), testing::IsSupersetOf({"shop", "shop.items", "www_user", "www_user.oracletracker.counter()",
                                                       "yq_account", "yq_account.expiry", "yq_account.policy",
                                                       "yq_account.password_changed()"}));

    CConnection c;
    const CLogonResult r = c.Logon(stranger, "Stranger-pw1", "TESTDB", m_db->Services());
    // The password is right, so the refusal comes from the missing membership and has a code of
    // its own, kLogonDenied, instead of kBadCredentials.
    EXPECT_EQ(r.GetCode(), kLogonDenied);
    EXPECT_EQ(r.GetMessage(), "ORA-01045: logon denied: the account may not use this database");
    EXPECT_FALSE(c.IsConnected());
    EXPECT_EQ(c.Logon(nologin, "Nologin-pw1", "TESTDB", m_db->Services()).GetCode(), kLogonDenied);
}

TEST_P(DatabaseTest, ProceduresRunWithTheirCreatorsRights)
{
    CreateSchema(Admin(), {"WWW_USER", {{"USAGE", ParseColumns("APP text, INFO text")}}});
    CreateProcedure(Admin(), {"www_user.OracleTracker.counter",
                              {{"APP", ColumnType::Text}, {"INFO", ColumnType::Text}},
                              {"INSERT INTO WWW_USER.USAGE (APP, INFO) VALUES (:APP<char[256]>, :INFO<char[1024]>)"}});
    // The account is given no schema to read, so the row can get into USAGE only through the
    // rights of the procedure's creator.
    const std::string user = m_db->AddAccount("tracker", "Tracker-pw1");
    CConnection tracker;
    m_db->Logon(tracker, user, "Tracker-pw1");
    // Written with a small "call", mixed case and blanks around the arguments, to show that the
    // statement is understood in this form as well.
    CStatement call(tracker, "call www_user.OracleTracker.counter( :APP<char[256]> , :INFO<char[1024]> )");
    // The quote and the line break in the second value must arrive unchanged in the table.
    call.Bind("Track Application: Tavrimo").Bind("Tavrimo|o'neil|03/05/2018 02:07:09 PM\n").Execute();
    // Until this commit the administrator's connection could not see the row.
    tracker.Commit();

    CStatement usage(Admin(), "SELECT APP, INFO FROM WWW_USER.USAGE");
    ASSERT_TRUE(usage.Fetch());
    EXPECT_EQ(usage.ReadText(), "Track Application: Tavrimo");
    EXPECT_EQ(usage.ReadText(), "Tavrimo|o'neil|03/05/2018 02:07:09 PM\n");
    EXPECT_FALSE(usage.Fetch());
}

TEST_P(DatabaseTest, SchemaNamesWorkAsTheStatementsWriteThem)
{
    // OFFSET is a reserved word in PostgreSQL, yet the statements below use it as a plain column
    // name, so the layer has to make it work.
    CTableDef test{"TEST", ParseColumns("TSTNO int key, TITLE text, TSTDAT date, CLSSPD real, OFFSET int, SECURITY text")};
    // The second table has the same columns under the name H_TEST.
    CreateSchema(Admin(), {"VEHDB", {test, WithPrefix(test, "H_")}});
    CStatement insert(Admin(), "INSERT INTO VEHDB.H_TEST (TSTNO, TITLE, OFFSET) VALUES (:TSTNO<int>, :TITLE<char[80]>, :OFFSET<int>)");
    // Both tables get a row with number 4711 but different titles and offsets, -250 here and 0 in
    // TEST, so a read from the wrong table would show.
    insert.Bind(4711).Bind("held back").Bind(-250).Execute();
    CStatement(Admin(), "INSERT INTO VEHDB.TEST (TSTNO, TITLE, TSTDAT, CLSSPD, OFFSET, SECURITY) "
                        "VALUES (:TSTNO<int>, 'released', :TSTDAT<timestamp>, 56.3, 0, 'PUBLIC')")
        .Bind(4711)
        .Bind(Date(1999, 12, 31))
        .Execute();
    Admin().Commit();

    const std::string user = m_db->AddAccount("vehicle", "Vehicle-pw1", std::nullopt, {"VEHDB"});
    CConnection reader;
    m_db->Logon(reader, user, "Vehicle-pw1");
    CStatement production(reader, "SELECT TSTNO, TITLE, TSTDAT, CLSSPD, OFFSET, SECURITY FROM VEHDB.TEST WHERE TSTNO=:TSTNO<int>");
    production.Bind(4711);
    ASSERT_TRUE(production.Fetch());
    EXPECT_EQ(production.ReadInt(), 4711);
    EXPECT_EQ(production.ReadText(), "released");
    // A date bound without a time is stored as midnight and comes back with all fields.
    EXPECT_EQ(FormatDateTime(*production.ReadDate()), "1999-12-31 00:00:00");
    EXPECT_EQ(production.ReadDouble(), 56.3);
    EXPECT_EQ(production.ReadInt(), 0);
    EXPECT_EQ(production.ReadText(), "PUBLIC");

    // Lower-case names, aliases and a qualified t.offset must find the same tables and columns as
    // the capitals above.
    CStatement holding(reader, "SELECT t.tstno, t.offset FROM vehdb.h_test t, vehdb.test v WHERE t.tstno = v.tstno ORDER BY t.tstno");
    ASSERT_TRUE(holding.Fetch());
    EXPECT_EQ(holding.GetInt(1), -250);

}

// The catalog is a file like any other: what it holds is checked before use.
TEST(EmbeddedDatabase, RefusesDamagedCatalogs)
{
    CTestDatabase db(Backend::Sqlite);
    // The stored text is not a hash of any form. Offering the very same text as the password must
    // still fail, so the column is never compared as plain text.
    CStatement(db.Admin(), "INSERT INTO main.accounts (name, password_hash) VALUES ('broken', 'not a hash')").Execute();
    db.Admin().Commit();
    CConnection c;
    EXPECT_EQ(c.Logon("broken", "not a hash", "TESTDB", db.Services()).GetCode(), kBadCredentials);

    const std::string user = db.AddAccount("user", "User-pw1");
    // A schema name leads to a file name, so one with path parts has to be refused before any file
    // is opened. The account's password is right, and the log-on fails on the schema name alone.
    CStatement(db.Admin(), "INSERT INTO main.schemas (name) VALUES ('../../etc/evil')").Execute();
    db.Admin().Commit();
    const CLogonResult r = c.Logon(user, "User-pw1", "TESTDB", db.Services());
    EXPECT_EQ(r.GetCode(), kServiceUnreachable);
    EXPECT_THAT(r.GetMessage(), HasSubstr("invalid schema \"../../etc/evil\""));
    EXPECT_FALSE(c.IsConnected());
}

// The page size of a database file and the root page of one of its tables, read with SQLite itself.
std::pair<std::size_t, int> PageOf(const std::filesystem::path& file, const std::string& table)
{
    sqlite3* db = nullptr;
    // The pair stays {0, 0} when the file cannot be opened or the table is not found, and the
    // caller checks the page size for that.
    std::pair<std::size_t, int> found{0, 0};
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const std::string sql = "SELECT (SELECT page_size FROM pragma_page_size), rootpage FROM sqlite_master WHERE name = ?1";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            // SQLITE_TRANSIENT has SQLite copy the name.
            sqlite3_bind_text(st, 1, table.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                found = {static_cast<std::size_t>(sqlite3_column_int(st, 0)), sqlite3_column_int(st, 1)};
            // Must come before the close, because sqlite3_close refuses while a statement is still
            // open.
            sqlite3_finalize(st);
        }
    }
    // Also needed when the open failed, since SQLite usually hands out a handle even then.
    sqlite3_close(db);
    return found;
}

// Bytes of a database file overwritten in place.
void Overwrite(const std::filesystem::path& file, std::size_t offset, const std::string& bytes)
{
    std::string text = platform::ReadFileText(file);
    // As many bytes are taken out as put in, so the file keeps its length and all later pages stay
    // where they are.
    text.replace(offset, bytes.size(), bytes);
    platform::WriteFileAtomic(file, text);
}

// SQLite's own text about a damaged file goes on with the file it is about:
// the file of the schema a statement reads, or of the catalog; of a statement
// over two schemas, the damaged one alone.
TEST(EmbeddedDatabase, AnErrorOfADamagedFileNamesTheFile)
{
    struct SCase {
        const char* name;
        const char* file;                                       // in the database's folder
        std::function<void(const std::filesystem::path&)> damage; // of that file
        const char* statement;                                  // nullptr: the log-on fails
        std::string message;                                    // %s: the file's path
    };
    const auto leafOf = [](const char* table) {
        // Returns the damage as a function, because the page can be looked up only once the file
        // exists. The lambda returns nothing, as ASSERT_GT requires.
        return [table](const std::filesystem::path& file) {
            const auto [pageSize, root] = PageOf(file, table);
            ASSERT_GT(pageSize, 0u);
            // The root of the table holds its first rows; its cells made nonsense.
            Overwrite(file, (root - 1) * pageSize + 8, std::string(pageSize - 8, '\xFF'));
        };
    };
    // Two of the cases run the same join with a different file damaged, and the message must name
    // that file each time. MAX over the text columns makes the engine read the rows themselves.
    const std::vector<SCase> cases = {
        {"a table's page", "SHOP.sqlite", leafOf("ITEMS"), "SELECT MAX(NAME) FROM SHOP.ITEMS",
         "database disk image is malformed (%s)"},
        {"a table's page, read beside a sound schema", "SHOP.sqlite", leafOf("ITEMS"),
         "SELECT MAX(I.NAME || K.KIND) FROM SHOP.ITEMS I JOIN TOYS.KINDS K ON I.ID = K.ID", "database disk image is malformed (%s)"},
        {"the other schema's page", "TOYS.sqlite", leafOf("KINDS"),
         "SELECT MAX(I.NAME || K.KIND) FROM SHOP.ITEMS I JOIN TOYS.KINDS K ON I.ID = K.ID", "database disk image is malformed (%s)"},
        {"no database", "SHOP.sqlite", [](const std::filesystem::path& file) { Overwrite(file, 0, "NOT A DATABASE  "); },
         nullptr, "schema SHOP: file is not a database (%s)"},
        {"cut short", "SHOP.sqlite",
         [](const std::filesystem::path& file) { std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2); },
         nullptr, "schema SHOP: database disk image is malformed (%s)"},
        {"the catalog's accounts", "catalog.sqlite", leafOf("accounts"), nullptr, "database disk image is malformed (%s)"},
        {"the catalog no database", "catalog.sqlite",
         [](const std::filesystem::path& file) { Overwrite(file, 0, "NOT A DATABASE  "); }, nullptr,
         "file is not a database (%s)"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTestDatabase db(Backend::Sqlite);
        CreateSchema(db.Admin(), {"SHOP", {{"ITEMS", ParseColumns("ID int key, NAME text(60)")}}});
        CreateSchema(db.Admin(), {"TOYS", {{"KINDS", ParseColumns("ID int key, KIND text(60)")}}});
        CStatement item(db.Admin(), "INSERT INTO SHOP.ITEMS (ID, NAME) VALUES (:ID<int>, :NAME<char[61]>)");
        CStatement kind(db.Admin(), "INSERT INTO TOYS.KINDS (ID, KIND) VALUES (:ID<int>, :KIND<char[61]>)");
        // About 2000 times 50 bytes of text spread each table over many pages, so that halving the
        // file really cuts off data.
        for (int i = 0; i < 2000; ++i) {
            item.Bind(i).Bind("item " + std::to_string(i) + std::string(40, 'x')).Execute();
            kind.Bind(i).Bind("kind " + std::to_string(i) + std::string(40, 'y')).Execute();
        }
        db.Admin().Commit();
        const std::string user = db.AddAccount("reader", "Reader-pw1", std::nullopt, {"SHOP", "TOYS"});
        // The administrator's session ends before the file is changed under it, and the reader
        // then opens the damaged file afresh.
        db.Admin().Logoff();

        const std::filesystem::path file = db.Folder() / "db" / c.file;
        ASSERT_TRUE(std::filesystem::exists(file));
        c.damage(file);
        std::string expected = c.message;
        // Puts the real path in place of the two characters "%s", since the folder differs in each
        // run.
        expected.replace(expected.find("%s"), 2, file.string());

        CConnection reader;
        const CLogonResult logon = reader.Logon(user, "Reader-pw1", "TESTDB", db.Services());
        if (!c.statement) {
            EXPECT_THAT(logon.GetMessage(), HasSubstr(expected));
            // The first and the last place of the path are the same, so it stands in the message
            // exactly once.
            EXPECT_EQ(logon.GetMessage().find(file.string()), logon.GetMessage().rfind(file.string())) << "named once";
            EXPECT_FALSE(reader.IsConnected());
            continue;
        }
        // A damaged table page does not disturb the log-on. It shows only when the statement reads
        // the rows.
        ASSERT_TRUE(logon.IsOk()) << logon.GetMessage();
        const CDbError e = ErrorOf([&] {
            CStatement read(reader, c.statement);
            // Reads to the end, because the engine may reach the damaged page only after some
            // rows.
            while (read.Fetch()) {
            }
        });
        EXPECT_EQ(e.GetMessage(), expected);
        EXPECT_EQ(e.GetCode(), kUnclassified);
    }
}

// While it exists, no file of the process may grow beyond its size now and
// a little more, as on a disk that is full: a write past it fails (EFBIG).
class CFullDisk {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets the write return with an error that
    // SQLite can report. The former handler is kept for the destructor.
    explicit CFullDisk(const std::filesystem::path& file) : m_signal(std::signal(SIGXFSZ, SIG_IGN))
    {
        ::getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit full = m_limit;
        // Only the soft limit is lowered. The hard limit stays, since an ordinary process could
        // not raise it again afterwards. The limit holds for the whole process, so the object
        // should live no longer than the writes it is meant to stop.
        full.rlim_cur = std::filesystem::file_size(file) + 8192;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ~CFullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_limit);
        // Restored after the limit is lifted. The other way round, a write in between could end
        // the process.
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the handler a second time, while the first object still
    // counts on them.
    CFullDisk(const CFullDisk&) = delete;
    CFullDisk& operator=(const CFullDisk&) = delete;

private:
    rlimit m_limit{};
    void (*m_signal)(int);
};

// A file that cannot be written is named too: by the statement that writes
// it, or, where the commit writes it, as the file whose write failed.
TEST(EmbeddedDatabase, AFileThatCannotBeWrittenIsNamed)
{
    struct SCase {
        const char* name;
        int rows;
        std::size_t bytes;
    };
    // 50 rows of 100,000 bytes make 5,000,000, so pages must go to the file while statements still
    // run. 5 rows of 10,000 make 50,000, which stay in memory until the commit. Both are far more
    // than the 8192 bytes that CFullDisk leaves free.
    const SCase cases[] = {
        {"a statement's writes", 50, 100'000}, // more than the page cache holds
        {"the commit's", 5, 10'000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CTestDatabase db(Backend::Sqlite);
        CreateSchema(db.Admin(), {"SHOP", {{"ITEMS", ParseColumns("ID int key, NAME text")}}});
        // A second schema gives the message another file it could name by mistake.
        CreateSchema(db.Admin(), {"TOYS", {{"KINDS", ParseColumns("ID int key")}}});
        // The empty tables are in the file before its size is measured, so the limit leaves room
        // for them.
        db.Admin().Commit();
        const std::filesystem::path file = db.Folder() / "db" / "SHOP.sqlite";
        const CDbError e = ErrorOf([&] {
            // Lives inside the action, so the exception that leaves it lifts the limit before the
            // checks and the clean-up of the next lines run.
            const CFullDisk full(file);
            CStatement item(db.Admin(), "INSERT INTO SHOP.ITEMS (ID, NAME) VALUES (:ID<int>, :NAME<varchar_long>)");
            for (int i = 0; i < c.rows; ++i)
                item.Bind(i).Bind(std::string(c.bytes, 'x')).Execute();
            db.Admin().Commit();
        });
        EXPECT_EQ(e.GetMessage(), "disk I/O error (" + file.string() + ")");
    }
}

// The settings every SQLite file from outside is opened with.
TEST(EmbeddedDatabase, DefensiveSettings)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
    UseDefensiveSettings(db);
    // -1 is neither on nor off, so a query that failed to answer would show in the checks.
    int defensive = -1;
    int trusted = -1;
    // Passing -1 as the new value only asks for the setting and does not change it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, -1, &defensive);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, -1, &trusted);
    sqlite3_close(db);
    EXPECT_EQ(defensive, 1);
    EXPECT_EQ(trusted, 0);
}

// An unknown name is checked against a hash as a wrong password is, so the time taken
// does not tell which names exist.
TEST(EmbeddedDatabase, UnknownNamesCostWhatWrongPasswordsCost)
{
    CTestDatabase db(Backend::Sqlite);
    const std::string user = db.AddAccount("timed", "Timed-pw1");
    // The two are timed in turns, so that a busy machine slows both alike;
    // the fastest of several tries is each one's cost.
    auto wrongPassword = std::chrono::steady_clock::duration::max();
    // Both start at the largest duration, so the first measured time replaces it.
    auto unknownName = wrongPassword;
    const auto timeLogon = [&](const std::string& name, std::chrono::steady_clock::duration& best) {
        CConnection c;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(c.Logon(name, "Wrong-pw1", "TESTDB", db.Services()).GetCode(), kBadCredentials);
        // Keeps the smallest time so far, because load on the machine can only make a try slower.
        best = std::min(best, std::chrono::steady_clock::now() - start);
    };
    for (int i = 0; i < 7; ++i) {
        timeLogon(user, wrongPassword);
        timeLogon("nobody_at_all", unknownName);
    }
    // The bounds are wide to allow for a noisy machine: if a wrong password takes 100 ms, an
    // unknown name must take between 50 and 200. An answer without any hashing would fall far
    // below.
    EXPECT_GT(unknownName, 0.5 * wrongPassword);
    EXPECT_LT(unknownName, 2.0 * wrongPassword);
}

// A creation the account's name or password stops makes nothing: no folder, no
// catalog that a second try would take for an existing database.
TEST(EmbeddedDatabase, AFailedCreationLeavesNothingItMade)
{
    struct SCase {
        const char* folder;
        const char* user;
        const char* password;
        int code;
    };
    // With "new/db" the parent folder does not exist either, and it must not be left behind.
    // "kept" exists before the call, so there the folder and the file in it must survive the
    // failed creation.
    const SCase cases[] = {
        {"new/db", "demo", "", kBadCredentials},
        {"new/db", "bad name", "Demo-pw12", kInvalidIdentifier},
        {"kept", "demo", "", kBadCredentials},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.folder + std::string(" ") + c.user);
        platform::test::STempDir dir("dbcreate");
        std::filesystem::create_directory(dir.path / "kept");
        platform::WriteFileAtomic(dir.path / "kept" / "notes.txt", "mine");
        EXPECT_EQ(ErrorOf([&] { CreateEmbeddedDatabase(dir.path / c.folder, c.user, c.password); }).GetCode(), c.code);
        // The listing holds exactly what the test itself put there, so a leftover folder or
        // catalog file would fail here.
        EXPECT_THAT(platform::test::FolderContents(dir.path), testing::UnorderedElementsAre("kept", "kept/notes.txt"));
    }
    // The next try finds no database in its way.
    platform::test::STempDir dir("dbcreate");
    // The failed and the successful call use the same folder. The second would be stopped by any
    // catalog the first had left.
    EXPECT_THROW(CreateEmbeddedDatabase(dir.path / "db", "demo", ""), CDbError);
    CreateEmbeddedDatabase(dir.path / "db", "demo", "Demo-pw12");
    EXPECT_TRUE(std::filesystem::exists(dir.path / "db" / "catalog.sqlite"));
}

// The database files and a folder made for them are their owner's alone, whatever the umask.
TEST(EmbeddedDatabase, FilesAreTheOwnersAlone)
{
    // The masks take away less and less. With 0 nothing is removed, so a file made with the common
    // mode 0666 would be open to everyone, and only a mode set on purpose gives the expected
    // result.
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(0)}) {
        SCOPED_TRACE(mask);
        // The umask belongs to the whole process, so the former one is kept and put back after
        // each round. The inner block closes the database before that.
        const mode_t old = ::umask(mask);
        {
            CTestDatabase db(Backend::Sqlite);
            CreateSchema(db.Admin(), {"SHOP", {{"ITEMS", ParseColumns("ID int key")}}});
            CStatement(db.Admin(), "INSERT INTO SHOP.ITEMS (ID) VALUES (1)").Execute();
            db.Admin().Commit();
            // The folder must be 0700 and each file in it 0600, including any that SQLite itself
            // has put beside the databases.
            EXPECT_EQ(std::filesystem::status(db.Folder() / "db").permissions(), std::filesystem::perms::owner_all);
            int files = 0;
            for (const auto& entry : std::filesystem::directory_iterator(db.Folder() / "db")) {
                SCOPED_TRACE(entry.path().filename().string());
                EXPECT_EQ(entry.status().permissions(),
                          std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
                ++files;
            }
            // The catalog and the SHOP file at least. Without this an empty folder would pass,
            // because the loop would check nothing.
            EXPECT_GE(files, 2);
        }
        ::umask(old);
    }
}

// Runs every TEST_P once for each back end, with the back end's name at the end of the test name.
// The EmbeddedDatabase tests are plain TESTs and run once.
INSTANTIATE_TEST_SUITE_P(Backends, DatabaseTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return BackendName(info.param); });

} // namespace

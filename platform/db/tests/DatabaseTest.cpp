// One suite over both back ends: log-on cases, bind variables, typed reads with nulls,
// errors, transactions, password changes, procedures and the schemas' names.
#include "TestDatabase.h"

#include "platform/db/Scram.h"
#include "platform/db/Statement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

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
    try {
        action();
    } catch (const CDbError& e) {
        return e;
    }
    ADD_FAILURE() << "no CDbError";
    return CDbError(-1, "none");
}

const char* const kInsertItem = "INSERT INTO SHOP.ITEMS (ID, NAME, PRICE, SOLD, NOTE) "
                                "VALUES (:ID<int>, :NAME<char[61]>, :PRICE<double>, :SOLD<timestamp>, :NOTE<varchar_long>)";
const std::string kNastyName = "O'Brien'); DROP TABLE SHOP.ITEMS; -- :X<int> \"q\"";
const std::string kEightBitNote = "\x93quoted\x94 \xE9t\xE9 \x80";

class DatabaseTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        if (const std::string why = CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<CTestDatabase>(GetParam());
    }

    CConnection& Admin() { return m_db->Admin(); }

    // SHOP.ITEMS with a row of values, a row of nulls, an integral real and a
    // real too large for an integer.
    void CreateShop()
    {
        CreateSchema(Admin(), {"SHOP", {{"ITEMS", ParseColumns("ID int key, NAME text(60), PRICE real, SOLD date, NOTE text")}}});
        CStatement insert(Admin(), kInsertItem);
        insert.Bind(1).Bind(kNastyName).Bind(2.5).Bind(Date(2004, 2, 29, 13, 45, 7)).Bind(kEightBitNote).Execute();
        EXPECT_EQ(insert.GetRowsAffected(), 1);
        insert.Bind(2).BindNull().BindNull().BindNull().BindNull().Execute();
        insert.Bind(3).Bind("not a date").Bind(3).BindNull().Bind("2004-02-30").Execute();
        insert.Bind(4).BindNull().Bind(1e12).BindNull().BindNull().Execute();
        Admin().Commit();
    }

    std::unique_ptr<CTestDatabase> m_db;
};

TEST_P(DatabaseTest, LogonTellsTheCasesApartByCodeAndSession)
{
    const auto now = system_clock::now();
    const std::string good = m_db->AddAccount("good", "Good-pw1");
    const std::string old = m_db->AddAccount("old", "Old-pw1", now - hours(1));
    const std::string soon = m_db->AddAccount("soon", "Soon-pw1", now + hours(48) - minutes(1));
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
        CConnection connection;
        const CLogonResult r = connection.Logon(c.user, c.password, c.service, m_db->Services());
        EXPECT_EQ(r.GetCode(), c.code);
        EXPECT_THAT(r.GetMessage(), StartsWith(c.message));
        EXPECT_THAT(r.GetMessage(), testing::Not(HasSubstr(c.password[0] ? c.password : "\x01")));
        const bool session = c.code == 0 || c.code == kPasswordExpiring;
        EXPECT_EQ(r.HasSession(), session);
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
    const std::string user = m_db->AddAccount("reader", "Reader-pw1", std::nullopt, {"SHOP"});
    CConnection reader;
    m_db->Logon(reader, user, "Reader-pw1");
    CStatement byName(reader, "SELECT ID, NAME, NOTE FROM SHOP.ITEMS WHERE NAME = :NAME<char[61]>");
    byName.Bind(kNastyName);
    ASSERT_TRUE(byName.Fetch());
    EXPECT_EQ(byName.ReadInt(), 1);
    EXPECT_EQ(byName.ReadText(), kNastyName);
    EXPECT_EQ(byName.ReadText(), kEightBitNote);
    EXPECT_FALSE(byName.Fetch());

    // The same statement runs again with new values; the table is still whole.
    byName.Bind("' OR '1'='1");
    EXPECT_FALSE(byName.Fetch());
    CStatement count(reader, "SELECT COUNT(*) FROM SHOP.ITEMS");
    ASSERT_TRUE(count.Fetch());
    EXPECT_EQ(count.GetInt(0), 4);
}

TEST_P(DatabaseTest, TypedReadsDetectNulls)
{
    CreateShop();
    CStatement st(Admin(), "SELECT ID, NAME, PRICE, SOLD, NOTE FROM SHOP.ITEMS ORDER BY ID");
    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(st.GetColumnCount(), 5);
    EXPECT_EQ(st.GetColumnName(3), "SOLD");
    EXPECT_EQ(st.ReadInt(), 1);
    EXPECT_EQ(st.ReadText(), kNastyName);
    EXPECT_EQ(st.ReadDouble(), 2.5);
    const std::optional<std::tm> sold = st.ReadDate();
    ASSERT_TRUE(sold);
    EXPECT_EQ(FormatDateTime(*sold), "2004-02-29 13:45:07");
    EXPECT_EQ(sold->tm_wday + sold->tm_yday + sold->tm_isdst, 0);
    EXPECT_EQ(st.GetText(2), "2.5");
    EXPECT_EQ(st.GetText(3), "2004-02-29 13:45:07");
    EXPECT_EQ(st.GetDouble(0), 1.0);

    ASSERT_TRUE(st.Fetch());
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
        const CDbError e = ErrorOf(r.read);
        EXPECT_EQ(e.GetCode(), r.code);
        EXPECT_THAT(e.GetVariable(), StartsWith(r.variable));
        EXPECT_EQ(e.GetStatement(), "SELECT ID, NAME, PRICE, SOLD, NOTE FROM SHOP.ITEMS ORDER BY ID");
    }

    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(ErrorOf([&] { st.GetInt(2); }).GetCode(), kIntegerOverflow);
    EXPECT_EQ(st.GetDouble(2), 1e12);
    EXPECT_FALSE(st.Fetch());
    EXPECT_FALSE(st.Fetch());
    EXPECT_EQ(ErrorOf([&] { st.GetInt(0); }).GetCode(), kFetchOutOfSequence);
}

TEST_P(DatabaseTest, ErrorsCarryCodeMessageStatementAndVariable)
{
    CreateShop();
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
        const CDbError e = ErrorOf([&] {
            CStatement st(Admin(), c.sql);
            if (c.bind)
                c.bind(st);
            st.Execute();
            st.Fetch();
        });
        EXPECT_EQ(e.GetCode(), c.code) << e.what();
        EXPECT_FALSE(e.GetMessage().empty());
        EXPECT_EQ(e.GetStatement(), c.sql);
        EXPECT_THAT(e.GetVariable(), StartsWith(c.variable));
        Admin().Rollback();
    }
}

TEST_P(DatabaseTest, ChangesWaitForCommitAndFailuresUndoOnlyThemselves)
{
    CreateShop();
    const auto rows = [&](CConnection& c) {
        CStatement count(c, "SELECT COUNT(*) FROM SHOP.ITEMS");
        count.Fetch();
        return *count.GetInt(0);
    };
    CStatement insert(Admin(), kInsertItem);
    insert.Bind(10).Bind("rolled back").BindNull().BindNull().BindNull().Execute();
    EXPECT_EQ(rows(Admin()), 5);
    Admin().Rollback();
    EXPECT_EQ(rows(Admin()), 4);

    insert.Bind(11).Bind("kept").BindNull().BindNull().BindNull().Execute();
    EXPECT_EQ(ErrorOf([&] { insert.Bind(11).Bind("twice").BindNull().BindNull().BindNull().Execute(); }).GetCode(),
              kUniqueViolation);
    insert.Bind(12).Bind("after the failure").BindNull().BindNull().BindNull().Execute();
    Admin().Commit();

    const std::string user = m_db->AddAccount("other", "Other-pw1", std::nullopt, {"SHOP"});
    auto other = std::make_unique<CConnection>();
    m_db->Logon(*other, user, "Other-pw1");
    EXPECT_EQ(rows(*other), 6);

    // Logging off drops what was not committed; the other connection works on.
    insert.Bind(13).Bind("dropped").BindNull().BindNull().BindNull().Execute();
    Admin().Logoff();
    EXPECT_EQ(ErrorOf([&] { insert.Bind(14).Bind("x").BindNull().BindNull().BindNull().Execute(); }).GetCode(),
              kNotConnected);
    EXPECT_EQ(ErrorOf([&] { CStatement(Admin(), "SELECT 1"); }).GetCode(), kNotConnected);
    EXPECT_EQ(rows(*other), 6);
    CConnection third;
    m_db->Logon(third, user, "Other-pw1");
    other.reset();
    EXPECT_EQ(rows(third), 6);
}

TEST_P(DatabaseTest, PasswordChangeWorksAlsoOnExpiredPasswords)
{
    const auto now = system_clock::now();
    const std::string old = m_db->AddAccount("old", "Old-pw1", now - hours(24));
    const CServiceDirectory& services = m_db->Services();
    CConnection c;

    EXPECT_EQ(ChangePassword(old, "wrong", "New-pw1", "TESTDB", services).GetCode(), kBadCredentials);
    EXPECT_EQ(ChangePassword(old, "Old-pw1", "New-pw1", "NOSUCH", services).GetCode(), kServiceUnreachable);
    EXPECT_EQ(c.Logon(old, "Old-pw1", "TESTDB", services).GetCode(), kPasswordExpired);

    SetPasswordPolicy(Admin(), 3, 7);
    const CLogonResult changed = ChangePassword(ToUpperAscii(old), "Old-pw1", "New pw with ' and \" ;", "TESTDB", services);
    EXPECT_EQ(changed.GetCode(), 0) << changed.GetMessage();
    EXPECT_EQ(c.Logon(old, "Old-pw1", "TESTDB", services).GetCode(), kBadCredentials);
    const CLogonResult warned = c.Logon(old, "New pw with ' and \" ;", "TESTDB", services);
    EXPECT_EQ(warned.GetCode(), kPasswordExpiring);
    EXPECT_EQ(warned.GetMessage(), "ORA-28002: the password will expire within 3 days");
    EXPECT_TRUE(c.IsConnected());

    SetPasswordPolicy(Admin(), std::nullopt, 7);
    EXPECT_EQ(ChangePassword(old, "New pw with ' and \" ;", "Newer-pw1", "TESTDB", services).GetCode(), 0);
    EXPECT_EQ(c.Logon(old, "Newer-pw1", "TESTDB", services).GetCode(), 0);
}

// The gate learns an account's state only from a proof of its password over a nonce
// issued to that account: once, within a minute; a refused proof uses the nonce up.
TEST_P(DatabaseTest, AccountProofsHoldOnceForTheirOwnFreshNonce)
{
    if (GetParam() != Backend::Postgres)
        GTEST_SKIP() << "the embedded database checks passwords itself";
    const std::string user = ToLowerAscii(m_db->AddAccount("proof", "Proof-pw1", system_clock::now() - hours(1)));
    const std::string other = ToLowerAscii(m_db->AddAccount("other", "Other-pw1"));
    CConnection gate;
    ASSERT_TRUE(gate.Logon("yq_gate", "unused", "TESTDB", m_db->Services()).HasSession());
    gate.SetAutoCommit(true);
    struct CIssued {
        std::string salt, nonce;
    };
    const auto challenge = [&](const std::string& role) {
        CStatement st(gate, "SELECT yq_account.challenge(:ROLE<char[64]>)");
        st.Bind(role);
        EXPECT_TRUE(st.Fetch());
        const std::string text = st.GetText(0).value_or("");
        const std::size_t colon = text.rfind(':');
        return colon == std::string::npos ? CIssued{} : CIssued{text.substr(0, colon), text.substr(colon + 1)};
    };
    const auto proof = [](const CIssued& issued, const std::string& message) {
        return ScramClientProof("Proof-pw1", issued.salt, message).value_or("");
    };
    const CIssued first = challenge(user), spoiled = challenge(user), stale = challenge(user);
    const CIssued others = challenge(other), cut = challenge(user), fresh = challenge(user);
    ASSERT_EQ(first.nonce.size(), 64u);
    EXPECT_NE(first.nonce, spoiled.nonce);
    EXPECT_EQ(first.salt, spoiled.salt);
    CStatement age(Admin(), "UPDATE yq_account.nonce SET issued = issued - interval '61 seconds' "
                            "WHERE nonce = :NONCE<char[80]>");
    age.Bind(stale.nonce).Execute();
    Admin().Commit();

    const std::string never(64, '0');
    const struct {
        const char* name;
        std::string nonce;
        std::string proof;
        int state;
    } cases[] = {
        {"proof over its nonce", first.nonce, proof(first, first.nonce), kPasswordExpired},
        {"the same proof again", first.nonce, proof(first, first.nonce), kBadCredentials},
        {"proof over another nonce", spoiled.nonce, proof(first, first.nonce), kBadCredentials},
        {"nonce a refused proof used up", spoiled.nonce, proof(spoiled, spoiled.nonce), kBadCredentials},
        {"stale nonce", stale.nonce, proof(stale, stale.nonce), kBadCredentials},
        {"nonce issued for another role", others.nonce, proof(first, others.nonce), kBadCredentials},
        {"nonce never issued", never, proof(first, never), kBadCredentials},
        {"proof cut short", cut.nonce, proof(cut, cut.nonce).substr(0, 40), kBadCredentials},
        {"fresh nonce after the refusals", fresh.nonce, proof(fresh, fresh.nonce), kPasswordExpired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CStatement st(gate, "SELECT yq_account.logon_state(:ROLE<char[64]>, :NONCE<char[80]>, :PROOF<char[64]>)");
        st.Bind(user).Bind(c.nonce).Bind(c.proof);
        ASSERT_TRUE(st.Fetch());
        EXPECT_EQ(st.GetInt(0), c.state);
    }

    // A password change's proof covers the new verifier: with another one it is refused.
    const CIssued change = challenge(user);
    const std::string verifier = "SCRAM-SHA-256$4096:c2FsdA==$c3RvcmVk:c2VydmVy";
    CStatement st(gate, "SELECT yq_account.change_password(:ROLE<char[64]>, :NONCE<char[80]>, :PROOF<char[64]>, "
                        ":VERIFIER<char[200]>)");
    st.Bind(user).Bind(change.nonce).Bind(proof(change, change.nonce + verifier)).Bind(verifier + "x");
    ASSERT_TRUE(st.Fetch());
    EXPECT_EQ(st.GetInt(0), kBadCredentials);

    // Unknown roles get no nonce, as before; the nonces are nobody's to read.
    EXPECT_EQ(challenge("nobody_at_all").nonce, "");
    EXPECT_EQ(ErrorOf([&] { CStatement(gate, "SELECT nonce FROM yq_account.nonce").Fetch(); }).GetCode(),
              kInsufficientPrivileges);
}

// The account functions' HMAC-SHA-256, written on the server's sha256(), against RFC 4231's
// values for a short key and for one longer than a block.
TEST_P(DatabaseTest, AccountFunctionsHmacMatchesKnownValues)
{
    if (GetParam() != Backend::Postgres)
        GTEST_SKIP() << "the account functions are PostgreSQL's";
    const struct {
        std::string keyHex;
        const char* data;
        const char* mac;
    } cases[] = {
        {"4a656665", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(262, 'a'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        CStatement st(Admin(), "SELECT encode(yq_account.hmac_sha256(decode(:K<char[300]>, 'hex'), "
                               "convert_to(:D<char[100]>, 'UTF8')), 'hex')");
        st.Bind(c.keyHex).Bind(c.data);
        ASSERT_TRUE(st.Fetch());
        EXPECT_EQ(st.GetText(0), c.mac);
    }
}

TEST_P(DatabaseTest, ProceduresRunWithTheirCreatorsRights)
{
    CreateSchema(Admin(), {"WWW_USER", {{"USAGE", ParseColumns("APP text, INFO text")}}});
    CreateProcedure(Admin(), {"www_user.OracleTracker.counter",
                              {{"APP", ColumnType::Text}, {"INFO", ColumnType::Text}},
                              {"INSERT INTO WWW_USER.USAGE (APP, INFO) VALUES (:APP<char[256]>, :INFO<char[1024]>)"}});
    const std::string user = m_db->AddAccount("tracker", "Tracker-pw1");
    CConnection tracker;
    m_db->Logon(tracker, user, "Tracker-pw1");
    CStatement call(tracker, "call www_user.OracleTracker.counter( :APP<char[256]> , :INFO<char[1024]> )");
    call.Bind("Track Application: Tavrimo").Bind("Tavrimo|o'neil|03/05/2018 02:07:09 PM\n").Execute();
    tracker.Commit();

    CStatement usage(Admin(), "SELECT APP, INFO FROM WWW_USER.USAGE");
    ASSERT_TRUE(usage.Fetch());
    EXPECT_EQ(usage.ReadText(), "Track Application: Tavrimo");
    EXPECT_EQ(usage.ReadText(), "Tavrimo|o'neil|03/05/2018 02:07:09 PM\n");
    EXPECT_FALSE(usage.Fetch());
}

TEST_P(DatabaseTest, SchemaNamesWorkAsTheStatementsWriteThem)
{
    CTableDef test{"TEST", ParseColumns("TSTNO int key, TITLE text, TSTDAT date, CLSSPD real, OFFSET int, SECURITY text")};
    CreateSchema(Admin(), {"VEHDB", {test, WithPrefix(test, "H_")}});
    CStatement insert(Admin(), "INSERT INTO VEHDB.H_TEST (TSTNO, TITLE, OFFSET) VALUES (:TSTNO<int>, :TITLE<char[80]>, :OFFSET<int>)");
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
    EXPECT_EQ(FormatDateTime(*production.ReadDate()), "1999-12-31 00:00:00");
    EXPECT_EQ(production.ReadDouble(), 56.3);
    EXPECT_EQ(production.ReadInt(), 0);
    EXPECT_EQ(production.ReadText(), "PUBLIC");

    CStatement holding(reader, "SELECT t.tstno, t.offset FROM vehdb.h_test t, vehdb.test v WHERE t.tstno = v.tstno ORDER BY t.tstno");
    ASSERT_TRUE(holding.Fetch());
    EXPECT_EQ(holding.GetInt(1), -250);

    if (GetParam() == Backend::Postgres) {
        const std::string stranger = m_db->AddAccount("stranger", "Stranger-pw1");
        CConnection c;
        m_db->Logon(c, stranger, "Stranger-pw1");
        EXPECT_EQ(ErrorOf([&] { CStatement(c, "SELECT TSTNO FROM VEHDB.TEST").Fetch(); }).GetCode(),
                  kInsufficientPrivileges);
    }
}

// The catalog is a file like any other: what it holds is checked before use.
TEST(EmbeddedDatabase, RefusesDamagedCatalogs)
{
    CTestDatabase db(Backend::Sqlite);
    CStatement(db.Admin(), "INSERT INTO main.accounts (name, password_hash) VALUES ('broken', 'not a hash')").Execute();
    db.Admin().Commit();
    CConnection c;
    EXPECT_EQ(c.Logon("broken", "not a hash", "TESTDB", db.Services()).GetCode(), kBadCredentials);

    const std::string user = db.AddAccount("user", "User-pw1");
    CStatement(db.Admin(), "INSERT INTO main.schemas (name) VALUES ('../../etc/evil')").Execute();
    db.Admin().Commit();
    const CLogonResult r = c.Logon(user, "User-pw1", "TESTDB", db.Services());
    EXPECT_EQ(r.GetCode(), kServiceUnreachable);
    EXPECT_THAT(r.GetMessage(), HasSubstr("invalid schema \"../../etc/evil\""));
    EXPECT_FALSE(c.IsConnected());
}

INSTANTIATE_TEST_SUITE_P(Backends, DatabaseTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return BackendName(info.param); });

} // namespace

// The code database: statements and names, LIKE, the SQLite reader on a tool-made file, and the checks of Jet files.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"
#include "tools/codedb/CodeDatabaseWriter.h"
#include "tools/sampledb/SampleDatabase.h"

#include "platform/base/FileIO.h"
#include "platform/base/StringWarnings.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/tests/TestDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <functional>

namespace {

using namespace sivantek;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CodeStatementTest, NamesAndTexts)
{
    for (const char* name : {"MAKE", "make_2", "_", "MODEL"})
        EXPECT_TRUE(IsPlainName(name)) << name;
    for (const char* name : {"", "MAKE;DROP", "MAKE--", "MA KE", "MAKE'", "MAKÉ", "MAKE%"})
        EXPECT_FALSE(IsPlainName(name)) << name;
    EXPECT_EQ(CodeTableStatement("MAKE", "VEHDB").GetText(),
              "SELECT MAKE, MAKED, MAKE_COMMENT FROM ZORVADB_MAKE WHERE REFERENCE LIKE :REFERENCE ORDER BY MAKE");
    const CCodeStatement model = ModelStatement("MODEL", "MAKE", "05", "VEHDB");
    EXPECT_EQ(model.GetText(), "SELECT MODEL, MODELD, MODEL_COMMENT FROM ZORVADB_MODEL WHERE MAKE LIKE :FILTERVALUE "
                               "AND REFERENCE LIKE :REFERENCE ORDER BY MODEL");
    EXPECT_EQ(model.GetFilterPattern(), "05%");
    EXPECT_EQ(model.GetReferencePattern(), "%VEHDB%");
    EXPECT_THAT([] { CodeTableStatement("MAKE;DROP", "A"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("code table \"MAKE;DROP\"")));
    EXPECT_THAT([] { ModelStatement("MODEL", "MAKE--", "05", "A"); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("filter column \"MAKE--\"")));
}

TEST(CodeStatementTest, LikeAsSqlHasIt)
{
    const struct {
        const char* text;
        const char* pattern;
        bool match;
    } cases[] = {
        {"VEHDB COMDB", "%COMDB%", true}, {"vehdb", "%VEHDB%", true}, {"VEHDB", "%BIODB%", false},
        {"", "%%", true},                 {"05", "05%", true},         {"055", "05%", true},
        {"50", "05%", false},             {"AB", "A_", true},          {"ABC", "A_", false},
        {"VE'DB 100%", "%'DB 1%", true},  {"XAXAY", "%XAY", true},     {"abc", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchesLike(c.text, c.pattern), c.match) << c.text << " LIKE " << c.pattern;
}

class CodeDatabaseTest : public testing::Test {
protected:
    platform::test::STempDir m_temporary{"codedb"};
    std::filesystem::path m_file{m_temporary.path / "zcodes.mdb"};
};

TEST_F(CodeDatabaseTest, SqliteListingBindsItsPatterns)
{
    using Row = std::vector<std::optional<std::string>>;
    yq::tools::SCodeTable make{"MAKE", yq::tools::CodeTableColumns("MAKE"), {}};
    make.rows = {Row{"b", "lower", "VEHDB", std::nullopt}, Row{"B", "upper", "VEHDB", ""},
                 Row{std::nullopt, "null", "VEHDB", ""}, Row{"C", "comdb", "COMDB", ""},
                 Row{"D", "no reference", std::nullopt, ""}};
    yq::tools::WriteSqliteCodeDatabase(m_file, {make});
    const std::unique_ptr<CCodeDatabase> db = OpenCodeDatabase(m_file);
    const std::vector<CCodeRecord> rows = db->Run(CodeTableStatement("MAKE", "vehdb"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], std::nullopt); // nulls first, then bytes: B before b
    EXPECT_EQ(rows[1], (CCodeRecord{"B", "upper", ""}));
    EXPECT_EQ(rows[2], (CCodeRecord{"b", "lower", std::nullopt}));
    EXPECT_EQ(db->Run(CodeTableStatement("MAKE", "")).size(), 4u); // a null REFERENCE never matches
    EXPECT_TRUE(db->Run(CodeTableStatement("MAKE", "' OR '1'='1")).empty());
    EXPECT_THAT([&] { db->Run(CodeTableStatement("BODY", "")); },
                ThrowsMessage<CCodeDatabaseError>(HasSubstr("ZORVADB_BODY")));
}

// The code database is opened as the test databases are: its schema is not trusted, so a code table that is a
// view over a virtual table (here the table list of a pragma) is refused; plain views are read.
TEST_F(CodeDatabaseTest, SqliteFileIsOpenedDefensively)
{
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &raw), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(raw,
                           "CREATE TABLE codes (MAKE TEXT, MAKED TEXT, MAKE_COMMENT TEXT, REFERENCE TEXT);"
                           "INSERT INTO codes VALUES ('05', 'CHEVROLET', NULL, 'VEHDB');"
                           "CREATE VIEW ZORVADB_MAKE AS SELECT * FROM codes;"
                           "CREATE VIEW ZORVADB_BODY AS SELECT name AS BODY, type AS BODYD, NULL AS BODY_COMMENT, "
                           "'VEHDB' AS REFERENCE FROM pragma_table_info('codes');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(raw);
    const std::unique_ptr<CCodeDatabase> db = OpenCodeDatabase(m_file);
    EXPECT_THAT(db->Run(CodeTableStatement("MAKE", "VEH")), ElementsAre(CCodeRecord{"05", "CHEVROLET", std::nullopt}));
    EXPECT_THAT([&] { db->Run(CodeTableStatement("BODY", "VEH")); },
                ThrowsMessage<CCodeDatabaseError>(HasSubstr("unsafe use of virtual table \"pragma_table_info\"")));
}

// The same listing from the Jet file the tool writes, read back through libmdb: patterns, order, nulls told
// from empty texts, Windows-1252 texts, a table over several data pages and an empty one.
TEST_F(CodeDatabaseTest, JetListingOfTheToolsFile)
{
    using Row = std::vector<std::optional<std::string>>;
    yq::tools::SCodeTable make{"MAKE", yq::tools::CodeTableColumns("MAKE"), {}};
    make.rows = {Row{"b", "lower", "VEHDB", std::nullopt}, Row{"B", "upper", "VEHDB", ""},
                 Row{std::nullopt, "null", "VEHDB", ""}, Row{"C", "comdb", "COMDB", ""},
                 Row{"D", "no reference", std::nullopt, ""}, Row{"G", "Pelvic G\x92s", "BIODB", "caf\xe9"},
                 Row{"L", std::string(600, 'L') + "\x80", "LONG", std::nullopt}};
    yq::tools::SCodeTable model{"MODEL", yq::tools::CodeTableColumns("MODEL"), {}};
    YQ_STRING_RESTRICT_BEGIN
    for (int i = 0; i < 400; ++i) // several data pages
        model.rows.push_back(Row{i % 2 ? "05" : "07", "M" + std::to_string(1000 + i), std::string(60, 'x'),
                                 "VEHDB", std::nullopt});
    YQ_STRING_RESTRICT_END
    const yq::tools::SCodeTable body{"BODY", yq::tools::CodeTableColumns("BODY"), {}};
    yq::tools::WriteJetCodeDatabase(m_file, {make, model, body});
    const std::vector<std::uint8_t> bytes = platform::ReadFileBytes(m_file, kMaxJetFileBytes);
    ASSERT_EQ(ProbeCodeFile(bytes.data(), bytes.size()), CodeFileKind::Jet4);
    EXPECT_GT(bytes.size() / 4096, 10u);

    const std::unique_ptr<CCodeDatabase> db = OpenCodeDatabase(m_file);
    const std::vector<CCodeRecord> rows = db->Run(CodeTableStatement("MAKE", "vehdb"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], std::nullopt); // nulls first, then bytes: B before b
    EXPECT_EQ(rows[1], (CCodeRecord{"B", "upper", ""}));
    EXPECT_EQ(rows[2], (CCodeRecord{"b", "lower", std::nullopt}));
    EXPECT_EQ(db->Run(CodeTableStatement("MAKE", "")).size(), 6u); // a null REFERENCE never matches
    EXPECT_THAT(db->Run(CodeTableStatement("MAKE", "BIODB")),
                ElementsAre(CCodeRecord{"G", "Pelvic G\x92s", "caf\xe9"}));
    EXPECT_THAT(db->Run(CodeTableStatement("MAKE", "LONG")), // a memo column
                ElementsAre(CCodeRecord{"L", std::string(600, 'L') + "\x80", std::nullopt}));
    const std::vector<CCodeRecord> models = db->Run(ModelStatement("MODEL", "MAKE", "05", "VEH"));
    ASSERT_EQ(models.size(), 200u);
    EXPECT_EQ(models.front(), (CCodeRecord{"M1001", std::string(60, 'x'), std::nullopt}));
    EXPECT_EQ(models.back()[0], "M1399");
    EXPECT_TRUE(db->Run(CodeTableStatement("BODY", "")).empty());
    EXPECT_THAT([&] { db->Run(CodeTableStatement("UNITS", "")); },
                ThrowsMessage<CCodeDatabaseError>(HasSubstr("ZORVADB_UNITS")));
}

// The tools' way from a ZORVADB to the Jet file, on both back ends: the sample code rows stored into a test
// database (all or nothing), read back from its code tables and listed from the file.
class ZorvadbCodeTablesTest : public testing::TestWithParam<platform::db::Backend> {
protected:
    void SetUp() override
    {
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<platform::db::test::CTestDatabase>(GetParam());
        yq::tools::CreateTestSchemas(m_db->Admin());
    }

    platform::test::STempDir m_temporary{"codedb"};
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
};

TEST_P(ZorvadbCodeTablesTest, SampleRowsToTheJetFile)
{
    platform::db::CConnection& connection = m_db->Admin();
    yq::tools::StoreCodeTables(connection, yq::tools::SampleCodeTables());
    EXPECT_THROW(yq::tools::StoreCodeTables(connection, {{"NOSUCH", {"NOSUCH"}, {}}}), std::invalid_argument);
    // A column the table lacks, after a table that was written: nothing of either is stored.
    EXPECT_THROW(yq::tools::StoreCodeTables(connection, {{"BODY", {"BODY", "BODYD"}, {{"XX", "EXTRA"}}},
                                                         {"MAKE", {"MAKE", "NOSUCH"}, {{"99", "X"}}}}),
                 std::invalid_argument);
    const std::vector<yq::tools::SCodeTable> tables = yq::tools::ReadZorvadbCodeTables(connection);
    std::size_t stored = 0;
    for (const yq::tools::SCodeTable& table : tables) {
        stored += table.rows.size();
        if (table.name == "MODEL") {
            // ZORVADB keeps the empty comment as NULL; the code tables read from it have it as a text.
            EXPECT_EQ(table.rows.front(), (std::vector<std::optional<std::string>>{"05", "0501", "CAMARO", "VEHDB",
                                                                                   ""}));
        }
    }
    EXPECT_EQ(stored, 36u);
    // Both forms, from the sample rows and from the ZORVADB: every row of every
    // code table has its code, description and comment, so the picker lists
    // them without a message for a null.
    for (const bool jet : {false, true}) {
        for (const bool sample : {false, true}) {
            SCOPED_TRACE(std::string(jet ? "Jet" : "SQLite") + (sample ? " from the sample rows" : " from ZORVADB"));
            const std::filesystem::path file = m_temporary.path / (std::string(jet ? "jet" : "sqlite") +
                                                                   (sample ? "-sample" : "-zorvadb") + ".mdb");
            const std::vector<yq::tools::SCodeTable> written = sample ? yq::tools::SampleCodeTables() : tables;
            if (jet)
                yq::tools::WriteJetCodeDatabase(file, written);
            else
                yq::tools::WriteSqliteCodeDatabase(file, written);
            const std::unique_ptr<CCodeDatabase> db = OpenCodeDatabase(file);
            std::size_t listed = 0;
            for (const char* name : {"MAKE", "MODEL", "BODY", "UNITS"}) {
                for (const CCodeRecord& row : db->Run(CodeTableStatement(name, ""))) {
                    ++listed;
                    EXPECT_TRUE(row[0] && row[1] && row[2]) << name << " " << row[0].value_or("(null)");
                }
            }
            EXPECT_EQ(listed, 36u);
            EXPECT_THAT(db->Run(ModelStatement("MODEL", "MAKE", "49", "VEHDB")),
                        ElementsAre(CCodeRecord{"4901", "CAMRY", ""}, CCodeRecord{"4902", "COROLLA", ""}));
            EXPECT_THAT(db->Run(CodeTableStatement("MAKE", "COMDB")),
                        Contains(CCodeRecord{"05", "CHEVROLET", "General Motors division"}));
            EXPECT_EQ(db->Run(CodeTableStatement("MAKE", "COMDB")).size(), 5u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ZorvadbCodeTablesTest,
                         testing::Values(platform::db::Backend::Sqlite, platform::db::Backend::Postgres),
                         [](const testing::TestParamInfo<platform::db::Backend>& info) {
                             return platform::db::BackendName(info.param);
                         });

// Page maps that libmdb would take on trust, damaged in the tool's file: refused before libmdb reads them.
TEST_F(CodeDatabaseTest, DamagedPageMapsAreRefused)
{
    using Row = std::vector<std::optional<std::string>>;
    yq::tools::SCodeTable make{"MAKE", yq::tools::CodeTableColumns("MAKE"), {Row{"05", "CHEVROLET", "VEHDB", ""}}};
    yq::tools::WriteJetCodeDatabase(m_file, {make});
    const std::vector<std::uint8_t> good = platform::ReadFileBytes(m_file, kMaxJetFileBytes);
    constexpr std::size_t kPage = 4096;
    // Page 1 holds the maps (catalogue's first, MAKE's usage map in row 2), page 3 MAKE's definition.
    const auto mapRow = [&](std::vector<std::uint8_t>& b, std::size_t row) -> std::uint8_t* {
        const std::size_t at = kPage + 14 + row * 2;
        return b.data() + kPage + ((b[at] | b[at + 1] << 8) & 0x1FFF);
    };
    const struct {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* error;
    } cases[] = {
        {"no map rows", [](auto& b) { b[kPage + 12] = 0; }, "MSysObjects has a page map in a row its page does not have"},
        {"map page missing", [](auto& b) { b[3 * kPage + 0x37 + 1] = 0x7F; }, "MAKE has a page map on a page the file"},
        // The page of maps is damaged: the catalogue's maps on it are refused first.
        {"map row out of its page", [](auto& b) { b[kPage + 14 + 2 * 2 + 1] = 0x1F; },
         "MSysObjects has a page map outside its row"},
        {"unknown kind", [&](auto& b) { mapRow(b, 2)[0] = 7; }, "MAKE has a page map of an unknown kind"},
        {"map of pages naming a missing one", [&](auto& b) { std::memset(mapRow(b, 2), 1, 9); },
         "MAKE has a page map naming a page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        EXPECT_THAT(
            [&] {
                const std::unique_ptr<CCodeDatabase> db = OpenJetCodeDatabase(bytes);
                db->Run(CodeTableStatement("MAKE", ""));
            },
            ThrowsMessage<CCodeDatabaseError>(HasSubstr(c.error)));
    }
    EXPECT_EQ(OpenJetCodeDatabase(good)->Run(CodeTableStatement("MAKE", "")).size(), 1u);
}

// What the Jet writer refuses: names, rows that do not fit their columns or a page, more columns than it takes.
TEST_F(CodeDatabaseTest, JetWriterRefusesWhatDoesNotFit)
{
    using Row = std::vector<std::optional<std::string>>;
    const auto table = [](std::string name, std::size_t columns, Row row) {
        yq::tools::SCodeTable t{std::move(name), {}, {std::move(row)}};
        YQ_STRING_RESTRICT_BEGIN
        for (std::size_t c = 0; c < columns; ++c)
            t.columns.push_back("C" + std::to_string(c));
        YQ_STRING_RESTRICT_END
        return t;
    };
    const struct {
        const char* name;
        yq::tools::SCodeTable table;
        const char* error;
    } cases[] = {
        {"name", table("MAKE;DROP", 1, Row{"x"}), "No plain code table name"},
        {"row", table("MAKE", 2, Row{"x"}), "does not fit its columns"},
        {"text", table("MAKE", 1, Row{std::string(3000, 'x')}), "larger than a data page"},
        {"columns", table("MAKE", 65, Row(65, "x")), "more than 64 columns"},
        {"row size", table("MAKE", 20, Row(20, std::string(200, 'x'))), "larger than a data page"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THAT([&] { yq::tools::WriteJetCodeDatabase(m_file, {c.table}); },
                    ThrowsMessage<std::invalid_argument>(HasSubstr(c.error)));
        EXPECT_FALSE(std::filesystem::exists(m_file));
    }
}

// Every failure of a code database file that the user is told names the file, with the database's own message:
// at the open (a file missing, damaged, of no kind) and at a listing (a table or column the file lacks).
TEST_F(CodeDatabaseTest, AFailureNamesTheFileBeforeTheDatabasesMessage)
{
    const std::string name = m_file.string();
    const auto sqlite = [&](const char* statements) {
        std::filesystem::remove(m_file);
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw, statements, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
    };
    const auto jet = [&] { yq::tools::WriteJetCodeDatabase(m_file, yq::tools::SampleCodeTables()); };
    // The first page's tree of tables made no tree: the file's schema cannot be read.
    const auto malformed = [&] {
        sqlite("CREATE TABLE ZORVADB_MAKE (MAKE TEXT, MAKED TEXT, MAKE_COMMENT TEXT, REFERENCE TEXT);");
        std::string bytes = platform::ReadFileText(m_file);
        bytes[100] = '\x42';
        platform::WriteFileAtomic(m_file, bytes);
    };
    const struct {
        const char* name;
        std::function<void()> make;
        const char* table; // listed after the open; none: the open fails
        std::string told;
    } cases[] = {
        {"missing", [&] { std::filesystem::remove(m_file); }, nullptr,
         "The code database " + name + " cannot be read: No such file or directory."},
        {"SQLite of no database",
         [&] { platform::WriteFileAtomic(m_file, std::string("SQLite format 3\0", 16) + std::string(4000, 'x')); },
         nullptr, "The code database " + name + ": file is not a database"},
        {"malformed SQLite", malformed, nullptr, "The code database " + name + ": database disk image is malformed"},
        {"SQLite without the code column", [&] { sqlite("CREATE TABLE ZORVADB_MAKE (CODE TEXT, REFERENCE TEXT);"); },
         "MAKE", "The code database " + name + ": no such column: MAKE"},
        {"SQLite without the table", [&] { sqlite("CREATE TABLE ZORVADB_MAKE (CODE TEXT, REFERENCE TEXT);"); },
         "BODY", "The code database " + name + ": no such table: ZORVADB_BODY"},
        {"Jet without the table", jet, "GRID",
         "The code database " + name + ": The table ZORVADB_GRID is not in the code database."},
        // What the damage is follows the colon.
        {"Jet cut short",
         [&] {
             jet();
             std::filesystem::resize_file(m_file, 3 * 4096);
         },
         nullptr, "The Jet database file " + name + " is damaged: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        try {
            const std::unique_ptr<CCodeDatabase> db = OpenCodeDatabase(m_file);
            ASSERT_NE(c.table, nullptr) << "opened";
            db->Run(CodeTableStatement(c.table, ""));
            ADD_FAILURE() << "listed";
        } catch (const CCodeDatabaseError& e) {
            if (c.told.ends_with(": "))
                EXPECT_THAT(e.what(), testing::StartsWith(c.told));
            else
                EXPECT_EQ(e.what(), c.told);
        }
    }
}

TEST_F(CodeDatabaseTest, DamagedAndForeignFilesAreErrors)
{
    const auto jetHeader = [](std::uint8_t version, std::size_t size) {
        std::string bytes(size, '\0');
        bytes[1] = 1;
        bytes.replace(4, 15, "Standard Jet DB");
        bytes[0x14] = static_cast<char>(version);
        return bytes;
    };
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"empty", "", "neither an SQLite 3 nor a Jet"},
        {"text", "no database at all", "neither an SQLite 3 nor a Jet"},
        {"Jet 5", jetHeader(2, 3 * 4096), "neither an SQLite 3 nor a Jet"},
        {"Jet 4 not whole pages", jetHeader(1, 3 * 4096 + 10), "no whole number of pages"},
        {"Jet 4 one page", jetHeader(1, 4096), "too short"},
        {"Jet 3 two pages", jetHeader(0, 2 * 2048), "too short"},
        {"damaged SQLite", std::string("SQLite format 3\0", 16) + std::string(4000, 'x'), "not a database"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::WriteFileAtomic(m_file, c.bytes);
        EXPECT_THAT([&] { OpenCodeDatabase(m_file); }, ThrowsMessage<CCodeDatabaseError>(HasSubstr(c.error)));
    }
    // A Jet header over empty pages: libmdb finds no catalogue.
    platform::WriteFileAtomic(m_file, jetHeader(1, 4 * 4096));
    EXPECT_THROW(OpenCodeDatabase(m_file), CCodeDatabaseError);
    EXPECT_THROW(OpenCodeDatabase(m_temporary.path / "missing.mdb"), CCodeDatabaseError);
}

} // namespace

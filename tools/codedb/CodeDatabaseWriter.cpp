// Code tables read from ZORVADB, the sample code tables, and the SQLite code database file.
#include "tools/codedb/CodeDatabaseWriter.h"

#include "platform/base/FileIO.h"
#include "platform/base/MadeFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/SqlZorvadb.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace yq::tools {

namespace {

// Carries code tables between ZORVADB, the built-in samples and an SQLite file, with SCodeTable as
// the common form: column names, and rows whose values stand in the same order. Table and column
// names become part of SQL text and cannot be bound as parameters, so they may hold only ASCII
// letters, digits and underscores; values are unrestricted. Both writing paths check their tables
// before they write, and both work all or nothing: StoreCodeTables rolls back, and
// WriteSqliteCodeDatabase renames a finished temporary file into place.
bool IsPlain(const std::string& name)
{
    if (name.empty())
        return false;
    for (const char c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

using Row = std::vector<std::optional<std::string>>;

} // namespace

// Called by both writers before their first change, so that a bad table is refused while there is
// nothing to undo.
void CheckCodeTable(const SCodeTable& table)
{
    if (!IsPlain(table.name))
        throw std::invalid_argument("No plain code table name: \"" + table.name + "\".");
    for (const std::string& column : table.columns)
        if (!IsPlain(column))
            throw std::invalid_argument("No plain column name in " + table.name + ": \"" + column + "\".");
    // The writers index rows by column position without checking again. A shorter row would be
    // read past its end in StoreCodeTables, and in the SQLite writer would keep values bound for
    // the row before.
    for (const auto& row : table.rows)
        if (row.size() != table.columns.size())
            throw std::invalid_argument("A row of " + table.name + " does not fit its columns.");
}

// The order is a contract: sample rows are written by position and ReadZorvadbCodeTables fetches
// by position. "BODY" gives BODY, BODYD, REFERENCE, BODY_COMMENT; "MODEL" gives MAKE, MODEL,
// MODELD, REFERENCE, MODEL_COMMENT; "UNITS" gets two columns more at its end.
std::vector<std::string> CodeTableColumns(const std::string& name)
{
    std::vector<std::string> columns{name, name + "D", "REFERENCE", name + "_COMMENT"};
    if (name == "MODEL")
        columns.insert(columns.begin(), "MAKE");
    if (name == "UNITS") {
        columns.emplace_back("MEASUR");
        columns.emplace_back("MEASUREMENT_TYPE");
    }
    return columns;
}

// Reads the tables in the order of ZORVADB_CODE_TABLES. A table without rows is still answered,
// with its columns, so that the file written from it has the table too.
std::vector<SCodeTable> ReadZorvadbCodeTables(platform::db::CConnection& connection)
{
    std::vector<SCodeTable> tables;
    for (const std::string_view name : ZORVADB_CODE_TABLES) {
        SCodeTable table{std::string(name), CodeTableColumns(std::string(name)), {}};
        platform::db::CStatement st(connection, SqlCodeTable(name, true));
        st.Execute();
        // ZORVADB keeps an empty text as NULL; the code database keeps the
        // description and the comment, which the code picker shows, as texts.
        const std::string description = table.name + "D";
        const std::string comment = table.name + "_COMMENT";
        while (st.Fetch()) {
            Row row;
            for (std::size_t c = 0; c < table.columns.size(); ++c) {
                // Fetched by position, so the query's columns must come in the order of
                // CodeTableColumns; a change to one needs the same change to the other.
                std::optional<std::string> value = st.GetText(static_cast<int>(c));
                // A NULL in MAKED or MAKE_COMMENT becomes the empty text, while a NULL in
                // REFERENCE stays NULL.
                if (!value && (table.columns[c] == description || table.columns[c] == comment))
                    value.emplace();
                row.push_back(std::move(value));
            }
            table.rows.push_back(std::move(row));
        }
        tables.push_back(std::move(table));
    }
    return tables;
}

// Checks all tables first, then writes them and commits once, so a bad last table is found before
// the first one is written.
void StoreCodeTables(platform::db::CConnection& connection, const std::vector<SCodeTable>& tables)
{
    for (const SCodeTable& table : tables) {
        CheckCodeTable(table);
        if (std::find(ZORVADB_CODE_TABLES.begin(), ZORVADB_CODE_TABLES.end(), table.name) == ZORVADB_CODE_TABLES.end())
            throw std::invalid_argument("No code table " + table.name + " in ZORVADB.");
    }
    try {
        for (const SCodeTable& table : tables) {
            // Inside the try block, so that an interruption between two tables rolls back like an
            // error.
            platform::CInterruption::Check();
            CTableWriter writer(connection, "ZORVADB", table.name);
            const std::vector<platform::db::CColumnDef>& columns = writer.GetTable().columns;
            // A column unknown to the database is refused here; the mapping below goes by the
            // database's columns and would drop its values without a word.
            for (const std::string& name : table.columns)
                if (std::none_of(columns.begin(), columns.end(),
                                 [&](const platform::db::CColumnDef& c) { return c.name == name; }))
                    throw std::invalid_argument("ZORVADB." + table.name + " has no column " + name + ".");
            // Where each column of the database's table stands in the rows; a column the rows lack stays NULL.
            std::vector<std::optional<std::size_t>> places;
            // If the database listed REFERENCE first, the first place for MAKE would be 2, since
            // its rows hold MAKE, MAKED, REFERENCE, MAKE_COMMENT.
            for (const platform::db::CColumnDef& column : columns) {
                const auto at = std::find(table.columns.begin(), table.columns.end(), column.name);
                places.push_back(at == table.columns.end() ? std::nullopt
                                                           : std::optional<std::size_t>(at - table.columns.begin()));
            }
            for (const Row& row : table.rows) {
                std::vector<ColumnValue> values;
                // A missing column and a null value are both handed on as the empty text, which
                // ZORVADB keeps as NULL.
                for (const std::optional<std::size_t>& place : places)
                    values.emplace_back(place && row[*place] ? *row[*place] : std::string());
                writer.WriteValues(values);
            }
        }
        connection.Commit();
    } catch (...) {
        // Also reached when the commit itself fails; the caller gets the first exception
        // unchanged.
        connection.Rollback();
        throw;
    }
}

// The helper lambdas build rows by position, so each must match the columns of its table: four
// values for MAKE and BODY, five for MODEL, six for UNITS.
std::vector<SCodeTable> SampleCodeTables()
{
    // Every row has a comment, the empty text where there is none: a code
    // database from these rows lists without a message for a null.
    const auto code = [](const char* c, const char* d, const char* ref, const char* comment = "") {
        return Row{c, d, ref, comment};
    };
    SCodeTable make{"MAKE", CodeTableColumns("MAKE"), {}};
    make.rows = {code("01", "AMERICAN MOTORS", "VEHDB"),
                 code("02", "JEEP", "VEHDB"),
                 code("05", "CHEVROLET", "VEHDB COMDB", "General Motors division"),
                 code("07", "FORD", "VEHDB COMDB"),
                 code("18", "BUICK", "VEHDB"),
                 code("20", "CHRYSLER", "VEHDB COMDB"),
                 code("35", "DATSUN/NISSAN", "VEHDB", "Datsun until 1983"),
                 code("37", "HONDA", "VEHDB"),
                 code("41", "MAZDA", "VEHDB"),
                 code("49", "TOYOTA", "VEHDB COMDB"),
                 code("51", "VOLVO", "VEHDB"),
                 code("52", "VOLKSWAGEN", "VEHDB"),
                 code("OT", "OTHER", "VEHDB BIODB COMDB")};
    SCodeTable model{"MODEL", CodeTableColumns("MODEL"), {}};
    // The make code comes first, as in the MODEL columns, and must be one of the MAKE rows: "0501"
    // CAMARO belongs to "05" CHEVROLET.
    const auto m = [](const char* makeCode, const char* c, const char* d) {
        return Row{makeCode, c, d, "VEHDB", ""};
    };
    model.rows = {m("05", "0501", "CAMARO"),   m("05", "0502", "CAVALIER"), m("05", "0503", "MALIBU"),
                  m("07", "0701", "ESCORT"),   m("07", "0702", "TAURUS"),   m("07", "0703", "F-150"),
                  m("37", "3701", "ACCORD"),   m("37", "3702", "CIVIC"),    m("49", "4901", "CAMRY"),
                  m("49", "4902", "COROLLA"),  m("51", "5101", "240"),      m("52", "5201", "JETTA")};
    SCodeTable body{"BODY", CodeTableColumns("BODY"), {}};
    body.rows = {code("2C", "TWO DOOR COUPE", "VEHDB"), code("4S", "FOUR DOOR SEDAN", "VEHDB"),
                 code("PU", "PICKUP TRUCK", "VEHDB COMDB"), code("SW", "STATION WAGON", "VEHDB"),
                 code("UV", "UTILITY VEHICLE", "VEHDB"), code("VN", "VAN", "VEHDB")};
    SCodeTable units{"UNITS", CodeTableColumns("UNITS"), {}};
    // The last value, MEASUREMENT_TYPE, is left null; the comment before the measure is the empty
    // text.
    const auto u = [](const char* c, const char* d, const char* measure) {
        return Row{c, d, "VEHDB BIODB COMDB", "", measure, std::nullopt};
    };
    units.rows = {u("G'S", "ACCELERATION IN G", "AC"), u("MPS", "METERS PER SECOND", "VE"),
                  u("MM", "MILLIMETERS", "DS"), u("NWT", "NEWTONS", "FO"), u("DEG", "DEGREES", "AN")};
    return {make, model, body, units};
}

void WriteSqliteCodeDatabase(const std::filesystem::path& file, const std::vector<SCodeTable>& tables)
{
    for (const SCodeTable& table : tables)
        CheckCodeTable(table);
    // Built in a private file beside the target, then moved over it.
    const std::filesystem::path temporary = file.string() + ".tmp";
    // A temporary file left by a killed run would already hold tables, and CREATE TABLE would fail
    // on them.
    std::filesystem::remove(temporary);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(temporary.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must be closed;
        // closing a null handle does nothing.
        sqlite3_close(db);
        throw std::runtime_error("Cannot create " + temporary.string() + ".");
    }
    // Takes the message before closing, since its text belongs to the connection. It always
    // throws, so the calls below need no return after it.
    const auto fail = [&](const std::string& what) {
        const std::string text = what + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        std::filesystem::remove(temporary);
        throw std::runtime_error(text);
    };
    // One transaction for all tables spares SQLite a commit to disk for each row.
    if (sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("BEGIN");
    for (const SCodeTable& table : tables) {
        std::string create = "CREATE TABLE ZORVADB_" + table.name + " (";
        std::string insert = "INSERT INTO ZORVADB_" + table.name + " VALUES (";
        // For BODY this gives "BODY TEXT, BODYD TEXT, REFERENCE TEXT, BODY_COMMENT TEXT" and "?,
        // ?, ?, ?"; the closing bracket is added where the text is used.
        for (std::size_t c = 0; c < table.columns.size(); ++c) {
            create += (c ? ", " : "") + table.columns[c] + " TEXT";
            insert += c ? ", ?" : "?";
        }
        if (sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("CREATE TABLE ZORVADB_" + table.name);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &st, nullptr) != SQLITE_OK)
            fail("INSERT INTO ZORVADB_" + table.name);
        for (const Row& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                // SQLite numbers parameters from 1, the row's values count from 0.
                const int index = static_cast<int>(c) + 1;
                // Keeps an empty text apart from a null. Binding also lets a value such as G'S
                // through without escaping its quote.
                if (row[c])
                    sqlite3_bind_text(st, index, row[c]->data(), static_cast<int>(row[c]->size()), SQLITE_TRANSIENT);
                else
                    sqlite3_bind_null(st, index);
            }
            if (sqlite3_step(st) != SQLITE_DONE) {
                // Finalized before fail closes the connection: sqlite3_close refuses while a
                // statement is still open.
                sqlite3_finalize(st);
                fail("INSERT INTO ZORVADB_" + table.name);
            }
            // Makes the statement ready to run again but keeps its bindings, which is why a null
            // is bound explicitly above.
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("COMMIT");
    // Closed before the rename, so that the file is complete and no longer open when it takes its
    // final name.
    if (sqlite3_close(db) != SQLITE_OK) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("Cannot close " + temporary.string() + ".");
    }
    std::filesystem::rename(temporary, file);
}

} // namespace yq::tools

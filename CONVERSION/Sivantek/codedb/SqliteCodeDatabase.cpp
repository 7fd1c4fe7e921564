// The code database as an SQLite 3 file: the listing's statement run with its patterns bound.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include "platform/db/SqliteSettings.h"

#include <sqlite3.h>

namespace sivantek {

namespace {

class CSqliteCodeDatabase : public CCodeDatabase {
public:
    explicit CSqliteCodeDatabase(const std::filesystem::path& file) : m_name(file.string())
    {
        // Read only, and never created: a missing or foreign file is an error, not a new database.
        const int rc = sqlite3_open_v2(file.c_str(), &m_db, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) {
            const std::string text = m_db != nullptr ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
            sqlite3_close(m_db);
            Fail(text);
        }
        // The file comes from outside: opened as the test databases are, defensive and its schema untrusted.
        platform::db::UseDefensiveSettings(m_db);
        // A damaged file shows here rather than at the first listing.
        char* error = nullptr;
        if (sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error != nullptr ? error : sqlite3_errmsg(m_db);
            sqlite3_free(error);
            sqlite3_close(m_db);
            Fail(text);
        }
    }
    ~CSqliteCodeDatabase() override { sqlite3_close(m_db); }
    CSqliteCodeDatabase(const CSqliteCodeDatabase&) = delete;
    CSqliteCodeDatabase& operator=(const CSqliteCodeDatabase&) = delete;

    std::vector<CCodeRecord> Run(const CCodeStatement& statement) override
    {
        sqlite3_stmt* raw = nullptr;
        const std::string text = statement.GetText();
        if (sqlite3_prepare_v2(m_db, text.c_str(), static_cast<int>(text.size()), &raw, nullptr) != SQLITE_OK)
            Fail(sqlite3_errmsg(m_db));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
        const auto bind = [&](const char* name, const std::string& value) {
            const int index = sqlite3_bind_parameter_index(raw, name);
            if (index > 0)
                sqlite3_bind_text(raw, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        };
        bind(":REFERENCE", statement.GetReferencePattern());
        bind(":FILTERVALUE", statement.GetFilterPattern());
        std::vector<CCodeRecord> rows;
        for (;;) {
            const int rc = sqlite3_step(raw);
            if (rc == SQLITE_DONE)
                break;
            if (rc != SQLITE_ROW)
                Fail(sqlite3_errmsg(m_db));
            CCodeRecord row;
            for (int c = 0; c < 3; ++c) {
                if (sqlite3_column_type(raw, c) == SQLITE_NULL) {
                    row.emplace_back();
                    continue;
                }
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(raw, c));
                row.emplace_back(std::string(bytes != nullptr ? bytes : "", sqlite3_column_bytes(raw, c)));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

private:
    // The database's message, the file named.
    [[noreturn]] void Fail(const std::string& text) const
    {
        throw CCodeDatabaseError(NamedCodeDatabaseText(m_name, text));
    }

    std::string m_name;
    sqlite3* m_db{nullptr};
};

} // namespace

std::unique_ptr<CCodeDatabase> OpenSqliteCodeDatabase(const std::filesystem::path& file)
{
    return std::make_unique<CSqliteCodeDatabase>(file);
}

} // namespace sivantek

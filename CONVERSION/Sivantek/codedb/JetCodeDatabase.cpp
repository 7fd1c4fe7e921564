// The code database as a Jet 3/4 file read through libmdb: the listing's patterns and order applied to the rows it reads.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"

#include <mdbtools.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace sivantek {

namespace {

struct CTableDefClose {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using CTableHandle = std::unique_ptr<MdbTableDef, CTableDefClose>;

std::string Upper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::uint32_t Get16(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0] | at[1] << 8);
}

std::uint32_t Get32(const std::uint8_t* at)
{
    return Get16(at) | Get16(at + 2) << 16;
}

// What libmdb takes on trust when it reads a table definition: that the page is one, and that its usage and
// free-space maps are rows of their pages, of a kind it knows, naming only pages the file has. (A map row it
// cannot find is copied with a size of nothing, and a map page past the end ends the program.)
void CheckTableDefinition(const std::vector<std::uint8_t>& bytes, const MdbFormatConstants& format,
                          unsigned long page, const std::string& name)
{
    const auto damaged = [&](const std::string& what) {
        throw CCodeDatabaseError("The Jet database file is damaged: the table " + name + " has " + what + ".");
    };
    const std::size_t pageSize = static_cast<std::size_t>(format.pg_size);
    const std::size_t pages = bytes.size() / pageSize;
    if (page == 0 || page >= pages || bytes[page * pageSize] != 0x02)
        damaged("no definition page");
    const std::uint8_t* definition = bytes.data() + page * pageSize;
    for (const std::uint16_t at : {format.tab_usage_map_offset, format.tab_free_map_offset}) {
        const std::uint32_t pointer = Get32(definition + at);
        const std::size_t mapPage = pointer >> 8;
        const std::size_t row = pointer & 0xFF;
        if (mapPage >= pages)
            damaged("a page map on a page the file does not have");
        const std::uint8_t* onPage = bytes.data() + mapPage * pageSize;
        const std::uint8_t* offsets = onPage + format.row_count_offset;
        if (row >= Get16(offsets))
            damaged("a page map in a row its page does not have");
        // Rows lie from the end of the page down; the row before this one ends it.
        const std::size_t start = Get16(offsets + 2 + row * 2) & 0x1FFF;
        const std::size_t end = row == 0 ? pageSize : Get16(offsets + row * 2) & 0x1FFF;
        if (start >= end || end > pageSize)
            damaged("a page map outside its row");
        const std::uint8_t* map = onPage + start;
        const std::size_t size = end - start;
        if (map[0] == 0) {
            if (size < 5) // the kind and the first page it maps
                damaged("a page map too short");
        } else if (map[0] == 1) {
            for (std::size_t i = 1; i + 4 <= size; i += 4)
                if (Get32(map + i) >= pages)
                    damaged("a page map naming a page the file does not have");
        } else {
            damaged("a page map of an unknown kind");
        }
    }
}

class CJetCodeDatabase : public CCodeDatabase {
public:
    explicit CJetCodeDatabase(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes))
    {
        CheckJetFile(m_bytes.data(), m_bytes.size());
        m_mdb = mdb_open_buffer(m_bytes.data(), m_bytes.size(), MDB_NOFLAGS);
        if (m_mdb == nullptr)
            throw CCodeDatabaseError("libmdb cannot open the Jet database file.");
        try {
            CheckTableDefinition(m_bytes, *m_mdb->fmt, 2, "MSysObjects");
        } catch (...) {
            mdb_close(m_mdb);
            throw;
        }
        if (mdb_read_catalog(m_mdb, MDB_TABLE) == nullptr) {
            mdb_close(m_mdb);
            throw CCodeDatabaseError("libmdb cannot read the catalogue of the Jet database file.");
        }
    }
    ~CJetCodeDatabase() override { mdb_close(m_mdb); }
    CJetCodeDatabase(const CJetCodeDatabase&) = delete;
    CJetCodeDatabase& operator=(const CJetCodeDatabase&) = delete;

    std::vector<CCodeRecord> Run(const CCodeStatement& statement) override
    {
        std::string tableName = statement.GetTableName();
        // The table's entry in the catalogue, looked up as libmdb does, so that the definition checked is the
        // one read.
        MdbCatalogEntry* entry = nullptr;
        for (unsigned i = 0; m_mdb->catalog != nullptr && i < m_mdb->catalog->len && entry == nullptr; ++i) {
            auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(m_mdb->catalog, i));
            if (e->object_type == MDB_TABLE && Upper(e->object_name) == Upper(tableName))
                entry = e;
        }
        if (entry == nullptr)
            throw CCodeDatabaseError("The table " + tableName + " is not in the code database.");
        CheckTableDefinition(m_bytes, *m_mdb->fmt, entry->table_pg, tableName);
        CTableHandle table(mdb_read_table(entry));
        if (!table)
            throw CCodeDatabaseError("The table " + tableName + " cannot be read from the code database.");
        // A row is cracked into at most MDB_MAX_COLS fields: a definition with more columns is damaged.
        if (table->num_cols > MDB_MAX_COLS || mdb_read_columns(table.get()) == nullptr ||
            table->columns->len != table->num_cols)
            throw CCodeDatabaseError("The columns of the table " + tableName + " cannot be read.");

        // Code, description, comment, REFERENCE, and the model listing's filter column.
        std::vector<std::string> wanted = statement.GetColumns();
        wanted.emplace_back("REFERENCE");
        if (!statement.filterColumn.empty())
            wanted.push_back(statement.filterColumn);
        std::vector<int> columnOf; // the table's column number of each wanted column
        for (const std::string& name : wanted) {
            int found = -1;
            for (unsigned i = 0; i < table->num_cols; ++i) {
                const auto* col = static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, i));
                if (Upper(col->name) == Upper(name))
                    found = static_cast<int>(i);
            }
            if (found < 0)
                throw CCodeDatabaseError("The table " + tableName + " has no column " + name + ".");
            columnOf.push_back(found);
        }

        std::vector<std::vector<char>> buffers(wanted.size(), std::vector<char>(MDB_BIND_SIZE));
        std::vector<int> lengths(wanted.size(), 0);
        for (std::size_t w = 0; w < wanted.size(); ++w)
            mdb_bind_column(table.get(), columnOf[w] + 1, buffers[w].data(), &lengths[w]);

        const std::string reference = statement.GetReferencePattern();
        const std::string filter = statement.GetFilterPattern();
        std::vector<CCodeRecord> rows;
        mdb_rewind_table(table.get());
        std::array<MdbField, MDB_MAX_COLS> fields{};
        while (mdb_fetch_row(table.get())) {
            // Binding gives a null value as an empty text: the row's own fields tell them apart.
            int start = 0;
            size_t size = 0;
            std::vector<bool> isNull(wanted.size(), false);
            if (mdb_find_row(m_mdb, static_cast<int>(table->cur_row) - 1, &start, &size) == 0) {
                // The count comes from the row's own bytes; only the table's columns are filled in.
                const int n = std::min({mdb_crack_row(table.get(), start, size, fields.data()),
                                        static_cast<int>(table->num_cols), static_cast<int>(fields.size())});
                for (std::size_t w = 0; w < wanted.size(); ++w)
                    for (int f = 0; f < n; ++f)
                        if (fields[f].colnum == columnOf[w])
                            isNull[w] = fields[f].is_null != 0;
            }
            const auto value = [&](std::size_t w) -> std::optional<std::string> {
                if (isNull[w])
                    return std::nullopt;
                // libmdb gives UTF-8; the program's texts are Windows-1252.
                const std::size_t length = strnlen(buffers[w].data(), buffers[w].size());
                return platform::Utf8ToCp1252(std::string_view(buffers[w].data(), length));
            };
            // A null never matches LIKE, as in SQL.
            const std::optional<std::string> ref = value(3);
            if (!ref || !MatchesLike(*ref, reference))
                continue;
            if (!statement.filterColumn.empty()) {
                const std::optional<std::string> by = value(4);
                if (!by || !MatchesLike(*by, filter))
                    continue;
            }
            rows.push_back({value(0), value(1), value(2)});
        }
        // Ordered by the code as SQLite orders text: nulls first, then by bytes.
        std::stable_sort(rows.begin(), rows.end(), [](const CCodeRecord& a, const CCodeRecord& b) {
            if (!a[0] || !b[0])
                return !a[0] && b[0];
            return *a[0] < *b[0];
        });
        return rows;
    }

private:
    std::vector<std::uint8_t> m_bytes; // libmdb reads from it while the database is open
    MdbHandle* m_mdb{nullptr};
};

} // namespace

std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(std::vector<std::uint8_t> bytes)
{
    return std::make_unique<CJetCodeDatabase>(std::move(bytes));
}

std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = platform::ReadFileBytes(file, kMaxJetFileBytes);
    } catch (const std::exception& e) {
        throw CCodeDatabaseError(e.what());
    }
    return OpenJetCodeDatabase(std::move(bytes));
}

void CheckJetFile(const std::uint8_t* bytes, std::size_t size)
{
    const CodeFileKind kind = ProbeCodeFile(bytes, size);
    if (kind != CodeFileKind::Jet3 && kind != CodeFileKind::Jet4)
        throw CCodeDatabaseError("The file is no Jet 3 or Jet 4 database file.");
    const std::size_t page = kind == CodeFileKind::Jet3 ? 2048 : 4096;
    if (size % page != 0)
        throw CCodeDatabaseError("The Jet database file is damaged: its size is no whole number of pages.");
    // The header page, the first usage map and the catalogue's definition on page 2.
    if (size / page < 3)
        throw CCodeDatabaseError("The Jet database file is damaged: it is too short to hold its catalogue.");
    if (size > kMaxJetFileBytes)
        throw CCodeDatabaseError("The Jet database file is larger than a code database can be.");
}

} // namespace sivantek

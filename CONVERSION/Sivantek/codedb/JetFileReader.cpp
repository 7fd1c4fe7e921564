// The Jet code database read through libmdb, each read after the checks of what it trusts; the answer of a reading process.
#include "CONVERSION/Sivantek/codedb/JetFileReader.h"

#include "CONVERSION/Sivantek/codedb/ChildProcess.h"
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"
#include "CONVERSION/Sivantek/codedb/JetPageChecks.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"

#include <mdbtools.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

namespace sivantek {

namespace {

struct CTableDefClose {
    void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using CTableHandle = std::unique_ptr<MdbTableDef, CTableDefClose>;

// The values of named columns per row as libmdb gives them (UTF-8); nullopt is a null.
using CRawRows = std::vector<std::vector<std::optional<std::string>>>;

// The catalogue's own definition is always on page 2.
constexpr unsigned long kCatalogPage = 2;
constexpr std::size_t kMaxErrorBytes = 4096;

SJetPageForm PageForm(const MdbHandle& mdb)
{
    const MdbFormatConstants& format = *mdb.fmt;
    return {static_cast<std::size_t>(format.pg_size), format.row_count_offset, mdb.f->jet_version == MDB_VER_JET3,
            format.tab_usage_map_offset, format.tab_free_map_offset};
}

} // namespace

struct CJetFileReader::SState {
    std::span<const std::uint8_t> bytes;
    MdbHandle* mdb{nullptr};
    MdbCatalogEntry catalogue{}; // MSysObjects itself
    std::vector<std::unique_ptr<MdbCatalogEntry>> tables;

    ~SState()
    {
        if (mdb != nullptr)
            mdb_close(mdb);
    }

    // The table's definition and its columns as libmdb reads them, the definition checked before it does.
    // A column of no kind Jet has, or without a name, comes of a damaged definition.
    CTableHandle ReadDefinition(MdbCatalogEntry& entry, const std::string& tableName, std::vector<SJetColumn>& columns)
    {
        CheckJetTableDefinition(bytes, PageForm(*mdb), entry.table_pg, tableName);
        CTableHandle table(mdb_read_table(&entry));
        if (!table)
            throw CCodeDatabaseError(std::string(kJetFileDamaged) + "the table " + tableName + " cannot be read.");
        // A row is cracked into at most MDB_MAX_COLS fields: a definition with more columns is damaged.
        if (table->num_cols > MDB_MAX_COLS || mdb_read_columns(table.get()) == nullptr ||
            table->columns->len != table->num_cols)
            throw CCodeDatabaseError(std::string(kJetFileDamaged) + "the columns of the table " + tableName +
                                     " cannot be read.");
        columns.clear();
        for (unsigned i = 0; i < table->num_cols; ++i) {
            const auto* col = static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, i));
            if (!IsJetKind(col->col_type))
                throw CCodeDatabaseError(std::string(kJetFileDamaged) + "the table " + tableName +
                                         " has a column of no kind a Jet file has.");
            if (col->name[0] == '\0')
                throw CCodeDatabaseError(std::string(kJetFileDamaged) + "the table " + tableName +
                                         " has a column without a name.");
            columns.push_back({col->col_type, static_cast<std::size_t>(col->col_size), col->is_fixed != 0,
                               static_cast<std::size_t>(col->col_num), static_cast<std::size_t>(col->fixed_offset),
                               col->var_col_num, false});
        }
        return table;
    }

    // Checks the table as a listing of every column of a listed kind would read it.
    void CheckTable(MdbCatalogEntry& entry, const std::string& tableName)
    {
        std::vector<SJetColumn> columns;
        const CTableHandle table = ReadDefinition(entry, tableName, columns);
        for (SJetColumn& column : columns)
            column.listed = IsListedJetKind(column.type);
        CheckJetDataPages(bytes, PageForm(*mdb), static_cast<std::uint32_t>(entry.table_pg), table->num_var_cols > 0,
                          columns, tableName);
    }

    // The rows of the named columns (the last column of each name, case aside). The table's definition and
    // data pages are checked before libmdb reads them.
    CRawRows ReadRows(MdbCatalogEntry& entry, const std::vector<std::string>& names, const std::string& tableName)
    {
        const SJetPageForm form = PageForm(*mdb);
        std::vector<SJetColumn> columns;
        const CTableHandle table = ReadDefinition(entry, tableName, columns);
        // Each column read is bound once, whichever names ask for it.
        std::vector<unsigned> bound;
        std::vector<std::size_t> slotOf;
        for (const std::string& name : names) {
            int found = -1;
            for (unsigned i = 0; i < table->num_cols; ++i) {
                const auto* col = static_cast<const MdbColumn*>(g_ptr_array_index(table->columns, i));
                if (platform::EqualsNoCaseAscii(col->name, name))
                    found = static_cast<int>(i);
            }
            if (found < 0)
                throw CCodeDatabaseError("The table " + tableName + " has no column " + name + ".");
            if (!IsListedJetKind(columns[static_cast<unsigned>(found)].type))
                throw CCodeDatabaseError("The column " + name + " of the table " + tableName +
                                         " holds values of a kind a code listing does not read.");
            columns[static_cast<unsigned>(found)].listed = true;
            const auto at = std::find(bound.begin(), bound.end(), static_cast<unsigned>(found));
            slotOf.push_back(static_cast<std::size_t>(at - bound.begin()));
            if (at == bound.end())
                bound.push_back(static_cast<unsigned>(found));
        }
        CheckJetDataPages(bytes, form, static_cast<std::uint32_t>(entry.table_pg), table->num_var_cols > 0, columns,
                          tableName);

        std::vector<std::vector<char>> buffers(bound.size(), std::vector<char>(MDB_BIND_SIZE));
        std::vector<int> lengths(bound.size(), 0);
        for (std::size_t b = 0; b < bound.size(); ++b)
            mdb_bind_column(table.get(), static_cast<int>(bound[b]) + 1, buffers[b].data(), &lengths[b]);
        CRawRows rows;
        mdb_rewind_table(table.get());
        std::array<MdbField, MDB_MAX_COLS> fields{};
        while (mdb_fetch_row(table.get())) {
            // Binding gives a null value as an empty text: the row's own fields tell them apart.
            std::vector<bool> isNull(bound.size(), false);
            int start = 0;
            size_t size = 0;
            if (mdb_find_row(mdb, static_cast<int>(table->cur_row) - 1, &start, &size) == 0) {
                // The offset's top bits are flags, as libmdb's own reading of the row drops them. The count
                // comes from the row's own bytes; only the table's columns are filled in.
                const int offset = start & static_cast<int>(kJetRowOffsetMask);
                const int n = std::min({mdb_crack_row(table.get(), offset, size, fields.data()),
                                        static_cast<int>(table->num_cols), static_cast<int>(fields.size())});
                for (int f = 0; f < n; ++f)
                    for (std::size_t b = 0; b < bound.size(); ++b)
                        if (fields[static_cast<std::size_t>(f)].colnum == static_cast<int>(bound[b]))
                            isNull[b] = fields[static_cast<std::size_t>(f)].is_null != 0;
            }
            std::vector<std::optional<std::string>> row;
            for (const std::size_t b : slotOf) {
                if (isNull[b])
                    row.emplace_back();
                else
                    row.emplace_back(std::string(buffers[b].data(), strnlen(buffers[b].data(), buffers[b].size())));
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }
};

CJetFileReader::CJetFileReader(std::span<const std::uint8_t> bytes) : m_state(std::make_unique<SState>())
{
    SState& s = *m_state;
    CheckJetFile(bytes.data(), bytes.size());
    s.bytes = bytes;
    // libmdb only reads a buffer it opens without MDB_WRITABLE.
    s.mdb = mdb_open_buffer(const_cast<std::uint8_t*>(bytes.data()), bytes.size(), MDB_NOFLAGS);
    if (s.mdb == nullptr)
        throw CCodeDatabaseError(std::string(kJetFileDamaged) + "libmdb cannot open it.");
    // The tables are the catalogue's rows of type 1, read by id, name and type. (libmdb's own catalogue
    // reader also reads every object's properties from long values, which a listing does not use.)
    s.catalogue.mdb = s.mdb;
    s.catalogue.object_type = MDB_TABLE;
    s.catalogue.table_pg = kCatalogPage;
    std::strcpy(s.catalogue.object_name, "MSysObjects");
    for (const auto& row : s.ReadRows(s.catalogue, {"Id", "Name", "Type"}, "MSysObjects")) {
        if (!row[0] || !row[1] || !row[2] || std::strtol(row[2]->c_str(), nullptr, 10) != MDB_TABLE)
            continue;
        auto entry = std::make_unique<MdbCatalogEntry>();
        entry->mdb = s.mdb;
        entry->object_type = MDB_TABLE;
        // The id is the definition's page, with flags in its top byte.
        entry->table_pg = static_cast<unsigned long>(std::strtol(row[0]->c_str(), nullptr, 10)) & 0x00FFFFFFul;
        std::strncpy(entry->object_name, row[1]->c_str(), MDB_MAX_OBJ_NAME);
        s.tables.push_back(std::move(entry));
    }
}

CJetFileReader::~CJetFileReader() = default;

void CJetFileReader::CheckCodeTables()
{
    for (const auto& table : m_state->tables) {
        const std::string name = table->object_name;
        // Every table's definition, so that a file that lacks pages the catalogue or a table names is damaged.
        CheckJetTableDefinition(m_state->bytes, PageForm(*m_state->mdb), table->table_pg, name);
        if (name.size() >= kCodeTablePrefix.size() &&
            platform::EqualsNoCaseAscii(std::string_view(name).substr(0, kCodeTablePrefix.size()), kCodeTablePrefix))
            m_state->CheckTable(*table, name);
    }
}

std::vector<CCodeRecord> CJetFileReader::Run(const CCodeStatement& statement)
{
    const std::string tableName = statement.GetTableName();
    MdbCatalogEntry* entry = nullptr;
    for (const auto& table : m_state->tables)
        if (entry == nullptr && platform::EqualsNoCaseAscii(table->object_name, tableName))
            entry = table.get();
    if (entry == nullptr)
        throw CCodeDatabaseError("The table " + tableName + " is not in the code database.");

    // Code, description, comment, REFERENCE, and the model listing's filter column.
    std::vector<std::string> wanted = statement.GetColumns();
    wanted.emplace_back("REFERENCE");
    if (!statement.filterColumn.empty())
        wanted.push_back(statement.filterColumn);
    const std::string reference = statement.GetReferencePattern();
    const std::string filter = statement.GetFilterPattern();
    std::vector<CCodeRecord> records;
    for (const auto& row : m_state->ReadRows(*entry, wanted, tableName)) {
        // libmdb gives UTF-8; the program's texts are Windows-1252.
        const auto value = [&](std::size_t w) -> std::optional<std::string> {
            if (!row[w])
                return std::nullopt;
            return platform::Utf8ToCp1252(*row[w]);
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
        records.push_back({value(0), value(1), value(2)});
    }
    // Ordered by the code as SQLite orders text: nulls first, then by bytes.
    std::stable_sort(records.begin(), records.end(), [](const CCodeRecord& a, const CCodeRecord& b) {
        if (!a[0] || !b[0])
            return !a[0] && b[0];
        return *a[0] < *b[0];
    });
    return records;
}

// The answer: "R" and per record three fields, each a 0 byte for a null or a 1 byte, the text's length
// (4 bytes, little endian) and the text; or "E" and an error's text.
std::string EncodeJetAnswer(const std::vector<CCodeRecord>& records)
{
    std::string answer = "R";
    for (const CCodeRecord& record : records) {
        for (std::size_t f = 0; f < 3; ++f) {
            if (f >= record.size() || !record[f]) {
                answer.push_back('\0');
                continue;
            }
            const auto length = static_cast<std::uint32_t>(record[f]->size());
            answer.push_back('\1');
            for (int shift = 0; shift < 32; shift += 8)
                answer.push_back(static_cast<char>(length >> shift));
            answer += *record[f];
        }
    }
    return answer;
}

std::string EncodeJetError(std::string_view message)
{
    std::string encoded(1, 'E');
    encoded += message.substr(0, kMaxErrorBytes);
    return encoded;
}

std::optional<std::vector<CCodeRecord>> DecodeJetAnswer(std::string_view answer)
{
    if (answer.empty())
        return std::nullopt;
    if (answer[0] == 'E') {
        if (answer.size() - 1 > kMaxErrorBytes)
            return std::nullopt;
        throw CCodeDatabaseError(std::string(answer.substr(1)));
    }
    if (answer[0] != 'R')
        return std::nullopt;
    std::vector<CCodeRecord> records;
    for (std::size_t at = 1; at < answer.size();) {
        CCodeRecord record;
        for (std::size_t f = 0; f < 3; ++f) {
            if (at >= answer.size())
                return std::nullopt;
            const char kind = answer[at++];
            if (kind == '\0') {
                record.emplace_back();
                continue;
            }
            if (kind != '\1' || answer.size() - at < 4)
                return std::nullopt;
            std::size_t length = 0;
            for (std::size_t i = 0; i < 4; ++i)
                length |= static_cast<std::size_t>(static_cast<unsigned char>(answer[at + i])) << (8 * i);
            at += 4;
            if (length > answer.size() - at)
                return std::nullopt;
            record.emplace_back(std::string(answer.substr(at, length)));
            at += length;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<CCodeRecord> ReadJetInChild(const std::function<std::vector<CCodeRecord>()>& read, std::size_t maxBytes,
                                        std::chrono::milliseconds time, const std::string& what)
{
    std::optional<std::string> answer;
    try {
        answer = RunInChildProcess(
            [&] {
                try {
                    return EncodeJetAnswer(read());
                } catch (const CCodeDatabaseError& e) {
                    return EncodeJetError(e.what());
                }
            },
            maxBytes, time);
    } catch (const std::system_error& e) {
        throw CCodeDatabaseError(std::string("The Jet database file cannot be read: ") + e.what() + ".");
    }
    std::optional<std::vector<CCodeRecord>> records;
    if (answer)
        records = DecodeJetAnswer(*answer);
    if (!records)
        throw CCodeDatabaseError(std::string(kJetFileDamaged) + "libmdb failed while reading " + what + ".");
    return std::move(*records);
}

} // namespace sivantek

// The code database as a small Jet 4 file: header page, the MSysObjects catalogue, usage maps, and per table its
// definition page and data pages, every column a text column.
#include "tools/codedb/CodeDatabaseWriter.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace yq::tools {

namespace {

using Bytes = std::vector<std::uint8_t>;
using Row = std::vector<std::optional<std::string>>;

constexpr std::size_t kPage = 4096;
// A data page: type, 1, free space, its table's definition page, 4 bytes unknown, row count; then row offsets.
constexpr std::size_t kDataHeader = 14;
constexpr std::size_t kMaxRowsPerPage = 255; // a row pointer keeps the row number in one byte
// A table's usage map row: type 0, the first page it maps, then one bit per page.
constexpr std::size_t kMapBytes = 64;
constexpr std::size_t kMapPages = (kMapBytes - 5) * 8;
constexpr std::size_t kMapRowsPerPage = (kPage - kDataHeader) / (kMapBytes + 2);
// The table definition block and one column record.
constexpr std::size_t kTableDefHeader = 63;
constexpr std::size_t kColumnRecord = 25;
constexpr std::size_t kMaxColumns = 64;
constexpr std::size_t kMaxTextBytes = 255;
constexpr std::uint8_t kTypeText = 0x0A;
constexpr std::uint8_t kTypeLongBinary = 0x0B; // the catalogue's properties column, null in every row
constexpr std::uint8_t kTypeMemo = 0x0C;       // a column with a text longer than a text column takes
constexpr std::uint32_t kMemoInline = 0x80000000u; // the memo's text follows its 12-byte header in the row
constexpr std::size_t kMemoHeader = 12;
constexpr std::uint16_t kGeneralSortOrder = 0x0409;
// The catalogue's own definition is always on page 2.
constexpr std::uint32_t kCatalogPage = 2;

void Put16(Bytes& b, std::size_t at, std::uint32_t v)
{
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

void Append16(Bytes& b, std::uint32_t v)
{
    b.resize(b.size() + 2);
    Put16(b, b.size() - 2, v);
}

// Windows-1252 bytes as UCS-2, little endian (every character of the code page is in the basic plane).
void AppendUcs2(Bytes& b, std::string_view cp1252)
{
    for (const char c : cp1252)
        Append16(b, static_cast<std::uint32_t>(platform::Cp1252ToUnicode(static_cast<unsigned char>(c))));
}

// RC4, with which the header page's block from 0x18 is stored.
void Rc4(const std::uint8_t* key, std::size_t keySize, std::uint8_t* data, std::size_t size)
{
    std::array<std::uint8_t, 256> s{};
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<std::uint8_t>(i);
    std::uint8_t j = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        j = static_cast<std::uint8_t>(j + s[i] + key[i % keySize]);
        std::swap(s[i], s[j]);
    }
    std::uint8_t x = 0;
    std::uint8_t y = 0;
    for (std::size_t n = 0; n < size; ++n) {
        x = static_cast<std::uint8_t>(x + 1);
        y = static_cast<std::uint8_t>(y + s[x]);
        std::swap(s[x], s[y]);
        data[n] ^= s[static_cast<std::uint8_t>(s[x] + s[y])];
    }
}

Bytes HeaderPage()
{
    Bytes page(kPage, 0);
    page[1] = 1;
    static constexpr std::string_view kSignature("Standard Jet DB\0", 16);
    std::copy(kSignature.begin(), kSignature.end(), page.begin() + 4);
    Put32(page, 0x14, 1); // Jet 4
    Put16(page, 0x3C, 1252);
    Put32(page, 0x3E, 0); // database key 0: the other pages are stored as they are
    Put32(page, 0x6E, kGeneralSortOrder);
    static constexpr std::array<std::uint8_t, 4> kHeaderKey{0xC7, 0xDA, 0x39, 0x6B};
    Rc4(kHeaderKey.data(), kHeaderKey.size(), page.data() + 0x18, 128);
    return page;
}

// A Jet 4 row of text and memo columns: column count, the values, the end of the values, their offsets from
// the last column to the first, the count of variable columns, and the null mask (a set bit: not null).
Bytes EncodeRow(const Row& values, const std::vector<std::uint8_t>& types)
{
    Bytes row;
    Append16(row, static_cast<std::uint32_t>(values.size()));
    std::vector<std::uint32_t> offsets;
    for (std::size_t c = 0; c < values.size(); ++c) {
        offsets.push_back(static_cast<std::uint32_t>(row.size()));
        if (!values[c])
            continue;
        if (types[c] == kTypeMemo) {
            const std::size_t at = row.size();
            row.resize(at + kMemoHeader, 0);
            Put32(row, at, static_cast<std::uint32_t>(2 * values[c]->size()) | kMemoInline);
        }
        AppendUcs2(row, *values[c]);
    }
    Append16(row, static_cast<std::uint32_t>(row.size()));
    for (auto it = offsets.rbegin(); it != offsets.rend(); ++it)
        Append16(row, *it);
    Append16(row, static_cast<std::uint32_t>(values.size()));
    const std::size_t maskAt = row.size();
    row.resize(maskAt + (values.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i])
            row[maskAt + i / 8] = static_cast<std::uint8_t>(row[maskAt + i / 8] | (1u << (i % 8)));
    return row;
}

// Rows shared out over as few data pages as they fill, in their order; a table gets one page even when empty.
std::vector<std::vector<Bytes>> PackRows(std::vector<Bytes> rows)
{
    std::vector<std::vector<Bytes>> pages(1);
    std::size_t used = kDataHeader;
    for (Bytes& row : rows) {
        if (used + 2 + row.size() > kPage || pages.back().size() == kMaxRowsPerPage) {
            pages.emplace_back();
            used = kDataHeader;
        }
        used += 2 + row.size();
        pages.back().push_back(std::move(row));
    }
    return pages;
}

// A data page: rows stored from the end of the page towards its start, their offsets after the header.
Bytes DataPage(const std::vector<Bytes>& rows, std::uint32_t tableDefPage)
{
    Bytes page(kPage, 0);
    page[0] = 1;
    page[1] = 1;
    Put32(page, 4, tableDefPage);
    Put16(page, 12, static_cast<std::uint32_t>(rows.size()));
    std::size_t end = kPage;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t start = end - rows[i].size();
        std::copy(rows[i].begin(), rows[i].end(), page.begin() + static_cast<std::ptrdiff_t>(start));
        Put16(page, kDataHeader + 2 * i, static_cast<std::uint32_t>(start));
        end = start;
    }
    Put16(page, 2, static_cast<std::uint32_t>(end - kDataHeader - 2 * rows.size()));
    return page;
}

Bytes UsageMap(std::uint32_t firstPage, std::size_t pages)
{
    Bytes map(kMapBytes, 0);
    Put32(map, 1, firstPage);
    for (std::size_t i = 0; i < pages; ++i)
        map[5 + i / 8] = static_cast<std::uint8_t>(map[5 + i / 8] | (1u << (i % 8)));
    return map;
}

struct STableLayout {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::uint8_t> types;
    bool system{false};
    std::size_t rowCount{0};
    std::vector<std::vector<Bytes>> dataPages;
    std::uint32_t definitionPage{0};
    std::uint32_t firstDataPage{0};
    std::uint32_t usedMap{0}; // row pointers: page << 8 | row
    std::uint32_t freeMap{0};
};

Bytes DefinitionPage(const STableLayout& table)
{
    Bytes page(kPage, 0);
    page[0] = 2;
    page[1] = 1;
    const auto columns = static_cast<std::uint32_t>(table.columns.size());
    Put32(page, 12, 0);
    Put32(page, 16, static_cast<std::uint32_t>(table.rowCount));
    page[24] = 1;
    page[40] = table.system ? 0x53 : 0x4E;
    Put16(page, 41, columns); // most columns a row has
    Put16(page, 43, columns); // variable columns
    Put16(page, 45, columns);
    Put32(page, 47, 0); // no indexes
    Put32(page, 51, 0);
    Put32(page, 55, table.usedMap);
    Put32(page, 59, table.freeMap);
    std::size_t at = kTableDefHeader;
    for (std::uint32_t c = 0; c < columns; ++c, at += kColumnRecord) {
        const std::uint8_t type = table.types[c];
        page[at] = type;
        Put16(page, at + 5, c);  // its bit in the null mask
        Put16(page, at + 7, c);  // its place among the variable columns
        Put16(page, at + 9, c);  // its number in the row
        Put16(page, at + 11, kGeneralSortOrder);
        page[at + 15] = 0x02;    // variable length, may be null
        Put16(page, at + 23, type == kTypeText ? 2 * kMaxTextBytes : 0); // 0: a long value
    }
    Bytes names;
    for (const std::string& column : table.columns) {
        Append16(names, static_cast<std::uint32_t>(2 * column.size()));
        AppendUcs2(names, column);
    }
    if (at + names.size() > kPage)
        throw std::invalid_argument("The columns of " + table.name + " do not fit a table definition page.");
    std::copy(names.begin(), names.end(), page.begin() + static_cast<std::ptrdiff_t>(at));
    at += names.size();
    Put32(page, 8, static_cast<std::uint32_t>(at - 8));
    Put16(page, 2, static_cast<std::uint32_t>(kPage - at - 8));
    return page;
}

// A column is a text column unless one of its texts is longer than 255 characters: then a memo column.
STableLayout Layout(std::string name, std::vector<std::string> columns, const std::vector<Row>& rows, bool system,
                    std::vector<std::uint8_t> types = {})
{
    if (columns.size() > kMaxColumns)
        throw std::invalid_argument(name + " has more than 64 columns.");
    if (types.empty()) {
        types.assign(columns.size(), kTypeText);
        for (const Row& row : rows)
            for (std::size_t c = 0; c < row.size(); ++c)
                if (row[c] && row[c]->size() > kMaxTextBytes)
                    types[c] = kTypeMemo;
    }
    STableLayout table{std::move(name), std::move(columns), std::move(types), system, rows.size(), {}, 0, 0, 0, 0};
    std::vector<Bytes> encoded;
    for (const Row& row : rows) {
        encoded.push_back(EncodeRow(row, table.types));
        if (kDataHeader + 2 + encoded.back().size() > kPage)
            throw std::invalid_argument("A row of " + table.name + " is larger than a data page.");
    }
    table.dataPages = PackRows(std::move(encoded));
    if (table.dataPages.size() > kMapPages)
        throw std::invalid_argument("The rows of " + table.name + " need more data pages than its usage map holds.");
    return table;
}

} // namespace

void WriteJetCodeDatabase(const std::filesystem::path& file, const std::vector<SCodeTable>& tables)
{
    std::vector<STableLayout> layouts; // the catalogue first, then the code tables
    layouts.push_back({});
    for (const SCodeTable& table : tables) {
        CheckCodeTable(table);
        layouts.push_back(Layout("ZORVADB_" + table.name, table.columns, table.rows, false));
    }

    // Page 0 the header, page 1 the first usage map page, page 2 the catalogue's definition, then per code
    // table its definition and data pages, the catalogue's data pages, and the further usage map pages.
    std::uint32_t next = kCatalogPage + 1;
    for (std::size_t t = 1; t < layouts.size(); ++t) {
        layouts[t].definitionPage = next++;
        layouts[t].firstDataPage = next;
        next += static_cast<std::uint32_t>(layouts[t].dataPages.size());
    }
    // The catalogue: a row per table (itself too, a system table), type 1; libmdb reads Id, Type and Flags as
    // numbers from their texts.
    std::vector<Row> catalog{{std::to_string(kCatalogPage), "MSysObjects", "1", "2147483650", std::nullopt}};
    for (std::size_t t = 1; t < layouts.size(); ++t)
        catalog.push_back({std::to_string(layouts[t].definitionPage), layouts[t].name, "1", "0", std::nullopt});
    layouts[0] = Layout("MSysObjects", {"Id", "Name", "Type", "Flags", "LvProp"}, catalog, true,
                        {kTypeText, kTypeText, kTypeText, kTypeText, kTypeLongBinary});
    layouts[0].definitionPage = kCatalogPage;
    layouts[0].firstDataPage = next;
    next += static_cast<std::uint32_t>(layouts[0].dataPages.size());

    const std::size_t mapRows = 2 * layouts.size();
    const std::size_t mapPageCount = (mapRows + kMapRowsPerPage - 1) / kMapRowsPerPage;
    std::vector<std::uint32_t> mapPages{1};
    for (std::size_t p = 1; p < mapPageCount; ++p)
        mapPages.push_back(next++);
    std::vector<std::vector<Bytes>> mapPageRows(mapPageCount);
    for (std::size_t t = 0; t < layouts.size(); ++t) {
        STableLayout& table = layouts[t];
        const auto pointer = [&](std::size_t k) {
            return (mapPages[k / kMapRowsPerPage] << 8) | static_cast<std::uint32_t>(k % kMapRowsPerPage);
        };
        table.usedMap = pointer(2 * t);
        table.freeMap = pointer(2 * t + 1);
        mapPageRows[(2 * t) / kMapRowsPerPage].push_back(UsageMap(table.firstDataPage, table.dataPages.size()));
        mapPageRows[(2 * t + 1) / kMapRowsPerPage].push_back(UsageMap(table.firstDataPage, 0));
    }

    std::vector<Bytes> pages(next);
    pages[0] = HeaderPage();
    for (std::size_t p = 0; p < mapPageCount; ++p)
        pages[mapPages[p]] = DataPage(mapPageRows[p], 0);
    for (const STableLayout& table : layouts) {
        pages[table.definitionPage] = DefinitionPage(table);
        for (std::size_t d = 0; d < table.dataPages.size(); ++d)
            pages[table.firstDataPage + d] = DataPage(table.dataPages[d], table.definitionPage);
    }
    std::string bytes;
    bytes.reserve(pages.size() * kPage);
    for (const Bytes& page : pages)
        bytes.append(page.begin(), page.end());
    platform::WriteFileAtomic(file, bytes);
}

} // namespace yq::tools

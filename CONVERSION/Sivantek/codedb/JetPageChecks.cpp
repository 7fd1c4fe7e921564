// The checks on a Jet file's data pages, rows and long values, made as libmdb's row reader walks them.
#include "CONVERSION/Sivantek/codedb/JetPageChecks.h"

#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include <bit>
#include <optional>
#include <unordered_set>

namespace sivantek {

namespace {

constexpr std::uint32_t kDeletedRow = 0x4000;
constexpr std::uint8_t kDataPage = 0x01;
// A memo's value in its row: length and kind, the pointer to its first row elsewhere, 4 bytes unknown.
constexpr std::size_t kLongValueHeader = 12;
constexpr std::uint32_t kLongValueInline = 0x80000000u;
constexpr std::uint32_t kLongValueOneRow = 0x40000000u;

std::uint32_t Get16(const std::uint8_t* at)
{
    return static_cast<std::uint32_t>(at[0] | at[1] << 8);
}

std::uint32_t Get32(const std::uint8_t* at)
{
    return Get16(at) | Get16(at + 2) << 16;
}

[[noreturn]] void Damaged(const std::string& table, const std::string& what)
{
    throw CCodeDatabaseError(std::string(kJetFileDamaged) + "the table " + table + " has " + what + ".");
}

struct SRowSlot {
    std::size_t offset{0};
    std::size_t size{0};
    bool deleted{false};
};

// The rows of a page as libmdb finds them: the row count, then one offset per row (its two top bits flags),
// row 0 ending at the end of the page and every further row where the one before it starts. None when the
// offsets do not fit the page or overlap its header.
std::optional<std::vector<SRowSlot>> RowSlots(const std::uint8_t* page, const SJetPageForm& form)
{
    const std::size_t count = Get16(page + form.rowCountOffset);
    const std::size_t headerEnd = form.rowCountOffset + 2 + 2 * count;
    if (headerEnd > form.pageSize)
        return std::nullopt;
    std::vector<SRowSlot> rows;
    rows.reserve(count);
    std::size_t end = form.pageSize;
    for (std::size_t r = 0; r < count; ++r) {
        const std::uint32_t entry = Get16(page + form.rowCountOffset + 2 + 2 * r);
        const std::size_t start = entry & kJetRowOffsetMask;
        if (start < headerEnd || start > end)
            return std::nullopt;
        rows.push_back({start, end - start, (entry & kDeletedRow) != 0});
        end = start;
    }
    return rows;
}

class CRowCheck {
public:
    CRowCheck(std::span<const std::uint8_t> file, const SJetPageForm& form, const std::string& table)
        : m_file(file), m_form(form), m_table(table), m_pages(file.size() / form.pageSize)
    {
    }

    void CheckPage(const std::uint8_t* page, bool hasVariableColumns, const std::vector<SJetColumn>& columns) const
    {
        const std::optional<std::vector<SRowSlot>> rows = RowSlots(page, m_form);
        if (!rows)
            Damaged(m_table, "a data page whose row offsets lie outside it");
        // libmdb passes over deleted and empty rows.
        for (const SRowSlot& row : *rows)
            if (!row.deleted && row.size > 0)
                CheckRow(page + row.offset, row.size, hasVariableColumns, columns);
    }

private:
    // A row as libmdb cracks it (Jet 4; Jet 3 keeps its counts in single bytes, see VariableOffsets):
    //   column count | fixed values | variable values | offsets of the variable values, the end of the last
    //   value first, each value's start after it | count of variable values | null mask (a set bit: not null)
    void CheckRow(const std::uint8_t* row, std::size_t size, bool hasVariableColumns,
                  const std::vector<SJetColumn>& columns) const
    {
        const std::size_t countSize = m_form.jet3 ? 1 : 2;
        if (size < countSize)
            Damaged(m_table, "a row shorter than its column count");
        const std::size_t rowColumns = m_form.jet3 ? row[0] : Get16(row);
        const std::size_t maskSize = (rowColumns + 7) / 8;
        if (countSize + maskSize > size)
            Damaged(m_table, "a row shorter than its null mask");
        const std::uint8_t* mask = row + size - maskSize;
        for (const SJetColumn& column : columns)
            if (column.number / 8 >= maskSize)
                Damaged(m_table, "a row whose null mask leaves out a column");

        std::size_t valuesEnd = size - maskSize;
        std::vector<std::size_t> offsets; // each variable value's start, then the end of the last one
        if (hasVariableColumns)
            offsets = VariableOffsets(row, size, countSize, maskSize, valuesEnd);
        const std::size_t variableValues = offsets.empty() ? 0 : offsets.size() - 1;
        if (variableValues > rowColumns)
            Damaged(m_table, "a row with more variable values than values");
        for (std::size_t i = 0; i < offsets.size(); ++i)
            if (offsets[i] < countSize || offsets[i] > valuesEnd || (i > 0 && offsets[i] < offsets[i - 1]))
                Damaged(m_table, "a row whose values lie outside it");

        // The fixed values the row holds are those of the table's first fixed columns.
        const std::size_t fixedValues = rowColumns - variableValues;
        std::size_t fixedFound = 0;
        for (const SJetColumn& column : columns) {
            std::size_t start = 0;
            std::size_t length = 0;
            if (column.fixed && fixedFound < fixedValues) {
                ++fixedFound;
                start = countSize + column.fixedOffset;
                length = column.size;
                if (start + length > valuesEnd)
                    Damaged(m_table, "a row whose values lie outside it");
            } else if (!column.fixed && column.varNumber < variableValues) {
                start = offsets[column.varNumber];
                length = offsets[column.varNumber + 1] - start;
            } else {
                continue; // a null value
            }
            const bool isNull = (mask[column.number / 8] & (1u << (column.number % 8))) == 0;
            if (column.listed && !isNull && length > 0)
                CheckValue(column, row + start, length);
        }
    }

    // The offsets table of the variable values; valuesEnd becomes its start. In Jet 3 the offsets are single
    // bytes, and for each 256 bytes of the row a byte between the count and the table names the first value
    // that lies past the next 256 bytes; libmdb takes the last of those bytes for no jump when the table
    // would fit without it.
    std::vector<std::size_t> VariableOffsets(const std::uint8_t* row, std::size_t size, std::size_t countSize,
                                             std::size_t maskSize, std::size_t& valuesEnd) const
    {
        std::vector<std::size_t> offsets;
        if (countSize + maskSize + countSize > size)
            Damaged(m_table, "a row whose table of value offsets lies outside it");
        if (!m_form.jet3) {
            const std::size_t count = Get16(row + size - maskSize - 2);
            if (countSize + maskSize + 2 + 2 * (count + 1) > size)
                Damaged(m_table, "a row whose table of value offsets lies outside it");
            for (std::size_t i = 0; i <= count; ++i)
                offsets.push_back(Get16(row + size - maskSize - 4 - 2 * i));
            valuesEnd = size - maskSize - 2 - 2 * (count + 1);
            return offsets;
        }
        const std::size_t count = row[size - 1 - maskSize];
        const std::size_t last = size - 1;
        std::size_t jumps = last / 256;
        if (maskSize + jumps + 1 + count + countSize > last)
            Damaged(m_table, "a row whose table of value offsets lies outside it");
        const std::size_t table = last - maskSize - jumps - 1; // the first value's offset; the others below it
        if ((table - count) / 256 < jumps)
            --jumps;
        std::size_t used = 0;
        for (std::size_t i = 0; i <= count; ++i) {
            while (used < jumps && row[last - maskSize - 1 - used] == i)
                ++used;
            offsets.push_back(row[table - i] + 256 * used);
        }
        valuesEnd = table - count;
        return offsets;
    }

    // What libmdb reads of a value when it makes it a text: a text or yes/no is read within its length, a
    // number in the bytes of its kind, a memo as its header says.
    void CheckValue(const SJetColumn& column, const std::uint8_t* value, std::size_t length) const
    {
        std::size_t needed = 0;
        switch (column.type) {
        case kJetByte:
            needed = 1;
            break;
        case kJetInteger:
            needed = 2;
            break;
        case kJetLongInteger:
        case kJetSingle:
            needed = 4;
            break;
        case kJetDouble:
            needed = 8;
            break;
        case kJetMemo:
            CheckLongValue(value, length);
            return;
        default:
            break;
        }
        if (length < needed)
            Damaged(m_table, "a value shorter than its column's kind");
    }

    // A memo holds its text in the row, in one row elsewhere, or in a chain of rows, each starting with the
    // pointer to the next (0 ends it); libmdb follows the chain as long as the text fits the memo's length.
    void CheckLongValue(const std::uint8_t* value, std::size_t length) const
    {
        if (length < kLongValueHeader)
            Damaged(m_table, "a long value shorter than its header");
        const std::uint32_t head = Get32(value);
        if ((head & kLongValueInline) != 0)
            return;
        std::uint32_t pointer = Get32(value + 4);
        if ((head & kLongValueOneRow) != 0) {
            LongValueRow(pointer);
            return;
        }
        if ((head & 0xFF000000u) != 0)
            Damaged(m_table, "a long value of an unknown kind");
        const std::size_t total = head;
        if (total > m_file.size())
            Damaged(m_table, "a long value longer than the file");
        std::unordered_set<std::uint32_t> visited;
        std::size_t copied = 0;
        for (;;) {
            if (!visited.insert(pointer).second)
                Damaged(m_table, "a long value whose rows form a loop");
            const std::span<const std::uint8_t> part = LongValueRow(pointer);
            if (part.size() < 4)
                Damaged(m_table, "a long value in a row shorter than its pointer");
            if (copied + part.size() - 4 > total)
                return;
            copied += part.size() - 4;
            pointer = Get32(part.data());
            if (pointer == 0)
                return;
        }
    }

    // The row a long value's pointer names (page number, then the row in the low byte).
    std::span<const std::uint8_t> LongValueRow(std::uint32_t pointer) const
    {
        const std::size_t pageNumber = pointer >> 8;
        const std::size_t rowNumber = pointer & 0xFF;
        if (pageNumber == 0 || pageNumber >= m_pages)
            Damaged(m_table, "a long value on a page the file does not have");
        const std::uint8_t* page = m_file.data() + pageNumber * m_form.pageSize;
        const std::optional<std::vector<SRowSlot>> rows = RowSlots(page, m_form);
        if (!rows || rowNumber >= rows->size())
            Damaged(m_table, "a long value in a row its page does not have");
        const SRowSlot& row = (*rows)[rowNumber];
        return m_file.subspan(pageNumber * m_form.pageSize + row.offset, row.size);
    }

    std::span<const std::uint8_t> m_file;
    const SJetPageForm& m_form;
    const std::string& m_table;
    std::size_t m_pages;
};

} // namespace

void CheckJetTableDefinition(std::span<const std::uint8_t> file, const SJetPageForm& form, std::size_t page,
                             const std::string& table)
{
    const std::size_t pages = file.size() / form.pageSize;
    if (page == 0 || page >= pages || file[page * form.pageSize] != 0x02)
        Damaged(table, "no definition page");
    const std::uint8_t* definition = file.data() + page * form.pageSize;
    // A definition longer than its page goes on where the page's pointer says (0: nowhere).
    std::unordered_set<std::size_t> definitionPages{page};
    for (std::size_t next = Get32(definition + 4); next != 0 && definitionPages.insert(next).second;
         next = Get32(file.data() + next * form.pageSize + 4))
        if (next >= pages)
            Damaged(table, "a definition continued on a page the file does not have");
    // A map names its pages by bits: one of kind 0 those from its first page on, one of kind 1 through pages of
    // maps, each a bit for every page of its stretch (the page's bytes after its first four).
    const auto namesMissingPage = [&](const std::uint8_t* bits, std::size_t bytes, std::size_t first) {
        for (std::size_t i = 0; i < bytes; ++i)
            if (bits[i] != 0 && first + 8 * i + (std::bit_width(static_cast<unsigned>(bits[i])) - 1) >= pages)
                return true;
        return false;
    };
    for (const std::size_t at : {form.usageMapOffset, form.freeMapOffset}) {
        const std::uint32_t pointer = Get32(definition + at);
        const std::size_t mapPage = pointer >> 8;
        const std::size_t row = pointer & 0xFF;
        if (mapPage >= pages)
            Damaged(table, "a page map on a page the file does not have");
        const std::uint8_t* onPage = file.data() + mapPage * form.pageSize;
        const std::optional<std::vector<SRowSlot>> rows = RowSlots(onPage, form);
        if (rows && row >= rows->size())
            Damaged(table, "a page map in a row its page does not have");
        if (!rows || (*rows)[row].size == 0)
            Damaged(table, "a page map outside its row");
        const std::uint8_t* map = onPage + (*rows)[row].offset;
        const std::size_t size = (*rows)[row].size;
        if (map[0] == 0) {
            if (size < 5) // the kind and the first page it maps
                Damaged(table, "a page map too short");
            if (namesMissingPage(map + 5, size - 5, Get32(map + 1)))
                Damaged(table, "a page map naming a page the file does not have");
        } else if (map[0] == 1) {
            const std::size_t stretch = (form.pageSize - 4) * 8;
            for (std::size_t i = 1; i + 4 <= size; i += 4) {
                const std::size_t ofMap = Get32(map + i);
                if (ofMap >= pages ||
                    (ofMap != 0 && namesMissingPage(file.data() + ofMap * form.pageSize + 4, form.pageSize - 4,
                                                    (i - 1) / 4 * stretch)))
                    Damaged(table, "a page map naming a page the file does not have");
            }
        } else {
            Damaged(table, "a page map of an unknown kind");
        }
    }
}

bool IsJetKind(int type)
{
    switch (type) {
    case kJetBoolean:
    case kJetByte:
    case kJetInteger:
    case kJetLongInteger:
    case kJetMoney:
    case kJetSingle:
    case kJetDouble:
    case kJetDateTime:
    case kJetBinary:
    case kJetText:
    case kJetOle:
    case kJetMemo:
    case kJetReplicationId:
    case kJetNumeric:
        return true;
    default:
        return false;
    }
}

bool IsListedJetKind(int type)
{
    switch (type) {
    case kJetBoolean:
    case kJetByte:
    case kJetInteger:
    case kJetLongInteger:
    case kJetSingle:
    case kJetDouble:
    case kJetText:
    case kJetMemo:
        return true;
    default:
        return false;
    }
}

void CheckJetDataPages(std::span<const std::uint8_t> file, const SJetPageForm& form, std::uint32_t definitionPage,
                       bool hasVariableColumns, const std::vector<SJetColumn>& columns, const std::string& table)
{
    const CRowCheck check(file, form, table);
    // libmdb reads the pages of the usage map, and without one every page, that are data pages of the table.
    for (std::size_t at = form.pageSize; at + form.pageSize <= file.size(); at += form.pageSize) {
        const std::uint8_t* page = file.data() + at;
        if (page[0] == kDataPage && Get32(page + 4) == definitionPage)
            check.CheckPage(page, hasVariableColumns, columns);
    }
}

} // namespace sivantek

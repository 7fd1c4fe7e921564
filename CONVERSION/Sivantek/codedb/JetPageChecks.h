// The checks on a Jet file's data pages before libmdb reads rows from them: the offsets, counts and pointers it takes on trust.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace sivantek {

// The page form of a Jet version.
struct SJetPageForm {
    std::size_t pageSize{4096};
    std::size_t rowCountOffset{12}; // a data page's row count; its row offsets follow
    bool jet3{false};               // a row's column counts and its offset table in single bytes
    std::size_t usageMapOffset{55}; // in a table definition: the row pointers of its page maps
    std::size_t freeMapOffset{59};
};

// A column of a table definition as libmdb read it: what its reading of a row uses.
struct SJetColumn {
    int type{0};
    std::size_t size{0};         // the value size of a fixed column
    bool fixed{false};
    std::size_t number{0};       // its bit in a row's null mask
    std::size_t fixedOffset{0};  // where a fixed column's value lies after the row's column count
    std::size_t varNumber{0};    // a variable column's entry in the row's table of value offsets
    bool listed{false};          // its values are read as texts
};

// A data page's row offset without the flags in its top bits (deleted, looked up elsewhere).
inline constexpr std::uint32_t kJetRowOffsetMask = 0x1FFF;

// Jet column kinds.
inline constexpr int kJetBoolean = 0x01;
inline constexpr int kJetByte = 0x02;
inline constexpr int kJetInteger = 0x03;
inline constexpr int kJetLongInteger = 0x04;
inline constexpr int kJetMoney = 0x05;
inline constexpr int kJetSingle = 0x06;
inline constexpr int kJetDouble = 0x07;
inline constexpr int kJetDateTime = 0x08;
inline constexpr int kJetBinary = 0x09;
inline constexpr int kJetText = 0x0A;
inline constexpr int kJetOle = 0x0B;
inline constexpr int kJetMemo = 0x0C;
inline constexpr int kJetReplicationId = 0x0F;
inline constexpr int kJetNumeric = 0x10;

// Whether a column definition names a kind Jet 3 and 4 files have; a damaged definition names others.
bool IsJetKind(int type);

// Whether a listing reads values of the kind: texts, memos, yes/no and plain numbers. libmdb turns the
// others into text by readers of their own (dates, currency, decimals, binary and OLE values) that a
// code listing does not need.
bool IsListedJetKind(int type);

// What libmdb takes on trust when it reads a table definition: that the page is one, that the pages it goes
// on to are in the file, and that its usage and free-space maps are rows of their pages, of a kind it knows,
// naming only pages the file has. (A map row it cannot find is copied with a size of nothing, a map page past
// the end ends the program, and a page past the end ends a table's rows or columns early.) Throws
// CCodeDatabaseError("The Jet database file is damaged: the table <table> has ...").
void CheckJetTableDefinition(std::span<const std::uint8_t> file, const SJetPageForm& form, std::size_t page,
                             const std::string& table);

// Checks every data page of a table (the pages of kind 1 that name its definition page) as libmdb reads
// them: the page's row count and every row offset against the page; in each row that is not deleted, the
// column count and null mask, the count and table of variable-column offsets, and every value against the
// row's bounds; for a listed column each value against its kind, and each long value kept on other pages
// against the rows that hold it. Throws CCodeDatabaseError("The Jet database file is damaged: the table
// <table> has ...") at the first fault.
void CheckJetDataPages(std::span<const std::uint8_t> file, const SJetPageForm& form, std::uint32_t definitionPage,
                       bool hasVariableColumns, const std::vector<SJetColumn>& columns, const std::string& table);

} // namespace sivantek

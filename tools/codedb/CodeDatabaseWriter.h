// Writing Sivantek's code database "zcodes.mdb": code tables ZORVADB_<code> as an SQLite file or a small Jet 4 file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform::db {
class CConnection;
}

namespace yq::tools {

// One code table: its name (ZORVADB_ is put before it in the file), its
// columns, all text, and its rows (nullopt: a null value).
struct SCodeTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::optional<std::string>>> rows;
};

// The standard columns of code table C: C, CD, REFERENCE, C_COMMENT (MODEL
// has MAKE first, UNITS MEASUR and MEASUREMENT_TYPE last), as ZORVADB has them.
std::vector<std::string> CodeTableColumns(const std::string& name);

// Every code table of the connection's ZORVADB with its rows, in code order;
// a NULL description or comment (ZORVADB's empty text) as the empty text.
// Throws CDbError for what the database refuses.
std::vector<SCodeTable> ReadZorvadbCodeTables(platform::db::CConnection& connection);

// Stores the rows into the ZORVADB code tables of the same names, in one
// transaction, each value into the column of its name (an empty text and a
// null as NULL, as the test databases keep them). Throws std::invalid_argument
// for a table that is no code table of ZORVADB or a column it does not have,
// and CDbError for what the database refuses; either way nothing is stored.
void StoreCodeTables(platform::db::CConnection& connection, const std::vector<SCodeTable>& tables);

// Sample code tables for the demo and tests: makes, models by make, units,
// body types; every row has a description and a comment (the empty text where
// there is none).
std::vector<SCodeTable> SampleCodeTables();

// Throws std::invalid_argument for a name that is no plain name of letters,
// digits and underscores or a row that does not fit its columns.
void CheckCodeTable(const SCodeTable& table);

// Both writers write through a temporary file renamed over the target; they
// throw std::invalid_argument for a name that is no plain name of letters,
// digits and underscores or a row that does not fit its columns, and
// std::runtime_error (or CFileError) when the file cannot be written.
void WriteSqliteCodeDatabase(const std::filesystem::path& file, const std::vector<SCodeTable>& tables);
// A Jet 4 file: header page, catalogue, per table its definition and data
// pages; texts are Windows-1252, a column holds texts (a memo column where
// one is longer than 255 characters). A table takes at most 64 columns, and
// each row must fit a data page.
void WriteJetCodeDatabase(const std::filesystem::path& file, const std::vector<SCodeTable>& tables);

} // namespace yq::tools

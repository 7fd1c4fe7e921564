// The local code database "zcodes.mdb": an SQLite 3 file (the embedded default) or a Jet 3/4 file, both giving one listing.
#pragma once

#include "CONVERSION/Sivantek/codedb/CodeStatement.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sivantek {

// A failure of the code database; the text is the reader's own.
class CCodeDatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class CodeFileKind { Sqlite, Jet3, Jet4, Unknown };

// What the first bytes of a file say it is.
CodeFileKind ProbeCodeFile(const std::uint8_t* bytes, std::size_t size);

// An open code database. Run throws CCodeDatabaseError for a statement the
// database cannot run (no such table or column); the rows come ordered by the
// code (nulls first, then by bytes).
class CCodeDatabase {
public:
    virtual ~CCodeDatabase() = default;
    virtual std::vector<CCodeRecord> Run(const CCodeStatement& statement) = 0;
};

// Opens the file with the reader its first bytes choose. Throws
// CCodeDatabaseError when it cannot be read ("The code database <path>
// cannot be read: <cause>.") or is neither SQLite nor Jet.
std::unique_ptr<CCodeDatabase> OpenCodeDatabase(const std::filesystem::path& file);

// A failure of the code database file named name as the user is told it: a
// Jet text about the file ("The Jet database file is damaged: ...") names it
// after its first words, any other text (the database's own, such as SQLite's
// "no such column: MAKE") follows "The code database <name>: ".
std::string NamedCodeDatabaseText(const std::string& name, std::string_view text);

// The readers themselves. The SQLite reader names the file in each text
// about it (NamedCodeDatabaseText).
std::unique_ptr<CCodeDatabase> OpenSqliteCodeDatabase(const std::filesystem::path& file);
// The Jet reader takes the whole file in memory (at most kMaxJetFileBytes) and
// checks it (CheckJetFile); libmdb reads it, after the checks of what it trusts,
// in a child process for each reading (JetFileReader.h), so that a damaged file
// it cannot read, whatever libmdb does with it, gives "The Jet database file is
// damaged: ..." and never harms the program. Opening reads the catalogue and
// checks every table's definition and page maps and every code table
// (CJetFileReader::CheckCodeTables), so that a damaged file, one that lacks
// pages its structures name among them, is refused as a whole before anything
// is listed from it. A file opened by its path is named in each text about it
// (NamedCodeDatabaseText): "The Jet database file <path> is damaged: ...".
inline constexpr std::uint64_t kMaxJetFileBytes = 512ull << 20;
inline constexpr std::string_view kJetFileDamaged = "The Jet database file is damaged: ";
std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(const std::filesystem::path& file);
std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(std::vector<std::uint8_t> bytes);

// The checks on a Jet file before libmdb reads it: the signature, a known
// version (Jet 3 pages of 2048 bytes, Jet 4 of 4096), whole pages, at least the
// header page and the catalogue's. Throws CCodeDatabaseError naming the fault.
void CheckJetFile(const std::uint8_t* bytes, std::size_t size);

} // namespace sivantek

// The Jet code database as libmdb reads it, and the answer in which a reading process hands the rows back.
#pragma once

#include "CONVERSION/Sivantek/codedb/CodeStatement.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sivantek {

// A Jet file read through libmdb in this process. The checks of CheckJetFile, of the page maps and of
// CheckJetDataPages come before libmdb reads what they cover; libmdb still trusts more of a file than
// they check (the column definitions, the page maps' pages, the texts' compression), so the program runs
// this reader only in a process of its own (ReadJetInChild). The bytes must outlive the reader.
// Throws CCodeDatabaseError for a file it cannot read and for a statement it cannot run.
class CJetFileReader {
public:
    // Checks the file, opens it and reads the tables of its catalogue.
    explicit CJetFileReader(std::span<const std::uint8_t> bytes);
    ~CJetFileReader();
    CJetFileReader(const CJetFileReader&) = delete;
    CJetFileReader& operator=(const CJetFileReader&) = delete;

    // The listing: its patterns applied to the table's rows, ordered by the code as SQLite orders text
    // (nulls first, then by bytes); texts in Windows-1252.
    std::vector<CCodeRecord> Run(const CCodeStatement& statement);
    // Checks the definition and page maps of every table of the catalogue (CheckJetTableDefinition), and
    // every code table (ZORVADB_...) as a listing reads it: the kinds and names of its columns, and its data
    // pages with the values of every column of a listed kind.
    void CheckCodeTables();

private:
    struct SState;
    std::unique_ptr<SState> m_state;
};

// The answer of a reading process: the records of a listing, or the text of its error.
std::string EncodeJetAnswer(const std::vector<CCodeRecord>& records);
std::string EncodeJetError(std::string_view message);
// The records of an answer, each of three fields; nothing for bytes of no answer's form. Throws
// CCodeDatabaseError with an error answer's text.
std::optional<std::vector<CCodeRecord>> DecodeJetAnswer(std::string_view answer);

// How long a reading process may take, and how many bytes its answer may have per byte of the file (a
// listing's texts are at most as long as the rows that hold them; the rest is their framing).
inline constexpr std::chrono::seconds kJetReadTime{30};
inline constexpr std::size_t kJetAnswerBytesPerFileByte = 4;

// Runs read in a child process and answers its records. When the child ends otherwise than with an
// answer (a fault, an exit, no end within time), or answers more than maxBytes or bytes of no answer's
// form, throws CCodeDatabaseError("The Jet database file is damaged: libmdb failed while reading <what>.");
// an error read throws is thrown here with its text.
std::vector<CCodeRecord> ReadJetInChild(const std::function<std::vector<CCodeRecord>()>& read, std::size_t maxBytes,
                                        std::chrono::milliseconds time, const std::string& what);

} // namespace sivantek

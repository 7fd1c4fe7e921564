// Choosing the reader of the code database by the file's first bytes.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include "platform/base/InputFile.h"

#include <algorithm>
#include <cstring>

namespace sivantek {

// Picks a reader for the code database from the file's contents, whatever its extension.
// OpenCodeDatabase reads up to 32 bytes, ProbeCodeFile compares them with the known signatures,
// and the matching reader then opens the file by its path. Jet 3 and Jet 4 share one reader, and
// an unknown kind is refused with an exception.
CodeFileKind ProbeCodeFile(const std::uint8_t* bytes, std::size_t size)
{
    static constexpr char kSqlite[] = "SQLite format 3"; // with its zero: 16 bytes
    if (size >= sizeof kSqlite && std::memcmp(bytes, kSqlite, sizeof kSqlite) == 0)
        return CodeFileKind::Sqlite;
    static constexpr char kJet[] = "Standard Jet DB";
    // The signature and its zero fill bytes 4 to 19 and the version is byte 20 (0x14), so at least
    // 21 bytes are needed before any is read.
    if (size > 0x14 && bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0 &&
        std::memcmp(bytes + 4, kJet, sizeof kJet) == 0) {
        if (bytes[0x14] == 0)
            return CodeFileKind::Jet3;
        if (bytes[0x14] == 1)
            return CodeFileKind::Jet4;
    }
    return CodeFileKind::Unknown;
}

std::string NamedCodeDatabaseText(const std::string& name, std::string_view text)
{
    static constexpr std::string_view kJetFile = "The Jet database file ";
    // With the name a.mdb, "The Jet database file is damaged: x" becomes "The Jet database file
    // a.mdb is damaged: x".
    if (text.starts_with(kJetFile))
        return std::string(kJetFile) + name + " " + std::string(text.substr(kJetFile.size()));
    return "The code database " + name + ": " + std::string(text);
}

std::unique_ptr<CCodeDatabase> OpenCodeDatabase(const std::filesystem::path& file)
{
    std::uint8_t head[32] = {};
    std::size_t got = 0;
    try {
        platform::CInputFile in(file);
        // A shorter file is read just to its end; an empty one gives 0 bytes and is probed as
        // Unknown.
        got = static_cast<std::size_t>(std::min<std::uint64_t>(in.GetSize(), sizeof head));
        in.ReadExact(head, got);
    } catch (const platform::CFileError& e) {
        throw CCodeDatabaseError("The code database " + file.string() + " cannot be read: " + e.GetCause() + ".");
    }
    switch (ProbeCodeFile(head, got)) {
    case CodeFileKind::Sqlite:
        return OpenSqliteCodeDatabase(file);
    case CodeFileKind::Jet3:
    case CodeFileKind::Jet4:
        return OpenJetCodeDatabase(file);
    default:
        throw CCodeDatabaseError("The code database " + file.string() +
                                 " is neither an SQLite 3 nor a Jet 3 or Jet 4 database file.");
    }
}

} // namespace sivantek

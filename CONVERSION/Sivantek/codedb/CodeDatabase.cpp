// Choosing the reader of the code database by the file's first bytes.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include <cstring>
#include <fstream>

namespace sivantek {

CodeFileKind ProbeCodeFile(const std::uint8_t* bytes, std::size_t size)
{
    static constexpr char kSqlite[] = "SQLite format 3"; // with its zero: 16 bytes
    if (size >= sizeof kSqlite && std::memcmp(bytes, kSqlite, sizeof kSqlite) == 0)
        return CodeFileKind::Sqlite;
    static constexpr char kJet[] = "Standard Jet DB";
    if (size > 0x14 && bytes[0] == 0 && bytes[1] == 1 && bytes[2] == 0 && bytes[3] == 0 &&
        std::memcmp(bytes + 4, kJet, sizeof kJet) == 0) {
        if (bytes[0x14] == 0)
            return CodeFileKind::Jet3;
        if (bytes[0x14] == 1)
            return CodeFileKind::Jet4;
    }
    return CodeFileKind::Unknown;
}

std::unique_ptr<CCodeDatabase> OpenCodeDatabase(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::uint8_t head[32] = {};
    if (!in || !in.read(reinterpret_cast<char*>(head), sizeof head)) {
        if (!in.is_open())
            throw CCodeDatabaseError("The code database " + file.string() + " cannot be read.");
    }
    const auto got = static_cast<std::size_t>(in.gcount());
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

// The code database as a Jet 3/4 file: each reading through libmdb runs in a process of its own, so that a damaged file ends only that process.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include "CONVERSION/Sivantek/codedb/JetFileReader.h"

#include "platform/base/FileIO.h"

#include <functional>
#include <string>

namespace sivantek {

namespace {

class CJetCodeDatabase : public CCodeDatabase {
public:
    // name: the file's path, or empty for bytes of no file.
    CJetCodeDatabase(std::vector<std::uint8_t> bytes, std::string name) : m_bytes(std::move(bytes)), m_name(std::move(name))
    {
        Named([this] {
            CheckJetFile(m_bytes.data(), m_bytes.size());
            // The catalogue and the code tables are read now, so that a damaged file shows when it is opened.
            Read([this] {
                CJetFileReader(m_bytes).CheckCodeTables();
                return std::vector<CCodeRecord>{};
            }, "its catalogue and code tables");
        });
    }

    std::vector<CCodeRecord> Run(const CCodeStatement& statement) override
    {
        std::vector<CCodeRecord> records;
        Named([&] {
            records = Read([&] { return CJetFileReader(m_bytes).Run(statement); }, "the table " + statement.GetTableName());
        });
        return records;
    }

private:
    std::vector<CCodeRecord> Read(const std::function<std::vector<CCodeRecord>()>& read, const std::string& what) const
    {
        return ReadJetInChild(read, kJetAnswerBytesPerFileByte * m_bytes.size() + (1u << 20), kJetReadTime, what);
    }

    // Runs work; an error names the file of a path (NamedCodeDatabaseText).
    void Named(const std::function<void()>& work) const
    {
        try {
            work();
        } catch (const CCodeDatabaseError& e) {
            if (m_name.empty())
                throw;
            throw CCodeDatabaseError(NamedCodeDatabaseText(m_name, e.what()));
        }
    }

    std::vector<std::uint8_t> m_bytes;
    std::string m_name;
};

} // namespace

std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(std::vector<std::uint8_t> bytes)
{
    return std::make_unique<CJetCodeDatabase>(std::move(bytes), std::string());
}

std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = platform::ReadFileBytes(file, kMaxJetFileBytes);
    } catch (const std::exception& e) {
        throw CCodeDatabaseError(e.what());
    }
    return std::make_unique<CJetCodeDatabase>(std::move(bytes), file.string());
}

void CheckJetFile(const std::uint8_t* bytes, std::size_t size)
{
    const CodeFileKind kind = ProbeCodeFile(bytes, size);
    if (kind != CodeFileKind::Jet3 && kind != CodeFileKind::Jet4)
        throw CCodeDatabaseError("The file is no Jet 3 or Jet 4 database file.");
    const std::size_t page = kind == CodeFileKind::Jet3 ? 2048 : 4096;
    if (size % page != 0)
        throw CCodeDatabaseError(std::string(kJetFileDamaged) + "its size is no whole number of pages.");
    // The header page, the first usage map and the catalogue's definition on page 2.
    if (size / page < 3)
        throw CCodeDatabaseError(std::string(kJetFileDamaged) + "it is too short to hold its catalogue.");
    if (size > kMaxJetFileBytes)
        throw CCodeDatabaseError("The Jet database file is larger than a code database can be.");
}

} // namespace sivantek

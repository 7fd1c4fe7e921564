// The code database as a Jet 3/4 file: each reading through libmdb runs in a process of its own, so that a damaged file ends only that process.
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include "CONVERSION/Sivantek/codedb/JetFileReader.h"

#include "platform/base/FileIO.h"

namespace sivantek {

namespace {

class CJetCodeDatabase : public CCodeDatabase {
public:
    explicit CJetCodeDatabase(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes))
    {
        CheckJetFile(m_bytes.data(), m_bytes.size());
        // The catalogue is read now, so that a damaged one shows when the file is opened.
        Read([this] {
            const CJetFileReader reader(m_bytes);
            return std::vector<CCodeRecord>{};
        }, "its catalogue");
    }

    std::vector<CCodeRecord> Run(const CCodeStatement& statement) override
    {
        return Read([&] { return CJetFileReader(m_bytes).Run(statement); }, "the table " + statement.GetTableName());
    }

private:
    std::vector<CCodeRecord> Read(const std::function<std::vector<CCodeRecord>()>& read, const std::string& what) const
    {
        return ReadJetInChild(read, kJetAnswerBytesPerFileByte * m_bytes.size() + (1u << 20), kJetReadTime, what);
    }

    std::vector<std::uint8_t> m_bytes;
};

} // namespace

std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(std::vector<std::uint8_t> bytes)
{
    return std::make_unique<CJetCodeDatabase>(std::move(bytes));
}

std::unique_ptr<CCodeDatabase> OpenJetCodeDatabase(const std::filesystem::path& file)
{
    std::vector<std::uint8_t> bytes;
    try {
        bytes = platform::ReadFileBytes(file, kMaxJetFileBytes);
    } catch (const std::exception& e) {
        throw CCodeDatabaseError(e.what());
    }
    return OpenJetCodeDatabase(std::move(bytes));
}

void CheckJetFile(const std::uint8_t* bytes, std::size_t size)
{
    const CodeFileKind kind = ProbeCodeFile(bytes, size);
    if (kind != CodeFileKind::Jet3 && kind != CodeFileKind::Jet4)
        throw CCodeDatabaseError("The file is no Jet 3 or Jet 4 database file.");
    const std::size_t page = kind == CodeFileKind::Jet3 ? 2048 : 4096;
    if (size % page != 0)
        throw CCodeDatabaseError("The Jet database file is damaged: its size is no whole number of pages.");
    // The header page, the first usage map and the catalogue's definition on page 2.
    if (size / page < 3)
        throw CCodeDatabaseError("The Jet database file is damaged: it is too short to hold its catalogue.");
    if (size > kMaxJetFileBytes)
        throw CCodeDatabaseError("The Jet database file is larger than a code database can be.");
}

} // namespace sivantek

// Seeds of the SQLite code database reader: the code database tool's SQLite files, whole and damaged.
#include "tools/codedb/CodeDatabaseWriter.h"

#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    using Row = std::vector<std::optional<std::string>>;
    yq::tools::SCodeTable make{"MAKE", yq::tools::CodeTableColumns("MAKE"), {}};
    make.rows = {Row{"05", "CHEVROLET", "VEHDB", std::nullopt}, Row{std::nullopt, "", "VEHDB", "Pelvic G\x92s"}};
    yq::tools::SCodeTable model{"MODEL", yq::tools::CodeTableColumns("MODEL"), {}};
    model.rows = {Row{"05", "0501", "CAMARO", "VEHDB", std::nullopt}};
    yq::tools::WriteSqliteCodeDatabase(folder / "sqlite-sample", yq::tools::SampleCodeTables());
    yq::tools::WriteSqliteCodeDatabase(folder / "sqlite-small", {make, model});

    // Damaged forms of the small file: cut after its first page, a page size that is none, a page count
    // beyond the file, a write-ahead log asked for, and a schema whose text is not SQL.
    const std::string bytes = platform::ReadFileText(folder / "sqlite-small");
    const std::size_t page = static_cast<unsigned char>(bytes[16]) << 8 | static_cast<unsigned char>(bytes[17]);
    platform::WriteFileAtomic(folder / "sqlite-cut", bytes.substr(0, page));
    std::string damaged = bytes;
    damaged[16] = 0x03;
    damaged[17] = 0x01;
    platform::WriteFileAtomic(folder / "sqlite-page-size", damaged);
    damaged = bytes;
    damaged[28] = 0x7F;
    platform::WriteFileAtomic(folder / "sqlite-page-count", damaged);
    damaged = bytes;
    damaged[18] = damaged[19] = 2;
    platform::WriteFileAtomic(folder / "sqlite-wal", damaged);
    damaged = bytes;
    if (const std::size_t at = damaged.find("CREATE TABLE"); at != std::string::npos)
        damaged.replace(at, 12, "CREATE TABEL");
    platform::WriteFileAtomic(folder / "sqlite-schema", damaged);
    return 0;
}

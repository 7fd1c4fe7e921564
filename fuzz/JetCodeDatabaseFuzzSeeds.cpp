// Seeds of the Jet code database reader: the Jet 4 files the code database tool writes, whole and damaged, Jet 3
// and Jet 4 headers over empty pages, the damaged files fuzzing found (kept in data/JetCodeDatabase), and answers
// of the reading process.
#include "CONVERSION/Sivantek/codedb/JetFileReader.h"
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
    const auto image = [](char version, std::size_t page, std::size_t pages) {
        std::string bytes(page * pages, '\0');
        bytes[1] = 1;
        bytes.replace(4, 15, "Standard Jet DB");
        bytes[0x14] = version;
        // A table definition page where the catalogue is looked for, and a data page after it.
        bytes[2 * page] = 2;
        bytes[2 * page + 1] = 1;
        if (pages > 3) {
            bytes[3 * page] = 1;
            bytes[3 * page + 1] = 1;
            bytes[3 * page + 4] = 2;
        }
        return bytes;
    };
    platform::WriteFileAtomic(folder / "jet4-empty", image(1, 4096, 3));
    platform::WriteFileAtomic(folder / "jet4-pages", image(1, 4096, 5));
    platform::WriteFileAtomic(folder / "jet3-pages", image(0, 2048, 5));
    platform::WriteFileAtomic(folder / "jet4-pages-cut", image(1, 4096, 5).substr(0, 4096 * 4 + 100));

    // The tool's files: the sample code tables, and a small one with nulls, an empty text and a memo column.
    using Row = std::vector<std::optional<std::string>>;
    yq::tools::SCodeTable make{"MAKE", yq::tools::CodeTableColumns("MAKE"), {}};
    make.rows = {Row{"05", "CHEVROLET", "VEHDB", std::nullopt}, Row{std::nullopt, "", "VEHDB", "Pelvic G\x92s"},
                 Row{"L1", std::string(300, 'L'), "VEHDB", ""}};
    yq::tools::SCodeTable model{"MODEL", yq::tools::CodeTableColumns("MODEL"), {}};
    model.rows = {Row{"05", "0501", "CAMARO", "VEHDB", std::nullopt}};
    const std::filesystem::path sample = folder / "jet4-sample";
    const std::filesystem::path small = folder / "jet4-small";
    yq::tools::WriteJetCodeDatabase(sample, yq::tools::SampleCodeTables());
    yq::tools::WriteJetCodeDatabase(small, {make, model});

    // Damaged forms of the small file: a column count beyond the definition, a usage map pointer to a page
    // that is not there, a row offset out of its page, a page of maps without rows, and a cut file.
    const std::string bytes = platform::ReadFileText(small);
    std::string damaged = bytes;
    damaged[3 * 4096 + 45] = static_cast<char>(0xFF); // MAKE's column count
    platform::WriteFileAtomic(folder / "jet4-columns", damaged);
    damaged = bytes;
    damaged[3 * 4096 + 56] = 0x7F; // MAKE's usage map on page 0x7F..
    platform::WriteFileAtomic(folder / "jet4-map", damaged);
    damaged = bytes;
    damaged[4 * 4096 + 14] = static_cast<char>(0xF0); // the first row of MAKE's data page
    damaged[4 * 4096 + 15] = 0x0F;
    platform::WriteFileAtomic(folder / "jet4-row", damaged);
    damaged = bytes;
    damaged[4096 + 12] = 0; // the page of usage maps without rows
    platform::WriteFileAtomic(folder / "jet4-maps", damaged);
    platform::WriteFileAtomic(folder / "jet4-cut", bytes.substr(0, 4 * 4096));
    // Structures that name pages past the end: MAKE's definition continued there, a bit of its usage map.
    damaged = bytes;
    damaged[3 * 4096 + 4] = 0x7F;
    platform::WriteFileAtomic(folder / "jet4-next-page", damaged);
    damaged = bytes;
    const std::size_t makeMap = 4096 + ((bytes[4096 + 18] & 0xFF) | (bytes[4096 + 19] & 0x1F) << 8);
    damaged[makeMap + 6] = 0x40;
    platform::WriteFileAtomic(folder / "jet4-map-bit", damaged);

    // Files on which libmdb read past its page buffer (rows whose offsets carry flags, cracked where the
    // offset pointed without them removed).
    for (const auto& found : std::filesystem::directory_iterator(YQ_JET_FUZZ_DATA))
        std::filesystem::copy_file(found.path(), folder / found.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);

    platform::WriteFileAtomic(folder / "answer-rows",
                              sivantek::EncodeJetAnswer({{"05", "CHEVROLET", std::nullopt}, {"", "x", "caf\xe9"}}));
    platform::WriteFileAtomic(folder / "answer-none", sivantek::EncodeJetAnswer({}));
    platform::WriteFileAtomic(folder / "answer-error",
                              sivantek::EncodeJetError("The table ZORVADB_X is not in the code database."));
    return 0;
}

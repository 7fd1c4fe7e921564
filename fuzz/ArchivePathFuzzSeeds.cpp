// Writes the seed corpus of ArchivePathFuzz: a database letter, then a path text or a test number.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::pair<const char*, std::string> seeds[] = {
        {"structured.bin", "VQ:\\evdata\\vehdb\\V0100\\V00101\\V00101.ev5"},
        {"slashes.bin", "Bq:/evdata/biodb/B0200/B00201/b00201.EV5"},
        {"flat.bin", "CC00301.ev5"},
        {"number.bin", "V101"},
        {"blanks.bin", "S  12 .x.y"},
        {"dots.bin", "V..\\..\\.."},
    };
    for (const auto& [name, text] : seeds)
        platform::WriteFileAtomic(folder / name, text);
    return 0;
}

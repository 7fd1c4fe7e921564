// Seeds of the Jet code database reader: Jet 3 and Jet 4 headers over empty and damaged pages.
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
    platform::WriteFileAtomic(folder / "jet4-cut", image(1, 4096, 5).substr(0, 4096 * 4 + 100));
    return 0;
}

// Writes the seed corpus of ProfileFuzz: profiles with drives and settings, each with a path text after a NUL.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::string& profile, const std::string& path) {
        platform::WriteFileAtomic(folder / name, profile + std::string(1, '\0') + path);
    };
    write("drives.bin", "[Drives]\r\nQ=/srv/archive\r\nr=/mnt/uds\r\n\r\n[WebService]\r\nAddress=https://data.example.org\r\n",
          "Q:\\evdata\\vehdb\\V0100\\V00101\\V00101.ev5");
    write("default.bin", "; comment\n[Section]\n@Default=unnamed\n[Settings]\nCount=42\n", "R:/uds/vehdb/..\\x.uds");
    write("relative.bin", "[Drives]\nC=relative/folder\n", "\\temp\\vostrane_temp");
    write("broken.bin", "[Drives\nQ=\n=value\n[]\nQ= spaced \n", "q:");
    return 0;
}

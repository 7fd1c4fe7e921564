// Writes the seed corpus of RecordRowsFuzz: rows of the vehicle test and vehicle tables, plain and odd.
#include "platform/base/FileIO.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

std::string Integer(std::int64_t v)
{
    std::string s(1, '\x01');
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
    return s;
}

std::string Real(double v)
{
    std::string s(1, '\x02');
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
    return s;
}

std::string Text(const std::string& v) { return std::string(1, '\x03') + char(v.size()) + v; }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    platform::WriteFileAtomic(folder / "test.bin", "\x00" + Integer(101) + Text("FRONTAL NCAP") + Text("2004-02-29 00:00:00") +
                                                       Real(56.3) + std::string(20, '\x00'));
    platform::WriteFileAtomic(folder / "odd-test.bin", "\x00" + Real(4800.5) + Text("12a") + Text("2004-02-30") +
                                                           Text("fast") + Integer(-1) + Real(1e300));
    platform::WriteFileAtomic(folder / "vehicle.bin", "\x01" + Integer(101) + Integer(1) + Text("TOYOTA") + Real(4800.5) +
                                                          Integer(std::int64_t{1} << 40));
    return 0;
}

// Writes the seed corpus of InflateFileFuzz: whole, empty, cut and dictionary streams.
#include "platform/base/FileIO.h"

#include <zlib.h>

#include <filesystem>
#include <string>

namespace {

// Sizes the buffer by zlib's worst-case bound; compress2 then replaces size with the real length,
// and the resize cuts the unused zeros that would otherwise follow the stream.
std::string Compress(const std::string& data, int level)
{
    uLongf size = compressBound(data.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()), data.size(), level);
    out.resize(size);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::string list = "TSTNO|MAKE|MODEL\r\n1234|ACME|ROADSTER\r\n1235|ACME|WAGON\r\n";
    const std::string whole = Compress(list, 9);
    platform::WriteFileAtomic(folder / "list", whole);
    platform::WriteFileAtomic(folder / "stored", Compress(list, 0));
    platform::WriteFileAtomic(folder / "empty", Compress("", 6));
    platform::WriteFileAtomic(folder / "cut", whole.substr(0, whole.size() / 2));
    platform::WriteFileAtomic(folder / "trailing", whole + "more");
    // 0x78BB is 30907, or 31 * 997, so the zlib header check holds, while bit 0x20 of 0xBB
    // announces a preset dictionary whose id is the next four bytes. The explicit length 6 keeps
    // the zero bytes, and substr(2) drops the old header.
    platform::WriteFileAtomic(folder / "dictionary", std::string("\x78\xBB\x00\x00\x00\x01", 6) + whole.substr(2));
    return 0;
}

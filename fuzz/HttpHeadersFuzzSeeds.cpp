// Writes the seed corpus of HttpHeadersFuzz: typical and odd answer header blocks and addresses.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    // The odd blocks carry two differing lengths under names that differ only in case, a folded
    // field line, bare LF line ends, and the length 18446744073709551616, which is 2^64 and one
    // more than 64 bits hold.
    const char* seeds[] = {
        "HTTP/1.1 200 OK\r\nContent-Type: TEXT/PLAIN\r\nContent-Length: 11\r\n\r\n",
        "HTTP/1.1 404 Not Found\r\ncontent-length: 5\r\nContent-Length: 6\r\n\r\n",
        "HTTP/1.0 500\nContent-Type: ERROR\n folded\nContent-Length: 18446744073709551616\n\n",
        "https://data.example.org:8443/database/QWT/transfer.aspx?DATABASE=vehdb&FORMAT=DFL",
        "http://[::1]:80",
    };
    int n = 0;
    // The std::string ends at the terminating NUL, which is not written to the file.
    for (const char* seed : seeds)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), std::string(seed));
    return 0;
}

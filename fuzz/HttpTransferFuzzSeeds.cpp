// Writes the seed corpus of HttpTransferFuzz: answers with and without lengths, interim answers, chunks.
#include "platform/base/FileIO.h"

#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, char limit, const std::string& headers, const std::string& body) {
        // The braces make a string of these two characters; round brackets would mean a repeat
        // count. The target multiplies the first by 16, so 4 allows 64 body bytes, and the low bit
        // of the second makes it call Ended.
        std::string bytes{limit, '\x01'};
        bytes += headers;
        // Body pieces of up to eight bytes, each after its length byte.
        for (std::size_t at = 0; at < body.size(); at += 8) {
            const std::string piece = body.substr(at, 8);
            // The target reads this byte modulo 64 and adds 1, hence the size less one: an 11-byte
            // body becomes pieces of 8 and 3 bytes behind the bytes 7 and 2.
            bytes += static_cast<char>(piece.size() - 1);
            bytes += piece;
        }
        platform::WriteFileAtomic(folder / name, bytes);
    };
    write("length.bin", 4, "HTTP/1.1 200 OK\r\nContent-Length: 11\r\nContent-Type: TEXT/PLAIN\r\n\r\n", "12345|NCAP\n");
    write("short.bin", 4, "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n", "12345|NCAP\n");
    write("long.bin", 4, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n", "12345|NCAP\n");
    // With no declared length only the limit can stop this body: 40 bytes against 16.
    write("no-length.bin", 1, "HTTP/1.1 200 OK\r\n\r\n", std::string(40, 'x'));
    write("interim.bin", 2, "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n", "body");
    // The declared length is more than 64 bits can hold, so it cannot be read as a plain number.
    write("over-limit.bin", 1, "HTTP/1.1 200 OK\r\ncontent-length: 99999999999999999999\r\n\r\n", "x");
    write("lf-only.bin", 3, "HTTP/1.0 404 Not Found\nContent-Length: 5\n\n", "gone.");
    return 0;
}

// Inflating one zlib stream from file to file, in 16 KiB chunks, through a temporary output file.
#include "CONVERSION/Vostrane/InflateFile.h"

#include "platform/base/FileIO.h"

#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Streams a file through zlib with three scope-bound owners: the input descriptor, the output
// writer and the inflate state. Each chunk read feeds an inner loop that drains zlib before the
// next read, and every piece drained is checked against the byte limit before it is written. Any
// failure is thrown, so the function leaves before Commit, the last step.
constexpr std::size_t kChunk = 16384;

// InflateFile folds inflate's stream error into the data error, so the compression level text can
// only come from a failed inflateInit.
const char* Describe(int zlibResult)
{
    switch (zlibResult) {
    case Z_VERSION_ERROR:
        return "zlib version mismatch!";
    case Z_MEM_ERROR:
        return "out of memory";
    case Z_STREAM_ERROR:
        return "invalid compression level";
    default:
        return "invalid or incomplete deflate data";
    }
}

class CInflater {
public:
    CInflater()
    {
        // The zeroed m_stream gives zlib null allocator fields, which select its default
        // allocators. If this throws, the destructor does not run.
        const int rc = inflateInit(&m_stream);
        if (rc != Z_OK)
            throw CInflateError(Describe(rc));
    }
    // A copy would make two destructors end the same zlib state.
    CInflater(const CInflater&) = delete;
    CInflater& operator=(const CInflater&) = delete;
    ~CInflater() { inflateEnd(&m_stream); }
    z_stream& Stream() { return m_stream; }

private:
    z_stream m_stream{};
};

class CInput {
public:
    explicit CInput(const std::filesystem::path& file) : m_file(file), m_fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
    {
        // Throwing here skips the destructor, so a descriptor of -1 is never closed.
        if (m_fd < 0)
            Fail("Cannot open");
    }
    CInput(const CInput&) = delete;
    CInput& operator=(const CInput&) = delete;
    ~CInput() { ::close(m_fd); }

    std::size_t Read(unsigned char* buffer, std::size_t size)
    {
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, size);
            // A short count is normal, and 0 means end of file.
            if (n >= 0)
                return static_cast<std::size_t>(n);
            // A signal that interrupts the read is no failure, so the read is repeated.
            if (errno != EINTR)
                Fail("Cannot read");
        }
    }

private:
    [[noreturn]] void Fail(const char* what)
    {
        throw platform::CFileError(std::string(what) + " \"" + m_file.string() + "\": " + std::strerror(errno));
    }

    std::filesystem::path m_file;
    int m_fd;
};

} // namespace

void InflateFile(const std::filesystem::path& input, const std::filesystem::path& output, std::uint64_t maxBytes)
{
    std::uint64_t written = 0;
    // The input is opened before the writer exists, so a missing input fails first.
    CInput in(input);
    platform::CAtomicFileWriter out(output);
    CInflater inflater;
    z_stream& stream = inflater.Stream();
    unsigned char inBuffer[kChunk];
    unsigned char outBuffer[kChunk];
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        const std::size_t got = in.Read(inBuffer, kChunk);
        if (got == 0)
            break;
        stream.next_in = inBuffer;
        stream.avail_in = static_cast<uInt>(got);
        // A full output buffer may mean zlib holds more. A chunk inflating to 40000 bytes takes
        // three rounds: 16384, 16384 and 7232. If the last round fills the buffer exactly, the
        // extra call may return Z_BUF_ERROR with nothing produced, which is harmless.
        do {
            stream.next_out = outBuffer;
            stream.avail_out = kChunk;
            rc = inflate(&stream, Z_NO_FLUSH);
            // A stream that asks for a preset dictionary cannot be inflated here.
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR)
                throw CInflateError(Describe(rc == Z_MEM_ERROR ? rc : Z_DATA_ERROR));
            const std::size_t produced = kChunk - stream.avail_out;
            // Since written never exceeds maxBytes, this subtraction cannot wrap, while a sum
            // could. With a limit of 20000 and 16384 written, 3616 bytes still fit.
            if (produced > maxBytes - written)
                throw CInflateError("the inflated data exceeds the limit of " + std::to_string(maxBytes) + " bytes");
            written += produced;
            out.Write(outBuffer, produced);
        } while (stream.avail_out == 0 && rc != Z_STREAM_END);
    }
    // Input that ends before the stream does is incomplete data.
    if (rc != Z_STREAM_END)
        throw CInflateError(Describe(Z_DATA_ERROR));
    out.Commit();
}

// Zlib streams for the tests, as the web service sends test lists and test texts.
#pragma once

#include <zlib.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace yq::test {

// The bytes as one zlib stream.
inline std::string Compress(const std::string& data)
{
    uLongf size = compressBound(data.size());
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                  data.size(), 9) != Z_OK)
        throw std::runtime_error("compress2 failed");
    out.resize(size);
    return out;
}

// The bytes as one zlib stream whose first stored bytes are kept as they are
// (a stream compressed no further than its size allows), the rest deflated.
inline std::string CompressStoringFirst(const std::string& data, std::size_t stored)
{
    z_stream z{};
    if (deflateInit(&z, Z_NO_COMPRESSION) != Z_OK)
        throw std::runtime_error("deflateInit failed");
    std::string out(compressBound(data.size()) + stored / 16 + 1024, '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(stored);
    bool done = deflate(&z, Z_NO_FLUSH) == Z_OK && deflateParams(&z, 9, Z_DEFAULT_STRATEGY) == Z_OK;
    z.avail_in += static_cast<uInt>(data.size() - stored);
    done = done && deflate(&z, Z_FINISH) == Z_STREAM_END;
    out.resize(z.total_out);
    deflateEnd(&z);
    if (!done)
        throw std::runtime_error("deflate failed");
    return out;
}

} // namespace yq::test

// Zlib streams for the tests, as the web service sends test lists and test texts.
#pragma once

#include <zlib.h>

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

} // namespace yq::test

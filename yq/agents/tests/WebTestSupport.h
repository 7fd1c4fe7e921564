// Helpers of the web agent's tests: temporary folders and zlib streams.
#pragma once

#include <zlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace yq::test {

// A fresh folder, removed with everything in it at the end.
struct CTempFolder {
    std::filesystem::path m_path;
    explicit CTempFolder(const std::string& name = "web")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("mkdtemp failed");
        m_path = pattern;
    }
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    ~CTempFolder() { std::filesystem::remove_all(m_path); }
};

// The bytes as one zlib stream, as the service sends lists and test texts.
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

// The UDS-1992 file-level fields of the signal buffer model and the float-format codes.
#include "DB APP/Quorlex/signalbuffer/UdsFileInfo.h"

#include <cstring>

namespace quorlex {

// Holds the file header fields and works out two float format codes, the host's from the bytes of
// a probe value and the file's from NUMFORM. Clear writes the host's format name into NUMFORM, so
// a fresh object describes a file in the host's own format. Each code is kept once found, so
// NUMFORM has to be set before the file format is first asked for.
CUdsFileInfo& CUdsFileInfo::operator=(const CUdsFileInfo& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CUdsFileInfo::Clear()
{
    m_fileId = CWString("UDS-1992");
    m_FILEVER = CWInt(1);
    m_FILEFORM = CWString("X-Y");
    // The constructor can call this because the member initializer has already set the host code
    // to unknown, which makes the probe run.
    m_NUMFORM = CWString(GetHostNumberFormatText());
    m_DIMSYS = CWString("MET");
}

void CUdsFileInfo::Copy(const CUdsFileInfo& other)
{
    m_fileId = other.m_fileId;
    m_FILEVER = other.m_FILEVER;
    m_FILEFORM = other.m_FILEFORM;
    m_NUMFORM = other.m_NUMFORM;
    m_DIMSYS = other.m_DIMSYS;
}

int CUdsFileInfo::FloatFormatOfBytes(const unsigned char b[4])
{
    const auto is = [b](int b0, int b1, int b2, int b3) { return b[0] == b0 && b[1] == b1 && b[2] == b2 && b[3] == b3; };
    if (is(0xC7, 0xC0, 0x9A, 0x35))
        return 1;
    if (is(0x35, 0x9A, 0xC0, 0xC7))
        return 2;
    if (is(0x9A, 0x36, 0xC7, 0xC0))
        return 3;
    return kUnknownFormat;
}

int CUdsFileInfo::GetHostFloatFormat()
{
    if (m_hostFormat == kUnknownFormat) {
        // As an IEEE single this value is 359AC0C7. Its four bytes all differ, so each byte order
        // shows its own sequence.
        const float probe = 1.153e-6f;
        unsigned char bytes[4];
        std::memcpy(bytes, &probe, 4);
        m_hostFormat = FloatFormatOfBytes(bytes);
    }
    return m_hostFormat;
}

namespace {

std::string FormatText(int code, const char* unknown)
{
    switch (code) {
    case 1:
        return "IEEE";
    case 2:
        return "SUN";
    case 3:
        return "VAX";
    default:
        // The caller supplies this text because the host and the file spell the unknown format
        // differently.
        return unknown;
    }
}

} // namespace

std::string CUdsFileInfo::GetHostNumberFormatText()
{
    return FormatText(GetHostFloatFormat(), "UKNOWN");
}

int CUdsFileInfo::GetFileFloatFormat()
{
    if (m_fileFormat == kUnknownFormat) {
        if (m_NUMFORM == CWString("IEEE"))
            m_fileFormat = 1;
        else if (m_NUMFORM == CWString("VAX"))
            m_fileFormat = 3;
        else if (m_NUMFORM == CWString("SUN"))
            m_fileFormat = 2;
    }
    // A NUMFORM that matches none of the names leaves the code at 4, so the next call compares
    // again.
    return m_fileFormat;
}

std::string CUdsFileInfo::GetFileNumberFormatText()
{
    return FormatText(GetFileFloatFormat(), "UNKNOWN");
}

} // namespace quorlex

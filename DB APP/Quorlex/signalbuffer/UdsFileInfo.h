// The file-level header fields of a UDS-1992 channel file in the signal buffer model, with the host's and the file's float formats.
#pragma once

#include "DB APP/Quorlex/signalbuffer/WInt.h"
#include "DB APP/Quorlex/signalbuffer/WString.h"

#include <string>

namespace quorlex {

class CUdsFileInfo {
public:
    // Codes: 1 IEEE least significant byte first, 2 IEEE most significant byte first (SUN), 3 VAX, 4 not known.
    static constexpr int kUnknownFormat = 4;

    CUdsFileInfo() { Clear(); }
    CUdsFileInfo(const CUdsFileInfo& other) { Copy(other); }
    ~CUdsFileInfo() = default;

    CUdsFileInfo& operator=(const CUdsFileInfo& other);
    // "UDS-1992", 1, "X-Y", the host's format name, "MET".
    void Clear();
    // The five fields; each object keeps its own two codes.
    void Copy(const CUdsFileInfo& other);

    void SetFileId(CWString value) { m_fileId = value; }
    void SetFILEVER(CWInt value) { m_FILEVER = value; }
    void SetFILEFORM(CWString value) { m_FILEFORM = value; }
    void SetNUMFORM(CWString value) { m_NUMFORM = value; }
    void SetDIMSYS(CWString value) { m_DIMSYS = value; }
    CWString& NumFormField() { return m_NUMFORM; }
    const CWString& GetFileId() const { return m_fileId; }
    const CWInt& GetFILEVER() const { return m_FILEVER; }
    const CWString& GetFILEFORM() const { return m_FILEFORM; }
    const CWString& GetNUMFORM() const { return m_NUMFORM; }
    const CWString& GetDIMSYS() const { return m_DIMSYS; }

    // Found once from the bytes of the float 1.153e-6 and kept.
    int GetHostFloatFormat();
    // "IEEE", "SUN", "VAX", or "UKNOWN" as the system has always spelled it for the host.
    std::string GetHostNumberFormatText();
    // Found from NUMFORM ("IEEE", "VAX", "SUN", exact) and kept once found.
    int GetFileFloatFormat();
    std::string GetFileNumberFormatText();
    // The code of four float bytes in memory order: C7 C0 9A 35 gives 1, 35 9A C0 C7 2, 9A 36 C7 C0 3, else 4.
    static int FloatFormatOfBytes(const unsigned char bytes[4]);

private:
    int m_fileFormat{kUnknownFormat};
    int m_hostFormat{kUnknownFormat};
    CWString m_fileId;
    CWInt m_FILEVER;
    CWString m_FILEFORM;
    CWString m_NUMFORM;
    CWString m_DIMSYS;
};

} // namespace quorlex

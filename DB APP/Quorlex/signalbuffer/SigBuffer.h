// The signal buffer: one test's information, every kind of information record with a current record, its curves and its messages.
#pragma once

#include "DB APP/Quorlex/signalbuffer/Curve.h"
#include "DB APP/Quorlex/signalbuffer/ErrorContainer.h"
#include "DB APP/Quorlex/signalbuffer/RecordVectors.h"
#include "DB APP/Quorlex/signalbuffer/TestInfo.h"
#include "DB APP/Quorlex/signalbuffer/UdsFileInfo.h"

#include <string>

namespace quorlex {

// Record kinds: 1 instrument, 2 occupant, 3 occupant injury, 4 vehicle, 5 restraint, 6 chest
// band gauge, 7 chest band, 8 rib, 9 component, 10 configuration, 11 anthropometry, 12 biological
// occupant, 13 barrier; 0 names the test information for the occupant type only. An unknown
// kind changes nothing; counts and current indexes of it answer -1, getters an empty field.
// The getters copy into one scratch field per value kind and return it, so a later call
// replaces what an earlier one returned. With no current record a setter changes nothing and a
// getter answers an empty field. Nothing throws.
class CSigBuffer : public ESErrorContainer,
                   public CUdsFileInfo,
                   public CTestInfo,
                   public CVehVector,
                   public COccVector,
                   public CBoccVector,
                   public COcciVector,
                   public CRibVector,
                   public CRestVector,
                   public CBarVector,
                   public CChbdVector,
                   public CGaugeVector,
                   public CAnthVector,
                   public CCompVector,
                   public CConfVector,
                   public CInstVector,
                   public CCurveVectors,
                   public CIntrVector {
public:
    static constexpr int kTestKind = 0;
    static constexpr int kInstKind = 1, kOccKind = 2, kOcciKind = 3, kVehKind = 4, kRestKind = 5;
    static constexpr int kGaugeKind = 6, kChbdKind = 7, kRibKind = 8, kCompKind = 9, kConfKind = 10;
    static constexpr int kAnthKind = 11, kBoccKind = 12, kBarKind = 13;

    CSigBuffer() { Clear(); }
    // The other's test information, records, curves and plain texts; the messages and the UDS
    // file information are the new buffer's own.
    CSigBuffer(const CSigBuffer& other);
    CSigBuffer& operator=(const CSigBuffer& other);
    ~CSigBuffer() override { Clear(); }

    // Empties the fields CTestInfo itself declares, every record and curve and the plain texts;
    // the messages, the UDS file information and the intrusion records stay.
    void Clear() override;
    // Clear, then copies of the other's test information (every level), records, curves and plain
    // texts; no kind has a current record after it. A buffer given itself keeps everything.
    void Copy(const CSigBuffer& other);
    // The bases' own copies stay reachable by their argument types.
    using CTestInfo::Copy;
    using CVehVector::Copy;
    using COccVector::Copy;
    using CBoccVector::Copy;
    using COcciVector::Copy;
    using CRibVector::Copy;
    using CRestVector::Copy;
    using CBarVector::Copy;
    using CChbdVector::Copy;
    using CGaugeVector::Copy;
    using CAnthVector::Copy;
    using CCompVector::Copy;
    using CConfVector::Copy;
    using CInstVector::Copy;
    using CIntrVector::Copy;

    void ClearKind(int kind);
    void AddRecord(int kind);
    // New default records at the end, surplus ones removed from the end; a negative count is refused.
    void SetRecordCount(int kind, int count);
    void SetCurrent(int kind, int index);
    int GetCurrent(int kind) const;
    int GetRecordCount(int kind) const;

    // The fields that tie a test's records together, on the current record of the kind.
    void SetVEHNO(CWInt value, int kind);
    void SetCMPNO(CWInt value, int kind);
    void SetCNFNO(CWInt value, int kind);
    void SetCURNO(CWInt value, int kind);
    void SetBANDNO(CWInt value, int kind);
    void SetOCCLOC(CWString value, int kind);
    void SetOCCTYP(CWString value, int kind);
    void SetAIS(CWString value, int kind);
    CWInt& GetVEHNO(int kind);
    CWInt& GetCMPNO(int kind);
    CWInt& GetCNFNO(int kind);
    CWInt& GetCURNO(int kind);
    CWInt& GetBANDNO(int kind);
    CWString& GetOCCLOC(int kind);
    CWString& GetOCCTYP(int kind);
    CWString& GetAIS(int kind);

    // The instrument's UDS file name, built from the test's VERNO letter and TSTNO when it has
    // none yet; an index that names no instrument answers an empty field.
    CWString& GetUdsFileName(int index);
    CWString& GetUdsFileName();

    std::vector<CIntrInfo>& GetIntrusions() { return CIntrVector::Records(); }
    const std::string& GetPlainText1() const { return m_plainText1; }
    const std::string& GetPlainText2() const { return m_plainText2; }
    void SetPlainTexts(std::string first, std::string second);

private:
    // Calls f with the vector of the kind; false for an unknown kind.
    template <class F>
    bool WithKind(int kind, F&& f);
    template <class F>
    bool WithKind(int kind, F&& f) const;
    CWInt& EmptyInt();
    CWString& EmptyText();

    CWString m_scratchText;
    CWInt m_scratchInt;
    std::string m_plainText1, m_plainText2;
};

} // namespace quorlex

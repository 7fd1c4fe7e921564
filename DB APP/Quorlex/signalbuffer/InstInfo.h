// Instrument records of the signal buffer model: shared instrumentation columns, UDS-1992 curve header fields, and the channel's own level.
#pragma once

#include "DB APP/Quorlex/signalbuffer/FieldTable.h"

namespace quorlex {

// Fields without a column code are named after their place (BioField1, UdsField6, Field2, ...).
#define QX_BIOINST_FIELDS(F)                                                                                         \
    F(BioField1, CWString, kBoth) F(BioField2, CWString, kBoth) F(BioField3, CWInt, kBoth)                           \
    F(BioField4, CWInt, kBoth) F(BioField5, CWInt, kBoth) F(BioField6, CWInt, kBoth) F(INSMAN, CWString, kBoth)      \
    F(CALDAT, CWDate, kBoth) F(INSRAT, CWDouble, kBoth) F(BioField10, CWString, kBoth)                               \
    F(BioField11, CWString, kBoth) F(VEHNO, CWInt, kBoth) F(CMPNO, CWInt, kBoth) F(CNFNO, CWInt, kBoth)

// Fields 15 to 17 of the shared level, which the instrument vector forwards nothing to.
#define QX_BIOINST_TAIL_FIELDS(F)                                                                                    \
    F(BioField15, CWString, kBoth) F(BioField16, CWString, kBoth) F(BioField17, CWInt, kBoth)

#define QX_UDSINST_FIELDS(F)                                                                                         \
    F(ICHAN, CWInt, kBoth) F(CHANFORM, CWString, kBoth) F(SENNUM, CWInt, kBoth) F(BANDNO, CWInt, kBoth)              \
    F(GAGNO, CWInt, kBoth) F(UdsField6, CWString, kBoth) F(UdsField7, CWString, kBoth)                               \
    F(UdsField8, CWDouble, kBoth) F(UdsField9, CWDouble, kBoth) F(UdsField10, CWDouble, kBoth)                       \
    F(UdsField11, CWInt, kNeither) F(SCLFAC, CWDouble, kBoth) F(ID1, CWInt, kBoth) F(ID2, CWInt, kNeither)           \
    F(ID3, CWInt, kNeither) F(ID4, CWInt, kNeither) F(ID5, CWInt, kNeither) F(RD1, CWDouble, kBoth)                  \
    F(RD2, CWDouble, kNeither) F(RD3, CWDouble, kNeither) F(RD4, CWDouble, kNeither) F(RD5, CWDouble, kNeither)      \
    F(CD1, CWString, kBoth) F(CD2, CWString, kBoth)

#define QX_INST_FIELDS(F)                                                                                            \
    F(CURNO, CWInt, kBoth) F(Field2, CWString, kBoth) F(Field3, CWString, kBoth) F(Field4, CWString, kBoth)          \
    F(Field5, CWString, kBoth) F(Field6, CWString, kBoth) F(Field7, CWString, kBoth) F(Field8, CWString, kBoth)      \
    F(Field9, CWString, kBoth) F(YUNITS, CWString, kBoth) F(Field11, CWString, kBoth) F(Field12, CWDouble, kBoth)    \
    F(Field13, CWInt, kBoth) F(Field14, CWInt, kBoth) F(Field15, CWInt, kBoth) F(Field16, CWInt, kBoth)              \
    F(Field17, CWDouble, kBoth) F(DASTAT, CWString, kBoth) F(Field19, CWString, kBoth) F(Field20, CWInt, kBoth)      \
    F(Field21, CWString, kBoth) F(Field22, CWString, kBoth) F(Field23, CWString, kBoth) F(Field24, CWString, kBoth)  \
    F(Field25, CWString, kBoth) F(Field26, CWString, kBoth) F(Field27, CWString, kBoth)                              \
    F(UdsFileName, CWString, kBoth) F(Field29, CWString, kNeither) F(Field30, CWString, kBoth)                       \
    F(Field31, CWString, kBoth) F(Field32, CWString, kBoth) F(Field33, CWDouble, kBoth)

// Columns the instrumentation tables of the test databases share. Each level's Clear empties
// that level only; each level's operator= and Copy take that level's class, so a base level's
// assignment copies the base fields alone.
class CBioInstInfo {
public:
    CBioInstInfo() { CBioInstInfo::Clear(); }
    CBioInstInfo(const CBioInstInfo& other) { CBioInstInfo::Copy(other); }
    virtual ~CBioInstInfo() = default;
    virtual CBioInstInfo& operator=(const CBioInstInfo& other);
    virtual void Clear();
    virtual void Copy(const CBioInstInfo& other);
    static const FieldTable<CBioInstInfo>& Fields();

    QX_BIOINST_FIELDS(QX_FIELD_MEMBER)
    QX_BIOINST_TAIL_FIELDS(QX_FIELD_MEMBER)
    QX_BIOINST_FIELDS(QX_FIELD_SETTER)
    QX_BIOINST_TAIL_FIELDS(QX_FIELD_SETTER)
};

// Adds fields of the UDS-1992 curve header. ID2 to ID5, RD2 to RD5 and UdsField11 hold what
// was last set in them.
class CUdsInstInfo : public CBioInstInfo {
public:
    CUdsInstInfo() { CUdsInstInfo::Clear(); }
    CUdsInstInfo(const CUdsInstInfo& other) : CBioInstInfo() { CUdsInstInfo::Copy(other); }
    using CBioInstInfo::operator=;
    using CBioInstInfo::Copy;
    virtual CUdsInstInfo& operator=(const CUdsInstInfo& other);
    void Clear() override;
    virtual void Copy(const CUdsInstInfo& other);
    static const FieldTable<CUdsInstInfo>& Fields();

    QX_UDSINST_FIELDS(QX_FIELD_MEMBER)
    QX_UDSINST_FIELDS(QX_FIELD_SETTER)
};

// The channel: its curve number, codes and UDS file name. A new or cleared level has the plain
// integer -1 and Field33 holding 1; Field29 holds what was last set in it.
class CInstInfo : public CUdsInstInfo {
public:
    CInstInfo() { CInstInfo::Clear(); }
    CInstInfo(const CInstInfo& other) : CUdsInstInfo() { CInstInfo::Copy(other); }
    using CUdsInstInfo::operator=;
    using CUdsInstInfo::Copy;
    virtual CInstInfo& operator=(const CInstInfo& other);
    void Clear() override;
    virtual void Copy(const CInstInfo& other);
    static const FieldTable<CInstInfo>& Fields();

    CWInt& GetCURNO() { return CURNO; }
    // The quantity letter of a units code, the class letter of a data status, the band of a value.
    static char UnitsLetter(const CWString& units);
    static char StatusLetter(const CWString& status);
    static char ValueBandLetter(const CWDouble& value);
    // The letter in lower case, the test number in five digits, "_", CURNO in three, the units and
    // status letters, "0" and ".uds" (v00123_007da0.uds), stored in UdsFileName.
    CWString& BuildUdsFileName(char letter, CWInt testNumber);

    int PlainInt{-1};
    QX_INST_FIELDS(QX_FIELD_MEMBER)
    QX_INST_FIELDS(QX_FIELD_SETTER)
};

} // namespace quorlex

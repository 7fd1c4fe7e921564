// Occupant, restraint, barrier and intrusion records of the signal buffer model.
#pragma once

#include "DB APP/Quorlex/signalbuffer/FieldTable.h"

#include <string>

namespace quorlex {

// Fields of VEHDB.OCC in column order, and the fields no column names (Field4, Field47 to Field72).
// Field4 and HICDTUP hold what was last set in them: Clear and Copy pass them over.
#define QX_OCC_FIELDS(F)                                                                                             \
    F(VEHNO, CWInt, kBoth) F(OCCLOC, CWString, kBoth) F(OCCTYP, CWString, kBoth) F(Field4, CWString, kNeither)       \
    F(OCCAGE, CWInt, kBoth) F(OCCSEX, CWString, kBoth) F(OCCHT, CWInt, kBoth) F(OCCWT, CWInt, kBoth)                 \
    F(MTHCAL, CWString, kBoth) F(DUMSIZ, CWString, kBoth) F(DUMMAN, CWString, kBoth) F(DUMMOD, CWString, kBoth)      \
    F(DUMDSC, CWString, kBoth) F(SEPOSN, CWString, kBoth) F(HIC, CWDouble, kBoth) F(T1, CWDouble, kBoth)             \
    F(T2, CWDouble, kBoth) F(HICDTUP, CWDouble, kNeither) F(CLIP3M, CWDouble, kBoth) F(LFEM, CWInt, kBoth)           \
    F(RFEM, CWInt, kBoth) F(CSI, CWDouble, kBoth) F(LBELT, CWInt, kBoth) F(SBELT, CWInt, kBoth)                      \
    F(TTI, CWDouble, kBoth) F(PELVG, CWDouble, kBoth) F(OCCCOM, CWString, kBoth) F(HH, CWInt, kBoth)                 \
    F(HW, CWInt, kBoth) F(HR, CWInt, kBoth) F(HS, CWInt, kBoth) F(CD, CWInt, kBoth) F(CS, CWInt, kBoth)              \
    F(AD, CWInt, kBoth) F(HD, CWInt, kBoth) F(KD, CWInt, kBoth) F(HB, CWInt, kBoth) F(NB, CWInt, kBoth)              \
    F(CB, CWInt, kBoth) F(KB, CWInt, kBoth) F(CNTRH1, CWString, kBoth) F(CNTRH2, CWString, kBoth)                    \
    F(CNTRC1, CWString, kBoth) F(CNTRC2, CWString, kBoth) F(CNTRL1, CWString, kBoth) F(CNTRL2, CWString, kBoth)      \
    F(Field47, CWString, kBoth) F(Field48, CWString, kBoth) F(Field49, CWString, kBoth) F(Field50, CWDouble, kBoth)  \
    F(Field51, CWDouble, kBoth) F(Field52, CWDouble, kBoth) F(Field53, CWDouble, kBoth) F(Field54, CWInt, kBoth)     \
    F(Field55, CWInt, kBoth) F(Field56, CWDouble, kBoth) F(Field57, CWDouble, kBoth) F(Field58, CWInt, kBoth)        \
    F(Field59, CWInt, kBoth) F(Field60, CWDouble, kBoth) F(Field61, CWDouble, kBoth) F(Field62, CWInt, kBoth)        \
    F(Field63, CWInt, kBoth) F(Field64, CWDouble, kBoth) F(Field65, CWDouble, kBoth) F(Field66, CWString, kBoth)     \
    F(Field67, CWString, kBoth) F(Field68, CWInt, kBoth) F(Field69, CWDouble, kBoth) F(AIS, CWString, kBoth)         \
    F(Field71, CWString, kBoth) F(Field72, CWString, kBoth)

// One occupant of a vehicle test; kind 2.
class COccInfo {
public:
    // The call is qualified because virtual dispatch does not reach a derived class during
    // construction. Clear passes over Field4 and HICDTUP, so those two start as their member
    // declarations leave them.
    COccInfo() { COccInfo::Clear(); }
    // Members are built first and then filled by Copy, so Field4 and HICDTUP do not come across
    // from the source. Declaring this constructor also rules out an implicit move, so a growing
    // vector of these records copies them through here.
    COccInfo(const COccInfo& other) { COccInfo::Copy(other); }
    virtual ~COccInfo() = default;
    virtual COccInfo& operator=(const COccInfo& other);
    virtual void Clear();
    virtual void Copy(const COccInfo& other);
    static const FieldTable<COccInfo>& Fields();

    // The same list expands into members here, setters below and the table in the source file, so
    // a field is added in one place and its third argument decides whether Clear and Copy handle
    // it.
    QX_OCC_FIELDS(QX_FIELD_MEMBER)
    QX_OCC_FIELDS(QX_FIELD_SETTER)
    // The names the signal buffer reaches them by.
    void SetLeadingIntField(CWInt value) { VEHNO = value; }
    // CSigBuffer::SetOCCLOC calls this for kOccKind; it writes the same member as the generated
    // SetOCCLOC.
    void SetText1(CWString value) { OCCLOC = value; }
    void SetText2(CWString value) { OCCTYP = value; }
};

// Columns of BIODB.REST without the test number, then the three only VEHDB.REST has.
#define QX_REST_FIELDS(F)                                                                                            \
    F(RSTNO, CWInt, kBoth) F(RSTTYP, CWString, kBoth) F(RSTTYPD, CWString, kBoth) F(RSTMNT, CWString, kBoth)         \
    F(RSTMNTD, CWString, kBoth) F(DEPLOY, CWString, kBoth) F(DEPLOYD, CWString, kBoth) F(RSTCOM, CWString, kBoth)    \
    F(VEHNO, CWInt, kBoth) F(OCCLOC, CWString, kBoth) F(OCCLOCD, CWString, kBoth)

// One restraint of an occupant; kind 5. The four plain texts are neither cleared nor copied.
class CRestInfo {
public:
    CRestInfo() { CRestInfo::Clear(); }
    // The new record's plain texts are empty whatever the source holds, because Copy leaves them
    // out.
    CRestInfo(const CRestInfo& other) { CRestInfo::Copy(other); }
    virtual ~CRestInfo() = default;
    virtual CRestInfo& operator=(const CRestInfo& other);
    virtual void Clear();
    virtual void Copy(const CRestInfo& other);
    static const FieldTable<CRestInfo>& Fields();

    std::string PlainText1, PlainText2;
    QX_REST_FIELDS(QX_FIELD_MEMBER)
    std::string PlainText3, PlainText4;
    // Generates SetVEHNO and SetOCCLOC too, so SetInt1 and SetText1 are second names for setting
    // the same two members.
    QX_REST_FIELDS(QX_FIELD_SETTER)
    void SetInt1(CWInt value) { VEHNO = value; }
    void SetText1(CWString value) { OCCLOC = value; }
};

// All seven fields are cleared and copied. There is no VEHNO or OCCLOC among them, so the linking
// setters and getters of CSigBuffer have no case for the barrier kind.
#define QX_BAR_FIELDS(F)                                                                                             \
    F(BARRIG, CWString, kBoth) F(BARRIGD, CWString, kBoth) F(BARSHP, CWString, kBoth) F(BARSHPD, CWString, kBoth)    \
    F(BARANG, CWInt, kBoth) F(BARDIA, CWInt, kBoth) F(BARCOM, CWString, kBoth)

// The barrier; kind 13.
class CBarInfo {
public:
    CBarInfo() { CBarInfo::Clear(); }
    CBarInfo(const CBarInfo& other) { CBarInfo::Copy(other); }
    virtual ~CBarInfo() = default;
    virtual CBarInfo& operator=(const CBarInfo& other);
    virtual void Clear();
    virtual void Copy(const CBarInfo& other);
    static const FieldTable<CBarInfo>& Fields();

    // Like the restraint's plain texts, these are absent from the field list that drives Clear and
    // Copy.
    std::string PlainText1, PlainText2;
    QX_BAR_FIELDS(QX_FIELD_MEMBER)
    std::string PlainText3, PlainText4;
    QX_BAR_FIELDS(QX_FIELD_SETTER)
};

// One intrusion measuring point of VEHDB.INTRUSION, as plain values.
class CIntrInfo {
public:
    CIntrInfo() { CIntrInfo::Clear(); }
    // Memberwise copying gives the same result as Copy, which lists all twelve members.
    // CIntrVector::Copy uses this constructor for the records it appends and operator= for those
    // it overwrites.
    CIntrInfo(const CIntrInfo& other) = default;
    virtual ~CIntrInfo() = default;
    virtual CIntrInfo& operator=(const CIntrInfo& other);
    virtual void Clear();
    virtual void Copy(const CIntrInfo& other);

    // Zero is both the starting and the cleared value, so a measured 0 cannot be told from one
    // never set.
    int TSTNO{0}, VEHNO{0}, IPNO{0};
    std::string IPLOC, IPCOM;
    int BIX{0}, BIY{0}, BIZ{0}, AIX{0}, AIY{0}, AIZ{0};
    std::string TSTREF;
};

} // namespace quorlex

// The test header of the signal buffer model, in four levels: SWG, biomechanics, vehicle and the columns all test tables share.
#pragma once

#include "DB APP/Quorlex/signalbuffer/FieldTable.h"

#include <string>

namespace quorlex {

// Each level's Clear empties its own fields only; each level's Copy copies its own level and,
// directly, every level below. A base level's operator= runs the base's Copy, so it carries the
// base levels alone.
#define QX_SWG_FIELDS(F)                                                                                             \
    F(SwgText, CWString, kNeither) F(SwgDate, CWDate, kNeither) F(SwgText1, CWString, kBoth)                        \
    F(SwgText2, CWString, kBoth) F(SwgText3, CWString, kBoth) F(SwgText4, CWString, kBoth)                           \
    F(SwgText5, CWString, kBoth) F(SwgText6, CWString, kBoth)

class CSwgTestInfo {
public:
    CSwgTestInfo() { CSwgTestInfo::Clear(); }
    CSwgTestInfo(const CSwgTestInfo& other) { CSwgTestInfo::Copy(other); }
    virtual ~CSwgTestInfo() = default;
    virtual CSwgTestInfo& operator=(const CSwgTestInfo& other);
    virtual void Clear();
    virtual void Copy(const CSwgTestInfo& other);
    static const FieldTable<CSwgTestInfo>& Fields();

    std::string PlainText; // no operation of the level changes it
    QX_SWG_FIELDS(QX_FIELD_MEMBER)
    QX_SWG_FIELDS(QX_FIELD_SETTER)
};

#define QX_BIOTEST_FIELDS(F)                                                                                         \
    F(TSTCFN, CWString, kBoth) F(TSTCFND, CWString, kBoth) F(RECTYP, CWString, kBoth) F(RECTYPD, CWString, kBoth)    \
    F(LINK, CWString, kBoth) F(LINKD, CWString, kBoth) F(CLSSPD, CWDouble, kBoth) F(IMPANG, CWInt, kBoth)            \
    F(OCCTYP, CWString, kBoth) F(BioInt, CWInt, kBoth)

class CBioTestInfo : public CSwgTestInfo {
public:
    CBioTestInfo() { CBioTestInfo::Clear(); }
    CBioTestInfo(const CBioTestInfo& other) : CSwgTestInfo() { CBioTestInfo::Copy(other); }
    using CSwgTestInfo::operator=;
    using CSwgTestInfo::Copy;
    virtual CBioTestInfo& operator=(const CBioTestInfo& other);
    void Clear() override;
    virtual void Copy(const CBioTestInfo& other);
    static const FieldTable<CBioTestInfo>& Fields();

    QX_BIOTEST_FIELDS(QX_FIELD_MEMBER)
    QX_BIOTEST_FIELDS(QX_FIELD_SETTER)
};

#define QX_VEHTEST_FIELDS(F)                                                                                         \
    F(TSTTYP, CWString, kBoth) F(TSTTYPD, CWString, kBoth) F(TSTCFN, CWString, kBoth) F(TSTCFND, CWString, kBoth)    \
    F(TKSURF, CWString, kBoth) F(TKSURFD, CWString, kBoth) F(TKCOND, CWString, kBoth) F(TKCONDD, CWString, kBoth)    \
    F(RECTYP, CWString, kBoth) F(RECTYPD, CWString, kBoth) F(LINK, CWString, kBoth) F(LINKD, CWString, kBoth)        \
    F(CLSSPD, CWDouble, kBoth) F(IMPANG, CWInt, kBoth) F(OFFSET, CWDouble, kBoth) F(IMPPNT, CWDouble, kBoth)         \
    F(MEASUR, CWString, kBoth) F(MEASURD, CWString, kBoth) F(ExtraText1, CWString, kBoth)                           \
    F(ExtraText2, CWString, kBoth)

// The other columns of the vehicle database's test table. Some codes repeat those of the
// biomechanics level; each level keeps its own field.
class CVehTestInfo : public CBioTestInfo {
public:
    CVehTestInfo() { CVehTestInfo::Clear(); }
    CVehTestInfo(const CVehTestInfo& other) : CBioTestInfo() { CVehTestInfo::Copy(other); }
    using CBioTestInfo::operator=;
    using CBioTestInfo::Copy;
    virtual CVehTestInfo& operator=(const CVehTestInfo& other);
    void Clear() override;
    virtual void Copy(const CVehTestInfo& other);
    static const FieldTable<CVehTestInfo>& Fields();

    std::string VehPlainText; // no operation of the level changes it
    QX_VEHTEST_FIELDS(QX_FIELD_MEMBER)
    QX_VEHTEST_FIELDS(QX_FIELD_SETTER)
};

#define QX_TEST_FIELDS(F)                                                                                            \
    F(TSTNO, CWInt, kBoth) F(VERNO, CWString, kBoth) F(TITLE, CWString, kBoth) F(TSTOBJ, CWString, kBoth)            \
    F(TSTDAT, CWDate, kBoth) F(TSTPRF, CWString, kBoth) F(TSTPRFD, CWString, kBoth) F(CONNO, CWString, kBoth)        \
    F(TSTREF, CWString, kBoth) F(TEMP, CWInt, kBoth) F(TOTCRV, CWInt, kBoth) F(TSTCOM, CWString, kBoth)              \
    F(ExtraText1, CWString, kBoth) F(ExtraText2, CWString, kBoth) F(ExtraText3, CWString, kBoth)                     \
    F(ExtraText4, CWString, kBoth)

// The twelve columns the test tables of the three databases share, and four texts.
class CTestInfo : public CVehTestInfo {
public:
    CTestInfo() { CTestInfo::Clear(); }
    CTestInfo(const CTestInfo& other) : CVehTestInfo() { CTestInfo::Copy(other); }
    using CVehTestInfo::operator=;
    using CVehTestInfo::Copy;
    virtual CTestInfo& operator=(const CTestInfo& other);
    void Clear() override;
    virtual void Copy(const CTestInfo& other);
    static const FieldTable<CTestInfo>& Fields();

    // The test number padded with zeros in front to at least five characters ("00-12" for -12).
    std::string TestNumberText() const;
    CWInt& IntFieldRef() { return TSTNO; }
    CWString& TextFieldRef() { return VERNO; }

    QX_TEST_FIELDS(QX_FIELD_MEMBER)
    QX_TEST_FIELDS(QX_FIELD_SETTER)
};

} // namespace quorlex

// Vehicle records of the signal buffer model: the leading columns of VEHDB.VEH, then the rest of the row.
#pragma once

#include "DB APP/Quorlex/signalbuffer/FieldTable.h"

#include <string>
#include <vector>

namespace quorlex {

// YEAR has its own setter (two-digit years widened); the list gives its place.
#define QX_BASEVEH_FIELDS(F, YEARF)                                                                                  \
    F(VEHNO, CWInt, kBoth) F(MAKE, CWString, kBoth) F(MAKED, CWString, kBoth) F(MODEL, CWString, kBoth)              \
    F(MODELD, CWString, kBoth) YEARF(YEAR, CWInt, kBoth) F(ZORVANO, CWString, kBoth) F(BODY, CWString, kBoth)        \
    F(BODYD, CWString, kBoth) F(VIN, CWString, kBoth) F(ExtraText1, CWString, kBoth)                                 \
    F(ExtraText2, CWString, kNeither) F(ExtraText3, CWString, kNeither)

// The eight description fields keep their values through Clear and Copy.
#define QX_VEH_FIELDS(F)                                                                                             \
    F(ExtraText4, CWString, kBoth) F(ENGINE, CWString, kBoth) F(ENGINED, CWString, kNeither)                         \
    F(ENGDSP, CWDouble, kBoth) F(TRANSM, CWString, kBoth) F(TRANSMD, CWString, kNeither) F(VEHTWT, CWInt, kBoth)     \
    F(CURBWT, CWInt, kBoth) F(WHLBAS, CWInt, kBoth) F(VEHLEN, CWInt, kBoth) F(VEHWID, CWInt, kBoth)                  \
    F(VEHCG, CWInt, kBoth) F(STRSEP, CWString, kBoth) F(STRSEPD, CWString, kNeither) F(COLMEC, CWString, kBoth)      \
    F(COLMECD, CWString, kNeither) F(MODIND, CWString, kBoth) F(MODINDD, CWString, kNeither)                         \
    F(MODDSC, CWString, kBoth) F(BX1, CWInt, kBoth) F(BX2, CWInt, kBoth) F(BX3, CWInt, kBoth) F(BX4, CWInt, kBoth)   \
    F(BX5, CWInt, kBoth) F(BX6, CWInt, kBoth) F(BX7, CWInt, kBoth) F(BX8, CWInt, kBoth) F(BX9, CWInt, kBoth)         \
    F(BX10, CWInt, kBoth) F(BX11, CWInt, kBoth) F(BX12, CWInt, kBoth) F(BX13, CWInt, kBoth) F(BX14, CWInt, kBoth)    \
    F(BX15, CWInt, kBoth) F(BX16, CWInt, kBoth) F(BX17, CWInt, kBoth) F(BX18, CWInt, kBoth) F(BX19, CWInt, kBoth)    \
    F(BX20, CWInt, kBoth) F(BX21, CWInt, kBoth) F(VEHSPD, CWDouble, kBoth) F(CRBANG, CWInt, kBoth)                   \
    F(PDOF, CWInt, kBoth) F(BMPENG, CWString, kBoth) F(BMPENGD, CWString, kNeither) F(SILENG, CWString, kBoth)       \
    F(SILENGD, CWString, kNeither) F(APLENG, CWString, kBoth) F(APLENGD, CWString, kNeither) F(DPD1, CWInt, kBoth)   \
    F(DPD2, CWInt, kBoth) F(DPD3, CWInt, kBoth) F(DPD4, CWInt, kBoth) F(DPD5, CWInt, kBoth) F(DPD6, CWInt, kBoth)    \
    F(VDI, CWString, kBoth) F(LENCNT, CWDouble, kBoth) F(DAMDST, CWInt, kBoth) F(CRHDST, CWInt, kBoth)               \
    F(AX1, CWInt, kBoth) F(AX2, CWInt, kBoth) F(AX3, CWInt, kBoth) F(AX4, CWInt, kBoth) F(AX5, CWInt, kBoth)         \
    F(AX6, CWInt, kBoth) F(AX7, CWInt, kBoth) F(AX8, CWInt, kBoth) F(AX9, CWInt, kBoth) F(AX10, CWInt, kBoth)        \
    F(AX11, CWInt, kBoth) F(AX12, CWInt, kBoth) F(AX13, CWInt, kBoth) F(AX14, CWInt, kBoth) F(AX15, CWInt, kBoth)    \
    F(AX16, CWInt, kBoth) F(AX17, CWInt, kBoth) F(AX18, CWInt, kBoth) F(AX19, CWInt, kBoth) F(AX20, CWInt, kBoth)    \
    F(AX21, CWInt, kBoth) F(CARANG, CWInt, kBoth) F(VEHOR, CWInt, kBoth)

// Declares a vehicle record in two levels whose members, setters and table entries all come from
// the same macro lists, so a column added to a list gets all three at once. The last argument of
// an entry decides whether Clear and Copy touch the field. This empty macro takes YEAR's place
// when the setters are expanded, which leaves the handwritten SetYEAR as its only setter.
#define QX_NO_SETTER(name, type, cover)

// The leading columns, usable as a record of their own and as the base of the full row.
class CBaseVeh {
public:
    CBaseVeh()
    {
        // The qualified name says which level is meant. A virtual call would stop here too, as the
        // derived part does not exist yet during construction.
        CBaseVeh::Clear();
        PlainText2.clear();
    }
    // Members start out default constructed and Copy then fills in what it covers, so ExtraText2,
    // ExtraText3, the plain texts and TextList do not come from the other record.
    CBaseVeh(const CBaseVeh& other) { CBaseVeh::Copy(other); }
    virtual ~CBaseVeh() = default;
    // Runs Copy through the virtual table, also from itself.
    virtual CBaseVeh& operator=(const CBaseVeh& other);
    // Sets PlainInt back to -1 and empties PlainText1 and the covered fields; PlainText2 and
    // TextList stay.
    virtual void Clear();
    virtual void Copy(const CBaseVeh& other);
    static const FieldTable<CBaseVeh>& Fields();

    // 1 to 49 stored plus 2000, 50 to 99 plus 1900 (range 0 to 0); anything else unchanged.
    void SetYEAR(CWInt value);

    std::string PlainText1, PlainText2;
    std::vector<CWString> TextList; // nothing fills it
    // -1 is also the value Clear restores, and Copy carries it over.
    int PlainInt{-1};
    // Both macro parameters are the member macro here, so YEAR is declared like the other columns.
    QX_BASEVEH_FIELDS(QX_FIELD_MEMBER, QX_FIELD_MEMBER)
    QX_BASEVEH_FIELDS(QX_FIELD_SETTER, QX_NO_SETTER)
};

// The full row. Its Copy and operator= are overloads beside the base's, not overrides, so the
// argument's static type decides: given a CBaseVeh they carry the leading columns alone.
class CVehInfo : public CBaseVeh {
public:
    CVehInfo()
    {
        // CVehInfo::Clear leaves the leading columns alone, so each level is emptied by its own
        // call.
        CBaseVeh::Clear();
        CVehInfo::Clear();
    }
    CVehInfo(const CVehInfo& other) : CBaseVeh() { CVehInfo::Copy(other); }
    using CBaseVeh::operator=;
    using CBaseVeh::Copy;
    virtual CVehInfo& operator=(const CVehInfo& other);
    // Through a base pointer this override runs as well and empties this level only; emptying the
    // whole record also takes a qualified call of CBaseVeh::Clear.
    void Clear() override;
    virtual void Copy(const CVehInfo& other);
    static const FieldTable<CVehInfo>& Fields();

    // Emptied by Clear but not carried by Copy.
    std::string PlainText3;
    QX_VEH_FIELDS(QX_FIELD_MEMBER)
    QX_VEH_FIELDS(QX_FIELD_SETTER)
};

} // namespace quorlex

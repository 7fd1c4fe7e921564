// Vehicle records: field tables, clearing and copying by class, and the year setter.
#include "DB APP/Quorlex/signalbuffer/VehInfo.h"

namespace quorlex {

// Clears and copies vehicle records through one field table per level, built on first use, with
// the plain members handled by hand beside it. CVehInfo::Copy carries the leading columns first
// and then its own, while CVehInfo::Clear empties its own level only.
const FieldTable<CBaseVeh>& CBaseVeh::Fields()
{
    using Self = CBaseVeh;
    static const FieldTable<Self> table{QX_BASEVEH_FIELDS(QX_FIELD_ENTRY, QX_FIELD_ENTRY)};
    return table;
}

CBaseVeh& CBaseVeh::operator=(const CBaseVeh& other)
{
    Copy(other);
    return *this;
}

void CBaseVeh::Clear()
{
    PlainInt = -1;
    PlainText1.clear();
    ClearFields(*this, Fields());
}

void CBaseVeh::Copy(const CBaseVeh& other)
{
    // PlainInt is outside the field table, so it needs its own line.
    PlainInt = other.PlainInt;
    CopyFields(*this, other, Fields());
}

void CBaseVeh::SetYEAR(CWInt value)
{
    CWInt year(value);
    if (year.GetValue() <= 99 && year > CWInt(0)) {
        if (year < CWInt(50))
            year + CWInt(2000);
        else
            year + CWInt(1900);
        YEAR = year;
    } else {
        // Zero, negative years and years from 100 up land here, so 2015 is stored as given.
        YEAR = value;
    }
}

const FieldTable<CVehInfo>& CVehInfo::Fields()
{
    using Self = CVehInfo;
    static const FieldTable<Self> table{QX_VEH_FIELDS(QX_FIELD_ENTRY)};
    return table;
}

CVehInfo& CVehInfo::operator=(const CVehInfo& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CVehInfo::Clear()
{
    PlainText3.clear();
    ClearFields(*this, Fields());
}

void CVehInfo::Copy(const CVehInfo& other)
{
    CBaseVeh::Copy(other);
    CopyFields(*this, other, Fields());
}

} // namespace quorlex

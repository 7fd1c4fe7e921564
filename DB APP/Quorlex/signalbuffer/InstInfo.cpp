// Instrument records: the three levels' field tables, clearing and copying, the letters and the UDS file name.
#include "DB APP/Quorlex/signalbuffer/InstInfo.h"

#include "yq/tca/TcaCodes.h"

#include <cctype>
#include <cmath>

namespace quorlex {

// Implements three nested levels of instrument record, each with its own static field table that
// ClearFields and CopyFields work from. Clear stays within one level, while Copy passes on to the
// level below, so copying a CInstInfo carries over all three. The top level also derives single
// letters from units, status and values, and BuildUdsFileName joins the first two with the test
// and curve numbers into the stored name.
const FieldTable<CBioInstInfo>& CBioInstInfo::Fields()
{
    using Self = CBioInstInfo;
    static const FieldTable<Self> table{QX_BIOINST_FIELDS(QX_FIELD_ENTRY) QX_BIOINST_TAIL_FIELDS(QX_FIELD_ENTRY)};
    return table;
}

CBioInstInfo& CBioInstInfo::operator=(const CBioInstInfo& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CBioInstInfo::Clear()
{
    ClearFields(*this, Fields());
}

void CBioInstInfo::Copy(const CBioInstInfo& other)
{
    CopyFields(*this, other, Fields());
}

const FieldTable<CUdsInstInfo>& CUdsInstInfo::Fields()
{
    using Self = CUdsInstInfo;
    static const FieldTable<Self> table{QX_UDSINST_FIELDS(QX_FIELD_ENTRY)};
    return table;
}

CUdsInstInfo& CUdsInstInfo::operator=(const CUdsInstInfo& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CUdsInstInfo::Clear()
{
    ClearFields(*this, Fields());
}

void CUdsInstInfo::Copy(const CUdsInstInfo& other)
{
    // The qualified call picks the lower level's overload; a plain Copy(other) would choose this
    // one again and recurse.
    CBioInstInfo::Copy(other);
    CopyFields(*this, other, Fields());
}

const FieldTable<CInstInfo>& CInstInfo::Fields()
{
    using Self = CInstInfo;
    static const FieldTable<Self> table{QX_INST_FIELDS(QX_FIELD_ENTRY)};
    return table;
}

CInstInfo& CInstInfo::operator=(const CInstInfo& other)
{
    if (&other != this)
        Copy(other);
    return *this;
}

void CInstInfo::Clear()
{
    // ClearFields comes first because Field33 is in the table and is emptied with the rest, so its
    // 1.0 has to be written afterwards. PlainInt is outside the table.
    ClearFields(*this, Fields());
    PlainInt = -1;
    Field33 = CWDouble(1.0);
}

void CInstInfo::Copy(const CInstInfo& other)
{
    PlainInt = other.PlainInt;
    CopyFields(*this, other, Fields());
    CUdsInstInfo::Copy(other);
}

// The same rules as the crash-avoidance module's dimension and status letters.
char CInstInfo::UnitsLetter(const CWString& units)
{
    return yq::tca::DimensionLetter(units.GetValue());
}

char CInstInfo::StatusLetter(const CWString& status)
{
    return yq::tca::StatusLetter(status.GetValue());
}

char CInstInfo::ValueBandLetter(const CWDouble& field)
{
    // Each bound below 1000 belongs to the band above it: 14.9 gives '0', 15 gives 'a' and 999
    // gives 'f'. Negative values also give '0'.
    const double value = field.GetValue();
    if (value < 15)
        return '0';
    if (value < 30)
        return 'a';
    if (value < 60)
        return 'b';
    if (value < 100)
        return 'c';
    if (value < 300)
        return 'd';
    if (value < 500)
        return 'e';
    if (value < 1000)
        return 'f';
    if (value > 1000)
        return 'g';
    return '_'; // exactly 1000, or not a number
}

CWString& CInstInfo::BuildUdsFileName(char letter, CWInt testNumber)
{
    std::string name;
    // tolower needs a value in the unsigned char range, hence the inner cast. With '\0' the name
    // starts at the digits.
    if (letter != '\0')
        name += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    name += testNumber.ToText5();
    name += '_';
    name += CURNO.ToText3();
    name += UnitsLetter(YUNITS);
    name += StatusLetter(DASTAT);
    name += "0.uds";
    UdsFileName = CWString(name);
    return UdsFileName;
}

} // namespace quorlex

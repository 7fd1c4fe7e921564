// The vehicle INST row.
#include "yq/model/veh/Instrumentation.h"

#include "platform/base/AsciiText.h"

#include <string_view>

namespace yq {

// These columns are inherited from the base, so their vehicle defaults have to be set here; VEHNO,
// SENLOC and SENLOCD get theirs from the column list.
veh::CInstrumentation::CInstrumentation()
{
    SetSENTYP("AC");
    SetSENATT("HDCG");
    SetAXIS("XL");
    SetXUNITS("SEC");
    SetYUNITS("G'S");
    SetDELT(0.0001);
    SetDASTAT("AM");
    SetCHSTAT("P");
    SetDatabaseCode(CDatabase::kVehicle);
}

bool veh::CInstrumentation::IsDummyAttachment() const
{
    static constexpr std::string_view kPrefixes[] = {"HD", "NEK", "SHL", "CHST", "RB",  "SP",  "LUMB", "ABD", "PV",
                                                     "SN", "FMR", "KNE", "TB",   "TIB", "ANK", "FO",   "FT"};
    static constexpr std::string_view kWhole[] = {"BAPL", "ESAF", "ESAM", "ESAR"};
    const std::string_view attachment = GetSENATT();
    // A code matches the beginning only: the default HDCG counts through HD. The codes in kWhole
    // must match completely, so BAPL with anything after it does not count.
    for (const std::string_view prefix : kPrefixes)
        if (attachment.size() >= prefix.size() && platform::EqualsNoCaseAscii(attachment.substr(0, prefix.size()), prefix))
            return true;
    for (const std::string_view code : kWhole)
        if (platform::EqualsNoCaseAscii(attachment, code))
            return true;
    return false;
}

bool veh::CInstrumentation::IsSimilarChannel(const CInstrumentation& other) const
{
    // Equal curve numbers decide alone, even between different vehicles, so two rows whose number
    // was never set are similar too. The cheap number checks come before the text comparisons.
    if (GetCURNO() == other.GetCURNO())
        return true;
    if (GetVEHNO() != other.GetVEHNO())
        return false;
    return platform::EqualsNoCaseAscii(GetSENLOC(), other.GetSENLOC()) &&
           platform::EqualsNoCaseAscii(GetSENATT(), other.GetSENATT()) &&
           platform::EqualsNoCaseAscii(GetAXIS(), other.GetAXIS()) &&
           platform::EqualsNoCaseAscii(GetYUNITS(), other.GetYUNITS()) &&
           platform::EqualsNoCaseAscii(GetCHSTAT(), other.GetCHSTAT());
}

YQ_DEFINE_COLUMNS(veh::CInstrumentation, YQ_VEH_INSTRUMENTATION_COLUMNS)

} // namespace yq

// The cells of the signal list's rows and of the summary's rows.
#include "DB APP/Gilvarro/core/SignalListRows.h"

#include "platform/base/NumberText.h"

namespace gilvarro {

namespace {

// The five leading texts come from the caller because they differ by database; the other 16 cells
// are columns read through the common base class, which makes 21.
std::vector<std::string> TitleCells(const yq::CInstrumentation& r, std::string vehno, std::string cmpno,
                                    std::string cnfno, std::string senloc, std::string senlocd)
{
    // A cell belongs to its column by position alone. Every cell is a string, so two swapped
    // entries would still compile and show under the wrong heading.
    return {std::move(vehno), std::move(cmpno), std::move(cnfno), std::move(senloc), std::move(senlocd),
            r.GetSENTYP(),    r.GetSENTYPD(),   r.GetSENATT(),    r.GetSENATTD(),    r.GetAXIS(),
            r.GetAXISD(),     r.GetXUNITS(),    r.GetXUNITSD(),   r.GetXTYPE(),      r.GetYUNITS(),
            r.GetYUNITSD(),   r.GetYTYPE(),     r.GetDASTAT(),    r.GetDASTATD(),    r.GetCHSTAT(),
            r.GetCHSTATD()};
}

} // namespace

std::vector<std::string> SignalListCells(const yq::CInstrumentation& r)
{
    // Test 301 shows as "00301". DELT goes through the general format because one decimal would
    // turn a step such as 0.0001 into 0.0.
    return {yq::ZeroPadded(r.GetTestNumber(), 5),
            std::to_string(r.GetCURNO()),
            std::to_string(r.GetNFP()),
            std::to_string(r.GetNLP()),
            platform::FormatGeneral(r.GetDELT()),
            std::to_string(r.GetPREFIL()),
            platform::FormatFixed(r.GetPREMAX(), 1),
            platform::FormatFixed(r.GetPREMIN(), 1),
            std::to_string(r.GetINSRAT()),
            std::to_string(r.GetCHLMAX()),
            platform::FormatFixed(r.GetINIVEL(), 1),
            r.GetSIGNALNAME(),
            r.GetINSCOM(),
            r.GetINSMAN()};
}

std::vector<std::string> SignalTitleCells(const yq::bio::CInstrumentation& r)
{
    // The empty braces become empty strings that hold the places of VEHNO, CMPNO and CNFNO, so
    // SENLOC stays the fourth cell.
    return TitleCells(r, {}, {}, {}, r.GetSENLOC(), r.GetSENLOCD());
}

std::vector<std::string> SignalTitleCells(const yq::com::CInstrumentation& r)
{
    // Component and configuration numbers fill cells two and three; the vehicle and both location
    // cells stay empty.
    return TitleCells(r, {}, std::to_string(r.GetCMPNO()), std::to_string(r.GetCNFNO()), {}, {});
}

std::vector<std::string> SignalTitleCells(const yq::veh::CInstrumentation& r)
{
    return TitleCells(r, std::to_string(r.GetVEHNO()), {}, {}, r.GetSENLOC(), r.GetSENLOCD());
}

std::vector<std::string> SSummaryRow::Cells() const
{
    // In rows filled by SummaryRows, am and other add up to total.
    return {test,
            std::to_string(total),
            std::to_string(am),
            std::to_string(other),
            std::to_string(unique),
            std::to_string(common),
            std::to_string(shared)};
}

} // namespace gilvarro

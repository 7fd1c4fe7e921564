// Dummy channel rules, prefilter bands and load-cell counts.
#include "DB APP/Hostrel/rules/ChannelRules.h"

#include "DB APP/Hostrel/rules/TextTests.h"

#include "yq/model/veh/Instrumentation.h"

#include <algorithm>
#include <array>

namespace hostrel {

// The rules are independent, so one channel can give several findings. They are collected in f
// first, so that the heading is written once and only if there is a finding. A null channel writes
// nothing.
void VerifyHybridIIIChannel(const std::shared_ptr<const yq::veh::CInstrumentation>& channel, std::ostream& out)
{
    if (!channel)
        return;
    const std::string& attachment = channel->GetSENATT();
    const std::string& type = channel->GetSENTYP();
    const std::string& axis = channel->GetAXIS();
    CFindings f;
    // Equality, not containment: FMRL and FMRR are left alone.
    if (IEquals(attachment, "FMR") && !IEquals(axis, "Z"))
        f << "Sensor Attachment: " << attachment << '\n' << "Femur Channels should have Z axis not " << axis << '\n';
    // Only the start of the axis counts here, unlike the femur rule above, which wants exactly
    // "Z".
    if (IContains(attachment, "KNE") && IContains(type, "DS") && !IStartsWith(axis, "X"))
        f << "Sensor Attachment: " << attachment << " - Knee Displacement should have X Axis not: " << axis << '\n';
    if (IContains(attachment, "TIB") && IContains(type, "LC"))
        f << "Sensor Attachment for Tiba Load Cells: " << attachment << " - Use TBLU, TBLL, TBRU, or TBRL instead\n";
    if (IContains(attachment, "FOT"))
        f << "Sensor Attachment: " << attachment << " - Use FTLR, FTLF, FTRR, or FTRF instead\n";
    // A comment that has both words is reported as foot data only, because FOOT is asked first.
    if (IContains(attachment, "ANK")) {
        if (IContains(channel->GetINSCOM(), "FOOT"))
            f << "Sensor Attachment: " << attachment << " - Check inscom, signal appears to be foot data\n";
        else if (IContains(channel->GetINSCOM(), "TIBIA"))
            f << "Sensor Attachment: " << attachment << " - Check inscom, signal appears to be tibia data.\n";
    }
    if (!f.IsEmpty())
        out << "Verify -- Hybrid3: \n" << f.view();
}

// There is a single rule, so heading and finding are written together without collecting.
void VerifyEuroSidChannel(const std::shared_ptr<const yq::veh::CInstrumentation>& channel, std::ostream& out)
{
    if (channel && IContains(channel->GetSENATT(), "ABDO") && IContains(channel->GetSENTYP(), "LC"))
        out << "Verify -- Euro SID: \n"
            << "Sensor Attachment: " << channel->GetSENATT() << " - Use ESAF, ESAM, ESAR instead\n";
}

// All bounds are exclusive: 100 is recognized, 90 and 110 are not. 1700 itself falls between the
// last two conditions and is refused, while 1699 and 1701 pass.
bool IsRecognizedPrefilter(int prefilter)
{
    return (prefilter > 90 && prefilter < 110) || (prefilter > 280 && prefilter < 320) ||
           (prefilter > 980 && prefilter < 1020) || (prefilter > 1630 && prefilter < 1700) || prefilter > 1700;
}

bool IsAcceptedBarrierLoadCellCount(int count)
{
    // 0 is in the list, so a test without such cells is accepted.
    static constexpr std::array<int, 7> kCounts{0, 6, 36, 128, 134, 144, 528};
    return std::find(kCounts.begin(), kCounts.end(), count) != kCounts.end();
}

bool IsAcceptedVehicleLoadCellCount(int count)
{
    static constexpr std::array<int, 4> kCounts{0, 5, 8, 132};
    return std::find(kCounts.begin(), kCounts.end(), count) != kCounts.end();
}

} // namespace hostrel

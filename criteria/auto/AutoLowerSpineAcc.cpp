// The automatic lower spine acceleration: its row, the run on the struck side, the columns and the query.
#include "criteria/auto/AutoLowerSpineAcc.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kLowerSpine[] = {"SPNL"};
constexpr const char* kLateral[] = {"YL", "YG"};
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kLowerSpine, .sensorType = "AC", .units = "G'S", .axisCodes = kLateral,
     .warning = "SPNL"},
};
constexpr const char* kTitles[] = {"Max Accel", "Time of Max", "IARV"};
const SYqComputedSetup kSetup{
    19, 1, "Corvell.exe", "G'S", "Acceleration G'S", "Lower Spine Acceleration", "Senloc", kTitles, kRules,
    "/CFC180", 7,
};

} // namespace

YqAutoLowerSpineAcc::YqAutoLowerSpineAcc() : YqAutoComputedCriteria(kSetup) {}

bool YqAutoLowerSpineAcc::Run()
{
    m_computation.SetImpactSide(IsLeftSide());
    return m_computation.Compute(*GetSignal(0));
}

std::string YqAutoLowerSpineAcc::GetColumnText(int column) const
{
    switch (column) {
    case 5:
        return ValueText(m_computation.GetPeak());
    case 6:
        return ValueText(m_computation.GetTimeOfPeak());
    case 7:
        return ReferenceText(GetReferenceValue());
    default:
        return GetIdentityText(column);
    }
}

bool YqAutoLowerSpineAcc::WriteSignalCondition(std::ostream& out, int) const
{
    out << " and SenAtt ='SPNL' and sentyp='AC' and yunits='G''S'" << " and axis in ('YL', 'YG') ";
    return true;
}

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
const SYqComputedSetup kSetup{
    19, 1, "Corvell.exe", "G'S", "Acceleration G'S", "Lower Spine Acceleration", kRules, "/CFC180",
};

} // namespace

YqAutoLowerSpineAcc::YqAutoLowerSpineAcc() : YqAutoComputedCriteria(kSetup)
{
    // The reference cell is coloured by the level's magnitude.
    using C = YqAutoLowerSpineAcc;
    SetResultColumns<C>("Senloc", {
        {"Max Accel", [](const C& c) { return c.ValueText(c.m_computation.GetPeak()); }},
        {"Time of Max", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfPeak()); }},
        {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }, ResultColouring},
    });
}

bool YqAutoLowerSpineAcc::Run()
{
    m_computation.SetImpactSide(IsLeftSide());
    return m_computation.Compute(*GetSignal(0));
}

bool YqAutoLowerSpineAcc::WriteSignalCondition(std::ostream& out, int) const
{
    out << " and SenAtt ='SPNL' and sentyp='AC' and yunits='G''S'" << " and axis in ('YL', 'YG') ";
    return true;
}

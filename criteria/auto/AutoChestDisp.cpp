// The automatic chest deflection criterion: the channel, the run, columns and the command line.
#include "criteria/auto/AutoChestDisp.h"

#include "yq/signal/NSignal.h"

namespace {

// Runs the deflection computation on a single chest channel in slot 0 and shows its result, its
// peak and the channel's file name. The success of the computation becomes the computed state of
// the criterion, and both the value and the reference depend on that state, so no separate flag is
// kept.
constexpr const char* kChest[] = {"CHST"};
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kChest, .sensorType = "DS", .axisLetter = 'X', .warning = "{SENATT}"}};

} // namespace

YqAutoChestDisp::YqAutoChestDisp() : YqBelvantis(12)
{
    YqAutoChestDisp::Reset();
    SetSignalCount(1);
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("Millimeters");
    SetCriterionName("Chest Compression");
    using C = YqAutoChestDisp;
    SetResultColumns<C>("Senloc",
                        {{"Chest Deflection", [](const C& c) { return c.ValueText(c.GetValue()); }, YqHeadlineColour<C>},
                         {"Peak Chest", [](const C& c) { return c.ValueText(c.m_computation.GetPeakExtension()); }},
                         // Also before computing.
                         {"File Name", [](const C& c) { return c.GetFileNameText(0); }}});
}

void YqAutoChestDisp::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
}

std::span<const YqChannelRule> YqAutoChestDisp::GetChannelRules() const { return kRules; }

bool YqAutoChestDisp::ComputeTvr()
{
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    // Overwrites the state BeginCompute left. After a failed computation GetValue therefore gives
    // 0 and the reference is unknown, while the messages are still taken below.
    SetComputed(m_computation.Compute(*GetSignal(0)));
    TakeMessages(m_computation);
    return IsComputed();
}

std::optional<double> YqAutoChestDisp::GetReferenceValue() const
{
    return KnownReference(IsComputed(), m_computation.GetIarv());
}

std::vector<std::string> YqAutoChestDisp::GetCommandArguments(int) const { return StandardArguments({"/CFC600"}); }

bool YqAutoChestDisp::WriteSignalCondition(std::ostream& out, int) const
{
    // In a LIKE pattern the underscore stands for exactly one character, so an axis of X and one
    // more character matches and a bare X does not. The index is ignored because slot 0 is the
    // only one.
    out << " and SenAtt = 'CHST' and sentyp='DS' "
        << " and axis like 'X_' ";
    return true;
}

// The automatic chest acceleration criterion: channels, the clip and the cumulative clip, columns and the command line.
#include "criteria/auto/AutoChestAcc.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kChest[] = {"CHST"};
constexpr auto kRules =
    YqThreeAxisRules({.attachments = kChest, .sensorType = "AC", .warning = "{SENATT}, {AXIS} axis"});

} // namespace

YqAutoChestAcc::YqAutoChestAcc() : YqBelvantis(11)
{
    YqAutoChestAcc::Reset();
    SetSignalCount(3);
    SetProgramName("Duvessa.exe");
    SetUnits("G's");
    SetUnitsDescription("G's");
    SetCriterionName("3ms Clip");
    SetColumnTitles("Occloc", {"3ms Clip", "t1", "t2", "Cummulative Clip"});
}

void YqAutoChestAcc::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
    m_cumulativeClip = 0.0;
    m_succeeded = false;
}

std::span<const YqChannelRule> YqAutoChestAcc::GetChannelRules() const { return kRules; }

bool YqAutoChestAcc::ComputeTvr()
{
    m_cumulativeClip = 0.0;
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    if (!IsTruncateMinSet() || GetTruncateMin() < 0.0)
        SetTruncateMin(0.0);
    PassTruncation(m_computation);
    yq::CNSignal& x = *GetSignal(0);
    yq::CNSignal& y = *GetSignal(1);
    yq::CNSignal& z = *GetSignal(2);
    m_succeeded = m_computation.Compute(x, y, z);
    if (m_succeeded && !m_computation.ComputeCumulativeClip(x, y, z, m_cumulativeClip))
        m_cumulativeClip = 0.0;
    TakeMessages(m_computation);
    return IsComputed();
}

double YqAutoChestAcc::GetValue() const { return m_succeeded ? m_computation.GetResult() : 0.0; }

std::optional<double> YqAutoChestAcc::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

std::string YqAutoChestAcc::GetColumnText(int column) const
{
    if (column < kFirstResultColumn)
        return GetIdentityText(column);
    switch (column) {
    case 5:
        return ValueText(GetValue());
    case 6:
        return ValueText(m_succeeded ? m_computation.GetClipStartTime() : 0.0);
    case 7:
        return ValueText(m_succeeded ? m_computation.GetClipEndTime() : 0.0);
    case 8:
        return ValueText(m_cumulativeClip);
    default:
        return {};
    }
}

void YqAutoChestAcc::GetColumnColour(int column, COLORREF& colour) const
{
    colour = kWhite;
    if (IsComputed() && column == kFirstResultColumn)
        colour = GetLimitColour(m_cumulativeClip, GetReferenceValue());
}

std::vector<std::string> YqAutoChestAcc::GetCommandArguments(int) const { return StandardArguments({"/CFC180"}); }

bool YqAutoChestAcc::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt = 'CHST' and sentyp='AC' ";
    WriteAxisPattern(out, index);
    return true;
}

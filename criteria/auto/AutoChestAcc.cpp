// The automatic chest acceleration criterion: channels, the clip and the cumulative clip, columns and the command line.
#include "criteria/auto/AutoChestAcc.h"

#include "yq/signal/NSignal.h"

namespace {

// Runs the 3 ms clip and then the cumulative clip on the three chest accelerations, and hands the
// results to the columns and the command line. The rules fill slots 0 to 2, WriteSignalCondition
// writes the matching condition for each slot, and ComputeTvr reads the slots in the same X, Y, Z
// order. The clip, its times and its reference are read only behind m_succeeded, because the
// computed state does not tell whether the clip itself succeeded.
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
    // The clip's cell is coloured by the cumulative clip, which the chest rule limits.
    SetResultColumns<YqAutoChestAcc>(
        "Occloc",
        {{"3ms Clip", [](const YqAutoChestAcc& c) { return c.ValueText(c.GetValue()); },
          [](const YqAutoChestAcc& c) { return YqColouring{c.m_cumulativeClip, c.GetReferenceValue()}; }},
         {"t1", [](const YqAutoChestAcc& c) { return c.ValueText(c.m_succeeded ? c.m_computation.GetClipStartTime() : 0.0); }},
         {"t2", [](const YqAutoChestAcc& c) { return c.ValueText(c.m_succeeded ? c.m_computation.GetClipEndTime() : 0.0); }},
         {"Cummulative Clip", [](const YqAutoChestAcc& c) { return c.ValueText(c.m_cumulativeClip); }}});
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
    // Cleared before BeginCompute, so a run refused there leaves 0 and no reference instead of the
    // values of an earlier run.
    m_cumulativeClip = 0.0;
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    // This has to come before PassTruncation, which would otherwise hand on the missing or
    // negative limit. A lower limit of -0.02 becomes 0, one of 0.01 stays.
    if (!IsTruncateMinSet() || GetTruncateMin() < 0.0)
        SetTruncateMin(0.0);
    PassTruncation(m_computation);
    yq::CNSignal& x = *GetSignal(0);
    yq::CNSignal& y = *GetSignal(1);
    yq::CNSignal& z = *GetSignal(2);
    m_succeeded = m_computation.Compute(x, y, z);
    // The && keeps the cumulative clip from running after a failed clip. If it fails itself, 0
    // replaces whatever the call left in the output argument.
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

std::vector<std::string> YqAutoChestAcc::GetCommandArguments(int) const { return StandardArguments({"/CFC180"}); }

bool YqAutoChestAcc::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt = 'CHST' and sentyp='AC' ";
    WriteAxisPattern(out, index);
    return true;
}

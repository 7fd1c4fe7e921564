// The automatic skull fracture correlate: channels, the run, columns and the command line.
#include "criteria/auto/AutoSkullFractureCorrelate.h"

#include "criteria/auto/HeadChannels.h"
#include "yq/signal/NSignal.h"

namespace {

// Matches three head acceleration channels to slots 0 to 2, runs one computation on them and reads
// the result columns back from it. The window is held here and handed over on each run, together
// with the truncation limits.
constexpr auto kRules = YqThreeAxisRules({.attachments = kYqHeadAccelerationAttachments,
                                          .sensorType = "AC",
                                          .duplicate = YqChannelRule::EDuplicate::kReplace});

} // namespace

YqAutoSkullFractureCorrelate::YqAutoSkullFractureCorrelate() : YqBelvantis(3)
{
    YqAutoSkullFractureCorrelate::Reset();
    SetSignalCount(3);
    SetProgramName("JURNAK.exe");
    SetCriterionName("Skull Fracture Correlate");
    using C = YqAutoSkullFractureCorrelate;
    SetResultColumns<C>("Senloc", {
        {"SFC", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); }, YqHeadlineColour<C>},
        {"SFC Critical", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
        {"Probability", [](const C& c) { return c.ValueText(c.m_computation.GetProbability()); }},
        {"HIC", [](const C& c) { return c.ValueText(c.m_computation.GetHic().GetResult()); }},
        {"Window Size", [](const C& c) { return c.ValueText(c.m_computation.GetWindow()); }},
        {"t1", [](const C& c) { return c.ValueText(c.m_computation.GetHic().GetT1()); }},
        {"t2", [](const C& c) { return c.ValueText(c.m_computation.GetHic().GetT2()); }},
    });
}

void YqAutoSkullFractureCorrelate::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
    // The computation reads its window in milliseconds.
    m_window = 36.0;
}

std::span<const YqChannelRule> YqAutoSkullFractureCorrelate::GetChannelRules() const { return kRules; }

bool YqAutoSkullFractureCorrelate::ComputeTvr()
{
    // A false answer ends the run here, before the three slots are dereferenced.
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    // The window has to reach the computation before Compute uses it.
    m_computation.SetWindow(m_window);
    SetComputed(m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2)));
    // Messages are taken whether or not the computation succeeded, so those of a failed run are
    // kept too.
    TakeMessages(m_computation);
    return IsComputed();
}

std::optional<double> YqAutoSkullFractureCorrelate::GetReferenceValue() const
{
    // The success flag goes along because a reference counts as known only after a successful run.
    return KnownReference(IsComputed(), m_computation.GetIarv());
}

std::vector<std::string> YqAutoSkullFractureCorrelate::GetCommandArguments(int) const
{
    return StandardArguments({"/SFC", "/CFC1000"});
}

bool YqAutoSkullFractureCorrelate::WriteSignalCondition(std::ostream& out, int index) const
{
    // These conditions have to select the same channels as kRules; the index, 0 to 2, chooses the
    // axis.
    out << " and SenAtt in ('HDCG', 'HD90') and sentyp='AC' AND chstat!='R' ";
    WriteAxisPattern(out, index);
    return true;
}

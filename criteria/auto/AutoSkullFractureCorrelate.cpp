// The automatic skull fracture correlate: channels, the run, columns and the command line.
#include "criteria/auto/AutoSkullFractureCorrelate.h"

#include "criteria/auto/HeadChannels.h"
#include "yq/signal/NSignal.h"

namespace {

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
    SetColumnTitles("Senloc", {"SFC", "SFC Critical", "Probability", "HIC", "Window Size", "t1", "t2"});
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
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    m_computation.SetWindow(m_window);
    SetComputed(m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2)));
    TakeMessages(m_computation);
    return IsComputed();
}

std::optional<double> YqAutoSkullFractureCorrelate::GetReferenceValue() const
{
    return KnownReference(IsComputed(), m_computation.GetIarv());
}

std::string YqAutoSkullFractureCorrelate::GetColumnText(int column) const
{
    if (column < kFirstResultColumn)
        return GetIdentityText(column);
    const YqHicCriteria& hic = m_computation.GetHic();
    switch (column) {
    case 5:
        return ValueText(m_computation.GetResult());
    case 6:
        return ReferenceText(GetReferenceValue());
    case 7:
        return ValueText(m_computation.GetProbability());
    case 8:
        return ValueText(hic.GetResult());
    case 9:
        return ValueText(m_computation.GetWindow());
    case 10:
        return ValueText(hic.GetT1());
    case 11:
        return ValueText(hic.GetT2());
    default:
        return {};
    }
}

std::vector<std::string> YqAutoSkullFractureCorrelate::GetCommandArguments(int) const
{
    return StandardArguments({"/SFC", "/CFC1000"});
}

bool YqAutoSkullFractureCorrelate::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt in ('HDCG', 'HD90') and sentyp='AC' AND chstat!='R' ";
    WriteAxisPattern(out, index);
    return true;
}

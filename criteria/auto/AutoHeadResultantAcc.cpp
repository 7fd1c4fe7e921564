// The automatic head resultant acceleration: channels, the run, columns and the command line.
#include "criteria/auto/AutoHeadResultantAcc.h"

#include "criteria/auto/HeadChannels.h"
#include "yq/signal/NSignal.h"

// Computes the peak of the resultant of three head accelerations and the time of that peak. The
// channel rules and the query condition come from the shared head channel definitions, and
// ComputeTvr reads the slots in X, Y, Z order. It records success in m_succeeded, which guards the
// value, the time and the reference, since the computed state stays true after a failed
// computation.
YqAutoHeadResultantAcc::YqAutoHeadResultantAcc() : YqBelvantis(4)
{
    YqAutoHeadResultantAcc::Reset();
    SetSignalCount(3);
    SetProgramName("Lorvane.exe");
    SetUnits("G'S");
    SetUnitsDescription("G'S");
    SetCriterionName("Head Resultant Acceleration");
    using C = YqAutoHeadResultantAcc;
    SetResultColumns<C>(
        "Senloc",
        {{"Peak Resultant Acc", [](const C& c) { return c.ValueText(c.GetValue()); }, YqHeadlineColour<C>},
         {"Time of Peak", [](const C& c) { return c.ValueText(c.m_succeeded ? c.m_computation.GetTimeOfPeak() : 0.0); }},
         {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }}});
}

void YqAutoHeadResultantAcc::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
    m_succeeded = false;
}

std::span<const YqChannelRule> YqAutoHeadResultantAcc::GetChannelRules() const { return kYqHeadAccelerationRules; }

bool YqAutoHeadResultantAcc::ComputeTvr()
{
    // Cleared before BeginCompute can refuse the run. The computation is not reset here, so this
    // flag is what hides the peak of an earlier run.
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    // The limits have to be in the computation before Compute starts.
    PassTruncation(m_computation);
    m_succeeded = m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2));
    TakeMessages(m_computation);
    return IsComputed();
}

std::optional<double> YqAutoHeadResultantAcc::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

std::vector<std::string> YqAutoHeadResultantAcc::GetCommandArguments(int) const
{
    return StandardArguments({"/CFC1000"});
}

bool YqAutoHeadResultantAcc::WriteSignalCondition(std::ostream& out, int index) const
{
    out << kYqHeadAccelerationCondition;
    WriteAxisPattern(out, index);
    return true;
}

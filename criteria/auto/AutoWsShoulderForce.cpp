// The automatic WorldSID shoulder force: its row, the run, columns, command line and query.
#include "criteria/auto/AutoWsShoulderForce.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kShoulders[] = {"SHLL", "SHLR"};
constexpr YqChannelRule kRule{
    .attachments = kShoulders, .sensorType = "LC", .axisLetter = 'Y', .warning = "{SENATT} - {AXIS} axis"};

} // namespace

YqAutoWsShoulderForce::YqAutoWsShoulderForce() : YqAutoSideInjuryCriteria(10)
{
    YqAutoWsShoulderForce::Reset();
    SetSignalCount(1);
    SetProgramName("Corvell.exe");
    SetUnits("N");
    SetUnitsDescription("Newtons");
    SetCriterionName("WS Shoulder Peak Force");
    SetColumnTitles("Occloc", {"Peak Force", "TimeOfPeak", "IARV"});
}

void YqAutoWsShoulderForce::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    m_computation.Reset();
    m_succeeded = false;
}

std::span<const YqChannelRule> YqAutoWsShoulderForce::GetChannelRules() const { return {&kRule, 1}; }

bool YqAutoWsShoulderForce::ComputeTvr()
{
    m_computation.Reset();
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    m_succeeded = m_computation.Compute(*GetSignal(0));
    TakeMessages(m_computation);
    return IsComputed();
}

std::optional<double> YqAutoWsShoulderForce::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

std::string YqAutoWsShoulderForce::GetColumnText(int column) const
{
    switch (column) {
    case 5:
        return ValueText(m_computation.GetResult());
    case 6:
        return ValueText(m_computation.GetTimeOfPeak());
    case 7:
        return ReferenceText(GetReferenceValue());
    default:
        return GetIdentityText(column);
    }
}

void YqAutoWsShoulderForce::GetColumnColour(int column, COLORREF& colour) const
{
    colour = kWhite;
    if (IsComputed() && column == kFirstResultColumn)
        colour = GetLimitColour(m_computation.GetResult(), GetReferenceValue());
}

std::vector<std::string> YqAutoWsShoulderForce::GetCommandArguments(int) const
{
    std::vector<std::string> arguments;
    AddFileArgument(arguments, 0);
    arguments.push_back("/CFC600");
    AddCriticalValueArgument(arguments);
    return arguments;
}

bool YqAutoWsShoulderForce::WriteSignalCondition(std::ostream& out, int) const
{
    out << (IsLeftSide() ? " and SenAtt = 'SHLL' " : " and SenAtt = 'SHLR' ") << " and axis like 'Y_' ";
    return true;
}

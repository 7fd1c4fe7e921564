// The automatic side-impact shoulder deflection: its row, the run, columns, command line and query.
#include "criteria/auto/AutoShoulderDeflection.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kShoulders[] = {"SHLL", "SHLR"};
constexpr const char* kLateralAxes[] = {"YL", "YG"};
constexpr YqChannelRule kRule{.attachments = kShoulders,
                              .sensorType = "DS",
                              .units = "MM",
                              .axisCodes = kLateralAxes,
                              .warning = "{SENATT}, {AXISCODE} axis "};

} // namespace

YqAutoShoulderDeflection::YqAutoShoulderDeflection() : YqAutoSideInjuryCriteria(9)
{
    YqAutoShoulderDeflection::Reset();
    SetSignalCount(1);
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("Millimeters");
    SetCriterionName("Shoulder Deflection");
    SetColumnTitles("Senloc", {"Max Compression", "Time of Max", "IARV"});
}

void YqAutoShoulderDeflection::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    m_computation.Reset();
    m_succeeded = false;
}

std::span<const YqChannelRule> YqAutoShoulderDeflection::GetChannelRules() const { return {&kRule, 1}; }

bool YqAutoShoulderDeflection::ComputeTvr()
{
    m_computation.Reset();
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    m_computation.SetLeftSide(IsLeftSide());
    m_succeeded = m_computation.Compute(*GetSignal(0));
    SetComputed(m_succeeded);
    TakeMessages(m_computation);
    return IsComputed();
}

std::optional<double> YqAutoShoulderDeflection::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

std::string YqAutoShoulderDeflection::GetColumnText(int column) const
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

std::vector<std::string> YqAutoShoulderDeflection::GetCommandArguments(int) const
{
    std::vector<std::string> arguments;
    AddFileArgument(arguments, 0);
    arguments.push_back("/CFC600");
    AddCriticalValueArgument(arguments);
    return arguments;
}

bool YqAutoShoulderDeflection::WriteSignalCondition(std::ostream& out, int) const
{
    out << (IsLeftSide() ? " and SenAtt ='SHLL'" : " and SenAtt ='SHLR'")
        << " and sentyp='DS' and yunits='MM' and axis in ('YL', 'YG') ";
    return true;
}

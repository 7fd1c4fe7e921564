// The automatic Q-dummy lateral criteria: rows, the run, columns, command lines and queries.
#include "criteria/auto/AutoQChestDeflection.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kChest[] = {"CHST"};
constexpr const char* kUpperSpine[] = {"SPNU"};
constexpr const char* kLateralAxes[] = {"YL", "YG"};

constexpr YqChannelRule kChestRule{.attachments = kChest,
                                   .sensorType = "DS",
                                   .units = "MM",
                                   .axisCodes = kLateralAxes,
                                   .warning = "{SENATT}, {AXISCODE} axis "};
constexpr YqChannelRule kUpperSpineRule{.attachments = kUpperSpine,
                                        .sensorType = "AC",
                                        .units = "G'S",
                                        .axisCodes = kLateralAxes,
                                        .warning = "{SENATT}, {AXISCODE} axis "};

constexpr YqQLateralChannel kChestChannel{
    &kChestRule, " and SenAtt ='CHST' and sentyp='DS' and yunits='MM' and axis in ('YL', 'YG') ", "/CFC600"};
constexpr YqQLateralChannel kUpperSpineChannel{
    &kUpperSpineRule, " and SenAtt ='SPNU' and sentyp='AC' and yunits='G''S' and axis in ('YL', 'YG') ", "/CFC180"};

} // namespace

template <class Computation>
YqAutoQLateral<Computation>::YqAutoQLateral(const YqQLateralChannel& channel)
    : YqAutoSideInjuryCriteria(54), m_channel(&channel)
{
    YqAutoQLateral::Reset();
    SetSignalCount(1);
    SetProgramName("Corvell.exe");
}

template <class Computation>
void YqAutoQLateral<Computation>::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    m_computation.Reset();
    m_succeeded = false;
}

template <class Computation>
bool YqAutoQLateral<Computation>::ComputeTvr()
{
    m_computation.Reset();
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    m_succeeded = m_computation.Compute(*GetSignal(0));
    SetComputed(m_succeeded);
    TakeMessages(m_computation);
    return IsComputed();
}

template <class Computation>
std::optional<double> YqAutoQLateral<Computation>::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

template <class Computation>
std::string YqAutoQLateral<Computation>::GetColumnText(int column) const
{
    switch (column) {
    case 5:
        return ValueText(m_computation.GetResult());
    case 6:
        return ValueText(m_computation.GetTimeOfResult());
    case 7:
        return ReferenceText(GetReferenceValue());
    default:
        return GetIdentityText(column);
    }
}

template <class Computation>
void YqAutoQLateral<Computation>::GetColumnColour(int column, COLORREF& colour) const
{
    colour = kWhite;
    if (IsComputed() && column == kFirstResultColumn)
        colour = GetLimitColour(m_computation.GetResult(), GetReferenceValue());
}

template <class Computation>
std::vector<std::string> YqAutoQLateral<Computation>::GetCommandArguments(int) const
{
    std::vector<std::string> arguments;
    AddFileArgument(arguments, 0);
    arguments.push_back(m_channel->filterOption);
    AddCriticalValueArgument(arguments);
    return arguments;
}

template <class Computation>
bool YqAutoQLateral<Computation>::WriteSignalCondition(std::ostream& out, int) const
{
    out << m_channel->condition;
    return true;
}

template class YqAutoQLateral<YqQChestDeflection>;
template class YqAutoQLateral<YqQUpperSpineLateralAcc>;

YqAutoQChestDeflection::YqAutoQChestDeflection() : YqAutoQLateral(kChestChannel)
{
    SetUnits("mm");
    SetUnitsDescription("millimeters");
    SetCriterionName("Lateral Chest Deflection");
    SetColumnTitles("Senloc", {"Peak Compression", "Time of Peak", "IARV"});
}

YqAutoQUpperSpineLateralAcc::YqAutoQUpperSpineLateralAcc() : YqAutoQLateral(kUpperSpineChannel)
{
    SetUnits("G's");
    SetUnitsDescription("G's");
    SetCriterionName("Lateral Upper Spine Acc");
    SetColumnTitles("Senloc", {"Peak Acceleration", "Time of Peak", "IARV"});
}

// The automatic side-impact rib criteria: rows of the struck side, the runs, columns, command line and queries.
#include "criteria/auto/AutoRibDeflection.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kLeftRibs[3][1] = {{"RBLU"}, {"RBLM"}, {"RBLL"}};
constexpr const char* kRightRibs[3][1] = {{"RBRU"}, {"RBRM"}, {"RBRL"}};

using ESide = YqChannelRule::ESide;
constexpr YqChannelRule Row(int slot, YqCodes rib, ESide side)
{
    return {.slot = slot,
            .attachments = rib,
            .sensorType = "DS",
            .axisLetter = 'Y',
            .side = side,
            .warning = "{SENATT}, {AXIS} axis "};
}

constexpr YqChannelRule kRules[] = {
    Row(0, kLeftRibs[0], ESide::kLeft),  Row(1, kLeftRibs[1], ESide::kLeft),  Row(2, kLeftRibs[2], ESide::kLeft),
    Row(0, kRightRibs[0], ESide::kRight), Row(1, kRightRibs[1], ESide::kRight), Row(2, kRightRibs[2], ESide::kRight),
};

} // namespace

// ---- shared

template <class Computation>
YqAutoSideRibs<Computation>::YqAutoSideRibs(int criterionId, bool outOfPosition)
    : YqAutoSideInjuryCriteria(criterionId)
{
    YqAutoSideRibs::Reset();
    SetOutOfPosition(outOfPosition);
    SetSignalCount(3);
}

template <class Computation>
void YqAutoSideRibs<Computation>::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    m_computation.Reset();
    m_succeeded = false;
}

template <class Computation>
void YqAutoSideRibs<Computation>::SetOutOfPosition(bool outOfPosition)
{
    SetOptionFlag(outOfPosition);
    m_computation.SetOutOfPosition(outOfPosition);
}

template <class Computation>
std::span<const YqChannelRule> YqAutoSideRibs<Computation>::GetChannelRules() const
{
    return kRules;
}

template <class Computation>
bool YqAutoSideRibs<Computation>::ComputeTvr()
{
    m_computation.Reset();
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    m_computation.SetLeftSide(IsLeftSide());
    PassSettings();
    m_succeeded = m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2));
    SetComputed(m_succeeded);
    TakeMessages(m_computation);
    return IsComputed();
}

template <class Computation>
std::optional<double> YqAutoSideRibs<Computation>::GetReferenceValue() const
{
    return KnownReference(m_succeeded, m_computation.GetIarv());
}

template <class Computation>
std::vector<std::string> YqAutoSideRibs<Computation>::GetCommandArguments(int) const
{
    return StandardArguments({"/CFC" + std::to_string(GetFilterClass())});
}

template <class Computation>
bool YqAutoSideRibs<Computation>::WriteSignalCondition(std::ostream& out, int index) const
{
    const auto& ribs = IsLeftSide() ? kLeftRibs : kRightRibs;
    out << " and SenAtt = '" << (index >= 0 && index < 3 ? ribs[index][0] : "") << "' "
        << " and sentyp ='DS' and axis like 'Y_' ";
    return true;
}

template <class Computation>
template <class Value, class Time>
std::string YqAutoSideRibs<Computation>::GetRibText(int column, int first, Value value, Time time) const
{
    if (column == 5)
        return ValueText(m_computation.GetResult());
    if (column == 6)
        return ReferenceText(GetReferenceValue());
    if (column < first || column >= first + 6)
        return GetIdentityText(column);
    const int rib = (column - first) / 2;
    return ValueText((column - first) % 2 == 0 ? (m_computation.*value)(rib) : (m_computation.*time)(rib));
}

template class YqAutoSideRibs<YqRibDeflection>;
template class YqAutoSideRibs<YqRibDeflectionRate>;

// ---- deflection

YqAutoRibDeflection::YqAutoRibDeflection(bool outOfPosition) : YqAutoSideRibs(16, outOfPosition)
{
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("Millimeters");
    SetCriterionName("Rib Deflection");
    SetColumnTitles("Occloc", {"RibDeflection", "IARV", "Up Rib", "Time Up Rib", "Mid Rib", "Time Mid Rib", "Low Rib",
                               "Time low Rib"});
}

void YqAutoRibDeflection::SetTomorrowVersion(bool tomorrow)
{
    m_tomorrow = tomorrow;
    m_computation.SetVersion(tomorrow);
    SetCriterionName(tomorrow ? "Rib Deflection (Tomorrow)" : "Rib Deflection (2011)");
}

int YqAutoRibDeflection::GetFilterClass() const
{
    // The SID-IIs ribs are filtered at CFC 600, as the upper rib's header names the occupant.
    const auto upper = GetSignal(0);
    const std::string type = upper ? upper->GetOccupantType1() : GetOccupantType();
    return type == "S2" || type == "SF" ? 600 : 180;
}

std::string YqAutoRibDeflection::GetColumnText(int column) const
{
    return GetRibText(column, 7, &YqRibDeflection::GetPeak, &YqRibDeflection::GetTime);
}

// ---- deflection rate

YqAutoRibDeflectionRate::YqAutoRibDeflectionRate(bool outOfPosition) : YqAutoSideRibs(17, outOfPosition)
{
    SetUnits("m/s");
    SetUnitsDescription("meters / sec");
    SetCriterionName("Rib Deflection Rate");
    SetColumnTitles("Occloc", {"Rib Deflection Rate", "IARV", "Up Rib", "Time Up Rib", "Mid Rib", "Time Mid Rib",
                               "Low Rib", "Time low Rib", "Up Rib Extension", "Time Up Rib Extension",
                               "Mid Rib Extension", "Time Mid Rib Extension", "Low Rib Extension",
                               "Time low Rib Extension"});
}

std::string YqAutoRibDeflectionRate::GetColumnText(int column) const
{
    if (column >= 13)
        return GetRibText(column, 13, &YqRibDeflectionRate::GetExtension, &YqRibDeflectionRate::GetExtensionTime);
    return GetRibText(column, 7, &YqRibDeflectionRate::GetRate, &YqRibDeflectionRate::GetRateTime);
}

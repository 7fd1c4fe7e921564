// The automatic side-impact rib criteria: rows of the struck side, the runs, columns, command line and queries.
#include "criteria/auto/AutoRibDeflection.h"

#include "yq/signal/NSignal.h"

namespace {

// Computes the peak deflection and the deflection rate of the struck side's three ribs through one
// shared template. The side chosen in the base class decides which rib codes are queried and is
// handed to the computation before it runs. ComputeTvr resets, checks the signals, passes
// truncation, side and settings, and then computes; the columns read their values back from
// m_computation. The derived classes add only names, units and columns, plus the version and
// filter class for the deflection. The inner array of one lets each code serve as an attachment
// list of its own.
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

// Left and right rows share the slots 0 to 2, and the side tells them apart: the middle rib is
// slot 1 whether it is RBLM or RBRM. Code that reads a slot therefore needs no knowledge of the
// side.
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
    // The flag is held twice, in the base class for IsOutOfPosition and in the computation for its
    // references. Setting it only here keeps the two equal.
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
    // Runs before BeginCompute, so a run refused there does not leave the previous ribs' values
    // behind.
    m_computation.Reset();
    m_succeeded = false;
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    m_computation.SetLeftSide(IsLeftSide());
    // Last chance for a derived class to configure the computation; YqAutoRibDeflection hands over
    // its version here.
    PassSettings();
    // Dereferences all three signals, which relies on BeginCompute having returned true.
    m_succeeded = m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2));
    SetComputed(m_succeeded);
    // Outside any success test, so the messages of a failed computation are passed on as well.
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
    // The class comes from a virtual method, so the option follows the occupant for the
    // deflection, for example /CFC600 for type S2, and stays /CFC180 for the rate.
    return StandardArguments({"/CFC" + std::to_string(GetFilterClass())});
}

template <class Computation>
bool YqAutoSideRibs<Computation>::WriteSignalCondition(std::ostream& out, int index) const
{
    // Index 1 gives RBLM on the left side and RBRM on the right; an index outside 0 to 2 gives an
    // empty attachment instead of reading past the table.
    const auto& ribs = IsLeftSide() ? kLeftRibs : kRightRibs;
    out << " and SenAtt = '" << (index >= 0 && index < 3 ? ribs[index][0] : "") << "' "
        << " and sentyp ='DS' and axis like 'Y_' ";
    return true;
}

template <class Computation>
YqResultColumn<YqAutoSideRibs<Computation>> YqAutoSideRibs<Computation>::ResultColumn(const char* title)
{
    return {title, [](const YqAutoSideRibs& c) { return c.ValueText(c.m_computation.GetResult()); },
            YqHeadlineColour<YqAutoSideRibs>};
}

template <class Computation>
YqResultColumn<YqAutoSideRibs<Computation>> YqAutoSideRibs<Computation>::ReferenceColumn(const char* title)
{
    return {title, [](const YqAutoSideRibs& c) { return c.ReferenceText(c.GetReferenceValue()); }};
}

// Takes a pointer to a getter of the computation, so one helper serves peaks, rates, extensions
// and times. With GetPeak and rib 1 the cell shows GetPeak(1), the middle rib.
template <class Computation>
YqResultColumn<YqAutoSideRibs<Computation>>
YqAutoSideRibs<Computation>::RibColumn(const char* title, double (Computation::*value)(int) const, int rib)
{
    return {title, [value, rib](const YqAutoSideRibs& c) { return c.ValueText((c.m_computation.*value)(rib)); }};
}

// The template's bodies are in this source file, so a further computation type needs its own line
// here or its criterion will not link.
template class YqAutoSideRibs<YqRibDeflection>;
template class YqAutoSideRibs<YqRibDeflectionRate>;

// ---- deflection

YqAutoRibDeflection::YqAutoRibDeflection(bool outOfPosition) : YqAutoSideRibs(16, outOfPosition)
{
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("Millimeters");
    SetCriterionName("Rib Deflection");
    using R = YqRibDeflection;
    SetResultColumns<YqAutoSideRibs>(
        "Occloc", {ResultColumn("RibDeflection"), ReferenceColumn("IARV"), RibColumn("Up Rib", &R::GetPeak, 0),
                   RibColumn("Time Up Rib", &R::GetTime, 0), RibColumn("Mid Rib", &R::GetPeak, 1),
                   RibColumn("Time Mid Rib", &R::GetTime, 1), RibColumn("Low Rib", &R::GetPeak, 2),
                   RibColumn("Time low Rib", &R::GetTime, 2)});
}

void YqAutoRibDeflection::SetTomorrowVersion(bool tomorrow)
{
    // Kept here as well as in the computation, because PassSettings sends it again before each
    // run, after the computation has been reset.
    m_tomorrow = tomorrow;
    m_computation.SetVersion(tomorrow);
    SetCriterionName(tomorrow ? "Rib Deflection (Tomorrow)" : "Rib Deflection (2011)");
}

int YqAutoRibDeflection::GetFilterClass() const
{
    // The SID-IIs ribs are filtered at CFC 600, as the upper rib's header names the occupant.
    const auto upper = GetSignal(0);
    // With slot 0 empty the criterion's own occupant type decides, so the class can be asked for
    // before a channel is loaded.
    const std::string type = upper ? upper->GetOccupantType1() : GetOccupantType();
    return type == "S2" || type == "SF" ? 600 : 180;
}

// ---- deflection rate

YqAutoRibDeflectionRate::YqAutoRibDeflectionRate(bool outOfPosition) : YqAutoSideRibs(17, outOfPosition)
{
    SetUnits("m/s");
    SetUnitsDescription("meters / sec");
    SetCriterionName("Rib Deflection Rate");
    using R = YqRibDeflectionRate;
    // Columns are listed per rib as value then time, first the three rates and then the three
    // extensions, with the same rib index in both halves.
    SetResultColumns<YqAutoSideRibs>(
        "Occloc",
        {ResultColumn("Rib Deflection Rate"), ReferenceColumn("IARV"), RibColumn("Up Rib", &R::GetRate, 0),
         RibColumn("Time Up Rib", &R::GetRateTime, 0), RibColumn("Mid Rib", &R::GetRate, 1),
         RibColumn("Time Mid Rib", &R::GetRateTime, 1), RibColumn("Low Rib", &R::GetRate, 2),
         RibColumn("Time low Rib", &R::GetRateTime, 2), RibColumn("Up Rib Extension", &R::GetExtension, 0),
         RibColumn("Time Up Rib Extension", &R::GetExtensionTime, 0),
         RibColumn("Mid Rib Extension", &R::GetExtension, 1),
         RibColumn("Time Mid Rib Extension", &R::GetExtensionTime, 1),
         RibColumn("Low Rib Extension", &R::GetExtension, 2),
         RibColumn("Time low Rib Extension", &R::GetExtensionTime, 2)});
}


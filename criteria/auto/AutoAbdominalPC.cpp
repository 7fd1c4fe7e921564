// The automatic abdomen criteria: rows, the runs on the struck side, the load cells' peaks, columns and queries.
#include "criteria/auto/AutoAbdominalPC.h"

#include "yq/signal/NSignal.h"

namespace {

// Evaluates two abdomen criteria of side impacts: the force summed over three load cells and the
// deflection of two ribs. Each has its own rule table, setup and class, and both Run methods pass
// the struck side to the computation before calling Compute. Afterwards the force criterion reads
// a separate peak for each cell, and the deflection criterion stores the mean of its two rib
// peaks. The columns read these stored values later, so Reset clears them.
constexpr const char* kCell1[] = {"ABD1", "ESAF"};
constexpr const char* kCell2[] = {"ABD2", "ESAM"};
constexpr const char* kCell3[] = {"ABD3", "ESAR"};
constexpr const char* kLocalY[] = {"YL"};
constexpr auto kAnyStatus = YqChannelRule::EChannelStatus::kAny;
// Each entry needs two attachment codes, because WriteSignalCondition reads codes[0] and codes[1]
// of the same table. The table index must also equal the slot number there.
constexpr YqChannelRule kLoadCellRules[] = {
    {.slot = 0, .attachments = kCell1, .axisCodes = kLocalY, .channelStatusRule = kAnyStatus, .warning = "ABD1"},
    {.slot = 1, .attachments = kCell2, .axisCodes = kLocalY, .channelStatusRule = kAnyStatus, .warning = "ABD2"},
    {.slot = 2, .attachments = kCell3, .axisCodes = kLocalY, .channelStatusRule = kAnyStatus, .warning = "ABD3"},
};
const SYqComputedSetup kLoadCellSetup{
    23, 3, "corvell.exe", "N", "Newtons", "Abdominal Force (APC)", kLoadCellRules, "/CFC600",
};

constexpr const char* kUpperRib[] = {"RBUA"};
constexpr const char* kLowerRib[] = {"RBLA"};
constexpr YqChannelRule kRibRules[] = {
    {.slot = 0, .attachments = kUpperRib, .sensorType = "DS", .units = "MM", .axisRequired = false, .warning = "RBUA"},
    {.slot = 1, .attachments = kLowerRib, .sensorType = "DS", .units = "MM", .axisRequired = false, .warning = "RBLA"},
};
const SYqComputedSetup kRibSetup{
    24, 2, "Corvell.exe", "mm", "millimeters", "Abdomen Deflection", kRibRules, "/CFC180",
};

} // namespace

// ---- abdominal peak force

YqAutoAbdominalPC::YqAutoAbdominalPC() : YqAutoComputedCriteria(kLoadCellSetup)
{
    using C = YqAutoAbdominalPC;
    // A column is picked by cell index and member pointer, so three cells with force and time each
    // give the six columns below.
    auto peak = [](const char* title, std::size_t cell, double SPeak::*value) -> YqResultColumn<C> {
        return {title, [cell, value](const C& c) { return c.ValueText(c.m_peaks[cell].*value); }};
    };
    SetResultColumns<C>("Occloc", {
        {"APF", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); }, ResultColouring},
        {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
        peak("PeakForce1", 0, &SPeak::force),
        peak("Time1", 0, &SPeak::time),
        peak("PeakForce2", 1, &SPeak::force),
        peak("Time2", 1, &SPeak::time),
        peak("PeakForce3", 2, &SPeak::force),
        peak("Time3", 2, &SPeak::time),
    });
}

void YqAutoAbdominalPC::Reset()
{
    YqAutoComputedCriteria::Reset();
    for (SPeak& peak : m_peaks)
        peak = {};
}

bool YqAutoAbdominalPC::Run()
{
    // Clearing comes first so that a refused computation leaves zeros and not the peaks of an
    // earlier run.
    for (SPeak& peak : m_peaks)
        peak = {};
    m_computation.SetLeftSide(IsLeftSide());
    if (!m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2)))
        return false;
    // The loop has to follow Compute, since the peaks are meant to come from the filtered and
    // truncated channels and not from the recorded ones.
    for (std::size_t i = 0; i < 3; ++i) {
        const yq::CNSignal& cell = *GetSignal(i);
        SPeak& peak = m_peaks[i];
        // A cell that runs from -900 to 200 gives 200 for a left-side impact and -900 for a
        // right-side one. If no extreme is found, force and time are cleared together, so no
        // half-filled pair remains.
        if (m_computation.IsLeftSide() ? !cell.GetYMaxPoint(peak.force, peak.time)
                                       : !cell.GetYMinPoint(peak.force, peak.time))
            peak = {};
    }
    return true;
}

bool YqAutoAbdominalPC::WriteSignalCondition(std::ostream& out, int index) const
{
    const bool known = index >= 0 && index < 3;
    // An index outside 0 to 2 must not reach the table; it gets an empty list, and the tests of
    // known below keep that list from being indexed.
    const YqCodes codes = known ? kLoadCellRules[index].attachments : YqCodes{};
    out << " and SenAtt in  ('" << (known ? codes[0] : "") << "','" << (known ? codes[1] : "") << "') "
        << " and axis like 'Y_' ";
    return true;
}

// ---- abdominal rib deflection

YqAutoAbdomenDeflection::YqAutoAbdomenDeflection() : YqAutoComputedCriteria(kRibSetup)
{
    using C = YqAutoAbdomenDeflection;
    SetResultColumns<C>("Senloc", {
        {"Max Deflection", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); }, ResultColouring},
        {"Average Deflection", [](const C& c) { return c.ValueText(c.m_averageDeflection); }},
        {"Upper Rib", [](const C& c) { return c.ValueText(c.m_computation.GetUpperPeak()); }},
        {"Lower Rib", [](const C& c) { return c.ValueText(c.m_computation.GetLowerPeak()); }},
        {"Time of Upper Rib", [](const C& c) { return c.ValueText(c.m_computation.GetUpperTime()); }},
        {"Time of Lower Rib", [](const C& c) { return c.ValueText(c.m_computation.GetLowerTime()); }},
    });
}

// Stores the choice and renames the criterion, but the computation receives the version in Run, so
// values computed earlier do not change until the next run.
void YqAutoAbdomenDeflection::SetVersion(bool tomorrow)
{
    m_tomorrow = tomorrow;
    SetCriterionName(tomorrow ? "Abdomen Deflection (Tomorrow)" : "Abdomen Deflection (2011)");
}

void YqAutoAbdomenDeflection::Reset()
{
    YqAutoComputedCriteria::Reset();
    m_averageDeflection = 0.0;
}

bool YqAutoAbdomenDeflection::Run()
{
    // Side and version are handed over on each run, before Compute, so a change made since the
    // last run takes effect.
    m_computation.SetLeftSide(IsLeftSide());
    m_computation.SetVersion(m_tomorrow);
    const bool computed = m_computation.Compute(*GetSignal(0), *GetSignal(1));
    // Signed peaks of 30 and -10 average to 10, although the criterion's value, the larger
    // magnitude, is 30. A refused computation gives 0.
    m_averageDeflection = computed ? (m_computation.GetUpperPeak() + m_computation.GetLowerPeak()) * 0.5 : 0.0;
    return computed;
}

std::vector<std::string> YqAutoAbdomenDeflection::GetCommandArguments(int) const
{
    // The upper rib's slot may be empty when the command line is asked for; an empty occupant type
    // is then looked up instead of dereferencing it. The lower rib is not consulted.
    const auto upper = GetSignal(0);
    const int cfc = YqAbdomenDeflection::GetFilterClass(upper ? upper->GetOccupantType1() : std::string());
    // Only class 600 selects /CFC600; any other class falls back to /CFC180.
    return StandardArguments({cfc == 600 ? "/CFC600" : "/CFC180"});
}

bool YqAutoAbdomenDeflection::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt = '" << (index == 0 ? "RBUA" : index == 1 ? "RBLA" : "") << "'"
        << " and sentyp='DS' and yunits='MM'" << " and axis in ('YL', 'YG')";
    return true;
}

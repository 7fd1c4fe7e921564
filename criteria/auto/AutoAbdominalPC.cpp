// The automatic abdomen criteria: rows, the runs on the struck side, the load cells' peaks, columns and queries.
#include "criteria/auto/AutoAbdominalPC.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kCell1[] = {"ABD1", "ESAF"};
constexpr const char* kCell2[] = {"ABD2", "ESAM"};
constexpr const char* kCell3[] = {"ABD3", "ESAR"};
constexpr const char* kLocalY[] = {"YL"};
constexpr auto kAnyStatus = YqChannelRule::EChannelStatus::kAny;
constexpr YqChannelRule kLoadCellRules[] = {
    {.slot = 0, .attachments = kCell1, .axisCodes = kLocalY, .channelStatusRule = kAnyStatus, .warning = "ABD1"},
    {.slot = 1, .attachments = kCell2, .axisCodes = kLocalY, .channelStatusRule = kAnyStatus, .warning = "ABD2"},
    {.slot = 2, .attachments = kCell3, .axisCodes = kLocalY, .channelStatusRule = kAnyStatus, .warning = "ABD3"},
};
constexpr const char* kLoadCellTitles[] = {"APF",   "IARV",       "PeakForce1", "Time1",
                                           "PeakForce2", "Time2", "PeakForce3", "Time3"};
const SYqComputedSetup kLoadCellSetup{
    23, 3, "corvell.exe", "N", "Newtons", "Abdominal Force (APC)", "Occloc", kLoadCellTitles, kLoadCellRules,
    "/CFC600", 5,
};

constexpr const char* kUpperRib[] = {"RBUA"};
constexpr const char* kLowerRib[] = {"RBLA"};
constexpr YqChannelRule kRibRules[] = {
    {.slot = 0, .attachments = kUpperRib, .sensorType = "DS", .units = "MM", .axisRequired = false, .warning = "RBUA"},
    {.slot = 1, .attachments = kLowerRib, .sensorType = "DS", .units = "MM", .axisRequired = false, .warning = "RBLA"},
};
constexpr const char* kRibTitles[] = {"Max Deflection", "Average Deflection", "Upper Rib",
                                      "Lower Rib",      "Time of Upper Rib",  "Time of Lower Rib"};
const SYqComputedSetup kRibSetup{
    24, 2, "Corvell.exe", "mm", "millimeters", "Abdomen Deflection", "Senloc", kRibTitles, kRibRules, "/CFC180", 5,
};

} // namespace

// ---- abdominal peak force

YqAutoAbdominalPC::YqAutoAbdominalPC() : YqAutoComputedCriteria(kLoadCellSetup) {}

void YqAutoAbdominalPC::Reset()
{
    YqAutoComputedCriteria::Reset();
    for (SPeak& peak : m_peaks)
        peak = {};
}

bool YqAutoAbdominalPC::Run()
{
    for (SPeak& peak : m_peaks)
        peak = {};
    m_computation.SetLeftSide(IsLeftSide());
    if (!m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2)))
        return false;
    for (std::size_t i = 0; i < 3; ++i) {
        const yq::CNSignal& cell = *GetSignal(i);
        SPeak& peak = m_peaks[i];
        if (m_computation.IsLeftSide() ? !cell.GetYMaxPoint(peak.force, peak.time)
                                       : !cell.GetYMinPoint(peak.force, peak.time))
            peak = {};
    }
    return true;
}

std::string YqAutoAbdominalPC::GetColumnText(int column) const
{
    if (column == 5)
        return ValueText(m_computation.GetResult());
    if (column == 6)
        return ReferenceText(GetReferenceValue());
    if (column >= 7 && column <= 12) {
        const SPeak& peak = m_peaks[(column - 7) / 2];
        return ValueText((column - 7) % 2 == 0 ? peak.force : peak.time);
    }
    return GetIdentityText(column);
}

bool YqAutoAbdominalPC::WriteSignalCondition(std::ostream& out, int index) const
{
    const bool known = index >= 0 && index < 3;
    const YqCodes codes = known ? kLoadCellRules[index].attachments : YqCodes{};
    out << " and SenAtt in  ('" << (known ? codes[0] : "") << "','" << (known ? codes[1] : "") << "') "
        << " and axis like 'Y_' ";
    return true;
}

// ---- abdominal rib deflection

YqAutoAbdomenDeflection::YqAutoAbdomenDeflection() : YqAutoComputedCriteria(kRibSetup) {}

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
    m_computation.SetLeftSide(IsLeftSide());
    m_computation.SetVersion(m_tomorrow);
    const bool computed = m_computation.Compute(*GetSignal(0), *GetSignal(1));
    m_averageDeflection = computed ? (m_computation.GetUpperPeak() + m_computation.GetLowerPeak()) * 0.5 : 0.0;
    return computed;
}

std::string YqAutoAbdomenDeflection::GetColumnText(int column) const
{
    const YqAbdomenDeflection& c = m_computation;
    switch (column) {
    case 5:
        return ValueText(c.GetResult());
    case 6:
        return ValueText(m_averageDeflection);
    case 7:
        return ValueText(c.GetUpperPeak());
    case 8:
        return ValueText(c.GetLowerPeak());
    case 9:
        return ValueText(c.GetUpperTime());
    case 10:
        return ValueText(c.GetLowerTime());
    default:
        return GetIdentityText(column);
    }
}

std::vector<std::string> YqAutoAbdomenDeflection::GetCommandArguments(int) const
{
    const auto upper = GetSignal(0);
    const int cfc = YqAbdomenDeflection::GetFilterClass(upper ? upper->GetOccupantType1() : std::string());
    return StandardArguments({cfc == 600 ? "/CFC600" : "/CFC180"});
}

bool YqAutoAbdomenDeflection::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt = '" << (index == 0 ? "RBUA" : index == 1 ? "RBLA" : "") << "'"
        << " and sentyp='DS' and yunits='MM'" << " and axis in ('YL', 'YG')";
    return true;
}

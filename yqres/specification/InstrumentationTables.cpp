// The instrumentation tables of the three databases: one column pair per channel, headed by its curve number and coloured by its data status.
#include "yqres/specification/SpecificationEngines.h"

#include "yq/model/bio/Instrumentation.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/veh/Instrumentation.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace yqres {

namespace {

// A row of the instrumentation tables whatever the database's record.
struct SChannelRow {
    std::string_view code;
    std::string_view definition{};
    int decimals{SSpecRow<yq::CInstrumentation>::kGeneral};
};

// The rows every database shows, after its own leading rows. The
// manufacturer, calibration date, commentary and signal name repeat their
// value in the definition column.
constexpr SChannelRow kChannelRows[] = {
    {"CURNO"},
    {"SENTYP", "SENTYPD"},
    {"SENLOC", "SENLOCD"},
    {"SENATT", "SENATTD"},
    {"AXIS", "AXISD"},
    {"XUNITS", "XUNITSD"},
    {"YUNITS", "YUNITSD"},
    {"PREFIL"},
    {.code = "PREMAX", .decimals = 3},
    {.code = "PREMIN", .decimals = 3},
    {"INSMAN", "INSMAN"},
    {"CALDAT", "CALDAT"},
    {"INSRAT"},
    {"CHLMAX"},
    {.code = "INIVEL", .decimals = 3},
    {"NFP"},
    {"NLP"},
    {"DELT"},
    {"DASTAT", "DASTATD"},
    {"CHSTAT", "CHSTATD"},
    {"INSCOM", "INSCOM"},
    {"XTYPE"},
    {"YTYPE"},
    {"SIGNALNAME", "SIGNALNAME"},
};

// What one database's table differs by.
struct SChannelLayout {
    std::span<const std::string_view> leadingCodes;
    bool sensorLocation;
};

constexpr std::string_view kVehicleLead[] = {"VEHNO"};
constexpr std::string_view kComponentLead[] = {"VEHNO", "CMPNO", "CNFNO"};
constexpr SChannelLayout kBiomechanicsLayout{{}, true};
constexpr SChannelLayout kComponentLayout{kComponentLead, false};
constexpr SChannelLayout kVehicleLayout{kVehicleLead, true};

template <class R>
std::vector<SSpecRow<R>> ChannelRows(const SChannelLayout& layout)
{
    std::vector<SSpecRow<R>> rows;
    for (const std::string_view code : layout.leadingCodes)
        rows.push_back({code});
    for (const SChannelRow& row : kChannelRows)
        if (layout.sensorLocation || row.code != "SENLOC")
            rows.push_back({.code = row.code, .definition = row.definition, .decimals = row.decimals});
    return rows;
}

template <class R>
std::string CurveHeading(const R& channel)
{
    return "# " + ToString(channel.GetCURNO());
}

template <class R>
platform::COLORREF StatusColour(const R& channel)
{
    return CSpecification::DataStatusColour(channel.GetDASTAT());
}

template <class R>
const SSpecTable<R>& ChannelTable(const SChannelLayout& layout)
{
    static const std::vector<SSpecRow<R>> rows = ChannelRows<R>(layout);
    static const SSpecTable<R> table{rows, 90, 95, CurveHeading<R>, StatusColour<R>};
    return table;
}

} // namespace

void CSpecification::FillInstrumentationTableA()
{
    if (const auto test = GetBioTest())
        FillListTable(test->GetInstrumentationList(), ChannelTable<yq::bio::CInstrumentation>(kBiomechanicsLayout));
}

void CSpecification::FillInstrumentationTableB()
{
    if (const auto test = GetComTest())
        FillListTable(test->GetInstrumentationList(), ChannelTable<yq::com::CInstrumentation>(kComponentLayout));
}

void CSpecification::FillInstrumentationTableC()
{
    if (const auto test = GetVehicleTest())
        FillListTable(test->GetInstrumentationList(), ChannelTable<yq::veh::CInstrumentation>(kVehicleLayout));
}

} // namespace yqres

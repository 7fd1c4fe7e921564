// The automatic side-impact shoulder deflection: its row, query conditions and columns.
#include "criteria/auto/AutoShoulderDeflection.h"

namespace {

constexpr const char* kShoulders[] = {"SHLL", "SHLR"};
constexpr const char* kLateralAxes[] = {"YL", "YG"};
constexpr YqChannelRule kRule{.attachments = kShoulders,
                              .sensorType = "DS",
                              .units = "MM",
                              .axisCodes = kLateralAxes,
                              .warning = "{SENATT}, {AXISCODE} axis "};

// The query asks for the struck side's shoulder.
constexpr YqSideChannel kChannel{
    .rule = &kRule,
    .condition = " and SenAtt ='SHLL' and sentyp='DS' and yunits='MM' and axis in ('YL', 'YG') ",
    .rightCondition = " and SenAtt ='SHLR' and sentyp='DS' and yunits='MM' and axis in ('YL', 'YG') "};

} // namespace

YqAutoShoulderDeflection::YqAutoShoulderDeflection() : YqAutoSideChannel(9, kChannel)
{
    SetUnits("mm");
    SetUnitsDescription("Millimeters");
    SetCriterionName("Shoulder Deflection");
    // The deflection's signed peak; no cell is coloured.
    using C = YqAutoSideChannel;
    SetResultColumns<C>("Senloc",
                        {{"Max Compression", [](const C& c) { return c.ValueText(c.GetComputation().GetPeak()); }},
                         Time("Time of Max"), Reference("IARV", false)});
}


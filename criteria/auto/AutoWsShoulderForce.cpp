// The automatic WorldSID shoulder force: its row, query conditions and columns.
#include "criteria/auto/AutoWsShoulderForce.h"

namespace {

constexpr const char* kShoulders[] = {"SHLL", "SHLR"};
constexpr YqChannelRule kRule{
    .attachments = kShoulders, .sensorType = "LC", .axisLetter = 'Y', .warning = "{SENATT} - {AXIS} axis"};

// The query asks for the struck side's shoulder; it names no sensor type.
constexpr YqSideChannel kChannel{.rule = &kRule,
                                 .condition = " and SenAtt = 'SHLL'  and axis like 'Y_' ",
                                 .rightCondition = " and SenAtt = 'SHLR'  and axis like 'Y_' ",
                                 .computedWhenFilled = true};

} // namespace

YqAutoWsShoulderForce::YqAutoWsShoulderForce() : YqAutoSideChannel(10, kChannel)
{
    SetUnits("N");
    SetUnitsDescription("Newtons");
    SetCriterionName("WS Shoulder Peak Force");
    SetResultColumns<YqAutoSideChannel>(
        "Occloc", {Result("Peak Force", true), Time("TimeOfPeak"), Reference("IARV", false)});
}

// The automatic side-impact upper-neck moments: their rows, query conditions and columns.
#include "criteria/auto/AutoNeckMoment.h"

namespace {

constexpr const char* kUpperNeck[] = {"NEKU"};
constexpr const char* kLateralAxes[] = {"XL", "XG"};
constexpr const char* kAxialAxes[] = {"ZL", "ZG"};

// The rule needs static storage because the constant kLateral keeps its address.
constexpr YqChannelRule kLateralRule{.attachments = kUpperNeck,
                                     .sensorType = "LC",
                                     .units = "NWM",
                                     .axisCodes = kLateralAxes,
                                     .warning = "{SENATT}, {AXISCODE} axis, {YUNITS}"};
constexpr YqChannelRule kAxialRule{.attachments = kUpperNeck,
                                   .sensorType = "LC",
                                   .units = "NWM",
                                   .axisCodes = kAxialAxes,
                                   .warning = "{SENATT}, {AXISCODE} axis, {YUNITS}"};

using EValue = YqUpperNeckLoad::EValue;

// The channel choice is stated twice, as a rule for picking the channel and as text for the query.
// A change of sensor, unit or axis has to be made in both, or the query and the rule select
// different channels.
constexpr YqUpperNeckLoad kLateral{
    {.rule = &kLateralRule,
     .condition = " and SenAtt = 'NEKU' and sentyp='LC' and yunits='NWM' and axis in ('XL', 'XG') "},
    {{{"Max Lateral Moment", EValue::kLargest},
      {"Min Lateral Moemnt", EValue::kSmallest},
      {"IARV", EValue::kReference},
      {"Time of Max", EValue::kTimeOfLargest},
      {"Time of Min", EValue::kTimeOfSmallest}}}};
// The axial moment colours its reference cell.
constexpr YqUpperNeckLoad kAxial{
    {.rule = &kAxialRule,
     .condition = " and SenAtt = 'NEKU' and sentyp='LC' and yunits='NWM' and axis in ('ZL', 'ZG') "},
    {{{"Max Axial Moment", EValue::kLargest},
      {"Min Axial Moemnt", EValue::kSmallest},
      {"IARV", EValue::kReference, true},
      {"Time of Max", EValue::kTimeOfLargest},
      {"Time of Min", EValue::kTimeOfSmallest}}}};

} // namespace

// Only the number, the table and the texts are set here; choosing the channel and computing are
// left to the base template, which gets the lateral computation as its argument.
YqAutoNeckLateralMoment::YqAutoNeckLateralMoment() : YqAutoUpperNeckLoad(7, kLateral)
{
    SetUnits("NWM");
    SetUnitsDescription("Newton - meters");
    SetCriterionName("Neck Lateral Moment");
}

// The unit text repeats the NWM that kAxialRule demands of the channel, so the two have to change
// together.
YqAutoNeckAxialMoment::YqAutoNeckAxialMoment() : YqAutoUpperNeckLoad(8, kAxial)
{
    SetUnits("NWM");
    SetUnitsDescription("Newton - meters");
    SetCriterionName("Neck Axial Moment");
}

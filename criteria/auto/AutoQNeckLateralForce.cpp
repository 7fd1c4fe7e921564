// The automatic lateral upper-neck force of the Q dummies: its row, query condition and columns.
#include "criteria/auto/AutoQNeckLateralForce.h"

namespace {

constexpr const char* kUpperNeck[] = {"NEKU"};
constexpr const char* kLateralAxes[] = {"YL", "YG"};

constexpr YqChannelRule kRule{.attachments = kUpperNeck,
                              .sensorType = "LC",
                              .units = "NWT",
                              .axisCodes = kLateralAxes,
                              .warning = "{SENATT}, {AXISCODE} axis "};

using EValue = YqUpperNeckLoad::EValue;
constexpr YqUpperNeckLoad kForce{
    {.rule = &kRule,
     .condition = " and SenAtt ='NEKU' and sentyp='LC' and yunits='NWT' and axis in ('YL', 'YG') ",
     .colouredColumn = -1},
    {EValue::kLargest, EValue::kTimeOfLargest, EValue::kSmallest, EValue::kTimeOfSmallest, EValue::kReference}};

} // namespace

YqAutoQNeckLateralForce::YqAutoQNeckLateralForce() : YqAutoUpperNeckLoad(53, kForce)
{
    SetUnits("N");
    SetUnitsDescription("Newtons");
    SetCriterionName("Neck Lateral Force");
    SetColumnTitles("Senloc", {"Max Force", "Time of Max", "Min Force", "Time of Min", "IARV"});
}

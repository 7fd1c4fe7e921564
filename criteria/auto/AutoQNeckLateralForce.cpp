// The automatic lateral upper-neck force of the Q dummies: its row, query condition and columns.
#include "criteria/auto/AutoQNeckLateralForce.h"

namespace {

// Sets up the lateral upper-neck force as data for YqAutoUpperNeckLoad: which channel to accept,
// how to query it and which value each column shows. The rule and the query condition name the
// same channel and must stay in step.
constexpr const char* kUpperNeck[] = {"NEKU"};
constexpr const char* kLateralAxes[] = {"YL", "YG"};

constexpr YqChannelRule kRule{.attachments = kUpperNeck,
                              .sensorType = "LC",
                              .units = "NWT",
                              .axisCodes = kLateralAxes,
                              .warning = "{SENATT}, {AXISCODE} axis "};

using EValue = YqUpperNeckLoad::EValue;
// Each title is paired with the value its column shows, so reordering the pairs moves title and
// value together.
constexpr YqUpperNeckLoad kForce{
    {.rule = &kRule, .condition = " and SenAtt ='NEKU' and sentyp='LC' and yunits='NWT' and axis in ('YL', 'YG') "},
    {{{"Max Force", EValue::kLargest},
      {"Time of Max", EValue::kTimeOfLargest},
      {"Min Force", EValue::kSmallest},
      {"Time of Min", EValue::kTimeOfSmallest},
      {"IARV", EValue::kReference}}}};

} // namespace

YqAutoQNeckLateralForce::YqAutoQNeckLateralForce() : YqAutoUpperNeckLoad(53, kForce)
{
    SetUnits("N");
    SetUnitsDescription("Newtons");
    SetCriterionName("Neck Lateral Force");
}

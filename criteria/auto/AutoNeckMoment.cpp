// The automatic side-impact upper-neck moments: their rows, query conditions and columns.
#include "criteria/auto/AutoNeckMoment.h"

namespace {

constexpr const char* kUpperNeck[] = {"NEKU"};
constexpr const char* kLateralAxes[] = {"XL", "XG"};
constexpr const char* kAxialAxes[] = {"ZL", "ZG"};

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
constexpr std::array kMomentColumns{EValue::kLargest, EValue::kSmallest, EValue::kReference, EValue::kTimeOfLargest,
                                    EValue::kTimeOfSmallest};

constexpr YqUpperNeckLoad kLateral{
    {.rule = &kLateralRule,
     .condition = " and SenAtt = 'NEKU' and sentyp='LC' and yunits='NWM' and axis in ('XL', 'XG') ",
     .colouredColumn = -1},
    kMomentColumns};
// The axial moment colours its reference cell.
constexpr YqUpperNeckLoad kAxial{
    {.rule = &kAxialRule,
     .condition = " and SenAtt = 'NEKU' and sentyp='LC' and yunits='NWM' and axis in ('ZL', 'ZG') ",
     .colouredColumn = 7},
    kMomentColumns};

} // namespace

YqAutoNeckLateralMoment::YqAutoNeckLateralMoment() : YqAutoUpperNeckLoad(7, kLateral)
{
    SetUnits("NWM");
    SetUnitsDescription("Newton - meters");
    SetCriterionName("Neck Lateral Moment");
    SetColumnTitles("Senloc", {"Max Lateral Moment", "Min Lateral Moemnt", "IARV", "Time of Max", "Time of Min"});
}

YqAutoNeckAxialMoment::YqAutoNeckAxialMoment() : YqAutoUpperNeckLoad(8, kAxial)
{
    SetUnits("NWM");
    SetUnitsDescription("Newton - meters");
    SetCriterionName("Neck Axial Moment");
    SetColumnTitles("Senloc", {"Max Axial Moment", "Min Axial Moemnt", "IARV", "Time of Max", "Time of Min"});
}

// The automatic Q-dummy lateral criteria: their rows, query conditions, filter options and columns.
#include "criteria/auto/AutoQChestDeflection.h"

namespace {

// Describes two lateral Q-dummy channels as constant data and leaves the run to YqAutoSideChannel.
// Each channel joins the rule that accepts a loaded signal with the query text that finds one, so
// a change of sensor, unit or axis has to be made in both. The constructors add only units, name
// and columns.
constexpr const char* kChest[] = {"CHST"};
constexpr const char* kUpperSpine[] = {"SPNU"};
constexpr const char* kLateralAxes[] = {"YL", "YG"};

constexpr YqChannelRule kChestRule{.attachments = kChest,
                                   .sensorType = "DS",
                                   .units = "MM",
                                   .axisCodes = kLateralAxes,
                                   .warning = "{SENATT}, {AXISCODE} axis "};
constexpr YqChannelRule kUpperSpineRule{.attachments = kUpperSpine,
                                        .sensorType = "AC",
                                        .units = "G'S",
                                        .axisCodes = kLateralAxes,
                                        .warning = "{SENATT}, {AXISCODE} axis "};

// The base class keeps a pointer to this object, which in turn points to its rule, so both must
// live as long as the criteria; namespace scope ensures that.
constexpr YqSideChannel kChestChannel{
    .rule = &kChestRule, .condition = " and SenAtt ='CHST' and sentyp='DS' and yunits='MM' and axis in ('YL', 'YG') "};
// The doubled quote in G''S is the SQL escape for the single quote in the rule's G'S.
constexpr YqSideChannel kUpperSpineChannel{
    .rule = &kUpperSpineRule,
    .condition = " and SenAtt ='SPNU' and sentyp='AC' and yunits='G''S' and axis in ('YL', 'YG') ",
    .filterOption = "/CFC180"};

} // namespace

YqAutoQChestDeflection::YqAutoQChestDeflection() : YqAutoSideChannel(54, kChestChannel)
{
    SetUnits("mm");
    SetUnitsDescription("millimeters");
    SetCriterionName("Lateral Chest Deflection");
    SetResultColumns<YqAutoSideChannel>(
        "Senloc", {Result("Peak Compression", true), Time("Time of Peak"), Reference("IARV", false)});
}

YqAutoQUpperSpineLateralAcc::YqAutoQUpperSpineLateralAcc() : YqAutoSideChannel(54, kUpperSpineChannel)
{
    SetUnits("G's");
    SetUnitsDescription("G's");
    SetCriterionName("Lateral Upper Spine Acc");
    SetResultColumns<YqAutoSideChannel>(
        "Senloc", {Result("Peak Acceleration", true), Time("Time of Peak"), Reference("IARV", false)});
}

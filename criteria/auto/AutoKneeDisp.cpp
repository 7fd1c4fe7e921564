// The automatic knee displacement criteria: rows, layouts, the run of each knee and the command line.
#include "criteria/auto/AutoKneeDisp.h"

#include "yq/signal/NSignal.h"

namespace {

using EColumn = YqAutoLocationCriteria::EColumn;
using EDuplicate = YqChannelRule::EDuplicate;
// Measures knee slider displacement for both knees or for a single one, with the leg choice
// expressed as a table entry instead of separate code. The constructor hands the chosen layout and
// the knee computations to the base, which walks the locations and calls ComputeLocation for those
// that have their signal. Rows, columns and computations share the location number, so a one-leg
// layout uses number 0 for its knee, whether left or right.
constexpr auto L = YqAutoLocationCriteria::Location;

constexpr const char* kLeftKnee[] = {"KNEL"};
constexpr const char* kRightKnee[] = {"KNER"};

constexpr YqChannelRule KneeRow(int slot, YqCodes knee, EDuplicate duplicate)
{
    // Only a row that keeps its first channel carries a warning text; a replacing row has none.
    return {.slot = slot, .attachments = knee, .sensorType = "DS", .units = "MM", .axisLetter = 'X',
            .duplicate = duplicate,
            .warning = duplicate == EDuplicate::kKeepFirst ? "{SENATT}, {AXIS} axis" : nullptr};
}

constexpr YqChannelRule kBothRows[] = {KneeRow(0, kLeftKnee, EDuplicate::kKeepFirst),
                                       KneeRow(1, kRightKnee, EDuplicate::kKeepFirst)};
constexpr YqChannelRule kRightRows[] = {KneeRow(0, kRightKnee, EDuplicate::kReplace)};
constexpr YqChannelRule kLeftRows[] = {KneeRow(0, kLeftKnee, EDuplicate::kReplace)};

// The critical value is read from location 0, the left knee, so this column has no reference when
// only the right knee was computed.
constexpr YqAutoLocationCriteria::SColumn kBothColumns[] = {
    {"Left Disp", EColumn::kResult, L(0)},
    {"Right Disp", EColumn::kResult, L(1)},
    {"Critical Disp", EColumn::kReference, L(0)},
};
constexpr YqAutoLocationCriteria::SColumn kRightColumns[] = {
    {"Right Disp", EColumn::kResult, L(0)},
    {"Critical Disp", EColumn::kReference, L(0)},
    {"File Name", EColumn::kFileName, L(0)},
};
constexpr YqAutoLocationCriteria::SColumn kLeftColumns[] = {
    {"Left Disp", EColumn::kResult, L(0)},
    {"Critical Disp", EColumn::kReference, L(0)},
    {"File Name", EColumn::kFileName, L(0)},
};

using EMissing = YqAutoLocationCriteria::EMissing;
// The constructor indexes this table with ELegs, so the entries must stay in the order both,
// right, left.
const YqAutoLocationCriteria::SLayout kLayouts[] = {
    {"Knee Displacement", 1, kBothRows, kBothColumns, EMissing::kAnySlotEmpty, true},
    {"Right Knee Displacement", 1, kRightRows, kRightColumns, EMissing::kAnySlotEmpty, true},
    {"Left Knee Displacement", 1, kLeftRows, kLeftColumns, EMissing::kAnySlotEmpty, true},
};

} // namespace

YqAutoKneeDisp::YqAutoKneeDisp() : YqAutoKneeDisp(ELegs::kBoth) {}

YqAutoKneeDisp::YqAutoKneeDisp(ELegs legs) : YqAutoLocationCriteria(37)
{
    // Both knees are offered whatever the layout; with a location count of 1 the base takes only
    // m_knees[0]. The local array may go away afterwards, since the base copies the pointers.
    YqInjuryCriteria* const computations[] = {&m_knees[0], &m_knees[1]};
    SetLayout(kLayouts[static_cast<int>(legs)], legs == ELegs::kBoth ? 2 : 1, computations);
    YqAutoKneeDisp::Reset();
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("millimeters");
}

void YqAutoKneeDisp::Reset()
{
    YqAutoLocationCriteria::Reset();
    for (auto& knee : m_knees)
        knee.Reset();
}

// With one slot per location the location number is also the slot number. The signal is
// dereferenced unchecked because the base calls this only after CanComputeLocation has found it.
bool YqAutoKneeDisp::ComputeLocation(int location)
{
    return m_knees.at(location).Compute(*GetSignal(static_cast<std::size_t>(location)));
}

std::vector<std::string> YqAutoKneeDisp::GetCommandArguments(int) const
{
    return StandardArguments({"/CFC180"});
}

bool YqAutoKneeDisp::WriteSignalCondition(std::ostream& out, int index) const
{
    // In SQL the underscore stands for exactly one character, so the pattern takes two-character
    // axis names that begin with X.
    WriteAttachmentEquals(out, index);
    out << " and YUNITS='MM' " << " and axis like 'X_' ";
    return true;
}

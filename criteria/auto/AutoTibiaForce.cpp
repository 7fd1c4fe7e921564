// The automatic tibia force criteria: rows, layouts, the run of each load cell and the command line.
#include "criteria/auto/AutoTibiaForce.h"

#include "yq/signal/NSignal.h"

namespace {

using EColumn = YqAutoLocationCriteria::EColumn;
using EDuplicate = YqChannelRule::EDuplicate;
constexpr auto L = YqAutoLocationCriteria::Location;

constexpr const char* kLeftUpper[] = {"TBLU"};
constexpr const char* kRightUpper[] = {"TBRU"};
constexpr const char* kLeftLower[] = {"TBLL"};
constexpr const char* kRightLower[] = {"TBRL"};

// The duplicate rule also decides the warning: a kKeepFirst row carries the message text and a
// kReplace row a null pointer, so the two cannot get out of step.
constexpr YqChannelRule ForceRow(int slot, YqCodes cell, EDuplicate duplicate)
{
    return {.slot = slot, .attachments = cell, .sensorType = "LC", .units = "NWT", .axisLetter = 'Z',
            .duplicate = duplicate,
            .warning = duplicate == EDuplicate::kKeepFirst ? "{SENATT}, {AXIS} axis " : nullptr};
}

// Both legs: the upper cells, then the lower ones.
constexpr YqChannelRule kBothRows[] = {
    ForceRow(0, kLeftUpper, EDuplicate::kKeepFirst), ForceRow(1, kRightUpper, EDuplicate::kKeepFirst),
    ForceRow(2, kLeftLower, EDuplicate::kKeepFirst), ForceRow(3, kRightLower, EDuplicate::kKeepFirst)};
// A one-leg table starts again at slot 0 with the upper cell and has the lower cell in slot 1; the
// constructor fills m_forces in the same order.
constexpr YqChannelRule kRightRows[] = {ForceRow(0, kRightUpper, EDuplicate::kReplace),
                                        ForceRow(1, kRightLower, EDuplicate::kReplace)};
constexpr YqChannelRule kLeftRows[] = {ForceRow(0, kLeftUpper, EDuplicate::kReplace),
                                       ForceRow(1, kLeftLower, EDuplicate::kReplace)};

// One reference column serves each pair, read from L(0) for the upper cells and L(2) for the lower
// ones, because both cells of a pair are computed by the same class.
constexpr YqAutoLocationCriteria::SColumn kBothColumns[] = {
    {"Left Upper", EColumn::kResult, L(0)},           {"Right Upper", EColumn::kResult, L(1)},
    {"Critical Upper", EColumn::kReference, L(0)}, {"Left Lower", EColumn::kResult, L(2)},
    {"Right Lower", EColumn::kResult, L(3)},          {"Critical Lower", EColumn::kReference, L(2)},
};
constexpr YqAutoLocationCriteria::SColumn kRightColumns[] = {
    {"Right Upper", EColumn::kResult, L(0)},
    {"Critical Upper", EColumn::kReference, L(0)},
    {"Right Lower", EColumn::kResult, L(1)},
    {"Critical Lower", EColumn::kReference, L(1)},
};
constexpr YqAutoLocationCriteria::SColumn kLeftColumns[] = {
    {"Left Upper", EColumn::kResult, L(0)},
    {"Critical Upper", EColumn::kReference, L(0)},
    {"Left Lower", EColumn::kResult, L(1)},
    {"Critical Lower", EColumn::kReference, L(1)},
};

using EMissing = YqAutoLocationCriteria::EMissing;
// The constructor indexes this table with the ELegs value, so the entries must stay in the order
// kBoth, kRight, kLeft. The 1 is the slots per location, which makes slot and location the same
// number here.
const YqAutoLocationCriteria::SLayout kLayouts[] = {
    {"Tibia Force", 1, kBothRows, kBothColumns, EMissing::kNoSignal, true},
    {"Right Tibia Force", 1, kRightRows, kRightColumns, EMissing::kNoSignal, true},
    {"Left Tibia Force", 1, kLeftRows, kLeftColumns, EMissing::kNoSignal, true},
};

} // namespace

YqAutoTibiaForce::YqAutoTibiaForce() : YqAutoTibiaForce(ELegs::kBoth) {}

YqAutoTibiaForce::YqAutoTibiaForce(ELegs legs) : YqAutoLocationCriteria(39)
{
    // Location order must match the slot order of the chosen rows. For one leg, element 0 of each
    // array serves whichever leg it is, and the last two pointers stay null.
    if (legs == ELegs::kBoth)
        m_forces = {&m_upper[0], &m_upper[1], &m_lower[0], &m_lower[1]};
    else
        m_forces = {&m_upper[0], &m_lower[0], nullptr, nullptr};
    // The layout takes base-class pointers, so the array is built anew from m_forces. With one leg
    // its last two entries are null and the count of 2 passed below leaves them out.
    YqInjuryCriteria* const computations[] = {m_forces[0], m_forces[1], m_forces[2], m_forces[3]};
    SetLayout(kLayouts[static_cast<int>(legs)], legs == ELegs::kBoth ? 4 : 2, computations);
    YqAutoTibiaForce::Reset();
    SetProgramName("Corvell.exe");
    SetUnits("N");
    SetUnitsDescription("Newtons");
}

// All four computations are cleared, also the two that a one-leg object does not use; going
// through the arrays avoids the null entries of m_forces.
void YqAutoTibiaForce::Reset()
{
    YqAutoLocationCriteria::Reset();
    for (auto& force : m_upper)
        force.Reset();
    for (auto& force : m_lower)
        force.Reset();
}

bool YqAutoTibiaForce::ComputeLocation(int location)
{
    // Location and slot coincide, so the location picks the signal directly. The signal is
    // dereferenced unchecked: call this only for a location whose slot is filled.
    return m_forces.at(location)->Compute(*GetSignal(static_cast<std::size_t>(location)));
}

std::vector<std::string> YqAutoTibiaForce::GetCommandArguments(int) const
{
    // The column is ignored, so each cell of the row starts the program with the same arguments.
    return StandardArguments({"/CFC600"});
}

bool YqAutoTibiaForce::WriteSignalCondition(std::ostream& out, int index) const
{
    WriteAttachmentEquals(out, index);
    // Units and axis are the same in every row, so only the attachment depends on the index. In
    // SQL the underscore stands for exactly one character: the axis must be Z and one more.
    out << " and YUNITS='NWT' " << " and axis like 'Z_' ";
    return true;
}

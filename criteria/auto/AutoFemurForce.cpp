// The automatic femur force criteria: rows, layouts, the run of each femur and the command line.
#include "criteria/auto/AutoFemurForce.h"

#include "yq/signal/NSignal.h"

namespace {

using EColumn = YqAutoLocationCriteria::EColumn;
using EDuplicate = YqChannelRule::EDuplicate;
// A location is a position in the layout, not a leg. L(0) is the left femur in the table for both
// legs, but the right femur in the table for the right leg.
constexpr auto L = YqAutoLocationCriteria::Location;

constexpr const char* kLeftFemur[] = {"FMRL"};
constexpr const char* kRightFemur[] = {"FMRR"};

// Builds the row for one femur and ties the warning to the duplicate rule: a row that keeps its
// first channel gets a warning text, a row that takes a later one gets none. FemurRow(1,
// kRightFemur, kKeepFirst) thus fills slot 1 with a warning, and FemurRow(0, kRightFemur,
// kReplace) fills slot 0 silently.
constexpr YqChannelRule FemurRow(int slot, YqCodes femur, EDuplicate duplicate)
{
    return {.slot = slot, .attachments = femur, .sensorType = "LC", .units = "NWT", .axisLetter = 'Z',
            .duplicate = duplicate,
            .warning = duplicate == EDuplicate::kKeepFirst ? "{SENATT}, {AXIS} axis, {CURNO}" : nullptr};
}

constexpr YqChannelRule kBothRows[] = {FemurRow(0, kLeftFemur, EDuplicate::kKeepFirst),
                                       FemurRow(1, kRightFemur, EDuplicate::kKeepFirst)};
constexpr YqChannelRule kRightRows[] = {FemurRow(0, kRightFemur, EDuplicate::kReplace)};
constexpr YqChannelRule kLeftRows[] = {FemurRow(0, kLeftFemur, EDuplicate::kReplace)};

// The critical force has one column for both legs and is read from location 0, the left femur.
constexpr YqAutoLocationCriteria::SColumn kBothColumns[] = {
    {"Left Femur", EColumn::kResult, L(0)},      {"Right Femur", EColumn::kResult, L(1)},
    {"Critical Force", EColumn::kReference, L(0)}, {"Time Left Force", EColumn::kTime, L(0)},
    {"Time Right Force", EColumn::kTime, L(1)},
};
constexpr YqAutoLocationCriteria::SColumn kRightColumns[] = {
    {"Right Femur", EColumn::kResult, L(0)},
    {"Critical Force", EColumn::kReference, L(0)},
    {"Time Right Force", EColumn::kTime, L(0)},
    {"File Name", EColumn::kFileName, L(0)},
};
constexpr YqAutoLocationCriteria::SColumn kLeftColumns[] = {
    {"Left Femur", EColumn::kResult, L(0)},
    {"Critical Force", EColumn::kReference, L(0)},
    {"Time Left Force", EColumn::kTime, L(0)},
    {"File Name", EColumn::kFileName, L(0)},
};

// The both-legs value is a magnitude; a one-leg value keeps its sign.
using EMissing = YqAutoLocationCriteria::EMissing;
// Indexed by the value of ELegs, so the entries must stay in the order kBoth, kRight, kLeft.
const YqAutoLocationCriteria::SLayout kLayouts[] = {
    {"Femur Force", 1, kBothRows, kBothColumns, EMissing::kNoSignal, true},
    {"Femur Right", 1, kRightRows, kRightColumns, EMissing::kNoSignal, false},
    {"Femur Left", 1, kLeftRows, kLeftColumns, EMissing::kNoSignal, false},
};

} // namespace

YqAutoFemurForce::YqAutoFemurForce() : YqAutoFemurForce(ELegs::kBoth) {}

YqAutoFemurForce::YqAutoFemurForce(ELegs legs) : YqAutoLocationCriteria(38)
{
    YqInjuryCriteria* const computations[] = {&m_femurs[0], &m_femurs[1]};
    // The number of locations must agree with the rows of the layout. With one leg it is 1, and
    // the run uses m_femurs[0] whichever leg that is.
    SetLayout(kLayouts[static_cast<int>(legs)], legs == ELegs::kBoth ? 2 : 1, computations);
    YqAutoFemurForce::Reset();
    SetProgramName("Corvell.exe");
    SetUnits("N");
    SetUnitsDescription("Newtons");
}

void YqAutoFemurForce::Reset()
{
    YqAutoLocationCriteria::Reset();
    for (auto& femur : m_femurs)
        femur.Reset();
}

bool YqAutoFemurForce::ComputeLocation(int location)
{
    // Location and slot share one number, so location 1 reads slot 1. The slot must hold a signal,
    // as it is dereferenced here, and at() throws for a location above 1.
    return m_femurs.at(location).Compute(*GetSignal(static_cast<std::size_t>(location)));
}

std::vector<std::string> YqAutoFemurForce::GetCommandArguments(int) const
{
    return StandardArguments({"/CFC600"});
}

bool YqAutoFemurForce::WriteSignalCondition(std::ostream& out, int index) const
{
    // The attachment depends on the slot and the layout, so it is written by index, while the
    // sensor type and axis are alike for both femurs. The unit is not part of this condition and
    // is left to the channel rules.
    WriteAttachmentEquals(out, index);
    out << " and sentyp='LC' " << " and axis like 'Z_' ";
    return true;
}

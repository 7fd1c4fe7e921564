// The automatic tibia moment criteria: rows, layouts, the run of each load cell and its command line.
#include "criteria/auto/AutoTibiaMoment.h"

#include "yq/signal/NSignal.h"

namespace {

using EColumn = YqAutoLocationCriteria::EColumn;
constexpr auto L = YqAutoLocationCriteria::Location;

constexpr const char* kLeftUpper[] = {"TBLU"};
constexpr const char* kLeftLower[] = {"TBLL"};
constexpr const char* kRightUpper[] = {"TBRU"};
constexpr const char* kRightLower[] = {"TBRL"};

// Slots 2i and 2i + 1: the X and the Y moment of cell i.
template <std::size_t N>
constexpr std::array<YqChannelRule, 2 * N> MomentRows(const std::array<YqCodes, N>& cells)
{
    // Cell i / 2 gets an X row for even i and a Y row for odd i. Slot 5, for example, is cell 2
    // and odd: with four cells the Y moment of the right upper cell.
    std::array<YqChannelRule, 2 * N> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = YqChannelRule{.slot = static_cast<int>(i), .attachments = cells[i / 2], .units = "NWM",
                   .axisLetter = i % 2 == 0 ? 'X' : 'Y', .warning = "{SENATT}, {AXIS} axis, {YUNITS}"};
    return rows;
}

// The order of the cells here sets the location numbers, 0 to 3, that the L() entries of the
// column tables refer to.
constexpr auto kBothRows = MomentRows<4>({kLeftUpper, kLeftLower, kRightUpper, kRightLower});
// In a one-leg table the numbering starts again: location 0 is the upper cell in slots 0 and 1,
// location 1 the lower cell in slots 2 and 3.
constexpr auto kRightRows = MomentRows<2>({kRightUpper, kRightLower});
constexpr auto kLeftRows = MomentRows<2>({kLeftUpper, kLeftLower});

constexpr YqAutoLocationCriteria::SColumn kBothColumns[] = {
    {"Peak Moment", EColumn::kValue},   {"Left Upper", EColumn::kResult, L(0)}, {"Left Lower", EColumn::kResult, L(1)},
    {"Right Upper", EColumn::kResult, L(2)}, {"Right Lower", EColumn::kResult, L(3)}, {"LU Time", EColumn::kTime, L(0)},
    {"LL Time", EColumn::kTime, L(1)},  {"RU Time", EColumn::kTime, L(2)},      {"RL Time", EColumn::kTime, L(3)},
};
constexpr YqAutoLocationCriteria::SColumn kRightColumns[] = {
    {"Peak Moment", EColumn::kValue}, {"Right Upper", EColumn::kResult, L(0)},
    {"Right Lower", EColumn::kResult, L(1)}, {"RU Time", EColumn::kTime, L(0)}, {"RL Time", EColumn::kTime, L(1)},
};
constexpr YqAutoLocationCriteria::SColumn kLeftColumns[] = {
    {"Peak Moment", EColumn::kValue},  {"Left Upper", EColumn::kResult, L(0)}, {"Left Lower", EColumn::kResult, L(1)},
    {"LU Time", EColumn::kTime, L(0)}, {"LL Time", EColumn::kTime, L(1)},
};

using EMissing = YqAutoLocationCriteria::EMissing;
// The ELegs value is the index, so the order must stay both, right, left; kLeft, for example, is 2
// and takes the third entry. The 2 in each entry is the slots per location.
const YqAutoLocationCriteria::SLayout kLayouts[] = {
    {"Tibia Moment", 2, kBothRows, kBothColumns, EMissing::kNoComputableLocation, false},
    {"Right Tibia Moment", 2, kRightRows, kRightColumns, EMissing::kNoComputableLocation, false},
    {"Left Tibia Moment", 2, kLeftRows, kLeftColumns, EMissing::kNoComputableLocation, false},
};

} // namespace

YqAutoTibiaMoment::YqAutoTibiaMoment() : YqAutoTibiaMoment(ELegs::kBoth) {}

YqAutoTibiaMoment::YqAutoTibiaMoment(ELegs legs) : YqAutoLocationCriteria(41)
{
    // All four computations are passed, but the count given with the layout is 2 for one leg, so
    // m_moments[2] and m_moments[3] then stay idle.
    YqInjuryCriteria* const computations[] = {&m_moments[0], &m_moments[1], &m_moments[2], &m_moments[3]};
    SetLayout(kLayouts[static_cast<int>(legs)], legs == ELegs::kBoth ? 4 : 2, computations);
    YqAutoTibiaMoment::Reset();
    SetProgramName("Corvell.exe");
    SetUnits("Nm");
    SetUnitsDescription("Newton-meters");
}

void YqAutoTibiaMoment::Reset()
{
    YqAutoLocationCriteria::Reset();
    // Every computation is cleared, used or not, so no peak of an earlier test remains.
    for (auto& moment : m_moments)
        moment.Reset();
}

bool YqAutoTibiaMoment::ComputeLocation(int location)
{
    YqTibiaMoment& moment = m_moments.at(location);
    // The occupant is handed over before each run, because the computation keeps its own copy of
    // type and size and would otherwise work with those of an earlier test.
    moment.SetOccupantType(GetOccupantType());
    moment.SetDummySize(GetDummySize());
    // The Y moment follows the X moment directly: location 3 reads slots 6 and 7. Both signals are
    // dereferenced unchecked, so both slots must be filled when this is called.
    const auto x = static_cast<std::size_t>(FirstSlot(location));
    return moment.ComputeResultant(*GetSignal(x), *GetSignal(x + 1));
}

std::vector<std::string> YqAutoTibiaMoment::GetCommandArguments(int column) const
{
    const int location = column == 6 ? 1 : column == 7 ? 2 : column == 8 ? 3 : 0;
    // The checks run from left to right, so a result is read only for a computed location. The
    // negated comparison turns away a NaN as well as zero and negative results.
    if (!IsComputed() || !IsLocationComputed(location) || !(GetLocationComputation(location).GetResult() > 0.0))
        return {};
    std::vector<std::string> arguments;
    AddLocationFiles(arguments, location);
    arguments.emplace_back("/CFC600");
    AddCriticalValueArgument(arguments);
    return arguments;
}

bool YqAutoTibiaMoment::WriteSignalCondition(std::ostream& out, int index) const
{
    // Odd slots hold Y moments. Any index not listed, an out-of-range one included, gets the X
    // condition.
    const bool y = index == 1 || index == 3 || index == 5 || index == 7;
    WriteAttachmentEquals(out, index);
    // The underscore in the SQL pattern matches exactly one character after the axis letter.
    out << " and YUNITS='NWM' " << " and axis like '" << (y ? "Y_" : "X_") << "' ";
    return true;
}

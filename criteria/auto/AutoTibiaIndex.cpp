// The automatic tibia index criteria: rows, layouts, force sharing, the run of each load cell, options and command
// lines.
#include "criteria/auto/AutoTibiaIndex.h"

#include "yq/signal/NSignal.h"

#include <algorithm>

namespace {

using EColumn = YqAutoLocationCriteria::EColumn;
using EDuplicate = YqChannelRule::EDuplicate;
constexpr auto L = YqAutoLocationCriteria::Location;

// Either code of a pair fills the same slots of its cell.
constexpr const char* kLeftUpper[] = {"TBLU", "TIBL"};
constexpr const char* kLeftLower[] = {"TBLL", "ANKL"};
constexpr const char* kRightUpper[] = {"TBRU", "TIBR"};
constexpr const char* kRightLower[] = {"TBRL", "ANKR"};
// Indexed by the location numbers of the both-legs layout, so the order must match the cell order
// of kBothRows.
constexpr const char* kCellNames[] = {"Left Upper", "Left Lower", "Right Upper", "Right Lower"};

// Slots 3i, 3i + 1, 3i + 2: the X moment, the Y moment and the axial force of cell i.
template <std::size_t N>
constexpr std::array<YqChannelRule, 3 * N> IndexRows(const std::array<YqCodes, N>& cells, EDuplicate duplicate)
{
    // The division i / 3 gives the cell and the remainder i % 3 the component. Slot 7, for
    // example, is cell 2 and component 1: with four cells the Y moment of the right upper cell, in
    // "NWM"; slot 8 is the same cell's force, in "NWT" on Z.
    std::array<YqChannelRule, 3 * N> rows{};
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i] = YqChannelRule{.slot = static_cast<int>(i), .attachments = cells[i / 3],
                                .units = i % 3 == 2 ? "NWT" : "NWM", .axisLetter = "XYZ"[i % 3],
                                .duplicate = duplicate,
                                .warning = duplicate == EDuplicate::kKeepFirst ? "{SENATT}, {AXIS} axis, {YUNITS}"
                                                                               : nullptr};
    return rows;
}

// This cell order fixes the location numbers 0 to 3. ShareForces, kCellNames, the L() numbers of
// kBothColumns and GetCommandArguments all depend on it, so a change here must be made in each of
// them.
constexpr auto kBothRows =
    IndexRows<4>({kLeftUpper, kLeftLower, kRightUpper, kRightLower}, EDuplicate::kKeepFirst);
constexpr auto kRightUpperRows = IndexRows<1>({kRightUpper}, EDuplicate::kReplace);
constexpr auto kRightLowerRows = IndexRows<1>({kRightLower}, EDuplicate::kReplace);
constexpr auto kLeftUpperRows = IndexRows<1>({kLeftUpper}, EDuplicate::kReplace);
constexpr auto kLeftLowerRows = IndexRows<1>({kLeftLower}, EDuplicate::kReplace);

// The own columns: 0 the critical force, 1 the critical moment.
constexpr YqAutoLocationCriteria::SColumn kCriticalForce{"Critical Force", EColumn::kOwn, 0};
// For a kOwn column the last field is no location set but the number that GetOwnColumnText tests:
// 0 chooses the force, anything else the moment.
constexpr YqAutoLocationCriteria::SColumn kCriticalMoment{"Critical Moment", EColumn::kOwn, 1};

constexpr YqAutoLocationCriteria::SColumn kBothColumns[] = {
    {"Left Upper", EColumn::kResult, L(0)}, {"Left Lower", EColumn::kResult, L(1)},
    {"Right Upper", EColumn::kResult, L(2)}, {"Right Lower", EColumn::kResult, L(3)},
    {"LU Time", EColumn::kTime, L(0)},      {"LL Time", EColumn::kTime, L(1)},
    {"RU Time", EColumn::kTime, L(2)},      {"RL Time", EColumn::kTime, L(3)},
    kCriticalForce,                         kCriticalMoment,
};
constexpr YqAutoLocationCriteria::SColumn kRightUpperColumns[] = {
    {"Right Upper", EColumn::kResult, L(0)}, {"RU Time", EColumn::kTime, L(0)}, kCriticalForce, kCriticalMoment};
constexpr YqAutoLocationCriteria::SColumn kRightLowerColumns[] = {
    {"Right Lower", EColumn::kResult, L(0)}, {"RL Time", EColumn::kTime, L(0)}, kCriticalForce, kCriticalMoment};
constexpr YqAutoLocationCriteria::SColumn kLeftUpperColumns[] = {
    {"Left Upper", EColumn::kResult, L(0)}, {"LU Time", EColumn::kTime, L(0)}, kCriticalForce, kCriticalMoment};
constexpr YqAutoLocationCriteria::SColumn kLeftLowerColumns[] = {
    {"Left Lower", EColumn::kResult, L(0)}, {"LL Time", EColumn::kTime, L(0)}, kCriticalForce, kCriticalMoment};

using EMissing = YqAutoLocationCriteria::EMissing;
// Indexed with the ECells value, so the order must stay both, right upper, right lower, left
// upper, left lower. The 3 is the slots per location.
const YqAutoLocationCriteria::SLayout kLayouts[] = {
    {"Tibia Index", 3, kBothRows, kBothColumns, EMissing::kNoComputableLocation, false},
    {"Tibia Index RU", 3, kRightUpperRows, kRightUpperColumns, EMissing::kNoComputableLocation, false},
    {"Tibia Index RL", 3, kRightLowerRows, kRightLowerColumns, EMissing::kNoComputableLocation, false},
    {"Tibia Index LU", 3, kLeftUpperRows, kLeftUpperColumns, EMissing::kNoComputableLocation, false},
    {"Tibia Index LL", 3, kLeftLowerRows, kLeftLowerColumns, EMissing::kNoComputableLocation, false},
};

} // namespace

YqAutoTibiaIndex::YqAutoTibiaIndex() : YqAutoTibiaIndex(ECells::kBoth) {}

YqAutoTibiaIndex::YqAutoTibiaIndex(ECells cells) : YqAutoLocationCriteria(40), m_cells(cells)
{
    // All four computations are handed over in every case; a one-cell object counts one location
    // and so works with m_indexes[0] alone, whichever cell it stands for.
    YqInjuryCriteria* const computations[] = {&m_indexes[0], &m_indexes[1], &m_indexes[2], &m_indexes[3]};
    SetLayout(kLayouts[static_cast<int>(cells)], IsOneCell() ? 1 : 4, computations);
    // The qualified name calls this class's own Reset; virtual dispatch could not reach a further
    // derived class during construction anyway.
    YqAutoTibiaIndex::Reset();
    SetProgramName("Norvell.exe");
}

void YqAutoTibiaIndex::Reset()
{
    YqAutoLocationCriteria::Reset();
    for (auto& index : m_indexes)
        index.Reset();
    // Force sharing stays off until PrepareVehicleTest sets the flag again, and -1 marks each cell
    // as using its own force.
    m_vehicleTest = false;
    m_forceOf = {-1, -1, -1, -1};
}

bool YqAutoTibiaIndex::PrepareVehicleTest(yq::CVehicleTest& test)
{
    m_vehicleTest = true;
    // Borrowings noted for an earlier test are dropped here; otherwise ComputeLocation would
    // report a shared force for a cell that now has its own.
    m_forceOf = {-1, -1, -1, -1};
    return YqAutoLocationCriteria::PrepareVehicleTest(test);
}

bool YqAutoTibiaIndex::PrepareBioTest(yq::CBioTest& test)
{
    m_vehicleTest = false;
    m_forceOf = {-1, -1, -1, -1};
    return YqAutoLocationCriteria::PrepareBioTest(test);
}

// Fills a missing axial force from the other cell of the same leg and notes the lender in
// m_forceOf for the message. A leg with both forces or with neither is left as it is.
void YqAutoTibiaIndex::ShareForces()
{
    // Cells 0 and 1 are the left leg's upper and lower, 2 and 3 the right leg's.
    for (const auto& [upper, lower] : {std::pair{0, 1}, std::pair{2, 3}}) {
        // The force is the third slot of a cell: for the right leg, cells 2 and 3, these are slots
        // 8 and 11.
        const auto upperForce = static_cast<std::size_t>(FirstSlot(upper) + 2);
        const auto lowerForce = static_cast<std::size_t>(FirstSlot(lower) + 2);
        if (!HasSignal(upperForce) && HasSignal(lowerForce)) {
            ShareSignal(lowerForce, upperForce);
            m_forceOf[static_cast<std::size_t>(upper)] = lower;
        }
        // The two cases exclude each other: a force just lent to the upper cell came from the
        // lower one, so the lower slot is filled and this test fails.
        if (!HasSignal(lowerForce) && HasSignal(upperForce)) {
            ShareSignal(upperForce, lowerForce);
            m_forceOf[static_cast<std::size_t>(lower)] = upper;
        }
    }
}

bool YqAutoTibiaIndex::ComputeTvr()
{
    // Sharing must come before the base's run, which decides by the filled slots what can be
    // computed. A one-cell object has no second cell to borrow from, and in a bio test a cell
    // without a force stays without it.
    if (m_vehicleTest && !IsOneCell())
        ShareForces();
    return YqAutoLocationCriteria::ComputeTvr();
}

bool YqAutoTibiaIndex::CanComputeLocation(int location) const
{
    if (!IsOneCell())
        return YqAutoLocationCriteria::CanComputeLocation(location);
    // The force is indispensable but one moment is enough; ComputeLocation then takes its
    // one-moment path.
    return GetSignalCount() >= 3 && HasSignal(2) && (HasSignal(0) || HasSignal(1));
}

bool YqAutoTibiaIndex::ComputeLocation(int location)
{
    YqTibiaIndex& index = m_indexes.at(location);
    // Occupant and correction are set anew before each run, so a change of either since the last
    // run takes effect.
    index.SetOccupantType(GetOccupantType());
    index.SetDummySize(GetDummySize());
    index.SetMomentCorrection(m_options.yMomentCorrection);
    const auto first = static_cast<std::size_t>(FirstSlot(location));
    // Dereferenced without a check: the force slot must be filled, as CanComputeLocation demands
    // for a one-cell object.
    yq::CNSignal& force = *GetSignal(first + 2);
    // Only ShareForces sets an entry to 0 or more, and it runs for both legs only, so location and
    // lender are valid indexes into kCellNames. If cell 1 borrowed from cell 0, the message says
    // that Left Lower was computed with the force of the Left Upper load cell.
    if (const int other = m_forceOf.at(location); other >= 0)
        AddMessage("Warning " + GetCriterionName() + " - " + kCellNames[location] +
                   " computed with the axial force of the " + kCellNames[other] + " load cell (" + force.GetFileName() +
                   ")");
    if (HasSignal(first) && HasSignal(first + 1))
        return index.ComputeWithResultantMoment(*GetSignal(first), *GetSignal(first + 1), force);
    // The message goes out as an error, yet the index is still computed, and the return value is
    // that computation's own answer.
    AddError("Warning " + GetCriterionName() + " Computing Tibia Index using only 1 moment signal");
    // Takes the X moment if it is there and the Y moment otherwise.
    return index.Compute(*GetSignal(HasSignal(first) ? first : first + 1), force);
}

std::string YqAutoTibiaIndex::GetOwnColumnText(const SColumn& column) const
{
    // With no computed cell the column shows the text for 0.
    double largest = 0.0;
    for (int location = 0; location < GetLocationCount(); ++location) {
        // Skipped cells may not lend their critical values to the maximum; only computed ones
        // count.
        if (!IsLocationComputed(location))
            continue;
        const YqTibiaIndex& index = m_indexes.at(location);
        largest = std::max(largest, column.locations == 0 ? index.GetCriticalForce() : index.GetCriticalMoment());
    }
    return ValueText(largest);
}

bool YqAutoTibiaIndex::ShowOptions()
{
    // The dialog edits a copy, so cancelling leaves m_options untouched.
    YqTibiaIndexOptions options = m_options;
    if (!YqEditOptions(options))
        return false;
    m_options = options;
    return true;
}

void YqAutoTibiaIndex::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    // The base's part is copied whatever kind of criterion comes in. The cast then gives null for
    // anything but a tibia index, and the rest is left alone, as it is when an object is copied
    // onto itself.
    YqAutoLocationCriteria::CopySettings(from);
    const auto index = std::dynamic_pointer_cast<YqAutoTibiaIndex>(from);
    if (!index || index.get() == this)
        return;
    // The choice of cells, m_cells, is not among the copied members: the target stays the
    // both-legs or one-cell criterion it was built as.
    m_indexes = index->m_indexes;
    m_options = index->m_options;
    m_vehicleTest = index->m_vehicleTest;
    m_forceOf = index->m_forceOf;
    CopyLocations(*index);
}

std::vector<std::string> YqAutoTibiaIndex::GetCommandArguments(int column) const
{
    std::vector<std::string> arguments;
    if (!IsComputed())
        return arguments;
    // A one-cell object ignores the column and passes its files alone, without the filter class or
    // the reference.
    if (IsOneCell()) {
        AddFileArguments(arguments);
        return arguments;
    }
    const int location = column == 6 ? 1 : column == 7 ? 2 : column == 8 ? 3 : 0;
    // Written as a negated comparison so that a NaN result, which compares false with everything,
    // also gives an empty list.
    if (!IsLocationComputed(location) || !(m_indexes.at(location).GetResult() > 0.0))
        return arguments;
    AddLocationFiles(arguments, location);
    arguments.emplace_back("/CFC600");
    AddCriticalValueArgument(arguments);
    return arguments;
}

bool YqAutoTibiaIndex::WriteSignalCondition(std::ostream& out, int index) const
{
    // An index outside the slots falls back to component 0, the X moment. Index 5 gives component
    // 2, so with both legs the condition asks for the left lower force: "NWT" and 'Z_'.
    const int component = index >= 0 && index < GetSignalCount() ? index % 3 : 0;
    out << " and SenAtt in (";
    // The three slots of a one-cell object share one code list, so slot 0 answers for any index;
    // with both legs the list depends on the slot.
    WriteCodeList(out, GetSlotAttachments(IsOneCell() ? 0 : index));
    out << ") " << " and YUNITS='" << (component == 2 ? "NWT" : "NWM") << "' " << " and axis like '"
        << (component == 1 ? "Y_" : component == 2 ? "Z_" : "X_") << "' ";
    return true;
}

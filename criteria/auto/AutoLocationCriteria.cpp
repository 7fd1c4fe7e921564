// The base of the automatic criteria of the legs: the run over the locations, the columns, colours, values and
// references.
#include "criteria/auto/AutoLocationCriteria.h"

#include "criteria/compute/InjuryCriteria.h"

#include <algorithm>
#include <bit>
#include <cmath>

// Runs a family of leg criteria from a table: the layout names the slots, columns and policies,
// and the derived class supplies one computation per location. SetLayout must come first, since it
// fixes the number of locations that the other methods loop over. ComputeTvr then runs each
// location that has its signals and records in m_counted which of them succeeded. Values,
// references, times and colours are read through that flag, so a failed location contributes
// nothing to them.
void YqAutoLocationCriteria::SetLayout(const SLayout& layout, int locationCount,
                                       std::span<YqInjuryCriteria* const> computations)
{
    // The copy still points to the caller's rows and columns through its spans, so those tables
    // must outlive this object.
    m_layout = layout;
    // A negative location count becomes 0, and more locations than computations are cut down. Two
    // computations with a count of 1 keep just the first.
    const auto count = std::min(computations.size(), static_cast<std::size_t>(locationCount > 0 ? locationCount : 0));
    m_computations.assign(computations.begin(), computations.begin() + static_cast<std::ptrdiff_t>(count));
    m_counted.assign(m_computations.size(), false);
    // GetLocationCount reads m_computations, so the signal count can be set only after the
    // assignment above.
    SetSignalCount(GetLocationCount() * layout.slotsPerLocation);
    std::vector<YqResultColumn<YqAutoLocationCriteria>> columns;
    for (const SColumn& c : layout.columns)
        columns.push_back(MakeColumn(c));
    SetResultColumns("Senloc", columns);
    SetCriterionName(layout.criterionName);
}

void YqAutoLocationCriteria::Reset()
{
    YqBelvantis::Reset();
    m_counted.assign(m_computations.size(), false);
}

bool YqAutoLocationCriteria::CanComputeLocation(int location) const
{
    for (int i = 0; i < m_layout.slotsPerLocation; ++i)
        if (!HasSignal(static_cast<std::size_t>(FirstSlot(location) + i)))
            return false;
    return true;
}

bool YqAutoLocationCriteria::HasComputableSignals() const
{
    for (int location = 0; location < GetLocationCount(); ++location)
        if (CanComputeLocation(location))
            return true;
    return false;
}

// A missing signal writes an error but does not end the run. With both knees in the layout and
// only the right one present, the error is added, location 0 is skipped, location 1 is computed,
// and the answer is true if that run succeeds.
bool YqAutoLocationCriteria::ComputeTvr()
{
    m_counted.assign(m_computations.size(), false);
    bool missing = false;
    switch (m_layout.missing) {
    case EMissing::kAnySlotEmpty:
        missing = !HasAllSignals();
        break;
    case EMissing::kNoSignal:
        missing = CountSignals() == 0;
        break;
    case EMissing::kNoComputableLocation:
        missing = !HasComputableSignals();
        break;
    }
    if (missing)
        AddSignalCountError();
    bool any = false;
    for (int location = 0; location < GetLocationCount(); ++location) {
        if (!CanComputeLocation(location))
            continue;
        YqInjuryCriteria& computation = *m_computations[static_cast<std::size_t>(location)];
        // The limits have to reach the computation before it runs. Its messages are taken
        // afterwards, for a failed run as well.
        PassTruncation(computation);
        const bool counted = ComputeLocation(location);
        m_counted[static_cast<std::size_t>(location)] = counted;
        any = any || counted;
        TakeMessages(computation);
    }
    SetComputed(any);
    return any;
}

bool YqAutoLocationCriteria::IsLocationComputed(int location) const
{
    // The range is tested before the flag is read, so the -1 that LowestLocation gives for an
    // empty bit set answers false instead of indexing the vector.
    return location >= 0 && location < GetLocationCount() && m_counted[static_cast<std::size_t>(location)];
}

const YqInjuryCriteria& YqAutoLocationCriteria::GetLocationComputation(int location) const
{
    return *m_computations.at(static_cast<std::size_t>(location));
}

std::optional<double> YqAutoLocationCriteria::GetLocationReference(int location) const
{
    if (!IsLocationComputed(location))
        return std::nullopt;
    return KnownReference(true, GetLocationComputation(location).GetIarv());
}

// Chooses by magnitude but returns the reference with its sign, so -10 wins over 8 and comes back
// as -10. Equal magnitudes keep the lower location.
std::optional<double> YqAutoLocationCriteria::GetLargestReference(unsigned locations) const
{
    std::optional<double> largest;
    for (int location = 0; location < GetLocationCount(); ++location) {
        if (!(locations & Location(location)))
            continue;
        const auto reference = GetLocationReference(location);
        if (reference && (!largest || std::abs(*reference) > std::abs(*largest)))
            largest = reference;
    }
    return largest;
}

std::optional<double> YqAutoLocationCriteria::GetReferenceValue() const { return GetLargestReference(kAllLocations); }

// Results of -5 and -8 give 8 by magnitude and -5 by signed comparison.
double YqAutoLocationCriteria::GetValue() const
{
    std::optional<double> value;
    for (int location = 0; location < GetLocationCount(); ++location) {
        if (!IsLocationComputed(location))
            continue;
        const double result = GetLocationComputation(location).GetResult();
        // The signed comparison takes the first counted result unconditionally; starting from 0
        // instead would lose a row whose results are all negative.
        const bool larger = m_layout.valueByMagnitude ? std::abs(result) > std::abs(value.value_or(0.0))
                                                      : !value || result > *value;
        if (larger)
            value = result;
    }
    return m_layout.valueByMagnitude ? std::abs(value.value_or(0.0)) : value.value_or(0.0);
}

// The lowest set bit is the location number: locations 2 and 3 together are 4 + 8 = 12, which
// gives 2. Zero needs its own case, because countr_zero would return the bit width, which looks
// like a location number.
int YqAutoLocationCriteria::LowestLocation(unsigned locations)
{
    return locations == 0 ? -1 : std::countr_zero(locations);
}

// Turns a table entry into functions that read the criterion when they are called, so the columns
// can be built before anything is computed. The location is captured by value, as it is local to
// this call.
YqResultColumn<YqAutoLocationCriteria> YqAutoLocationCriteria::MakeColumn(const SColumn& column)
{
    using C = YqAutoLocationCriteria;
    const int location = LowestLocation(column.locations);
    switch (column.kind) {
    case EColumn::kValue:
        return {column.title, [](const C& c) { return c.ValueText(c.GetValue()); }, YqHeadlineColour<C>};
    case EColumn::kResult:
        return {column.title,
                [location](const C& c) {
                    return c.IsLocationComputed(location)
                               ? c.ValueText(c.GetLocationComputation(location).GetResult())
                               : std::string();
                },
                [location](const C& c) -> std::optional<YqColouring> {
                    // No colouring at all for a location that does not count, so a result left in
                    // its computation cannot colour an empty cell.
                    if (!c.IsLocationComputed(location))
                        return std::nullopt;
                    return YqColouring{c.GetLocationComputation(location).GetResult(), c.GetLocationReference(location)};
                }};
    case EColumn::kTime:
        return {column.title, [location](const C& c) {
                    return c.IsLocationComputed(location) ? c.ValueText(c.GetLocationTime(location)) : std::string();
                }};
    case EColumn::kReference:
        return {column.title,
                [location](const C& c) { return c.ReferenceText(c.GetLocationReference(location)); }};
    case EColumn::kFileName:
        return {column.title, [location](const C& c) {
                    // This kind does not pass through IsLocationComputed, so it must catch -1
                    // itself before the slot number is converted to an unsigned type.
                    return location < 0 ? std::string()
                                        : c.GetFileNameText(static_cast<std::size_t>(c.FirstSlot(location)));
                }};
    case EColumn::kOwn:
        // The whole table entry is copied into the function, because the class may read its
        // location number in its own way.
        return {column.title, [column](const C& c) { return c.GetOwnColumnText(column); }};
    }
    return {column.title, [](const C&) { return std::string(); }};
}

// Only the flags are copied; results and references still come from this object's own
// computations. With a different number of locations nothing changes, which keeps one flag per
// computation.
void YqAutoLocationCriteria::CopyLocations(const YqAutoLocationCriteria& from)
{
    if (from.m_counted.size() == m_counted.size())
        m_counted = from.m_counted;
}

void YqAutoLocationCriteria::AddLocationFiles(std::vector<std::string>& arguments, int location) const
{
    for (int i = 0; i < m_layout.slotsPerLocation; ++i)
        AddFileArgument(arguments, static_cast<std::size_t>(FirstSlot(location) + i));
}

YqCodes YqAutoLocationCriteria::GetSlotAttachments(int slot) const
{
    for (const YqChannelRule& rule : m_layout.rules)
        if (rule.slot == slot)
            return rule.attachments;
    return {};
}

void YqAutoLocationCriteria::WriteCodeList(std::ostream& out, YqCodes codes)
{
    // The separator is empty only before the first code, so no comma leads or trails; an empty
    // list writes nothing.
    const char* separator = "";
    for (const char* code : codes) {
        out << separator << '\'' << code << '\'';
        separator = ", ";
    }
}

void YqAutoLocationCriteria::WriteAttachmentEquals(std::ostream& out, int index) const
{
    // A one-slot layout has rows for slot 0 only, so each index is mapped to it. The emptiness
    // test below is needed because front() must not be called on an empty list.
    const YqCodes codes = GetSlotAttachments(GetSignalCount() == 1 ? 0 : index);
    out << " and SenAtt = '" << (codes.empty() ? "" : codes.front()) << "' ";
}

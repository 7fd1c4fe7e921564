// The chart's typed property map.
#include "platform/chart/PropertyMap.h"

#include <algorithm>
#include <limits>

namespace platform::chart {

namespace {

// Stores chart properties by number and axis, each value as one alternative of a variant. Setters
// go through Slot, which checks the kind with Accepts and finds or creates the entry under KeyOf;
// getters go through Find and fall back to a default when the entry is missing or holds another
// type. The working axis, curve count and point count are themselves properties here, and they
// steer where per-axis values and single cells land, so they have to be set before the values that
// depend on them.
PropertyKind KindOfValue(std::size_t variantIndex)
{
    // The cases follow the order of the alternatives in Value; reordering those without changing
    // this would make Accepts compare the wrong kinds.
    switch (variantIndex) {
    case 0: return PropertyKind::Int;
    case 1: return PropertyKind::Text;
    case 2: return PropertyKind::Doubles;
    case 3: return PropertyKind::Ints;
    case 4: return PropertyKind::Texts;
    default: return PropertyKind::Polygons;
    }
}

// Colours are held as a vector of int just like Ints, so the two count as one kind; all others
// must match exactly.
bool SameStorage(PropertyKind a, PropertyKind b)
{
    const auto norm = [](PropertyKind k) { return k == PropertyKind::Colours ? PropertyKind::Ints : k; };
    return norm(a) == norm(b);
}

// Getters that return a reference hand out these when nothing fits, since a reference to a local
// empty vector would dangle.
const std::vector<double> kNoDoubles;
const std::vector<int> kNoInts;
const std::vector<std::string> kNoTexts;
const std::vector<PolygonData> kNoPolygons;

} // namespace

// Both KeyOf and Accepts apply this, so a float number and its double number share one kind and
// one entry.
int CPropertyMap::Alias(int property)
{
    // The float forms of the data arrays fill the same arrays as the double forms.
    if (property == prop::XDataFloat)
        return prop::XData;
    if (property == prop::YDataFloat)
        return prop::YData;
    return property;
}

CPropertyMap::Key CPropertyMap::KeyOf(int property, int axis) const
{
    property = Alias(property);
    const PropertyInfo* info = FindProperty(property);
    // Numbers without an entry in the property table, and properties that are not per axis, use
    // axis 0 whatever axis was asked for.
    if (info == nullptr || !info->perAxis)
        return {property, 0};
    // A negative axis means the working axis. GetInt comes back through KeyOf for WorkingAxis
    // itself, so that property must not be per axis, or the two would call each other without end.
    if (axis < 0)
        axis = GetInt(prop::WorkingAxis);
    // A negative working axis counts as axis 0.
    return {property, std::max(axis, 0)};
}

bool CPropertyMap::Accepts(int property, PropertyKind kind) const
{
    // For a known property the table alone decides. An unknown number takes any kind at first, and
    // the value stored first then fixes its kind.
    if (const PropertyInfo* info = FindProperty(Alias(property)))
        return SameStorage(info->kind, kind);
    const auto it = m_values.find(KeyOf(property));
    return it == m_values.end() || SameStorage(KindOfValue(it->second.index()), kind);
}

const CPropertyMap::Value* CPropertyMap::Find(int property, int axis) const
{
    const auto it = m_values.find(KeyOf(property, axis));
    return it == m_values.end() ? nullptr : &it->second;
}

// T has to be the type that stores the given kind. A refused kind returns null before the map is
// touched, so a failed setter leaves no entry behind.
template <class T>
T* CPropertyMap::Slot(int property, PropertyKind kind)
{
    if (!Accepts(property, kind))
        return nullptr;
    Value& value = m_values[KeyOf(property)];
    // A new entry starts as the variant's first alternative, an int, and is switched to T here. An
    // entry that already holds T keeps its contents, which SetElement and SetRun rely on.
    if (!std::holds_alternative<T>(value))
        value = T{};
    return &std::get<T>(value);
}

bool CPropertyMap::SetInt(int property, int value)
{
    int* slot = Slot<int>(property, PropertyKind::Int);
    if (slot == nullptr)
        return false;
    *slot = value;
    return true;
}

int CPropertyMap::GetInt(int property) const
{
    // These two read as 0 whatever was stored; GetIntOr makes no such exception.
    if (property == prop::YExponent || property == prop::XExponent)
        return 0;
    const Value* value = Find(property);
    // 0 also stands for a missing value or one of another type; GetIntOr lets the caller tell
    // these apart by its fallback.
    return value != nullptr && std::holds_alternative<int>(*value) ? std::get<int>(*value) : 0;
}

int CPropertyMap::GetIntOr(int property, int fallback, int axis) const
{
    const Value* value = Find(property, axis);
    return value != nullptr && std::holds_alternative<int>(*value) ? std::get<int>(*value) : fallback;
}

bool CPropertyMap::SetText(int property, std::string text)
{
    std::string* slot = Slot<std::string>(property, PropertyKind::Text);
    if (slot == nullptr)
        return false;
    *slot = std::move(text);
    return true;
}

std::string CPropertyMap::GetText(int property) const
{
    // Axis -1 lets KeyOf choose the working axis for a per-axis text.
    return GetTextOf(property, -1);
}

std::string CPropertyMap::GetTextOf(int property, int axis) const
{
    const Value* value = Find(property, axis);
    return value != nullptr && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                          : std::string{};
}

bool CPropertyMap::SetDoubles(int property, std::span<const double> values)
{
    auto* slot = Slot<std::vector<double>>(property, PropertyKind::Doubles);
    if (slot == nullptr)
        return false;
    slot->assign(values.begin(), values.end());
    return true;
}

bool CPropertyMap::SetDoubles(int property, std::span<const float> values)
{
    auto* slot = Slot<std::vector<double>>(property, PropertyKind::Doubles);
    if (slot == nullptr)
        return false;
    // Each float widens exactly, so 0.1f is read back as about 0.1000000015.
    slot->assign(values.begin(), values.end());
    return true;
}

bool CPropertyMap::SetInts(int property, std::span<const int> values)
{
    // Integers given for a Doubles property are converted, so {1, 2} is stored as {1.0, 2.0}. An
    // unknown number with no value yet accepts both kinds, fails this test and is stored as Ints.
    if (Accepts(property, PropertyKind::Doubles) && !Accepts(property, PropertyKind::Ints)) {
        std::vector<double> converted(values.begin(), values.end());
        return SetDoubles(property, std::span<const double>(converted));
    }
    auto* slot = Slot<std::vector<int>>(property, PropertyKind::Ints);
    if (slot == nullptr)
        return false;
    slot->assign(values.begin(), values.end());
    return true;
}

bool CPropertyMap::SetInts(int property, std::span<const COLORREF> values)
{
    std::vector<int> converted;
    converted.reserve(values.size());
    for (const COLORREF c : values)
        converted.push_back(static_cast<int>(c));
    return SetInts(property, std::span<const int>(converted));
}

bool CPropertyMap::SetTexts(int property, std::vector<std::string> texts)
{
    auto* slot = Slot<std::vector<std::string>>(property, PropertyKind::Texts);
    if (slot == nullptr)
        return false;
    *slot = std::move(texts);
    return true;
}

bool CPropertyMap::SetTextList(int property, std::string_view items, int count)
{
    // Checked before the cast and the reserve, because a negative count would turn into a huge
    // size.
    if (count < 0 || static_cast<std::size_t>(count) > kMaxElements)
        return false;
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(count));
    std::size_t pos = 0;
    // With count 3, "a\t\tb" gives "a", "" and "b". Items beyond count are ignored.
    while (texts.size() < static_cast<std::size_t>(count) && pos < items.size()) {
        const std::size_t tab = items.find('\t', pos);
        const std::size_t end = tab == std::string_view::npos ? items.size() : tab;
        texts.emplace_back(items.substr(pos, end - pos));
        pos = end + 1;
    }
    // Pads with empty texts up to count, so "a\tb" with count 3 gives "a", "b" and "". This also
    // supplies the empty item after a trailing tab.
    texts.resize(static_cast<std::size_t>(count));
    return SetTexts(property, std::move(texts));
}

bool CPropertyMap::SetPolygons(int property, std::span<const PolygonData> polygons)
{
    auto* slot = Slot<std::vector<PolygonData>>(property, PropertyKind::Polygons);
    if (slot == nullptr)
        return false;
    slot->assign(polygons.begin(), polygons.end());
    return true;
}

bool CPropertyMap::SetElement(int property, std::size_t index, double value)
{
    // Bounds the growth below, so one large index cannot ask for a huge array.
    if (index >= kMaxElements)
        return false;
    auto* slot = Slot<std::vector<double>>(property, PropertyKind::Doubles);
    if (slot == nullptr)
        return false;
    // Writing past the end fills the gap with zeros: index 4 in an array of 2 makes it 5 long,
    // with elements 2 and 3 at 0.
    if (slot->size() <= index)
        slot->resize(index + 1, 0.0);
    (*slot)[index] = value;
    return true;
}

bool CPropertyMap::SetElement(int property, std::size_t index, int value)
{
    if (index >= kMaxElements)
        return false;
    if (Accepts(property, PropertyKind::Doubles) && !Accepts(property, PropertyKind::Ints))
        return SetElement(property, index, static_cast<double>(value));
    auto* slot = Slot<std::vector<int>>(property, PropertyKind::Ints);
    if (slot == nullptr)
        return false;
    if (slot->size() <= index)
        slot->resize(index + 1, 0);
    (*slot)[index] = value;
    return true;
}

bool CPropertyMap::SetElement(int property, std::size_t index, const std::string& text)
{
    if (index >= kMaxElements)
        return false;
    auto* slot = Slot<std::vector<std::string>>(property, PropertyKind::Texts);
    if (slot == nullptr)
        return false;
    if (slot->size() <= index)
        slot->resize(index + 1);
    (*slot)[index] = text;
    return true;
}

bool CPropertyMap::SetRun(int property, std::size_t first, std::span<const double> values)
{
    // Subtracting from the limit avoids the wrap-around that first + values.size() could have; the
    // first test keeps the subtraction from going below zero.
    if (first >= kMaxElements || values.size() > kMaxElements - first)
        return false;
    auto* slot = Slot<std::vector<double>>(property, PropertyKind::Doubles);
    if (slot == nullptr)
        return false;
    // Only grows: elements after the run stay as they are. An empty run still extends the array to
    // first.
    if (slot->size() < first + values.size())
        slot->resize(first + values.size(), 0.0);
    std::copy(values.begin(), values.end(), slot->begin() + static_cast<std::ptrdiff_t>(first));
    return true;
}

bool CPropertyMap::SetRun(int property, std::size_t first, std::span<const int> values)
{
    if (first >= kMaxElements || values.size() > kMaxElements - first)
        return false;
    // The same rule as in SetInts: whole numbers for a Doubles property are widened and go to the
    // double overload.
    if (Accepts(property, PropertyKind::Doubles) && !Accepts(property, PropertyKind::Ints)) {
        std::vector<double> converted(values.begin(), values.end());
        return SetRun(property, first, std::span<const double>(converted));
    }
    auto* slot = Slot<std::vector<int>>(property, PropertyKind::Ints);
    if (slot == nullptr)
        return false;
    if (slot->size() < first + values.size())
        slot->resize(first + values.size(), 0);
    std::copy(values.begin(), values.end(), slot->begin() + static_cast<std::ptrdiff_t>(first));
    return true;
}

bool CPropertyMap::SetRun(int property, std::size_t first, std::span<const COLORREF> values)
{
    std::vector<int> converted;
    converted.reserve(values.size());
    for (const COLORREF c : values)
        converted.push_back(static_cast<int>(c));
    return SetRun(property, first, std::span<const int>(converted));
}

// Cells lie curve after curve with PointCount as the stride: with 3 curves of 100 points, curve 2
// and point 5 give index 205. Until both counts are set they read as 0 and each cell is refused.
// Changing PointCount later moves no stored values, so they then belong to other cells.
bool CPropertyMap::CellIndex(int curve, int point, std::size_t& index) const
{
    // Held as long long so that the product of two int counts cannot overflow before it is
    // compared with the limit.
    const long long curves = GetInt(prop::CurveCount);
    const long long points = GetInt(prop::PointCount);
    if (curve < 0 || point < 0 || curve >= curves || point >= points)
        return false;
    if (curves * points > static_cast<long long>(kMaxElements))
        return false;
    index = static_cast<std::size_t>(curve * points + point);
    return true;
}

bool CPropertyMap::SetCell(int property, int curve, int point, double value)
{
    std::size_t index = 0;
    if (!CellIndex(curve, point, index))
        return false;
    auto* slot = Slot<std::vector<double>>(property, PropertyKind::Doubles);
    if (slot == nullptr)
        return false;
    // The first write makes room for the whole grid, 300 zeros for 3 curves of 100 points.
    // CellIndex has already shown both counts to be positive and their product within the limit.
    const auto needed = static_cast<std::size_t>(GetInt(prop::CurveCount)) * static_cast<std::size_t>(GetInt(prop::PointCount));
    if (slot->size() < needed)
        slot->resize(needed, 0.0);
    (*slot)[index] = value;
    return true;
}

bool CPropertyMap::GetCell(int property, int curve, int point, double& value) const
{
    std::size_t index = 0;
    if (!CellIndex(curve, point, index))
        return false;
    // The array can be shorter than the counts promise, or missing, hence the second range check;
    // value stays untouched on failure.
    const std::vector<double>& values = Doubles(property);
    if (index >= values.size())
        return false;
    value = values[index];
    return true;
}

// Clears the content but keeps the entry and its type, so Has still answers true and an unknown
// number keeps its kind. The answer is true even when there was nothing to clear.
bool CPropertyMap::Empty(int property)
{
    const auto it = m_values.find(KeyOf(property));
    if (it == m_values.end())
        return true;
    std::visit(
        [](auto& v) {
            using T = std::decay_t<decltype(v)>;
            // An int has no clear(), so the branch must be settled at compile time for each
            // alternative.
            if constexpr (std::is_same_v<T, int>)
                v = 0;
            else
                v.clear();
        },
        it->second);
    return true;
}

// The reference points at the stored array itself, so later setter calls on this property show
// through it; copy the array to keep a snapshot.
const std::vector<double>& CPropertyMap::Doubles(int property, int axis) const
{
    const Value* value = Find(property, axis);
    return value != nullptr && std::holds_alternative<std::vector<double>>(*value)
               ? std::get<std::vector<double>>(*value)
               : kNoDoubles;
}

const std::vector<int>& CPropertyMap::Ints(int property) const
{
    const Value* value = Find(property);
    return value != nullptr && std::holds_alternative<std::vector<int>>(*value) ? std::get<std::vector<int>>(*value)
                                                                               : kNoInts;
}

const std::vector<std::string>& CPropertyMap::Texts(int property) const
{
    const Value* value = Find(property);
    return value != nullptr && std::holds_alternative<std::vector<std::string>>(*value)
               ? std::get<std::vector<std::string>>(*value)
               : kNoTexts;
}

const std::vector<PolygonData>& CPropertyMap::Polygons(int property) const
{
    const Value* value = Find(property);
    return value != nullptr && std::holds_alternative<std::vector<PolygonData>>(*value)
               ? std::get<std::vector<PolygonData>>(*value)
               : kNoPolygons;
}

double CPropertyMap::First(int property, double fallback, int axis) const
{
    const std::vector<double>& values = Doubles(property, axis);
    // An emptied array counts like a missing one and gives the fallback.
    return values.empty() ? fallback : values.front();
}

// Tells whether an entry exists, not whether it holds anything.
bool CPropertyMap::Has(int property, int axis) const
{
    return Find(property, axis) != nullptr;
}

std::vector<int> CPropertyMap::KeptNumbers() const
{
    std::vector<int> numbers;
    for (const auto& [key, value] : m_values) {
        const PropertyInfo* info = FindProperty(key.first);
        // Lists numbers the table does not know and those whose role begins with "kept". A
        // per-axis property has one entry per axis; comparing with the last number alone removes
        // the repeats as long as the map keeps entries of one property next to each other.
        if ((info == nullptr || std::string_view(info->role).starts_with("kept")) &&
            (numbers.empty() || numbers.back() != key.first))
            numbers.push_back(key.first);
    }
    return numbers;
}

} // namespace platform::chart

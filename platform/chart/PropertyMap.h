// The properties of one chart as the callers set them: integers, texts and arrays by number, typed by the property table.
#pragma once

#include "platform/chart/ChartProperties.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform::chart {

// Every setter answers false and leaves the map unchanged when the value does
// not fit the property: another kind than the table gives (numbers convert
// between ints, floats and doubles), a negative or absurd index, a cell outside
// the curve and point counts. A number the table does not know takes the kind
// of its first value. Properties the table marks per axis are kept for the axis
// that WorkingAxis (3006) names when they are set or read.
class CPropertyMap {
public:
    // The largest index an element may have, and the most values a cell set grows an array to.
    static constexpr std::size_t kMaxElements = std::size_t{1} << 26;

    bool SetInt(int property, int value);
    // The value set, 0 when none was; YExponent and XExponent always read 0.
    int GetInt(int property) const;
    bool SetText(int property, std::string text);
    std::string GetText(int property) const;

    bool SetDoubles(int property, std::span<const double> values);
    bool SetDoubles(int property, std::span<const float> values);
    bool SetInts(int property, std::span<const int> values);
    bool SetInts(int property, std::span<const COLORREF> values);
    bool SetTexts(int property, std::vector<std::string> texts);
    // items: the texts, each ended by a TAB (the last one may end with the text);
    // count: how many items the caller passes. A text of fewer items gives the
    // missing ones empty; items past the count are not taken.
    bool SetTextList(int property, std::string_view items, int count);
    bool SetPolygons(int property, std::span<const PolygonData> polygons);

    // One element, the array growing to hold it (new numbers 0, new texts empty).
    bool SetElement(int property, std::size_t index, double value);
    bool SetElement(int property, std::size_t index, int value);
    bool SetElement(int property, std::size_t index, const std::string& text);
    // count values from index first on.
    bool SetRun(int property, std::size_t first, std::span<const double> values);
    bool SetRun(int property, std::size_t first, std::span<const int> values);
    bool SetRun(int property, std::size_t first, std::span<const COLORREF> values);
    // A cell of an array of CurveCount x PointCount values: curve after curve.
    bool SetCell(int property, int curve, int point, double value);
    // false when the cell is outside the counts or the array does not hold it.
    bool GetCell(int property, int curve, int point, double& value) const;

    // Empties an array (a null pointer with count 0 of the callers).
    bool Empty(int property);

    // The arrays as they are held; empty when none was set. axis -1: the one
    // WorkingAxis names (for per-axis properties).
    const std::vector<double>& Doubles(int property, int axis = -1) const;
    const std::vector<int>& Ints(int property) const;
    const std::vector<std::string>& Texts(int property) const;
    const std::vector<PolygonData>& Polygons(int property) const;
    // The first value of a double array, or the fallback.
    double First(int property, double fallback, int axis = -1) const;
    int GetIntOr(int property, int fallback, int axis = -1) const;
    std::string GetTextOf(int property, int axis) const;
    bool Has(int property, int axis = -1) const;

    // Numbers set whose role the table does not give (kept, not drawn).
    std::vector<int> KeptNumbers() const;

private:
    using Value = std::variant<int, std::string, std::vector<double>, std::vector<int>, std::vector<std::string>,
                               std::vector<PolygonData>>;
    using Key = std::pair<int, int>; // number, axis

    static int Alias(int property);
    Key KeyOf(int property, int axis = -1) const;
    bool Accepts(int property, PropertyKind kind) const;
    const Value* Find(int property, int axis = -1) const;
    template <class T>
    T* Slot(int property, PropertyKind kind);
    bool CellIndex(int curve, int point, std::size_t& index) const;

    std::map<Key, Value> m_values;
};

} // namespace platform::chart

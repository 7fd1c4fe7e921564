// The row model of the specification tables: value texts, and the table descriptors that the table engines read.
#pragma once

#include "platform/base/Rect.h"
#include "yq/model/Column.h"

#include <span>
#include <string>
#include <string_view>

namespace yqres {

// A number in plain signed decimal, as an output string stream writes it.
std::string ToString(int value);
// The text itself, through a string stream.
std::string ToString(const std::string& text);
// Fixed-point text with exactly that many decimals (the stream's fixed flag and precision).
std::string FixedToString(double value, int decimals);

// One row of a table: a column of the record R turned on its side. The value
// is the column of that code, written by its type: a text as stored, an int
// by ToString, a double with the row's decimals (kGeneral: DoubleToString),
// a date by CEV5::FormatDate. A row with a value function of its own writes
// that text instead, and needs its description when the code is no column.
template <class R>
struct SSpecRow {
    static constexpr int kGeneral = -1;

    std::string_view code;
    // The record's description column of a coded column (the code and "D");
    // the row's own code: the value text again; empty: none.
    std::string_view definition{};
    int decimals{kGeneral};
    std::string (*value)(const R&){nullptr};
    // Empty: the description of the record's column of that code.
    std::string_view description{};
};

// A table as the engines build it. The record and list engines write row 0
// ("Test Number", "TSTNO" and the test's padded number) themselves: their
// rows start at row 1. The column engine writes every row from its rows.
template <class R>
struct SSpecTable {
    std::span<const SSpecRow<R>> rows;
    int titlesWidth{25};
    int valuesWidth{125};
    // The heading of each record's value column; nullptr: "Values".
    std::string (*heading)(const R&){nullptr};
    // The background of every value cell of a record (0x00BBGGRR); nullptr: the grid's own.
    platform::COLORREF (*background)(const R&){nullptr};
    // The wait cursor for the builder's own run.
    bool waitCursor{true};
    // The column engine starts with row 0 of the record and list engines
    // ("Test Number", "TSTNO", the test's padded number in every column).
    bool testNumberRow{false};
};

std::string FormatColumnValue(const yq::ColumnValue& value, int decimals);

template <class R>
std::string RowDescription(const SSpecRow<R>& row)
{
    if (!row.description.empty())
        return std::string(row.description);
    return std::string(yq::GetColumn<R>(row.code).GetDescription());
}

template <class R>
std::string RowValue(const SSpecRow<R>& row, const R& record)
{
    if (row.value != nullptr)
        return row.value(record);
    return FormatColumnValue(yq::GetColumn<R>(row.code).Get(record), row.decimals);
}

// The definition text, empty for a row without one.
template <class R>
std::string RowDefinition(const SSpecRow<R>& row, const R& record)
{
    if (row.definition.empty())
        return {};
    if (row.definition == row.code)
        return RowValue(row, record);
    return yq::GetColumn<R>(row.definition).GetText(record);
}

} // namespace yqres

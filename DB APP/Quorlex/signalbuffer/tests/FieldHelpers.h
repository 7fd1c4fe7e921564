// Test helpers that walk a record's field table: fill every field, and tell which are empty.
#pragma once

#include "DB APP/Quorlex/signalbuffer/FieldTable.h"
#include "platform/base/StringWarnings.h"

#include <string>
#include <vector>

namespace quorlex::test {

// Gives every field of the table a value of its kind, told apart by the seed.
template <class R>
void FillFields(R& record, const FieldTable<R>& table, int seed)
{
    // The helpers in this header share one pattern: walk the table, visit the entry's pointer to
    // member, and choose the treatment by the field's type at compile time. FillFields writes
    // through it, while the others read and collect field names in table order, so tests can
    // compare exact lists. The number rises before use, so seed 0 gives the first field 1, as
    // "t1", 1 or 1.5 according to its type.
    int n = seed;
    for (const SFieldEntry<R>& entry : table) {
        ++n;
        std::visit(
            [&](auto member) {
                using Field = std::remove_reference_t<decltype(record.*member)>;
                YQ_STRING_RESTRICT_BEGIN
                if constexpr (std::is_same_v<Field, CWString>)
                    record.*member = CWString("t" + std::to_string(n));
                else if constexpr (std::is_same_v<Field, CWInt>)
                    record.*member = CWInt(n);
                else if constexpr (std::is_same_v<Field, CWDouble>)
                    record.*member = CWDouble(n + 0.5);
                else {
                    // The remainders keep the day within 1 to 28, valid in every month, and the
                    // month within 1 to 12, provided n is not negative. For n = 201 the day is 1 +
                    // 5 = 6, the month 1 + 9 = 10 and the year 2201.
                    CWDate date;
                    date = CWDate::DayText(1 + n % 28) + "/" + CWDate::MonthAbbrev(1 + n % 12) + "/" +
                           std::to_string(2000 + n);
                    record.*member = date;
                }
                YQ_STRING_RESTRICT_END
            },
            entry.member);
    }
}

// Applies one test of emptiness per field type. An integer must both be null and hold 99999999, so
// a field with only one of the two counts as filled; a double is judged by its null flag alone.
template <class R>
bool IsFieldEmpty(const R& record, const SFieldEntry<R>& entry)
{
    return std::visit(
        [&](auto member) {
            const auto& field = record.*member;
            using Field = std::remove_cv_t<std::remove_reference_t<decltype(field)>>;
            if constexpr (std::is_same_v<Field, CWString>)
                return field.GetValue().empty();
            else if constexpr (std::is_same_v<Field, CWInt>)
                return field.IsNull() && field.GetValue() == 99999999;
            else if constexpr (std::is_same_v<Field, CWDouble>)
                return field.IsNull();
            else
                return field.IsEmpty();
        },
        entry.member);
}

// The names of the fields that are empty, or that are not.
template <class R>
std::vector<std::string> FieldNames(const R& record, const FieldTable<R>& table, bool empty)
{
    // Passing true lists the empty fields and false the filled ones, so an empty result for true
    // means that every field has a value.
    std::vector<std::string> names;
    for (const SFieldEntry<R>& entry : table)
        if (IsFieldEmpty(record, entry) == empty)
            names.push_back(entry.name);
    return names;
}

// Lists the entries that share no bit with the mask. With a mask of several bits, an entry having
// just one of them already counts as covered and is left out.
template <class R>
std::vector<std::string> Uncovered(const FieldTable<R>& table, int cover)
{
    std::vector<std::string> names;
    for (const SFieldEntry<R>& entry : table)
        if (!(entry.cover & cover))
            names.push_back(entry.name);
    return names;
}

// True when the two records hold the same value in the field.
template <class R>
bool SameField(const R& a, const R& b, const SFieldEntry<R>& entry)
{
    return std::visit(
        [&](auto member) {
            const auto& x = a.*member;
            const auto& y = b.*member;
            using Field = std::remove_cv_t<std::remove_reference_t<decltype(x)>>;
            // Numbers must agree in null flag and in stored value, so two null fields with
            // different values behind them count as different. Doubles are compared exactly, and a
            // NaN differs even from itself.
            if constexpr (std::is_same_v<Field, CWString>)
                return x.GetValue() == y.GetValue();
            else if constexpr (std::is_same_v<Field, CWInt>)
                return x.IsNull() == y.IsNull() && x.GetValue() == y.GetValue();
            else if constexpr (std::is_same_v<Field, CWDouble>)
                return x.IsNull() == y.IsNull() && x.GetValue() == y.GetValue();
            else
                return x.GetText() == y.GetText() && x.GetDay() == y.GetDay() && x.GetYear() == y.GetYear();
        },
        entry.member);
}

// Names the fields in which two records disagree, in table order; an empty list means they agree
// on every field of this table, not on members outside it.
template <class R>
std::vector<std::string> DifferentFields(const R& a, const R& b, const FieldTable<R>& table)
{
    std::vector<std::string> names;
    for (const SFieldEntry<R>& entry : table)
        if (!SameField(a, b, entry))
            names.push_back(entry.name);
    return names;
}

} // namespace quorlex::test

// Checks that walk a record class's column list: defaults, round trips and codes.
#pragma once

#include "yq/model/Column.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

namespace yq::test {

inline bool SameDate(const std::tm& a, const std::tm& b)
{
    return a.tm_sec == b.tm_sec && a.tm_min == b.tm_min && a.tm_hour == b.tm_hour && a.tm_mday == b.tm_mday &&
           a.tm_mon == b.tm_mon && a.tm_year == b.tm_year && a.tm_wday == b.tm_wday &&
           a.tm_yday == b.tm_yday && a.tm_isdst == b.tm_isdst;
}

inline bool SameValue(const ColumnValue& a, const ColumnValue& b)
{
    if (a.index() != b.index())
        return false;
    switch (a.index()) {
    case 0: return std::get<0>(a) == std::get<0>(b);
    case 1: return std::get<1>(a) == std::get<1>(b);
    case 2: return std::get<2>(a) == std::get<2>(b);
    default: return SameDate(std::get<3>(a), std::get<3>(b));
    }
}

inline std::string Show(const ColumnValue& v)
{
    switch (v.index()) {
    case 0: return "\"" + std::get<0>(v) + "\"";
    case 1: return std::to_string(std::get<1>(v));
    case 2: return std::to_string(std::get<2>(v));
    default: {
        const std::tm& d = std::get<3>(v);
        return "date " + std::to_string(d.tm_mday) + "/" + std::to_string(d.tm_mon) + "/" +
               std::to_string(d.tm_year);
    }
    }
}

// The value of a column in a new record when the class gives it none.
inline ColumnValue ZeroOf(EColumnType type)
{
    switch (type) {
    case EColumnType::Text: return std::string();
    case EColumnType::Int: return 0;
    case EColumnType::Double: return 0.0;
    case EColumnType::Date: break;
    }
    return std::tm{};
}

// Every column of the record holds its value in `expected`, or the zero of its type.
template <class R>
void ExpectColumns(const R& record, const std::map<std::string, ColumnValue>& expected)
{
    std::set<std::string> seen;
    for (const auto& column : R::Columns()) {
        const std::string code(column.GetCode());
        seen.insert(code);
        auto it = expected.find(code);
        const ColumnValue want = it != expected.end() ? it->second : ZeroOf(column.GetType());
        const ColumnValue got = column.Get(record);
        EXPECT_TRUE(SameValue(got, want)) << code << ": " << Show(got) << " instead of " << Show(want);
    }
    for (const auto& [code, value] : expected)
        EXPECT_TRUE(seen.count(code)) << "no column " << code;
}

// How SECURITY is compared: as any column, as "PRIVATE" in the record read
// (its statement does not select it), or not at all (the reference's source
// does not carry it).
enum class ESecurity { Compared, Private, Ignored };

// The columns in which a record read back differs from the one stored, each as
// " CODE: read for stored"; empty when they agree.
template <class R>
std::string Differences(const R& stored, const R& read, ESecurity security)
{
    std::string out;
    for (const auto& column : R::Columns()) {
        const bool isSecurity = column.GetCode() == "SECURITY";
        if (isSecurity && security == ESecurity::Ignored)
            continue;
        ColumnValue want = column.Get(stored);
        if (isSecurity && security == ESecurity::Private)
            want = std::string("PRIVATE");
        const ColumnValue got = column.Get(read);
        if (!SameValue(got, want))
            out += " " + std::string(column.GetCode()) + ": " + Show(got) + " for " + Show(want);
    }
    return out;
}

// The same with SECURITY selected (compared) or not (PRIVATE in the record read).
template <class R>
std::string Differences(const R& stored, const R& read, bool securityRead = true)
{
    return Differences(stored, read, securityRead ? ESecurity::Compared : ESecurity::Private);
}

// The same for a new R: its defaults.
template <class R>
void ExpectDefaults(const std::map<std::string, ColumnValue>& expected)
{
    ExpectColumns(R(), expected);
}

// Distinct values per column, within the ranges of TSTNO-like and CURNO columns.
inline ColumnValue SampleOf(EColumnType type, const std::string& code, int i)
{
    switch (type) {
    case EColumnType::Text: return code == "SECURITY" ? std::string("PUBLIC") : code + "-" + std::to_string(i);
    case EColumnType::Int: return i + 1;
    case EColumnType::Double: return i + 0.25;
    case EColumnType::Date: break;
    }
    std::tm d{};
    d.tm_sec = i % 60;
    d.tm_min = 7;
    d.tm_hour = 3;
    d.tm_mday = i % 28 + 1;
    d.tm_mon = i % 12;
    d.tm_year = 90 + i;
    d.tm_wday = 2;
    d.tm_yday = 100 + i;
    d.tm_isdst = 1;
    return d;
}

// Sets every column of one record through the list, then reads every column back:
// each keeps its own value, so no two columns share a member.
template <class R>
void ExpectRoundTripOf()
{
    SCOPED_TRACE(typeid(R).name());
    R record;
    const auto columns = R::Columns();
    std::set<std::string> codes;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        codes.insert(std::string(columns[i].GetCode()));
        columns[i].Set(record, SampleOf(columns[i].GetType(), std::string(columns[i].GetCode()), i));
    }
    EXPECT_EQ(codes.size(), columns.size()) << "column codes repeat";
    const R copy = record;
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const std::string code(columns[i].GetCode());
        const ColumnValue want = SampleOf(columns[i].GetType(), code, i);
        EXPECT_TRUE(SameValue(columns[i].Get(record), want)) << code << ": " << Show(columns[i].Get(record));
        EXPECT_TRUE(SameValue(columns[i].Get(copy), want)) << code << " in a copy";
    }
}

template <class... R>
void ExpectRoundTrip()
{
    (ExpectRoundTripOf<R>(), ...);
}

// The column codes of R in list order, separated by blanks.
template <class R>
std::string Codes()
{
    std::string codes;
    for (const auto& column : R::Columns()) {
        if (!codes.empty())
            codes += ' ';
        codes += column.GetCode();
    }
    return codes;
}

} // namespace yq::test

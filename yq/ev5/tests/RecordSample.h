// Records for the EV5 tests: a distinct value in every column, texts of numbered fields, and texts written and read.
#pragma once

#include "yq/model/TestType.h"
#include "yq/model/tests/ColumnChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

namespace yq::test {

// Every column but TSTNO and SECURITY gets a value of its own, seeded by seed:
// texts with blanks at both ends, doubles that need all their digits, dates
// with day, month and year only.
template <class R>
std::shared_ptr<R> Filled(int seed)
{
    auto record = std::make_shared<R>();
    int i = 0;
    for (const auto& column : R::Columns()) {
        ++i;
        const std::string code(column.GetCode());
        if (code == "TSTNO" || code == "SECURITY")
            continue;
        switch (column.GetType()) {
        case EColumnType::Text: column.SetText(*record, " " + code + " " + std::to_string(seed) + " "); break;
        case EColumnType::Int: column.SetInt(*record, code == "CURNO" ? seed % 999 + 1 : seed * 1000 + i); break;
        case EColumnType::Double: column.SetDouble(*record, (seed * 100 + i) / 7.0 - 3.0); break;
        case EColumnType::Date: {
            std::tm date{};
            date.tm_mday = (seed + i) % 28 + 1;
            date.tm_mon = (seed + i) % 12;
            date.tm_year = 60 + (seed + i) % 60;
            column.SetDate(*record, date);
            break;
        }
        }
    }
    return record;
}

// Every column of actual holds the value of expected, but TSTNO, which holds
// testNumber, and the columns of notCarried, which hold those of a new record.
template <class R>
void ExpectCarried(const R& actual, const R& expected, int testNumber, const std::set<std::string>& notCarried)
{
    const R fresh;
    for (const auto& column : R::Columns()) {
        const std::string code(column.GetCode());
        const ColumnValue want = code == "TSTNO"              ? ColumnValue(testNumber)
                                 : notCarried.count(code) > 0 ? column.Get(fresh)
                                                              : column.Get(expected);
        EXPECT_TRUE(SameValue(column.Get(actual), want))
            << code << ": " << Show(column.Get(actual)) << " instead of " << Show(want);
    }
}

// The fields of a line numbered from 0: "0|1|2|...", some replaced.
inline std::string NumberedLine(int fields, const std::map<int, std::string>& replaced = {})
{
    std::string line;
    for (int i = 0; i < fields; ++i) {
        if (i > 0)
            line += '|';
        const auto found = replaced.find(i);
        line += found != replaced.end() ? found->second : std::to_string(i);
    }
    return line;
}

// The aggregate class that a file class reads and writes.
template <class File>
using TestOf = typename File::TestType;

template <class File>
std::string Written(const std::shared_ptr<TestOf<File>>& test)
{
    File file;
    file.SetTest(test);
    std::string text;
    EXPECT_TRUE(file.Write(text)) << file.GetErrorText();
    return text;
}

// The aggregate read from text into a new one, with the test number given
// when it is not 0.
template <class File>
std::shared_ptr<TestOf<File>> ReadBack(const std::string& text, int testNumber = 0)
{
    File file;
    auto test = std::make_shared<TestOf<File>>();
    file.SetTest(test);
    if (testNumber != 0)
        file.SetTestNumber(testNumber);
    EXPECT_TRUE(file.Read(text)) << file.GetErrorText();
    EXPECT_EQ(file.GetTest(), test);
    return test;
}

// The text without its date line, which changes with the day.
inline std::string WithoutDate(const std::string& text)
{
    const auto date = text.find("# Date: ");
    return date == std::string::npos ? text : text.substr(0, date) + text.substr(text.find('\n', date) + 1);
}

// As ExpectCarried, for a record that must have been read.
template <class R>
void ExpectRecordCarried(const std::shared_ptr<R>& actual, const std::shared_ptr<R>& expected, int testNumber,
                         const std::set<std::string>& notCarried)
{
    ASSERT_NE(actual, nullptr);
    ExpectCarried(*actual, *expected, testNumber, notCarried);
}

template <class R>
void ExpectListCarried(const CTestType::List<R>& actual, const CTestType::List<R>& expected, int testNumber,
                       const std::set<std::string>& notCarried)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        ExpectCarried(*actual[i], *expected[i], testNumber, notCarried);
}

// The columns of an instrumentation record that only the Extension line carries.
inline const std::set<std::string> kChannelOnlyExtension = {
    "SENTYPD",    "SENLOCD",    "SENATTD",      "AXISD",  "XUNITSD",    "YUNITSD", "DASTATD",
    "CHSTATD",    "PREMAX",     "PREMIN",       "SCFCTR", "XTYPE",      "YTYPE",   "SIGNALNAME",
    "SIGCREDATE", "SIGREVDATE", "SCALEHISTORY", "BIAS",   "BIASHISTORY"};

// A line whose fields are the columns named by codes (separated by blanks) in
// their order, "-" naming an empty field: field n (counted from 1) holds n,
// a date field 01/JAN of the year 2000 + n, an empty field "x", which the
// reader must pass over.
template <class R>
std::string FieldsInOrder(const std::string& codes)
{
    std::istringstream in(codes);
    std::string line;
    int n = 0;
    for (std::string code; in >> code;) {
        line += ++n > 1 ? "|" : "";
        if (code == "-")
            line += "x";
        else if (GetColumn<R>(code).GetType() == EColumnType::Date)
            line += "01/JAN/" + std::to_string(2000 + n);
        else
            line += std::to_string(n);
    }
    return line;
}

// The record read from a line of FieldsInOrder holds in each named column its
// field's number, and in the others (TSTNO aside) the values of a new record.
template <class R>
void ExpectFieldsInOrder(const R& record, const std::string& codes)
{
    std::istringstream in(codes);
    std::map<std::string, int> numbers;
    int n = 0;
    for (std::string code; in >> code;)
        numbers[code] = ++n;
    const R fresh;
    for (const auto& column : R::Columns()) {
        const std::string code(column.GetCode());
        const auto found = numbers.find(code);
        if (found == numbers.end()) {
            if (code != "TSTNO") {
                EXPECT_TRUE(SameValue(column.Get(record), column.Get(fresh))) << code << " is on no field";
            }
            continue;
        }
        ColumnValue want;
        switch (column.GetType()) {
        case EColumnType::Text: want = std::to_string(found->second); break;
        case EColumnType::Int: want = found->second; break;
        case EColumnType::Double: want = static_cast<double>(found->second); break;
        case EColumnType::Date: {
            std::tm date{};
            date.tm_mday = 1;
            date.tm_year = 100 + found->second;
            want = date;
            break;
        }
        }
        EXPECT_TRUE(SameValue(column.Get(record), want))
            << code << ": " << Show(column.Get(record)) << " instead of " << Show(want);
    }
}

} // namespace yq::test

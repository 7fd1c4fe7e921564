// Records and texts for the EV5 tests: comparisons, texts of numbered fields, texts written and read, failed reads.
#pragma once

#include "yq/ev5/tests/FilledRecord.h"
#include "yq/model/TestType.h"
#include "yq/model/tests/ColumnChecks.h"
#include "yq/model/tests/ListLine.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace yq::test {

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

// The lines of a section in both forms: its marker and the column codes of
// each form's line, as FieldsInOrder takes them.
struct SSectionLines {
    std::string_view marker;
    std::string plain;
    std::string extension;
};

// The section with one line of FieldsInOrder in the form asked for.
template <class R>
std::string SectionText(const SSectionLines& lines, bool extension)
{
    return std::string(lines.marker) + "\n" + FieldsInOrder<R>(extension ? lines.extension : lines.plain) + "\n";
}

// The section of that name ("RESTRAINT") with the line.
inline std::string Lines(const std::string& name, const std::string& line)
{
    return "----- " + name + " -----\n" + line + "\n";
}

// The read of text into a new aggregate, with the test number given when it
// is not 0, fails with message and hands nothing over.
template <class File>
void ExpectReadFails(const std::string& text, const std::string& message, int testNumber = 0)
{
    File file;
    const auto test = std::make_shared<TestOf<File>>();
    file.SetTest(test);
    if (testNumber != 0)
        file.SetTestNumber(testNumber);
    EXPECT_FALSE(file.Read(text));
    EXPECT_EQ(file.GetErrorText(), message);
    EXPECT_EQ(test->GetTest(), nullptr);
    EXPECT_TRUE(test->GetInstrumentationList().empty());
}

} // namespace yq::test

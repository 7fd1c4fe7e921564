// Vehicle tests for the EV5 tests: records with a distinct value in every column, and texts of numbered fields.
#pragma once

#include "yq/model/VehicleTest.h"
#include "yq/model/tests/ColumnChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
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

// A test with two vehicles, a barrier, three occupants, four restraints and
// the given number of channels, every column filled.
inline std::shared_ptr<CVehicleTest> SampleTest(int channels)
{
    auto test = std::make_shared<CVehicleTest>();
    test->SetTest(Filled<veh::CTest>(1));
    test->SetTestNumber(4711);
    test->SetVERNO("V5");
    test->SetBarrier(Filled<veh::CBarrier>(2));
    for (int n = 0; n < 2; ++n)
        test->AddVehicle(Filled<veh::CVehicle>(10 + n));
    for (int n = 0; n < 3; ++n)
        test->AddOccupant(Filled<veh::COccupant>(20 + n));
    for (int n = 0; n < 4; ++n)
        test->AddRestraint(Filled<veh::CRestraint>(30 + n));
    for (int n = 0; n < channels; ++n)
        test->AddInstrumentation(Filled<veh::CInstrumentation>(100 + n));
    return test;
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

} // namespace yq::test

// Synthetic records and whole tests for the test databases: every column set to a value of its own.
#pragma once

#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Column.h"
#include "yq/model/VehicleTest.h"

#include <ctime>
#include <map>
#include <memory>
#include <string>

namespace yq::tools {

// Column values by column code, put in place of the synthetic ones.
using FixedColumns = std::map<std::string, ColumnValue>;

// A valid date and time that differs with n.
std::tm SampleDate(int n);

// The value n gives a column of that type: "CODE-n" for a text (SECURITY is
// "PUBLIC"), n, n + 0.25, SampleDate(n).
ColumnValue SampleValue(EColumnType type, const std::string& code, int n);

// A record with every column set to a value of its own (the i-th column to
// the value of seed * 100 + i), the fixed columns to theirs.
template <class R>
std::shared_ptr<R> SampleRecord(int seed, const FixedColumns& fixed)
{
    auto record = std::make_shared<R>();
    int i = 0;
    for (const auto& column : R::Columns()) {
        const std::string code(column.GetCode());
        const auto it = fixed.find(code);
        column.Set(*record, it != fixed.end() ? it->second : SampleValue(column.GetType(), code, seed * 100 + i));
        ++i;
    }
    return record;
}

// Whole tests of the given TRACK status with every record table filled: two
// rows of each many-row table, two photos, a report and two videos (numbered
// from 1), and channels numbered 1 up (at most 999).
CVehicleTest SampleVehicleTest(int testNumber, const std::string& status, int channels = 3);
CBioTest SampleBioTest(int testNumber, const std::string& status, int channels = 3);
CComTest SampleComTest(int testNumber, const std::string& status, int channels = 3);

} // namespace yq::tools

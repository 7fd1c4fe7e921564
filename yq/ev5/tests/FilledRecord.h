// Records with a distinct value in every column, for the EV5 tests and the seeds of the EV5 fuzz targets.
#pragma once

#include "yq/model/Column.h"

#include <ctime>
#include <memory>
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

} // namespace yq::test

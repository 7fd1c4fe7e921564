// What the statements of the three test schemas share: the select lists built from the record classes, and filters.
#pragma once

#include "yq/model/Column.h"

#include <string>
#include <string_view>

// The filters are inline variables and the record classes' column lists are
// constant tables: every file that includes this header finds them built
// before its statements, whatever the order of the files.
namespace yq {

// Which table of a pair a statement reads: the production table, or its
// holding twin ("H_" before the name), which has no SECURITY column.
enum class ESqlTable { kProduction, kHolding };

// "SELECT " + the columns of the record class R in their order + " FROM " +
// schema + "." + table: the list that makes R's members, its EV5 layouts and
// its schema table. The holding form reads the H_ table and leaves SECURITY out.
template <class R>
std::string SqlSelectFrom(std::string_view schema, std::string_view table, ESqlTable form = ESqlTable::kProduction)
{
    const bool holding = form == ESqlTable::kHolding;
    std::string text = "SELECT ";
    const char* separator = "";
    for (const CColumn<R>& column : R::Columns()) {
        if (holding && column.GetCode() == "SECURITY")
            continue;
        text += separator;
        text += column.GetCode();
        separator = ", ";
    }
    text += " FROM ";
    text += schema;
    text += holding ? ".H_" : ".";
    text += table;
    return text;
}

// The rows of one test.
inline const std::string SQL_TEST_FILTER = " WHERE TSTNO=:TSTNO<int>";

// Filters and orders of the media tables: all items of a test, or one item.
inline const std::string SQL_PHOTOS_FILTER = " WHERE PHOTOTSTNO=:PHOTOTSTNO<int> ORDER BY PHOTOTSTNO, PHOTONO";
inline const std::string SQL_PHOTO_FILTER =
    " WHERE PHOTOTSTNO=:PHOTOTSTNO<int> AND PHOTONO=:PHOTONO<int> ORDER BY PHOTOTSTNO, PHOTONO";
inline const std::string SQL_REPORTS_FILTER = " WHERE REPTTSTNO=:REPTTSTNO<int> ORDER BY REPTTSTNO, REPNO";
inline const std::string SQL_REPORT_FILTER =
    " WHERE REPTTSTNO=:REPTTSTNO<int> AND REPNO=:REPNO<int> ORDER BY REPTTSTNO, REPNO";
inline const std::string SQL_VIDEOS_FILTER = " WHERE VIDEOTSTNO=:VIDEOTSTNO<int> ORDER BY VIDEOTSTNO, CAMNO";
inline const std::string SQL_VIDEO_FILTER =
    " WHERE VIDEOTSTNO=:VIDEOTSTNO<int> AND CAMNO=:CAMNO<int> ORDER BY VIDEOTSTNO, CAMNO";

} // namespace yq

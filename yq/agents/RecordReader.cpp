// Database dates checked against the calendar, and the readers of code-table and biomechanics list rows.
#include "yq/agents/RecordReader.h"

#include <cmath>
#include <limits>

#include "platform/db/DbError.h"
#include "yq/model/bio/Selection.h"
#include "yq/model/zorvadb/Codes.h"

#include <array>
#include <cctype>
#include <stdexcept>

namespace yq {

// Turns fetched database rows into model records and checks values on the way. Dates pass through
// ReadDateColumn and ConvertDateTime, which uses the leap year rule; integers pass through
// ReadIntColumn. The two list readers at the end match columns by place instead of by name, but
// share CRecordReader's column conversion. The table lookup serves error messages only.
bool IsLeapYear(int year)
{
    // 2000 is a leap year, 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool ConvertDateTime(const std::tm& in, std::tm& out)
{
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Cleared first so that every refusal returns the unset date; in and out must therefore be
    // different objects.
    out = std::tm{};
    // Years beyond 9999 have no place in the stored date form.
    if (in.tm_year < 0 || in.tm_year > 9999 - 1900 || in.tm_mon < 0 || in.tm_mon > 11 || in.tm_mday < 1)
        return false;
    // The comparison adds 1 for February of a leap year: 29 days in 2000, 28 in 1900.
    const int days = kDays[static_cast<std::size_t>(in.tm_mon)] + (in.tm_mon == 1 && IsLeapYear(1900 + in.tm_year));
    if (in.tm_mday > days)
        return false;
    // Copied field by field so that weekday, day of year and daylight flag stay 0.
    out.tm_year = in.tm_year;
    out.tm_mon = in.tm_mon;
    out.tm_mday = in.tm_mday;
    out.tm_hour = in.tm_hour;
    out.tm_min = in.tm_min;
    out.tm_sec = in.tm_sec;
    return true;
}

std::tm ReadDateColumn(const platform::db::CStatement& statement, int column)
{
    const std::optional<std::tm> value = statement.GetDate(column);
    // The answer of the conversion can be ignored, as a refused date leaves all zeros; a real date
    // has a day of at least 1, so the two stay distinct.
    std::tm out{};
    if (value)
        ConvertDateTime(*value, out);
    return out;
}

void ThrowUnknownColumn(const std::string& column, const std::string& statement)
{
    throw std::logic_error("Column " + column + " of the statement \"" + statement + "\" is no column of the record.");
}

std::string TableOfStatement(const std::string& statement)
{
    // Capitals are used only for searching; the positions found are applied to the original text,
    // so the name keeps its case.
    const std::string upper = platform::db::ToUpperAscii(statement);
    for (std::size_t at = upper.find("FROM"); at != std::string::npos; at = upper.find("FROM", at + 4)) {
        // Blanks on both sides are required: in "SELECT FROMDATE FROM TRACK" the match at 7 is
        // followed by "D" and passed over, the one at 16 counts and gives "TRACK".
        const bool word = (at == 0 || std::isspace(static_cast<unsigned char>(upper[at - 1]))) &&
                          at + 4 < upper.size() && std::isspace(static_cast<unsigned char>(upper[at + 4]));
        if (!word)
            continue;
        const std::size_t first = upper.find_first_not_of(" \t\r\n", at + 4);
        if (first == std::string::npos)
            return {};
        const std::size_t end = upper.find_first_of(" \t\r\n,", first);
        return statement.substr(first, end == std::string::npos ? std::string::npos : end - first);
    }
    return {};
}

void ThrowWithTable(const platform::db::CDbError& error, const std::string& statement)
{
    const std::string table = TableOfStatement(statement);
    if (table.empty())
        throw error;
    // Code, statement and variable are carried over, so handlers that test the code still work.
    throw platform::db::CDbError(error.GetCode(), "Table " + table + ": " + error.GetMessage(), error.GetStatement(),
                                 error.GetVariable());
}

std::vector<std::shared_ptr<zorvadb::CCodes>> ReadCodes(platform::db::CStatement& statement)
{
    const auto fields = zorvadb::CCodes::Columns();
    std::vector<std::shared_ptr<zorvadb::CCodes>> rows;
    while (statement.Fetch()) {
        const int n = statement.GetColumnCount();
        // Checked before any column is read, because the column number indexes the field list
        // directly. A shorter row leaves the remaining fields as a new record has them.
        if (n > static_cast<int>(fields.size()))
            throw std::logic_error("A code table row has " + std::to_string(n) + " columns, more than " +
                                   std::to_string(fields.size()) + ".");
        auto row = std::make_shared<zorvadb::CCodes>();
        for (int i = 0; i < n; ++i)
            CRecordReader<zorvadb::CCodes>::ReadColumn(statement, i, fields[static_cast<std::size_t>(i)], *row);
        rows.push_back(row);
    }
    return rows;
}

std::optional<int> ReadIntColumn(const platform::db::CStatement& statement, int column)
{
    const std::optional<double> value = statement.GetDouble(column);
    if (!value)
        return std::nullopt;
    // Cutting the fraction before the range test lets 2147483647.9 pass as 2147483647 with a
    // 32-bit int.
    const double whole = std::trunc(*value);
    // NaN would pass both comparisons, so it needs the finite test; converting an out-of-range
    // double to int is undefined behaviour.
    if (!std::isfinite(whole) || whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        throw platform::db::CDbError(platform::db::kIntegerOverflow,
                                     "Value " + platform::db::FormatReal(*value) + " of column " +
                                         statement.GetColumnName(column) + " does not fit an integer",
                                     statement.GetText());
    return static_cast<int>(whole);
}

std::vector<std::shared_ptr<bio::CSelection>> ReadBioSelections(platform::db::CStatement& statement,
                                                                bool biologicalRows, std::size_t& skipped)
{
    // Places in the record's list: the test's ten columns and the sex pair, then
    // age and weight (12, 13) or size and its description (14, 15).
    static constexpr std::array<std::size_t, 14> kBiological = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    // Skips the age and weight places: column 12 of a dummy's row goes to place 14, the size.
    static constexpr std::array<std::size_t, 14> kDummy = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15};
    const auto& places = biologicalRows ? kBiological : kDummy;
    const auto columns = bio::CSelection::Columns();
    std::vector<std::shared_ptr<bio::CSelection>> rows;
    while (statement.Fetch()) {
        // Thrown outside the try block, so a wrong column count ends the whole list instead of
        // counting as a skipped row.
        if (statement.GetColumnCount() != static_cast<int>(places.size()))
            throw std::logic_error("A biomechanics test list row has " + std::to_string(statement.GetColumnCount()) +
                                   " columns, not " + std::to_string(places.size()) + ".");
        auto row = std::make_shared<bio::CSelection>();
        row->SetListFlag(biologicalRows);
        try {
            for (std::size_t i = 0; i < places.size(); ++i)
                CRecordReader<bio::CSelection>::ReadColumn(statement, static_cast<int>(i), columns[places[i]], *row);
        } catch (const platform::db::CDbError&) {
            // The counter is added to, never reset here, so the caller sets its start value.
            ++skipped;
            continue;
        } catch (const std::out_of_range&) {
            ++skipped;
            continue;
        }
        // Reached only when every column was read, so no half-filled record enters the list.
        rows.push_back(row);
    }
    return rows;
}

} // namespace yq

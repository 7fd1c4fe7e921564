// Rows of the test databases' SELECT statements read into the records of the test data model.
#pragma once

#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "yq/model/Column.h"

#include <ctime>
#include <cstddef>
#include <stdexcept>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace yq {

namespace bio {
class CSelection;
}
namespace zorvadb {
class CCodes;
}

// A year of the Gregorian calendar divisible by 4 and not by 100, or by 400.
bool IsLeapYear(int year);

// A database date as the records keep it. Valid when the month is 0 to 11, the
// day within the length of that month of that year and the year 1900 to 9999
// (the stored form holds no later year): then out holds the date and time,
// with weekday, day of year and daylight flag 0, and the answer is true.
// Otherwise out is the unset date (all zeros) and the answer false.
bool ConvertDateTime(const std::tm& in, std::tm& out);

// Column i of the current row as a record's date: the converted date, or the
// unset date for NULL and for a date that the calendar does not have (31
// April). A value that is no date at all throws CDbError naming the column.
std::tm ReadDateColumn(const platform::db::CStatement& statement, int column);

// "Column X of the statement ... is no column of the record." (std::logic_error)
[[noreturn]] void ThrowUnknownColumn(const std::string& column, const std::string& statement);
// The table a statement reads first (the name after its first FROM), empty when it has none.
std::string TableOfStatement(const std::string& statement);
// The error again, its message led by "Table T: " when the statement names a table T.
[[noreturn]] void ThrowWithTable(const platform::db::CDbError& error, const std::string& statement);

// Column i of the current row as a record's integer, read as the database
// interface reads a number into an int: a real number gives its integer part
// (VEHLEN 4800.5 is 4800). nullopt for NULL. A value that is no number, or
// whose integer part no int holds, throws CDbError naming the column.
std::optional<int> ReadIntColumn(const platform::db::CStatement& statement, int column);

// Reads the rows of a statement into new records of R, each column into the
// record's column of the same code (compared in capitals: engines may fold the
// names). The columns are matched once, when the reader is built on a
// statement that has run; a column that R lacks throws std::logic_error. A
// column that the statement does not select keeps the value of a new record,
// so the rows of a holding twin, which have no SECURITY, stay at level 2.
//
// NULL is the record's empty value: empty text, 0, the unset date; the test
// and curve numbers stay unset. A real number in an integer column gives its
// integer part. A value that the column's type cannot take (text in a number
// column, a number too large) throws CDbError; a test or curve number out of
// range throws its setter's std::out_of_range.
template <class R>
class CRecordReader {
public:
    explicit CRecordReader(const platform::db::CStatement& statement)
    {
        for (int i = 0; i < statement.GetColumnCount(); ++i) {
            const std::string name = platform::db::ToUpperAscii(statement.GetColumnName(i));
            const CColumn<R>* column = FindColumn<R>(name);
            if (!column)
                ThrowUnknownColumn(name, statement.GetText());
            m_columns.push_back(column);
        }
    }

    // The current row in a new record. A value that cannot be read throws
    // CDbError naming the column and, first, the table the statement reads.
    std::shared_ptr<R> Read(const platform::db::CStatement& statement) const
    {
        auto record = std::make_shared<R>();
        try {
            for (std::size_t i = 0; i < m_columns.size(); ++i)
                ReadColumn(statement, static_cast<int>(i), *m_columns[i], *record);
        } catch (const platform::db::CDbError& e) {
            ThrowWithTable(e, statement.GetText());
        }
        return record;
    }

    static void ReadColumn(const platform::db::CStatement& statement, int i, const CColumn<R>& column, R& record)
    {
        switch (column.GetType()) {
        case EColumnType::Text:
            column.SetText(record, statement.GetText(i).value_or(std::string()));
            return;
        case EColumnType::Int:
            if (const std::optional<int> value = ReadIntColumn(statement, i))
                column.SetInt(record, *value);
            else if (column.GetInt(record) != 0) // the test and curve numbers refuse 0 and are unset already
                column.SetInt(record, 0);
            return;
        case EColumnType::Double:
            column.SetDouble(record, statement.GetDouble(i).value_or(0.0));
            return;
        case EColumnType::Date:
            column.SetDate(record, ReadDateColumn(statement, i));
            return;
        }
    }

private:
    std::vector<const CColumn<R>*> m_columns;
};

// The TRACK and media rows carry the code of the database they were read from
// (4, 16 or 256).
template <class R>
void SetRecordDatabase(R& record, int databaseCode)
{
    if constexpr (requires { record.SetDatabase(databaseCode); })
        record.SetDatabase(databaseCode);
    else
        record.SetDatabaseCode(databaseCode);
}

// Every row of the statement (run first when it has not), in the engine's order.
template <class R>
std::vector<std::shared_ptr<R>> ReadAll(platform::db::CStatement& statement)
{
    std::vector<std::shared_ptr<R>> rows;
    std::optional<CRecordReader<R>> reader;
    while (statement.Fetch()) {
        if (!reader)
            reader.emplace(statement);
        rows.push_back(reader->Read(statement));
    }
    return rows;
}

// Every row of the statement that can be read, in the engine's order; a row
// that cannot (a value its column cannot take) is left out and counted in
// skipped. For lists, where one odd value must not hide the other rows.
template <class R>
std::vector<std::shared_ptr<R>> ReadAllReadable(platform::db::CStatement& statement, std::size_t& skipped)
{
    std::vector<std::shared_ptr<R>> rows;
    std::optional<CRecordReader<R>> reader;
    while (statement.Fetch()) {
        if (!reader)
            reader.emplace(statement);
        try {
            rows.push_back(reader->Read(statement));
        } catch (const platform::db::CDbError&) {
            ++skipped;
        } catch (const std::out_of_range&) {
            ++skipped;
        }
    }
    return rows;
}

// The first row, or nullptr when there is none; a further row is not read.
template <class R>
std::shared_ptr<R> ReadFirst(platform::db::CStatement& statement)
{
    return statement.Fetch() ? CRecordReader<R>(statement).Read(statement) : nullptr;
}

// The same for TRACK and media rows, which carry their database's code.
template <class R>
std::vector<std::shared_ptr<R>> ReadAll(platform::db::CStatement& statement, int databaseCode)
{
    std::vector<std::shared_ptr<R>> rows = ReadAll<R>(statement);
    for (const std::shared_ptr<R>& row : rows)
        SetRecordDatabase(*row, databaseCode);
    return rows;
}

template <class R>
std::shared_ptr<R> ReadFirst(platform::db::CStatement& statement, int databaseCode)
{
    std::shared_ptr<R> row = ReadFirst<R>(statement);
    if (row)
        SetRecordDatabase(*row, databaseCode);
    return row;
}

// The rows of a code table: the columns in order to the code, its description,
// the reference and the comment, further columns (MODEL and UNITS have them)
// to Extra1 to Extra4. Every column is read as text; more than eight throw
// std::logic_error.
std::vector<std::shared_ptr<zorvadb::CCodes>> ReadCodes(platform::db::CStatement& statement);

// The rows of the biomechanics test list. The first ten columns are the test's
// (number to configuration description), then the occupant's sex and its
// description; a biological occupant's row ends in its age and weight, a
// dummy's in its size and size description. The record's list flag is
// biologicalRows. Another number of columns throws std::logic_error. A row
// that cannot be read is left out and counted in skipped.
std::vector<std::shared_ptr<bio::CSelection>> ReadBioSelections(platform::db::CStatement& statement,
                                                                bool biologicalRows, std::size_t& skipped);

} // namespace yq

// The reading of a downloaded test list, shared by the list readers of the three databases.
#pragma once

#include "yq/model/Column.h"

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace yq {

// A list text holds one row per line, its fields separated by "|". Each CR or
// LF ends a line (a CR LF pair leaves an empty line between two lines); the
// last line needs no terminator. A line whose number of "|" is one that the
// database's rows have becomes a row: text fields are taken as they stand,
// number fields are read after their surrounding white space is cut off
// (anything that is then no decimal number reads 0). Lines of other counts are
// passed over.
//
// Lines and fields are read in place, as views into the text: parsing holds
// the text and the rows it makes, and a line of any length or any number of
// "|" costs no more than a row line does.
class CLoadSelectionBase {
public:
    virtual ~CLoadSelectionBase() = default;

    // Replaces the list text; one handed over (std::move) is taken without a copy.
    void SetText(std::string text) { m_text = std::move(text); }
    const std::string& GetText() const { return m_text; }

    // Reads the list text and appends one row per row line; the rows read
    // earlier stay in front, so reading the same text twice doubles them. A row
    // line whose test number is not 1 to 99999 is left out while the others are
    // kept; the number of lines so left out is returned and kept until the
    // next Parse.
    std::size_t Parse();
    std::size_t GetSkippedRows() const { return m_skippedRows; }

protected:
    // rowBars: the largest number of "|" of a row line of the database.
    explicit CLoadSelectionBase(std::size_t rowBars) : m_rowBars(rowBars) {}
    CLoadSelectionBase(const CLoadSelectionBase&) = default;
    CLoadSelectionBase& operator=(const CLoadSelectionBase&) = default;

    enum class ELine { Other, Row, BadRow };
    using Fields = std::vector<std::string_view>;

    // Makes one line with that many "|" (at most the row bars) into a row of
    // the database, if it is one; the fields are views into the line.
    virtual ELine ReadLine(std::size_t bars, const Fields& fields) = 0;

    // Stores the field into the column of the row.
    template <class Row>
    void SetField(const CColumn<Row>& column, Row& row, std::string_view field)
    {
        if (column.GetType() != EColumnType::Text) {
            column.Set(row, NumberValue(column.GetType(), field));
            return;
        }
        // Through one buffer kept for the parse, so that a field costs no
        // allocation but the row's own; a long one is let go at once.
        m_field.assign(field);
        column.SetText(row, m_field);
        if (m_field.capacity() > kFieldBuffer)
            m_field = std::string();
    }

private:
    static constexpr std::size_t kFieldBuffer = 4096;

    // The value of a number or date field for a column of that type.
    static ColumnValue NumberValue(EColumnType type, std::string_view field);

    std::string m_text;
    std::size_t m_rowBars;
    std::size_t m_skippedRows = 0;
    std::string m_field;
};

// The rows of one database's list, in the order of their lines.
template <class Row>
class CLoadSelectionOf : public CLoadSelectionBase {
public:
    using Rows = std::vector<std::shared_ptr<Row>>;

    const Rows& GetRows() const { return m_rows; }
    // Hands the rows over, without a copy of the list; none are left.
    Rows TakeRows() { return std::exchange(m_rows, {}); }

protected:
    using CLoadSelectionBase::CLoadSelectionBase;

    // Sets the columns of the row, in list order, from the fields from first
    // on, leaving out the column leftOut, and appends the row.
    ELine AddRow(std::shared_ptr<Row> row, const Fields& fields, std::size_t first, std::string_view leftOut = {})
    {
        std::size_t field = first;
        for (const CColumn<Row>& column : Row::Columns()) {
            if (column.GetCode() == leftOut)
                continue;
            if (field >= fields.size())
                return ELine::Other;
            try {
                SetField(column, *row, fields[field++]);
            } catch (const std::out_of_range&) {
                return ELine::BadRow; // the test number
            }
        }
        m_rows.push_back(std::move(row));
        return ELine::Row;
    }

private:
    Rows m_rows;
};

} // namespace yq

// The three table engines of the specification dialog: one record, a list with value and definition columns per record, one column per record.
#pragma once

#include "platform/ui/WaitCursor.h"
#include "yqres/specification/Specification.h"

#include <optional>

namespace yqres {

namespace detail {

// The wait cursor when the table asks for one.
class CTableCursor {
public:
    // The optional stays empty when no cursor is wanted. A wanted cursor lasts as long as this
    // object, so the fill methods hold it in a named local declared before any work.
    explicit CTableCursor(bool wanted)
    {
        if (wanted)
            m_cursor.emplace();
    }

private:
    // Destroyed with its owner, so the cursor also ends on an early return or an exception.
    std::optional<platform::ui::CWaitCursor> m_cursor;
};

// A table without a heading function gets the fixed text "Values".
template <class R>
std::string ValueHeading(const SSpecTable<R>& table, const R& record)
{
    return table.heading != nullptr ? table.heading(record) : std::string("Values");
}

// Colours the value column of the record from row 0 to the last row, when the table asks for it.
template <class R>
void ColourValues(CSpecificationGrid& grid, const SSpecTable<R>& table, const R& record, int col)
{
    if (table.background == nullptr)
        return;
    // One colour per record, asked for once before the loop. The row count is read from the grid,
    // so the rows have to be in place when this is called; the heading row, -1, keeps its colour.
    const platform::COLORREF colour = table.background(record);
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        grid.QuickSetBackColor(col, row, colour);
}

} // namespace detail

// Fills one value column and its definitions from a single record. A null record returns before
// BeginTable, so the grid is left untouched.
template <class R>
void CSpecification::FillRecordTable(const std::shared_ptr<R>& record, const SSpecTable<R>& table)
{
    const detail::CTableCursor cursor(table.waitCursor);
    if (!record)
        return;
    BeginTable(table.titlesWidth, table.valuesWidth);
    for (const SSpecRow<R>& row : table.rows) {
        // SetValue and SetDefinition take no position: they write to the current row, so AddRow
        // has to come first.
        AddRow(RowDescription(row), std::string(row.code));
        SetValue(RowValue(row, *record));
        if (!row.definition.empty())
            SetDefinition(RowDefinition(row, *record));
    }
    // Runs once the values are in. The two list engines skip this step and keep the widths given
    // by the table.
    FitValueColumns();
}

// The first non-null record builds the rows and uses the standing columns; later records append a
// value and a definition column and reuse those rows. With four standing columns, the second
// record takes columns 4 and 5 and the third 6 and 7.
template <class R>
void CSpecification::FillListTable(const std::vector<std::shared_ptr<R>>& source, const SSpecTable<R>& table)
{
    const detail::CTableCursor cursor(table.waitCursor);
    const std::vector<std::shared_ptr<R>> list = source; // shares the records for the run
    // Marks the first record that is not null, not index 0: in {null, A, B} it is A that builds
    // the rows.
    bool first = true;
    for (const std::shared_ptr<R>& record : list) {
        // An empty entry, the first one included, takes no columns.
        if (!record)
            continue;
        if (first) {
            BeginTable(table.titlesWidth, table.valuesWidth);
            m_grid.LockColumns(2);
            m_grid.QuickSetText(m_valueCol, -1, detail::ValueHeading(table, *record));
            for (const SSpecRow<R>& row : table.rows) {
                AddRow(RowDescription(row), std::string(row.code));
                SetValue(RowValue(row, *record));
                if (!row.definition.empty())
                    SetDefinition(RowDefinition(row, *record));
            }
            detail::ColourValues(m_grid, table, *record, m_valueCol);
            first = false;
            continue;
        }
        m_grid.AppendCol();
        m_grid.AppendCol();
        // Counted after both appends, so the new pair is the last two columns.
        const int columns = m_grid.GetNumberCols();
        m_valueCol = columns - 2;
        m_definitionCol = columns - 1;
        m_grid.SetColWidth(m_valueCol, table.valuesWidth);
        // Zero width hides the definitions, yet their cells stay readable for the grid's hints.
        m_grid.SetColWidth(m_definitionCol, 0);
        m_grid.QuickSetText(m_valueCol, -1, detail::ValueHeading(table, *record));
        // GetHintText finds a definition column by this exact heading; the two texts must change
        // together.
        m_grid.QuickSetText(m_definitionCol, -1, "Values Definitions");
        // The rows exist already, so the position is reset by hand. Row 0 takes the test number
        // and the increment before SetValue puts the first table row in row 1.
        m_row = 0;
        SetValue(GetTestNumberPadded());
        for (const SSpecRow<R>& row : table.rows) {
            ++m_row;
            SetValue(RowValue(row, *record));
            if (!row.definition.empty())
                SetDefinition(RowDefinition(row, *record));
        }
        detail::ColourValues(m_grid, table, *record, m_valueCol);
    }
}

// Works like FillListTable but without definitions: a later record appends a single column. Null
// entries take no column here either.
template <class R>
void CSpecification::FillColumnTable(const std::vector<std::shared_ptr<R>>& source, const SSpecTable<R>& table)
{
    const detail::CTableCursor cursor(table.waitCursor);
    const std::vector<std::shared_ptr<R>> list = source;
    bool first = true;
    for (const std::shared_ptr<R>& record : list) {
        if (!record)
            continue;
        if (first) {
            // True while row 0 is appended but still blank, which happens only without a test
            // number row.
            bool firstRow = true;
            if (table.testNumberRow) {
                BeginTable(table.titlesWidth, table.valuesWidth);
                firstRow = false;
            } else {
                // BeginTable is not called in this branch, so widths, value column and current row
                // are set here. The description column is hidden and the code column takes the
                // titles' width.
                m_grid.SetColWidth(CSpecificationGrid::kDescriptionCol, 0);
                m_grid.SetColWidth(CSpecificationGrid::kCodeCol, table.titlesWidth);
                m_grid.SetColWidth(CSpecificationGrid::kValueCol, table.valuesWidth);
                m_valueCol = CSpecificationGrid::kValueCol;
                m_row = 0;
                m_grid.AppendRow();
            }
            m_grid.LockColumns(2);
            m_grid.QuickSetText(m_valueCol, -1, detail::ValueHeading(table, *record));
            for (const SSpecRow<R>& row : table.rows) {
                // The first table row fills the blank row 0; AddRow here would leave that row
                // empty above the table.
                if (firstRow) {
                    m_grid.QuickSetText(CSpecificationGrid::kDescriptionCol, m_row, RowDescription(row));
                    m_grid.QuickSetText(CSpecificationGrid::kCodeCol, m_row, std::string(row.code));
                    firstRow = false;
                } else {
                    AddRow(RowDescription(row), std::string(row.code));
                }
                SetValue(RowValue(row, *record));
            }
            detail::ColourValues(m_grid, table, *record, m_valueCol);
            first = false;
            continue;
        }
        m_grid.AppendCol();
        m_valueCol = m_grid.GetNumberCols() - 1;
        m_grid.SetColWidth(m_valueCol, table.valuesWidth);
        m_grid.QuickSetText(m_valueCol, -1, detail::ValueHeading(table, *record));
        m_row = 0;
        // Keeps later columns level with the first: values start in row 1 below a test number,
        // otherwise in row 0.
        if (table.testNumberRow) {
            SetValue(GetTestNumberPadded());
            ++m_row;
        }
        for (const SSpecRow<R>& row : table.rows) {
            SetValue(RowValue(row, *record));
            ++m_row;
        }
        detail::ColourValues(m_grid, table, *record, m_valueCol);
    }
}

} // namespace yqres

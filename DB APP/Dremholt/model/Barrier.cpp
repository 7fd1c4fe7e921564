// The barrier's layout rules, cell names and force sum.
#include "DB APP/Dremholt/model/Barrier.h"

#include "DB APP/Dremholt/model/LoadCell.h"
#include "yq/barrier/CellNames.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace dremholt {

namespace {

// The one layout editor shared by all barriers, created on first use. It is returned by reference
// so that SetLayoutEditor can replace it; until then it is empty and EditLayout answers false.
CBarrier::LayoutEditor& Editor()
{
    static CBarrier::LayoutEditor editor;
    return editor;
}

int RowNumberOf(const std::string& name)
{
    return yq::barrier::SixCharacterRowNumber(name);
}

int ColumnNumberOf(const std::string& name)
{
    return yq::barrier::SixCharacterColumnNumber(name);
}

// Counts the range of numbers, not the cells: numbers from 3 to 10 give 8 even if some in between
// are missing. No cells give 0.
template <class Number>
int Span(const LoadCells& cells, Number number)
{
    if (cells.empty())
        return 0;
    int smallest = 0;
    int largest = 0;
    bool first = true;
    for (const auto& cell : cells) {
        const int n = number(CellName(*cell));
        if (first || n < smallest)
            smallest = n;
        if (first || n > largest)
            largest = n;
        first = false;
    }
    return largest - smallest + 1;
}

} // namespace

// The signal's label takes precedence over the record's attribute; a cell with neither has an
// empty name.
std::string CellName(const CLoadCell& cell)
{
    if (cell.m_signal && !cell.m_signal->GetSignalLabel().empty())
        return cell.m_signal->GetSignalLabel();
    return cell.m_record ? cell.m_record->GetSENATT() : std::string();
}

void CBarrier::SetLayoutEditor(LayoutEditor editor)
{
    Editor() = std::move(editor);
}

CBarrier::CBarrier() : CBarrier(nullptr)
{
}

// The total force starts as an empty signal rather than null, so it can be used before SumForces
// has run.
CBarrier::CBarrier(std::shared_ptr<yq::veh::CBarrier> record)
    : m_record(std::move(record)), m_totalForce(std::make_shared<yq::CNSignal>())
{
    ResetLayout();
}

// Returns to the 4 x 9 face with four-character names. DetermineLayout starts with it so that
// nothing of a previous test's layout remains.
void CBarrier::ResetLayout()
{
    m_rows = 4;
    m_columns = 9;
    m_forceCellRows = m_forceCellColumns = 0;
    m_momentCellRows = m_momentCellColumns = 0;
    m_rowsAreLetters = true;
    m_columnsAreDigits = true;
    m_sixCharacter = false;
    m_topReading = false;
    m_topWriting = false;
    m_leftWriting = true;
    m_heightAboveGround = 66.675;
    m_rowPitch = 241.3;
    m_columnPitch = 234.22;
    m_kind = kDefault;
}

int CBarrier::NameRowSpan(const LoadCells& cells)
{
    return Span(cells, RowNumberOf);
}

int CBarrier::NameColumnSpan(const LoadCells& cells)
{
    // The subtraction shifts both ends alike and so does not alter the span.
    return Span(cells, [](const std::string& name) { return ColumnNumberOf(name) - 1; });
}

// Works in two stages: names longer than four characters first give a layout from their own number
// ranges, then the performer's rules override parts of it. The result is false only when the
// layout was left to the editor and that returned false.
bool CBarrier::DetermineLayout(const std::string& performer, const LoadCells& loadCells, const LoadCells& yMomentCells)
{
    ResetLayout();
    // The first cell alone decides for the whole barrier, so the list must not mix short and long
    // names.
    if (!loadCells.empty() && loadCells.front()->m_record && loadCells.front()->m_record->GetSENATT().size() > 4) {
        m_sixCharacter = true;
        m_forceCellRows = m_rows = NameRowSpan(loadCells);
        m_forceCellColumns = m_columns = NameColumnSpan(loadCells);
        m_momentCellRows = NameRowSpan(yMomentCells);
        m_momentCellColumns = NameColumnSpan(yMomentCells);
        SetDimensions(80.0, 125.0, 125.0);
        m_rowsAreLetters = false;
        m_columnsAreDigits = true;
        if (m_momentCellColumns > 0) {
            m_topWriting = true;
            if (performer == "TRC" || performer == "MGA")
                m_leftWriting = false;
            else if (performer == "KAR")
                m_leftWriting = true;
        }
    }
    const auto likeJar = [this] {
        m_rowsAreLetters = false;
        m_columnsAreDigits = true;
        SetCounting(false, false, true);
    };
    const bool six = m_sixCharacter;
    // With four-character names the moment rows are still 0 from the reset, so this holds for all
    // such barriers, even if moment cells were passed in.
    const bool noMoments = m_momentCellRows == 0;
    if (performer == "MGA" && noMoments) {
        if (!six) {
            // A single cell named LCB1 or LCB2 is enough to choose the lettering for this 2 x 3
            // face.
            const bool lcb = std::any_of(loadCells.begin(), loadCells.end(), [](const auto& cell) {
                const std::string name = CellName(*cell);
                return name == "LCB1" || name == "LCB2";
            });
            m_kind = lcb ? kMgaLcb : kMgaLca;
            SetGrid(2, 3);
            SetDimensions(152.4, 409.0, 714.33);
        } else {
            m_kind = kMgaSix;
            SetCounting(true, true, true);
            SetGrid(12, 16);
        }
    } else if (performer == "JAR" && six) {
        m_kind = kJar;
        SetDimensions(125.0, 125.0, 125.0);
        likeJar();
        SetGrid(8, 16);
    } else if (performer == "TRL" && six && noMoments) {
        m_kind = kTrl;
        SetDimensions(50.0, 125.0, 125.0);
        m_rowsAreLetters = false;
        m_columnsAreDigits = true;
        SetCounting(true, true, true);
        SetGrid(8, 16);
    } else if (performer == "TRC" && six && noMoments) {
        // The size comes from the names in both cases; only the kind depends on whether there are
        // eight rows.
        m_kind = m_forceCellRows == 8 ? kTrc8 : kTrc;
        SetDimensions(125.0, 125.0, 125.0);
        likeJar();
        SetGrid(m_forceCellRows, m_forceCellColumns);
    } else if (performer == "BAS") {
        m_kind = kBas;
        m_heightAboveGround = 200.0;
        m_columnsAreDigits = true;
        // Set whatever the names look like, so ParseCellName then rejects any name shorter than
        // six characters.
        m_sixCharacter = true;
        SetCounting(false, false, true);
        SetGrid(6, 8);
    } else if (performer == "UTC" && six) {
        m_kind = kUtc;
        m_heightAboveGround = 165.0;
        m_columnsAreDigits = true;
        SetCounting(true, true, true);
        SetGrid(8, 16);
    } else if (performer == "MIR" && six) {
        m_kind = kMir;
        SetDimensions(300.0, 50.0, 50.0);
        likeJar();
        SetGrid(14, 40);
    } else if (performer == "CAN" && six) {
        m_kind = kCan;
        SetDimensions(80.0, 125.0, 125.0);
        likeJar();
        SetGrid(8, 16);
    } else if (performer == "KAR" && noMoments) {
        for (const auto& cell : loadCells) {
            // Searching backwards from position 0 can match only at the beginning, so this asks
            // whether the name starts with LCE. One such cell means a fifth row; without one, the
            // grid and kind stay as they were.
            if (cell->m_record && cell->m_record->GetSENATT().rfind("LCE", 0) == 0) {
                m_kind = kKar;
                m_rows = 5;
                break;
            }
        }
    } else if (performer == "TRC" || performer == "KAR" || performer == "MSE" || performer == "CAL" ||
               performer == "DYS") {
        // The values of the names stand.
    } else if (noMoments) {
        // Reached, for example, by JAR with four-character names. With moment cells present, an
        // unlisted performer keeps the layout derived from the names.
        return EditLayout();
    }
    return true;
}

// A coordinate outside the grid becomes -1 on its own, so the other one stays usable even though
// the result is false. The caller can rely on both only when it is true.
bool CBarrier::ParseCellName(const std::string& name, int& row, int& column) const
{
    row = -1;
    column = -1;
    if (name.size() < 4)
        return false;
    const bool parsed = m_sixCharacter ? ParseSixCharacter(name, row, column) : ParseFourCharacter(name, row, column);
    if (!parsed)
        return false;
    if (row < 0 || row >= m_rows)
        row = -1;
    if (column < 0 || column >= m_columns)
        column = -1;
    return row >= 0 && column >= 0;
}

bool CBarrier::ParseSixCharacter(const std::string& name, int& row, int& column) const
{
    if (name.size() < 6)
        return false;
    // Rows count from 0 at the top, name numbers from 1. With eight rows, number 1 is row 0 when
    // read from the top and row 7 when read from the bottom.
    const int n = RowNumberOf(name);
    if (m_kind == kMir)
        row = yq::barrier::TallBarrierRow(n);
    else
        row = m_topReading ? n - 1 : m_rows - n;
    column = ColumnNumberOf(name) - 1;
    return true;
}

bool CBarrier::ParseFourCharacter(const std::string& name, int& row, int& column) const
{
    const char c3 = name[2];
    const char c4 = name[3];
    using yq::barrier::StandardFace;
    switch (m_kind) {
    case kDefault:
        yq::barrier::ParseStandardName(StandardFace::Grid4x9, name, row, column);
        break;
    case kMgaLcb:
        yq::barrier::ParseStandardName(StandardFace::Grid2x3, name, row, column);
        break;
    case kMgaLca:
        yq::barrier::ParseStandardName(StandardFace::Grid2x3OneRow, name, row, column);
        break;
    case kKar:
        // Letters run downwards from E at the top: LCE3 is row 0, column 2, and LCA1 is row 4,
        // column 0.
        row = 'E' - c3;
        column = c4 - '1';
        break;
    case kUser:
        row = yq::barrier::RowOfCharacter(c3, m_rows, m_topReading, m_rowsAreLetters);
        column = yq::barrier::ColumnOfCharacter(c4, m_columnsAreDigits);
        break;
    // Other kinds have no four-character scheme; row and column stay -1 and ParseCellName turns
    // that into false.
    default:
        break;
    }
    return true;
}

// The counterpart of ParseCellName, but it follows the writing flags where parsing follows
// m_topReading. A cell's formatted name can thus differ from the name it was read from.
std::string CBarrier::FormatCellName(int row, int column) const
{
    using yq::barrier::StandardFace;
    if (m_sixCharacter) {
        if (m_kind == kMir)
            return yq::barrier::SixCharacterName(yq::barrier::TallBarrierRowNumber(row), column + 1);
        // On an 8 x 16 face, row 0 is written as 1 from the top or 8 from the bottom, and column 0
        // as 1 from the left or 16 from the right.
        return yq::barrier::SixCharacterName(m_topWriting ? row + 1 : m_rows - row,
                                             m_leftWriting ? column + 1 : m_columns - column);
    }
    switch (m_kind) {
    case kDefault:
        return yq::barrier::StandardName(StandardFace::Grid4x9, row, column);
    case kMgaLcb:
        return yq::barrier::StandardName(StandardFace::Grid2x3, row, column);
    case kMgaLca:
        return yq::barrier::StandardName(StandardFace::Grid2x3OneRow, row, column);
    default:
        break;
    }
    // The underscores stay where a user layout has no such row or column, and for kinds without a
    // scheme of their own.
    std::string label = "LC__";
    if (m_kind == kKar) {
        label[2] = static_cast<char>('E' - row);
        label[3] = static_cast<char>('1' + column);
    } else if (m_kind == kUser) {
        if (row >= 0 && row < m_rows)
            label[2] = yq::barrier::RowCharacter(row, m_rows, m_topWriting, m_rowsAreLetters);
        if (column >= 0 && column < m_columns)
            label[3] = yq::barrier::ColumnCharacter(column, m_columnsAreDigits);
    }
    return label;
}

// Without cells, or without a signal on the first, the previous total stays. A failure further on
// returns false with the new total holding the cells added until then.
bool CBarrier::SumForces(const LoadCells& loadCells)
{
    if (loadCells.empty() || !loadCells.front()->m_signal)
        return false;
    // A new signal is filled from the first cell, so adding the others changes neither that cell
    // nor a total someone obtained earlier.
    auto total = std::make_shared<yq::CNSignal>();
    total->AssignFrom(loadCells.front()->m_signal);
    m_totalForce = total;
    for (std::size_t i = 1; i < loadCells.size(); ++i) {
        if (!loadCells[i]->m_signal)
            return false;
        try {
            // A logic_error from adding a signal is turned into a false result instead of reaching
            // the caller.
            total->AddSignal(*loadCells[i]->m_signal);
        } catch (const std::logic_error&) {
            return false;
        }
    }
    return true;
}

bool CBarrier::EditLayout()
{
    return Editor() ? Editor()(*this) : false;
}

SLayoutValues CBarrier::GetLayoutValues() const
{
    SLayoutValues values;
    values.rows = m_rows;
    values.columns = m_columns;
    values.heightAboveGround = m_heightAboveGround;
    values.cellWidth = m_columnPitch;
    values.cellHeight = m_rowPitch;
    values.rowsFromTop = m_topWriting;
    values.columnsFromLeft = m_leftWriting;
    values.topAndLeft = m_topReading;
    values.rowsAreLetters = m_rowsAreLetters;
    values.columnsAreDigits = m_columnsAreDigits;
    values.sixCharacterNames = m_sixCharacter;
    return values;
}

// Leaves the kind and the name length alone, so names are still parsed by the scheme chosen
// before.
void CBarrier::ApplyEditedLayout(const SLayoutValues& values)
{
    SetGrid(values.rows, values.columns);
    SetDimensions(values.heightAboveGround, values.cellHeight, values.cellWidth);
    m_rowsAreLetters = values.rowsAreLetters;
    m_columnsAreDigits = values.columnsAreDigits;
    SetCounting(values.topAndLeft, values.rowsFromTop, values.columnsFromLeft);
}

// Switches to the user kind, which makes four-character names follow the letter and digit flags
// set here. The two writing flags are not taken over from the values.
void CBarrier::ApplyUserLayout(const SLayoutValues& values)
{
    SetGrid(values.rows, values.columns);
    SetDimensions(values.heightAboveGround, values.cellHeight, values.cellWidth);
    m_rowsAreLetters = values.rowsAreLetters;
    m_columnsAreDigits = values.columnsAreDigits;
    m_topReading = values.topAndLeft;
    m_sixCharacter = values.sixCharacterNames;
    m_kind = kUser;
}

// Takes over grid, naming and counting only; the dimensions and the kind stay as they are.
void CBarrier::ApplyPreviewLayout(const SLayoutValues& values)
{
    SetGrid(values.rows, values.columns);
    SetNaming(values.rowsAreLetters, values.columnsAreDigits, values.sixCharacterNames);
    SetCounting(values.topAndLeft, values.rowsFromTop, values.columnsFromLeft);
}

void CBarrier::SetGrid(int rows, int columns)
{
    m_rows = rows;
    m_columns = columns;
}

void CBarrier::SetNaming(bool rowsAreLetters, bool columnsAreDigits, bool sixCharacter)
{
    m_rowsAreLetters = rowsAreLetters;
    m_columnsAreDigits = columnsAreDigits;
    m_sixCharacter = sixCharacter;
}

void CBarrier::SetCounting(bool topReading, bool topWriting, bool leftWriting)
{
    m_topReading = topReading;
    m_topWriting = topWriting;
    m_leftWriting = leftWriting;
}

void CBarrier::SetDimensions(double heightAboveGround, double rowPitch, double columnPitch)
{
    m_heightAboveGround = heightAboveGround;
    m_rowPitch = rowPitch;
    m_columnPitch = columnPitch;
}

} // namespace dremholt

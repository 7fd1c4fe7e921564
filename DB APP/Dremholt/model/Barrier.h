// The load-cell barrier of one test: its layout, the names of its cells, their places in millimetres and the total force.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace yq {
class CNSignal;
namespace veh {
class CBarrier;
}
} // namespace yq

namespace dremholt {

class CLoadCell;
using LoadCells = std::vector<std::shared_ptr<CLoadCell>>;

// The values the layout dialog shows and edits. The three flags of counting
// are the dialog's: rows from the top and columns from the left as labels are
// written, and "top and left" as names are read.
struct SLayoutValues {
    int rows{4};
    int columns{9};
    double heightAboveGround{66.675}; // mm
    double cellWidth{234.22};         // mm, the column pitch
    double cellHeight{241.3};         // mm, the row pitch
    bool rowsFromTop{false};
    bool columnsFromLeft{true};
    bool topAndLeft{false};
    bool rowsAreLetters{true};
    bool columnsAreDigits{true};
    bool sixCharacterNames{false};
};

// Row 0 is the top row; lateral offsets are measured from the centre line and
// rise from left to right. Nothing here throws; SumForces reports a failed
// addition by its result.
class CBarrier {
public:
    // Layout kinds; the numbers are stored and compared.
    static constexpr int kDefault = 0;
    static constexpr int kMgaLcb = 1;
    static constexpr int kMgaLca = 2;
    static constexpr int kMgaSix = 3;
    static constexpr int kTrl = 4;
    static constexpr int kJar = 5;
    static constexpr int kMir = 6;
    static constexpr int kUtc = 7;
    static constexpr int kBas = 8;
    static constexpr int kTrc8 = 9;
    static constexpr int kTrc = 10;
    static constexpr int kCan = 11;
    static constexpr int kKar = 12;
    static constexpr int kUser = 13;

    // Shows the layout dialog on the barrier; true on OK, after the values were
    // copied back. The program registers it (the dialogs library); without one
    // EditLayout answers false.
    using LayoutEditor = std::function<bool(CBarrier&)>;
    static void SetLayoutEditor(LayoutEditor editor);

    CBarrier();
    explicit CBarrier(std::shared_ptr<yq::veh::CBarrier> record);
    virtual ~CBarrier() = default;

    // Every layout value back to the default barrier (4 x 9, kind 0); the
    // selected cells and the total force stay.
    void ResetLayout();

    // The layout from the test performer code (compared whole) and the cell
    // names; false only when a performer without a rule leaves the user to
    // give the layout and the user cancels.
    bool DetermineLayout(const std::string& performer, const LoadCells& loadCells, const LoadCells& yMomentCells);
    // Largest - smallest + 1 of the number in characters 3 and 4 (rows) or of
    // the number from character 5 on less one (columns) of the cells' names; 0
    // for no cells.
    static int NameRowSpan(const LoadCells& cells);
    static int NameColumnSpan(const LoadCells& cells);

    // The grid place of a cell name; true only when both lie in the grid (else
    // the one outside is -1).
    bool ParseCellName(const std::string& name, int& row, int& column) const;
    // The label of a grid place; "LC__" where the layout has no label for it.
    std::string FormatCellName(int row, int column) const;

    // The total force: a copy of the first cell's signal with every further
    // cell's added; false for no cells or when an addition fails (the total
    // then holds the partial sum).
    bool SumForces(const LoadCells& loadCells);

    // ---- geometry (mm)
    // row x column count + column, unchecked.
    int GetCellNumber(int row, int column) const { return row * m_columns + column; }
    bool CellFromItem(int item, int& row, int& column) const;
    double GetRowHeight(int row) const;
    double GetColumnOffset(int column) const;
    int GetRowEdgeCount() const { return m_rows + 1; }
    int GetColumnEdgeCount() const { return m_columns + 1; }
    double GetRowEdge(int edge) const;
    double GetColumnEdge(int edge) const;

    // The layout dialog over the barrier (through the registered editor); the
    // kind stays. False, nothing changed, when it is cancelled.
    bool EditLayout();
    // The dialog's values as both callers fill them from the barrier.
    SLayoutValues GetLayoutValues() const;
    // What EditLayout keeps of the dialog's values on OK.
    void ApplyEditedLayout(const SLayoutValues& values);
    // What the view's "Edit Barrier Layout" keeps: also the naming method, and kind 13.
    void ApplyUserLayout(const SLayoutValues& values);
    // The grid and flags the preview takes from its caller.
    void ApplyPreviewLayout(const SLayoutValues& values);

    // ---- members
    const std::shared_ptr<yq::veh::CBarrier>& GetRecord() const { return m_record; }
    int GetRowCount() const { return m_rows; }
    int GetColumnCount() const { return m_columns; }
    void SetGrid(int rows, int columns);
    int GetForceCellRows() const { return m_forceCellRows; }
    int GetForceCellColumns() const { return m_forceCellColumns; }
    int GetMomentCellRows() const { return m_momentCellRows; }
    int GetMomentCellColumns() const { return m_momentCellColumns; }
    bool RowsAreLetters() const { return m_rowsAreLetters; }
    bool ColumnsAreDigits() const { return m_columnsAreDigits; }
    bool IsSixCharacter() const { return m_sixCharacter; }
    bool RowsFromTopReading() const { return m_topReading; }
    bool RowsFromTopWriting() const { return m_topWriting; }
    bool ColumnsFromLeftWriting() const { return m_leftWriting; }
    void SetNaming(bool rowsAreLetters, bool columnsAreDigits, bool sixCharacter);
    void SetCounting(bool topReading, bool topWriting, bool leftWriting);
    std::vector<int>& GetSelectedCells() { return m_selectedCells; }
    const std::vector<int>& GetSelectedCells() const { return m_selectedCells; }
    double GetHeightAboveGround() const { return m_heightAboveGround; }
    double GetRowPitch() const { return m_rowPitch; }
    double GetColumnPitch() const { return m_columnPitch; }
    void SetDimensions(double heightAboveGround, double rowPitch, double columnPitch);
    int GetLayoutKind() const { return m_kind; }
    void SetLayoutKind(int kind) { m_kind = kind; }
    const std::shared_ptr<yq::CNSignal>& GetTotalForce() const { return m_totalForce; }

private:
    bool ParseSixCharacter(const std::string& name, int& row, int& column) const;
    bool ParseFourCharacter(const std::string& name, int& row, int& column) const;

    std::shared_ptr<yq::veh::CBarrier> m_record;
    int m_rows{4};
    int m_columns{9};
    int m_forceCellRows{0};
    int m_forceCellColumns{0};
    int m_momentCellRows{0};
    int m_momentCellColumns{0};
    bool m_rowsAreLetters{true};
    bool m_columnsAreDigits{true};
    bool m_sixCharacter{false};
    bool m_topReading{false};
    bool m_topWriting{false};
    bool m_leftWriting{true};
    std::vector<int> m_selectedCells;
    double m_heightAboveGround{66.675};
    double m_rowPitch{241.3};
    double m_columnPitch{234.22};
    int m_kind{kDefault};
    std::shared_ptr<yq::CNSignal> m_totalForce;
};

// The name a cell goes by: its signal's label (the sensor attachment of the
// channel), or its record's SENATT while it has no signal.
std::string CellName(const CLoadCell& cell);

} // namespace dremholt

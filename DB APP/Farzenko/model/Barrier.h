// Farzenko's barrier model: the load-cell grid chosen from the test performer,
// the barrier shape and the cell names; cell names both ways; cell centres;
// the total force.
#pragma once

#include "DB APP/Farzenko/model/LoadCell.h"

#include <functional>
#include <memory>
#include <string>

namespace yq::veh {
class CBarrier;
}

namespace farzenko {

class CBarrier {
public:
    // The barrier parameters dialog: shown on the model, it copies the entered
    // values back and answers true on OK; the program registers it.
    using LayoutEditor = std::function<bool(CBarrier&)>;
    static void SetLayoutEditor(LayoutEditor editor);

    static constexpr int kDefault = 0;
    static constexpr int kMgaLcb = 1; // 2 x 3, rows "B" and "A"
    static constexpr int kMgaLca = 2; // 2 x 3, cells LCA1 to LCA6
    static constexpr int kMgaSix = 3;
    static constexpr int kTrl = 4;
    static constexpr int kJar = 5;
    static constexpr int kMir = 6; // 14 x 40 of 50 mm cells
    static constexpr int kUtc = 7;
    static constexpr int kBas = 8;
    static constexpr int kTrc128 = 9;
    static constexpr int kTrc134 = 10;
    static constexpr int kCan = 11;
    static constexpr int kUser = 12;

    explicit CBarrier(std::shared_ptr<yq::veh::CBarrier> record = nullptr);
    virtual ~CBarrier() = default;

    // The defaults: kind 0, 4 x 9, 66.675, 241.3, 234.22 mm, rows from the
    // bottom, row letters, column numbers, four-character names; an empty total force.
    void Reset();
    // False only when the user cancelled the parameters dialog.
    bool DetermineLayout(const std::string& performer, const LoadCells& loadCells);
    // The registered editor, then kind 12; without an editor false and nothing changed.
    bool EditLayout();

    std::string CellName(int row, int column) const;
    // True when the name places a cell inside the grid; row and column -1 otherwise.
    bool ParseCellName(const std::string& name, int& row, int& column) const;
    int CellIndex(int row, int column) const { return row * m_Columns + column; }
    // Centres in mm; 0 outside the grid.
    double RowHeight(int row) const;
    double ColumnPosition(int column) const;
    // The point-wise sum of the cells' signals; false (the partial sum kept)
    // for an empty list, a cell without signal or signals of different time data.
    bool SumForces(const LoadCells& loadCells, Messages* messages = nullptr);

    std::shared_ptr<yq::veh::CBarrier> m_Record;
    int m_Rows{4};
    int m_Columns{9};
    bool m_RowsFromTop{false};
    bool m_RowLetters{true};
    bool m_ColumnNumbers{true};
    bool m_SixDigitNames{false};
    double m_GroundHeight{66.675};
    double m_CellHeight{241.3};
    double m_CellWidth{234.22};
    int m_LayoutKind{kDefault};
    std::shared_ptr<yq::CNSignal> m_TotalForce;

private:
    void SetGrid(int kind, int rows, int columns, double ground, double height, double width, bool top, bool six);
};

} // namespace farzenko

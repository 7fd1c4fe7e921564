// The barrier layout dialogs: the layout parameters, the preview of the cell labels and the choice of the group's cells.
#pragma once

#include "DB APP/Dremholt/model/TestInfo.h"
#include "platform/ui/Dialog.h"

#include <memory>
#include <vector>

namespace dremholt {

// The caller fills m_values (CBarrier::GetLayoutValues), runs it and reads
// them back on IDOK. The radio values follow the flags; "Numbers from 1" and
// "Letters from A" can be chosen only with four-character names, as decided
// when the dialog opens. Preview shows the labels of the values entered.
class CBarrierLayout : public platform::ui::CDialog {
public:
    explicit CBarrierLayout(platform::ui::CWnd* parent = nullptr);

    SLayoutValues m_values;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;

private:
    void FlagsToRadios();
    void RadiosToFlags();
    void OnPreview();

    int m_rowsAs{1};
    int m_columnsAs{0};
    int m_countRows{1};
    int m_countColumns{0};
    int m_namingMethod{1};
};

// The grid of cell labels, coloured by the data status of the test's cells;
// a click tells where the cell lies. The layout given by the caller (by
// default the barrier's own) is written into the barrier when it opens.
class CBarrierPreviewDlg : public platform::ui::CDialog {
public:
    CBarrierPreviewDlg(std::shared_ptr<CBarrier> barrier, std::shared_ptr<CTestInfo> testInfo,
                       platform::ui::CWnd* parent = nullptr);

    SLayoutValues m_layout;
    int GetSelectedCell() const { return m_selectedCell; }
    // The background of a cell (0x00BBGGRR): the selected cell green, a cell
    // without a load cell grey, else by its data status.
    platform::ui::COLORREF CellColour(int cellNumber) const;

protected:
    bool OnInitDialog() override;
    void OnSize(platform::ui::UINT type, int cx, int cy) override;

private:
    void OnClick(platform::ui::CNotification& n);

    std::shared_ptr<CBarrier> m_barrier;
    std::shared_ptr<CTestInfo> m_testInfo;
    int m_selectedCell{-1};
    int m_marginLeft{0};
    int m_marginTop{0};
    int m_marginRight{0};
    int m_marginBottom{0};
};

// The cells of the group-force plot: a click adds or removes a cell; OK
// replaces the barrier's selected cells, Cancel changes nothing.
class CSelectLoadCellsDlg : public platform::ui::CDialog {
public:
    explicit CSelectLoadCellsDlg(std::shared_ptr<CBarrier> barrier, platform::ui::CWnd* parent = nullptr);

    const std::vector<int>& GetWorkingCells() const { return m_cells; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnClick(platform::ui::CNotification& n);

    std::shared_ptr<CBarrier> m_barrier;
    int m_rows{0};
    int m_columns{0};
    std::vector<int> m_cells;
};

// Registers the layout dialog as the barriers' layout editor
// (CBarrier::EditLayout): on OK the barrier keeps the grid, the sizes, the
// naming of rows and columns and the three counting flags.
void RegisterBarrierLayoutEditor();
// The view's "Edit Barrier Layout": on OK the barrier also takes the naming
// method and becomes layout kind 13. True on OK.
bool EditBarrierLayout(CBarrier& barrier, platform::ui::CWnd* parent = nullptr);

} // namespace dremholt

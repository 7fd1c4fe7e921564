// Farzenko's dialogs on the barrier model and the test record: the barrier
// parameters, the barrier preview, the accelerometer choice and the AHOF region.
#pragma once

#include "DB APP/Farzenko/model/TestInfo.h"
#include "platform/ui/Dialog.h"

#include <memory>

namespace farzenko {

// The caller fills the values, runs it and reads them back on IDOK. The radio
// groups follow the four flags; "Numbers from 1" and "Letters from A" can be
// chosen only with four-character names, as decided when the dialog opens.
// "Preview" shows the names of the values entered.
class CBarrierLayout : public platform::ui::CDialog {
public:
    explicit CBarrierLayout(platform::ui::CWnd* parent = nullptr);

    // The model's grid, sizes and naming flags, and back.
    void SetFrom(const CBarrier& barrier);
    void CopyTo(CBarrier& barrier) const;

    int m_RowIdentification{0};    // 0 numbers, 1 letters
    int m_ColumnIdentification{0}; // 0 numbers, 1 letters
    int m_RowCounting{0};          // 0 from the top, 1 from the bottom
    int m_Rows{0};
    int m_Columns{0};
    double m_GroundHeight{0.0}; // mm
    double m_CellWidth{0.0};    // mm
    double m_CellHeight{0.0};   // mm
    bool m_RowsFromTop{false};
    bool m_RowLetters{false};
    bool m_ColumnNumbers{false};
    bool m_SixDigitNames{false};
    int m_NamingMethod{0}; // 0 six characters, 1 four

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;

private:
    void RadiosToFlags();
    void OnPreview();
};

// The load-cell grid with every cell's name, coloured by the data status of
// the test's load cells; a click tells where the cell lies. The rows, columns
// and flags (by default the barrier's own) are written into the barrier when
// it opens.
class CBarrierPreviewDlg : public platform::ui::CDialog {
public:
    CBarrierPreviewDlg(std::shared_ptr<CBarrier> barrier, std::shared_ptr<CTestInfo> testInfo,
                       platform::ui::CWnd* parent = nullptr);

    // The background of a cell (0x00BBGGRR): the selected cell green; with a
    // test record, a cell without load cell grey, else by its data status.
    platform::ui::COLORREF CellColour(int cellIndex) const;
    int GetSelectedCell() const { return m_SelectedCell; }

    int m_Rows{0};
    int m_Columns{0};
    bool m_RowsFromTop{false};
    bool m_RowLetters{false};
    bool m_ColumnNumbers{false};
    bool m_SixDigitNames{false};

protected:
    bool OnInitDialog() override;
    void OnSize(platform::ui::UINT type, int cx, int cy) override;

private:
    void OnClick(platform::ui::CNotification& n);

    std::shared_ptr<CBarrier> m_Barrier;
    std::shared_ptr<CTestInfo> m_TestInfo;
    int m_SelectedCell{-1};
    int m_SideMargin{0};
    int m_BottomMargin{0};
    int m_ButtonOffset{0};
    int m_TopMargin{0};
};

// The accelerometers that the kinematic plots draw: OK marks the selected
// ones (and no other), Cancel changes nothing.
class CSelectAccDlg : public platform::ui::CDialog {
public:
    explicit CSelectAccDlg(Accelerometers accelerometers, platform::ui::CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelectAll();

    Accelerometers m_Accelerometers;
};

// The displacement region of the height- and centre-of-force plots; a start
// not below the end is refused with a message and the dialog stays open.
class CAhofDispDlg : public platform::ui::CDialog {
public:
    explicit CAhofDispDlg(platform::ui::CWnd* parent = nullptr);

    double m_StartDistance{0.0}; // mm
    double m_EndDistance{400.0}; // mm

protected:
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    void OnOK() override;
};

// Dialog 137: whether load cells of questionable data (DASTAT "QD") are used
// at the next opening of a test.
class COptionsDlg : public platform::ui::CDialog {
public:
    explicit COptionsDlg(platform::ui::CWnd* parent = nullptr);

    bool m_IncludeQuestionable{true};

protected:
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
};

// Registers the parameters dialog as the barriers' layout editor (CBarrier::EditLayout).
void RegisterBarrierLayoutEditor();

} // namespace farzenko

// The grid control: cells in rows and columns with headings, joins, frozen columns, cell types, sorting, menus, hints, copies and printing.
#pragma once

#include "platform/grid/CellTypes.h"
#include "platform/grid/GridCopy.h"
#include "platform/grid/GridModel.h"
#include "platform/grid/PrintLayout.h"
#include "platform/grid/UGMenu.h"
#include "platform/ui/Wnd.h"

#include <QPointer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QPainter;
class QPoint;
class QRect;
class QWidget;

namespace platform::ui {
class CDialog;
}
namespace platform::print {
class CDC;
}

namespace platform::grid {

class CGridTableModel;
class CUGView;

// A grid as the programs know it: a derived class overrides the notifications
// it answers (every one has a neutral default) and calls the operations below.
// The cells live in a CGridModel (no window needed); the window, a QTableView
// over that model, exists from CreateGrid or AttachGrid until its parent goes,
// and OnSetup runs each time it is made. Texts are Windows-1252; colours
// 0x00BBGGRR; sizes in pixels. Operations on cells outside the grid answer
// UG_ERROR and change nothing.
// Widens each width below its need to it, the wider ones giving up the
// difference in proportion to what they have above their needs, so that the
// sum stays; unchanged when the needs add up to more than the widths.
void FitWidthsToNeeds(std::vector<int>& widths, const std::vector<int>& needs);

class CUGCtrl : public platform::ui::CWnd {
public:
    CUGCtrl();
    ~CUGCtrl() override;

    // Makes the grid window as a child of the parent (a view), placed at rect.
    int CreateGrid(QWidget* parent, int id, const QRect& rect);
    int CreateGrid(platform::ui::CWnd* parent, int id, const QRect& rect);
    // Puts the grid into a dialog's placeholder control (a static), which it
    // fills: moving, hiding or disabling the control does the same to the grid.
    int AttachGrid(platform::ui::CDialog* dialog, int id);
    bool HasWindow() const;

    // ----- Notifications -----
    virtual void OnSetup() {}
    // Clicks on cells: updn 1 when the button goes down, 0 when it comes up;
    // processed tells whether the cell type handled it.
    virtual void OnLClicked(int /*col*/, long /*row*/, int /*updn*/, const QRect& /*rect*/, const QPoint& /*point*/,
                            bool /*processed*/) {}
    virtual void OnRClicked(int /*col*/, long /*row*/, int /*updn*/, const QRect& /*rect*/, const QPoint& /*point*/,
                            bool /*processed*/) {}
    virtual void OnDClicked(int /*col*/, long /*row*/, const QRect& /*rect*/, const QPoint& /*point*/,
                            bool /*processed*/) {}
    virtual void OnMouseMove(int /*col*/, long /*row*/, const QPoint& /*point*/, unsigned /*keyFlags*/,
                             bool /*processed*/) {}
    // Clicks on the top heading (row -1, -2, ...) and the side heading (col -1, ...).
    virtual void OnTH_LClicked(int /*col*/, long /*row*/, int /*updn*/, const QRect& /*rect*/,
                               const QPoint& /*point*/, bool /*processed*/) {}
    virtual void OnTH_RClicked(int /*col*/, long /*row*/, int /*updn*/, const QRect& /*rect*/,
                               const QPoint& /*point*/, bool /*processed*/) {}
    virtual void OnTH_DClicked(int /*col*/, long /*row*/, const QRect& /*rect*/, const QPoint& /*point*/,
                               bool /*processed*/) {}
    virtual void OnSH_LClicked(int /*col*/, long /*row*/, int /*updn*/, const QRect& /*rect*/,
                               const QPoint& /*point*/, bool /*processed*/) {}
    virtual void OnSH_DClicked(int /*col*/, long /*row*/, const QRect& /*rect*/, const QPoint& /*point*/,
                               bool /*processed*/) {}
    // A key before the grid moves its current cell; setting *vcKey to 0 swallows it.
    virtual void OnKeyDown(unsigned* /*vcKey*/, bool /*processed*/) {}
    virtual void OnCellChange(int /*oldcol*/, int /*newcol*/, long /*oldrow*/, long /*newrow*/) {}
    virtual void OnRowChange(long /*oldrow*/, long /*newrow*/) {}
    virtual void OnColChange(int /*oldcol*/, int /*newcol*/) {}
    // Before the context menu of a right click opens (the menu may be refilled
    // here); 0 keeps it closed.
    virtual int OnMenuStart(int /*col*/, long /*row*/, int /*section*/) { return 1; }
    virtual void OnMenuCommand(int /*col*/, long /*row*/, int /*section*/, int /*item*/) {}
    // The hint over a cell: fill the text and answer nonzero to show it.
    virtual int OnHint(int /*col*/, long /*row*/, int /*section*/, std::string* /*text*/) { return 0; }
    // The sort comparison of two cells of the sort column (nullptr: missing):
    // negative puts the first before the second; flags as SortBy got them.
    virtual int OnSortEvaluate(const CUGCell* /*cell1*/, const CUGCell* /*cell2*/, int /*flags*/) { return 0; }
    // The colour of each area outside the cells.
    virtual COLORREF OnGetDefBackColor(int /*section*/) { return kWindowColour; }
    // The focus rectangle of the current cell; the default draws it on the cell's edge.
    virtual void OnDrawFocusRect(QPainter* dc, QRect* rect);
    virtual void OnSetFocus(int /*section*/) {}
    virtual void OnKillFocus(int /*section*/) {}
    // What a cell type reports (UGCT_CHECKBOXSET, UGCT_DROPLISTSELECT); 0 refuses a change.
    virtual int OnCellTypeNotify(long /*id*/, int /*col*/, long /*row*/, long /*msg*/, long /*param*/) { return 1; }
    // A column the user has resized.
    virtual void OnColSized(int /*col*/, int* /*width*/) {}

    // ----- Shape -----
    int SetNumberCols(int count);
    int GetNumberCols() const { return m_model.GetNumberCols(); }
    int SetNumberRows(long count);
    long GetNumberRows() const { return m_model.GetNumberRows(); }
    int AppendRow();
    int AppendCol();
    int InsertRow(long row);
    int InsertCol(int col);
    int DeleteRow(long row);
    int DeleteCol(int col);
    int SetColWidth(int col, int width);
    int GetColWidth(int col) const { return m_model.GetColWidth(col); }
    void SetDefColWidth(int width);
    int SetRowHeight(long row, int height);
    int GetRowHeight(long row) const { return m_model.GetRowHeight(row); }
    void SetDefRowHeight(int height);
    int SetTH_NumberRows(int count);
    int SetTH_Height(int height);
    int SetTH_RowHeight(long row, int height);
    int GetTH_Height() const { return m_model.GetTH_Height(); }
    int SetSH_NumberCols(int count);
    int SetSH_Width(int width);
    int SetSH_ColWidth(int col, int width);
    int GetSH_Width() const { return m_model.GetSH_Width(); }
    // The leftmost count columns stay in view when the grid scrolls sideways.
    int LockColumns(int count);
    int JoinCells(int startCol, long startRow, int endCol, long endRow);
    int UnJoinCells(int col, long row);
    void EnableJoins(bool enable);

    // ----- Drawing and behaviour -----
    // Off: changes are kept and shown when it is switched on again (with SetPaintMode).
    void EnableUpdate(bool enable);
    // Off: the grid is not painted; on again: it is redrawn.
    void SetPaintMode(bool paint);
    void RedrawAll();
    void RedrawCell(int col, long row);
    void RedrawRow(long row);
    void SetMultiSelectMode(bool multi);
    // The current row highlighted across the whole width.
    void SetHighlightRow(bool highlight);
    void ClearSelections();
    // The cells the user has selected, as (col, row) pairs in grid order.
    std::vector<std::pair<int, long>> GetSelectedCells() const;
    int GetCurrentCol() const { return m_currentCol; }
    long GetCurrentRow() const { return m_currentRow; }
    int GotoCell(int col, long row);
    int GotoRow(long row);
    // 0: the user cannot size columns or rows; 1: they can; 2: they can, drawn while dragging.
    void SetUserSizingMode(int mode);
    // Qt always draws through a buffer; kept for the callers.
    void SetDoubleBufferMode(bool) {}
    // 1: the grid follows the scroll bar's thumb while it is dragged.
    void SetVScrollMode(int mode);
    void SetHScrollMode(int mode);
    // Hints (tooltips) from OnHint over the cells and the headings.
    void UseHints(bool use);
    // ----- Cells -----
    int GetCell(int col, long row, CUGCell* cell) const; // the cell as set (an empty cell when missing)
    int SetCell(int col, long row, const CUGCell* cell);
    int GetCellIndirect(int col, long row, CUGCell* cell) const;
    int QuickSetText(int col, long row, const std::string& text);
    // The cell's text, empty when none (or outside).
    std::string QuickGetText(int col, long row) const;
    int QuickSetNumber(int col, long row, double number);
    double QuickGetNumber(int col, long row) const;
    int QuickSetBool(int col, long row, bool state);
    int QuickSetAlignment(int col, long row, short alignment);
    int QuickSetTextColor(int col, long row, COLORREF colour);
    int QuickSetBackColor(int col, long row, COLORREF colour);
    int QuickSetFont(int col, long row, int font);
    int QuickSetReadOnly(int col, long row, bool readOnly);
    int QuickSetCellType(int col, long row, int type);
    int QuickSetCellTypeEx(int col, long row, long style);
    int QuickSetLabelText(int col, long row, const std::string& text);
    int SetColDefault(int col, const CUGCell* cell);
    int GetColDefault(int col, CUGCell* cell) const;
    void SetGridDefault(const CUGCell* cell);
    void GetGridDefault(CUGCell* cell) const;
    void SetHeadingDefault(const CUGCell* cell);
    void GetHeadingDefault(CUGCell* cell) const;
    // Fonts: face, height in pixels (as the system's negative or positive height), weight.
    int AddFont(const std::string& face, int height, int weight, bool italic = false, bool underline = false);
    int SetDefFont(int index);
    // The font a cell is drawn with.
    QFont GetCellFont(const CUGCell& cell) const;

    // ----- Cell types -----
    // Registers a program's type (not owned) and answers its number, -1 when null.
    int AddCellType(CUGCellType* type);
    CUGCellType* GetCellType(int index) const;
    // The number of a registered type, -1 when it is not registered.
    int GetCellTypeIndex(const CUGCellType* type) const;

    // ----- Sorting and fitting -----
    // Sorts the rows by the column through OnSortEvaluate (stable).
    int SortBy(int col, int flags = UG_SORT_ASCENDING);
    // Each column of the range as wide as its widest content (calcRange rows, 0: all;
    // UG_BESTFIT_TOPHEADINGS measures the headings too).
    int BestFit(int startCol, int endCol, int calcRange = 0, int flags = UG_BESTFIT_TOPHEADINGS);
    // The range shares the width the other columns leave in the cell area, in
    // proportion to its widths: each column but the last its width times the
    // factor, truncated; the last what remains. When the area has room for
    // every heading text, a column narrower than its heading is widened to it
    // (FitWidthsToNeeds).
    int FitToWindow(int startCol, int endCol);
    // The width each column needs to show its texts whole, by column number:
    // for the range, the widest cell of the rows startRow to endRow and, with
    // headings, of the top heading rows, each at least the column's own width;
    // a joined cell's text wider than its columns widens the last of them in
    // the range; room is added to what each text needs. Hidden columns (width
    // 0) and those outside the range keep their widths.
    std::vector<int> GetTextWidths(int startCol, int endCol, long startRow, long endRow, bool headings,
                                   int room = 0) const;
    // Widens each column of the range that is narrower than its texts (all rows and the headings) to them.
    int WidenToTexts(int startCol, int endCol);
    // The width of the cell area: the window less the side heading and, when
    // the rows are taller than the window, the scroll bar (also before the
    // window has laid its scroll bars out).
    int GetGridAreaWidth() const;

    // ----- Menu -----
    void EnableMenu(bool enable);
    void EmptyMenu() { m_menu.Empty(); }
    // An item; an empty text makes a separator.
    void AddMenuItem(int id, const std::string& text, unsigned flags = 0) { m_menu.AddItem(id, text, flags); }
    CUGMenu* GetPopupMenu() { return &m_menu; }

    // ----- Copies -----
    const CGridModel& GetModel() const { return m_model; }
    // Puts a text on the clipboard as plain text (the windows layer's clipboard);
    // false, the user told "Cannot open clipboard.", when it cannot be opened.
    bool CopyToClipBoard(const std::string& text);
    // Puts the table of the kind (HtmlTableFragment of the row or all rows,
    // columns firstCol to lastCol, headings in the colour chosen) on the
    // clipboard as an "HTML Format" document.
    bool CopyHtmlToClipBoard(HtmlKind kind, long row, int firstCol, int lastCol, HtmlHeadingColour headings);

    // ----- Printing -----
    // Options UG_PRINT_...; margins in millimetres.
    void PrintSetOption(int option, long value);
    long PrintGetOption(int option) const;
    // Lays out the range on the device (its printable size and resolution, the
    // margins taken off) and answers the number of pages; 0 without a device.
    int PrintInit(platform::print::CDC* dc, int startCol, long startRow, int endCol, long endRow);
    int PrintInit(QPainter& dc, int startCol, long startRow, int endCol, long endRow);
    // Columns are printed as wide as their texts need (GetTextWidths), and the
    // whole grid smaller, down to 60 %, where that makes the columns fit the
    // page's width; a grid still wider goes over pages across, each band after
    // the first beginning with the first printed column again (with the
    // locked columns, or with none when the side heading is printed).
    // Draws page page (1 to the count PrintInit answered): the headings chosen
    // and the page's cells, scaled from the screen to the device. UG_ERROR for
    // another page or when the device cannot draw now.
    int PrintPage(platform::print::CDC* dc, int page);
    int PrintPage(QPainter& dc, int page);
    // Prints the range as a PDF file on the suite's printer (Letter, landscape
    // when that option is set); answers the number of pages; throws
    // std::runtime_error when the file cannot be written.
    int PrintToPdf(const std::filesystem::path& pdf, int startCol, long startRow, int endCol, long endRow);

    // The drawing of one cell on the screen: its type, selection and focus (PrintCell draws it on paper).
    void DrawCell(QPainter* dc, const QRect& rect, int col, long row, bool selected, bool current, bool focus);
    // Hit testing in the window's coordinates: the cell under a point of the cell area.
    bool CellAt(const QPoint& viewportPoint, int* col, long* row) const;
    // The cell's (joined) rectangle in the cell area's coordinates (a frozen
    // column's where the overlay shows it); empty when it is not laid out.
    QRect GetCellRect(int col, long row) const;
    // The widget of the cell area (the view's viewport), nullptr without a window.
    QWidget* GetCellArea() const;

private:
    friend class CUGView;
    friend class CUGHeading;
    friend class CUGDelegate;
    friend class CGridTableModel;

    void MakeWindow(QWidget* parent, int id);
    void OnWindowGone();
    void ColumnSizedByUser(int col, int width);
    bool Live() const;
    // Counts or order changed: the view is reset. Sizes or joins changed: applied.
    void StructureChanged();
    void ShapeChanged();
    void ApplyShape();
    void ApplyMode();
    void CellChanged(int col, long row);
    void ShowMenu(int col, long row, int section, const QPoint& globalPos);
    void CurrentChanged(int col, long row);
    template <class Set>
    int SetCellProperty(int col, long row, const Set& set);

    CGridModel m_model;
    QPointer<CUGView> m_view;
    QPointer<CUGView> m_frozen;
    CGridTableModel* m_adapter{nullptr};
    CUGMenu m_menu;
    CUGCheckBoxType m_checkBox;
    CUGDropListType m_dropList;
    CUGArrowType m_arrow;
    CUGBarType m_bar;
    CUGCellType m_normal;
    std::vector<CUGCellType*> m_cellTypes;
    bool m_updateEnabled{true};
    bool m_paintMode{true};
    bool m_pendingReset{false};
    bool m_pendingShape{false};
    bool m_multiSelect{false};
    bool m_highlightRow{false};
    bool m_menuEnabled{false};
    bool m_hints{false};
    int m_sizingMode{1};
    bool m_vTracking{true};
    bool m_hTracking{true};
    int m_currentCol{0};
    long m_currentRow{0};
    QMetaObject::Connection m_windowGone;
    // Printing.
    long m_printOptions[8]{0, 1, 0, 10, 10, 10, 10, 0};
    int LayOutPages(int width, int height, int dpiX, int dpiY, int startCol, long startRow, int endCol, long endRow);
    std::vector<CPrintPage> m_printPages;
    std::vector<int> m_printWidths; // by column
    int PrintWidth(int col) const;
    // What the texts of a range need, measured once: the widest cell of each
    // shown column (joined cells left out), and each join's text over the
    // part of it in the range.
    struct STextNeeds {
        std::vector<int> columns; // by column; 0 for a hidden column or one outside the range
        struct Join {
            int first, last; // its columns in the range
            int need;
        };
        std::vector<Join> joins;
    };
    STextNeeds MeasureTexts(int startCol, int endCol, long startRow, long endRow, bool headings, int room,
                            bool printed = false) const;
    // The type that draws and measures the cell: its own, the normal one for an unknown index, and on paper the
    // normal one for a sort arrow heading (the arrow is the screen's, for the next click).
    CUGCellType* TypeOfCell(const CUGCell& cell, bool printed) const;
    void PrintCell(QPainter* dc, const QRect& rect, int col, long row);
    // The widths (by column) with each column at least its need and what a
    // join lacks given to the last of its shown columns.
    static std::vector<int> WidenToNeeds(std::vector<int> widths, const STextNeeds& needs);
    double m_printScale{1.0};
    double m_printScaleY{1.0};
    int m_printLeft{0}; // the page's cell area on the device, in device pixels
    int m_printTop{0};
};

} // namespace platform::grid

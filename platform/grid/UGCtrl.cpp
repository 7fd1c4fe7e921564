// The grid control: its window, the operations on its model, redrawing, menus and the clipboard.
#include "platform/grid/UGCtrl.h"

#include "platform/grid/GridView.h"
#include "platform/print/FontMap.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Text.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace platform::grid {

using platform::ui::ToQString;

// Cells name their type by its position in this list, so the order of the built-in types is part
// of the meaning of stored cells. Types from AddCellType follow after them.
CUGCtrl::CUGCtrl()
{
    for (CUGCellType* type : std::initializer_list<CUGCellType*>{&m_normal, &m_dropList, &m_checkBox, &m_arrow, &m_bar}) {
        type->m_ctrl = this;
        m_cellTypes.push_back(type);
    }
}

// The connection is cut before the view is deleted, so that its destroyed signal does not call
// OnWindowGone on a grid that is being destroyed.
CUGCtrl::~CUGCtrl()
{
    QObject::disconnect(m_windowGone);
    if (m_view)
        delete m_view.data();
}

bool CUGCtrl::HasWindow() const
{
    return !m_view.isNull();
}

// OnSetup runs when the window exists and has its size, so it may fit columns to it. The reset
// afterwards brings the view to whatever OnSetup did to the model. If OnSetup leaves updates off,
// RedrawAll returns at once and the pending reset waits for EnableUpdate(true).
int CUGCtrl::CreateGrid(QWidget* parent, int id, const QRect& rect)
{
    if (parent == nullptr)
        return UG_ERROR;
    MakeWindow(parent, id);
    m_view->setGeometry(rect);
    m_view->show();
    OnSetup();
    ApplyMode();
    m_pendingReset = true;
    RedrawAll();
    return UG_SUCCESS;
}

int CUGCtrl::CreateGrid(platform::ui::CWnd* parent, int id, const QRect& rect)
{
    return parent != nullptr ? CreateGrid(parent->GetWidget(), id, rect) : UG_ERROR;
}

// Puts the grid inside an existing dialog control and then follows the same steps as CreateGrid. A
// missing dialog, control or widget gives UG_ERROR before anything is changed.
int CUGCtrl::AttachGrid(platform::ui::CDialog* dialog, int id)
{
    platform::ui::CWnd* control = dialog != nullptr ? dialog->GetDlgItem(id) : nullptr;
    QWidget* placeholder = control != nullptr ? control->GetWidget() : nullptr;
    if (placeholder == nullptr)
        return UG_ERROR;
    // The placeholder's caption would show through; the grid covers it.
    if (auto* label = qobject_cast<QLabel*>(placeholder))
        label->clear();
    MakeWindow(placeholder, id);
    auto* layout = qobject_cast<QVBoxLayout*>(placeholder->layout());
    // A widget holds one layout at a time, so a layout of another kind has to go before the new
    // one can be installed. An existing QVBoxLayout is kept and the grid is added to it.
    if (layout == nullptr) {
        delete placeholder->layout();
        layout = new QVBoxLayout(placeholder);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(m_view);
    // Until the layout runs, the grid already has the place inside the
    // placeholder's frame that the layout gives it, for the fitting of OnSetup and the tables.
    placeholder->ensurePolished();
    m_view->setGeometry(placeholder->contentsRect());
    m_view->show();
    OnSetup();
    ApplyMode();
    m_pendingReset = true;
    RedrawAll();
    return UG_SUCCESS;
}

// Makes the view and its adapter, replacing any earlier window. The adapter is a child of the view
// and goes with it. The old connection is cut before the old view is deleted, so OnWindowGone does
// not run in the middle of the replacement.
void CUGCtrl::MakeWindow(QWidget* parent, int id)
{
    if (m_view) {
        QObject::disconnect(m_windowGone);
        delete m_view.data();
    }
    SetDlgCtrlID(id);
    auto* view = new CUGView(*this, parent);
    m_adapter = new CGridTableModel(*this, view);
    view->setModel(m_adapter);
    m_view = view;
    Attach(view);
    // Qt may delete the view along with its parent widget, without the grid asking; this signal is
    // how the grid learns that its pointers no longer hold.
    m_windowGone = QObject::connect(view, &QObject::destroyed, [this] { OnWindowGone(); });
    QObject::connect(view->horizontalHeader(), &QHeaderView::sectionResized, view,
                     [this](int col, int, int width) { ColumnSizedByUser(col, width); });
    m_adapter->Reset();
}

// Runs for the main view's header and the overlay's alike. The same signal also comes when the
// grid itself sets a width, but then the model already holds that width and the call ends here;
// width 0 comes from hiding a section and must not be stored as a user's size.
void CUGCtrl::ColumnSizedByUser(int col, int width)
{
    if (!m_view || m_model.GetColWidth(col) == width || width == 0)
        return;
    int sized = width;
    // The handler gets a pointer and may change the width, for instance to hold a minimum; the
    // model and both views take what it leaves there.
    OnColSized(col, &sized);
    m_model.SetColWidth(col, sized);
    for (CUGView* view : {m_view.data(), m_frozen.data()}) {
        if (view != nullptr && view->columnWidth(col) != sized) {
            // With the header's signals blocked, setting the width does not lead back into this
            // method.
            const QSignalBlocker block(view->horizontalHeader());
            view->setColumnWidth(col, sized);
        }
    }
    m_view->UpdateFrozenGeometry();
}

void CUGCtrl::OnWindowGone()
{
    m_view = nullptr;
    m_frozen = nullptr;
    m_adapter = nullptr;
    Attach(nullptr);
}

// Work on the view is done at once just when there is a window and neither EnableUpdate nor
// SetPaintMode holds it back. Otherwise the changes stay in the model and in the pending flags
// until RedrawAll runs with all three conditions met.
bool CUGCtrl::Live() const
{
    return m_view && m_updateEnabled && m_paintMode;
}

// For changes to the number or order of rows and columns. The flag is set even while the grid is
// not live, so many changes made with updates off cost one reset when they are turned on again.
void CUGCtrl::StructureChanged()
{
    if (!m_view)
        return;
    m_pendingReset = true;
    if (Live())
        RedrawAll();
}

// For changes to sizes, joins and locked columns, where the adapter's counts still hold and
// ApplyShape is enough without a model reset.
void CUGCtrl::ShapeChanged()
{
    if (!m_view)
        return;
    m_pendingShape = true;
    if (Live())
        RedrawAll();
}

// The settings live in the grid's members, so they can be made before a window exists and reach a
// new view or overlay from here. RedrawAll also comes through here, which is how a changed answer
// of OnGetDefBackColor reaches the palette.
void CUGCtrl::ApplyMode()
{
    if (!m_view)
        return;
    for (CUGView* view : {m_view.data(), m_frozen.data()}) {
        if (view == nullptr)
            continue;
        view->setSelectionMode(m_multiSelect ? QAbstractItemView::ExtendedSelection
                                             : QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(m_highlightRow ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
        const auto resize = m_sizingMode == 0 ? QHeaderView::Fixed : QHeaderView::Interactive;
        view->horizontalHeader()->setSectionResizeMode(resize);
        view->verticalHeader()->setSectionResizeMode(resize);
        view->horizontalScrollBar()->setTracking(m_hTracking);
        view->verticalScrollBar()->setTracking(m_vTracking);
        QPalette palette = view->palette();
        const COLORREF back = OnGetDefBackColor(UG_GRID);
        palette.setColor(QPalette::Base, QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
        palette.setColor(QPalette::Window, QColor(GetRValue(back), GetGValue(back), GetBValue(back)));
        view->setPalette(palette);
    }
}

// Carries sizes, hidden sections, headings, joins and the overlay from the model to the views. The
// adapter's counts must match the model's by now, because sections are addressed by the model's
// row and column numbers; RedrawAll therefore resets the adapter first.
void CUGCtrl::ApplyShape()
{
    if (!m_view)
        return;
    const int locked = m_model.GetLockedColumns();
    // The overlay exists just while columns are locked. It is a child of the main view and is made
    // on the first call that finds a locked column.
    if (locked > 0 && !m_frozen) {
        auto* frozen = new CUGView(*this, m_view, m_view);
        frozen->setItemDelegate(new CUGDelegate(*this, frozen));
        m_frozen = frozen;
        m_view->SetFrozen(frozen);
        QObject::connect(frozen->horizontalHeader(), &QHeaderView::sectionResized, frozen,
                         [this](int col, int, int width) { ColumnSizedByUser(col, width); });
        // The new overlay has none of the selection, sizing and colour settings yet.
        ApplyMode();
    } else if (locked == 0 && m_frozen) {
        // The main view lets go of the overlay before it is deleted, so it is not left with a
        // dangling pointer.
        m_view->SetFrozen(nullptr);
        delete m_frozen.data();
    }
    const int cols = m_model.GetNumberCols();
    const long rows = m_model.GetNumberRows();
    const int defHeight = m_model.GetDefRowHeight();
    for (CUGView* view : {m_view.data(), m_frozen.data()}) {
        if (view == nullptr)
            continue;
        const bool frozen = view->IsFrozenOverlay();
        QHeaderView* across = view->horizontalHeader();
        QHeaderView* down = view->verticalHeader();
        // Sizing the sections below would otherwise be reported through sectionResized to
        // ColumnSizedByUser as if the user had dragged them.
        const QSignalBlocker blockAcross(across);
        // Qt's header has a minimum section size from the style, which would stretch low rows.
        down->setMinimumSectionSize(0);
        down->setDefaultSectionSize(std::max(defHeight, 1));
        for (int col = 0; col < cols; ++col) {
            // The overlay keeps every column, so that a join reaching past the
            // frozen ones shows there as it does in the view below.
            const int width = m_model.GetColWidth(col);
            // Width 0 in the model means hidden. The section is hidden in Qt as well, rather than
            // given size 0.
            const bool hidden = width == 0;
            across->setSectionHidden(col, hidden);
            if (!hidden)
                across->resizeSection(col, width);
        }
        for (long row = 0; row < rows; ++row) {
            const int height = m_model.GetRowHeight(row);
            const bool hidden = height == 0;
            if (down->isSectionHidden(static_cast<int>(row)) != hidden)
                down->setSectionHidden(static_cast<int>(row), hidden);
            // Rows of the default height are left to the default section size set above, so a long
            // grid needs a call just for its exceptions.
            if (!hidden && height != defHeight)
                down->resizeSection(static_cast<int>(row), height);
        }
        const int headingHeight = m_model.GetTH_Height();
        across->setVisible(headingHeight > 0);
        across->setFixedHeight(headingHeight);
        // The side heading belongs to the main view; the overlay's vertical header is not touched
        // here.
        if (!frozen) {
            const int sideWidth = m_model.GetSH_Width();
            down->setVisible(sideWidth > 0);
            down->setFixedWidth(sideWidth);
        }
        // Spans are rebuilt from nothing, since a join removed from the model would otherwise stay
        // in the view. Both ends of a join are inclusive: rows 2 to 4 make a span of 4 - 2 + 1 =
        // 3.
        view->clearSpans();
        if (m_model.JoinsEnabled())
            for (const CUGRange& join : m_model.GetJoins())
                view->setSpan(static_cast<int>(join.startRow), join.startCol,
                              static_cast<int>(join.endRow - join.startRow + 1), join.endCol - join.startCol + 1);
        view->updateGeometries();
    }
    m_view->UpdateFrozenGeometry();
}

// While the grid is not live this does nothing, as RedrawAll repaints everything later. Heading
// cells have negative numbers and no index in Qt's model, so the headings are repainted whole;
// body cells go through the adapter.
void CUGCtrl::CellChanged(int col, long row)
{
    if (!Live())
        return;
    if (row < 0 || col < 0) {
        m_view->horizontalHeader()->viewport()->update();
        m_view->verticalHeader()->viewport()->update();
        if (m_frozen)
            m_frozen->horizontalHeader()->viewport()->update();
        return;
    }
    if (m_adapter != nullptr)
        m_adapter->CellChanged(col, static_cast<int>(row));
}

// ---------------------------------------------------------------- shape

int CUGCtrl::SetNumberCols(int count)
{
    const int result = m_model.SetNumberCols(count);
    StructureChanged();
    return result;
}

int CUGCtrl::SetNumberRows(long count)
{
    const int result = m_model.SetNumberRows(count);
    StructureChanged();
    return result;
}

// A row inserted at the index equal to the count lands after the last one.
int CUGCtrl::AppendRow()
{
    return InsertRow(GetNumberRows());
}

int CUGCtrl::AppendCol()
{
    return InsertCol(GetNumberCols());
}

// In a live grid one row is told to the adapter as an insertion, which spares the view a full
// reset. The model is changed first and a refused insertion leaves the view alone.
int CUGCtrl::InsertRow(long row)
{
    const int result = m_model.InsertRow(row);
    if (result != UG_SUCCESS || !m_view)
        return result;
    // With a reset pending the adapter's counts may lag behind the model's, so a single insertion
    // would not bring them together; the change joins the pending reset instead.
    if (!Live() || m_pendingReset || m_adapter == nullptr) {
        StructureChanged();
        return result;
    }
    m_adapter->InsertRows(static_cast<int>(row), 1);
    // The new row may shift or stretch joins, and the view's spans have to follow.
    if (!m_model.GetJoins().empty())
        ApplyShape();
    return result;
}

// Columns have no short way like InsertRow's: a successful change goes through a full reset.
int CUGCtrl::InsertCol(int col)
{
    const int result = m_model.InsertCol(col);
    if (result == UG_SUCCESS)
        StructureChanged();
    return result;
}

// Mirrors InsertRow: a single removal when the view is live and in step with the model, otherwise
// a reset now or later.
int CUGCtrl::DeleteRow(long row)
{
    const int result = m_model.DeleteRow(row);
    if (result != UG_SUCCESS || !m_view)
        return result;
    if (!Live() || m_pendingReset || m_adapter == nullptr) {
        StructureChanged();
        return result;
    }
    m_adapter->RemoveRows(static_cast<int>(row), 1);
    if (!m_model.GetJoins().empty())
        ApplyShape();
    return result;
}

int CUGCtrl::DeleteCol(int col)
{
    const int result = m_model.DeleteCol(col);
    if (result == UG_SUCCESS)
        StructureChanged();
    return result;
}

int CUGCtrl::SetColWidth(int col, int width)
{
    const int result = m_model.SetColWidth(col, width);
    if (result == UG_SUCCESS)
        ShapeChanged();
    return result;
}

void CUGCtrl::SetDefColWidth(int width)
{
    m_model.SetDefColWidth(width);
}

// One body row in a live grid is sized directly in both views, without ApplyShape's pass over
// every row. Heading rows (below 0) and changes made while something is pending take the longer
// way through ShapeChanged.
int CUGCtrl::SetRowHeight(long row, int height)
{
    const int result = m_model.SetRowHeight(row, height);
    if (result != UG_SUCCESS || !Live() || m_pendingReset || m_pendingShape || row < 0) {
        if (result == UG_SUCCESS)
            ShapeChanged();
        return result;
    }
    for (CUGView* view : {m_view.data(), m_frozen.data()}) {
        if (view == nullptr)
            continue;
        // Height 0 hides the row, and any other height shows it again before it is sized.
        view->verticalHeader()->setSectionHidden(static_cast<int>(row), height == 0);
        if (height > 0)
            view->verticalHeader()->resizeSection(static_cast<int>(row), height);
    }
    return result;
}

void CUGCtrl::SetDefRowHeight(int height)
{
    m_model.SetDefRowHeight(height);
    ShapeChanged();
}

int CUGCtrl::SetTH_NumberRows(int count)
{
    const int result = m_model.SetTH_NumberRows(count);
    StructureChanged();
    return result;
}

int CUGCtrl::SetTH_Height(int height)
{
    if (height < 0)
        return UG_ERROR;
    m_model.SetTH_Height(height);
    ShapeChanged();
    return UG_SUCCESS;
}

int CUGCtrl::SetTH_RowHeight(long row, int height)
{
    // Heading rows are numbered from -1 downwards, so a body row is refused here rather than
    // resized by mistake.
    if (row >= 0)
        return UG_ERROR;
    const int result = m_model.SetRowHeight(row, height);
    ShapeChanged();
    return result;
}

int CUGCtrl::SetSH_NumberCols(int count)
{
    const int result = m_model.SetSH_NumberCols(count);
    StructureChanged();
    return result;
}

int CUGCtrl::SetSH_Width(int width)
{
    if (width < 0)
        return UG_ERROR;
    m_model.SetSH_Width(width);
    ShapeChanged();
    return UG_SUCCESS;
}

int CUGCtrl::SetSH_ColWidth(int col, int width)
{
    // Side heading columns have negative numbers, as the top heading's rows do.
    if (col >= 0)
        return UG_ERROR;
    const int result = m_model.SetColWidth(col, width);
    ShapeChanged();
    return result;
}

// The overlay is made, or removed when the count is back to 0, by ApplyShape, so it appears at the
// next redraw if updates are off.
int CUGCtrl::LockColumns(int count)
{
    const int result = m_model.LockColumns(count);
    ShapeChanged();
    return result;
}

int CUGCtrl::JoinCells(int startCol, long startRow, int endCol, long endRow)
{
    const int result = m_model.JoinCells(startCol, startRow, endCol, endRow);
    if (result == UG_SUCCESS)
        ShapeChanged();
    return result;
}

int CUGCtrl::UnJoinCells(int col, long row)
{
    const int result = m_model.UnJoinCells(col, row);
    if (result == UG_SUCCESS)
        ShapeChanged();
    return result;
}

void CUGCtrl::EnableJoins(bool enable)
{
    m_model.EnableJoins(enable);
    ShapeChanged();
}

// ---------------------------------------------------------------- drawing and behaviour

void CUGCtrl::EnableUpdate(bool enable)
{
    // Turning updates off touches nothing on screen; turning them on carries out everything that
    // was held back, unless the paint mode still holds it.
    m_updateEnabled = enable;
    if (enable && m_paintMode)
        RedrawAll();
}

void CUGCtrl::SetPaintMode(bool paint)
{
    // Unlike EnableUpdate, this also stops Qt from painting the view at all. The view's own
    // updates are switched on again before RedrawAll asks for a repaint.
    m_paintMode = paint;
    if (m_view)
        m_view->setUpdatesEnabled(paint);
    if (paint && m_updateEnabled)
        RedrawAll();
}

// Everything held back by the pending flags is carried out here: a reset first, or else the shape
// alone. While the grid is not live it returns without clearing a flag, so no change is lost.
void CUGCtrl::RedrawAll()
{
    if (!Live())
        return;
    if (m_pendingReset && m_adapter != nullptr) {
        // A reset includes the shape, so both flags go. They are cleared before the work, so that
        // a nested call does not start it again.
        m_pendingReset = false;
        m_pendingShape = false;
        m_adapter->Reset();
        ApplyShape();
        // The current cell may lie outside the new size: with row 9 current and 5 rows left it
        // becomes row 4. In an empty grid it becomes 0, and the test below then keeps an index
        // that does not exist from being set.
        m_currentCol = std::clamp(m_currentCol, 0, std::max(0, GetNumberCols() - 1));
        m_currentRow = std::clamp(m_currentRow, 0L, std::max(0L, GetNumberRows() - 1));
        if (m_currentCol < GetNumberCols() && m_currentRow < GetNumberRows())
            m_view->selectionModel()->setCurrentIndex(m_adapter->index(static_cast<int>(m_currentRow), m_currentCol),
                                                      QItemSelectionModel::NoUpdate);
    } else if (m_pendingShape) {
        m_pendingShape = false;
        ApplyShape();
    }
    ApplyMode();
    m_view->viewport()->update();
    m_view->horizontalHeader()->viewport()->update();
    m_view->verticalHeader()->viewport()->update();
    if (m_frozen) {
        m_frozen->viewport()->update();
        m_frozen->horizontalHeader()->viewport()->update();
    }
}

void CUGCtrl::RedrawCell(int col, long row)
{
    CellChanged(col, row);
}

void CUGCtrl::RedrawRow(long row)
{
    for (int col = 0; col < GetNumberCols(); ++col)
        CellChanged(col, row);
}

// The mode is stored even without a window; ApplyMode then returns and the next window picks it
// up.
void CUGCtrl::SetMultiSelectMode(bool multi)
{
    m_multiSelect = multi;
    ApplyMode();
}

void CUGCtrl::SetHighlightRow(bool highlight)
{
    m_highlightRow = highlight;
    ApplyMode();
}

void CUGCtrl::ClearSelections()
{
    if (m_view && m_view->selectionModel() != nullptr)
        m_view->selectionModel()->clearSelection();
}

// Pairs are column first, then row. Qt gives the selected indexes in no promised order, so they
// are sorted down the rows and, within a row, by column. Without a window the list is empty.
std::vector<std::pair<int, long>> CUGCtrl::GetSelectedCells() const
{
    std::vector<std::pair<int, long>> cells;
    if (!m_view || m_view->selectionModel() == nullptr)
        return cells;
    QModelIndexList indexes = m_view->selectionModel()->selectedIndexes();
    std::sort(indexes.begin(), indexes.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    for (const QModelIndex& index : indexes)
        cells.emplace_back(index.column(), index.row());
    return cells;
}

// The new position is stored before the notifications, so a handler that asks for the current cell
// gets the new one. OnCellChange comes first, then the row's and the column's notice if that part
// changed. A call with the present cell ends without notice.
void CUGCtrl::CurrentChanged(int col, long row)
{
    const int oldCol = m_currentCol;
    const long oldRow = m_currentRow;
    if (oldCol == col && oldRow == row)
        return;
    m_currentCol = col;
    m_currentRow = row;
    OnCellChange(oldCol, col, oldRow, row);
    if (oldRow != row)
        OnRowChange(oldRow, row);
    if (oldCol != col)
        OnColChange(oldCol, col);
}

// Works with or without a window. If the view has already reported the move to CurrentChanged, the
// direct call at the end finds the same cell and does nothing; without a view it is what makes the
// notifications run.
int CUGCtrl::GotoCell(int col, long row)
{
    if (col < 0 || row < 0 || col >= GetNumberCols() || row >= GetNumberRows())
        return UG_ERROR;
    // While a reset is pending the adapter may not know the cell yet. The position is then just
    // stored, and RedrawAll sets it in the view after the reset.
    if (m_view && m_adapter != nullptr && !m_pendingReset) {
        m_view->setCurrentIndex(m_adapter->index(static_cast<int>(row), col));
        m_view->scrollTo(m_adapter->index(static_cast<int>(row), col));
    }
    CurrentChanged(col, row);
    return UG_SUCCESS;
}

int CUGCtrl::GotoRow(long row)
{
    return GotoCell(m_currentCol, row);
}

void CUGCtrl::SetUserSizingMode(int mode)
{
    m_sizingMode = mode;
    ApplyMode();
}

// Mode 1 scrolls while the slider is dragged; with other modes the view moves when it is released.
void CUGCtrl::SetVScrollMode(int mode)
{
    m_vTracking = mode == 1;
    ApplyMode();
}

void CUGCtrl::SetHScrollMode(int mode)
{
    m_hTracking = mode == 1;
    ApplyMode();
}

void CUGCtrl::UseHints(bool use)
{
    m_hints = use;
}

// Qt draws a rectangle's right and bottom lines one pixel beyond its size, so it is made one
// smaller to stay within the cell.
void CUGCtrl::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    dc->save();
    dc->setPen(pen);
    dc->setBrush(Qt::NoBrush);
    dc->drawRect(rect->adjusted(0, 0, -1, -1));
    dc->restore();
}

// The cell is a resolved copy, so what a cell type changes in it while drawing does not reach the
// model. The focus rectangle comes last and lies over whatever the type has drawn.
void CUGCtrl::DrawCell(QPainter* dc, const QRect& rect, int col, long row, bool selected, bool current, bool focus)
{
    CUGCell cell = m_model.GetCellIndirect(col, row);
    // A selected row shows the current cell like the others; the focus rectangle marks it.
    TypeOfCell(cell, false)->OnDraw(dc, rect, col, row, &cell, selected, current);
    if (current && focus) {
        QRect focusRect = rect;
        OnDrawFocusRect(dc, &focusRect);
    }
}

bool CUGCtrl::CellAt(const QPoint& viewportPoint, int* col, long* row) const
{
    if (!m_view)
        return false;
    QRect rect;
    return m_view->HitCell(viewportPoint, col, row, &rect);
}

// Limits are checked against the adapter's counts rather than the model's, since the rectangle
// comes from the view, which may lag while updates are off. A cell within a join gives the
// rectangle of the whole join, found from its first cell. The position is relative to the viewport
// of the view that shows the cell.
QRect CUGCtrl::GetCellRect(int col, long row) const
{
    if (!m_view || m_adapter == nullptr || col < 0 || row < 0 || col >= m_adapter->columnCount() ||
        row >= m_adapter->rowCount())
        return {};
    if (const CUGRange* join = m_model.FindJoin(col, row)) {
        col = join->startCol;
        row = join->startRow;
    }
    // Frozen columns show in the overlay, whose cell area lies over the view's.
    CUGView* view = m_frozen && col < m_model.GetLockedColumns() ? m_frozen.data() : m_view.data();
    return view->visualRect(m_adapter->index(static_cast<int>(row), col));
}

QWidget* CUGCtrl::GetCellArea() const
{
    return m_view ? m_view->viewport() : nullptr;
}

// ---------------------------------------------------------------- cells

template <class Set>
int CUGCtrl::SetCellProperty(int col, long row, const Set& set)
{
    // All the QuickSet methods and SetCell come through here: fetch the cell for editing, change
    // it, repaint it. If the model gives no cell, the answer is UG_ERROR and nothing is repainted.
    CUGCell* cell = m_model.EditCell(col, row);
    if (cell == nullptr)
        return UG_ERROR;
    set(*cell);
    CellChanged(col, row);
    return UG_SUCCESS;
}

// Gives the cell's own properties without defaults. A valid position where nothing has been set
// succeeds with an empty cell, so UG_ERROR means a null pointer or a position outside the grid.
int CUGCtrl::GetCell(int col, long row, CUGCell* cell) const
{
    if (cell == nullptr || !m_model.IsCell(col, row))
        return UG_ERROR;
    const CUGCell* own = m_model.GetCell(col, row);
    *cell = own != nullptr ? *own : CUGCell();
    return UG_SUCCESS;
}

// Replaces the whole cell instead of overlaying it: properties that the given cell has not set are
// unset afterwards and come from the defaults again.
int CUGCtrl::SetCell(int col, long row, const CUGCell* cell)
{
    if (cell == nullptr)
        return UG_ERROR;
    return SetCellProperty(col, row, [cell](CUGCell& target) { target = *cell; });
}

// The counterpart of GetCell with the defaults filled in. Writing such a cell back with SetCell
// would fix the defaults in the cell, so that later changes to them no longer show there.
int CUGCtrl::GetCellIndirect(int col, long row, CUGCell* cell) const
{
    if (cell == nullptr || !m_model.IsCell(col, row))
        return UG_ERROR;
    *cell = m_model.GetCellIndirect(col, row);
    return UG_SUCCESS;
}

int CUGCtrl::QuickSetText(int col, long row, const std::string& text)
{
    return SetCellProperty(col, row, [&text](CUGCell& cell) { cell.SetText(text); });
}

std::string CUGCtrl::QuickGetText(int col, long row) const
{
    return m_model.GetText(col, row);
}

int CUGCtrl::QuickSetNumber(int col, long row, double number)
{
    return SetCellProperty(col, row, [number](CUGCell& cell) { cell.SetNumber(number); });
}

// Reads the cell's own value; a cell that does not exist gives 0 and the column's default is not
// asked.
double CUGCtrl::QuickGetNumber(int col, long row) const
{
    const CUGCell* cell = m_model.GetCell(col, row);
    return cell != nullptr ? cell->GetNumber() : 0.0;
}

int CUGCtrl::QuickSetBool(int col, long row, bool state)
{
    return SetCellProperty(col, row, [state](CUGCell& cell) { cell.SetBool(state); });
}

int CUGCtrl::QuickSetAlignment(int col, long row, short alignment)
{
    return SetCellProperty(col, row, [alignment](CUGCell& cell) { cell.SetAlignment(alignment); });
}

int CUGCtrl::QuickSetTextColor(int col, long row, COLORREF colour)
{
    return SetCellProperty(col, row, [colour](CUGCell& cell) { cell.SetTextColor(colour); });
}

int CUGCtrl::QuickSetBackColor(int col, long row, COLORREF colour)
{
    return SetCellProperty(col, row, [colour](CUGCell& cell) { cell.SetBackColor(colour); });
}

int CUGCtrl::QuickSetFont(int col, long row, int font)
{
    // -1 stands for the default font and is let through; any other number must already have been
    // answered by AddFont.
    if (font != -1 && m_model.GetFont(font) == nullptr)
        return UG_ERROR;
    return SetCellProperty(col, row, [font](CUGCell& cell) { cell.SetFont(font); });
}

int CUGCtrl::QuickSetReadOnly(int col, long row, bool readOnly)
{
    return SetCellProperty(col, row, [readOnly](CUGCell& cell) { cell.SetReadOnly(readOnly); });
}

int CUGCtrl::QuickSetCellType(int col, long row, int type)
{
    // A type has to be registered before cells can name it, so AddCellType comes before this call.
    if (GetCellType(type) == nullptr)
        return UG_ERROR;
    return SetCellProperty(col, row, [type](CUGCell& cell) { cell.SetCellType(type); });
}

int CUGCtrl::QuickSetCellTypeEx(int col, long row, long style)
{
    return SetCellProperty(col, row, [style](CUGCell& cell) { cell.SetCellTypeEx(style); });
}

int CUGCtrl::QuickSetLabelText(int col, long row, const std::string& text)
{
    return SetCellProperty(col, row, [&text](CUGCell& cell) { cell.SetLabelText(text); });
}

int CUGCtrl::SetColDefault(int col, const CUGCell* cell)
{
    if (cell == nullptr)
        return UG_ERROR;
    const int result = m_model.SetColDefault(col, *cell);
    // Defaults are looked up at each drawing, so a repaint is enough and no cell has to be
    // touched.
    if (result == UG_SUCCESS && Live())
        m_view->viewport()->update();
    return result;
}

int CUGCtrl::GetColDefault(int col, CUGCell* cell) const
{
    const CUGCell* found = m_model.GetColDefault(col);
    if (found == nullptr || cell == nullptr)
        return UG_ERROR;
    *cell = *found;
    return UG_SUCCESS;
}

// A null pointer leaves the default as it is, and the grid is still redrawn.
void CUGCtrl::SetGridDefault(const CUGCell* cell)
{
    if (cell != nullptr)
        m_model.GridDefault() = *cell;
    RedrawAll();
}

void CUGCtrl::GetGridDefault(CUGCell* cell) const
{
    if (cell != nullptr)
        *cell = m_model.GridDefault();
}

void CUGCtrl::SetHeadingDefault(const CUGCell* cell)
{
    if (cell != nullptr)
        m_model.HeadingDefault() = *cell;
    RedrawAll();
}

void CUGCtrl::GetHeadingDefault(CUGCell* cell) const
{
    if (cell != nullptr)
        *cell = m_model.HeadingDefault();
}

int CUGCtrl::AddFont(const std::string& face, int height, int weight, bool italic, bool underline)
{
    return m_model.AddFont({face, height, weight, italic, underline});
}

// The view's own font is taken from heading cell (0, -1), resolved after the new default is in the
// model. An unknown font number leaves the view alone.
int CUGCtrl::SetDefFont(int index)
{
    const int result = m_model.SetDefFont(index);
    if (result == UG_SUCCESS && m_view) {
        const CUGFont* font = m_model.GetFont(index);
        if (font != nullptr) {
            // Row heights that follow the font are the callers' (SetDefRowHeight).
            m_view->setFont(GetCellFont(m_model.GetCellIndirect(0, -1)));
        }
        RedrawAll();
    }
    return result;
}

// Starts from the application's font, so fields left empty or 0 in the grid's font keep its
// values. A cell height of 20 includes leading and becomes 20 * 4 / 5 = 16 pixels, while -13 is
// used as 13; the result is at least 1, as Qt takes no pixel size of 0.
QFont CUGCtrl::GetCellFont(const CUGCell& cell) const
{
    QFont font = QApplication::font();
    const CUGFont* own = m_model.GetFont(cell.GetFont());
    if (own == nullptr)
        return font;
    // The installed font that stands in for the face, as printing draws it.
    if (!own->face.empty())
        font.setFamily(platform::print::InstalledFamily(own->face));
    // The system's heights count pixels, negative ones without the internal leading.
    if (own->height != 0)
        font.setPixelSize(std::max(1, own->height < 0 ? -own->height : own->height * 4 / 5));
    // Weight 0 means not given and becomes 400, the normal weight; other values are held within
    // the range of Qt's named weights, 100 to 900.
    font.setWeight(static_cast<QFont::Weight>(std::clamp(own->weight == 0 ? 400 : own->weight, 100, 900)));
    font.setItalic(own->italic);
    font.setUnderline(own->underline);
    return font;
}

// ---------------------------------------------------------------- cell types

int CUGCtrl::AddCellType(CUGCellType* type)
{
    // The answer is the number that cells store through SetCellType, or -1 for a null type. The
    // list holds the bare pointer and does not delete it.
    if (type == nullptr)
        return -1;
    type->m_ctrl = this;
    m_cellTypes.push_back(type);
    return static_cast<int>(m_cellTypes.size()) - 1;
}

CUGCellType* CUGCtrl::GetCellType(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_cellTypes.size()))
        return nullptr;
    return m_cellTypes[static_cast<std::size_t>(index)];
}

// A cell whose type number is not registered is drawn as normal text instead of failing. On paper
// the arrow type also gives way to the normal one. The cast is needed because the built-in types
// are members and this method is const.
CUGCellType* CUGCtrl::TypeOfCell(const CUGCell& cell, bool printed) const
{
    CUGCellType* type = GetCellType(cell.GetCellType());
    if (type == nullptr || (printed && type == &m_arrow))
        return const_cast<CUGCellType*>(&m_normal);
    return type;
}

int CUGCtrl::GetCellTypeIndex(const CUGCellType* type) const
{
    const auto found = std::find(m_cellTypes.begin(), m_cellTypes.end(), type);
    return found == m_cellTypes.end() ? -1 : static_cast<int>(found - m_cellTypes.begin());
}

// ---------------------------------------------------------------- sorting and fitting

int CUGCtrl::SortBy(int col, int flags)
{
    // The model does the sorting and asks OnSortEvaluate for each comparison. Rows change places,
    // so success leads to a full reset.
    const int result = m_model.SortBy(col, flags, [this](const CUGCell* a, const CUGCell* b, int f) {
        return OnSortEvaluate(a, b, f);
    });
    if (result == UG_SUCCESS)
        StructureChanged();
    return result;
}

// Sets each column to the widest cell measured, or to the average with UG_BESTFIT_AVERAGE: cells
// of 40, 60 and 110 give 110 or 70. A calcRange above 0 measures that many rows from the top,
// otherwise all rows count. Hidden columns in the range get a width too and so become visible.
int CUGCtrl::BestFit(int startCol, int endCol, int calcRange, int flags)
{
    startCol = std::max(startCol, 0);
    endCol = std::min(endCol, GetNumberCols() - 1);
    if (startCol > endCol)
        return UG_ERROR;
    const long rows = calcRange > 0 ? std::min<long>(calcRange, GetNumberRows()) : GetNumberRows();
    for (int col = startCol; col <= endCol; ++col) {
        int widest = 0;
        long measured = 0;
        double sum = 0.0;
        const auto measure = [&](long row) {
            CUGCell cell = m_model.GetCellIndirect(col, row);
            // A joined cell's text spreads over several columns and says nothing about what this
            // one needs.
            if (m_model.FindJoin(col, row) != nullptr)
                return;
            QSize size(0, 0);
            TypeOfCell(cell, false)->GetBestSize(&size, &cell);
            widest = std::max(widest, size.width());
            sum += size.width();
            ++measured;
        };
        if ((flags & UG_BESTFIT_TOPHEADINGS) != 0)
            for (long row = -m_model.GetTH_NumberRows(); row <= -1; ++row)
                measure(row);
        for (long row = 0; row < rows; ++row)
            measure(row);
        int width = widest;
        if ((flags & UG_BESTFIT_AVERAGE) != 0 && measured > 0)
            width = static_cast<int>(sum / static_cast<double>(measured));
        // At least 1, because width 0 would hide a column in which nothing was measured.
        m_model.SetColWidth(col, std::max(width, 1));
    }
    ShapeChanged();
    return UG_SUCCESS;
}

// Calculates widths without changing the model: present widths for all columns, widened where the
// texts of the given range need more. WidenToTexts stores the result, while other callers can use
// it just for output.
std::vector<int> CUGCtrl::GetTextWidths(int startCol, int endCol, long startRow, long endRow, bool headings,
                                        int room) const
{
    std::vector<int> widths;
    for (int col = 0; col < GetNumberCols(); ++col)
        widths.push_back(m_model.GetColWidth(col));
    return WidenToNeeds(std::move(widths), MeasureTexts(startCol, endCol, startRow, endRow, headings, room));
}

// Measures in two parts: what each column needs for its unjoined cells, and what each join needs
// across its columns. In columns, 0 marks a column that is hidden or outside the range, and a
// measured one has at least 1; WidenToNeeds relies on that difference. The room is added to every
// text.
CUGCtrl::STextNeeds CUGCtrl::MeasureTexts(int startCol, int endCol, long startRow, long endRow, bool headings,
                                          int room, bool printed) const
{
    STextNeeds needs;
    needs.columns.assign(static_cast<std::size_t>(GetNumberCols()), 0);
    startCol = std::max(startCol, 0);
    endCol = std::min(endCol, GetNumberCols() - 1);
    startRow = std::max(startRow, 0L);
    endRow = std::min(endRow, GetNumberRows() - 1);
    const auto need = [this, room, printed](int col, long row) {
        CUGCell cell = m_model.GetCellIndirect(col, row);
        QSize size(0, 0);
        TypeOfCell(cell, printed)->GetBestSize(&size, &cell);
        return size.width() + room;
    };
    const auto shown = [this](int col) { return m_model.GetColWidth(col) > 0; };
    // With headings the loop runs from the top heading row straight on to endRow. With two heading
    // rows and startRow 5 it measures -2 and -1, passes over 0 to 4 and goes on from 5.
    const long firstRow = headings ? -m_model.GetTH_NumberRows() : startRow;
    for (int col = startCol; col <= endCol; ++col) {
        if (!shown(col))
            continue;
        int& widest = needs.columns[static_cast<std::size_t>(col)];
        widest = 1;
        for (long row = firstRow; row <= endRow; ++row) {
            // Body cells in a join are left to the second part below. Heading cells are measured
            // even when joined, because the joins part skips joins that end above startRow.
            if ((row >= 0 && row < startRow) || m_model.GetRowHeight(row) <= 0 || (row >= 0 && m_model.FindJoin(col, row)))
                continue;
            widest = std::max(widest, need(col, row));
        }
    }
    if (m_model.JoinsEnabled())
        for (const CUGRange& join : m_model.GetJoins()) {
            // The join is cut to the measured columns, but its text comes from its first cell,
            // which may lie outside them.
            const int first = std::max(join.startCol, startCol), last = std::min(join.endCol, endCol);
            if (join.endRow < startRow || join.startRow > endRow || first > last)
                continue;
            bool any = false;
            for (int col = first; col <= last && !any; ++col)
                any = shown(col);
            // A join whose columns are all hidden has nowhere to show its text.
            if (any)
                needs.joins.push_back({first, last, need(join.startCol, join.startRow)});
        }
    return needs;
}

// Columns are widened first, so that joins count the space already gained. What a join still lacks
// goes to its last shown column: widths 50 and 40 with a need of 120 lack 30, and the 40 becomes
// 70. Later joins see that gain. No width is reduced.
std::vector<int> CUGCtrl::WidenToNeeds(std::vector<int> widths, const STextNeeds& needs)
{
    widths.resize(needs.columns.size(), 0);
    for (std::size_t col = 0; col < widths.size(); ++col)
        if (needs.columns[col] > 0)
            widths[col] = std::max(widths[col], needs.columns[col]);
    for (const STextNeeds::Join& join : needs.joins) {
        int have = 0, widen = -1;
        for (int col = join.first; col <= join.last; ++col)
            if (needs.columns[static_cast<std::size_t>(col)] > 0) {
                have += widths[static_cast<std::size_t>(col)];
                widen = col;
            }
        if (widen >= 0 && join.need > have)
            widths[static_cast<std::size_t>(widen)] += join.need - have;
    }
    return widths;
}

// Columns that are too narrow grow and the others keep their width, unlike BestFit, which can also
// shrink them. The whole height and the top heading are measured.
int CUGCtrl::WidenToTexts(int startCol, int endCol)
{
    if (std::max(startCol, 0) > std::min(endCol, GetNumberCols() - 1))
        return UG_ERROR;
    const std::vector<int> widths = GetTextWidths(startCol, endCol, 0, GetNumberRows() - 1, true);
    for (int col = 0; col < GetNumberCols(); ++col)
        if (widths[static_cast<std::size_t>(col)] != m_model.GetColWidth(col))
            m_model.SetColWidth(col, widths[static_cast<std::size_t>(col)]);
    ShapeChanged();
    return UG_SUCCESS;
}

// The width left for body columns: the view without its frame, side heading and, if the rows need
// it, the vertical scroll bar. A view 400 wide with a frame of 1, a side heading of 50 and a bar
// of 16 leaves 400 - 2 - 50 - 16 = 332. Without a window it is 0, which makes FitToWindow give up.
int CUGCtrl::GetGridAreaWidth() const
{
    if (!m_view)
        return 0;
    // Frames and scroll bars take their sizes from the style once polished.
    m_view->ensurePolished();
    m_view->verticalScrollBar()->ensurePolished();
    const int frame = 2 * m_view->frameWidth();
    int width = m_view->width() - frame - m_model.GetSH_Width();
    // From the rows, not from the scroll bar: the view lays its scroll bars
    // out later (when shown, after a reset, once updates are on again).
    long long rowsHeight = 0;
    for (long row = 0; row < m_model.GetNumberRows(); ++row)
        rowsHeight += m_model.GetRowHeight(row);
    // The rows are compared with the height below the top heading, so the bar is counted before Qt
    // has shown it.
    if (rowsHeight > m_view->height() - frame - m_model.GetTH_Height())
        width -= m_view->verticalScrollBar()->sizeHint().width();
    return std::max(width, 0);
}

// Moves width from columns that have more than they need to those that have less. Widths 20, 80,
// 100 with needs 40, 50, 60 lack 20 and have 30 + 40 = 70 to spare: the first becomes 40, the
// second gives 30 * 20 / 70 = 8 and becomes 72, the last gives the other 12 and becomes 88.
void FitWidthsToNeeds(std::vector<int>& widths, const std::vector<int>& needs)
{
    const std::size_t n = std::min(widths.size(), needs.size());
    long total = 0, needed = 0, short_ = 0, surplus = 0;
    for (std::size_t i = 0; i < n; ++i) {
        total += widths[i];
        needed += needs[i];
        if (widths[i] < needs[i])
            short_ += needs[i] - widths[i];
        else
            surplus += widths[i] - needs[i];
    }
    // If the needs together exceed the total, no sharing can meet them and the widths stay as they
    // were. Past this point short_ is at most surplus, and surplus is above 0, so the division
    // below is defined.
    if (short_ == 0 || needed > total)
        return;
    // Each wider column gives its share of the shortfall, the last one the rest.
    long taken = 0;
    std::size_t last = n;
    // The last giving column is found beforehand, as it makes up for what rounding down the other
    // shares leaves over.
    for (std::size_t i = 0; i < n; ++i)
        if (widths[i] > needs[i])
            last = i;
    for (std::size_t i = 0; i < n; ++i) {
        if (widths[i] < needs[i]) {
            widths[i] = needs[i];
        } else if (widths[i] > needs[i]) {
            const long share = i == last ? short_ - taken : (widths[i] - needs[i]) * short_ / surplus;
            // No column gives more than its own surplus, so none falls below its need.
            const long give = std::min<long>(share, widths[i] - needs[i]);
            widths[i] -= static_cast<int>(give);
            taken += give;
        }
    }
}

// Scales the columns of the range so that, with the ones outside it unchanged, they fill the
// window. With an area of 500, 100 outside and widths 50, 100, 50 there are 400 for 200, so the
// factor is 2 and they become 100, 200, 100.
int CUGCtrl::FitToWindow(int startCol, int endCol)
{
    startCol = std::max(startCol, 0);
    endCol = std::min(endCol, GetNumberCols() - 1);
    if (startCol > endCol)
        return UG_ERROR;
    int outside = 0;
    for (int col = 0; col < GetNumberCols(); ++col)
        if (col < startCol || col > endCol)
            outside += m_model.GetColWidth(col);
    int sum = 0;
    for (int col = startCol; col <= endCol; ++col)
        sum += m_model.GetColWidth(col);
    const int available = GetGridAreaWidth() - outside;
    // Nothing to share, or nothing to share it by.
    if (sum <= 0 || available <= 0)
        return UG_ERROR;
    const double factor = static_cast<double>(available) / sum;
    std::vector<int> widths;
    int given = 0;
    for (int col = startCol; col < endCol; ++col) {
        widths.push_back(static_cast<int>(m_model.GetColWidth(col) * factor));
        given += widths.back();
    }
    // The last column takes the remainder, because the others were rounded down.
    widths.push_back(std::max(available - given, 0));
    // Where the window has room for every heading, a narrow column keeps
    // room for its own and the wider ones give it up in proportion; a hidden
    // column (width 0) stays hidden.
    std::vector<int> needs;
    for (int col = startCol; col <= endCol; ++col) {
        if (m_model.GetColWidth(col) <= 0) {
            needs.push_back(0);
            continue;
        }
        // The need is the widest line of the heading row nearest the body (-1), in that cell's own
        // font, plus 8 pixels of room. A column without heading text has no need and may give up
        // width freely.
        const QFontMetrics metrics(GetCellFont(m_model.GetCellIndirect(col, -1)));
        int need = 0;
        for (const QString& line : ToQString(QuickGetText(col, -1)).split('\n'))
            need = std::max(need, metrics.horizontalAdvance(line));
        needs.push_back(need > 0 ? need + 8 : 0);
    }
    FitWidthsToNeeds(widths, needs);
    for (int col = startCol; col <= endCol; ++col)
        m_model.SetColWidth(col, widths[static_cast<std::size_t>(col - startCol)]);
    ShapeChanged();
    return UG_SUCCESS;
}

// ---------------------------------------------------------------- menu

void CUGCtrl::EnableMenu(bool enable)
{
    m_menuEnabled = enable;
}

namespace {

// Builds the Qt menu level by level, calling itself for submenus. Each item's id is stored as the
// action's data, which ShowMenu reads back after the choice. Qt draws a check mark just on a
// checkable action, so checked items are made checkable first.
void FillQMenu(QMenu& target, const CUGMenu& menu)
{
    for (const CUGMenu::Item& item : menu.GetItems()) {
        if (item.popup) {
            QMenu* popup = target.addMenu(ToQString(item.text));
            popup->setEnabled((item.flags & CUGMenu::kGrayed) == 0);
            FillQMenu(*popup, *item.popup);
        } else if (item.IsSeparator()) {
            target.addSeparator();
        } else {
            QAction* action = target.addAction(ToQString(item.text));
            action->setData(item.id);
            action->setEnabled((item.flags & CUGMenu::kGrayed) == 0);
            if ((item.flags & CUGMenu::kChecked) != 0) {
                action->setCheckable(true);
                action->setChecked(true);
            }
        }
    }
}

} // namespace

void CUGCtrl::ShowMenu(int col, long row, int section, const QPoint& globalPos)
{
    if (!m_menuEnabled || !m_view)
        return;
    // OnMenuStart runs before the emptiness test, so a handler may fill the menu at that moment or
    // refuse it by answering 0.
    if (OnMenuStart(col, row, section) == 0 || m_menu.IsEmpty())
        return;
    int chosen = 0;
    // A current driver chooses in place of the user and no menu window is opened.
    if (CUGMenuDriver* driver = CUGMenuDriver::Current()) {
        chosen = driver->Choose(m_menu);
    } else {
        QMenu menu(m_view);
        FillQMenu(menu, m_menu);
        // exec waits until the menu closes and answers null when it is dismissed. An action
        // without data carries no id and counts as no choice.
        if (QAction* action = menu.exec(globalPos); action != nullptr && action->data().isValid())
            chosen = action->data().toInt();
    }
    // Id 0 means nothing chosen, so menu items need other ids to be reported.
    if (chosen != 0)
        OnMenuCommand(col, row, section, chosen);
}

// ---------------------------------------------------------------- clipboard

bool CUGCtrl::CopyToClipBoard(const std::string& text)
{
    return platform::ui::CopyTextToClipboard(text, this);
}

bool CUGCtrl::CopyHtmlToClipBoard(HtmlKind kind, long row, int firstCol, int lastCol, HtmlHeadingColour headings)
{
    // The HTML is built from the model, so it works the same while the view's updates are held
    // back.
    return platform::ui::CopyHtmlToClipboard(HtmlTableFragment(m_model, kind, row, firstCol, lastCol, headings),
                                             this);
}

} // namespace platform::grid

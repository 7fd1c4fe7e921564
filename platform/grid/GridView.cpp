// The grid's window over Qt's table view: the model adapter, cell drawing, headings, frozen columns, mouse, keys and hints.
#include "platform/grid/GridView.h"

#include "platform/grid/UGCtrl.h"
#include "platform/ui/Text.h"

#include <QFocusEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>

#include <climits>

namespace platform::grid {

using platform::ui::ToQString;

// ---------------------------------------------------------------- model adapter

CGridTableModel::CGridTableModel(CUGCtrl& ctrl, QObject* parent) : QAbstractTableModel(parent), m_ctrl(ctrl) {}

// Gives the count kept in m_rows instead of asking the grid's model, so that the views see it
// change between the begin and end calls below. A valid parent is a cell, and cells of a table
// have no children, hence 0.
int CGridTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int CGridTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

// Supplies plain text and nothing else; colours, fonts and alignment don't pass through here, as
// CUGDelegate has the grid draw the cell itself. Qt names the row first, the grid's model the
// column first.
QVariant CGridTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return ToQString(m_ctrl.m_model.GetText(index.column(), index.row()));
}

// Answers with heading row -1 or heading column -1, the one next to the cells. The painted
// headings don't depend on this: CUGHeading::paintSection draws the whole set of heading rows or
// columns from the grid's model.
QVariant CGridTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    return orientation == Qt::Horizontal ? ToQString(m_ctrl.m_model.GetText(section, -1))
                                         : ToQString(m_ctrl.m_model.GetText(-1, section));
}

Qt::ItemFlags CGridTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// Takes both counts afresh from the grid's model. The assignments stand between the begin and end
// calls because Qt requires a model's shape to change there; attached views then forget their
// current cell and selection.
void CGridTableModel::Reset()
{
    beginResetModel();
    // The grid counts rows in a long, Qt in an int. Where long is wider, a larger count is cut to
    // INT_MAX rather than wrapping to a negative one.
    m_rows = static_cast<int>(std::min<long>(m_ctrl.m_model.GetNumberRows(), INT_MAX));
    m_cols = m_ctrl.m_model.GetNumberCols();
    endResetModel();
}

// Tells the views of new rows and moves the kept count; the grid's own model isn't touched here.
// Qt wants the last row inclusive, so first 5 and count 3 announce rows 5 to 7. The count must be
// at least 1, or the range would end before it starts.
void CGridTableModel::InsertRows(int first, int count)
{
    beginInsertRows({}, first, first + count - 1);
    m_rows += count;
    endInsertRows();
}

// The counterpart of InsertRows: first 5 and count 3 take away rows 5 to 7. The range has to lie
// within the rows counted so far, because Qt checks it against rowCount before m_rows is lowered.
void CGridTableModel::RemoveRows(int first, int count)
{
    beginRemoveRows({}, first, first + count - 1);
    m_rows -= count;
    endRemoveRows();
}

// Works as InsertRows does, for columns: first 2 and count 1 announce just column 2.
void CGridTableModel::InsertCols(int first, int count)
{
    beginInsertColumns({}, first, first + count - 1);
    m_cols += count;
    endInsertColumns();
}

// Works as RemoveRows does, and needs a range that lies within the present m_cols.
void CGridTableModel::RemoveCols(int first, int count)
{
    beginRemoveColumns({}, first, first + count - 1);
    m_cols -= count;
    endRemoveColumns();
}

// Has the views repaint one cell. Headings have negative numbers and no index in Qt's model, so a
// change to one is dropped here, as is a cell beyond the counts last announced to Qt.
void CGridTableModel::CellChanged(int col, int row)
{
    if (row >= 0 && row < m_rows && col >= 0 && col < m_cols) {
        const QModelIndex changed = index(row, col);
        Q_EMIT dataChanged(changed, changed);
    }
}

// ---------------------------------------------------------------- delegate

void CUGDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The painting widget may be the main view or the frozen one. They share a selection model, so
    // both find the same current cell.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool current = view != nullptr && view->currentIndex() == index;
    // Focus is asked of m_ctrl.m_view and not of the painting widget: a frozen view is set to take
    // no focus, so its columns would otherwise be drawn as if the grid had none.
    bool focus = false;
    if (m_ctrl.m_view)
        focus = m_ctrl.m_view->hasFocus();
    m_ctrl.DrawCell(painter, option.rect, index.column(), index.row(), (option.state & QStyle::State_Selected) != 0,
                    current, focus);
}

// ---------------------------------------------------------------- headings

CUGHeading::CUGHeading(CUGCtrl& ctrl, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), m_ctrl(ctrl)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    // Without this the style's own minimum would apply, and a column or row narrower than it would
    // come out wider than the grid asks.
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignCenter);
    if (orientation == Qt::Horizontal)
        setMinimumHeight(0);
    else
        setMinimumWidth(0);
}

// Replaces just the thickness of the heading, which the grid's model knows as the size of its
// heading rows or columns together; the length along the sections stays Qt's.
QSize CUGHeading::sizeHint() const
{
    const QSize base = QHeaderView::sizeHint();
    if (orientation() == Qt::Horizontal)
        return {base.width(), m_ctrl.m_model.GetTH_Height()};
    return {m_ctrl.m_model.GetSH_Width(), base.height()};
}

// One Qt section covers a whole stack of the grid's heading cells. For a column they run from the
// top at -n down to -1 beside the cells: with two heading rows, -2 is drawn above -1. For a row
// they run from left to right in the same way. HeadingAt walks the same order, so the two must
// change together.
void CUGHeading::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    const CGridModel& model = m_ctrl.m_model;
    if (orientation() == Qt::Horizontal) {
        int y = rect.top();
        for (long row = -model.GetTH_NumberRows(); row <= -1; ++row) {
            const int height = model.GetRowHeight(row);
            if (height > 0)
                m_ctrl.DrawCell(painter, QRect(rect.left(), y, rect.width(), height), logicalIndex, row, false, false,
                                false);
            y += height;
        }
        return;
    }
    int x = rect.left();
    for (int col = -model.GetSH_NumberCols(); col <= -1; ++col) {
        const int width = model.GetColWidth(col);
        if (width > 0)
            m_ctrl.DrawCell(painter, QRect(x, rect.top(), width, rect.height()), col, logicalIndex, false, false,
                            false);
        x += width;
    }
}

// Finds the heading cell under a point by repeating the walk of paintSection. With heading rows -2
// and -1 of heights 20 and 18, they cover y 0 to 19 and 20 to 37, so y 25 gives row -1. A row of
// height 0 can't match. The results are written only when it returns true.
bool CUGHeading::HeadingAt(const QPoint& point, int* col, long* row, QRect* rect) const
{
    const CGridModel& model = m_ctrl.m_model;
    const int section = logicalIndexAt(orientation() == Qt::Horizontal ? point.x() : point.y());
    // Qt gives -1 for a point beyond the last section.
    if (section < 0)
        return false;
    const int start = sectionViewportPosition(section);
    const int size = sectionSize(section);
    if (orientation() == Qt::Horizontal) {
        int y = 0;
        for (long r = -model.GetTH_NumberRows(); r <= -1; ++r) {
            const int height = model.GetRowHeight(r);
            if (point.y() >= y && point.y() < y + height) {
                *col = section;
                *row = r;
                *rect = QRect(start, y, size, height);
                return true;
            }
            y += height;
        }
        return false;
    }
    int x = 0;
    for (int c = -model.GetSH_NumberCols(); c <= -1; ++c) {
        const int width = model.GetColWidth(c);
        if (point.x() >= x && point.x() < x + width) {
            *col = c;
            *row = section;
            *rect = QRect(x, start, width, size);
            return true;
        }
        x += width;
    }
    return false;
}

// Passes a press (updn 1) or a release (updn 0) on to the grid. For the left button the cell type
// comes first, and the grid's handler learns from the last argument whether the type dealt with
// it. Menus open on the release.
void CUGHeading::Click(QMouseEvent* event, int updn)
{
    int col = 0;
    long row = 0;
    QRect rect;
    if (!HeadingAt(event->position().toPoint(), &col, &row, &rect))
        return;
    const QPoint point = event->position().toPoint();
    CUGCellType* type = m_ctrl.GetCellType(m_ctrl.m_model.GetCellIndirect(col, row).GetCellType());
    if (event->button() == Qt::LeftButton) {
        const bool processed = type != nullptr && type->OnLClicked(col, row, updn, rect, point);
        if (orientation() == Qt::Horizontal)
            m_ctrl.OnTH_LClicked(col, row, updn, rect, point, processed);
        else
            m_ctrl.OnSH_LClicked(col, row, updn, rect, point, processed);
    } else if (event->button() == Qt::RightButton && orientation() == Qt::Horizontal) {
        // The cell type isn't asked about right clicks, so processed is false. The handler runs
        // before the menu is shown.
        m_ctrl.OnTH_RClicked(col, row, updn, rect, point, false);
        if (updn == 0)
            m_ctrl.ShowMenu(col, row, UG_TOPHEADING, event->globalPosition().toPoint());
    } else if (event->button() == Qt::RightButton && updn == 0) {
        m_ctrl.ShowMenu(col, row, UG_SIDEHEADING, event->globalPosition().toPoint());
    }
}

void CUGHeading::mousePressEvent(QMouseEvent* event)
{
    QHeaderView::mousePressEvent(event);
    // A press on a section's edge starts sizing it, not a click.
    if (cursor().shape() == Qt::SplitHCursor || cursor().shape() == Qt::SplitVCursor)
        return;
    Click(event, 1);
}

void CUGHeading::mouseReleaseEvent(QMouseEvent* event)
{
    QHeaderView::mouseReleaseEvent(event);
    Click(event, 0);
}

// Qt sends the second press of a double click here instead of to mousePressEvent, so no second
// click with updn 1 is reported, while the release that follows still reaches Click with updn 0.
void CUGHeading::mouseDoubleClickEvent(QMouseEvent* event)
{
    QHeaderView::mouseDoubleClickEvent(event);
    int col = 0;
    long row = 0;
    QRect rect;
    if (event->button() != Qt::LeftButton || !HeadingAt(event->position().toPoint(), &col, &row, &rect))
        return;
    if (orientation() == Qt::Horizontal)
        m_ctrl.OnTH_DClicked(col, row, rect, event->position().toPoint(), false);
    else
        m_ctrl.OnSH_DClicked(col, row, rect, event->position().toPoint(), false);
}

// A hint needs both a nonzero answer from OnHint and a text that isn't empty; otherwise a hint
// still showing from another cell is hidden. The rectangle given to showText makes the hint vanish
// when the mouse leaves that heading cell.
bool CUGHeading::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_ctrl.m_hints) {
        auto* help = static_cast<QHelpEvent*>(event);
        int col = 0;
        long row = 0;
        QRect rect;
        std::string text;
        if (HeadingAt(help->pos(), &col, &row, &rect) &&
            m_ctrl.OnHint(col, row, orientation() == Qt::Horizontal ? UG_TOPHEADING : UG_SIDEHEADING, &text) != 0 &&
            !text.empty())
            QToolTip::showText(help->globalPos(), ToQString(text), viewport(), rect);
        else
            QToolTip::hideText();
        // Ends the event here, so Qt doesn't go on to look for a tooltip of its own in the model.
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

// ---------------------------------------------------------------- view

CUGView::CUGView(CUGCtrl& ctrl, QWidget* parent, CUGView* main) : QTableView(parent), m_ctrl(ctrl), m_main(main)
{
    // The headings and the delegate get this view as their parent, which frees them with it;
    // setItemDelegate alone would not take ownership.
    setHorizontalHeader(new CUGHeading(ctrl, Qt::Horizontal, this));
    setVerticalHeader(new CUGHeading(ctrl, Qt::Vertical, this));
    setItemDelegate(new CUGDelegate(ctrl, this));
    setShowGrid(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    // Scroll bar values are pixels in this mode. The arithmetic in scrollTo relies on that.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A view with a main one is the overlay for the locked columns. It has no scroll bars, row
    // headings or focus of its own: the main view scrolls it and receives the keys.
    if (main != nullptr) {
        setAutoScroll(false);
        setFocusPolicy(Qt::NoFocus);
        setFrameShape(QFrame::NoFrame);
        verticalHeader()->hide();
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

// Lays the given view over this one for the locked columns. This view must already have its model,
// since the model and selection model are taken over now, as are the selection mode and behaviour;
// later changes to them aren't followed. Null merely forgets the frozen view.
void CUGView::SetFrozen(CUGView* frozen)
{
    m_frozenView = frozen;
    if (frozen == nullptr)
        return;
    frozen->setModel(model());
    // The model goes first because setModel gives the view a new selection model, which would
    // replace the shared one if the two lines changed places.
    frozen->setSelectionModel(selectionModel());
    frozen->setSelectionMode(selectionMode());
    frozen->setSelectionBehavior(selectionBehavior());
    // Stacking works between siblings, so the frozen view has to be a child of this view, as the
    // viewport is.
    viewport()->stackUnder(frozen);
    // Each bar drives the other, so scrolling in either view moves both. This doesn't go round
    // forever, because a bar emits valueChanged only when its value really changes.
    connect(frozen->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen->verticalScrollBar(), &QAbstractSlider::setValue);
    frozen->show();
}

// Places the frozen view exactly over the locked columns. With row headings 40 wide, a frame of 1
// and locked columns of 60 and 80, it starts at x 41 and is 140 wide. The widths are read at the
// time of the call, so it must be called again when they or the number of locked columns change.
void CUGView::UpdateFrozenGeometry()
{
    if (m_frozenView == nullptr)
        return;
    int width = 0;
    for (int col = 0; col < m_ctrl.m_model.GetLockedColumns(); ++col)
        width += columnWidth(col);
    const int x = (verticalHeader()->isHidden() ? 0 : verticalHeader()->width()) + frameWidth();
    const int headingHeight = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    m_frozenView->horizontalHeader()->setVisible(!horizontalHeader()->isHidden());
    // Both column headings need the same height, or the rows of the two views would not line up.
    m_frozenView->horizontalHeader()->setFixedHeight(headingHeight);
    m_frozenView->setGeometry(x, frameWidth(), width, viewport()->height() + headingHeight);
    // A new size can change the scroll range and so the position; this brings the frozen view back
    // to the main view's rows.
    m_frozenView->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void CUGView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    UpdateFrozenGeometry();
}

void CUGView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    const int locked = m_ctrl.m_model.GetLockedColumns();
    // The frozen view leaves scrolling to the main one; its rows follow through the connected
    // scroll bars.
    if (m_main != nullptr) {
        m_main->scrollTo(index, hint);
        return;
    }
    if (!index.isValid() || locked == 0) {
        QTableView::scrollTo(index, hint);
        return;
    }
    // Frozen columns are always in view; others must not hide under them.
    const int h = horizontalScrollBar()->value();
    QTableView::scrollTo(index, hint);
    // Qt may have scrolled sideways to reach the locked column's place in the main view, though
    // the frozen view shows it anyway. The horizontal position is put back and the vertical
    // scrolling kept.
    if (index.column() < locked) {
        horizontalScrollBar()->setValue(h);
        return;
    }
    int frozenWidth = 0;
    for (int col = 0; col < locked; ++col)
        frozenWidth += columnWidth(col);
    // Measured after Qt has scrolled. With 140 pixels frozen and the column starting at 100, the
    // bar goes back by 40, so that the column starts right where the frozen ones end.
    const int left = columnViewportPosition(index.column());
    if (left < frozenWidth)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (frozenWidth - left));
}

// Finds the cell under a point of this view's viewport. A point anywhere in a join gives the
// join's first cell, so the click, move and hint handlers deal with one cell per join. When it
// returns false the results are left as they were.
bool CUGView::HitCell(const QPoint& point, int* col, long* row, QRect* rect) const
{
    const QModelIndex index = indexAt(point);
    if (!index.isValid())
        return false;
    *col = index.column();
    *row = index.row();
    if (const CUGRange* join = m_ctrl.m_model.FindJoin(*col, *row)) {
        *col = join->startCol;
        *row = join->startRow;
    }
    *rect = visualRect(model()->index(static_cast<int>(*row), *col));
    return true;
}

void CUGView::mousePressEvent(QMouseEvent* event)
{
    int col = 0;
    long row = 0;
    QRect rect;
    const QPoint point = event->position().toPoint();
    // The cell is looked up before Qt handles the press, because that can change the current cell,
    // and the grid's reaction to it in CurrentChanged could move what lies under the mouse. The
    // grid's click handlers run after it and so find the new current cell.
    const bool hit = HitCell(point, &col, &row, &rect);
    QTableView::mousePressEvent(event);
    // A press on a locked column lands in the frozen view, which takes no focus. The main view
    // needs it for the keys to arrive.
    if (m_main != nullptr)
        m_main->setFocus(Qt::MouseFocusReason);
    if (!hit)
        return;
    CUGCellType* type = m_ctrl.GetCellType(m_ctrl.m_model.GetCellIndirect(col, row).GetCellType());
    if (event->button() == Qt::LeftButton) {
        const bool processed = type != nullptr && type->OnLClicked(col, row, 1, rect, point);
        m_ctrl.OnLClicked(col, row, 1, rect, point, processed);
    } else if (event->button() == Qt::RightButton) {
        m_ctrl.OnRClicked(col, row, 1, rect, point, false);
    }
}

// Reports the cell under the mouse at the release, which after a drag may differ from the one
// pressed. A release outside the cells isn't reported, and then no menu opens either.
void CUGView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    int col = 0;
    long row = 0;
    QRect rect;
    const QPoint point = event->position().toPoint();
    if (!HitCell(point, &col, &row, &rect))
        return;
    CUGCellType* type = m_ctrl.GetCellType(m_ctrl.m_model.GetCellIndirect(col, row).GetCellType());
    if (event->button() == Qt::LeftButton) {
        const bool processed = type != nullptr && type->OnLClicked(col, row, 0, rect, point);
        m_ctrl.OnLClicked(col, row, 0, rect, point, processed);
    } else if (event->button() == Qt::RightButton) {
        // The handler comes before the menu, so what it changes is in place when ShowMenu runs.
        m_ctrl.OnRClicked(col, row, 0, rect, point, false);
        m_ctrl.ShowMenu(col, row, UG_GRID, event->globalPosition().toPoint());
    }
}

void CUGView::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    int col = 0;
    long row = 0;
    QRect rect;
    const QPoint point = event->position().toPoint();
    if (event->button() != Qt::LeftButton || !HitCell(point, &col, &row, &rect))
        return;
    CUGCellType* type = m_ctrl.GetCellType(m_ctrl.m_model.GetCellIndirect(col, row).GetCellType());
    // As with single clicks, the cell type has the first say, and the grid's handler is called
    // either way with the type's answer.
    const bool processed = type != nullptr && type->OnDClicked(col, row, rect, point);
    m_ctrl.OnDClicked(col, row, rect, point, processed);
}

void CUGView::mouseMoveEvent(QMouseEvent* event)
{
    QTableView::mouseMoveEvent(event);
    int col = 0;
    long row = 0;
    QRect rect;
    const QPoint point = event->position().toPoint();
    unsigned flags = 0;
    // Move events carry no single button, so the flags come from the buttons held down at the
    // moment.
    if ((event->buttons() & Qt::LeftButton) != 0)
        flags |= MK_LBUTTON;
    if ((event->buttons() & Qt::RightButton) != 0)
        flags |= MK_RBUTTON;
    if (!HitCell(point, &col, &row, &rect)) {
        // A drag that leaves the cells still reaches the cell type that started it.
        if ((flags & MK_LBUTTON) != 0) {
            // The press made its cell the current one, so the current cell stands for the one
            // where the drag began. The point may lie outside the viewport, even at negative
            // coordinates.
            CUGCellType* type = m_ctrl.GetCellType(
                m_ctrl.m_model.GetCellIndirect(m_ctrl.m_currentCol, m_ctrl.m_currentRow).GetCellType());
            if (type != nullptr)
                type->OnMouseMove(m_ctrl.m_currentCol, m_ctrl.m_currentRow, point, flags);
        }
        return;
    }
    CUGCellType* type = m_ctrl.GetCellType(m_ctrl.m_model.GetCellIndirect(col, row).GetCellType());
    const bool processed = type != nullptr && type->OnMouseMove(col, row, point, flags);
    m_ctrl.OnMouseMove(col, row, point, flags, processed);
}

// Translates a Qt key into the Windows virtual key code that the cell types and the grid's
// OnKeyDown work with. 0 means there is no counterpart here, and keyPressEvent then leaves the key
// to Qt.
unsigned VirtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VK_BACK;
    case Qt::Key_Tab:
        return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VK_RETURN;
    case Qt::Key_Escape:
        return VK_ESCAPE;
    case Qt::Key_Space:
        return VK_SPACE;
    case Qt::Key_PageUp:
        return VK_PRIOR;
    case Qt::Key_PageDown:
        return VK_NEXT;
    case Qt::Key_End:
        return VK_END;
    case Qt::Key_Home:
        return VK_HOME;
    case Qt::Key_Left:
        return VK_LEFT;
    case Qt::Key_Up:
        return VK_UP;
    case Qt::Key_Right:
        return VK_RIGHT;
    case Qt::Key_Down:
        return VK_DOWN;
    case Qt::Key_Delete:
        return VK_DELETE;
    default:
        break;
    }
    // Digits and letters have the same codes in Qt and Windows: the A key is 65 in both, with or
    // without Shift.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<unsigned>(qtKey);
    return 0;
}

// Offers a key to the current cell's type, then to the grid, and last to Qt. Both get a pointer to
// the key and can set it to 0 to swallow it: a type that does so and returns false still keeps Qt
// from moving the current cell. Changing it to another key doesn't affect Qt, which receives the
// original event.
void CUGView::keyPressEvent(QKeyEvent* event)
{
    unsigned key = VirtualKey(event->key());
    if (key == 0) {
        QTableView::keyPressEvent(event);
        return;
    }
    const int col = m_ctrl.m_currentCol;
    const long row = m_ctrl.m_currentRow;
    bool processed = false;
    // The tests against 0 keep out headings, whose rows or columns are negative. Without a current
    // cell the grid's OnKeyDown is still called.
    if (m_ctrl.m_model.IsCell(col, row) && row >= 0 && col >= 0) {
        CUGCellType* type = m_ctrl.GetCellType(m_ctrl.m_model.GetCellIndirect(col, row).GetCellType());
        processed = type != nullptr && type->OnKeyDown(col, row, &key);
    }
    m_ctrl.OnKeyDown(&key, processed);
    if (key == 0 || processed) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void CUGView::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    m_ctrl.OnSetFocus(UG_GRID);
    // The delegate reads the focus while painting, so cells must be repainted to show the change.
    // The frozen view gets no focus event of its own and is repainted from here.
    viewport()->update();
    if (m_frozenView != nullptr)
        m_frozenView->viewport()->update();
}

void CUGView::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    m_ctrl.OnKillFocus(UG_GRID);
    // Repaints both views for the same reason as on gaining the focus.
    viewport()->update();
    if (m_frozenView != nullptr)
        m_frozenView->viewport()->update();
}

// Does for cells what the headings do for theirs. Over a join, OnHint is asked about the join's
// first cell. With m_hints off, the event goes to Qt as usual.
bool CUGView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip && m_ctrl.m_hints) {
        auto* help = static_cast<QHelpEvent*>(event);
        int col = 0;
        long row = 0;
        QRect rect;
        std::string text;
        if (HitCell(help->pos(), &col, &row, &rect) && m_ctrl.OnHint(col, row, UG_GRID, &text) != 0 && !text.empty())
            QToolTip::showText(help->globalPos(), ToQString(text), viewport(), rect);
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}

void CUGView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    // The frozen view shares the selection model and hears of the same change, so reporting from
    // the main view alone keeps the grid from being told twice. An invalid index, as when the
    // current cell is cleared, isn't passed on.
    if (m_main == nullptr && current.isValid())
        m_ctrl.CurrentChanged(current.column(), current.row());
}

} // namespace platform::grid

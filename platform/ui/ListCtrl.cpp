// List controls over QTreeView: rows kept in a table model of their own, each row drawn over the whole width, cells cut with "...".
#include "platform/ui/ListCtrl.h"

#include "platform/ui/Colour.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Text.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <algorithm>
#include <numeric>

namespace platform::ui {

namespace {

// Shows a table of text cells and lets code read, change, sort and hit-test it by row and column.
// The CListCtrl methods hold no rows: they reach through List() to the widget, whose model owns
// rows and columns, while selection and focus stay in Qt's selection model and are joined to the
// stored state bits in GetItemState. Painting takes each cell from CellText, offers its colours to
// a custom draw notification, then the whole cell to OnDrawCell, and draws it here if that
// declines. Callers use client coordinates, which include the header; Qt's view works in viewport
// coordinates below it.
constexpr int kCellMargin = 6;
// The state bits kept with the row; selection and focus live in the view.
constexpr UINT kStoredState = ~(LVIS_SELECTED | LVIS_FOCUSED);

// With callback set, the stored text is not used; CellText asks for the text by notification
// whenever it is needed.
struct SCell {
    std::string text;
    bool callback{false};
};

// The number of cells can differ from the number of columns: a row has at least one cell from the
// start, even in a list without columns. Readers therefore check the size of cells, as CellText
// does.
struct SRow {
    std::vector<SCell> cells;
    DWORD_PTR data{0};
    UINT state{0};
};

struct SColumn {
    std::string heading;
    int format{LVCFMT_LEFT};
};

class CListWidget;

class CListModel : public QAbstractTableModel {
public:
    explicit CListModel(CListWidget* list) : m_list(list) {}

    // A valid parent has no rows, which keeps the table flat: the tree view would otherwise look
    // for children below every row.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : static_cast<int>(m_rows.size()); }
    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || section < 0 || section >= columnCount({}))
            return {};
        const SColumn& column = m_columns[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return ToQString(column.heading);
        // The low two bits of the format hold the justification, so they are masked out before
        // comparing and other format bits do not disturb the choice. Anything but right or centre
        // counts as left.
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(((column.format & 0x3) == LVCFMT_RIGHT    ? Qt::AlignRight
                                     : (column.format & 0x3) == LVCFMT_CENTER ? Qt::AlignHCenter
                                                                              : Qt::AlignLeft) |
                                    Qt::AlignVCenter);
        return {};
    }

    // Row must lie from 0 to the row count; InsertItem clamps it. Changes to m_rows stand between
    // the begin and end calls here and in the methods below, because Qt moves its selection, focus
    // and scroll range by them.
    void InsertRow(int row, SRow value)
    {
        beginInsertRows({}, row, row);
        value.cells.resize(std::max<std::size_t>(1, m_columns.size()));
        m_rows.insert(m_rows.begin() + row, std::move(value));
        endInsertRows();
    }
    void RemoveRow(int row)
    {
        beginRemoveRows({}, row, row);
        m_rows.erase(m_rows.begin() + row);
        endRemoveRows();
    }
    void RemoveAllRows()
    {
        // An empty list has to return here: the range would be 0 to -1, which Qt does not accept.
        if (m_rows.empty())
            return;
        beginRemoveRows({}, 0, static_cast<int>(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    void InsertColumn(int col, SColumn column)
    {
        beginInsertColumns({}, col, col);
        m_columns.insert(m_columns.begin() + col, std::move(column));
        // Existing rows get an empty cell at the same place so that their texts stay under their
        // headings: inserting column 1 turns a, b into a, empty, b. A row that ends before col is
        // left alone, since CellText reads a missing cell as empty.
        for (SRow& row : m_rows) {
            if (row.cells.size() >= static_cast<std::size_t>(col))
                row.cells.insert(row.cells.begin() + std::min<std::size_t>(static_cast<std::size_t>(col), row.cells.size()), SCell{});
        }
        endInsertColumns();
    }
    void RemoveColumn(int col)
    {
        beginRemoveColumns({}, col, col);
        m_columns.erase(m_columns.begin() + col);
        for (SRow& row : m_rows) {
            if (static_cast<std::size_t>(col) < row.cells.size())
                row.cells.erase(row.cells.begin() + col);
        }
        endRemoveColumns();
    }
    void CellChanged(int row, int col) { Q_EMIT dataChanged(index(row, col), index(row, col)); }
    // Puts the rows in the order given (order[new] = old); selection and focus go with their rows.
    void Reorder(const std::vector<int>& order)
    {
        // Qt saves its positions as persistent indexes when this signal comes, so it must precede
        // the move of the rows. The order must name each old row exactly once, because every row
        // is moved out of m_rows by it.
        Q_EMIT layoutAboutToBeChanged();
        std::vector<SRow> rows;
        rows.reserve(m_rows.size());
        std::vector<int> newRowOf(m_rows.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            rows.push_back(std::move(m_rows[static_cast<std::size_t>(order[i])]));
            // The inverse of order, needed to translate old indexes. For order 2, 0, 1 the old row
            // 2 becomes 0, row 0 becomes 1 and row 1 becomes 2.
            newRowOf[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
        }
        m_rows = std::move(rows);
        const QModelIndexList before = persistentIndexList();
        QModelIndexList after;
        for (const QModelIndex& index : before)
            after.push_back(this->index(newRowOf[static_cast<std::size_t>(index.row())], index.column()));
        // Without this the selection and focus would stay at their row numbers and so land on
        // other items. It has to come before layoutChanged, on which the view reads the indexes
        // again.
        changePersistentIndexList(before, after);
        Q_EMIT layoutChanged();
    }

    std::vector<SRow> m_rows;
    std::vector<SColumn> m_columns;

private:
    CListWidget* m_list;
};

// Rows of one height, as the system's list has them.
class CListDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        // Has to give the same height as CListWidget::RowHeight, which the grid lines and
        // GetCountPerPage count with. The width 0 is no loss, as column widths are set by code or
        // by the user and not from the delegate.
        return QSize(0, option.fontMetrics.height() + 4);
    }
};

class CListWidget : public QTreeView {
public:
    CListWidget(QWidget* parent, std::uint64_t style);

    CListModel m_model{this};
    CListCtrl* m_creator{nullptr}; // the control that made the list, whose OnDrawCell draws when no list control handles it now
    UINT m_exStyle{0};
    bool m_showSelAlways;
    bool m_quiet{false}; // no ItemChanged while rows are reordered

    bool InRange(int row) const { return row >= 0 && row < static_cast<int>(m_model.m_rows.size()); }
    // The one way to a cell's text, for drawing, measuring and the get methods alike. The row must
    // be in range, the column need not be. A callback cell sends GetDispInfo each time and its
    // answer is not kept, so a handler runs on every repaint and should be quick.
    std::string CellText(int row, int col) const
    {
        const SRow& data = m_model.m_rows[static_cast<std::size_t>(row)];
        if (col < 0 || static_cast<std::size_t>(col) >= data.cells.size())
            return {};
        const SCell& cell = data.cells[static_cast<std::size_t>(col)];
        if (!cell.callback)
            return cell.text;
        CNotification notification;
        notification.code = Notification::GetDispInfo;
        notification.item = row;
        notification.subItem = col;
        notification.itemData = data.data;
        detail::Notify(const_cast<CListWidget*>(this), notification);
        return notification.text;
    }
    int RowHeight() const { return fontMetrics().height() + 4; }
    // A selected row loses its highlight while the list is without focus, unless the style asks to
    // show it always. A drop target is highlighted in either case, from the state bit stored with
    // the row.
    bool IsHighlighted(int row) const
    {
        const UINT state = m_model.m_rows[static_cast<std::size_t>(row)].state;
        return ((hasFocus() || m_showSelAlways) && selectionModel()->isRowSelected(row, QModelIndex())) ||
               (state & LVIS_DROPHILITED) != 0;
    }
    // The cell in viewport coordinates.
    QRect CellRect(int row, int col) const
    {
        const QRect rowRect = visualRect(m_model.index(row, 0));
        return QRect(header()->sectionViewportPosition(col), rowRect.top(), header()->sectionSize(col), rowRect.height());
    }
    // The row and column at a viewport point; -1 where there is none.
    std::pair<int, int> At(QPoint point) const
    {
        if (m_model.m_columns.empty())
            return {-1, -1};
        // The row is looked up just inside the first column instead of at the point's own x, so a
        // point right of the last column still finds its row; only the column is -1 there.
        const QModelIndex index = indexAt(QPoint(header()->sectionViewportPosition(0) + 1, point.y()));
        return {index.isValid() ? index.row() : -1, header()->logicalIndexAt(point.x())};
    }

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // The base handler runs first, so the selection is already up to date when the click is
        // notified.
        QTreeView::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
            NotifyClick(event, event->button() == Qt::LeftButton ? Notification::Clicked : Notification::RightClicked);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTreeView::mouseDoubleClickEvent(event);
        if (event->button() == Qt::LeftButton)
            NotifyClick(event, Notification::DoubleClicked);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeView::focusInEvent(event);
        // Highlight and focus rectangle depend on hasFocus, so the whole viewport is drawn again
        // when the focus comes or goes.
        viewport()->update();
        detail::Notify(this, Notification::SetFocus);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QTreeView::focusOutEvent(event);
        viewport()->update();
        detail::Notify(this, Notification::KillFocus);
    }

private:
    void NotifyClick(QMouseEvent* event, Notification code)
    {
        const QPoint point = event->position().toPoint();
        const auto [row, col] = At(point);
        const QPoint client = viewport()->mapTo(this, point);
        CNotification notification;
        notification.code = code;
        notification.point = {client.x(), client.y()};
        notification.button = event->button() == Qt::LeftButton ? MK_LBUTTON : MK_RBUTTON;
        // A click counts as on an item only when both row and column exist. Right of the last
        // column, row 3 and column -1 are reported as -1 and -1; below the last row, column 2 is
        // reported as -1 as well.
        notification.item = col >= 0 ? row : -1;
        notification.subItem = row >= 0 ? col : -1;
        if (InRange(notification.item))
            notification.itemData = m_model.m_rows[static_cast<std::size_t>(row)].data;
        detail::Notify(this, notification);
    }
    void NotifyChanged(int row)
    {
        // The range is tested for each row because the callers walk through row numbers collected
        // beforehand, and a handler of an earlier notification may have removed rows.
        if (m_quiet || !InRange(row))
            return;
        CNotification notification;
        notification.code = Notification::ItemChanged;
        notification.item = row;
        notification.itemData = m_model.m_rows[static_cast<std::size_t>(row)].data;
        detail::Notify(this, notification);
    }
};

QVariant CListModel::data(const QModelIndex& index, int role) const
{
    // Drawing does not come through here, as drawRow reads CellText itself. Qt's own lookups do,
    // such as the keyboard search, and through CellText they see callback texts too.
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return ToQString(m_list->CellText(index.row(), index.column()));
}

CListWidget::CListWidget(QWidget* parent, std::uint64_t style)
    : QTreeView(parent), m_showSelAlways((style & style::ShowSelAlways) != 0)
{
    // The model has to be set before the selectionModel() connections at the end: setModel gives
    // the view a new selection model, and connections to an earlier one would stay silent.
    setModel(&m_model);
    setItemDelegate(new CListDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode((style & style::SingleSel) != 0 ? QAbstractItemView::SingleSelection
                                                     : QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setStretchLastSection(false);
    header()->setSectionsMovable(false);
    // Without clickable sections the header does not send sectionClicked, and no ColumnClick would
    // be notified.
    header()->setSectionsClickable(true);
    header()->setHighlightSections(false);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lets SetColumnWidth shrink a column to 0, which hides it; drawRow skips such columns.
    header()->setMinimumSectionSize(0);
    header()->setVisible((style & style::NoColumnHeader) == 0);
    connect(header(), &QHeaderView::sectionClicked, this, [this](int col) {
        CNotification notification;
        notification.code = Notification::ColumnClick;
        notification.subItem = col;
        notification.button = MK_LBUTTON;
        detail::Notify(this, notification);
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                std::vector<int> rows;
                // A row is reported whether it gained or lost the selection. Sorting and removing
                // duplicates reports each row once, in ascending order, however the ranges
                // overlap.
                for (const QItemSelection* part : {&deselected, &selected}) {
                    for (const QItemSelectionRange& range : *part) {
                        for (int row = range.top(); row <= range.bottom(); ++row)
                            rows.push_back(row);
                    }
                }
                std::sort(rows.begin(), rows.end());
                rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                for (const int row : rows)
                    NotifyChanged(row);
            });
    // The focus leaves one row and enters another, so both are reported. This is separate from the
    // selection above: a click that changes both can report the same row twice. Changes made by
    // code through SetItemState arrive here as well.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (previous.isValid())
                    NotifyChanged(previous.row());
                if (current.isValid())
                    NotifyChanged(current.row());
            });
}

// Replaces the base class's row drawing entirely. The row stays a reference into m_rows while
// notifications and OnDrawCell run, so their handlers must not insert or remove rows.
void CListWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const SRow& data = m_model.m_rows[static_cast<std::size_t>(row)];
    const QRect rowRect(0, option.rect.top(), viewport()->width(), option.rect.height());
    const bool highlighted = IsHighlighted(row);
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    const QColor base = palette().color(QPalette::Base);
    const QColor text = palette().color(QPalette::Text);
    // The highlight reaches the right edge of the window, past the last column.
    painter->fillRect(rowRect, highlighted ? palette().color(group, QPalette::Highlight) : base);
    CListCtrl* owner = dynamic_cast<CListCtrl*>(CWnd::FromHandle(this));
    if (owner == nullptr)
        owner = m_creator; // a view over the list handles its window
    const QFontMetrics metrics = fontMetrics();
    for (int col = 0; col < static_cast<int>(m_model.m_columns.size()); ++col) {
        if (header()->isSectionHidden(col) || header()->sectionSize(col) <= 0)
            continue;
        // Leaves out cells scrolled out of view, which also spares their GetDispInfo and custom
        // draw notifications.
        const QRect cell = CellRect(row, col);
        if (!cell.intersects(option.rect) && !cell.intersects(rowRect))
            continue;
        CListCellPaint paint;
        paint.painter = painter;
        // The viewport starts below the header, so its position is added to reach client
        // coordinates. A cell at 0, 0 in a viewport placed at 1, 20 becomes 1, 20. The right and
        // bottom of paint.rect lie one past the last pixel, as usual in a CRect.
        const QRect client = cell.translated(viewport()->pos());
        paint.rect = {client.left(), client.top(), client.left() + client.width(), client.top() + client.height()};
        paint.item = row;
        paint.subItem = col;
        paint.itemData = data.data;
        paint.text = CellText(row, col);
        paint.format = m_model.m_columns[static_cast<std::size_t>(col)].format;
        paint.highlighted = highlighted;
        paint.textColor = FromQColor(highlighted ? palette().color(group, QPalette::HighlightedText) : text);
        paint.backColor = FromQColor(highlighted ? palette().color(group, QPalette::Highlight) : base);
        // A highlighted row keeps the palette's colours, so custom colours cannot hide the
        // selection. A colour left at CLR_DEFAULT keeps the one already chosen.
        if (!highlighted) {
            CNotification custom;
            custom.code = Notification::CustomDraw;
            custom.item = row;
            custom.subItem = col;
            custom.itemData = data.data;
            detail::Notify(const_cast<CListWidget*>(this), custom);
            if (custom.textColor != CLR_DEFAULT)
                paint.textColor = custom.textColor;
            if (custom.backColor != CLR_DEFAULT)
                paint.backColor = custom.backColor;
        }
        painter->save();
        // Owner drawing works in client coordinates, as the rectangle it gets.
        painter->translate(-viewport()->pos());
        painter->setClipRect(client);
        const QRect cellArea = client;
        // An OnDrawCell that answers true has drawn the whole cell, background included; nothing
        // is added after it but the focus rectangle.
        if (owner == nullptr || !owner->OnDrawCell(paint)) {
            const QRect cell = cellArea;
            painter->fillRect(cell, ToQColor(paint.backColor));
            if (!paint.text.empty()) {
                const QRect area = cell.adjusted(kCellMargin, 0, -kCellMargin, 0);
                const std::string shown = ShortenListText(paint.text, area.width(), metrics);
                Qt::Alignment align = Qt::AlignLeft;
                // A text that was cut is drawn from the left whatever the column's format, so its
                // beginning is what remains readable. Right and centre apply only to texts that
                // fit.
                if (shown == paint.text && (paint.format & 0x3) == LVCFMT_RIGHT)
                    align = Qt::AlignRight;
                else if (shown == paint.text && (paint.format & 0x3) == LVCFMT_CENTER)
                    align = Qt::AlignHCenter;
                painter->setPen(ToQColor(paint.textColor));
                painter->drawText(area, static_cast<int>(align | Qt::AlignVCenter | Qt::TextSingleLine), ToQString(shown));
            }
        }
        painter->restore();
    }
    if (hasFocus() && currentIndex().isValid() && currentIndex().row() == row) {
        painter->save();
        painter->setPen(QPen(highlighted ? palette().color(group, QPalette::HighlightedText) : text, 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        // With a pen one pixel wide drawRect covers one pixel more than the rectangle's width and
        // height, so it is made smaller by one to keep the right and bottom edges inside the row.
        painter->drawRect(rowRect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
}

void CListWidget::paintEvent(QPaintEvent* event)
{
    // The rows go first; they fill their background and would paint over lines drawn earlier.
    QTreeView::paintEvent(event);
    if ((m_exStyle & LVS_EX_GRIDLINES) == 0 || m_model.m_columns.empty())
        return;
    // Grid lines between the columns down the whole window, and between rows of the row height below the last one too.
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Midlight));
    const int height = viewport()->height();
    for (int col = 0; col < static_cast<int>(m_model.m_columns.size()); ++col) {
        const int x = header()->sectionViewportPosition(col) + header()->sectionSize(col) - 1;
        painter.drawLine(x, 0, x, height);
    }
    const int right = header()->sectionViewportPosition(static_cast<int>(m_model.m_columns.size()) - 1) +
                      header()->sectionSize(static_cast<int>(m_model.m_columns.size()) - 1) - 1;
    const int rowHeight = RowHeight();
    // Each line lies on the last pixel of a row. With rows 20 high and the top row at 0, y starts
    // at -1, which is not drawn, and goes on with 19, 39 and so on. An empty list starts at -1 too
    // and so shows the same grid. Starting from the top visible row keeps the lines with the rows
    // while scrolling.
    int y = -1;
    if (!m_model.m_rows.empty()) {
        const QModelIndex top = indexAt(QPoint(1, 1));
        const QRect first = visualRect(top.isValid() ? top : m_model.index(0, 0));
        y = first.top() - 1;
    }
    for (; y < height; y += rowHeight) {
        if (y >= 0)
            painter.drawLine(0, y, right, y);
    }
}

CListWidget* List(QWidget* widget)
{
    return static_cast<CListWidget*>(widget);
}

} // namespace

// Takes characters off the end until the rest and the dots fit, but keeps at least one, so even a
// width of 0 shows something. If each character is 7 wide and the dots 9, ten characters need 70;
// in a width of 50, six need 51 with the dots and five need 44, so five are kept. A text that fits
// comes back unchanged, by which drawRow recognises it.
std::string ShortenListText(const std::string& text, int width, const QFontMetrics& metrics)
{
    const QString full = ToQString(text);
    if (full.isEmpty() || metrics.horizontalAdvance(full) <= width)
        return text;
    const int dots = metrics.horizontalAdvance(QStringLiteral("..."));
    qsizetype length = full.size() - 1;
    while (length > 1 && metrics.horizontalAdvance(full.left(length)) + dots > width)
        --length;
    return FromQString(full.left(std::max<qsizetype>(length, 1))) + "...";
}

CListCtrl::~CListCtrl()
{
    // The widget can outlive the control, and drawRow would then call OnDrawCell on a destroyed
    // object through m_creator. The comparison leaves the pointer alone when another control made
    // the list.
    if (auto* list = dynamic_cast<CListWidget*>(GetWidget()); list != nullptr && list->m_creator == this)
        list->m_creator = nullptr;
}

bool CListCtrl::Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id)
{
    auto* list = new CListWidget(parent, style);
    list->m_creator = this;
    detail::PlaceWidget(list, rect);
    Attach(list);
    SetDlgCtrlID(id);
    return true;
}

bool CListCtrl::Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id)
{
    return parent != nullptr && parent->GetWidget() != nullptr && Create(style, rect, parent->GetWidget(), id);
}

UINT CListCtrl::SetExtendedStyle(UINT exStyle)
{
    // The bits given replace all earlier ones, so a caller who wants to add one must combine it
    // with GetExtendedStyle. The repaint shows or removes the grid lines at once.
    CListWidget* list = List(Widget());
    const UINT previous = list->m_exStyle;
    list->m_exStyle = exStyle;
    list->viewport()->update();
    return previous;
}

UINT CListCtrl::GetExtendedStyle() const
{
    return List(Widget())->m_exStyle;
}

int CListCtrl::InsertColumn(int col, const std::string& heading, int format, int width, int)
{
    CListWidget* list = List(Widget());
    const int count = GetColumnCount();
    if (col < 0)
        return -1;
    // A column past the end is appended: with 3 columns, 10 becomes 3. The answer is the place
    // actually used.
    col = std::min(col, count);
    list->m_model.InsertColumn(col, SColumn{heading, format});
    // A negative width means one that fits the heading: a heading 40 pixels wide gives 55. The
    // section can be resized only now, as the header has it only after the model's insertion.
    if (width < 0)
        width = list->header()->fontMetrics().horizontalAdvance(ToQString(heading)) + 15;
    list->header()->resizeSection(col, width);
    return col;
}

bool CListCtrl::DeleteColumn(int col)
{
    if (col < 0 || col >= GetColumnCount())
        return false;
    List(Widget())->m_model.RemoveColumn(col);
    return true;
}

int CListCtrl::GetColumnCount() const
{
    return static_cast<int>(List(Widget())->m_model.m_columns.size());
}

bool CListCtrl::SetColumnWidth(int col, int width)
{
    CListWidget* list = List(Widget());
    if (col < 0 || col >= GetColumnCount())
        return false;
    // Measures every row, so callback cells are all asked for their text. Adding the margin on
    // both sides matches drawRow: a widest text of 80 gives a column of 92, which leaves exactly
    // 80 to draw in, and ShortenListText does not cut it.
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        const QFontMetrics metrics = list->fontMetrics();
        int widest = 0;
        for (int row = 0; row < GetItemCount(); ++row)
            widest = std::max(widest, metrics.horizontalAdvance(ToQString(list->CellText(row, col))) + 2 * kCellMargin);
        if (width == LVSCW_AUTOSIZE_USEHEADER) {
            const std::string heading = list->m_model.m_columns[static_cast<std::size_t>(col)].heading;
            widest = std::max(widest, list->header()->fontMetrics().horizontalAdvance(ToQString(heading)) + 2 * kCellMargin);
            // A last column starting at 220 in a viewport 300 wide becomes at least 80 wide.
            if (col == GetColumnCount() - 1) // the last column fills the window
                widest = std::max(widest, list->viewport()->width() - list->header()->sectionViewportPosition(col));
        }
        width = widest;
    }
    list->header()->resizeSection(col, std::max(0, width));
    return true;
}

int CListCtrl::GetColumnWidth(int col) const
{
    return col >= 0 && col < GetColumnCount() ? List(Widget())->header()->sectionSize(col) : 0;
}

std::string CListCtrl::GetColumnHeading(int col) const
{
    return col >= 0 && col < GetColumnCount() ? List(Widget())->m_model.m_columns[static_cast<std::size_t>(col)].heading
                                              : std::string();
}

int CListCtrl::GetColumnFormat(int col) const
{
    return col >= 0 && col < GetColumnCount() ? List(Widget())->m_model.m_columns[static_cast<std::size_t>(col)].format : 0;
}

int CListCtrl::InsertItem(const LVITEM* item)
{
    CListWidget* list = List(Widget());
    if (item == nullptr || item->iItem < 0)
        return -1;
    // An index beyond the end appends, and the answer is the row really used. The text goes to the
    // first cell; iSubItem is not read here.
    const int row = std::min(item->iItem, GetItemCount());
    SRow value;
    value.cells.push_back(SCell{(item->mask & LVIF_TEXT) != 0 && !item->textCallback ? item->text : std::string(),
                                (item->mask & LVIF_TEXT) != 0 && item->textCallback});
    value.data = (item->mask & LVIF_PARAM) != 0 ? static_cast<DWORD_PTR>(item->lParam) : 0;
    list->m_model.InsertRow(row, std::move(value));
    // State comes after the insertion because selecting and focusing need a model index, which
    // exists only once the row does.
    if ((item->mask & LVIF_STATE) != 0)
        SetItemState(row, item->state, item->stateMask);
    return row;
}

int CListCtrl::InsertItem(int item, const std::string& text)
{
    LVITEM spec;
    spec.mask = LVIF_TEXT;
    spec.iItem = item;
    spec.text = text;
    return InsertItem(&spec);
}

int CListCtrl::InsertItem(int item, TextCallback)
{
    LVITEM spec;
    spec.mask = LVIF_TEXT;
    spec.iItem = item;
    spec.textCallback = true;
    return InsertItem(&spec);
}

bool CListCtrl::SetItemText(int item, int subItem, const std::string& text)
{
    CListWidget* list = List(Widget());
    // A list without columns still accepts subItem 0, the one cell that each row has from the
    // start.
    if (!list->InRange(item) || subItem < 0 || subItem >= std::max(1, GetColumnCount()))
        return false;
    std::vector<SCell>& cells = list->m_model.m_rows[static_cast<std::size_t>(item)].cells;
    if (cells.size() <= static_cast<std::size_t>(subItem))
        cells.resize(static_cast<std::size_t>(subItem) + 1);
    cells[static_cast<std::size_t>(subItem)] = SCell{text, false};
    list->m_model.CellChanged(item, subItem);
    return true;
}

bool CListCtrl::SetItemText(int item, int subItem, TextCallback)
{
    if (!SetItemText(item, subItem, std::string()))
        return false;
    // The flag is set after the call because SetItemText stores a fresh cell with the flag off.
    // For the same reason a plain text set later ends the callback.
    List(Widget())->m_model.m_rows[static_cast<std::size_t>(item)].cells[static_cast<std::size_t>(subItem)].callback = true;
    return true;
}

std::string CListCtrl::GetItemText(int item, int subItem) const
{
    const CListWidget* list = List(Widget());
    return list->InRange(item) ? list->CellText(item, subItem) : std::string();
}

bool CListCtrl::DeleteItem(int item)
{
    CListWidget* list = List(Widget());
    if (!list->InRange(item))
        return false;
    list->m_model.RemoveRow(item);
    return true;
}

bool CListCtrl::DeleteAllItems()
{
    List(Widget())->m_model.RemoveAllRows();
    return true;
}

int CListCtrl::GetItemCount() const
{
    return static_cast<int>(List(Widget())->m_model.m_rows.size());
}

bool CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    CListWidget* list = List(Widget());
    if (!list->InRange(item))
        return false;
    list->m_model.m_rows[static_cast<std::size_t>(item)].data = data;
    return true;
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    const CListWidget* list = List(Widget());
    return list->InRange(item) ? list->m_model.m_rows[static_cast<std::size_t>(item)].data : 0;
}

bool CListCtrl::GetItem(LVITEM* item) const
{
    const CListWidget* list = List(Widget());
    if (item == nullptr || !list->InRange(item->iItem))
        return false;
    // Only the fields named in the mask are filled; the others keep what the caller put there. The
    // text of a callback cell is asked for here as well.
    if ((item->mask & LVIF_TEXT) != 0)
        item->text = list->CellText(item->iItem, item->iSubItem);
    if ((item->mask & LVIF_PARAM) != 0)
        item->lParam = static_cast<LPARAM>(GetItemData(item->iItem));
    if ((item->mask & LVIF_STATE) != 0)
        item->state = GetItemState(item->iItem, item->stateMask);
    return true;
}

bool CListCtrl::SetItem(const LVITEM* item)
{
    if (item == nullptr || !List(Widget())->InRange(item->iItem))
        return false;
    if ((item->mask & LVIF_TEXT) != 0) {
        if (item->textCallback)
            SetItemText(item->iItem, item->iSubItem, LPSTR_TEXTCALLBACK);
        else
            SetItemText(item->iItem, item->iSubItem, item->text);
    }
    if ((item->mask & LVIF_PARAM) != 0)
        SetItemData(item->iItem, static_cast<DWORD_PTR>(item->lParam));
    if ((item->mask & LVIF_STATE) != 0)
        SetItemState(item->iItem, item->state, item->stateMask);
    return true;
}

UINT CListCtrl::GetItemState(int item, UINT mask) const
{
    const CListWidget* list = List(Widget());
    if (!list->InRange(item))
        return 0;
    // Selection and focus are added from the view on each call, as the stored bits never hold
    // them; see kStoredState.
    UINT state = list->m_model.m_rows[static_cast<std::size_t>(item)].state;
    if (list->selectionModel()->isRowSelected(item, QModelIndex()))
        state |= LVIS_SELECTED;
    if (list->currentIndex().isValid() && list->currentIndex().row() == item)
        state |= LVIS_FOCUSED;
    return state & mask;
}

bool CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    CListWidget* list = List(Widget());
    // Item -1 means every row. Each row goes through the full path below, so selection changes are
    // notified row by row.
    if (item == -1) {
        for (int row = 0; row < GetItemCount(); ++row)
            SetItemState(row, state, mask);
        return true;
    }
    if (!list->InRange(item))
        return false;
    UINT& stored = list->m_model.m_rows[static_cast<std::size_t>(item)].state;
    // Bits outside the mask stay as they were, and bits named in the mask but not in state are
    // cleared. Selected and focused are kept out of the store, so they cannot disagree with the
    // view.
    stored = (stored & ~(mask & kStoredState)) | (state & mask & kStoredState);
    const QModelIndex index = list->m_model.index(item, 0);
    if ((mask & LVIS_SELECTED) != 0) {
        QItemSelectionModel::SelectionFlags flags = (state & LVIS_SELECTED) != 0 ? QItemSelectionModel::Select
                                                                                 : QItemSelectionModel::Deselect;
        // In a single selection list plain Select would leave the former row selected beside the
        // new one, as the mode limits the user's input and not calls on the selection model.
        if ((state & LVIS_SELECTED) != 0 && list->selectionMode() == QAbstractItemView::SingleSelection)
            flags = QItemSelectionModel::ClearAndSelect;
        list->selectionModel()->select(index, flags | QItemSelectionModel::Rows);
    }
    // NoUpdate moves the focus without touching the selection. Clearing the focus bit acts only on
    // the row that has the focus; for other rows there is nothing to take away.
    if ((mask & LVIS_FOCUSED) != 0) {
        if ((state & LVIS_FOCUSED) != 0)
            list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (list->currentIndex().row() == item)
            list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    list->viewport()->update();
    return true;
}

int CListCtrl::GetNextItem(int start, UINT flags) const
{
    // The search begins after start, so -1 begins at row 0 and passing the last answer continues
    // it. A row must have all the wanted states; with neither flag given every row matches and the
    // next one is answered. Other flags are ignored.
    for (int row = std::max(start + 1, 0); row < GetItemCount(); ++row) {
        const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED);
        const UINT state = GetItemState(row, LVIS_FOCUSED | LVIS_SELECTED);
        if ((state & wanted) == wanted)
            return row;
    }
    return -1;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    const int first = GetNextItem(-1, LVNI_SELECTED);
    // A position is the row plus 1, so that row 0 becomes 1 and differs from the null that means
    // the end.
    return first >= 0 ? reinterpret_cast<POSITION>(static_cast<std::intptr_t>(first) + 1) : nullptr;
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const
{
    // The row answered was found by the call before; this call looks ahead for the next one. With
    // rows 0 and 4 selected, position 1 answers 0 and becomes 5, then 5 answers 4 and becomes
    // null. The position must not be null on entry. It is a row number, so deleting rows during
    // the loop shifts what it refers to.
    const int row = static_cast<int>(reinterpret_cast<std::intptr_t>(position)) - 1;
    const int next = GetNextItem(row, LVNI_SELECTED);
    position = next >= 0 ? reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next) + 1) : nullptr;
    return row;
}

UINT CListCtrl::GetSelectedCount() const
{
    return static_cast<UINT>(List(Widget())->selectionModel()->selectedRows().size());
}

bool CListCtrl::EnsureVisible(int item, bool)
{
    CListWidget* list = List(Widget());
    if (!list->InRange(item))
        return false;
    list->scrollTo(list->m_model.index(item, 0), QAbstractItemView::EnsureVisible);
    return true;
}

int CListCtrl::GetTopIndex() const
{
    const QModelIndex top = List(Widget())->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int CListCtrl::GetCountPerPage() const
{
    const CListWidget* list = List(Widget());
    // Counts whole rows only: a viewport 205 high with rows of 20 answers 10.
    return list->viewport()->height() / list->RowHeight();
}

bool CListCtrl::RedrawItems(int, int)
{
    List(Widget())->viewport()->update();
    return true;
}

bool CListCtrl::GetItemRect(int item, CRect* rect, int code) const
{
    // Every code other than LVIR_LABEL gives the whole row; the label is the cell in the first
    // column.
    return GetSubItemRect(item, 0, code == LVIR_LABEL ? LVIR_LABEL : LVIR_BOUNDS, rect);
}

bool CListCtrl::GetSubItemRect(int item, int subItem, int code, CRect* rect) const
{
    const CListWidget* list = List(Widget());
    if (!list->InRange(item) || subItem < 0 || subItem >= GetColumnCount())
        return false;
    QRect cell = list->CellRect(item, subItem);
    if (code == LVIR_BOUNDS && subItem == 0) {
        // The row over every column.
        const int last = GetColumnCount() - 1;
        cell.setRight(list->header()->sectionViewportPosition(last) + list->header()->sectionSize(last) - 1);
    }
    // From the viewport to client coordinates, the reverse of what SubItemHitTest does, so a point
    // inside this rectangle can be passed back to it. QRect's right edge is the last pixel, so the
    // CRect is built from left plus width.
    cell.translate(list->viewport()->pos());
    *rect = {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
    return true;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    const CListWidget* list = List(Widget());
    const QPoint client(info->pt.x, info->pt.y);
    info->iItem = -1;
    info->iSubItem = -1;
    // Outside the window the flags tell the direction and can combine: the point -5, -3 is both
    // above and to the left.
    if (!list->rect().contains(client)) {
        info->flags = (client.y() < 0 ? LVHT_ABOVE : 0) | (client.y() >= list->height() ? LVHT_BELOW : 0) |
                      (client.x() < 0 ? LVHT_TOLEFT : 0) | (client.x() >= list->width() ? LVHT_TORIGHT : 0);
        return -1;
    }
    const QPoint point = client - list->viewport()->pos();
    const auto [row, col] = list->At(point);
    // A point on the header lies inside the window but above the viewport, so its y is negative
    // here and it hits nothing.
    if (point.y() < 0 || row < 0 || col < 0) {
        info->flags = LVHT_NOWHERE;
        return -1;
    }
    info->flags = LVHT_ONITEMLABEL;
    info->iItem = row;
    info->iSubItem = col;
    return row;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    LVHITTESTINFO info;
    info.pt = point;
    int row = SubItemHitTest(&info);
    // Without full row selection only the first column counts as the item, so a hit in another
    // column is turned into none. SubItemHitTest reports such cells regardless of the style.
    if (row >= 0 && info.iSubItem != 0 && (GetExtendedStyle() & LVS_EX_FULLROWSELECT) == 0) {
        row = -1;
        info.flags = LVHT_NOWHERE;
    }
    if (flags != nullptr)
        *flags = info.flags;
    return row;
}

bool CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data)
{
    // The comparison receives the data values of two items, not their rows, and the caller's own
    // value unchanged as the third argument.
    return SortItems([compare, data](DWORD_PTR a, DWORD_PTR b) {
        return compare(static_cast<LPARAM>(a), static_cast<LPARAM>(b), static_cast<LPARAM>(data));
    });
}

bool CListCtrl::SortItems(const std::function<int(DWORD_PTR, DWORD_PTR)>& compare)
{
    const CListWidget* list = List(Widget());
    // Looks up the data by row number during the sort, which works because SortItemsEx sorts a
    // list of numbers and moves the rows only afterwards.
    return SortItemsEx([&](int a, int b) {
        return compare(list->m_model.m_rows[static_cast<std::size_t>(a)].data,
                       list->m_model.m_rows[static_cast<std::size_t>(b)].data);
    });
}

bool CListCtrl::SortItemsEx(const std::function<int(int, int)>& compare)
{
    CListWidget* list = List(Widget());
    std::vector<int> order(static_cast<std::size_t>(GetItemCount()));
    std::iota(order.begin(), order.end(), 0);
    // Compare gets the row numbers from before the sort, and a negative answer puts a first. Items
    // that compare equal keep their order, so sorting by one column and then another keeps the
    // first within equal values. The answers must be consistent with each other, as
    // std::stable_sort requires.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });
    // Reordering changes row numbers but not what is selected, so NotifyChanged is held back
    // meanwhile. The flag has to be off again before the user's next change.
    list->m_quiet = true;
    list->m_model.Reorder(order);
    list->m_quiet = false;
    list->viewport()->update();
    return true;
}

bool CListCtrl::OnDrawCell(CListCellPaint&)
{
    // Answering false lets drawRow draw the cell with the colours and text in the structure; an
    // override that draws the cell itself answers true. Since the structure is passed by
    // reference, an override can also change these and still answer false.
    return false;
}

} // namespace platform::ui

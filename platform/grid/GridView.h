// The grid's window: a QTableView over the grid's model, its heading rows and columns, the frozen columns' overlay.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

namespace platform::grid {

class CUGCtrl;

// The grid's cells as Qt's model sees them: the body rows and columns. Its
// counts change only when the grid tells it, so that changes made while the
// grid does not update reach the view at once when it does again.
class CGridTableModel : public QAbstractTableModel {
public:
    CGridTableModel(CUGCtrl& ctrl, QObject* parent);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Reset();
    void InsertRows(int first, int count);
    void RemoveRows(int first, int count);
    void InsertCols(int first, int count);
    void RemoveCols(int first, int count);
    void CellChanged(int col, int row);

private:
    CUGCtrl& m_ctrl;
    int m_rows{0};
    int m_cols{0};
};

// Draws every cell through the grid's cell types.
class CUGDelegate : public QStyledItemDelegate {
public:
    CUGDelegate(CUGCtrl& ctrl, QObject* parent) : QStyledItemDelegate(parent), m_ctrl(ctrl) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CUGCtrl& m_ctrl;
};

// The top heading (its rows stacked, -n at the top) or the side heading (its columns side by side).
class CUGHeading : public QHeaderView {
public:
    CUGHeading(CUGCtrl& ctrl, Qt::Orientation orientation, QWidget* parent);

    QSize sizeHint() const override;
    // The heading cell under a point of the header's viewport.
    bool HeadingAt(const QPoint& point, int* col, long* row, QRect* rect) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void Click(QMouseEvent* event, int updn);

    CUGCtrl& m_ctrl;
};

// The table view of the grid, and the same class for the overlay that shows the
// frozen columns over its left part.
class CUGView : public QTableView {
public:
    CUGView(CUGCtrl& ctrl, QWidget* parent, CUGView* main = nullptr);

    CUGView* Frozen() const { return m_frozenView; }
    void SetFrozen(CUGView* frozen);
    bool IsFrozenOverlay() const { return m_main != nullptr; }
    CUGView* MainView() { return m_main != nullptr ? m_main : this; }
    // The overlay's place over the main view's left part.
    void UpdateFrozenGeometry();
    // The cell under a point of the viewport, with its (joined) rectangle.
    bool HitCell(const QPoint& point, int* col, long* row, QRect* rect) const;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    using QTableView::updateGeometries;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    CUGCtrl& m_ctrl;
    CUGView* m_main{nullptr};
    CUGView* m_frozenView{nullptr};
};

// Windows virtual key of a Qt key; 0 for keys the grid does not report.
unsigned VirtualKey(int qtKey);

} // namespace platform::grid

// Tree controls over QTreeWidget: item handles, states with state images in bits 12 to 15, the drawing of an item and the hit test that matches it.
#include "platform/ui/TreeCtrl.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListText.h"
#include "platform/ui/Text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace platform::ui {

namespace {

// An item's own data lies in column 0 under these roles, from Qt::UserRole upwards, which Qt
// leaves to the application. The methods of CTreeCtrl write them, and the delegate reads the state
// and image roles back when it paints, so both sides must keep to the same numbers.
constexpr int kDataRole = Qt::UserRole;
constexpr int kStateRole = Qt::UserRole + 1;
constexpr int kImageRole = Qt::UserRole + 2;
constexpr int kSelectedImageRole = Qt::UserRole + 3;
// The state bits kept with the item; selection and expansion live in the tree itself.
constexpr UINT kStoredState = ~(TVIS_SELECTED | TVIS_EXPANDED);

// A handle is the item's address and nothing more, so the cast checks nothing: the caller must
// have ruled out the TVI_ markers, which are numbers and not addresses, before it uses the result.
QTreeWidgetItem* ItemOf(HTREEITEM item)
{
    return reinterpret_cast<QTreeWidgetItem*>(item);
}

// A null item becomes a null handle, so Qt's "no such item" answers can be passed straight on to
// the caller.
HTREEITEM HandleOf(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(item);
}

// Tells the marker handles from real items. Members that dereference a handle test this first,
// because following a marker as a pointer would read memory that is no item.
bool IsSpecial(HTREEITEM item)
{
    return item == TVI_ROOT || item == TVI_FIRST || item == TVI_LAST || item == TVI_SORT;
}

// An item without the role yields an invalid QVariant, which reads as 0: no state bits and state
// image 0.
UINT StoredState(const QTreeWidgetItem* item)
{
    return item->data(0, kStateRole).toUInt();
}

class CTreeWidget : public QTreeWidget {
public:
    CTreeWidget(QWidget* parent, std::uint64_t style);

    // Where an item's parts stand in its cell (viewport coordinates).
    struct Parts {
        QRect state;
        QRect icon;
        QRect text;
    };
    // The one place where the parts are measured; painting, hit testing, the size hint, the Space
    // key and GetItemRect take their rectangles from here, so a change moves them together.
    // Example with 16 pixel wide lists and a text 40 pixels wide in a cell starting at 20: state
    // image 20 to 35, image 37 to 52, text 54 to 99.
    Parts Layout(const QRect& cell, const QTreeWidgetItem* item) const
    {
        Parts parts;
        int x = cell.left();
        // Centres the image in the height of the row and moves x past it: a 16 pixel image in a 20
        // pixel row starts 2 pixels down. x is captured by reference, so the order of the calls is
        // the order from left to right.
        const auto imageRect = [&](const CImageList& images) {
            const CSize size = images.GetImageSize();
            const QRect rect(x, cell.top() + (cell.height() - size.cy) / 2, size.cx, size.cy);
            x += size.cx;
            return rect;
        };
        // The room depends on the list being there, not on the item's index, so an item with state
        // image 0 keeps the gap and its text lines up with its siblings. Without a list the
        // rectangle stays empty and contains no point, which is what Hit relies on.
        if (m_stateImages)
            parts.state = imageRect(*m_stateImages);
        if (m_normalImages) {
            x += 1;
            parts.icon = imageRect(*m_normalImages);
        }
        // Measured in the item's own font, since ApplyState may have made it bold and thus wider.
        // The 6 extra pixels are the margin of 3 on either side that paint takes off again before
        // it draws the text.
        QFont font = item->font(0);
        const int width = QFontMetrics(font).horizontalAdvance(item->text(0)) + 6;
        parts.text = QRect(x + 1, cell.top(), width, cell.height());
        return parts;
    }

    // An unset list means that its column takes no room and draws nothing. The tree holds its own
    // copies, which SetImageList replaces.
    std::optional<CImageList> m_stateImages;
    std::optional<CImageList> m_normalImages;
    // The highlight colours; the view's own are transparent, so that the row
    // and its indentation stay unmarked and only the text is highlighted.
    QPalette m_colours;
    // Decides whether a left click on the state image toggles it here; without it a tree with
    // state images merely reports the click and leaves the state to the parent.
    bool m_checkBoxes;
    // Keeps the selected text highlighted, in the inactive colours, while the focus is elsewhere.
    bool m_showSelAlways;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // A right click selects nothing; it only tells the parent.
        if (event->button() == Qt::RightButton)
            return;
        QTreeWidget::mousePressEvent(event);
    }
    // The base class goes first, so the tree has finished its own handling before the parent is
    // told. The release that ends a double click comes through here too, and so counts as a
    // further click.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
            ClickedAt(event->position().toPoint(), event->button());
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Space is a click on the selected item's state image, for the keyboard's user.
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && m_stateImages) {
            // Without a current item the key falls through to the tree's own handling.
            if (QTreeWidgetItem* item = currentItem(); item != nullptr) {
                // Scrolling comes before measuring: the rectangle is in viewport coordinates, and
                // the hit test in ClickedAt has to find the item at that point.
                scrollToItem(item);
                ClickedAt(Layout(visualItemRect(item), item).state.center(), Qt::LeftButton);
                event->accept();
                return;
            }
        }
        QTreeWidget::keyPressEvent(event);
    }
    // After a click at the viewport point: a check box style tree toggles the
    // state image under it; then the parent hears of the click.
    void ClickedAt(QPoint at, Qt::MouseButton button)
    {
        // Hit works in viewport coordinates while the notification carries the widget's own, so
        // both forms of the point are kept.
        const QPoint point = viewport()->mapTo(this, at);
        if (button == Qt::LeftButton && m_checkBoxes) {
            UINT flags = 0;
            if (QTreeWidgetItem* item = Hit(at, flags); item != nullptr && flags == TVHT_ONITEMSTATEICON) {
                // Image 2 turns into 1, and whatever else is there, 0 included, turns into 2: a
                // state of 0x2010 gives index 2 and becomes 0x1010, with the bold bit kept. This
                // happens before the notification, so a parent that calls GetCheck in its handler
                // reads the new state.
                const UINT state = StoredState(item);
                const UINT index = (state & TVIS_STATEIMAGEMASK) >> 12;
                const UINT next = index == 2 ? 1 : 2;
                item->setData(0, kStateRole, (state & ~TVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(next));
            }
        }
        CNotification notification;
        notification.code = button == Qt::LeftButton ? Notification::Clicked : Notification::RightClicked;
        notification.point = {point.x(), point.y()};
        notification.button = button == Qt::LeftButton ? MK_LBUTTON : MK_RBUTTON;
        UINT flags = 0;
        // Null when the click fell beside the items; the parent still gets the notification, with
        // the point alone.
        notification.treeItem = HandleOf(Hit(at, flags));
        detail::Notify(this, notification);
    }
    // The tree acts first, and with setExpandsOnDoubleClick that can open or close the item, so
    // ItemExpanding may reach the parent before DoubleClicked does.
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QTreeWidget::mouseDoubleClickEvent(event);
        const QPoint point = viewport()->mapTo(this, event->position().toPoint());
        CNotification notification;
        notification.code = Notification::DoubleClicked;
        notification.point = {point.x(), point.y()};
        notification.button = MK_LBUTTON;
        UINT flags = 0;
        notification.treeItem = HandleOf(Hit(event->position().toPoint(), flags));
        detail::Notify(this, notification);
    }
    // The highlight depends on the focus, so both focus handlers repaint the whole viewport;
    // otherwise the selected text would keep the colours of the former focus state.
    void focusInEvent(QFocusEvent* event) override
    {
        QTreeWidget::focusInEvent(event);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QTreeWidget::focusOutEvent(event);
        viewport()->update();
    }

public:
    // The item at a viewport point and where on it the point lies.
    QTreeWidgetItem* Hit(QPoint point, UINT& flags) const
    {
        QTreeWidgetItem* item = itemAt(point);
        if (item == nullptr) {
            flags = TVHT_NOWHERE;
            return nullptr;
        }
        const QRect cell = visualItemRect(item);
        // The cell begins after the indentation, so points left of it are on the branch. The last
        // step of indentation before the cell holds the button: with a cell at 40 and an
        // indentation of 20, x from 20 to 39 is the button if the item has children or a forced
        // indicator, and x below 20 is indent.
        if (point.x() < cell.left()) {
            const bool button = point.x() >= cell.left() - indentation() &&
                                (item->childCount() > 0 || item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator);
            flags = button ? TVHT_ONITEMBUTTON : TVHT_ONITEMINDENT;
            return item;
        }
        // The parts do not overlap, so the order of the tests does not alter the answer. The small
        // gaps between them, such as the pixel before the image, come out as TVHT_ONITEMRIGHT.
        const Parts parts = Layout(cell, item);
        flags = parts.state.contains(point) ? TVHT_ONITEMSTATEICON
                : parts.icon.contains(point) ? TVHT_ONITEMICON
                : parts.text.contains(point) ? TVHT_ONITEMLABEL
                                             : TVHT_ONITEMRIGHT;
        return item;
    }
};

// Draws an item as the system's tree does: state image, image, and the text,
// highlighted alone when selected (while the tree has the focus, or always with style::ShowSelAlways).
class CTreeDelegate : public QStyledItemDelegate {
public:
    // The tree is also the delegate's Qt parent, which deletes it, so m_tree does not outlive the
    // tree it points to.
    explicit CTreeDelegate(CTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree) {}

    // Replaces the style's drawing altogether instead of calling the base class, so selection,
    // focus frame and images appear only as drawn here.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QTreeWidgetItem* item = m_tree->itemFromIndex(index);
        if (item == nullptr)
            return;
        const CTreeWidget::Parts parts = m_tree->Layout(option.rect, item);
        const UINT state = StoredState(item);
        // Font, pen and brush are changed below; the save and the restore at the end keep them
        // from leaking into the next item the view paints with the same painter.
        painter->save();
        if (m_tree->m_stateImages) {
            const int image = static_cast<int>((state & TVIS_STATEIMAGEMASK) >> 12);
            // Index 0 means no state image, so it is skipped although the list could hold a
            // picture at that place.
            if (image > 0)
                m_tree->m_stateImages->Draw(*painter, image, {parts.state.x(), parts.state.y()});
        }
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        if (m_tree->m_normalImages) {
            // The selected image goes with the selection itself, not with the highlight, so it
            // stays when the tree loses the focus. Cut items are blended.
            const int image = item->data(0, selected ? kSelectedImageRole : kImageRole).toInt();
            m_tree->m_normalImages->Draw(*painter, image, {parts.icon.x(), parts.icon.y()}, (state & TVIS_CUT) != 0 ? ILD_BLEND50 : ILD_NORMAL);
        }
        const bool focus = m_tree->hasFocus();
        // A drop target is highlighted whether or not it is selected and in the active colours
        // even without the focus, since during a drag the focus may be in another window.
        const bool highlighted = (selected && (focus || m_tree->m_showSelAlways)) || (state & TVIS_DROPHILITED) != 0;
        QColor text = option.palette.color(QPalette::Text);
        if (highlighted) {
            const QPalette::ColorGroup group = focus || (state & TVIS_DROPHILITED) != 0 ? QPalette::Active : QPalette::Inactive;
            // The colours come from m_colours because the view's own palette has a transparent
            // Highlight.
            painter->fillRect(parts.text, m_tree->m_colours.color(group, QPalette::Highlight));
            text = m_tree->m_colours.color(group, QPalette::HighlightedText);
        }
        painter->setFont(item->font(0));
        painter->setPen(text);
        painter->drawText(parts.text.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item->text(0));
        // The view sets State_HasFocus for the current item, which may be unselected, so the frame
        // can stand around a text without highlight. drawRect with a 1 pixel pen reaches one pixel
        // beyond the right and bottom edges, hence the rectangle smaller by one.
        if ((option.state & QStyle::State_HasFocus) != 0 && focus) {
            painter->setPen(QPen(option.palette.color(QPalette::Text), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(parts.text.adjusted(0, 0, -1, -1));
        }
        painter->restore();
    }

    // The height is the largest of the text line and the two image lists, so no image is cut. The
    // width comes from Layout in a cell at 0: two 16 pixel lists and a text of 40 give 16 + 1 + 16
    // + 1 + 46 = 80. QRect::right() is the last pixel inside, hence the + 1.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QTreeWidgetItem* item = m_tree->itemFromIndex(index);
        int height = option.fontMetrics.height() + 2;
        if (m_tree->m_stateImages)
            height = std::max(height, m_tree->m_stateImages->GetImageSize().cy);
        if (m_tree->m_normalImages)
            height = std::max(height, m_tree->m_normalImages->GetImageSize().cy);
        const int width = item != nullptr ? m_tree->Layout(QRect(0, 0, 0, height), item).text.right() + 1 : 0;
        return QSize(width, height);
    }

private:
    CTreeWidget* m_tree;
};

// Turns the style bits into settings of the view and its signals into notifications to the parent.
// The steps on the palette depend on their order.
CTreeWidget::CTreeWidget(QWidget* parent, std::uint64_t style)
    : QTreeWidget(parent), m_checkBoxes((style & style::CheckBoxes) != 0),
      m_showSelAlways((style & style::ShowSelAlways) != 0)
{
    setColumnCount(1);
    setHeaderHidden(true);
    // As wide as the widest item, so that a long one scrolls sideways instead of being cut.
    header()->setStretchLastSection(false);
    // The header is hidden but still sets the width of the column, which it takes from the
    // delegate's sizeHint.
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setRootIsDecorated((style & style::LinesAtRoot) != 0);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets the view take one row's height for all rows, which spares it measuring them singly. It
    // holds because the images have one size per list; GetVisibleCount counts on it too.
    setUniformRowHeights(true);
    setExpandsOnDoubleClick(true);
    setItemDelegate(new CTreeDelegate(this));
    // The real colours must be copied before the transparent Highlight is set below, or the
    // delegate would find nothing but transparent ones.
    m_colours = palette();
    QPalette clear = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        clear.setColor(group, QPalette::Highlight, Qt::transparent);
    setPalette(clear);
    // Gives the state images that new items index from 1, as InsertItem sets them, and that
    // ClickedAt switches between 1 and 2.
    if (m_checkBoxes)
        m_stateImages = CImageList::CheckBoxStates();
    // Follows the current item, so the mouse, the keyboard, SelectItem and ApplyState all end up
    // here. The handle is null when no item is current any more.
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem*) {
        CNotification notification;
        notification.code = Notification::SelectionChanged;
        notification.treeItem = HandleOf(current);
        detail::Notify(this, notification);
    });
    // Qt sends these signals once the item has changed, so the parent's handler finds it already
    // open or closed and cannot hold the change back. Expand, EnsureVisible and ApplyState set
    // them off as well when they change an item.
    const auto expanding = [this](QTreeWidgetItem* item, bool open) {
        CNotification notification;
        notification.code = Notification::ItemExpanding;
        notification.treeItem = HandleOf(item);
        notification.expanding = open;
        detail::Notify(this, notification);
    };
    connect(this, &QTreeWidget::itemExpanded, this, [expanding](QTreeWidgetItem* item) { expanding(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this, [expanding](QTreeWidgetItem* item) { expanding(item, false); });
}

// An unchecked cast: it holds because CTreeCtrl::Create attaches a CTreeWidget. A control attached
// to another kind of widget must not come through here.
CTreeWidget* Tree(QWidget* widget)
{
    return static_cast<CTreeWidget*>(widget);
}

// Changes just the bits in mask. With 0x1000 stored, a state of 0x2010 and a mask of 0xF010 give
// 0x2010: checked image and bold. Selection and expansion are split off and handed to the tree,
// which is where GetItemState reads them.
void ApplyState(CTreeWidget* tree, QTreeWidgetItem* item, UINT state, UINT mask)
{
    const UINT stored = (StoredState(item) & ~(mask & kStoredState)) | (state & mask & kStoredState);
    // The bold bit is mirrored into the item's font, which Layout measures and paint uses. An
    // unchanged state is not written, so the item is not needlessly updated.
    if (stored != StoredState(item)) {
        item->setData(0, kStateRole, stored);
        QFont font = item->font(0);
        font.setBold((stored & TVIS_BOLD) != 0);
        item->setFont(0, font);
    }
    if ((mask & TVIS_EXPANDED) != 0)
        item->setExpanded((state & TVIS_EXPANDED) != 0);
    // Selecting goes through the current item, so the tree scrolls and reports as for a user's
    // choice, and it comes last, so a SelectionChanged handler sees the other bits already set.
    // Deselecting leaves the item current, which is why GetSelectedItem tests both.
    if ((mask & TVIS_SELECTED) != 0) {
        if ((state & TVIS_SELECTED) != 0)
            tree->setCurrentItem(item);
        else
            item->setSelected(false);
    }
}

} // namespace

// The other members reach the tree through Widget(), so they may be called only after the Attach
// here.
bool CTreeCtrl::Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id)
{
    auto* tree = new CTreeWidget(parent, style);
    detail::PlaceWidget(tree, rect);
    Attach(tree);
    SetDlgCtrlID(id);
    return true;
}

// The tests run from left to right, so a missing parent or one without a widget answers false
// before anything is created.
bool CTreeCtrl::Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id)
{
    return parent != nullptr && parent->GetWidget() != nullptr && Create(style, rect, parent->GetWidget(), id);
}

// Finds the place among the siblings, fills the item while it is still outside the tree, inserts
// it and applies the state last. Members of the item whose mask bit is missing count as empty text
// or 0.
HTREEITEM CTreeCtrl::InsertItem(const TVINSERTSTRUCT* insert)
{
    CTreeWidget* tree = Tree(Widget());
    QTreeWidgetItem* parent = insert->hParent == TVI_ROOT || insert->hParent == nullptr ? nullptr : ItemOf(insert->hParent);
    // These two let the search for the place treat the top level and the children of an item
    // alike.
    const auto count = [&] { return parent != nullptr ? parent->childCount() : tree->topLevelItemCount(); };
    const auto child = [&](int i) { return parent != nullptr ? parent->child(i) : tree->topLevelItem(i); };
    const TVITEM& spec = insert->item;
    const QString text = ToQString((spec.mask & TVIF_TEXT) != 0 ? spec.text : std::string());

    // The end is the default; it serves TVI_LAST, a null insertAfter and an item that is not among
    // these siblings.
    int index = count();
    if (insert->hInsertAfter == TVI_FIRST) {
        index = 0;
    } else if (insert->hInsertAfter == TVI_SORT) {
        const std::string key = FromQString(text);
        index = 0;
        // Stops at the first sibling that sorts after the new text, so equal texts keep the order
        // of insertion: "b" put into a, b, c gets index 2. The siblings must already be sorted for
        // the place to be right.
        while (index < count() && CompareListText(FromQString(child(index)->text(0)), key) <= 0)
            ++index;
    } else if (insert->hInsertAfter != TVI_LAST && insert->hInsertAfter != nullptr) {
        QTreeWidgetItem* after = ItemOf(insert->hInsertAfter);
        const int position = parent != nullptr ? parent->indexOfChild(after) : tree->indexOfTopLevelItem(after);
        if (position >= 0)
            index = position + 1;
    }
    auto* item = new QTreeWidgetItem(QStringList{text});
    item->setData(0, kDataRole, QVariant::fromValue<quint64>(static_cast<quint64>((spec.mask & TVIF_PARAM) != 0 ? spec.lParam : 0)));
    // Trees with check boxes start at image 1, unchecked; others start without a state image.
    item->setData(0, kStateRole, tree->m_checkBoxes ? INDEXTOSTATEIMAGEMASK(1) : 0u);
    item->setData(0, kImageRole, (spec.mask & TVIF_IMAGE) != 0 ? spec.iImage : 0);
    item->setData(0, kSelectedImageRole, (spec.mask & TVIF_SELECTEDIMAGE) != 0 ? spec.iSelectedImage : 0);
    // Shows the button before there are children, so that the parent can add them when
    // ItemExpanding arrives.
    if ((spec.mask & TVIF_CHILDREN) != 0 && spec.cChildren != 0)
        item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    if (parent != nullptr) {
        parent->insertChild(index, item);
        // From the first real child on, the button depends on the children present, so a forced
        // one does not linger after the last child is deleted.
        parent->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    } else {
        tree->insertTopLevelItem(index, item);
    }
    // Has to follow the insertion: opening and selecting work through the tree and have no effect
    // on an item outside it. The mask is applied over the initial check image, which stays unless
    // stateMask covers it.
    if ((spec.mask & TVIF_STATE) != 0)
        ApplyState(tree, item, spec.state, spec.stateMask);
    return HandleOf(item);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, HTREEITEM parent, HTREEITEM insertAfter)
{
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = insertAfter;
    insert.item.mask = TVIF_TEXT;
    insert.item.text = text;
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent, HTREEITEM insertAfter)
{
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.hInsertAfter = insertAfter;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    insert.item.text = text;
    insert.item.iImage = image;
    insert.item.iSelectedImage = selectedImage;
    return InsertItem(&insert);
}

// TVI_ROOT stands for the whole tree. Deleting an item takes it out of the tree and deletes
// everything below it, so the handles of its descendants end with it.
bool CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (item == TVI_ROOT)
        return DeleteAllItems();
    if (item == nullptr || IsSpecial(item))
        return false;
    delete ItemOf(item);
    return true;
}

bool CTreeCtrl::DeleteAllItems()
{
    Tree(Widget())->clear();
    return true;
}

// Walks every item, those under closed parents included, so the cost grows with the size of the
// tree.
UINT CTreeCtrl::GetCount() const
{
    UINT count = 0;
    QTreeWidgetItemIterator it(Tree(Widget()));
    for (; *it != nullptr; ++it)
        ++count;
    return count;
}

HTREEITEM CTreeCtrl::GetRootItem() const
{
    return HandleOf(Tree(Widget())->topLevelItem(0));
}

// Null and TVI_ROOT both mean the top level. An item without children gives null, as child(0)
// does.
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (item == nullptr || item == TVI_ROOT)
        return GetRootItem();
    return HandleOf(ItemOf(item)->child(0));
}

// One past the last sibling is out of range, for which Qt returns null, and that ends a caller's
// loop. Top-level items have no parent() and are looked up in the tree itself.
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    if (item == nullptr)
        return nullptr;
    QTreeWidgetItem* node = ItemOf(item);
    if (QTreeWidgetItem* parent = node->parent())
        return HandleOf(parent->child(parent->indexOfChild(node) + 1));
    CTreeWidget* tree = Tree(Widget());
    return HandleOf(tree->topLevelItem(tree->indexOfTopLevelItem(node) + 1));
}

// For the first sibling the index becomes 0 - 1 = -1, which Qt answers with null.
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    if (item == nullptr)
        return nullptr;
    QTreeWidgetItem* node = ItemOf(item);
    if (QTreeWidgetItem* parent = node->parent())
        return HandleOf(parent->child(parent->indexOfChild(node) - 1));
    CTreeWidget* tree = Tree(Widget());
    return HandleOf(tree->topLevelItem(tree->indexOfTopLevelItem(node) - 1));
}

// Null for a top-level item as well, not TVI_ROOT, so a climb through the parents ends at null.
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    return item != nullptr && !IsSpecial(item) ? HandleOf(ItemOf(item)->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(item);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(item);
    case TVGN_PARENT: return GetParentItem(item);
    case TVGN_CHILD: return GetChildItem(item);
    case TVGN_FIRSTVISIBLE: return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE: return GetNextVisibleItem(item);
    // The row above on the display, at whatever depth; rows under closed parents are passed over.
    case TVGN_PREVIOUSVISIBLE: return item != nullptr ? HandleOf(Tree(Widget())->itemAbove(ItemOf(item))) : nullptr;
    case TVGN_CARET: return GetSelectedItem();
    default: return nullptr;
    }
}

// Asks for the item one pixel inside the viewport's top left corner, so a row that is partly
// scrolled off the top still counts. Null when the tree is empty.
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    return HandleOf(Tree(Widget())->itemAt(QPoint(1, 1)));
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const
{
    return item != nullptr ? HandleOf(Tree(Widget())->itemBelow(ItemOf(item))) : nullptr;
}

// An item can be current without being selected, after SetItemState took the selection away, so
// both are required.
HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    CTreeWidget* tree = Tree(Widget());
    QTreeWidgetItem* current = tree->currentItem();
    return current != nullptr && current->isSelected() ? HandleOf(current) : nullptr;
}

bool CTreeCtrl::SelectItem(HTREEITEM item)
{
    CTreeWidget* tree = Tree(Widget());
    if (item == nullptr) {
        tree->setCurrentItem(nullptr);
        return true;
    }
    tree->setCurrentItem(ItemOf(item));
    tree->scrollToItem(ItemOf(item));
    return true;
}

// A forced indicator counts as having children, so the answer can be true while GetChildItem gives
// null.
bool CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    if (item == nullptr || item == TVI_ROOT)
        return Tree(Widget())->topLevelItemCount() > 0;
    const QTreeWidgetItem* node = ItemOf(item);
    return node->childCount() > 0 || node->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

std::string CTreeCtrl::GetItemText(HTREEITEM item) const
{
    return item != nullptr && !IsSpecial(item) ? FromQString(ItemOf(item)->text(0)) : std::string();
}

bool CTreeCtrl::SetItemText(HTREEITEM item, const std::string& text)
{
    if (item == nullptr || IsSpecial(item))
        return false;
    ItemOf(item)->setText(0, ToQString(text));
    return true;
}

// Must read the same type, quint64, that InsertItem and SetItemData store. An invalid handle gives
// 0, which cannot be told from stored data of 0.
DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    if (item == nullptr || IsSpecial(item))
        return 0;
    return static_cast<DWORD_PTR>(ItemOf(item)->data(0, kDataRole).value<quint64>());
}

bool CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    if (item == nullptr || IsSpecial(item))
        return false;
    ItemOf(item)->setData(0, kDataRole, QVariant::fromValue<quint64>(data));
    return true;
}

// Puts the full state together again from the stored bits and the tree's live selection and
// expansion, then cuts it to the mask.
UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    if (item == nullptr || IsSpecial(item))
        return 0;
    const QTreeWidgetItem* node = ItemOf(item);
    UINT state = StoredState(node);
    if (node->isSelected())
        state |= TVIS_SELECTED;
    if (node->isExpanded())
        state |= TVIS_EXPANDED;
    return state & mask;
}

bool CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    if (item == nullptr || IsSpecial(item))
        return false;
    ApplyState(Tree(Widget()), ItemOf(item), state, mask);
    return true;
}

// Fills in the members named by mask and leaves the others as the caller set them. hItem and, for
// the state, stateMask are input.
bool CTreeCtrl::GetItem(TVITEM* item) const
{
    if (item == nullptr || item->hItem == nullptr || IsSpecial(item->hItem))
        return false;
    const QTreeWidgetItem* node = ItemOf(item->hItem);
    if ((item->mask & TVIF_TEXT) != 0)
        item->text = FromQString(node->text(0));
    if ((item->mask & TVIF_PARAM) != 0)
        item->lParam = static_cast<LPARAM>(GetItemData(item->hItem));
    if ((item->mask & TVIF_STATE) != 0)
        item->state = GetItemState(item->hItem, item->stateMask);
    if ((item->mask & TVIF_IMAGE) != 0)
        item->iImage = node->data(0, kImageRole).toInt();
    if ((item->mask & TVIF_SELECTEDIMAGE) != 0)
        item->iSelectedImage = node->data(0, kSelectedImageRole).toInt();
    if ((item->mask & TVIF_CHILDREN) != 0)
        item->cChildren = ItemHasChildren(item->hItem) ? 1 : 0;
    return true;
}

bool CTreeCtrl::SetItem(const TVITEM* item)
{
    if (item == nullptr || item->hItem == nullptr || IsSpecial(item->hItem))
        return false;
    QTreeWidgetItem* node = ItemOf(item->hItem);
    if ((item->mask & TVIF_TEXT) != 0)
        node->setText(0, ToQString(item->text));
    if ((item->mask & TVIF_PARAM) != 0)
        SetItemData(item->hItem, static_cast<DWORD_PTR>(item->lParam));
    // Goes through SetItemState so that the bold font, the selection and the expansion follow the
    // bits.
    if ((item->mask & TVIF_STATE) != 0)
        SetItemState(item->hItem, item->state, item->stateMask);
    if ((item->mask & TVIF_IMAGE) != 0)
        node->setData(0, kImageRole, item->iImage);
    if ((item->mask & TVIF_SELECTEDIMAGE) != 0)
        node->setData(0, kSelectedImageRole, item->iSelectedImage);
    // A cChildren of 0 takes back a forced button but does not hide the one of an item that really
    // has children.
    if ((item->mask & TVIF_CHILDREN) != 0)
        node->setChildIndicatorPolicy(item->cChildren != 0 ? QTreeWidgetItem::ShowIndicator
                                                           : QTreeWidgetItem::DontShowIndicatorWhenChildless);
    return true;
}

bool CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    if (item == nullptr || IsSpecial(item))
        return false;
    image = ItemOf(item)->data(0, kImageRole).toInt();
    selectedImage = ItemOf(item)->data(0, kSelectedImageRole).toInt();
    return true;
}

bool CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    if (item == nullptr || IsSpecial(item))
        return false;
    ItemOf(item)->setData(0, kImageRole, image);
    ItemOf(item)->setData(0, kSelectedImageRole, selectedImage);
    return true;
}

// An invalid handle reads as state 0 and so as unchecked, as does an item without a state image.
bool CTreeCtrl::GetCheck(HTREEITEM item) const
{
    return (GetItemState(item, TVIS_STATEIMAGEMASK) >> 12) == 2;
}

// Gives the item image 2 or 1, 0x2000 or 0x1000; the mask leaves the other bits alone. This works
// on any tree, but the result is visible only with a state image list.
bool CTreeCtrl::SetCheck(HTREEITEM item, bool check)
{
    return SetItemState(item, INDEXTOSTATEIMAGEMASK(check ? 2 : 1), TVIS_STATEIMAGEMASK);
}

bool CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    if (item == nullptr || IsSpecial(item))
        return false;
    QTreeWidgetItem* node = ItemOf(item);
    // Only the two lowest bits choose the action, so higher flags in code are ignored: 0x11
    // collapses like 0x1. Nothing in those two bits answers false.
    switch (code & 0x3) {
    case TVE_COLLAPSE: node->setExpanded(false); break;
    case TVE_EXPAND: node->setExpanded(true); break;
    case TVE_TOGGLE: node->setExpanded(!node->isExpanded()); break;
    default: return false;
    }
    return true;
}

bool CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    if (item == nullptr || IsSpecial(item))
        return false;
    // Opens the ancestors and not the item itself; those that were closed each raise
    // ItemExpanding.
    for (QTreeWidgetItem* parent = ItemOf(item)->parent(); parent != nullptr; parent = parent->parent())
        parent->setExpanded(true);
    Tree(Widget())->scrollToItem(ItemOf(item));
    return true;
}

bool CTreeCtrl::GetItemRect(HTREEITEM item, CRect* rect, bool textOnly) const
{
    if (item == nullptr || IsSpecial(item))
        return false;
    CTreeWidget* tree = Tree(Widget());
    QRect cell = tree->visualItemRect(ItemOf(item));
    // An item under a closed parent has no row and gives an empty rectangle, so rect is left
    // untouched.
    if (cell.isEmpty())
        return false;
    if (textOnly)
        cell = tree->Layout(cell, ItemOf(item)).text;
    else
        cell = QRect(0, cell.top(), tree->viewport()->width(), cell.height());
    // From viewport to client coordinates, the reverse of the step in HitTest. The right and
    // bottom edges below are left + width and top + height, one past the last pixel: a text at 54
    // that is 46 wide ends at 100, where QRect::right() would say 99.
    cell.translate(tree->viewport()->pos());
    *rect = {cell.left(), cell.top(), cell.left() + cell.width(), cell.top() + cell.height()};
    return true;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    CTreeWidget* tree = Tree(Widget());
    UINT where = 0;
    // Outside the control the directions are combined: (-5, -3) gives TVHT_ABOVE | TVHT_TOLEFT,
    // 0x0900. Flags may be null if the caller wants just the item.
    if (!tree->rect().contains(point.x, point.y)) {
        where = (point.y < 0 ? TVHT_ABOVE : 0) | (point.y >= tree->height() ? TVHT_BELOW : 0) |
                (point.x < 0 ? TVHT_TOLEFT : 0) | (point.x >= tree->width() ? TVHT_TORIGHT : 0);
        if (flags != nullptr)
            *flags = where;
        return nullptr;
    }
    QTreeWidgetItem* item = tree->Hit(QPoint(point.x, point.y) - tree->viewport()->pos(), where);
    if (flags != nullptr)
        *flags = where;
    return HandleOf(item);
}

bool CTreeCtrl::SetImageList(const CImageList* images, int kind)
{
    CTreeWidget* tree = Tree(Widget());
    // A kind other than TVSIL_STATE means the normal images.
    std::optional<CImageList>& slot = kind == TVSIL_STATE ? tree->m_stateImages : tree->m_normalImages;
    const bool had = slot.has_value();
    if (images != nullptr && !images->IsEmpty())
        slot = *images;
    else
        slot.reset();
    // The lists decide the height of the rows and where the text begins, so the items must be laid
    // out anew and not merely repainted.
    tree->doItemsLayout();
    tree->viewport()->update();
    return had;
}

// Points into the tree's own copy: it shows a list set later and must not be kept past the removal
// of the list or the end of the tree.
const CImageList* CTreeCtrl::GetImageList(int kind) const
{
    const CTreeWidget* tree = Tree(Widget());
    const std::optional<CImageList>& slot = kind == TVSIL_STATE ? tree->m_stateImages : tree->m_normalImages;
    return slot ? &*slot : nullptr;
}

bool CTreeCtrl::SortChildren(HTREEITEM item)
{
    CTreeWidget* tree = Tree(Widget());
    QTreeWidgetItem* parent = item == nullptr || item == TVI_ROOT ? tree->invisibleRootItem() : ItemOf(item);
    // Taking the children out forgets which of them (and below them) were open.
    std::vector<QTreeWidgetItem*> open;
    // Gathers the open items at every depth below the parent before anything is moved; the
    // pointers stay good because the items are taken out and put back, not deleted.
    const std::function<void(QTreeWidgetItem*)> collect = [&](QTreeWidgetItem* item) {
        for (int i = 0; i < item->childCount(); ++i) {
            if (item->child(i)->isExpanded())
                open.push_back(item->child(i));
            collect(item->child(i));
        }
    };
    collect(parent);
    QList<QTreeWidgetItem*> children = parent->takeChildren();
    // Stable, so children with equal texts keep their order. Just the direct children are sorted;
    // what lies below moves along with them.
    std::stable_sort(children.begin(), children.end(), [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) {
        return CompareListText(FromQString(a->text(0)), FromQString(b->text(0))) < 0;
    });
    parent->addChildren(children);
    // Comes after the children are back, since an item outside the tree cannot be opened.
    for (QTreeWidgetItem* item : open)
        item->setExpanded(true);
    return true;
}

UINT CTreeCtrl::GetIndent() const
{
    return static_cast<UINT>(Tree(Widget())->indentation());
}

// Whole rows that fit into the viewport, not the number of items there: 205 pixels with rows of 20
// give 10. The first item's height stands for all rows; an empty tree gives 0, which also avoids a
// division by zero.
UINT CTreeCtrl::GetVisibleCount() const
{
    const CTreeWidget* tree = Tree(Widget());
    const QTreeWidgetItem* first = tree->topLevelItem(0);
    const int row = first != nullptr ? tree->visualItemRect(first).height() : 0;
    return row > 0 ? static_cast<UINT>(tree->viewport()->height() / row) : 0;
}

} // namespace platform::ui

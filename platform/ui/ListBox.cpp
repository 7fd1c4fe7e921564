// List boxes over QListWidget: sorted insertion, searches, item data, the three selection kinds.
#include "platform/ui/ListBox.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListText.h"
#include "platform/ui/Text.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>

namespace platform::ui {

namespace {

// Puts the list box operations onto a Qt list widget that can tell the user's selection changes
// from the program's. The style bits given at creation fix the selection kind and the sorting;
// CListBox keeps no copy of either and asks the widget when an operation depends on them. Indexes
// are widget rows, and an index that names one item is checked before the item is looked up,
// because QListWidget answers a null item for a row it does not have. Mouse and key events run
// inside an input scope, so the selection signal they raise becomes a notification, while
// SetCurSel or SetSel stay silent.
class CListBoxWidget : public QListWidget {
public:
    CListBoxWidget(QWidget* parent, std::uint64_t style) : QListWidget(parent), m_sorted((style & style::Sorted) != 0)
    {
        setSelectionMode((style & style::MultipleSel) != 0   ? QAbstractItemView::MultiSelection
                         : (style & style::ExtendedSel) != 0 ? QAbstractItemView::ExtendedSelection
                                                             : QAbstractItemView::SingleSelection);
        setUniformItemSizes(true);
        // Qt raises this signal for changes made by code as well. The test passes on those raised
        // while an event handler below holds its scope on m_input.
        connect(this, &QListWidget::itemSelectionChanged, this, [this] {
            if (m_input.IsUserInput())
                detail::Notify(this, Notification::SelectionChanged);
        });
    }

    bool IsSorted() const { return m_sorted; }
    bool IsMultiple() const { return selectionMode() != QAbstractItemView::SingleSelection; }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The scope has to enclose the base call: QListWidget changes the selection, and so raises
        // itemSelectionChanged, inside it. The handlers for moving, releasing and keys below
        // follow the same rule.
        const detail::CUserInput::CScope user(m_input);
        QListWidget::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const detail::CUserInput::CScope user(m_input);
        QListWidget::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const detail::CUserInput::CScope user(m_input);
        QListWidget::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const detail::CUserInput::CScope user(m_input);
        QListWidget::keyPressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        QListWidget::mouseDoubleClickEvent(event);
        // The row comes from the pointer's place and not from the selection, so a double click on
        // the empty area below the last item notifies nothing.
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            CNotification notification;
            notification.code = Notification::DoubleClicked;
            notification.item = index.row();
            notification.point = {event->position().toPoint().x(), event->position().toPoint().y()};
            notification.button = MK_LBUTTON;
            detail::Notify(this, notification);
        }
    }

private:
    bool m_sorted;
    detail::CUserInput m_input;
};

// The cast is unchecked, so the widget has to be the CListBoxWidget that CListBox::Create
// attached; with another kind of widget the behaviour is undefined.
CListBoxWidget* List(QWidget* widget)
{
    return static_cast<CListBoxWidget*>(widget);
}

bool InRange(const CListBoxWidget* list, int index)
{
    return index >= 0 && index < list->count();
}

} // namespace

bool CListBox::Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id)
{
    auto* list = new CListBoxWidget(parent, style);
    detail::PlaceWidget(list, rect);
    Attach(list);
    SetDlgCtrlID(id);
    return true;
}

bool CListBox::Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id)
{
    return parent != nullptr && parent->GetWidget() != nullptr && Create(style, rect, parent->GetWidget(), id);
}

int CListBox::GetCount() const
{
    return List(Widget())->count();
}

int CListBox::GetCurSel() const
{
    const CListBoxWidget* list = List(Widget());
    // With several selections there is no single selected item, so the caret stands in for it,
    // whether or not that item is selected itself.
    if (list->IsMultiple()) {
        const int caret = list->currentRow();
        return caret >= 0 ? caret : LB_ERR;
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? LB_ERR : list->row(selected.front());
}

int CListBox::SetCurSel(int index)
{
    CListBoxWidget* list = List(Widget());
    if (list->IsMultiple() || index < -1 || index >= list->count())
        return LB_ERR;
    // Clearing answers LB_ERR too, so for index -1 that result does not mean a failure.
    if (index == -1) {
        list->clearSelection();
        return LB_ERR;
    }
    // ClearAndSelect moves the caret and the selection together, so GetCaretIndex answers the same
    // row afterwards.
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
    return index;
}

int CListBox::GetSel(int index) const
{
    const CListBoxWidget* list = List(Widget());
    if (!InRange(list, index))
        return LB_ERR;
    return list->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, bool select)
{
    CListBoxWidget* list = List(Widget());
    if (!list->IsMultiple() || index < -1 || index >= list->count())
        return LB_ERR;
    if (index == -1) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(select);
    } else {
        list->item(index)->setSelected(select);
    }
    return 0;
}

int CListBox::GetSelCount() const
{
    const CListBoxWidget* list = List(Widget());
    if (!list->IsMultiple())
        return LB_ERR;
    return static_cast<int>(list->selectedItems().size());
}

std::vector<int> CListBox::GetSelItems() const
{
    const CListBoxWidget* list = List(Widget());
    std::vector<int> items;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            items.push_back(i);
    }
    return items;
}

// The caller's array needs room for the smaller of maxItems and the number selected. With rows 1,
// 4, 6, 8 selected and maxItems 3, it receives 1, 4, 6 and the answer is 3.
int CListBox::GetSelItems(int maxItems, int* items) const
{
    if (!List(Widget())->IsMultiple())
        return LB_ERR;
    const std::vector<int> selected = GetSelItems();
    const int count = std::min(maxItems, static_cast<int>(selected.size()));
    std::copy_n(selected.begin(), std::max(count, 0), items);
    return count;
}

int CListBox::SelItemRange(bool select, int first, int last)
{
    CListBoxWidget* list = List(Widget());
    if (!list->IsMultiple() || !InRange(list, first) || !InRange(list, last))
        return LB_ERR;
    // The ends may come in either order: first 7 and last 4 cover rows 4, 5, 6 and 7. Rows outside
    // them keep their selection.
    for (int i = std::min(first, last); i <= std::max(first, last); ++i)
        list->item(i)->setSelected(select);
    return 0;
}

int CListBox::GetCaretIndex() const
{
    const int caret = List(Widget())->currentRow();
    return caret >= 0 ? caret : LB_ERR;
}

int CListBox::SetCaretIndex(int index, bool scroll)
{
    CListBoxWidget* list = List(Widget());
    if (!InRange(list, index))
        return LB_ERR;
    // NoUpdate moves the caret alone; the default would change the selection with it.
    list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    if (scroll)
        list->scrollToItem(list->item(index));
    return 0;
}

int CListBox::GetTopIndex() const
{
    const CListBoxWidget* list = List(Widget());
    // The item under a point just inside the corner is the top one, even when it is partly
    // scrolled away. An empty list has none there and answers 0.
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

int CListBox::SetTopIndex(int index)
{
    CListBoxWidget* list = List(Widget());
    if (!InRange(list, index))
        return LB_ERR;
    list->scrollToItem(list->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}

int CListBox::AddString(const std::string& text)
{
    CListBoxWidget* list = List(Widget());
    int index = list->count();
    // Binary search for the first item that sorts after the text, so equal texts stay in the order
    // they were added. Adding d to b, d, d, f: low 0 and high 4 give middle 2, not greater, so low
    // is 3; item 3 is greater, so high is 3 and d goes in at 3. This relies on the items already
    // being in order.
    if (list->IsSorted()) {
        int low = 0;
        int high = list->count();
        while (low < high) {
            const int middle = (low + high) / 2;
            if (CompareListText(FromQString(list->item(middle)->text()), text) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        index = low;
    }
    list->insertItem(index, ToQString(text));
    return index;
}

// Inserts at the index given even in a sorted box, so a text put out of order here upsets the
// search in AddString. An index equal to the count appends, as -1 does.
int CListBox::InsertString(int index, const std::string& text)
{
    CListBoxWidget* list = List(Widget());
    if (index == -1)
        index = list->count();
    if (index < 0 || index > list->count())
        return LB_ERR;
    list->insertItem(index, ToQString(text));
    return index;
}

int CListBox::DeleteString(int index)
{
    CListBoxWidget* list = List(Widget());
    if (!InRange(list, index))
        return LB_ERR;
    // takeItem only unlinks the item and hands it to the caller, so it must be deleted here. Later
    // items move up by one index.
    delete list->takeItem(index);
    return list->count();
}

void CListBox::ResetContent()
{
    List(Widget())->clear();
}

int CListBox::GetText(int index, std::string& text) const
{
    const CListBoxWidget* list = List(Widget());
    if (!InRange(list, index)) {
        text.clear();
        return LB_ERR;
    }
    // The length answered is that of the converted text, counted in chars of the std::string and
    // without a terminator.
    text = FromQString(list->item(index)->text());
    return static_cast<int>(text.size());
}

std::string CListBox::GetText(int index) const
{
    std::string text;
    GetText(index, text);
    return text;
}

int CListBox::GetTextLen(int index) const
{
    std::string text;
    return GetText(index, text);
}

int CListBox::FindString(int startAfter, const std::string& prefix) const
{
    const CListBoxWidget* list = List(Widget());
    // The flag after the text tells the shared search whether a prefix is enough (false) or the
    // whole text has to match (true, in FindStringExact). The lambda converts an item only when
    // the search asks for it.
    const int found = FindListText(list->count(), startAfter, prefix, false,
                                   [&](int i) { return FromQString(list->item(i)->text()); });
    return found >= 0 ? found : LB_ERR;
}

int CListBox::FindStringExact(int startAfter, const std::string& text) const
{
    const CListBoxWidget* list = List(Widget());
    const int found = FindListText(list->count(), startAfter, text, true,
                                   [&](int i) { return FromQString(list->item(i)->text()); });
    return found >= 0 ? found : LB_ERR;
}

int CListBox::SelectString(int startAfter, const std::string& prefix)
{
    if (List(Widget())->IsMultiple())
        return LB_ERR;
    const int found = FindString(startAfter, prefix);
    if (found >= 0)
        SetCurSel(found);
    return found;
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    CListBoxWidget* list = List(Widget());
    if (!InRange(list, index))
        return LB_ERR;
    // The value is stored with the item itself, so it moves along when items are inserted or
    // deleted before it.
    list->item(index)->setData(Qt::UserRole, QVariant::fromValue<quint64>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    const CListBoxWidget* list = List(Widget());
    // LB_ERR cast to DWORD_PTR has all bits set, so a stored value of that pattern looks the same
    // as a bad index. An item without data answers 0.
    if (!InRange(list, index))
        return static_cast<DWORD_PTR>(LB_ERR);
    return static_cast<DWORD_PTR>(list->item(index)->data(Qt::UserRole).value<quint64>());
}

} // namespace platform::ui

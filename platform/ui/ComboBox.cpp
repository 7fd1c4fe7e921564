// Combo boxes over QComboBox: sorted insertion, searches, item data, and notifications of the user's choices only.
#include "platform/ui/ComboBox.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListText.h"
#include "platform/ui/Text.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QValidator>

namespace platform::ui {

namespace {

// Puts a list-box style interface with integer indexes and CB_ERR results over a QComboBox. The
// widget class keeps the sorting and upper-case styles and turns the user's actions into
// notifications, while the CComboBox methods cast their window back to it and work on its items
// directly. Create must therefore have attached the widget before another method is called. Texts
// are converted at this border, to Qt's strings on the way in and back on the way out.
class CComboWidget : public QComboBox {
public:
    CComboWidget(QWidget* parent, std::uint64_t style)
        : QComboBox(parent), m_sorted((style & style::Sorted) != 0), m_upperCase((style & style::UpperCase) != 0)
    {
        const bool editable = (style & style::DropDownList) == 0;
        setEditable(editable);
        // Without this, pressing Enter in the edit line would add the typed text to the list.
        setInsertPolicy(QComboBox::NoInsert);
        setMaxVisibleItems(30);
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        if (editable) {
            // Qt's own completer would finish the user's words from the items; typed text has to
            // stay as typed.
            setCompleter(nullptr);
            if (m_upperCase)
                lineEdit()->setValidator(new detail::CUpperCaseValidator(lineEdit()));
            connect(lineEdit(), &QLineEdit::textEdited, this, &CComboWidget::OnTextEdited);
        }
        // Qt emits activated for a choice by the user only, so SetCurSel and SelectString change
        // the selection without a notification.
        connect(this, &QComboBox::activated, this, &CComboWidget::OnActivated);
    }

    bool IsSorted() const { return m_sorted; }
    bool IsUpperCase() const { return m_upperCase; }

    void showPopup() override
    {
        // Sent before the list opens, so a handler can still fill or change the items that are
        // about to show.
        detail::Notify(this, Notification::DropDown);
        QComboBox::showPopup();
    }

private:
    // Typing leaves no item selected; the text stays as typed.
    void OnTextEdited(const QString& text)
    {
        // Clearing the index also clears the edit line, so the text and cursor are saved and put
        // back. The blocker keeps the combo box's own signals quiet meanwhile, and setText does
        // not emit textEdited, so this slot is not entered again.
        if (currentIndex() >= 0) {
            const int cursor = lineEdit()->cursorPosition();
            const QSignalBlocker blocker(this);
            setCurrentIndex(-1);
            lineEdit()->setText(text);
            lineEdit()->setCursorPosition(cursor);
        }
        detail::Notify(this, Notification::Changed);
    }
    void OnActivated(int index)
    {
        CNotification notification;
        notification.code = Notification::SelectionChanged;
        notification.item = index;
        detail::Notify(this, notification);
    }

    bool m_sorted;
    bool m_upperCase;
};

} // namespace

bool CComboBox::Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id)
{
    auto* combo = new CComboWidget(parent, style);
    detail::PlaceWidget(combo, rect);
    Attach(combo);
    SetDlgCtrlID(id);
    return true;
}

bool CComboBox::Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id)
{
    return parent != nullptr && parent->GetWidget() != nullptr && Create(style, rect, parent->GetWidget(), id);
}

namespace {

CComboWidget* Combo(QWidget* widget)
{
    // The cast is unchecked: it holds only for a widget that Create made.
    return static_cast<CComboWidget*>(widget);
}

} // namespace

int CComboBox::GetCount() const
{
    return Combo(Widget())->count();
}

int CComboBox::GetCurSel() const
{
    const int index = Combo(Widget())->currentIndex();
    return index >= 0 ? index : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    CComboWidget* combo = Combo(Widget());
    // Index -1 is a valid request to clear the selection and is returned as it is. An index
    // outside the list clears the selection too, but answers CB_ERR.
    if (index < -1 || index >= combo->count()) {
        combo->setCurrentIndex(-1);
        return CB_ERR;
    }
    combo->setCurrentIndex(index);
    return index;
}

int CComboBox::AddString(const std::string& text)
{
    CComboWidget* combo = Combo(Widget());
    const std::string item = combo->IsUpperCase() ? UpperListText(text) : text;
    int index = combo->count();
    if (combo->IsSorted()) {
        // After the items that come before it or equal it.
        int low = 0;
        int high = combo->count();
        // Binary search for the first item that sorts after the new one. With A, C, C, D and a new
        // C, middle 2 (C) moves low to 3, middle 3 (D) moves high to 3, and the item goes in at 3,
        // behind its equals. The result is right only while the list is in order.
        while (low < high) {
            const int middle = (low + high) / 2;
            if (CompareListText(FromQString(combo->itemText(middle)), item) <= 0)
                low = middle + 1;
            else
                high = middle;
        }
        index = low;
    }
    combo->insertItem(index, ToQString(item));
    return index;
}

// Puts the item exactly where asked, even in a sorted box, so a caller who uses it there must keep
// the order that AddString's search relies on. The upper-case style still applies.
int CComboBox::InsertString(int index, const std::string& text)
{
    CComboWidget* combo = Combo(Widget());
    // Index -1 appends.
    if (index == -1)
        index = combo->count();
    if (index < 0 || index > combo->count())
        return CB_ERR;
    combo->insertItem(index, ToQString(combo->IsUpperCase() ? UpperListText(text) : text));
    return index;
}

int CComboBox::DeleteString(int index)
{
    CComboWidget* combo = Combo(Widget());
    if (index < 0 || index >= combo->count())
        return CB_ERR;
    combo->removeItem(index);
    // The answer is the number of items left, not the removed index.
    return combo->count();
}

void CComboBox::ResetContent()
{
    CComboWidget* combo = Combo(Widget());
    combo->clear();
    // The edit line may hold typed text that belongs to no item, so it is emptied as well.
    if (combo->isEditable())
        combo->clearEditText();
}

int CComboBox::GetLBText(int index, std::string& text) const
{
    const CComboWidget* combo = Combo(Widget());
    if (index < 0 || index >= combo->count()) {
        text.clear();
        return CB_ERR;
    }
    text = FromQString(combo->itemText(index));
    // The length is counted after the conversion from Qt's string, in bytes of the returned text.
    return static_cast<int>(text.size());
}

// A bad index gives an empty text here, the same as an item without text; the two-argument form
// tells them apart.
std::string CComboBox::GetLBText(int index) const
{
    std::string text;
    GetLBText(index, text);
    return text;
}

int CComboBox::GetLBTextLen(int index) const
{
    std::string text;
    return GetLBText(index, text);
}

int CComboBox::FindString(int startAfter, const std::string& prefix) const
{
    const CComboWidget* combo = Combo(Widget());
    // The false asks for a match on the beginning of an item; FindStringExact passes true to
    // compare whole texts.
    const int found = FindListText(combo->count(), startAfter, prefix, false,
                                   [&](int i) { return FromQString(combo->itemText(i)); });
    return found >= 0 ? found : CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, const std::string& text) const
{
    const CComboWidget* combo = Combo(Widget());
    const int found = FindListText(combo->count(), startAfter, text, true,
                                   [&](int i) { return FromQString(combo->itemText(i)); });
    return found >= 0 ? found : CB_ERR;
}

int CComboBox::SelectString(int startAfter, const std::string& prefix)
{
    const int found = FindString(startAfter, prefix);
    // When nothing matches, the current selection stays.
    if (found >= 0)
        Combo(Widget())->setCurrentIndex(found);
    return found;
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    CComboWidget* combo = Combo(Widget());
    if (index < 0 || index >= combo->count())
        return CB_ERR;
    combo->setItemData(index, QVariant::fromValue<quint64>(data));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    const CComboWidget* combo = Combo(Widget());
    if (index < 0 || index >= combo->count())
        return static_cast<DWORD_PTR>(CB_ERR);
    // An item that never had data set answers 0, as an empty QVariant converts to that.
    return static_cast<DWORD_PTR>(combo->itemData(index).value<quint64>());
}

void CComboBox::ShowDropDown(bool show)
{
    if (show)
        Combo(Widget())->showPopup();
    else
        Combo(Widget())->hidePopup();
}

bool CComboBox::GetDroppedState() const
{
    const CComboWidget* combo = Combo(Widget());
    return combo->view() != nullptr && combo->view()->isVisible();
}

bool CComboBox::LimitText(int maxChars)
{
    CComboWidget* combo = Combo(Widget());
    // Only an editable box has an edit line, so a pure drop-down list answers false.
    if (combo->lineEdit() == nullptr)
        return false;
    // Zero or a negative limit restores 32767, the default length of a QLineEdit.
    combo->lineEdit()->setMaxLength(maxChars > 0 ? maxChars : 32767);
    return true;
}

bool CComboBox::SetEditSel(int start, int end)
{
    QLineEdit* edit = Combo(Widget())->lineEdit();
    if (edit == nullptr)
        return false;
    detail::SelectText(*edit, start, end);
    return true;
}

void CComboBox::SetWindowText(const std::string& text)
{
    CComboWidget* combo = Combo(Widget());
    // An editable box takes any text and does not look for a matching item. A pure list can show
    // only its own items, so there the text selects the item that equals it, and an unknown text
    // changes nothing.
    if (combo->isEditable()) {
        combo->setEditText(ToQString(text));
        return;
    }
    const int found = FindStringExact(-1, text);
    if (found >= 0)
        combo->setCurrentIndex(found);
}

std::string CComboBox::GetWindowText() const
{
    const CComboWidget* combo = Combo(Widget());
    if (combo->isEditable())
        return FromQString(combo->currentText());
    // With nothing selected a pure list answers an empty text.
    return combo->currentIndex() >= 0 ? FromQString(combo->itemText(combo->currentIndex())) : std::string();
}

} // namespace platform::ui

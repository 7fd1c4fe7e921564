// The rich-text view over QTextEdit.
#include "platform/ui/RichEditView.h"

#include "platform/print/RichTextPrinter.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Text.h"

#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace platform::ui {

// Wraps a QTextEdit as a rich-text control and places it in a view that can copy, select all and
// print. CreateViewWidget makes the widget and hands it to m_control; the control's methods then
// reach it through Edit, whose unchecked cast relies on the attached widget being a QTextEdit. For
// printing, OnBeginPrinting creates m_printer, OnPrint uses it for each page and OnEndPrinting
// drops it.
QTextEdit* CRichEditCtrl::Edit() const
{
    return static_cast<QTextEdit*>(Widget());
}

void CRichEditCtrl::SetSel(int start, int end)
{
    QTextEdit* edit = Edit();
    QTextCursor cursor(edit->document());
    const int length = GetTextLength();
    // With 10 characters, SetSel(3, -1) selects 3 to 10, while SetSel(8, 2) leaves an empty
    // selection at 8.
    start = std::clamp(start, 0, length);
    end = end < 0 || end > length ? length : end;
    cursor.setPosition(start);
    cursor.setPosition(std::max(start, end), QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

void CRichEditCtrl::ReplaceSel(const std::string& text, bool)
{
    QTextEdit* edit = Edit();
    QTextCursor cursor = edit->textCursor();
    cursor.insertText(ToQString(text), edit->currentCharFormat());
    // textCursor returned a copy, so it is set back to leave the caret behind the inserted text.
    edit->setTextCursor(cursor);
}

void CRichEditCtrl::SetSelectionCharFormat(const CHARFORMAT& format)
{
    QTextCharFormat qformat;
    // The format is merged, so a property not set here, such as the family for an empty face name,
    // stays as it is in the text.
    if (!format.szFaceName.empty())
        qformat.setFontFamilies({ToQString(format.szFaceName), QStringLiteral("Liberation Mono"), QStringLiteral("monospace")});
    // 210 twips give 10.5 points; an integer divisor would lose the half.
    qformat.setFontPointSize(format.yHeight / 20.0);
    qformat.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    qformat.setFontItalic(format.italic);
    qformat.setFontUnderline(format.underline);
    qformat.setFontStrikeOut(format.strikeOut);
    if (!format.autoColour)
        qformat.setForeground(QColor(GetRValue(format.crTextColor), GetGValue(format.crTextColor), GetBValue(format.crTextColor)));
    QTextEdit* edit = Edit();
    QTextCursor cursor = edit->textCursor();
    cursor.mergeCharFormat(qformat);
    // ReplaceSel inserts with currentCharFormat, so this carries the format over to text inserted
    // next, even with nothing selected.
    edit->mergeCurrentCharFormat(qformat);
}

void CRichEditCtrl::SetReadOnly(bool readOnly)
{
    Edit()->setReadOnly(readOnly);
}

int CRichEditCtrl::GetTextLength() const
{
    // Qt counts the closing paragraph separator too: an empty document has a count of 1 and a
    // length of 0.
    return static_cast<int>(Edit()->document()->characterCount()) - 1;
}

void CRichEditCtrl::Copy()
{
    Edit()->copy();
}

void CRichEditCtrl::SetWindowText(const std::string& text)
{
    Edit()->setPlainText(ToQString(text));
}

std::string CRichEditCtrl::GetWindowText() const
{
    return FromQString(Edit()->toPlainText());
}

void CRichEditCtrl::AttachEdit(QTextEdit* edit)
{
    Attach(edit);
}

QTextDocument* CRichEditCtrl::GetDocument() const
{
    return Edit()->document();
}

CRichEditView::CRichEditView()
{
    AddCommand(ID_EDIT_COPY, [this] { m_control.Copy(); });
    AddCommand(ID_EDIT_SELECT_ALL, [this] { m_control.SelectAll(); });
}

CRichEditView::~CRichEditView() = default;

void CRichEditView::OnUpdate(CView*, LPARAM, CObject*)
{
}

void CRichEditView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    QTextDocument* document = m_control.GetDocument();
    if (document == nullptr)
        return;
    m_printer = std::make_unique<platform::print::CRichTextPrinter>(*document, m_margins);
    pInfo->SetMaxPage(static_cast<unsigned>(m_printer->Paginate(*pDC)));
}

void CRichEditView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Null when OnBeginPrinting found no document.
    if (m_printer != nullptr)
        m_printer->PrintPage(*pDC, static_cast<int>(pInfo->m_nCurPage));
}

void CRichEditView::OnEndPrinting(CDC*, CPrintInfo*)
{
    m_printer.reset();
}

QWidget* CRichEditView::CreateViewWidget(QWidget* parent)
{
    auto* edit = new QTextEdit(parent);
    edit->setAcceptRichText(false);
    edit->setLineWrapMode(QTextEdit::NoWrap);
    edit->setReadOnly((GetStyle() & ES_READONLY) != 0);
    // Comes after setReadOnly, which sets these flags itself; the keyboard flag lets the user
    // select text without a mouse.
    if (edit->isReadOnly())
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_control.SetDlgCtrlID(GetDlgCtrlID());
    m_control.AttachEdit(edit);
    return edit;
}

} // namespace platform::ui

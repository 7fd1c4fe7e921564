// The rich-text view: a document's text in a rich-text control, read-only when its style says so, with copy and select-all.
#pragma once

#include "platform/ui/View.h"

#include <memory>
#include <string>

class QTextDocument;
class QTextEdit;

namespace platform::print {
class CRichTextPrinter;
}

namespace platform::ui {

// The character format of a selection: face, height in twips (1/20 point),
// effects and colour (automatic: the window's text colour).
struct CHARFORMAT {
    std::string szFaceName{};
    int yHeight{200};
    bool bold{false};
    bool italic{false};
    bool underline{false};
    bool strikeOut{false};
    bool autoColour{true};
    COLORREF crTextColor{0};
};

// The control of a rich-text view. Positions count characters; texts are Windows-1252.
class CRichEditCtrl : public CWnd {
public:
    using CWnd::CWnd;

    // end -1: to the end.
    void SetSel(int start, int end);
    // Replaces the selection with the text, in the format set for the selection.
    void ReplaceSel(const std::string& text, bool canUndo = false);
    void SetSelectionCharFormat(const CHARFORMAT& format);
    void SetReadOnly(bool readOnly = true);
    int GetTextLength() const;
    void Copy();
    void SelectAll() { SetSel(0, -1); }
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
    QTextDocument* GetDocument() const;
    // The view gives its control here.
    void AttachEdit(QTextEdit* edit);

private:
    QTextEdit* Edit() const;
};

// ES_READONLY in the style (PreCreateWindow) makes the text read-only. The
// view handles Copy (57634) and Select All (57642). It prints and previews the
// control's text in pages between the print margins, twips from the paper's
// edges: OnBeginPrinting lays the text out on the printer and sets the last
// page, OnPrint prints the page.
class CRichEditView : public CView {
public:
    CRichEditView();
    ~CRichEditView() override;

    CRichEditCtrl& GetRichEditCtrl() { return m_control; }
    void SetMargins(const CRect& twips) { m_margins = twips; }
    const CRect& GetMargins() const { return m_margins; }
    // Default: nothing; the control draws itself.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    CRichEditCtrl m_control;
    CRect m_margins{};
    std::unique_ptr<platform::print::CRichTextPrinter> m_printer;
};

} // namespace platform::ui

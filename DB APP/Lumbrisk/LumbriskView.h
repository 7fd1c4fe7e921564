// The Lumbrisk list view: one line per result row, Copy Data, and the list's printing by pages.
#pragma once

#include "platform/print/ListPrinter.h"
#include "platform/ui/ListView.h"

#include <iosfwd>
#include <string>

namespace lumbrisk {

class CLumbriskDoc;

class CLumbriskView : public platform::ui::CListView {
public:
    CLumbriskView();
    ~CLumbriskView() override;

    CLumbriskDoc* GetDocument() const;

    void OnInitialUpdate() override;
    // Hint 100 (and only that) rebuilds the list from the document.
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;
    void ClearList();
    void FillList();
    // The headings and the lines, each cell followed by a TAB, every line by CR LF.
    void WriteListText(std::ostream& out) const;
    std::string ListText() const;
    void OnCopyData();
    bool HasLines() const;
    // The text shown in the place of the lines of a list that has none (why the
    // batch gave no row); empty while it shows none.
    std::string GetNoRowsText() const;
    const platform::print::CListPrinter& GetListPrinter() const { return m_printer; }

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnBeginPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnPrint(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnEndPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;

private:
    class CNoRowsText;

    void ConfigurePrinter();

    platform::print::CListPrinter m_printer;
    CNoRowsText* m_noRows{nullptr}; // a child of the list's viewport, made at the first update
};

} // namespace lumbrisk

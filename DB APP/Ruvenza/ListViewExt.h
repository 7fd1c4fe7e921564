// The list pane of every Ruvenza child window: a report list with one mark per row, marked rows yellow with red text.
#pragma once

#include "platform/ui/Colour.h"
#include "platform/ui/ListView.h"

#include <string>
#include <vector>

namespace ruvenza {

// The whole-row highlight up to the window's right edge, the end ellipsis,
// the alignment kept only for texts that fit, and the repaint when the focus
// comes and goes are the report list's own drawing; this view adds the row
// marks. A marked row has the selection colours while it is selected and
// the list has the focus, else yellow with red text. Callers append exactly
// one mark per row they add, in row order, and clear the marks with the rows.
class CListViewExt : public platform::ui::CListView {
public:
    CListViewExt();

    // A left-aligned column at the index, as wide as its heading in the list's font and 15 pixels.
    void AddColumn(const std::string& heading, int column);
    // Column 0 inserts the row with that text; other columns set the row's text there.
    void AddItem(int row, int column, const std::string& text);
    // The mark of the next row; answers its index.
    int AddRowMark(bool marked);
    // A row without a mark is unmarked.
    bool IsRowMarked(int row) const;
    void ClearRowMarks() { RowMarks.clear(); }
    // Every row, mark and column.
    void DeleteAll();

    std::vector<bool> RowMarks;
    bool FullRowSelection{false};
    bool SelectionToClientWidth{true};
    int ClientWidth{0};
    int StateImageOffset{0};
    platform::ui::COLORREF TextColour;
    platform::ui::COLORREF TextBackColour;
    platform::ui::COLORREF BackColour;

    static constexpr platform::ui::COLORREF kMarkBackColour = platform::ui::RGB(255, 255, 0);
    static constexpr platform::ui::COLORREF kMarkTextColour = platform::ui::RGB(255, 0, 0);

    void OnInitialUpdate() override;
    void OnSize(platform::ui::UINT nType, int cx, int cy) override;

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    bool OnChildNotify(platform::ui::CNotification& notification) override;
};

} // namespace ruvenza

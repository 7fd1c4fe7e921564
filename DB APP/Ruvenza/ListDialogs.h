// The dialogs a listing opens: the range of tests to search (137) and the test information of the listed channels (140).
#pragma once

#include "platform/ui/Dialog.h"

#include <array>
#include <string>
#include <vector>

namespace platform::ui {
class CListCtrl;
class CSliderCtrl;
} // namespace platform::ui

namespace ruvenza {

// A left-aligned column at the index, as wide as its heading in the list's font and 15 pixels.
void AddListColumn(platform::ui::CListCtrl& list, const std::string& heading, int column);
// Column 0 inserts the row with that text; other columns set the row's text there.
void AddListItem(platform::ui::CListCtrl& list, int row, int column, const std::string& text);

// "Select Number Range for Tests": the slider runs from 0 to the total and
// proposes 200; the limit is the slider's position at the last release of the
// mouse button (keys move the handle but leave the limit). No Cancel button:
// Escape and the close box cancel.
class CRangeSelection : public platform::ui::CDialog {
public:
    explicit CRangeSelection(platform::ui::CWnd* parent = nullptr);

    std::string m_strNote{"Note"};
    int m_nTotal{0};
    int m_nLimit{0};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;

private:
    void OnSliderReleased();
    platform::ui::CSliderCtrl* m_pSlider{nullptr};
};

// "Test Information Related to Listed Instrumentation Information": one row
// per entry of Columns[0]; the columns by DatabaseKind (0 BIODB, 1 COMDB,
// 2 VEHDB). A list shorter than Columns[0] gives empty cells.
class CRelatedTestInfo : public platform::ui::CDialog {
public:
    explicit CRelatedTestInfo(platform::ui::CWnd* parent = nullptr);

    // The headings of a kind, in column order.
    static std::vector<std::string> Headings(int kind);

    int DatabaseKind{0};
    // L0 .. L10: test, title, reference, date, performer, configuration,
    // closing speed, impact angle, test or occupant type, curves, comment.
    std::array<std::vector<std::string>, 11> Columns;
    // One character per row, vehicle tests only.
    std::vector<char> MmeList;

protected:
    bool OnInitDialog() override;

private:
    void SetupColumns();
    std::string Cell(std::size_t list, std::size_t row) const;
};

} // namespace ruvenza

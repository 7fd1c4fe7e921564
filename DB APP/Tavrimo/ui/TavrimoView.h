// The Tavrimo view: the values grid over its whole client area, filled from the document after every evaluation.
#pragma once

#include "DB APP/Tavrimo/ui/TavrimoGrid.h"

#include "platform/ui/View.h"

#include <memory>

class YqBelvantis;

namespace tavrimo {

class CTavrimoDoc;

// The grid shows, top to bottom: two rows naming the test and the occupant,
// the column titles, one row per criterion of the document's list (its name,
// its share of the reference drawn as a bar, its value and its reference with
// units; a criterion that was not computed shows none of them) and one row
// per note. Heading cells whose records are missing stay empty and the
// failure becomes an "Error: " message of the document.
class CTavrimoView : public platform::ui::CView {
public:
    CTavrimoView();
    ~CTavrimoView() override;

    CTavrimoDoc* GetDocument() const;
    CTavrimoGrid& GetGrid() { return m_grid; }
    const CTavrimoGrid& GetGrid() const { return m_grid; }

    // ClearGrid, FillValuesGrid, AddCriterionRows and AddNoteRows with painting suspended.
    void RefreshGrid();
    void ClearGrid();
    void FillValuesGrid();
    void AddCriterionRows();
    void AddNoteRows();

    // The criterion of the grid's row, nullptr on a heading or note row.
    std::shared_ptr<YqBelvantis> GetCriterionOfRow(long row) const;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;
    void OnSize(platform::ui::UINT type, int cx, int cy) override;

private:
    long AppendRow(int height, const char* marker);
    void SetHeading(int col, long row, const std::string& text);
    void FillBioHeading();
    void FillVehicleHeading();

    CTavrimoGrid m_grid;
};

} // namespace tavrimo

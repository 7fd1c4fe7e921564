// The Tavrimo view: the values grid over its whole client area, filled from the document after every evaluation.
#pragma once

#include "DB APP/Tavrimo/ui/TavrimoGrid.h"

#include "platform/ui/View.h"

#include <memory>
#include <string>
#include <vector>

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

    // File Open: the test selection (vehicle and biomechanics tests), the
    // occupant, the main frame told (WM_FILL_PICKERS), the evaluation.
    // Cancelling the selection changes nothing.
    void OnFileOpen();
    // Batch Processing: the occupants ticked in the batch selection evaluated
    // in turn on the batch's own state under a progress dialog, then the
    // messages and the results dialog (each only when not empty). The
    // document's evaluation and the grid stay as they were.
    void OnBatchProcessing();
    // Evaluates the document's occupant, shows its messages and refills the grid.
    void EvaluateTest();

    void OnOptions();
    void OnTruncateOptions();
    void OnPathOption();
    void OnInjurySelection();
    void OnInjuryDetails();
    void OnErrorMessages();
    void OnCopyValuesHtml();
    void OnCopyDetailsHtml();

    // WM_LAUNCH_CRITERION_PROGRAM: the program of criterion k (1-based) for
    // the document's test, only for a test from the database. A criterion
    // whose signals were not all found is not started; the user is told.
    platform::ui::LRESULT OnLaunchCriterionProgram(platform::ui::WPARAM k, platform::ui::LPARAM);
    // Starts the program found in the spawn path with the arguments (a list,
    // no shell); a program that cannot be found or started is told.
    void LaunchProgram(const std::string& program, const std::vector<std::string>& arguments);

    void OnDraw(platform::ui::CDC* pDC) override;
    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnBeginPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnPrint(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnEndPrinting(platform::ui::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;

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
    bool HasCriteria() const;
    bool IsIdle() const;
    bool IsCriterionRowCurrent() const;
    void CopyHtml(const std::string& table);
    long AppendRow(int height, const char* marker);
    void SetHeading(int col, long row, const std::string& text);
    void FillBioHeading();
    void FillVehicleHeading();

    CTavrimoGrid m_grid;
    bool m_printing{false};
    int m_printPage{0};
};

} // namespace tavrimo

// The dialogs of a batch evaluation: its progress while it runs and the grid of its results afterwards.
#pragma once

#include "DB APP/Tavrimo/evaluation/BatchRun.h"
#include "DB APP/Tavrimo/ui/BatchGrid.h"

#include "platform/ui/Dialog.h"
#include "yqres/common/ResizeDlg.h"

#include <memory>
#include <string>
#include <vector>

namespace tavrimo {

// Dialog 145, "Batch Processing", modeless and without buttons: a smooth bar
// (1029) and a centred text (1030). Its owner creates it, drives it and destroys it.
class CBatchProcess : public platform::ui::CDialog {
public:
    explicit CBatchProcess(platform::ui::CWnd* parent = nullptr);
    ~CBatchProcess() override;

    // The bar's range for that many entries (scaled past 65535), step 1, and "Test %d - 0%".
    void Start(int total, int firstTestNumber);
    // After an entry: the bar at done of total, "Test Number: %d - %d % Total: %d".
    void Advance(int testNumber, int done, int total);
    std::string GetProgressText() const;
    int GetProgressPosition() const;
    // Handles waiting events up to that many times, so that the windows stay drawn.
    static void PumpMessages(int times);
};

// Dialog 144, "Batch Processing Results:", resizable and modal: one row per
// result, identifying columns (TSTNO, OCCTYP, DUMSIZ, and for a vehicle batch
// SENLOC, MAKE, MODEL, YEAR), then one column per criterion name with the
// value (3 decimals) coloured by its share of the reference. A double click
// on a value starts its criterion's program from the spawn folder, for a
// batch whose source is the database (source kind 1).
class CBatchResults : public CResizeDlg {
public:
    using Results = std::vector<std::shared_ptr<CBatchResult>>;

    explicit CBatchResults(platform::ui::CWnd* parent = nullptr);
    ~CBatchResults() override;

    void SetDatabaseKind(int kind) { m_databaseKind = kind; }
    void SetResults(Results results) { m_results = std::move(results); }
    void SetCriterionNames(std::vector<std::string> names) { m_criterionNames = std::move(names); }
    // The batch's own source choice (1 database, 2 web, 3 local files).
    void SetSourceKind(int kind) { m_sourceKind = kind; }
    void SetSpawnPath(const std::string& path) { m_spawnPath = path; }

    // The first criterion column: 3 for biomechanics (4), 7 for vehicles (256), else 1.
    static int FirstCriterionColumn(int databaseKind);

    CBatchGrid& GetGrid() { return m_grid; }

    // WM_LAUNCH_BATCH_CRITERION: the program of the row's result named by the column's heading.
    platform::ui::LRESULT OnLaunchCriterion(platform::ui::WPARAM col, platform::ui::LPARAM row);
    // The program found in the spawn folder, started with the arguments as a list; a failure is told.
    void StartProgram(const std::string& program, const std::vector<std::string>& arguments);

protected:
    bool OnInitDialog() override;

private:
    void FillGrid();
    void SetUpLayout();

    int m_databaseKind{0};
    int m_sourceKind{0};
    std::string m_spawnPath;
    Results m_results;
    std::vector<std::string> m_criterionNames;
    CBatchGrid m_grid;
};

} // namespace tavrimo

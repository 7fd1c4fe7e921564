// The Lumbrisk document: a batch of tests chosen by test number, its load-cell curves and their result rows.
#pragma once

#include "DB APP/Lumbrisk/evaluation/LumbriskEvaluation.h"
#include "platform/ui/Document.h"

#include <memory>
#include <string>
#include <vector>

namespace yqres {
class CBatchTestNumbers;
}

namespace lumbrisk {

// Open runs the batch test-number dialog (vehicle, component and
// biomechanics databases); Cancel keeps what was there. Every confirmed Open
// replaces curves, titles and rows and tells the views with hint 100. Only
// vehicle tests are read; a batch of another database is told so. A batch
// that gives no row keeps why, for the list to show in the place of its lines.
class CLumbriskDoc : public platform::ui::CDocument {
public:
    CLumbriskDoc();
    ~CLumbriskDoc() override;

    void OnOpen();
    void ResetResults();
    void BuildColumnTitles();
    void LoadLoadCellCurves();
    void EvaluateCurves();
    bool HasResults() const { return !m_curves.empty(); }
    bool CanShowTestSpecification() const;
    void ShowTestSpecification();
    void ShowUdsSpecification();

    const std::shared_ptr<yqres::CBatchTestNumbers>& GetBatchDialog() const { return m_batch; }
    int GetDatabaseKind() const { return m_databaseKind; }
    const std::vector<std::string>& GetColumnTitles() const { return m_titles; }
    const local_app::RowList& GetRows() const { return m_rows; }
    const local_app::CurveList& GetCurves() const { return m_curves; }
    // Why the last Open gave no row, a sentence a line; empty when it gave rows or before the first Open.
    const std::string& GetNoRowsText() const { return m_noRowsText; }

private:
    std::shared_ptr<yqres::CBatchTestNumbers> m_batch;
    int m_databaseKind{2};
    local_app::CurveList m_curves;
    std::vector<std::string> m_titles;
    local_app::RowList m_rows;
    std::string m_noRowsText;
};

} // namespace lumbrisk

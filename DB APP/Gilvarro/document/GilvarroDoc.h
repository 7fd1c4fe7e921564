// Gilvarro's document: the batch test-number dialog it keeps, the open batch, and the commands on it.
#pragma once

#include "DB APP/Gilvarro/core/GilvarroBatch.h"
#include "platform/ui/Document.h"
#include "yqres/plot/view/PlotView.h"

#include <cstdint>
#include <memory>

namespace yqres {
class CBatchTestNumbers;
}

namespace gilvarro {

// File Open shows the batch dialog (mask 276) and opens the batch of the
// database it chose; the views then hear hint 120. A cancelled dialog, or a
// database that is not biomechanics, component or vehicle, changes nothing
// and sends no hint. The loads show the channels they had to leave out in the
// error and warning messages dialog afterwards.
class CGilvarroDoc : public platform::ui::CDocument, public yqres::IPlotSource {
public:
    static constexpr platform::ui::LPARAM kHintBatchOpened = 120;
    static constexpr platform::ui::LPARAM kHintSignalsChanged = 100;
    static constexpr int kTestTypes = 276;

    CGilvarroDoc();
    ~CGilvarroDoc() override;

    void OnFileOpen();

    bool HasSignals() const { return m_batch.HasSignals(); }
    // The test specification of the batch's tests through the dialog's agent.
    bool CanShowTestSpecification() const;
    void OnUpdateTestSpecification(platform::ui::CCmdUI* pCmdUI);
    void OnTestSpecification();

    // The selection's signals read through the batch dialog's agent.
    void LoadBioSignals();
    void LoadComSignals();
    void LoadVehSignals();
    void BuildPlotArrays() { m_batch.BuildPlotArrays(); }
    void UpdateTitles() { m_batch.UpdateTitles(); }

    const std::shared_ptr<yqres::CBatchTestNumbers>& GetBatchDialog() const { return m_batchDialog; }
    CGilvarroBatch& GetBatch() { return m_batch; }
    const CGilvarroBatch& GetBatch() const { return m_batch; }
    int GetDatabaseCode() const { return m_batch.GetDatabaseCode(); }
    // The chart of the chart pane, 0 while there is none (the view keeps it here).
    std::uint64_t m_chartHandle{0};

    // What the chart pane draws.
    std::uint64_t& ChartHandle() override { return m_chartHandle; }
    const yqres::CPlotArrays& PlotArrays() const override { return m_batch.GetPlotArrays(); }
    const yqres::CPlotTitles& PlotTitles() const override { return m_batch.GetTitles(); }

private:
    void ShowLoadMessages();

    std::shared_ptr<yqres::CBatchTestNumbers> m_batchDialog;
    CGilvarroBatch m_batch;
};

} // namespace gilvarro

// The Belvantis document: the batch, the chosen criterion type, one result per selected occupant, messages and options.
#pragma once

#include "platform/ui/Document.h"
#include "yqres/common/SpawnPath.h"
#include "yqres/selection/BatchSelected.h"
#include "yqres/selection/BatchSelection.h"

#include <memory>
#include <string>
#include <vector>

class YqBelvantis;

namespace yq {
class CNSignal;
}

namespace belvantis {

// Every rebuild of the results runs the same way: results and messages
// cleared, BuildResults, ComputeResults, the views refreshed (hint 120), the
// messages shown. No error leaves the document: each becomes message lines.
// While a batch is computed (its progress window pumps the events) the
// commands that would rebuild the results are refused, so the loop never
// walks a list that was replaced.
class CBelvantisDoc : public platform::ui::CDocument {
public:
    using Results = std::vector<std::shared_ptr<YqBelvantis>>;

    CBelvantisDoc();
    ~CBelvantisDoc() override;

    // File Open: the criterion type (first time only), the batch, the results.
    void OnFileOpen();
    // A new document: no criterion chosen, no batch, no results, the options and margins at their start values.
    void DeleteContents() override;
    // The messages in the error dialog; nothing when there are none.
    void ShowErrorMessages();
    void RefreshViews();
    bool CanShowTestSpecification() const;
    void ShowTestSpecification();
    bool CanShowUdsSpecification() const { return false; }
    void OnPageMarginSetup();

    // A fresh criterion of the chosen type (the hip criterion asks its flip question once per batch).
    std::shared_ptr<YqBelvantis> CreateCriterion();
    void BuildResults();
    void ComputeResults();
    // Results and messages cleared, then built, computed, shown; refused while a batch is computed.
    void Recompute();
    bool IsComputing() const { return m_computing; }

    // ---- what the frame and the view read and set
    yqres::CBatchSelection& GetBatchSelection() { return *m_batchSelection; }
    const yqres::CBatchSelection& GetBatchSelection() const { return *m_batchSelection; }
    const Results& GetCatalogue() const { return m_catalogue; }
    Results& GetResults() { return m_results; }
    const Results& GetResults() const { return m_results; }
    std::vector<std::string>& GetMessages() { return m_messages; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    int GetCriterionId() const { return m_criterionId; }
    void SetCriterionId(int id) { m_criterionId = id; }
    bool IsCriterionChosen() const { return m_criterionChosen; }
    int GetTestType() const { return m_testType; }
    const std::vector<std::shared_ptr<yqres::CBatchSelected>>& GetSelectedOccupants() const { return m_selected; }
    bool GetOutOfPosition() const { return m_outOfPosition; }

    bool m_acceptQuestionable{false};
    bool m_maxTimeOn{false};
    bool m_minTimeOn{false};
    double m_maxTime{0.0};
    double m_minTime{0.0};
    yqres::CSpawnPath m_spawnPathDialog;
    std::string m_spawnPath;
    bool m_hipAsked{false};
    bool m_hipFlip{false};
    // Printing margins in millimetres.
    int m_leftMargin{25};
    int m_rightMargin{0};
    int m_topMargin{12};
    int m_bottomMargin{0};

private:
    void BuildAndCompute();
    void ComputeAll(const std::vector<std::shared_ptr<yq::CVehicleTest>>& vehicleTests,
                    const std::vector<std::shared_ptr<yq::CBioTest>>& bioTests);

    std::shared_ptr<yqres::CBatchSelection> m_batchSelection;
    int m_testType{2};
    std::vector<std::shared_ptr<yq::CNSignal>> m_udsChannels;
    std::vector<std::shared_ptr<yqres::CBatchSelected>> m_selected;
    Results m_catalogue;
    Results m_results;
    std::vector<std::string> m_messages;
    bool m_outOfPosition{false};
    bool m_criterionChosen{false};
    int m_criterionId{0};
    bool m_computing{false};
};

} // namespace belvantis

// The one document of Tavrimo: the evaluation of the chosen occupant, the spawn path and the dialogs it shows.
#pragma once

#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "platform/ui/Document.h"
#include "yqres/common/SpawnPath.h"

#include <memory>
#include <string>

namespace yqres {
class CBatchSelection;
class CDataSelection;
} // namespace yqres

namespace tavrimo {

// The evaluation's state and pipeline (CTavrimoEvaluation) in a document,
// with the test selection that chooses source and test and owns the agent.
// The test comes in through OpenTest, which the view calls with the agent and
// test that the user chose in the test selection.
class CTavrimoDoc : public platform::ui::CDocument, public CTavrimoEvaluation {
public:
    CTavrimoDoc();
    ~CTavrimoDoc() override;

    // The messages in the error dialog; nothing without messages.
    void ShowErrorMessages();
    // An empty "UDS File Specification" sheet.
    void ShowUdsSpecification();
    // The test specification of the selection's loaded test (vehicle or biomechanics); nothing for other types.
    void ShowTestSpecification();
    // Whether the test selection holds an agent and a loaded test of the document's test type.
    bool HasLoadedTest() const;

    yqres::CDataSelection& GetDataSelection() { return *m_dataSelection; }
    const yqres::CDataSelection& GetDataSelection() const { return *m_dataSelection; }

    // The batch selection; its source stays chosen from one batch to the next.
    yqres::CBatchSelection& GetBatchSelection() { return *m_batchSelection; }
    // While a batch runs, the commands that would change the document refuse.
    bool IsBatchRunning() const { return m_batchRunning; }
    void SetBatchRunning(bool running) { m_batchRunning = running; }

    yqres::CSpawnPath& GetSpawnPathDialog() { return m_spawnPathDialog; }
    const std::string& GetSpawnPath() const { return m_spawnPath; }
    void SetSpawnPath(const std::string& path) { m_spawnPath = path; }

private:
    std::shared_ptr<yqres::CDataSelection> m_dataSelection;
    std::shared_ptr<yqres::CBatchSelection> m_batchSelection;
    bool m_batchRunning{false};
    yqres::CSpawnPath m_spawnPathDialog;
    std::string m_spawnPath;
};

} // namespace tavrimo

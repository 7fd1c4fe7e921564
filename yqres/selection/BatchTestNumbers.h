// The batch test-number dialog: one database, many test numbers typed, picked or read from a list file, and the tests loaded.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTip.h"
#include "yq/agents/DataAgent.h"
#include "yqres/selection/BatchSource.h"
#include "yqres/selection/TestNumberPickers.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace yq {
class CBioTest;
class CComTest;
class CDatabase;
class CVehicleTest;
} // namespace yq

namespace yqres {

// Dialog 3047. A document builds one and shows it on each File Open:
//
//   batch.SetTestTypes(CDatabase::kBiomechanics + CDatabase::kComponent + CDatabase::kVehicle);
//   if (batch.DoModal() == IDCANCEL) return;
//   switch (batch.GetDatabase()->GetDatabase()) { case 256: tests = batch.GetVehicleTests(); ... }
//   agent = batch.GetDataAgent();   // reads the channels later
//
// The first showing runs the source selection (3009), which makes the agent;
// a batch needs a database or the web service, so local files are refused
// there and asked again, and its Cancel ends this dialog with IDCANCEL. IDOK
// means the chosen numbers were loaded, in the order they were added (a number
// added twice is loaded twice), into the list of the database's code; tests
// that could not be loaded are missing from it and their agent texts were shown
// in one error box. Callers that want another order sort what they get. The
// agent, the database, the loaded lists and the pickers' test lists stay with
// the object between showings; each showing starts with empty number lists.
// The profile section "Settings" keeps "Selection" (written by the source
// selection) and "Database" (written by OK).
class CBatchTestNumbers : public platform::ui::CDialog {
public:
    using BioTests = std::vector<std::shared_ptr<yq::CBioTest>>;
    using ComTests = std::vector<std::shared_ptr<yq::CComTest>>;
    using VehicleTests = std::vector<std::shared_ptr<yq::CVehicleTest>>;

    explicit CBatchTestNumbers(platform::ui::CWnd* parent = nullptr);
    ~CBatchTestNumbers() override;

    // Databases offered: 4 biomechanics, 16 component, 256 vehicle, 65536 crash avoidance, added together.
    void SetTestTypes(int mask) { m_testTypes = mask; }
    int GetTestTypes() const { return m_testTypes; }
    // 1 database, 2 web, 3 local files, 4 unknown; each showing reads it from the profile.
    void SetSelection(int selection) { m_selection = selection; }
    int GetSelection() const { return m_selection; }
    // Another way of choosing the source, for a program that has its own; the
    // refusal of local files holds for it too. Empty (the default): the dialog 3009.
    void SetSourceSelector(BatchSourceSelector selector) { m_sourceSelector = std::move(selector); }

    std::shared_ptr<yq::CDataAgent> GetDataAgent() const { return m_dataAgent; }
    void SetDataAgent(std::shared_ptr<yq::CDataAgent> agent) { m_dataAgent = std::move(agent); }
    std::shared_ptr<yq::CDatabase> GetDatabase() const { return m_database; }
    void SetDatabase(std::shared_ptr<yq::CDatabase> database);

    // The tests the last OK loaded for that database (each list is emptied only by an OK on its database).
    const BioTests& GetBioTests() const { return m_bioTests; }
    const ComTests& GetComTests() const { return m_comTests; }
    const VehicleTests& GetVehicleTests() const { return m_vehicleTests; }
    // The names Lumbrisk and Opralind use: the vehicle and the component tests.
    const VehicleTests& GetTestNumbers() const { return m_vehicleTests; }
    const ComTests& GetTestList() const { return m_comTests; }
    // The numbers OK loads, in the order they were added.
    const std::vector<int>& GetChosenNumbers() const { return m_chosen; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ReadSelection();
    void InitDatabase();
    // false when the user cancelled the source selection (the dialog has ended).
    bool RunSourceSelection();
    void FillDatabaseCombo();
    void SetPrompts();
    void ShowSelectionCaption();
    void AddToolTips();
    void SetArrowIcons();
    void SaveDatabase();

    void OnSelChangeDatabase();
    void OnChangeSourceSelection();
    void OnMakeModelYear();
    template <class Picker>
    bool LoadTestList(Picker& picker, int databaseCode);
    template <class Picker>
    void PickTest(Picker& picker, int databaseCode);
    void AddTestNumber(int number);
    void OnData();
    void FillAvailableTests();
    void OnAddAll();
    void OnAdd();
    void OnRemove();
    void OnRemoveAll();
    void OnReadList();
    void OnWriteList();
    void ReadList(const std::filesystem::path& file);
    void WriteList(const std::filesystem::path& file);
    void OnOkButton();
    void ShowError(const std::string& text);

    int m_testTypes{65812};
    int m_selection{3};
    std::string m_section{"Settings"};
    std::string m_databaseKey{"Database"};
    std::string m_selectionKey{"Selection"};
    std::shared_ptr<yq::CDataAgent> m_dataAgent;
    std::shared_ptr<yq::CDatabase> m_database;
    std::vector<int> m_chosen;
    BioTests m_bioTests;
    ComTests m_comTests;
    VehicleTests m_vehicleTests;
    CDABioTNDlg m_bioPicker;
    CDAComTNDlg m_comPicker;
    CDAVehTNDlg m_vehPicker;
    yq::CDataAgent::BioListFilter m_bioListFilter;
    yq::CDataAgent::ComListFilter m_comListFilter;
    yq::CDataAgent::VehListFilter m_vehListFilter;
    BatchSourceSelector m_sourceSelector;
    platform::ui::CPPToolTip m_toolTip;
};

} // namespace yqres

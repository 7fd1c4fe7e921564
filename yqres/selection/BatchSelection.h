// The batch test selection dialog: tests typed or read from a list file, loaded through the data agent, one row per occupant.
#pragma once

#include "platform/ui/ToolTip.h"
#include "yqres/common/NEdit.h"
#include "yqres/common/ResizeDlg.h"
#include "yqres/selection/BatchSelected.h"
#include "yqres/selection/BatchSelectionGrid.h"
#include "yqres/selection/BatchSource.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace yq {
class CBioTest;
class CDataAgent;
class CDatabase;
class CDirectory;
class CVehicleTest;
namespace zorvadb {
class CCodes;
}
} // namespace yq

namespace yqres {

// What a program that computes the ticked occupants tells the user when the batch selection was closed with OK and
// no occupant ticked.
inline constexpr const char* kNoOccupantSelected =
    "No occupant was selected.\nTick the rows of the occupants to compute in the batch selection.";

// Modal, vertically resizable dialog 3030. The caller sets the database mask,
// runs DoModal and, after IDOK, reads the checked rows (GetSelectedTests), the
// tests loaded meanwhile, the agent and the database. The dialog chooses its
// source itself with the source selection dialog (3009), which it runs at the
// first opening and on Change Source Selection; local files are refused there.
// Its source survives between runs of the same object. Every failure is shown
// in a message box and leaves the dialog open; a cancelled source selection
// ends it with IDCANCEL.
class CBatchSelection : public CResizeDlg {
public:
    using SelectedList = std::vector<std::shared_ptr<CBatchSelected>>;
    using VehicleTests = std::vector<std::shared_ptr<yq::CVehicleTest>>;
    using BioTests = std::vector<std::shared_ptr<yq::CBioTest>>;

    explicit CBatchSelection(platform::ui::CWnd* parent = nullptr);
    ~CBatchSelection() override;

    void SetDatabaseMask(int mask) { m_databaseMask = mask; }
    int GetDatabaseMask() const { return m_databaseMask; }
    // Another way of choosing the source, for a program that has its own; the
    // refusal of local files holds for it too. Empty (the default): the source
    // selection dialog.
    void SetSourceSelector(BatchSourceSelector selector) { m_sourceSelector = std::move(selector); }
    // One entry per checked row, in grid order, as OK left them.
    const SelectedList& GetSelectedTests() const { return m_selectedTests; }
    // Every test of each kind added since the lists were last emptied (also
    // those whose rows were removed), in the order added.
    const VehicleTests& GetVehicleTests() const { return m_vehicleTests; }
    const BioTests& GetBioTests() const { return m_bioTests; }
    const VehicleTests& GetVehicleOccupants() const { return m_vehicleTests; }
    const BioTests& GetBioOccupants() const { return m_bioTests; }

    std::shared_ptr<yq::CDataAgent> GetDataAgent() const { return m_dataAgent; }
    std::shared_ptr<yq::CDatabase> GetDatabase() const { return m_database; }
    std::shared_ptr<yq::CDirectory> GetDirectory() const { return m_directory; }
    int GetSourceKind() const { return m_sourceKind; }
    void SetDataAgent(std::shared_ptr<yq::CDataAgent> agent) { m_dataAgent = std::move(agent); }
    void SetDatabase(std::shared_ptr<yq::CDatabase> database);
    void SetDirectory(std::shared_ptr<yq::CDirectory> directory) { m_directory = std::move(directory); }
    void SetSourceKind(int kind) { m_sourceKind = kind; }

    // The grid while the dialog runs (its cells stay after it ends).
    CBatchSelectionGrid& GetGrid() { return m_grid; }
    const CBatchSelectionGrid& GetGrid() const { return m_grid; }

protected:
    void DoDataExchange(platform::ui::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    // false: the user cancelled; the dialog then ends with IDCANCEL.
    bool RunSourceSelection(bool handAgent);
    void SetupHints();
    void SetupLayout();
    void FillDatabaseCombo();
    void FillOccupantLocationCombo();
    void ResetVehicleNumber();
    void ResetLists();
    bool ContainsTest(int testNumber) const;
    bool add_test(int testNumber);
    bool add_biomechanics(const std::shared_ptr<yq::CBioTest>& test);
    bool add_vehicle(const std::shared_ptr<yq::CVehicleTest>& test);
    void RecheckRows();
    void CollectSelectedTests();

    void OnAddTestNumber();
    void OnRemoveTestNumbers();
    void OnClearWholeList();
    void OnWriteFile();
    void OnReadFile();
    // What Write File and Read File do with the file the user chose.
    void WriteListFile(const std::filesystem::path& file);
    void ReadListFile(const std::filesystem::path& file);
    void OnChangeSourceSelection();
    void OnDatabaseChange();
    void OnVehicleNumberChange();
    void OnOccupantLocationChange();

    int m_vehicleNumber{1};
    std::string m_occupantLocation;
    int m_databaseMask{0};
    int m_sourceKind{0};
    std::shared_ptr<yq::CDataAgent> m_dataAgent;
    std::shared_ptr<yq::CDatabase> m_database;
    std::shared_ptr<yq::CDirectory> m_directory;
    BatchSourceSelector m_sourceSelector;
    CNEdit m_testNumberEdit;
    platform::ui::CPPToolTip m_toolTip;
    CBatchSelectionGrid m_grid;
    std::vector<std::shared_ptr<yq::zorvadb::CCodes>> m_occupantLocations;
    VehicleTests m_vehicleTests;
    BioTests m_bioTests;
    SelectedList m_selectedTests;
};

} // namespace yqres

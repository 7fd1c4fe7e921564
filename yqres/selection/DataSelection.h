// The test selection dialog every program's document keeps: the source, the test database and the test on File Open.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ToolTip.h"
#include "yq/agents/DataAgent.h"
#include "yqres/selection/LoginValues.h"
#include "yqres/selection/TestNumberPickers.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class CProfile;
}

namespace yq {
class CBioTest;
class CComTest;
class CDatabase;
class CDirectory;
class CTestNumber;
class CVehicleTest;
} // namespace yq

namespace yqres {

// Dialog 3010. A document builds it once and shows it on each File Open:
//
//   selection.SetTestTypes(CDatabase::kVehicle + CDatabase::kBiomechanics);
//   if (selection.DoModal() == IDCANCEL) return;
//   agent = selection.GetDataAgent(); code = selection.GetDatabase()->GetDatabase();
//   test = selection.GetVehicleTest();   // for code 256; GetBioTest 4, GetComTest 16
//
// The first showing runs the source selection (3009), which makes the agent;
// later showings reuse the agent, unless the source is local files, when each
// showing is the source selection alone and ends with IDOK (the file agent has
// then loaded the test of the chosen folder itself). IDOK otherwise means the
// agent has loaded the chosen test (crash-avoidance tests excepted: the
// program loads those itself). The agent, the database, the choices and the
// pickers' test lists stay with the object between showings. The profile
// section "Settings" keeps "Selection" (written by the source selection) and
// "Database", the section "TestNumber" the history of test numbers ("0" the
// last chosen). Refusals are message boxes; the dialog then stays open.
class CDataSelection : public platform::ui::CDialog {
public:
    explicit CDataSelection(platform::ui::CWnd* parent = nullptr);
    ~CDataSelection() override;

    // Test types offered: 4 biomechanics, 16 component, 256 vehicle, 65536 crash avoidance, added together.
    void SetTestTypes(int mask) { m_testTypes = mask; }
    int GetTestTypes() const { return m_testTypes; }
    // The source selection then offers the tests' IP5 files, and OK refuses a
    // vehicle test without intrusion records. Nothing switches it off.
    void RequireIntrusionData() { m_intrusionDataRequired = true; }
    // Kept for the programs that state their web preference; the source choice comes from the profile.
    void SetWebPreference(bool) {}
    // false (the default): "Change Source Selection" is hidden once the source selection ran at the start.
    void SetSourceChangeAllowed(bool allowed) { m_keepSourceButton = allowed; }

    // 1 database, 2 web, 3 local files, 4 a stored choice that is none of these.
    // The choice stored in the profile replaces a set one at each start.
    int GetSelection() const { return m_selection; }
    void SetSelection(int selection) { m_selection = selection; }

    std::shared_ptr<yq::CDataAgent> GetDataAgent() const { return m_dataAgent; }
    void SetDataAgent(std::shared_ptr<yq::CDataAgent> agent) { m_dataAgent = std::move(agent); }
    std::shared_ptr<yq::CDatabase> GetDatabase() const { return m_database; }
    void SetDatabase(std::shared_ptr<yq::CDatabase> database);
    std::shared_ptr<yq::CDirectory> GetDirectory() const { return m_directory; }
    void SetDirectory(std::shared_ptr<yq::CDirectory> directory);
    std::shared_ptr<yq::CTestNumber> GetTestNumber() const { return m_testNumber; }
    // The agent's loaded test of that kind; empty without an agent or a test.
    std::shared_ptr<yq::CVehicleTest> GetVehicleTest() const;
    std::shared_ptr<yq::CBioTest> GetBioTest() const;
    std::shared_ptr<yq::CComTest> GetComTest() const;

    // The user name, password and service that the source selection run at the
    // last start of this dialog reported, kept apart and in memory only, for a
    // program that opens a database connection of its own.
    CLoginValues GetLogin() const { return m_login; }
    CLoginValues GetLoginText() const { return m_login; }

    // Writes the value into the program's profile section "Settings".
    void WriteSetting(const std::string& key, const std::string& value);

    // Filters handed to the agent before each test-list load of that kind.
    void SetBioListFilter(yq::CDataAgent::BioListFilter filter) { m_bioListFilter = std::move(filter); }
    void SetComListFilter(yq::CDataAgent::ComListFilter filter) { m_comListFilter = std::move(filter); }
    void SetVehListFilter(yq::CDataAgent::VehListFilter filter) { m_vehListFilter = std::move(filter); }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ReadSelection();
    void ReadDatabase();
    void ReadHistory();
    // Runs the source selection at the start; false when it was cancelled (the dialog has ended).
    bool RunStartSourceSelection();
    void OnChangeSourceSelection();
    // Local files: the source selection has loaded the folder's test, whose number becomes the chosen one.
    void TakeFolderTestNumber();
    void FillDatabaseList();
    void OnDatabaseChange();
    void TitlePickerGroup();
    void FillTestNumberList();
    void SetCaption();
    void OnPicker();
    template <class Picker, class Rows>
    void RunPicker(Picker& picker, int databaseCode, const Rows& (yq::CDataAgent::*list)() const);
    // Removes the list's entries equal to the text (in any case).
    void RemoveEntries(const std::string& text);
    // Puts the text at the top of the test-number list, once, and selects it.
    void MoveToTop(const std::string& text);
    // Takes the entries of a refused number out of the list, unless the history held it when the dialog opened.
    void ForgetRefused(const std::string& text);
    void RewriteHistory();
    void ShowError(const std::string& text);
    platform::CProfile* Profile() const;

    bool m_intrusionDataRequired{false};
    bool m_keepSourceButton{false};
    int m_testTypes{65812};
    int m_selection{3};
    std::string m_section{"Settings"};
    std::string m_historySection{"TestNumber"};
    std::string m_databaseKey{"Database"};
    std::string m_selectionKey{"Selection"};
    std::shared_ptr<yq::CDataAgent> m_dataAgent;
    std::shared_ptr<yq::CDatabase> m_database;
    std::shared_ptr<yq::CDirectory> m_directory;
    std::shared_ptr<yq::CTestNumber> m_testNumber;
    std::vector<int> m_history;
    CDABioTNDlg m_bioPicker;
    CDAComTNDlg m_comPicker;
    CDAVehTNDlg m_vehPicker;
    yq::CDataAgent::BioListFilter m_bioListFilter;
    yq::CDataAgent::ComListFilter m_comListFilter;
    yq::CDataAgent::VehListFilter m_vehListFilter;
    platform::ui::CPPToolTip m_toolTip;
    CLoginValues m_login;
};

// The remembered test numbers: the integer values of keys "0" to "39" of the
// section, in key order, each once; other values are skipped.
std::vector<int> ReadTestNumberHistory(const platform::CProfile& profile, const std::string& section);
// Deletes the section; when the list holds an entry of the chosen number, the
// number goes under "0", and the other entries of the list (trimmed, none
// empty) under "1", "2", ... in list order.
void WriteTestNumberHistory(platform::CProfile& profile, const std::string& section, int chosen,
                            const std::vector<std::string>& entries);

} // namespace yqres

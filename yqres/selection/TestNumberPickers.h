// The test-number pickers of the vehicle, biomechanics and component test lists: cascading lists down to the test number.
#pragma once

#include "platform/ui/Dialog.h"
#include "yq/model/bio/Selection.h"
#include "yq/model/com/Selection.h"
#include "yq/model/veh/Selection.h"
#include "yqres/selection/PickerLevels.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace yq {
class CDataAgent;
}

namespace yqres {

// "N rows of the test list could not be read" ("1 row ..." for one); empty for none.
std::string SkippedListRowsText(std::size_t rows);

// After a test list was loaded for a picker: when the agent left rows of it
// out, a message box of the owner says how many, so that no row vanishes
// without a word. Every dialog that loads a test list calls it once per load.
void TellSkippedListRows(platform::ui::CWnd* owner, const yq::CDataAgent& agent);

// The dialog of every picker: each level's combo is filled from its entries,
// a single entry shows disabled, the remembered choice (or the first entry) is
// preselected and taken, and every level below is refilled. The owner sets the
// test list before DoModal and reads GetTestNumber after it (0 when none was
// chosen); the choices stay from one showing to the next, also after Cancel.
// The pickers show no messages.
class CTestNumberPicker : public platform::ui::CDialog {
public:
    int GetTestNumber() const { return m_levels.GetTestNumber(); }

protected:
    CTestNumberPicker(const platform::ui::DialogTemplate& dialogTemplate, CPickerLevelsBase& levels,
                      bool clearChoicesWithoutNumber, platform::ui::CWnd* parent);

    // Registers the level combos' handlers; the derived picker calls it once its levels exist.
    void RegisterLevelHandlers();
    bool OnInitDialog() override;
    // The level's choice was taken; the last level's is the test number.
    virtual void OnLevelTaken(std::size_t level) = 0;

private:
    void FillLevel(std::size_t level);
    void OnLevelChange(std::size_t level);

    CPickerLevelsBase& m_levels;
    bool m_clearChoicesWithoutNumber;
};

// Dialog 3005 "Vehicle: Select Test": test type, make, model, year and test
// number, with the test's description.
class CDAVehTNDlg : public CTestNumberPicker {
public:
    using Rows = std::vector<std::shared_ptr<yq::veh::CSelection>>;

    explicit CDAVehTNDlg(platform::ui::CWnd* parent = nullptr);

    void SetTestList(Rows rows) { m_list.SetRows(std::move(rows)); }
    const Rows& GetTestList() const { return m_list.GetRows(); }
    void ClearTestList() { m_list.ClearRows(); }
    const std::string& GetTestType() const { return m_list.GetChosenText(0); }
    const std::string& GetMake() const { return m_list.GetChosenText(1); }
    const std::string& GetModel() const { return m_list.GetChosenText(2); }
    int GetYear() const { return m_list.GetChosenNumber(3); }

    // The level table without a window, for whoever fills the levels alike.
    static CPickerLevels<yq::veh::CSelection> MakeLevels();

protected:
    void OnLevelTaken(std::size_t level) override;

private:
    CPickerLevels<yq::veh::CSelection> m_list;
};

// Dialog 3006 "Biomechanics: Select Test": occupant type, test configuration,
// performer, reference and test number, with the occupant's description
// (age and weight for a biological occupant, size for a dummy).
class CDABioTNDlg : public CTestNumberPicker {
public:
    using Rows = std::vector<std::shared_ptr<yq::bio::CSelection>>;

    explicit CDABioTNDlg(platform::ui::CWnd* parent = nullptr);

    void SetTestList(Rows rows) { m_list.SetRows(std::move(rows)); }
    const Rows& GetTestList() const { return m_list.GetRows(); }
    void ClearTestList() { m_list.ClearRows(); }
    const std::string& GetOccupantType() const { return m_list.GetChosenText(0); }

    // "ANIMAL", "HUMAN VOLUNTEER" and "CADAVER" have an age and a weight; other occupant types are dummies.
    static bool IsBiologicalOccupantType(const std::string& occupantType);

protected:
    void OnLevelTaken(std::size_t level) override;

private:
    CPickerLevels<yq::bio::CSelection> m_list;
};

// Dialog 3007 "Component: Select Test": test type, performer, reference and
// the test numbers of every test that carries the chosen reference.
class CDAComTNDlg : public CTestNumberPicker {
public:
    using Rows = std::vector<std::shared_ptr<yq::com::CSelection>>;

    explicit CDAComTNDlg(platform::ui::CWnd* parent = nullptr);

    void SetTestList(Rows rows) { m_list.SetRows(std::move(rows)); }
    const Rows& GetTestList() const { return m_list.GetRows(); }
    void ClearTestList() { m_list.ClearRows(); }

protected:
    void OnLevelTaken(std::size_t) override {}

private:
    CPickerLevels<yq::com::CSelection> m_list;
};

} // namespace yqres

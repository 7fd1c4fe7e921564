// The test-number pickers: filling the cascading levels, preselecting the remembered choices, and the descriptions.
#include "yqres/selection/TestNumberPickers.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yqres/common/NumberConversion.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/TestSelectionTemplates.h"
#include "yq/agents/DataAgent.h"

#include <optional>

namespace yqres {

namespace ui = platform::ui;

// Drives dialogs that narrow a loaded test list, level by level, down to one test number. Opening
// a dialog or changing a level fills that level's combo, takes the entry it shows as the choice,
// lets the derived picker react, then builds and fills the next level, until the last one or one
// without entries. The derived pickers differ in their table of levels and in what they do once a
// level is taken. Rows and choices live in the level object each derived picker owns, which the
// base class reaches by reference.
std::string SkippedListRowsText(std::size_t rows)
{
    if (rows == 0)
        return {};
    return std::to_string(rows) + (rows == 1 ? " row" : " rows") + " of the test list could not be read";
}

void TellSkippedListRows(ui::CWnd* owner, const yq::CDataAgent& agent)
{
    if (const std::string text = SkippedListRowsText(agent.GetSkippedListRows()); !text.empty())
        ui::MessageBox(owner, text, {}, ui::MB_OK | ui::MB_ICONINFORMATION);
}

// Only binds the reference to levels: the object is a member of the derived picker and is not yet
// constructed while this base constructor runs, so nothing may be called on it here.
CTestNumberPicker::CTestNumberPicker(const ui::DialogTemplate& dialogTemplate, CPickerLevelsBase& levels,
                                     bool clearChoicesWithoutNumber, ui::CWnd* parent)
    : CDialog(dialogTemplate, parent), m_levels(levels), m_clearChoicesWithoutNumber(clearChoicesWithoutNumber)
{
}

void CTestNumberPicker::RegisterLevelHandlers()
{
    // The index is captured by value, so each handler keeps its own level after the loop has
    // ended.
    for (std::size_t level = 0; level < m_levels.GetLevelCount(); ++level)
        SetHandler(ui::Notification::SelectionChanged, m_levels.GetCombo(level), [this, level] { OnLevelChange(level); });
}

bool CTestNumberPicker::OnInitDialog()
{
    CDialog::OnInitDialog();
    CenterWindow();
    ui::CWaitCursor wait;
    // The remembered state has to be settled before the first Build, since the filling below
    // preselects from it.
    m_levels.StartFromTestNumber(m_clearChoicesWithoutNumber);
    m_levels.Build(0);
    // Filling level 0 fills the whole cascade, because FillLevel calls itself for the next level.
    FillLevel(0);
    return true;
}

// Expects Build to have run for this level. It recurses once per level and therefore ends at the
// last one.
void CTestNumberPicker::FillLevel(std::size_t level)
{
    auto* box = GetDlgItemAs<ui::CComboBox>(m_levels.GetCombo(level));
    box->ResetContent();
    const std::vector<std::string> entries = m_levels.GetEntryTexts(level);
    // With nothing to choose from, this combo stays empty, and it and all combos below it are
    // disabled. OnLevelTaken is not called for any of them.
    if (entries.empty()) {
        // The levels below keep their entries and their choices.
        for (std::size_t below = level; below < m_levels.GetLevelCount(); ++below)
            GetDlgItem(m_levels.GetCombo(below))->EnableWindow(false);
        return;
    }
    // A single entry leaves nothing to pick, so the box is disabled, yet the entry is still
    // selected and taken below.
    box->EnableWindow(entries.size() >= 2);
    // Repainting is held back while entries are added, so a long list does not redraw for every
    // one of them.
    box->SetRedraw(false);
    for (const std::string& entry : entries)
        box->AddString(entry);
    box->SetRedraw(true);
    // The index is a position in the combo, which may sort its entries differently from the
    // vector. A remembered text that is not found gives -1, which max turns into 0, the first
    // entry shown.
    int selected = 0;
    if (m_levels.IsChosen(level))
        selected = std::max(0, box->FindString(-1, m_levels.GetChoiceText(level)));
    box->SetCurSel(selected);
    // The entry shown is the choice, also where the remembered one only began the same.
    m_levels.Choose(level, box->GetLBText(selected));
    // Called after Choose, so the hook already sees the new choice, and before lower levels are
    // refilled, so hooks run from the top level down.
    OnLevelTaken(level);
    if (level + 1 < m_levels.GetLevelCount()) {
        m_levels.Build(level + 1);
        FillLevel(level + 1);
    }
}

void CTestNumberPicker::OnLevelChange(std::size_t level)
{
    // The optional keeps the cursor alive until the function returns, covering the whole refill,
    // but only for levels that ask for it.
    std::optional<ui::CWaitCursor> wait;
    if (m_levels.IsWaitOnChange(level))
        wait.emplace();
    auto* box = GetDlgItemAs<ui::CComboBox>(m_levels.GetCombo(level));
    const int selected = box->GetCurSel();
    // A negative index means nothing is selected, and the earlier choice is left alone.
    if (selected < 0)
        return;
    m_levels.Choose(level, box->GetLBText(selected));
    m_levels.Build(level);
    FillLevel(level);
}

// Vehicle picker

namespace {

using VehRow = yq::veh::CSelection;
using BioRow = yq::bio::CSelection;
using ComRow = yq::com::CSelection;

int TestNumberOf(const VehRow& row) { return row.GetTestNumber(); }
int BioTestNumberOf(const BioRow& row) { return row.GetTestNumber(); }
int ComTestNumberOf(const ComRow& row) { return row.GetTestNumber(); }

// The order of the entries is the order of the cascade, and their positions are used as fixed
// indexes: the getters read 0 to 3 for type, make, model and year, and OnLevelTaken tests for 4.
// Text levels name a string getter; number levels pass nullptr there and a number getter after it.
std::vector<SPickerLevel<VehRow>> VehicleLevels()
{
    return {
        {IDC_VP_TEST_TYPE, true, [](const VehRow& r) -> const std::string& { return r.GetTSTTYPD(); }},
        {IDC_VP_MAKE, true, [](const VehRow& r) -> const std::string& { return r.GetMAKED(); }},
        {IDC_VP_MODEL, true, [](const VehRow& r) -> const std::string& { return r.GetMODELD(); }},
        {IDC_VP_YEAR, true, nullptr, [](const VehRow& r) { return r.GetYEAR(); }, 1900},
        {IDC_VP_TEST_NUMBER, true, nullptr, &TestNumberOf, 1},
    };
}

// Position 0 must stay the occupant type and position 4 the test number, because OnLevelTaken acts
// on exactly these two.
std::vector<SPickerLevel<BioRow>> BioLevels()
{
    return {
        {IDC_BP_OCCUPANT_TYPE, true, [](const BioRow& r) -> const std::string& { return r.GetOCCTYPD(); }},
        {IDC_BP_CONFIGURATION, true, [](const BioRow& r) -> const std::string& { return r.GetTSTCFND(); }},
        {IDC_BP_PERFORMER, true, [](const BioRow& r) -> const std::string& { return r.GetTSTPRFD(); }},
        {IDC_BP_REFERENCE, true, [](const BioRow& r) -> const std::string& { return r.GetTSTREF(); }},
        {IDC_BP_TEST_NUMBER, true, nullptr, &BioTestNumberOf, 1},
    };
}

std::vector<SPickerLevel<ComRow>> ComLevels()
{
    return {
        {IDC_COMP_TEST_TYPE, true, [](const ComRow& r) -> const std::string& { return r.GetTSTTYPD(); }},
        {IDC_COMP_PERFORMER, true, [](const ComRow& r) -> const std::string& { return r.GetTSTPRFD(); }},
        {IDC_COMP_REFERENCE, true, [](const ComRow& r) -> const std::string& { return r.GetTSTREF(); }},
        // Every test that carries the chosen reference, whatever its type and performer.
        {IDC_COMP_TEST_NUMBER, false, nullptr, &ComTestNumberOf, 1, 2},
    };
}

} // namespace

CPickerLevels<yq::veh::CSelection> CDAVehTNDlg::MakeLevels()
{
    return CPickerLevels<yq::veh::CSelection>(VehicleLevels());
}

CDAVehTNDlg::CDAVehTNDlg(ui::CWnd* parent)
    : CTestNumberPicker(VehiclePickerTemplate(), m_list, false, parent), m_list(VehicleLevels())
{
    // Belongs in the constructor body: by now m_list exists, and the registration reads its level
    // count and combo ids.
    RegisterLevelHandlers();
}

void CDAVehTNDlg::OnLevelTaken(std::size_t level)
{
    if (level != 4)
        return;
    // Without a matching row every field is blanked, so no values of a previously shown test
    // remain.
    const VehRow* row = m_list.FindTest(m_list.GetTestNumber());
    SetDlgItemText(IDC_VP_IMPACT_ANGLE, row != nullptr ? std::to_string(row->GetIMPANG()) : "");
    SetDlgItemText(IDC_VP_CLOSING_SPEED, row != nullptr ? DoubleToString(row->GetCLSSPD()) : "");
    SetDlgItemText(IDC_VP_BODY, row != nullptr ? row->GetBODY() : "");
    SetDlgItemText(IDC_VP_LENGTH, row != nullptr ? std::to_string(row->GetVEHLEN()) : "");
    SetDlgItemText(IDC_VP_WIDTH, row != nullptr ? std::to_string(row->GetVEHWID()) : "");
    SetDlgItemText(IDC_VP_WEIGHT, row != nullptr ? DoubleToString(row->GetVEHTWT()) : "");
    SetDlgItemText(IDC_VP_VIN, row != nullptr ? row->GetVIN() : "");
}

// Biomechanics picker

CDABioTNDlg::CDABioTNDlg(ui::CWnd* parent)
    : CTestNumberPicker(BioPickerTemplate(), m_list, true, parent), m_list(BioLevels())
{
    RegisterLevelHandlers();
}

bool CDABioTNDlg::IsBiologicalOccupantType(const std::string& occupantType)
{
    return occupantType == "ANIMAL" || occupantType == "HUMAN VOLUNTEER" || occupantType == "CADAVER";
}

// Works in two stages that rely on the top-down filling: level 0 adapts the labels to the occupant
// type, then level 4 writes the values of the chosen test.
void CDABioTNDlg::OnLevelTaken(std::size_t level)
{
    const int edits[] = {IDC_BP_IMPACT_ANGLE, IDC_BP_CLOSING_SPEED, IDC_BP_SEX, IDC_BP_AGE, IDC_BP_WEIGHT};
    const auto clear = [&] {
        for (int id : edits)
            SetDlgItemText(id, "");
    };
    if (level == 0) {
        const std::string& type = m_list.GetChosenText(0);
        if (type.empty()) {
            clear();
            return;
        }
        const bool biological = IsBiologicalOccupantType(type);
        // "CADAVER" shows "Age" and the weight field; a type outside the three biological ones
        // shows "Size" and hides the weight.
        SetDlgItemText(IDC_BP_AGE_LABEL, biological ? "Age" : "Size");
        GetDlgItem(IDC_BP_WEIGHT_LABEL)->ShowWindow(biological ? ui::SW_SHOW : ui::SW_HIDE);
        GetDlgItem(IDC_BP_WEIGHT)->ShowWindow(biological ? ui::SW_SHOW : ui::SW_HIDE);
        return;
    }
    if (level != 4)
        return;
    const BioRow* row = m_list.FindTest(m_list.GetTestNumber());
    if (row == nullptr) {
        clear();
        return;
    }
    // The cast drops any fraction, so 29.7 would show as 29.
    SetDlgItemText(IDC_BP_IMPACT_ANGLE, std::to_string(static_cast<int>(row->GetIMPANG())));
    SetDlgItemText(IDC_BP_CLOSING_SPEED, DoubleToString(row->GetCLSSPD()));
    SetDlgItemText(IDC_BP_SEX, row->GetBOCCSEXD());
    // The same edit serves for the age of a listed occupant and for the size of a dummy.
    if (row->GetListFlag()) {
        SetDlgItemText(IDC_BP_AGE, std::to_string(row->GetOCCAGE()));
        SetDlgItemText(IDC_BP_WEIGHT, std::to_string(row->GetOCCWT()));
    } else {
        SetDlgItemText(IDC_BP_AGE, row->GetDUMSIZD());
    }
}

// Component picker

CDAComTNDlg::CDAComTNDlg(ui::CWnd* parent)
    : CTestNumberPicker(ComPickerTemplate(), m_list, true, parent), m_list(ComLevels())
{
    RegisterLevelHandlers();
}

} // namespace yqres

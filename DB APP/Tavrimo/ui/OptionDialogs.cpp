// The options, occupant and injury selection dialogs of Tavrimo.
#include "DB APP/Tavrimo/ui/OptionDialogs.h"

#include "DB APP/Tavrimo/ui/Resource.h"

#include "platform/ui/ListBox.h"
#include "platform/ui/Resources.h"
#include "yq/model/veh/Occupant.h"


namespace tavrimo {

using namespace platform::ui;

namespace {

// Runs the small modal dialogs that set options and pick an occupant. The public members carry
// data both ways: the caller sets them before the dialog opens, OnInitDialog puts them into the
// controls, and the click handlers or OnOK write the user's choice back. This function registers
// the resources before it looks up a template, and the id must be a registered one because the
// result is dereferenced.
const DialogTemplate& Template(int id)
{
    AddTavrimoResources();
    return *CResources::Get().FindDialog(id);
}

} // namespace

// The handlers write straight to the members, so these have already changed when the user cancels.
COptions::COptions(CWnd* parent) : CDialog(Template(IDD_OPTIONS), parent)
{
    SetHandler(Notification::Clicked, IDC_INCLUDE_QUESTIONABLE,
               [this] { m_includeQuestionable = IsDlgButtonChecked(IDC_INCLUDE_QUESTIONABLE) != 0; });
    SetHandler(Notification::Clicked, IDC_OUT_OF_POSITION,
               [this] { m_outOfPosition = IsDlgButtonChecked(IDC_OUT_OF_POSITION) != 0; });
}

bool COptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_INCLUDE_QUESTIONABLE, m_includeQuestionable ? 1 : 0);
    CheckDlgButton(IDC_OUT_OF_POSITION, m_outOfPosition ? 1 : 0);
    return true;
}

CSelectOccupantDlg::CSelectOccupantDlg(Occupants occupants, CWnd* parent)
    : CDialog(Template(IDD_SELECT_OCCUPANT), parent), m_occupants(std::move(occupants))
{
    SetHandler(Notification::DoubleClicked, IDC_OCCUPANT_LIST, [this] { OnOK(); });
}

std::string CSelectOccupantDlg::EntryText(const yq::veh::COccupant& occupant)
{
    return "Vehicle " + std::to_string(occupant.GetVEHNO()) + ", Location " + occupant.GetOCCLOC() + ", Type " +
           occupant.GetOCCTYP() + ", Size " + occupant.GetDUMSIZ();
}

// Fills the list in one pass and selects in a second, because an entry's position is final only
// when all the entries are in.
bool CSelectOccupantDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<CListBox>(IDC_OCCUPANT_LIST);
    if (m_occupants.empty() || list == nullptr)
        return false;
    for (std::size_t i = 0; i < m_occupants.size(); ++i) {
        const yq::veh::COccupant& occupant = *m_occupants[i];
        const int entry = list->AddString(EntryText(occupant));
        // The list sorts its entries, so an entry's position can differ from i; occupant 0 may end
        // up as entry 2. The item data keeps the way back to m_occupants.
        list->SetItemData(entry, i);
        if (occupant.GetVEHNO() == m_vehicleNumber && occupant.GetOCCLOC() == m_location)
            m_chosenIndex = static_cast<int>(i);
    }
    int selected = 0;
    for (int entry = 0; entry < list->GetCount(); ++entry)
        if (list->GetItemData(entry) == static_cast<DWORD_PTR>(m_chosenIndex))
            selected = entry;
    list->SetCurSel(selected);
    return true;
}

// Translates the selected entry back to an occupant through its item data. The result is the
// vehicle number and location; m_chosenIndex is not updated here.
void CSelectOccupantDlg::OnOK()
{
    const auto* list = GetDlgItemAs<CListBox>(IDC_OCCUPANT_LIST);
    const int selected = list != nullptr ? list->GetCurSel() : -1;
    if (selected >= 0) {
        const std::size_t index = list->GetItemData(selected);
        if (index < m_occupants.size()) {
            m_vehicleNumber = m_occupants[index]->GetVEHNO();
            m_location = m_occupants[index]->GetOCCLOC();
        }
    }
    EndDialog(IDOK);
}

CInjurySelection::CInjurySelection(CWnd* parent) : CDialog(Template(IDD_INJURY_SELECTION), parent) {}

} // namespace tavrimo

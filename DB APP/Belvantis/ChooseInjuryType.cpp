// "Choose an Injury Type" (IDD_CHOOSE_INJURY_TYPE).
#include "DB APP/Belvantis/ChooseInjuryType.h"

#include "DB APP/Belvantis/Resource.h"
#include "criteria/auto/Belvantis.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Resources.h"

namespace belvantis {

using namespace platform::ui;

namespace {

// Registration comes before the lookup because the constructor passes this template to the CDialog
// base, ahead of its own body. The lookup's result is dereferenced directly, so the template must
// already be registered under this id.
const DialogTemplate& Template()
{
    AddBelvantisResources();
    return *CResources::Get().FindDialog(IDD_CHOOSE_INJURY_TYPE);
}

} // namespace

CChooseInjuryType::CChooseInjuryType(CWnd* parent) : CDialog(Template(), parent)
{
    SetHandler(Notification::DoubleClicked, IDC_INJURY_LIST, [this] { OnOK(); });
}

bool CChooseInjuryType::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<CListBox>(IDC_INJURY_LIST);
    if (list == nullptr)
        return true;
    // With no criteria there is nothing to choose, so both the list and OK are disabled and Cancel
    // is left as the way out.
    if (m_criteria.empty()) {
        list->EnableWindow(false);
        GetDlgItem(IDOK)->EnableWindow(false);
    }
    for (const auto& criterion : m_criteria)
        list->AddString(criterion->GetCriterionName());
    return true;
}

void CChooseInjuryType::OnOK()
{
    auto* list = GetDlgItemAs<CListBox>(IDC_INJURY_LIST);
    const int selected = list != nullptr ? list->GetCurSel() : -1;
    if (selected < 0)
        return;
    std::string name;
    list->GetText(selected, name);
    // The first criterion of that name wins. If none matches, the loop ends without EndDialog and
    // the dialog stays open.
    for (const auto& criterion : m_criteria) {
        if (criterion->GetCriterionName() == name) {
            m_criterionId = criterion->GetCriterionId();
            EndDialog(IDOK);
            return;
        }
    }
}

} // namespace belvantis

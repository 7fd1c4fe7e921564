// "Choose an Injury Type": the criterion type of a batch, picked from the sorted names of the catalogue.
#pragma once

#include "platform/ui/Dialog.h"

#include <memory>
#include <vector>

class YqBelvantis;

namespace belvantis {

// SetCriteria, DoModal, and after IDOK GetCriterionId. The choice is matched
// back to a criterion by its name, never by its place in the sorted list; OK
// without a selection keeps the dialog open.
class CChooseInjuryType : public platform::ui::CDialog {
public:
    explicit CChooseInjuryType(platform::ui::CWnd* parent = nullptr);

    void SetCriteria(std::vector<std::shared_ptr<YqBelvantis>> criteria) { m_criteria = std::move(criteria); }
    int GetCriterionId() const { return m_criterionId; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<std::shared_ptr<YqBelvantis>> m_criteria;
    int m_criterionId{0};
};

} // namespace belvantis

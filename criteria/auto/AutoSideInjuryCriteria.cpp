// The side-impact automatic criteria: orientation from the impact angle, the side options and their copy.
#include "criteria/auto/AutoSideInjuryCriteria.h"

#include "criteria/dialogs/SideImpactDlg.h"
#include "yq/model/BioTest.h"
#include "yq/model/VehicleTest.h"

#include <exception>

void YqAutoSideInjuryCriteria::Orient(int impactAngle)
{
    if (m_automaticOrientation)
        m_leftSide = IsLeftSideImpact(impactAngle);
}

bool YqAutoSideInjuryCriteria::PrepareVehicleTest(yq::CVehicleTest& test)
{
    YqBelvantis::PrepareVehicleTest(test);
    if (m_automaticOrientation) {
        try {
            Orient(test.GetIMPANG());
        } catch (const std::exception& e) {
            AddMessage(e.what());
        }
    }
    return true;
}

bool YqAutoSideInjuryCriteria::PrepareBioTest(yq::CBioTest& test)
{
    YqBelvantis::PrepareBioTest(test);
    if (m_automaticOrientation)
        Orient(test.GetIMPANG());
    return true;
}

bool YqAutoSideInjuryCriteria::ShowOptions()
{
    YqSideImpactDlg dlg;
    dlg.m_leftSide = m_leftSide;
    dlg.m_automaticOrientation = m_automaticOrientation;
    if (dlg.DoModal() != platform::ui::IDOK)
        return false;
    m_leftSide = dlg.m_leftSide;
    m_automaticOrientation = dlg.m_automaticOrientation;
    return true;
}

void YqAutoSideInjuryCriteria::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    YqBelvantis::CopySettings(from);
    if (const auto side = std::dynamic_pointer_cast<YqAutoSideInjuryCriteria>(from)) {
        m_leftSide = side->m_leftSide;
        m_automaticOrientation = side->m_automaticOrientation;
    }
}

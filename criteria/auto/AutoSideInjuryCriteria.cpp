// The side-impact automatic criteria: orientation from the impact angle, the side options and their copy.
#include "criteria/auto/AutoSideInjuryCriteria.h"

#include "yq/model/BioTest.h"
#include "yq/model/VehicleTest.h"

#include <exception>

// Settles which side is struck: each prepare step runs the base part first and then, only under
// automatic orientation, derives the side from the test's impact angle. An angle of 60 or 120
// gives left, 61 to 119 gives right. A fixed side stays as it was set.
void YqAutoSideInjuryCriteria::Orient(int impactAngle)
{
    if (m_side.automaticOrientation)
        m_side.leftSide = IsLeftSideImpact(impactAngle);
}

bool YqAutoSideInjuryCriteria::PrepareVehicleTest(yq::CVehicleTest& test)
{
    YqBelvantis::PrepareVehicleTest(test);
    if (m_side.automaticOrientation) {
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
    if (m_side.automaticOrientation)
        Orient(test.GetIMPANG());
    return true;
}

bool YqAutoSideInjuryCriteria::ShowOptions()
{
    // The editor works on a copy, so a cancelled edit leaves m_side untouched.
    YqSideOptions side = m_side;
    if (!YqEditOptions(side))
        return false;
    m_side = side;
    return true;
}

void YqAutoSideInjuryCriteria::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    YqBelvantis::CopySettings(from);
    // For a source of another kind the cast yields null and only the base settings are taken.
    if (const auto side = std::dynamic_pointer_cast<YqAutoSideInjuryCriteria>(from))
        m_side = side->m_side;
}

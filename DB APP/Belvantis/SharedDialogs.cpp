// The shared dialogs Belvantis uses: the test specification and the usage tracking.
#include "DB APP/Belvantis/SharedDialogs.h"

#include "yq/model/Database.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/UsageTracking.h"
#include "yqres/specification/Specification.h"

namespace belvantis {

// Both lists are passed in, but only the one matching testType is read. The call returns once the
// user closes the dialog.
void ShowTestSpecificationDialog(const std::shared_ptr<yq::CDataAgent>& agent, int testType,
                                 const yqres::CBatchSelection::VehicleTests& vehicleTests,
                                 const yqres::CBatchSelection::BioTests& bioTests)
{
    // Needed because the else branch below takes every code but kVehicle as biomechanics; a code
    // of 0 would otherwise open the dialog with bioTests.
    if (testType != yq::CDatabase::kVehicle && testType != yq::CDatabase::kBiomechanics)
        return;
    yqres::CSpecification specification;
    specification.SetDataAgent(agent);
    if (testType == yq::CDatabase::kVehicle)
        specification.SetVehicleTests(vehicleTests);
    else
        specification.SetBioTests(bioTests);
    specification.DoModal();
}

void TrackUsageAtClose(platform::ui::CWnd* mainFrame)
{
    // The condition is a double negative: a present marker means tracking runs.
    if (!yqres::IsDataEntryMarkerMissing())
        yqres::TrackApplicationUsage(mainFrame);
}

} // namespace belvantis

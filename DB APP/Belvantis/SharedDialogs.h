// The shared dialogs and calls Belvantis hands work to: the test specification, and the usage tracking when the
// program closes.
#pragma once

#include "yqres/selection/BatchSelection.h"

#include <memory>
#include <vector>

namespace platform::ui {
class CWnd;
}

namespace belvantis {

// Shows the loaded tests of a batch (database code 256 or 4) modally in the test specification dialog; other
// codes show nothing.
void ShowTestSpecificationDialog(const std::shared_ptr<yq::CDataAgent>& agent, int testType,
                                 const yqres::CBatchSelection::VehicleTests& vehicleTests,
                                 const yqres::CBatchSelection::BioTests& bioTests);

// The usage-tracking call of a data-entry workstation (the working-folder marker present), made when the main
// frame closes; its outcome is ignored.
void TrackUsageAtClose(platform::ui::CWnd* mainFrame);

} // namespace belvantis

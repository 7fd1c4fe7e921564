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

// Whether the test specification dialog can be shown here.
bool HasTestSpecificationDialog();
// Shows the loaded tests of a batch (database code 256 or 4) in the test specification dialog.
void ShowTestSpecificationDialog(const std::shared_ptr<yq::CDataAgent>& agent, int testType,
                                 const yqres::CBatchSelection::VehicleTests& vehicleTests,
                                 const yqres::CBatchSelection::BioTests& bioTests);

// The usage-tracking call of a data-entry workstation, made when the main frame closes.
void TrackUsageAtClose(platform::ui::CWnd* mainFrame);

} // namespace belvantis

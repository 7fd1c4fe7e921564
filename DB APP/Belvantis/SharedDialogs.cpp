// The shared dialogs Belvantis uses, for those the suite does not have yet: none is shown and nothing is called.
#include "DB APP/Belvantis/SharedDialogs.h"

namespace belvantis {

bool HasTestSpecificationDialog()
{
    return false;
}

void ShowTestSpecificationDialog(const std::shared_ptr<yq::CDataAgent>&, int, const yqres::CBatchSelection::VehicleTests&,
                                 const yqres::CBatchSelection::BioTests&)
{
}

void TrackUsageAtClose(platform::ui::CWnd*)
{
}

} // namespace belvantis

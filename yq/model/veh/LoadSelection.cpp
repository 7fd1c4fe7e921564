// Vehicle test-list lines with and without the curb weight.
#include "yq/model/veh/LoadSelection.h"

namespace yq::veh {

CLoadSelection::ELine CLoadSelection::ReadLine(std::size_t bars, const Fields& fields)
{
    if (bars == kRowBars)
        return AddRow(std::make_shared<CSelection>(), fields, 0);
    if (bars == kRowBars - 1)
        return AddRow(std::make_shared<CSelection>(), fields, 0, "CURBWT");
    return ELine::Other;
}

} // namespace yq::veh

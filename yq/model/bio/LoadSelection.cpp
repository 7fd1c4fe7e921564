// Biomechanics test-list lines: the list flag, then the row's columns.
#include "yq/model/bio/LoadSelection.h"

namespace yq::bio {

CLoadSelection::ELine CLoadSelection::ReadLine(std::size_t bars, const Fields& fields)
{
    if (bars != kRowBars)
        return ELine::Other;
    auto row = std::make_shared<CSelection>();
    row->SetListFlag(fields.front() == "TRUE");
    return AddRow(std::move(row), fields, 1);
}

} // namespace yq::bio

// Component test-list lines.
#include "yq/model/com/LoadSelection.h"

namespace yq::com {

// Turns a line with exactly five bars into a new CSelection row and reports other lines as Other.
CLoadSelection::ELine CLoadSelection::ReadLine(std::size_t bars, const Fields& fields)
{
    if (bars != kRowBars)
        return ELine::Other;
    return AddRow(std::make_shared<CSelection>(), fields, 0);
}

} // namespace yq::com

// The reader of the component database's downloaded test list.
#pragma once

#include "yq/model/LoadSelection.h"
#include "yq/model/com/Selection.h"

#include <memory>
#include <vector>

namespace yq::com {

// Row lines have exactly 5 "|": TSTNO, TSTPRF, TSTPRFD, TSTTYP, TSTTYPD, TSTREF.
class CLoadSelection : public CLoadSelectionBase {
public:
    using Rows = std::vector<std::shared_ptr<CSelection>>;

    CLoadSelection() = default;

    const Rows& GetRows() const { return m_rows; }

private:
    ELine ReadLine(int bars, const Fields& fields) override;

    Rows m_rows;
};

} // namespace yq::com

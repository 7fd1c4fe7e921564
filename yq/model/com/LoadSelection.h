// The reader of the component database's downloaded test list.
#pragma once

#include "yq/model/LoadSelection.h"
#include "yq/model/com/Selection.h"

namespace yq::com {

// Row lines have exactly 5 "|": TSTNO, TSTPRF, TSTPRFD, TSTTYP, TSTTYPD, TSTREF.
class CLoadSelection : public CLoadSelectionOf<CSelection> {
public:
    CLoadSelection() : CLoadSelectionOf(kRowBars) {}

private:
    static constexpr std::size_t kRowBars = 5;

    ELine ReadLine(std::size_t bars, const Fields& fields) override;
};

} // namespace yq::com

// The reader of the biomechanics database's downloaded test list.
#pragma once

#include "yq/model/LoadSelection.h"
#include "yq/model/bio/Selection.h"

#include <memory>
#include <vector>

namespace yq::bio {

// Row lines have exactly 16 "|": the list flag (true only for exactly "TRUE"),
// TSTNO, TSTPRF, TSTPRFD, TSTREF, CLSSPD, IMPANG, OCCTYP, OCCTYPD, TSTCFN,
// TSTCFND, BOCCSEX, BOCCSEXD, OCCAGE, OCCWT, DUMSIZ, DUMSIZD.
class CLoadSelection : public CLoadSelectionBase {
public:
    using Rows = std::vector<std::shared_ptr<CSelection>>;

    CLoadSelection() = default;

    const Rows& GetRows() const { return m_rows; }

private:
    ELine ReadLine(int bars, const Fields& fields) override;

    Rows m_rows;
};

} // namespace yq::bio

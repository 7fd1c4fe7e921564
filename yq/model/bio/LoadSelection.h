// The reader of the biomechanics database's downloaded test list.
#pragma once

#include "yq/model/LoadSelection.h"
#include "yq/model/bio/Selection.h"

namespace yq::bio {

// Row lines have exactly 16 "|": the list flag (true only for exactly "TRUE"),
// TSTNO, TSTPRF, TSTPRFD, TSTREF, CLSSPD, IMPANG, OCCTYP, OCCTYPD, TSTCFN,
// TSTCFND, BOCCSEX, BOCCSEXD, OCCAGE, OCCWT, DUMSIZ, DUMSIZD.
class CLoadSelection : public CLoadSelectionOf<CSelection> {
public:
    CLoadSelection() : CLoadSelectionOf(kRowBars) {}

private:
    static constexpr std::size_t kRowBars = 16;

    ELine ReadLine(std::size_t bars, const Fields& fields) override;
};

} // namespace yq::bio

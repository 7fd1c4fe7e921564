// The reader of the vehicle database's downloaded test list.
#pragma once

#include "yq/model/LoadSelection.h"
#include "yq/model/veh/Selection.h"

#include <memory>
#include <vector>

namespace yq::veh {

// Row lines have 16 "|" (17 fields, CURBWT the 14th) or 15 (without CURBWT,
// which then stays 0): TSTNO, TSTTYP, TSTTYPD, IMPANG, TSTCFN, CLSSPD, VEHNO,
// YEAR, MAKED, MODELD, BODY, VIN, VEHTWT, [CURBWT], VEHLEN, VEHWID, WHLBAS.
class CLoadSelection : public CLoadSelectionBase {
public:
    using Rows = std::vector<std::shared_ptr<CSelection>>;

    CLoadSelection() = default;

    const Rows& GetRows() const { return m_rows; }

private:
    ELine ReadLine(int bars, const Fields& fields) override;

    Rows m_rows;
};

} // namespace yq::veh

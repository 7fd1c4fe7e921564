// The reader of the vehicle database's downloaded test list.
#pragma once

#include "yq/model/LoadSelection.h"
#include "yq/model/veh/Selection.h"

namespace yq::veh {

// Row lines have 16 "|" (17 fields, CURBWT the 14th) or 15 (without CURBWT,
// which then stays 0): TSTNO, TSTTYP, TSTTYPD, IMPANG, TSTCFN, CLSSPD, VEHNO,
// YEAR, MAKED, MODELD, BODY, VIN, VEHTWT, [CURBWT], VEHLEN, VEHWID, WHLBAS.
class CLoadSelection : public CLoadSelectionOf<CSelection> {
public:
    CLoadSelection() : CLoadSelectionOf(kRowBars) {}

private:
    static constexpr std::size_t kRowBars = 16;

    ELine ReadLine(std::size_t bars, const Fields& fields) override;
};

} // namespace yq::veh

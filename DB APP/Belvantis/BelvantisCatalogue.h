// The criteria Belvantis offers: their ids in catalogue order and a fresh object of each.
#pragma once

#include <memory>
#include <vector>

class YqBelvantis;

namespace belvantis {

inline constexpr int kHipCriterionId = 32;

// The 34 criterion ids in the order the catalogue lists them.
const std::vector<int>& CatalogueIds();
// A new criterion of the id with its default settings; the Hic, Nij, Neck 208,
// Rib Deflection and Rib Deflection Rate criteria take the out-of-position
// flag, the others ignore it. Empty for an id outside the catalogue.
std::shared_ptr<YqBelvantis> NewCriterion(int criterionId, bool outOfPosition);
// One object of every id, in catalogue order.
std::vector<std::shared_ptr<YqBelvantis>> BuildCatalogue();

} // namespace belvantis

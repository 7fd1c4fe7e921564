// The criteria Tavrimo evaluates for an occupant, by dummy type and size, in the order they are computed and shown.
#pragma once

#include <memory>
#include <string>
#include <vector>

class YqBelvantis;

namespace tavrimo {

// New criteria for the dummy type code (exactly two characters, case kept)
// and the dummy size code; an unlisted code gives none. The criteria marked
// for it take the out-of-position flag (low-risk deployment references); all
// others are built with it off.
std::vector<std::shared_ptr<YqBelvantis>> CatalogueCriteria(const std::string& occupantType,
                                                             const std::string& dummySize, bool outOfPosition);

} // namespace tavrimo

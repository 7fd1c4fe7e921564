// The biomechanics test as an EV5 file (extension ev5) and as an EV5 Extension file (e5x).
#pragma once

#include "yq/ev5/EV5File.h"
#include "yq/model/BioTest.h"

namespace yq {

// Sections, written in this order: TEST, BIO OCCUPANT, DUMMY OCCUPANT,
// RESTRAINT, ANTHROPOMETRY, RIB, OCCUPANT INJURY, INSTRUMENTATION, CHEST BAND,
// CHEST BAND GAUGE. The Extension lines add the description beside each code,
// the test number on the test line and the further instrumentation columns;
// the anthropometry and chest band lines are the same in both forms.
class CEV5Bio : public CEV5File<CBioTest> {
public:
    CEV5Bio();

protected:
    explicit CEV5Bio(bool extension);
};

class CEV5BioExt : public CEV5Bio {
public:
    CEV5BioExt();
};

} // namespace yq

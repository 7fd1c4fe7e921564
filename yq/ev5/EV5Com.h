// The component test as an EV5 file (extension ev5) and as an EV5 Extension file (e5x).
#pragma once

#include "yq/ev5/EV5File.h"
#include "yq/model/ComTest.h"

namespace yq {

// Sections, written in this order: TEST, VEHICLE, COMPONENT, ROLLOVER,
// CONFIGURATION, INSTRUMENTATION. ROLLOVER and the long plain vehicle lines
// are written for rollover tests only (TSTTYP exactly "ROV"); both forms read
// ROLLOVER, and the plain form reads vehicle lines of both lengths. The
// Extension lines add the description beside each code, the test number on
// the test line and the further instrumentation columns. Writing needs the
// test record: without it, it fails with "Invalid Component Test".
class CEV5Com : public CEV5File<CComTest> {
public:
    CEV5Com();

protected:
    explicit CEV5Com(bool extension);
};

class CEV5ComExt : public CEV5Com {
public:
    CEV5ComExt();
};

} // namespace yq

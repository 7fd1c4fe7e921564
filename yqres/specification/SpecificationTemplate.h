// The template of the test specification dialog (3020).
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace yqres {

const platform::ui::DialogTemplate& SpecificationTemplate();

} // namespace yqres

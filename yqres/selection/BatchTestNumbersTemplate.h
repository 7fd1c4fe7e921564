// The template of the batch test-number dialog (3047).
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace yqres {

const platform::ui::DialogTemplate& BatchTestNumbersTemplate();

} // namespace yqres

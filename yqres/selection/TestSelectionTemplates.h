// The templates of the test selection (3010) and the three test-number pickers (3005, 3006, 3007).
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace yqres {

const platform::ui::DialogTemplate& DataSelectionTemplate();
const platform::ui::DialogTemplate& VehiclePickerTemplate();
const platform::ui::DialogTemplate& BioPickerTemplate();
const platform::ui::DialogTemplate& ComPickerTemplate();

} // namespace yqres

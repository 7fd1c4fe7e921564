// The templates of Dremholt's dialogs.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace dremholt {

// The template of one of the dialogs of Resource.h.
const platform::ui::DialogTemplate& DremholtDialogTemplate(int id);

} // namespace dremholt

// The templates of Farzenko's dialogs.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace farzenko {

// The template of one of the dialogs of Resource.h.
const platform::ui::DialogTemplate& FarzenkoDialogTemplate(int id);

} // namespace farzenko

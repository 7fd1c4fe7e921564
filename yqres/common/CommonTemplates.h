// The templates of the dialog library's common dialogs.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace yqres {

// The template with that id (one of the IDD_ values of Resource.h); throws std::logic_error for any other.
const platform::ui::DialogTemplate& CommonDialogTemplate(int id);

} // namespace yqres

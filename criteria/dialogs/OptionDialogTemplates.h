// The dialog templates of the criteria's option dialogs (IDD_NECK208_OPTIONS to IDD_FLIP_HIP).
#pragma once

#include "platform/ui/DialogTemplate.h"

// The template with that id (Resource.h); throws std::logic_error for another id.
const platform::ui::DialogTemplate& OptionDialogTemplate(int id);

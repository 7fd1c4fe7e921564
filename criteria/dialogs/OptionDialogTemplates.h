// The dialog templates 301 to 306 of the criteria's option dialogs.
#pragma once

#include "platform/ui/DialogTemplate.h"

// The template with that id (301 to 306); throws std::logic_error for another id.
const platform::ui::DialogTemplate& OptionDialogTemplate(int id);

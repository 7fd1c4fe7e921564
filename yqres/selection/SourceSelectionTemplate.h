// The templates of the source selection (3009) and password change (3004) dialogs.
#pragma once

#include "platform/ui/DialogTemplate.h"

namespace yqres {

const platform::ui::DialogTemplate& SourceSelectionTemplate();
const platform::ui::DialogTemplate& ChangePasswordTemplate();

} // namespace yqres

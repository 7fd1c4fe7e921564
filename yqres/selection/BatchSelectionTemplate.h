// The template of the batch test selection dialog and the hints of its controls.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <string>
#include <vector>

namespace yqres {

const platform::ui::DialogTemplate& BatchSelectionTemplate();

struct SBatchHint {
    int id;
    std::string text; // lines separated by LF
};
// The hints of the controls; the first names the test number edit's range.
std::vector<SBatchHint> BatchSelectionHints(int minimum, int maximum);

} // namespace yqres

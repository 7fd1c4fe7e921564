// Secrets held in texts: wiped before their memory is released.
#pragma once

#include <string>

namespace platform {

// Overwrites the text's bytes before emptying it, so that no copy of a secret
// stays in the released buffer.
void WipeText(std::string& text);

} // namespace platform

// Secrets held in texts: wiped before their memory is released.
#include "platform/base/WipeText.h"

namespace platform {

void WipeText(std::string& text)
{
    // Through a volatile pointer, so that the stores are not dropped as dead.
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i)
        bytes[i] = '\0';
    text.clear();
}

} // namespace platform

// Fuzz target: any text as the usage-tracking account file: its three values, each a trimmed piece of one line.
#include "yqres/files/TrackingAccount.h"

#include "platform/base/AsciiText.h"

#include <cstdint>
#include <string_view>

namespace {

void Check(std::string_view text, std::string_view value)
{
    if (value.empty())
        return;
    // A view into the text, within one line, without white space at its ends.
    if (value.data() < text.data() || value.data() + value.size() > text.data() + text.size())
        __builtin_trap();
    if (value.find('\n') != std::string_view::npos || platform::IsSpace(value.front()) || platform::IsSpace(value.back()))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const yqres::STrackingAccountText account = yqres::ParseTrackingAccount(text);
    Check(text, account.user);
    Check(text, account.password);
    Check(text, account.service);
    return 0;
}

// The usage-tracking account file's lines read into its three values.
#include "yqres/files/TrackingAccount.h"

#include "platform/base/AsciiText.h"

namespace yqres {

// Compares each line's key with the three known ones and overwrites what an earlier line set. The
// views point into the caller's text, which must outlive the result.
STrackingAccountText ParseTrackingAccount(std::string_view text)
{
    STrackingAccountText account;
    for (const std::string_view line : platform::SplitLines(text)) {
        // Only the first equals sign splits the line, so "password = Secret=pw1" keeps Secret=pw1
        // whole.
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = platform::TrimSpace(line.substr(0, equals));
        const std::string_view value = platform::TrimSpace(line.substr(equals + 1));
        if (platform::EqualsNoCaseAscii(key, "user"))
            account.user = value;
        else if (platform::EqualsNoCaseAscii(key, "password"))
            account.password = value;
        else if (platform::EqualsNoCaseAscii(key, "service"))
            account.service = value;
    }
    return account;
}

} // namespace yqres

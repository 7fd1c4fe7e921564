// The text of the usage-tracking account file: "user = ...", "password = ..." and optionally "service = ...".
#pragma once

#include <string_view>

namespace yqres {

// The values of the text, as views into it, so that the reading leaves no
// copy of the password behind. One "key = value" a line (the line may end in
// CR LF), the key in any case, blanks around key and value dropped; the last
// line of a key counts. Other keys and lines without "=" are passed over.
struct STrackingAccountText {
    std::string_view user;
    std::string_view password;
    std::string_view service;
};
STrackingAccountText ParseTrackingAccount(std::string_view text);

} // namespace yqres

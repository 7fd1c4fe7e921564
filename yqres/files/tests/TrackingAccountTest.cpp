// The usage-tracking account's text: keys in any case, blanks, line ends, the last line of a key, other lines.
#include "yqres/files/TrackingAccount.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TrackingAccount, KeysInAnyCaseTrimmedValuesAndTheLastLineOfAKey)
{
    const struct {
        std::string text, user, password, service;
    } cases[] = {
        {"user = tracker\npassword = Secret=pw1\nservice = SHARED\n", "tracker", "Secret=pw1", "SHARED"},
        {"; the account\r\nUSER=\ttracker \r\n Password =pw\r\n", "tracker", "pw", ""},
        {"user = a\nuser = b\npassword = \n", "b", "", ""},
        {"user\npassword: pw\nname = x\n=\n", "", "", ""},
        {"service = S\nuser = u\npassword = p q", "u", "p q", "S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const yqres::STrackingAccountText account = yqres::ParseTrackingAccount(c.text);
        EXPECT_EQ(account.user, c.user);
        EXPECT_EQ(account.password, c.password);
        EXPECT_EQ(account.service, c.service);
    }
}

} // namespace

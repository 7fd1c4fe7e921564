// The three values of a database log-on: user name, password and service, always kept apart.
#pragma once

#include "platform/base/WipeText.h"

#include <string>

namespace yqres {

// The secrets of a log-on are wiped as every secret is (platform/base/WipeText.h).
using platform::WipeText;

// What a source selection hands to the test selection and the programs after a
// database log-on. The values are never joined into one text; the record wipes
// them when it is cleared, assigned over or destroyed.
struct CLoginValues {
    std::string user;
    std::string password;
    std::string service;

    CLoginValues() = default;
    CLoginValues(std::string userName, std::string userPassword, std::string serviceName)
        : user(std::move(userName)), password(std::move(userPassword)), service(std::move(serviceName))
    {
    }
    CLoginValues(const CLoginValues&) = default;
    CLoginValues(CLoginValues&& other);
    CLoginValues& operator=(const CLoginValues& other);
    CLoginValues& operator=(CLoginValues&& other);
    ~CLoginValues() { Clear(); }

    void Clear();
    bool IsEmpty() const { return user.empty() && password.empty() && service.empty(); }
};

} // namespace yqres

// The installation's log-on settings and the parameters of a database log-on.
#pragma once

#include "yqres/selection/LoginValues.h"

#include <string>
#include <vector>

namespace platform {
class CProfile;
}

namespace yqres {

// Section "Login" of the profile (the user's, else the machine-wide one):
// "Instances" and "InstanceUsers" (names separated by commas), "DomainSuffix",
// and the two file servers of the UDS share, "UdsServer1" and "UdsServer2".
struct CLoginSettings {
    std::vector<std::string> instances{"KWV", "KWT"};
    std::string domainSuffix{".zorva.example"};
    // Names that show the instance box, compared with letter case significant.
    std::vector<std::string> instanceUsers{"QPRTSB", "tormek", "grelt"};
    std::string udsServer1{"udsfs1.zorva.example"};
    std::string udsServer2{"udsfs2.zorva.example"};

    static CLoginSettings FromProfile(const platform::CProfile& profile);
    // The service of an instance: the first instance gets "DB" before the domain suffix.
    std::string ServiceOfInstance(const std::string& instance) const;
};

// The service name the log-on starts with: the services file's default (see
// platform::db::CServiceDirectory), "LOCAL" when the files cannot be read.
std::string DefaultServiceName();

// The values of one database log-on; only the service name is read by others.
// The values are wiped on destruction.
class COTLLogin {
public:
    COTLLogin();
    virtual ~COTLLogin() = default;

    const std::string& GetTns() const { return m_values.service; }

private:
    CLoginValues m_values;
};

} // namespace yqres

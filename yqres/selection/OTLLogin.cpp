// Log-on settings from the profile and the default service of the services file.
#include "yqres/selection/OTLLogin.h"

#include "platform/base/Profile.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <boost/algorithm/string.hpp>

namespace yqres {
namespace {

// Reads the log-on settings from one profile section and derives service names from them. Each
// setting falls back from the user's profile to the machine-wide one and then to the struct's
// initial value. A log-on object starts with the services file's default service.
constexpr const char* kSection = "Login";

std::string Value(const platform::CProfile& profile, const char* entry, const std::string& fallback)
{
    return profile.GetProfileString(kSection, entry, profile.GetMachineString(kSection, entry, fallback));
}

// Blank parts are dropped after trimming, so "A, ,B" gives A and B. A text with no names at all
// yields the fallback, so a blank entry cannot empty a list.
std::vector<std::string> Names(const std::string& text, const std::vector<std::string>& fallback)
{
    std::vector<std::string> parts;
    boost::split(parts, text, boost::is_any_of(","));
    std::vector<std::string> names;
    for (std::string& part : parts) {
        boost::trim(part);
        if (!part.empty())
            names.push_back(part);
    }
    return names.empty() ? fallback : names;
}

} // namespace

CLoginSettings CLoginSettings::FromProfile(const platform::CProfile& profile)
{
    CLoginSettings settings;
    settings.instances = Names(Value(profile, "Instances", ""), settings.instances);
    settings.instanceUsers = Names(Value(profile, "InstanceUsers", ""), settings.instanceUsers);
    settings.domainSuffix = Value(profile, "DomainSuffix", settings.domainSuffix);
    settings.udsServer1 = Value(profile, "UdsServer1", settings.udsServer1);
    settings.udsServer2 = Value(profile, "UdsServer2", settings.udsServer2);
    return settings;
}

// With the initial list, KWV gives "KWVDB" plus the suffix and KWT gives "KWT" plus the suffix.
// The comparison is case-sensitive.
std::string CLoginSettings::ServiceOfInstance(const std::string& instance) const
{
    const bool first = !instances.empty() && instance == instances.front();
    return instance + (first ? "DB" : "") + domainSuffix;
}

std::string DefaultServiceName()
{
    // Only database errors lead to the built-in name; other exceptions pass on to the caller.
    try {
        return platform::db::CServiceDirectory::FromConfiguration().GetDefaultServiceName();
    } catch (const platform::db::CDbError&) {
        return platform::db::CServiceDirectory::kBuiltInService;
    }
}

COTLLogin::COTLLogin()
{
    m_values.service = DefaultServiceName();
}

} // namespace yqres

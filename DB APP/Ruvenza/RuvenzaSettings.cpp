// Ruvenza's configuration, the messages of a refused log-on and the status text rule.
#include "DB APP/Ruvenza/RuvenzaSettings.h"

#include "platform/base/Profile.h"
#include "platform/db/DbError.h"
#include "yqres/selection/OTLLogin.h"

#include <boost/algorithm/string.hpp>

namespace ruvenza {
namespace {

// Builds the settings from the user's and the machine-wide profile and composes the log-on and
// status texts. FromProfile fixes the domain suffix first, because ConnectIdentifier appends it
// when the default service names are made. LogonMessage lists those service names when a service
// cannot be reached, and StatusText shortens a connect identifier to the part before its first
// dot.
std::string Value(const platform::CProfile& profile, const char* section, const char* entry,
                  const std::string& fallback)
{
    return profile.GetProfileString(section, entry, profile.GetMachineString(section, entry, fallback));
}

bool IsBlank(const std::string& text)
{
    return boost::trim_copy(text).empty();
}

} // namespace

CRuvenzaSettings CRuvenzaSettings::FromProfile(const platform::CProfile& profile)
{
    CRuvenzaSettings settings;
    settings.domainSuffix = yqres::CLoginSettings::FromProfile(profile).domainSuffix;
    std::vector<std::string> parts;
    // Splits at the commas, trims the names and drops empty ones: "KWV, ,DB11" gives KWV and DB11.
    // When no name is left, the built-in aliases stay.
    boost::split(parts, Value(profile, "Login", "RuvenzaAliases", ""), boost::is_any_of(","));
    std::vector<std::string> aliases;
    for (std::string& part : parts) {
        boost::trim(part);
        if (!part.empty())
            aliases.push_back(part);
    }
    if (!aliases.empty())
        settings.aliases = aliases;
    // Needs domainSuffix to be set already. An entry found in the profile is taken whole;
    // otherwise the name is made from the alias, so with the suffix ".a.example" PORD becomes
    // "PORDDB.a.example".
    const auto service = [&](const char* entry, const std::string& alias) {
        return Value(profile, "Login", entry, settings.ConnectIdentifier(alias));
    };
    settings.servicePord = service("ServicePORD", "PORD");
    settings.serviceTest = service("ServiceTEST", "TEST");
    settings.serviceDkwv = service("ServiceDKWV", "DKWV");
    settings.serviceKwv = service("ServiceKWV", "KWV");
    settings.adminMail = Value(profile, "Help", "AdminMail", settings.adminMail);
    settings.queryTool = Value(profile, "Help", "QueryTool", settings.queryTool);
    return settings;
}

std::string CRuvenzaSettings::ConnectIdentifier(const std::string& alias) const
{
    // The comparison is case-sensitive. "KWV" gives "KWVDB" and the suffix, while "DB11" gives
    // "DB11" and the suffix.
    return alias + (alias == "DB11" ? "" : "DB") + domainSuffix;
}

std::string LogonMessage(int code, const std::string& serverMessage, const CRuvenzaSettings& settings)
{
    switch (code) {
    case platform::db::kBadCredentials:
        // A server message with visible text is shown alone; the program's advice takes its place
        // only when that message is empty or blank.
        return IsBlank(serverMessage) ? "Login fails: please check your username/password." : serverMessage;
    case platform::db::kServiceUnreachable:
        return serverMessage +
               "\n\rDatabase name incorrect. \n\rPlease select an apropriate one from the combo-box's dropdown list:" +
               "\n\rPORD -- " + settings.servicePord + "\n\rTEST -- " + settings.serviceTest + "\n\rDKWV -- " +
               settings.serviceDkwv + "\n\rKWV -- " + settings.serviceKwv +
               "\n\rNote: Use username and passsword consisting with the database.";
    case platform::db::kPasswordExpired:
        return serverMessage + "The password has expired. Please call the DBA.";
    case platform::db::kPasswordExpiring:
        return serverMessage + "The password will expire within days.";
    default:
        // Codes without a case of their own follow the same rule as bad credentials.
        return IsBlank(serverMessage) ? "Login fails: please check your username/password/database-tns."
                                      : serverMessage;
    }
}

std::string StatusText(const std::string& text, const std::string& connectIdentifier)
{
    std::string shown = text + " from ";
    if (const std::size_t dot = connectIdentifier.find('.'); dot != std::string::npos)
        shown += connectIdentifier.substr(0, dot) + " database:";
    return shown;
}

} // namespace ruvenza

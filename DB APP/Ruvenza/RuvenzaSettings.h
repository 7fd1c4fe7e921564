// What the installation configures for Ruvenza: the domain of the database services, the aliases offered, the service names of the help text, the guide's contact and tool.
#pragma once

#include <string>
#include <vector>

namespace platform {
class CProfile;
}

namespace ruvenza {

// Read from the profile's section "Login" (the user's, else the machine-wide
// file): "DomainSuffix" (shared with the source selection), "RuvenzaAliases"
// (names separated by commas), "ServicePORD", "ServiceTEST", "ServiceDKWV",
// "ServiceKWV"; and from section "Help": "AdminMail", "QueryTool".
struct CRuvenzaSettings {
    std::string domainSuffix{".zorva.example"};
    std::vector<std::string> aliases{"KWV", "DKWV", "DB11"};
    // The network service names that the message of an unknown service lists, in its order.
    std::string servicePord{"PORDDB.zorva.example"};
    std::string serviceTest{"TESTDB.zorva.example"};
    std::string serviceDkwv{"DKWVDB.zorva.example"};
    std::string serviceKwv{"KWVDB.zorva.example"};
    std::string adminMail{"dba@zorva.example"};
    std::string queryTool{"psql"};

    static CRuvenzaSettings FromProfile(const platform::CProfile& profile);

    // The service an alias names: the alias, "DB" unless the alias is exactly
    // "DB11", and the domain suffix.
    std::string ConnectIdentifier(const std::string& alias) const;
};

// The text the log-on shows for a refused log-on or a warning, by the
// result's code and the server's message: the server's message first, then
// the program's advice; line breaks are "\n\r" as the program always wrote them.
std::string LogonMessage(int code, const std::string& serverMessage, const CRuvenzaSettings& settings);

// The status text of a child window: the text, " from ", and, when the
// connect identifier holds a ".", its part before the first "." and " database:".
std::string StatusText(const std::string& text, const std::string& connectIdentifier);

} // namespace ruvenza

// The source selection's texts and folder history rules.
#include "yqres/selection/SourceSelectionModel.h"

#include "platform/base/Profile.h"
#include "yqres/selection/ChangePassword.h"

#include <boost/algorithm/string/trim.hpp>

namespace yqres {
namespace {

// Turns test-type codes, log-on errors and folder histories into the names, questions and lists
// the source selection shows, without touching a window. The table below serves all three database
// lookups, and its order is the order in which names are returned. The history functions form a
// cycle: stored values are read, reordered after a choice and written back for the next read.
const struct {
    int code;
    const char* name;
} kDatabases[] = {{4, "Biomechanics"}, {16, "Component"}, {256, "Vehicle"}, {65536, "Crash Avoidance"}};

void EraseFirst(std::string& text, const std::string& what)
{
    if (const std::size_t at = text.find(what); at != std::string::npos)
        text.erase(at, what.size());
}

} // namespace

std::vector<std::string> DatabaseNames(int testTypeMask)
{
    std::vector<std::string> names;
    // Each code is a single bit, so a mask can select several rows: 20 (4 + 16) gives
    // "Biomechanics" and "Component". Bits without a row are ignored.
    for (const auto& d : kDatabases)
        if ((testTypeMask & d.code) != 0)
            names.push_back(d.name);
    return names;
}

std::string DatabaseName(int code)
{
    for (const auto& d : kDatabases)
        if (d.code == code)
            return d.name;
    return {};
}

int DatabaseCodeFromName(const std::string& name)
{
    for (const auto& d : kDatabases)
        if (name == d.name)
            return d.code;
    // No row uses 2, so an unknown name cannot be mistaken for a listed database.
    return 2;
}

std::string ExpiringQuestion(const std::string& errorText)
{
    std::string first = errorText;
    // Edits a copy because the full error text is repeated further down: "28002: the password will
    // expire" becomes "Your password will expire" once trimmed.
    EraseFirst(first, "28002");
    EraseFirst(first, ":");
    if (const std::size_t at = first.find("the"); at != std::string::npos)
        first.replace(at, 3, "Your");
    boost::algorithm::trim(first);
    return first + "  You should \nchange your password before it expires.\n\n" + errorText +
           "\nYES: To change password.\nNO: To not change password.";
}

std::string ExpiredQuestion(const std::string& errorText, const std::string& program)
{
    return "Your password has expired. You must change \nyour password before using the application " + program +
           "\n\n" + errorText + "\nYES: To change password.\nNO: To not change password.";
}

std::string ForbiddenCharacterQuestion(const std::string& program)
{
    return CChangePassword::CharacterRuleText() + "\n\nYou must change your password before using the \napplication " +
           program + "\n\nYES: To change password.\nNO: To not change password.";
}

std::vector<std::string> ReadHistoryValues(const platform::CProfile& profile, const std::string& prefix)
{
    std::vector<std::string> values;
    for (int n = 1; n <= 100; ++n) {
        std::string value = profile.GetProfileString(prefix + "Settings", prefix + std::to_string(n));
        // A gap ends the list: with values 1, 2 and 4 stored, only the first two are read.
        if (value.empty())
            break;
        values.push_back(std::move(value));
    }
    return values;
}

std::vector<std::string> WithoutRepeats(std::vector<std::string> entries)
{
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    return entries;
}

std::vector<std::string> HistoryAfterChoice(const std::vector<std::string>& boxEntries, int chosen)
{
    std::vector<std::string> history;
    const bool hasChoice = chosen >= 0 && chosen < static_cast<int>(boxEntries.size());
    if (hasChoice)
        history.push_back(boxEntries[static_cast<std::size_t>(chosen)]);
    // For A, B, C with index 1 chosen the result is B, C, A; with -1 it is C, B, A. Further copies
    // of the chosen entry are skipped.
    for (auto entry = boxEntries.rbegin(); entry != boxEntries.rend(); ++entry)
        if (!hasChoice || *entry != boxEntries[static_cast<std::size_t>(chosen)])
            history.push_back(*entry);
    return history;
}

void WriteHistory(platform::CProfile& profile, const std::string& prefix, const std::vector<std::string>& entries)
{
    // The section is cleared first, since a shorter list would otherwise leave old higher-numbered
    // values for the next read to pick up.
    profile.DeleteProfileSection(prefix + "Settings");
    for (std::size_t i = 0; i < entries.size(); ++i)
        profile.WriteProfileString(prefix + "Settings", prefix + std::to_string(i + 1), entries[i]);
}

} // namespace yqres

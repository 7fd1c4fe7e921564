// What the source selection decides without its window: entry modes, database names, question texts and the folder history.
#pragma once

#include <string>
#include <vector>

namespace platform {
class CProfile;
}

namespace yqres {

// 'A' data entry (marker and UDS drive found), 'B' web and files, 'W' the working folder unreadable.
inline constexpr char kEntryDataEntry = 'A';
inline constexpr char kEntryWeb = 'B';
inline constexpr char kEntryWithoutWorkingFolder = 'W';

// The test-type codes and the names the database box shows for them, in box
// order: 4 "Biomechanics", 16 "Component", 256 "Vehicle", 65536 "Crash Avoidance".
std::vector<std::string> DatabaseNames(int testTypeMask);
// "" for any other code.
std::string DatabaseName(int code);
// 2 for any other text.
int DatabaseCodeFromName(const std::string& name);

// The warning question when the log-on succeeded with a password about to expire.
std::string ExpiringQuestion(const std::string& errorText);
// The warning question when the log-on was refused for an expired password.
std::string ExpiredQuestion(const std::string& errorText, const std::string& program);
// The question when the typed password breaks the installation's password rule.
std::string ForbiddenCharacterQuestion(const std::string& program);

// Folder histories ("FileData" or "ZipData"): the values prefix1 .. prefix100 of
// the section prefix + "Settings", up to the first empty one; only existing
// folders stay (isFolder), runs of equal entries are cut to one.
template <class IsFolder>
std::vector<std::string> ReadHistory(const platform::CProfile& profile, const std::string& prefix, IsFolder isFolder);
std::vector<std::string> ReadHistoryValues(const platform::CProfile& profile, const std::string& prefix);
std::vector<std::string> WithoutRepeats(std::vector<std::string> entries);
// The history after a choice: the chosen entry first (none: a typed folder
// that the box got as its last entry), then the other entries of the box from
// its last to its first.
std::vector<std::string> HistoryAfterChoice(const std::vector<std::string>& boxEntries, int chosen);
// Deletes the section and writes the entries as prefix1, prefix2, ...
void WriteHistory(platform::CProfile& profile, const std::string& prefix, const std::vector<std::string>& entries);

template <class IsFolder>
std::vector<std::string> ReadHistory(const platform::CProfile& profile, const std::string& prefix, IsFolder isFolder)
{
    std::vector<std::string> kept;
    for (std::string& value : ReadHistoryValues(profile, prefix))
        if (isFolder(value))
            kept.push_back(std::move(value));
    return WithoutRepeats(std::move(kept));
}

} // namespace yqres

// Marker files: looked for in the working folder and below the roots of the mapped drives.
#include "yqres/selection/Markers.h"

#include "platform/base/DriveMap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "yqres/selection/OTLLogin.h"

#include <filesystem>
#include <system_error>

namespace yqres {
namespace fs = std::filesystem;

// Finds marker files through std::filesystem, either in the process's working folder or below the
// folders of a drive map. IsDataEntryMarkerMissing and FindUdsDrive apply the two searches to the
// fixed marker names. A drive search goes from FindDriveHolding to FindDriveIn, and a result of
// '0' makes the former show the mapping instructions. File system errors are taken as "not there"
// through error codes.
bool IsInWorkingFolder(const std::string& fileName)
{
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    if (error)
        return false;
    return fs::is_regular_file(folder / fileName, error);
}

bool IsDataEntryMarkerMissing()
{
    return !IsInWorkingFolder(kDataEntryMarker);
}

char FindDriveIn(const std::string& relativePath, const platform::CDriveMap& drives)
{
    // Letters run downwards, so with the path below both F and U the answer is 'U'. Letters
    // without a mapped folder are skipped.
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        const std::optional<fs::path> root = drives.GetFolder(letter);
        if (!root)
            continue;
        const std::optional<fs::path> path = drives.Resolve(std::string(1, letter) + ":\\" + relativePath);
        std::error_code error;
        if (path && fs::exists(*path, error))
            return letter;
    }
    return '0';
}

char FindDriveHolding(const std::string& relativePath)
{
    platform::ui::CWinApp* app = platform::ui::AfxGetApp();
    // The map is read from the profile on each call; without an application object a
    // default-constructed map is searched.
    const platform::CDriveMap drives = app ? platform::CDriveMap::FromProfile(app->GetProfile()) : platform::CDriveMap{};
    const char letter = FindDriveIn(relativePath, drives);
    if (letter == '0') {
        const CLoginSettings settings = app ? CLoginSettings::FromProfile(app->GetProfile()) : CLoginSettings{};
        platform::ui::AfxMessageBox(DriveSearchMessage(settings.udsServer1, settings.udsServer2));
    }
    return letter;
}

char FindUdsDrive()
{
    return FindDriveHolding(kUdsDriveMarker);
}

std::string DriveSearchMessage(const std::string& server1, const std::string& server2)
{
    const std::string share1 = "\\\\" + server1 + "\\UDS";
    const std::string share2 = "\\\\" + server2 + "\\UDS";
    // Some literals are split after \x93 because a following C, D or F would be read as another
    // hex digit of the escape.
    const char* lines[] = {
        "Fails to find the dirve accommodating UDS files.",
        "The WEB entry is selected automatically.",
        "",
        nullptr, // the first share
        "1. Open \x93" "Computer\x94.",
        "2. Click on the \x93Tools\x94 tab and select \x93Map network drive\x94; then a dialog box pops up.",
        "3. In the \x93" "Drive:\x94 select your favorite drive letter from the drop-down list.",
        nullptr, // the second share
        "5. Click on \x93" "Finish\x94.",
        "",
        "If above mapping fails again and your computer has been restarted, it means the server is down;",
        "please call or email the server administrator or related staff.",
    };
    std::string text;
    // Slots 3 and 7 hold nullptr and are filled here with the share names. A line added before
    // them must move both indices too, since appending a null pointer is undefined.
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        if (i == 3)
            text += "Try to map a drive with \x93" + share1 + "\x94 in the way below:";
        else if (i == 7)
            text += "4. In the \x93" "Folder:\x94 enter path: \x93" + share2 + "\x94 into the edit-box.";
        else
            text += lines[i];
        text += "\n\r";
    }
    return text;
}

} // namespace yqres

// The temporary-folder dialog: levels of a folder text, creating them, and the writability probe.
#include "yqres/common/TempDir.h"

#include "platform/base/TempFile.h"
#include "platform/ui/WinApp.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/Resource.h"

#include <algorithm>
#include <exception>
#include <fcntl.h>
#include <optional>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

namespace {

// The levels of a drive's folder text from the top down, as texts of that drive ("C:\\a", "C:\\a\\b"); empty
// where it names no folder below the drive's folder: "C:\\", a drive without a folder, a "." or ".." among its
// names (which would leave the drive's folder).
std::vector<std::string> DriveLevels(const std::string& folder, const platform::CDriveMap& drives)
{
    std::string text = folder;
    std::replace(text.begin(), text.end(), '/', '\\');
    const std::vector<std::string> parts = TempDir::SplitPath(text);
    if (parts.size() < 2 || parts[0].size() != 2 || !drives.GetFolder(folder[0]))
        return {};
    std::vector<std::string> levels;
    std::string level = parts[0];
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty())
            continue;
        if (parts[i] == "." || parts[i] == "..")
            return {};
        level += "\\" + parts[i];
        levels.push_back(level);
    }
    return levels;
}

// The levels of an absolute folder of this machine, from the top down; empty for any other text and for the root.
std::vector<fs::path> Levels(const std::string& folder)
{
    if (folder.empty() || folder[0] != '/')
        return {};
    std::vector<fs::path> levels;
    fs::path level = "/";
    for (const fs::path& name : fs::path(folder).relative_path()) {
        if (name.empty())
            continue;
        level /= name;
        levels.push_back(level);
    }
    return levels;
}

platform::CDriveMap ApplicationDrives()
{
    if (platform::ui::CWinApp* app = platform::ui::AfxGetApp())
        return platform::CDriveMap::FromProfile(app->GetProfile());
    return {};
}

} // namespace

TempDir::TempDir(platform::ui::CWnd* parent) : CDialog(yqres::CommonDialogTemplate(yqres::IDD_TEMP_DIR), parent)
{
}

std::vector<std::string> TempDir::SplitPath(const std::string& folder)
{
    std::vector<std::string> parts;
    std::string part;
    for (const char c : folder) {
        if (c == '\\') {
            parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty() || parts.empty())
        parts.push_back(part);
    return parts;
}

int TempDir::CreateOneDirectory(const fs::path& folder)
{
    std::error_code error;
    if (fs::create_directory(folder, error))
        return 0;
    return fs::is_directory(folder, error) ? 1 : -1;
}

int TempDir::CreateLevels(const std::vector<fs::path>& levels)
{
    if (levels.empty())
        return -1;
    const int deepest = CreateOneDirectory(levels.back());
    if (deepest == 0 || deepest == 1)
        return deepest;
    int result = -1;
    for (const fs::path& level : levels) {
        result = CreateOneDirectory(level);
        if (result == -1)
            return -1;
    }
    return result;
}

int TempDir::CreatePath(const std::string& folder, const platform::CDriveMap& drives)
{
    if (!platform::CDriveMap::IsDrivePath(folder))
        return CreateLevels(Levels(folder));
    const std::vector<std::string> levels = DriveLevels(folder, drives);
    if (levels.empty())
        return -1;
    // Each level found, or made by its name in the level above, as the drive map opens them beneath the drive: a
    // link on the way, one swapped in meanwhile too, makes nothing outside it.
    int result = 1;
    for (const std::string& level : levels) {
        std::error_code error;
        if (drives.IsFolder(level, error))
            continue;
        if (!drives.MakeFolder(level, error))
            return -1;
        result = 0;
    }
    return result;
}

bool TempDir::IsWritable(const std::string& folder, const platform::CDriveMap& drives)
{
    try {
        // A new file under a name no file has, in the folder opened beneath its drive: nothing there is opened or
        // removed, and nothing is made where a link swapped in leads.
        if (platform::CDriveMap::IsDrivePath(folder)) {
            std::error_code error;
            std::optional<platform::SOpenedPath> opened;
            if (!DriveLevels(folder, drives).empty())
                opened = drives.Open(folder, O_PATH | O_DIRECTORY, error);
            if (!opened)
                return false;
            platform::CTempFile probe(std::move(opened->handle), opened->path, "xxx");
            probe.Close();
            return true;
        }
        const std::vector<fs::path> levels = Levels(folder);
        if (levels.empty())
            return false;
        platform::CTempFile probe(levels.back() / "xxx");
        probe.Close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void TempDir::OnOK()
{
    m_folder = GetDlgItemText(yqres::IDC_TEMP_DIR);
    const platform::CDriveMap drives = ApplicationDrives();
    if (CreatePath(m_folder, drives) == -1) {
        SetDlgItemText(yqres::IDC_TEMP_DIR_LABEL, "Dir inexists, enter again");
        return;
    }
    if (!IsWritable(m_folder, drives)) {
        SetDlgItemText(yqres::IDC_TEMP_DIR_LABEL, "Dir exists, but not write able, enter again");
        return;
    }
    EndDialog(platform::ui::IDOK);
}

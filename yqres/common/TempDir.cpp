// The temporary-folder dialog: levels of a folder text, creating them, and the writability probe.
#include "yqres/common/TempDir.h"

#include "platform/base/TempFile.h"
#include "platform/ui/WinApp.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/Resource.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The levels of the folder text as paths of this machine, from the top down;
// empty when it names no folder below a drive's folder (its links resolved) or the root.
std::vector<fs::path> Levels(const std::string& folder, const platform::CDriveMap& drives)
{
    std::vector<fs::path> levels;
    if (folder.size() >= 2 && IsLetter(folder[0]) && folder[1] == ':') {
        std::string text = folder;
        std::replace(text.begin(), text.end(), '/', '\\');
        const std::vector<std::string> parts = TempDir::SplitPath(text);
        if (parts.size() < 2 || parts[0].size() != 2)
            return {};
        const std::optional<fs::path> drive = drives.GetFolder(folder[0]);
        if (!drive)
            return {};
        fs::path level = *drive;
        for (std::size_t i = 1; i < parts.size(); ++i) {
            if (parts[i].empty())
                continue;
            // Names only: "." and ".." would leave the drive's folder, and so would a link out of it.
            if (parts[i] == "." || parts[i] == "..")
                return {};
            level /= parts[i];
            if (!drives.IsOnDrive(level, folder[0]))
                return {};
            levels.push_back(level);
        }
        return levels;
    }
    if (folder.empty() || folder[0] != '/')
        return {};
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
    return CreateLevels(Levels(folder, drives));
}

bool TempDir::IsWritable(const std::string& folder, const platform::CDriveMap& drives)
{
    const std::vector<fs::path> levels = Levels(folder, drives);
    if (levels.empty())
        return false;
    try {
        // A new file under a name no file has; nothing there is opened or removed.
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

// The spawn-path dialog: the folder of the external programs, kept in the profile.
#include "yqres/common/SpawnPath.h"

#include "platform/base/DriveMap.h"
#include "platform/base/Process.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/GlobalConstants.h"
#include "yq/signal/File.h"
#include "yqres/common/BrowseForFolder.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/Resource.h"

#include <exception>

namespace yqres {
namespace {

// Lets the user choose the folder of the external programs and keeps it in the application's
// profile. The constructor loads the folder, OnInitDialog shows it, and OnBrowse changes the
// edit's text alone; m_spawnPath and the profile take a new folder in OnOK, after IsExistingFolder
// has accepted it. The drive map is built anew from the profile at each use, and is a default one
// when there is no application object.
platform::CDriveMap ApplicationDrives()
{
    if (platform::ui::CWinApp* app = platform::ui::AfxGetApp())
        return platform::CDriveMap::FromProfile(app->GetProfile());
    return {};
}

bool EndsWithSeparator(const std::string& folder)
{
    // The test for empty comes first, since back() on an empty string is undefined.
    return !folder.empty() && (folder.back() == '\\' || folder.back() == '/');
}

bool HasDriveLetter(const std::string& folder)
{
    // The size test guards the two index reads: "D:" and "d:\tools" pass, "D" and "/opt" do not.
    return folder.size() >= 2 && folder[1] == ':' &&
           ((folder[0] >= 'A' && folder[0] <= 'Z') || (folder[0] >= 'a' && folder[0] <= 'z'));
}

} // namespace

CSpawnPath::CSpawnPath(platform::ui::CWnd* parent) : CDialog(CommonDialogTemplate(IDD_SPAWN_PATH), parent)
{
    if (platform::ui::CWinApp* app = platform::ui::AfxGetApp())
        m_spawnPath = app->GetProfile().GetProfileString(m_section, m_key, yq::DEFAULT_SPAWN_PATH);
    else
        m_spawnPath = yq::DEFAULT_SPAWN_PATH;
    // Programs install side by side: without a folder for the drive, theirs is this program's.
    if (!ApplicationDrives().ToLocalPath(m_spawnPath))
        m_spawnPath = platform::ExecutableFolder().string() + "/";
    SetHandler(platform::ui::Notification::Clicked, IDC_SPAWN_BROWSE, [this] { OnBrowse(); });
}

bool CSpawnPath::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_spawnPath.empty())
        m_spawnPath = yq::DEFAULT_SPAWN_PATH;
    SetDlgItemText(IDC_SPAWN_PATH, m_spawnPath);
    m_toolTip.Create(this);
    m_toolTip.AddTool(GetDlgItem(IDC_SPAWN_PATH), "Please choose a path where the application are stored.");
    return true;
}

bool CSpawnPath::IsExistingFolder(const std::string& folder)
{
    yq::CFile file;
    file.SetDriveMap(ApplicationDrives());
    try {
        // SetPath may refuse the text by an exception, whose message is shown; a text it accepts
        // must still name a directory. The caller gets false in both cases, with the user already
        // told.
        file.SetPath(folder);
    } catch (const std::exception& error) {
        platform::ui::MessageBox(this, error.what());
        return false;
    }
    if (!file.IsDirectory()) {
        platform::ui::MessageBox(this, "Invalid Path: \n" + folder);
        return false;
    }
    return true;
}

void CSpawnPath::OnBrowse()
{
    CDestination destination(platform::ui::AfxGetMainWnd() != nullptr ? platform::ui::AfxGetMainWnd() : this, 0);
    destination.SetTitle("Select a Path");
    destination.SetFlags(platform::ui::BIF_RETURNONLYFSDIRS | platform::ui::BIF_STATUSTEXT);
    // Browsing starts at the stored folder, not at a text typed into the edit since.
    if (!m_spawnPath.empty())
        destination.SetFolder(m_spawnPath);
    if (!destination.SelectFolder())
        return;
    const std::string chosen = destination.GetSelectedFolder();
    if (IsExistingFolder(chosen))
        SetDlgItemText(IDC_SPAWN_PATH, chosen);
}

void CSpawnPath::OnOK()
{
    std::string folder = GetDlgItemText(IDC_SPAWN_PATH);
    if (!IsExistingFolder(folder))
        return;
    // The separator follows the style of the path: "D:\tools" becomes "D:\tools\" and "/opt/tools"
    // becomes "/opt/tools/". A text that already ends in either separator stays as it is.
    if (!EndsWithSeparator(folder))
        folder += HasDriveLetter(folder) ? "\\" : "/";
    // The profile is written before the member is set, so a failed write leaves m_spawnPath at the
    // old folder and the dialog open. Without an application object nothing is written, and the
    // folder is kept in this dialog alone.
    try {
        if (platform::ui::CWinApp* app = platform::ui::AfxGetApp())
            app->GetProfile().WriteProfileString(m_section, m_key, folder);
    } catch (const std::exception& error) {
        platform::ui::MessageBox(this, error.what(), {}, platform::ui::MB_OK | platform::ui::MB_ICONERROR);
        return;
    }
    m_spawnPath = folder;
    EndDialog(platform::ui::IDOK);
}

} // namespace yqres

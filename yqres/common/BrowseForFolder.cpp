// The folder browser's run and hooks over the platform's folder chooser.
#include "yqres/common/BrowseForFolder.h"

#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"

#include <optional>

namespace {

// The folder text as a path of this machine, through the application's drive map.
std::filesystem::path LocalFolder(const std::string& folder)
{
    // Without an application the map stays as default-constructed; a folder for which it gives no
    // local path is taken as written.
    platform::CDriveMap drives;
    if (platform::ui::CWinApp* app = platform::ui::AfxGetApp())
        drives = platform::CDriveMap::FromProfile(app->GetProfile());
    if (const std::optional<std::filesystem::path> local = drives.ToLocalPath(folder))
        return *local;
    return std::filesystem::path(folder);
}

} // namespace

// The chooser of one SelectFolder run, handing its events to the browser object.
class CBrowseForFolder::CBrowser : public platform::ui::CFolderDialog {
public:
    // Title, flags and owner window are handed over once, at construction, which fits the setters'
    // refusal to change them during a run.
    CBrowser(CBrowseForFolder& owner)
        : CFolderDialog(owner.m_title, owner.m_flags, owner.m_owner), m_owner(owner)
    {
        if (!owner.m_root.empty())
            SetRoot(owner.m_root);
    }

    using CFolderDialog::SetSelection;
    using CFolderDialog::SetStatusText;

protected:
    // Both events go on to the owner's virtual hooks, so a class derived from CBrowseForFolder
    // reacts without knowing this chooser.
    void OnInitialized() override { m_owner.OnInit(); }
    void OnSelChanged(const std::filesystem::path& folder) override { m_owner.OnSelChanged(folder); }

private:
    CBrowseForFolder& m_owner;
};

CBrowseForFolder::CBrowseForFolder(platform::ui::CWnd* owner, const std::filesystem::path& root, int titleId)
    : m_owner(owner), m_root(root)
{
    if (titleId != 0)
        SetTitleFromResource(titleId);
}

// The destructor is pure virtual to keep the class abstract, but derived destructors still call
// it, so it needs this body.
CBrowseForFolder::~CBrowseForFolder() = default;

void CBrowseForFolder::SetOwner(platform::ui::CWnd* owner)
{
    if (!IsOpen())
        m_owner = owner;
}

void CBrowseForFolder::SetRoot(const std::filesystem::path& root)
{
    if (!IsOpen())
        m_root = root;
}

void CBrowseForFolder::SetFlags(unsigned flags)
{
    if (!IsOpen())
        m_flags = flags;
}

bool CBrowseForFolder::SetTitle(const std::string& title)
{
    if (IsOpen())
        return false;
    m_title = title;
    return true;
}

bool CBrowseForFolder::SetTitleFromResource(int id)
{
    // Checked first, so that an unknown id leaves the earlier title in place.
    if (!platform::ui::CResources::Get().HasString(id))
        return false;
    return SetTitle(platform::ui::CResources::Get().LoadString(id));
}

bool CBrowseForFolder::SelectFolder()
{
    CBrowser browser(*this);
    // From here until return IsOpen is true: the setters are refused, and SetSelection and
    // SetStatusText reach this browser.
    m_open = &browser;
    struct CClose {
        CBrowser*& open;
        // Runs on every way out, exceptions included. Being declared after the browser, the guard
        // is destroyed before it, so m_open never points to a destroyed chooser.
        ~CClose() { open = nullptr; }
    } close{m_open};
    if (browser.DoModal() != platform::ui::IDOK)
        return false;
    const std::filesystem::path chosen = browser.GetFolderPath();
    // A confirmed run without a path counts as no choice; as after a cancel, m_selected keeps the
    // folder of the last successful run.
    if (chosen.empty())
        return false;
    m_selected = chosen.string();
    return true;
}

void CBrowseForFolder::SetSelection(const std::string& folder)
{
    // The text goes through the drive map first, as the chooser works with paths of this machine.
    if (m_open != nullptr)
        m_open->SetSelection(LocalFolder(folder));
}

void CBrowseForFolder::SetStatusText(const std::string& text)
{
    if (m_open != nullptr)
        m_open->SetStatusText(text);
}

CDestination::CDestination(platform::ui::CWnd* owner, int titleId) : CBrowseForFolder(owner, {}, titleId)
{
}

CDestination::~CDestination() = default;

void CDestination::OnInit()
{
    SetSelection(m_initialFolder);
    // The status line shows the folder as the caller wrote it, not the mapped path; OnSelChanged
    // replaces it with the path the chooser reports.
    SetStatusText(m_initialFolder);
}

void CDestination::OnSelChanged(const std::filesystem::path& folder)
{
    SetStatusText(folder.string());
}

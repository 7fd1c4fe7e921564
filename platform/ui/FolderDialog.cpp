// The folder chooser: folders filled into the tree when first opened, the selection followed by the status line and the hooks.
#include "platform/ui/FolderDialog.h"

#include "platform/base/Cp1252.h"
#include "platform/base/DriveMap.h"
#include "platform/base/Folder.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"

#include <QDir>

#include <system_error>

namespace platform::ui {

namespace fs = std::filesystem;

namespace {

// Runs a modal folder browser over a lazily filled tree. Each tree item carries as its data an
// index into m_nodes, where its real path is kept, and m_filled at the same index tells whether
// its subfolders were already added. OnInitDialog adds the top folders, expanding or searching an
// item has Fill add the next level, and a change of selection writes m_chosen, which OnOK then
// confirms or replaces with a typed path. m_running divides the settings made before the window is
// up from the calls that need its controls.
const DialogTemplate kFolderTemplate{
    1540,
    "Browse For Folder",
    {},
    DialogSize{230, 218},
    {
        {IDC_FOLDER_TITLE, ControlKind::Static, "", 0, DialogRect{7, 7, 216, 18}},
        {IDC_FOLDER_STATUS, ControlKind::Static, "", 0, DialogRect{7, 27, 216, 10}},
        {IDC_FOLDER_TREE, ControlKind::TreeCtrl, "", style::HasButtons | style::HasLines | style::LinesAtRoot | style::ShowSelAlways,
         DialogRect{7, 40, 216, 134}},
        {IDC_STATIC, ControlKind::Static, "Folder:", 0, DialogRect{7, 181, 30, 8}},
        {IDC_FOLDER_EDIT, ControlKind::Edit, "", 0, DialogRect{40, 179, 183, 14}},
        {IDC_FOLDER_NEW, ControlKind::PushButton, "&Make New Folder", 0, DialogRect{7, 197, 70, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{119, 197, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{173, 197, 50, 14}},
    },
};

// Paths are UTF-8 and control texts Windows-1252, which cannot hold every name. This is why the
// tree finds its folders through m_nodes and not by reading item texts back.
std::string TextOf(const fs::path& path)
{
    return platform::Utf8ToCp1252(path.string());
}

fs::path FromText(const std::string& text)
{
    return fs::path(platform::Cp1252ToUtf8(text));
}

bool IsFolder(const fs::path& path)
{
    // With an error code, a missing or unreadable path answers false where the other overload
    // would throw.
    std::error_code error;
    return fs::is_directory(path, error);
}

// Whether the folder holds a folder (not a hidden one), for the button before its name.
bool HasSubfolder(const fs::path& folder)
{
    // Looks only as far as the first match. A folder that cannot be read gives the end iterator at
    // once and so counts as having no subfolders.
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.empty() && name[0] != '.' && it->is_directory(error))
            return true;
    }
    return false;
}

} // namespace

CFolderDialog::CFolderDialog(const std::string& title, unsigned flags, CWnd* parent)
    : CDialog(kFolderTemplate, parent), m_title(title), m_flags(flags)
{
    SetNotifyHandler(Notification::ItemExpanding, IDC_FOLDER_TREE, [this](CNotification& n) {
        if (n.expanding)
            Fill(n.treeItem);
    });
    // The path comes first, since OK, the edit and the hook all depend on it. The hook stays
    // silent until m_running is set, so a selection made while the tree is being built does not
    // reach a derived class.
    SetNotifyHandler(Notification::SelectionChanged, IDC_FOLDER_TREE, [this](CNotification& n) {
        m_chosen = PathOf(n.treeItem);
        GetDlgItem(IDOK)->EnableWindow(!m_chosen.empty());
        if ((m_flags & BIF_EDITBOX) != 0)
            SetDlgItemText(IDC_FOLDER_EDIT, platform::Utf8ToCp1252(m_chosen.filename().string()));
        if (m_running && !m_chosen.empty())
            OnSelChanged(m_chosen);
    });
    SetHandler(Notification::Clicked, IDC_FOLDER_NEW, [this] { MakeNewFolder(); });
}

void CFolderDialog::SetTitle(const std::string& title)
{
    if (!m_running)
        m_title = title;
}

// The flags are read at start and again by the selection handler and OnOK, so a change midway
// would no longer agree with the controls shown.
void CFolderDialog::SetFlags(unsigned flags)
{
    if (!m_running)
        m_flags = flags;
}

void CFolderDialog::SetRoot(const fs::path& root)
{
    if (!m_running)
        m_root = root;
}

std::string CFolderDialog::GetDisplayName() const
{
    // A path such as "/" has no last component, so the whole path stands in for the name.
    return platform::Utf8ToCp1252(m_chosen.filename().empty() ? m_chosen.string() : m_chosen.filename().string());
}

bool CFolderDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The dialog object can be run again, and item data count from 0 in each new tree, so both
    // lists must start empty together.
    m_nodes.clear();
    m_filled.clear();
    m_chosen.clear();
    SetDlgItemText(IDC_FOLDER_TITLE, m_title);
    GetDlgItem(IDC_FOLDER_STATUS)->ShowWindow((m_flags & BIF_STATUSTEXT) != 0 ? SW_SHOW : SW_HIDE);
    for (const int id : {IDC_FOLDER_EDIT})
        GetDlgItem(id)->ShowWindow((m_flags & BIF_EDITBOX) != 0 ? SW_SHOW : SW_HIDE);
    if ((m_flags & BIF_EDITBOX) == 0) {
        // The edit's label goes with it.
        for (QWidget* child : GetWidget()->findChildren<QWidget*>()) {
            CWnd* window = CWnd::FromHandle(child);
            // The label shares its id with other static texts, so its wording picks it out. It
            // must stay the same as in the template.
            if (window != nullptr && window->GetDlgCtrlID() == IDC_STATIC && window->GetWindowText() == "Folder:")
                window->ShowWindow(SW_HIDE);
        }
    }
    GetDlgItem(IDC_FOLDER_NEW)->ShowWindow((m_flags & BIF_NEWDIALOGSTYLE) != 0 ? SW_SHOW : SW_HIDE);
    // OK stays disabled until the selection handler sees an item with a path.
    GetDlgItem(IDOK)->EnableWindow(false);

    // AddNode inserts through m_tree, so the tree must be attached before the first top is added.
    m_tree.SubclassDlgItem(IDC_FOLDER_TREE, this);
    if (!m_root.empty()) {
        AddNode(m_root, TextOf(m_root), TVI_ROOT);
    } else {
        const fs::path home = QDir::homePath().toStdString();
        AddNode(home, TextOf(home), TVI_ROOT);
        AddNode("/", "File System (/)", TVI_ROOT);
        if (CWinApp* app = CWinApp::Get()) {
            const platform::CDriveMap drives = platform::CDriveMap::FromProfile(app->GetProfile());
            for (char letter = 'A'; letter <= 'Z'; ++letter) {
                // A letter without a folder, or whose folder is not there, gets no top. One mapped
                // to /mnt/c reads "C: (/mnt/c)".
                if (const auto folder = drives.GetFolder(letter); folder && IsFolder(*folder))
                    AddNode(*folder, std::string(1, letter) + ": (" + TextOf(*folder) + ")", TVI_ROOT);
            }
        }
    }
    // Set before the hook, because SetSelection and SetStatusText do nothing while it is false.
    m_running = true;
    OnInitialized();
    return true;
}

int CFolderDialog::AddNode(const fs::path& path, const std::string& text, HTREEITEM parent)
{
    TVINSERTSTRUCT insert;
    insert.hParent = parent;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_CHILDREN;
    insert.item.text = text;
    // The size before push_back is the index the new path will get: 0 for the first node, 1 for
    // the next. m_nodes and m_filled must grow together for it to fit both.
    insert.item.lParam = static_cast<LPARAM>(m_nodes.size());
    // Gives the item its expand button without adding its children, which Fill does later.
    insert.item.cChildren = HasSubfolder(path) ? 1 : 0;
    m_nodes.push_back(path);
    m_filled.push_back(false);
    m_tree.InsertItem(&insert);
    return static_cast<int>(m_nodes.size()) - 1;
}

fs::path CFolderDialog::PathOf(HTREEITEM item) const
{
    if (item == nullptr)
        return {};
    const DWORD_PTR node = m_tree.GetItemData(item);
    return node < m_nodes.size() ? m_nodes[node] : fs::path();
}

void CFolderDialog::Fill(HTREEITEM item)
{
    const DWORD_PTR node = m_tree.GetItemData(item);
    if (item == nullptr || node >= m_nodes.size() || m_filled[node])
        return;
    // Marked before listing, so each folder is listed at most once per run, also when the listing
    // fails.
    m_filled[node] = true;
    // A copy, since AddNode appends to m_nodes and may move its elements.
    const fs::path folder = m_nodes[node];
    int added = 0;
    try {
        for (const platform::SFolderEntry& entry : platform::ListFolder(folder)) {
            if (entry.kind != platform::SFolderEntry::EKind::Folder || entry.name.empty() || entry.name[0] == '.')
                continue;
            AddNode(entry.path, entry.name, item);
            ++added;
        }
    } catch (const std::exception&) {
        // A folder that cannot be listed shows no folders below it.
    }
    // Takes the expand button away when nothing could be added, for instance because the listing
    // failed.
    if (added == 0) {
        TVITEM none;
        none.hItem = item;
        none.mask = TVIF_CHILDREN;
        none.cChildren = 0;
        m_tree.SetItem(&none);
    }
}

// Fills the item first, so it also finds children of a folder the user has not opened yet.
HTREEITEM CFolderDialog::ChildNamed(HTREEITEM item, const fs::path& name)
{
    Fill(item);
    for (HTREEITEM child = m_tree.GetChildItem(item); child != nullptr; child = m_tree.GetNextSiblingItem(child)) {
        if (PathOf(child).filename() == name)
            return child;
    }
    return nullptr;
}

void CFolderDialog::SetSelection(const fs::path& folder)
{
    if (!m_running)
        return;
    std::error_code error;
    // Resolves links and ".." in the part that exists and keeps the rest, so a target that is
    // partly missing can still be followed down to its last existing folder.
    fs::path target = fs::weakly_canonical(folder, error);
    if (error)
        target = folder;
    // The top whose folder holds the target most closely.
    HTREEITEM best = nullptr;
    std::size_t bestDepth = 0;
    for (HTREEITEM top = m_tree.GetRootItem(); top != nullptr; top = m_tree.GetNextSiblingItem(top)) {
        const fs::path root = PathOf(top);
        // A top holds the target when all its components begin the target's. For /home/ann/docs,
        // "/" matches with depth 1 and /home/ann with depth 3, so the second wins. On equal depth
        // the earlier top stays.
        const auto [end, ignored] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
        const std::size_t depth = static_cast<std::size_t>(std::distance(root.begin(), root.end()));
        if (end == root.end() && (best == nullptr || depth > bestDepth)) {
            best = top;
            bestDepth = depth;
        }
    }
    if (best == nullptr)
        return;
    HTREEITEM item = best;
    auto part = target.begin();
    // Skips the components the top already covers; in the example the walk starts at "docs".
    std::advance(part, static_cast<std::ptrdiff_t>(bestDepth));
    for (; part != target.end() && !part->empty(); ++part) {
        HTREEITEM child = ChildNamed(item, *part);
        // Missing and hidden folders have no item, so the walk ends at the last folder found and
        // that one is selected.
        if (child == nullptr)
            break;
        m_tree.Expand(item, TVE_EXPAND);
        item = child;
    }
    m_tree.SelectItem(item);
    m_tree.EnsureVisible(item);
}

void CFolderDialog::SetStatusText(const std::string& text)
{
    if (m_running)
        SetDlgItemText(IDC_FOLDER_STATUS, text);
}

void CFolderDialog::MakeNewFolder()
{
    const HTREEITEM parent = m_tree.GetSelectedItem();
    const fs::path base = PathOf(parent);
    if (base.empty())
        return;
    fs::path folder = base / "New Folder";
    // Takes the first free name: "New Folder", then "New Folder (2)", "New Folder (3)" and so on.
    for (int n = 2; fs::exists(folder); ++n)
        folder = base / ("New Folder (" + std::to_string(n) + ")");
    std::error_code error;
    if (!fs::create_directory(folder, error)) {
        MessageBox(this, "Unable to create the folder \"" + TextOf(folder) + "\".\n" + error.message(), GetWindowText(),
                   MB_OK | MB_ICONSTOP);
        return;
    }
    Fill(parent);
    const DWORD_PTR node = m_tree.GetItemData(parent);
    HTREEITEM created = ChildNamed(parent, folder.filename());
    // A parent filled earlier is not listed again, so the new folder has to be added by hand. If
    // it was filled only now, the listing has normally found it already.
    if (created == nullptr && node < m_filled.size()) {
        AddNode(folder, platform::Utf8ToCp1252(folder.filename().string()), parent);
        created = ChildNamed(parent, folder.filename());
    }
    m_tree.Expand(parent, TVE_EXPAND);
    m_tree.SelectItem(created);
}

void CFolderDialog::OnCancel()
{
    m_running = false;
    // Leaves GetFolderPath empty after a cancel, although a folder had been selected.
    m_chosen.clear();
    CDialog::OnCancel();
}

void CFolderDialog::OnOK()
{
    fs::path chosen = m_chosen;
    if ((m_flags & BIF_EDITBOX) != 0) {
        const std::string typed = GetDlgItemText(IDC_FOLDER_EDIT);
        // The selection handler puts the selected folder's name into the edit, so only a different
        // text counts as typed. With /home/ann selected, "ann" keeps it, "docs" gives
        // /home/ann/docs and "/tmp" gives /tmp.
        if (!typed.empty() && typed != platform::Utf8ToCp1252(m_chosen.filename().string())) {
            const fs::path path = FromText(typed);
            chosen = path.is_absolute() ? path : m_chosen / path;
        }
    }
    if (chosen.empty())
        return;
    // Without this flag a typed path is accepted even if no such folder exists. A refusal returns
    // before m_running and m_chosen change, so the window goes on as before.
    if ((m_flags & BIF_RETURNONLYFSDIRS) != 0 && !IsFolder(chosen)) {
        MessageBox(this, "The folder \"" + TextOf(chosen) + "\" does not exist.", GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_running = false;
    m_chosen = chosen;
    EndDialog(IDOK);
}

} // namespace platform::ui

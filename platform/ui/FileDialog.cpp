// The file window: a folder's contents in a list, the filter's types, the name typed or chosen, and the system's checks before it closes.
#include "platform/ui/FileDialog.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Folder.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"

#include <QDir>

#include <algorithm>
#include <system_error>

namespace platform::ui {

namespace fs = std::filesystem;

namespace {

constexpr int kFileOpenTemplate = 1536;

// Describes the window's controls. Opening and saving share one layout and differ in caption,
// button text and the read-only box.
DialogTemplate FileTemplate(bool open, unsigned flags)
{
    const std::uint64_t selection = (flags & OFN_ALLOWMULTISELECT) != 0 ? 0 : style::SingleSel;
    // The read-only box is hidden rather than left out, so OnInitDialog and OnOK can set and read
    // it in every case.
    const std::uint64_t readOnly = open && (flags & OFN_HIDEREADONLY) == 0 ? 0 : style::Hidden;
    return {kFileOpenTemplate + ((flags & OFN_ALLOWMULTISELECT) != 0 ? 1 : 0),
            open ? "Open" : "Save As",
            {},
            DialogSize{300, 196},
            {
                {IDC_STATIC, ControlKind::Static, "Look &in:", 0, DialogRect{7, 9, 44, 8}},
                {IDC_FILE_LOOKIN, ControlKind::DropList, "", 0, DialogRect{54, 7, 198, 120}},
                {IDC_FILE_UP, ControlKind::PushButton, "Up", 0, DialogRect{256, 6, 37, 14}},
                {IDC_FILE_LIST, ControlKind::ListCtrl, "", selection | style::ShowSelAlways, DialogRect{7, 25, 286, 112}},
                {IDC_STATIC, ControlKind::Static, "File &name:", 0, DialogRect{7, 146, 44, 8}},
                {IDC_FILE_NAME, ControlKind::Edit, "", 0, DialogRect{54, 144, 180, 14}},
                {IDOK, ControlKind::DefPushButton, open ? "&Open" : "&Save", 0, DialogRect{240, 144, 53, 14}},
                {IDC_STATIC, ControlKind::Static, "Files of &type:", 0, DialogRect{7, 164, 46, 8}},
                {IDC_FILE_TYPE, ControlKind::DropList, "", 0, DialogRect{54, 162, 180, 80}},
                {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{240, 162, 53, 14}},
                {IDC_FILE_READONLY, ControlKind::CheckBox, "Open as &read-only", readOnly, DialogRect{54, 180, 120, 10}},
            },
            0};
}

// A character of a name or pattern with the ASCII letters of either case taken as one.
char Fold(char c)
{
    return platform::ToUpperAscii(c);
}

// Compares the whole name, not a part of it. For "ab.txt" and "*.txt" the star first takes
// nothing; "a" and then "b" fail against ".", so it grows to "ab", and the rest matches to the
// end.
bool MatchPattern(std::string_view name, std::string_view pattern)
{
    // Iterative wildcard match with one point to go back to after the last "*".
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t star = std::string_view::npos;
    std::size_t afterStar = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            afterStar = n;
        } else if (star != std::string_view::npos) {
            // Mismatch after a star: the star takes one more character and the pattern resumes
            // just behind it. Going back to the latest star is enough, because the earlier ones
            // have already found the shortest match.
            p = star + 1;
            n = ++afterStar;
        } else {
            return false;
        }
    }
    // Stars left over match an empty rest, so "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// Texts in the dialog are Windows-1252 while paths are UTF-8; NameOf and PathOf convert between
// the two.
std::string NameOf(const fs::path& path)
{
    return platform::Utf8ToCp1252(path.filename().string());
}

fs::path PathOf(const std::string& cp1252)
{
    return fs::path(platform::Cp1252ToUtf8(cp1252));
}

std::string SizeText(std::uintmax_t size)
{
    // Rounds up to whole kilobytes: 1 and 1024 bytes give 1 KB, 1025 give 2 KB, and an empty file
    // 0 KB.
    return std::to_string((size + 1023) / 1024) + " KB";
}

bool IsFolder(const fs::path& path)
{
    // With an error code a path that cannot be examined counts as no folder instead of throwing.
    std::error_code error;
    return fs::is_directory(path, error);
}

bool Exists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

} // namespace

// Splits at the bars first, then takes the parts in pairs of name and patterns.
// "Text|*.txt;*.log||" gives the parts "Text", "*.txt;*.log" and an empty one, hence one filter
// with two patterns. A last part without a partner is ignored.
std::vector<SFileFilter> ParseFileFilter(std::string_view filter)
{
    std::vector<std::string_view> parts;
    while (!filter.empty()) {
        const std::size_t bar = filter.find('|');
        parts.push_back(filter.substr(0, bar));
        if (bar == std::string_view::npos)
            break;
        filter.remove_prefix(bar + 1);
    }
    std::vector<SFileFilter> filters;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty())
            break;
        SFileFilter entry{std::string(parts[i]), {}};
        std::string_view patterns = parts[i + 1];
        while (!patterns.empty()) {
            const std::size_t semicolon = patterns.find(';');
            const std::string_view pattern = platform::TrimSpace(patterns.substr(0, semicolon));
            if (!pattern.empty())
                entry.patterns.emplace_back(pattern);
            if (semicolon == std::string_view::npos)
                break;
            patterns.remove_prefix(semicolon + 1);
        }
        // A filter without patterns is dropped here, so the positions in the type list, and
        // nFilterIndex with them, count the kept filters.
        if (!entry.patterns.empty())
            filters.push_back(std::move(entry));
    }
    return filters;
}

bool MatchesFilePattern(std::string_view name, const std::vector<std::string>& patterns)
{
    // "*.*" is taken as every name, even one without a dot such as "README", which MatchPattern
    // would refuse. An empty pattern list matches nothing.
    return std::any_of(patterns.begin(), patterns.end(),
                       [&](const std::string& pattern) { return pattern == "*.*" || MatchPattern(name, pattern); });
}

// The default extension is kept without its leading dot, so ".txt" and "txt" mean the same; OnOK
// puts the dot back.
CFileDialog::CFileDialog(bool openFileDialog, const std::string& defaultExtension, const std::string& fileName,
                         unsigned flags, const std::string& filter, CWnd* parent)
    : CDialog(FileTemplate(openFileDialog, flags), parent), m_open(openFileDialog),
      m_defaultExtension(defaultExtension.size() > 1 && defaultExtension[0] == '.' ? defaultExtension.substr(1)
                                                                                     : defaultExtension),
      m_initialName(fileName), m_filters(ParseFileFilter(filter))
{
    m_ofn.Flags = flags;
    SetHandler(Notification::Clicked, IDC_FILE_UP, [this] {
        // The parent of the root is the root itself, so the second test makes Up do nothing there.
        if (m_folder.has_parent_path() && m_folder.parent_path() != m_folder)
            Navigate(m_folder.parent_path());
    });
    SetHandler(Notification::ItemChanged, IDC_FILE_LIST, [this] { SelectionToName(); });
    SetNotifyHandler(Notification::DoubleClicked, IDC_FILE_LIST, [this](CNotification& n) {
        if (n.item < 0)
            return;
        // The row number is no index into m_entries, since the filter leaves files out; the item
        // data holds the index.
        const SEntry& entry = m_entries[static_cast<std::size_t>(m_list.GetItemData(n.item))];
        if (entry.folder) {
            Navigate(entry.path);
            SetDlgItemText(IDC_FILE_NAME, "");
        } else {
            // OnOK reads the name field and not the row, so it depends on SelectionToName having
            // put the file's name there.
            OnOK();
        }
    });
    SetHandler(Notification::SelectionChanged, IDC_FILE_TYPE, [this] {
        // A pattern typed as a name outranks the chosen type in Refill, so it has to be dropped
        // before the list is filled again.
        m_typedPatterns.clear();
        Refill();
    });
    SetHandler(Notification::SelectionChanged, IDC_FILE_LOOKIN, [this] {
        auto* lookIn = GetDlgItemAs<CComboBox>(IDC_FILE_LOOKIN);
        fs::path folder = m_folder;
        // Navigate lists the current folder at row 0 and one parent on each row below, so the row
        // is the number of levels to climb. In "/home/a/docs", row 2 leads to "/home".
        for (int up = lookIn->GetCurSel(); up > 0 && folder.has_parent_path() && folder.parent_path() != folder; --up)
            folder = folder.parent_path();
        Navigate(folder);
    });
}

bool CFileDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_ofn.lpstrTitle.empty())
        SetWindowText(m_ofn.lpstrTitle);
    // The list must be attached and have its columns before Navigate fills it.
    m_list.SubclassDlgItem(IDC_FILE_LIST, this);
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, 290);
    m_list.InsertColumn(1, "Size", LVCFMT_RIGHT, 80);
    m_list.InsertColumn(2, "Type", LVCFMT_LEFT, 110);
    auto* types = GetDlgItemAs<CComboBox>(IDC_FILE_TYPE);
    for (const SFileFilter& filter : m_filters)
        types->AddString(filter.name);
    // nFilterIndex counts from 1 and is forced into range: with three filters 0 selects the first
    // and 9 the third. No filters is a case of its own, because the clamp would get an upper bound
    // below its lower one.
    if (m_filters.empty())
        types->EnableWindow(false);
    else
        types->SetCurSel(std::clamp(m_ofn.nFilterIndex, 1, static_cast<int>(m_filters.size())) - 1);
    CheckDlgButton(IDC_FILE_READONLY, (m_ofn.Flags & OFN_READONLY) != 0 ? BST_CHECKED : BST_UNCHECKED);

    const fs::path initial = PathOf(m_initialName);
    fs::path folder = m_ofn.lpstrInitialDir;
    // The given folder comes first, then the folder of the initial name, then the current
    // directory.
    if (folder.empty() || !IsFolder(folder))
        folder = initial.has_parent_path() && IsFolder(initial.parent_path()) ? initial.parent_path() : fs::current_path();
    if (!Navigate(folder))
        Navigate(fs::current_path());
    SetDlgItemText(IDC_FILE_NAME, NameOf(initial));
    GetDlgItem(IDC_FILE_NAME)->SetFocus();
    // False tells the dialog that the focus has been set here and should not move to the first
    // control.
    return false;
}

// Lists the folder and makes it the current one. The listing is read before m_entries is cleared
// and m_folder is set last, so a folder that cannot be listed leaves the dialog where it was.
bool CFileDialog::Navigate(const fs::path& folder)
{
    std::error_code error;
    // Resolving ".." and links gives a plain chain of parents for the folder list. If that fails
    // the path is used as given.
    fs::path target = fs::weakly_canonical(folder, error);
    if (error)
        target = folder;
    try {
        const std::vector<platform::SFolderEntry> listing = platform::ListFolder(target);
        m_entries.clear();
        for (const platform::SFolderEntry& entry : listing) {
            if (entry.name.empty() || entry.name[0] == '.')
                continue;
            const bool isFolder = entry.kind == platform::SFolderEntry::EKind::Folder;
            if (!isFolder && entry.kind != platform::SFolderEntry::EKind::File)
                continue;
            std::uintmax_t size = 0;
            if (!isFolder) {
                size = fs::file_size(entry.path, error);
                // On an error file_size answers the largest possible number, so the size is put
                // back to 0.
                if (error)
                    size = 0;
            }
            m_entries.push_back({entry.path, entry.name, isFolder, size});
        }
        // Folders before files, each in the listing's order.
        std::stable_partition(m_entries.begin(), m_entries.end(), [](const SEntry& entry) { return entry.folder; });
    } catch (const std::exception&) {
        MessageBox(this, platform::Utf8ToCp1252(target.string()) + " is not accessible.\n\nAccess is denied.",
                   GetWindowText(), MB_OK | MB_ICONSTOP);
        return false;
    }
    m_folder = target;
    auto* lookIn = GetDlgItemAs<CComboBox>(IDC_FILE_LOOKIN);
    lookIn->ResetContent();
    // Goes from the folder up to the root, which is its own parent and ends the loop. The
    // selection handler counts on this order.
    for (fs::path up = m_folder;; up = up.parent_path()) {
        lookIn->AddString(platform::Utf8ToCp1252(up.string()));
        if (!up.has_parent_path() || up.parent_path() == up)
            break;
    }
    lookIn->SetCurSel(0);
    // Comes after m_entries has been replaced, since the rows refer to it by index.
    Refill();
    return true;
}

// Shows the entries that pass the patterns: those typed, else those of the chosen type, else all.
// Folders are shown whatever the patterns, so that one can still move about.
void CFileDialog::Refill()
{
    const int type = GetDlgItemAs<CComboBox>(IDC_FILE_TYPE)->GetCurSel();
    const std::vector<std::string> patterns = !m_typedPatterns.empty() ? m_typedPatterns
                                              : type >= 0 && type < static_cast<int>(m_filters.size())
                                                  ? m_filters[static_cast<std::size_t>(type)].patterns
                                                  : std::vector<std::string>{"*.*"};
    // Item changes reported while the rows are replaced must not reach the name field, or a typed
    // name could be overwritten.
    m_filling = true;
    m_list.SetRedraw(false);
    m_list.DeleteAllItems();
    int row = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const SEntry& entry = m_entries[i];
        if (!entry.folder && !MatchesFilePattern(entry.name, patterns))
            continue;
        m_list.InsertItem(row, entry.name);
        m_list.SetItemData(row, i);
        if (entry.folder) {
            m_list.SetItemText(row, 2, "File folder");
        } else {
            m_list.SetItemText(row, 1, SizeText(entry.size));
            const std::string extension = NameOf(entry.path.extension());
            // "a.txt" shows as "TXT File", a name without an extension as "File".
            m_list.SetItemText(row, 2, extension.size() > 1 ? platform::ToUpperAsciiCopy(extension.substr(1)) + " File" : "File");
        }
        ++row;
    }
    m_list.SetRedraw(true);
    m_filling = false;
}

// Copies the selected files into the name field. Folders are passed over, and a selection without
// files leaves the typed text alone.
void CFileDialog::SelectionToName()
{
    if (m_filling)
        return;
    std::vector<std::string> names;
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED)) {
        const SEntry& entry = m_entries[static_cast<std::size_t>(m_list.GetItemData(row))];
        if (!entry.folder)
            names.push_back(entry.name);
    }
    if (names.empty())
        return;
    std::string text = names.size() == 1 ? names.front() : std::string();
    if (names.size() > 1) {
        // Several names are written as "a.txt" "b.txt", each in quotes, the form that TypedNames
        // takes apart again.
        for (const std::string& name : names)
            text += (text.empty() ? "\"" : " \"") + name + "\"";
    }
    SetDlgItemText(IDC_FILE_NAME, text);
}

// Without multiple selection or without quotes the whole text is one name, possibly empty, and
// spaces belong to it. Otherwise the names are what stands between quotes.
std::vector<std::string> CFileDialog::TypedNames() const
{
    const std::string text(platform::TrimSpace(GetDlgItemText(IDC_FILE_NAME)));
    if ((m_ofn.Flags & OFN_ALLOWMULTISELECT) == 0 || text.find('"') == std::string::npos)
        return {text};
    std::vector<std::string> names;
    std::size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos) {
        const std::size_t end = text.find('"', at + 1);
        // In "a.txt" "b.txt" the first pair of quotes is at 0 and 6, giving five characters from
        // 1; the search goes on at 7. A last quote left open takes the rest of the text.
        const std::string name = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
        if (!name.empty())
            names.push_back(name);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return names;
}

fs::path CFileDialog::Resolve(const std::string& name) const
{
    if (name.size() >= 1 && name[0] == '~') {
        const fs::path home = QDir::homePath().toStdString();
        // The slash after "~" has to go: joining the home folder with an absolute path would give
        // just that path. "~/notes" and "~notes" both lead to "notes" in the home folder.
        return name.size() == 1 ? home : home / PathOf(name.substr(name[1] == '/' ? 2 : 1));
    }
    const fs::path path = PathOf(name);
    // A relative name belongs to the folder shown, not to the program's current directory.
    return path.is_absolute() ? path : m_folder / path;
}

// Tests the full path but names the file in messages as the user typed it. False keeps the dialog
// open.
bool CFileDialog::Check(const fs::path& path, const std::string& shown)
{
    const std::string caption = GetWindowText();
    // Saving needs an existing folder whatever the flags say; opening needs one when either flag
    // asks for it.
    const bool mustHavePath = !m_open || (m_ofn.Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) != 0;
    if (mustHavePath && !IsFolder(path.parent_path())) {
        MessageBox(this, shown + "\nPath does not exist.\nCheck the path and try again.", caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST) != 0 && !Exists(path)) {
        MessageBox(this, shown + "\nFile not found.\nCheck the file name and try again.", caption, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!m_open && (m_ofn.Flags & OFN_OVERWRITEPROMPT) != 0 && Exists(path))
        return MessageBox(this, shown + " already exists.\nDo you want to replace it?", "Confirm " + caption,
                          MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
    return true;
}

// The dialog closes at the very end, once all names have passed. An empty name, a wildcard, a
// folder or a failed check each return earlier and leave it open.
void CFileDialog::OnOK()
{
    std::vector<std::string> names = TypedNames();
    if (names.size() == 1 && names.front().empty()) {
        // Nothing typed: a selected folder opens.
        const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
        if (row >= 0 && m_entries[static_cast<std::size_t>(m_list.GetItemData(row))].folder)
            Navigate(m_entries[static_cast<std::size_t>(m_list.GetItemData(row))].path);
        return;
    }
    if (names.size() == 1 && names.front().find_first_of("*?") != std::string::npos) {
        // The typed wildcard acts as the filter until a type is chosen from the list.
        m_typedPatterns = {names.front()};
        Refill();
        return;
    }
    std::vector<fs::path> chosen;
    for (std::string& name : names) {
        fs::path path = Resolve(name);
        // Tested before the default extension is added, or a folder "docs" would be looked for as
        // "docs.txt".
        if (names.size() == 1 && IsFolder(path)) {
            Navigate(path);
            SetDlgItemText(IDC_FILE_NAME, "");
            return;
        }
        if (!m_defaultExtension.empty() && path.extension().empty()) {
            path += PathOf("." + m_defaultExtension);
            // The shown name grows with the path, so messages speak of the file really meant: with
            // "txt", "notes" becomes "notes.txt" while "notes.md" stays.
            name += "." + m_defaultExtension;
        }
        if (!Check(path, name))
            return;
        chosen.push_back(path);
    }
    // Stored after the loop, so a refusal at the second name does not leave the first one as
    // chosen.
    m_chosen = std::move(chosen);
    if (!m_filters.empty())
        m_ofn.nFilterIndex = GetDlgItemAs<CComboBox>(IDC_FILE_TYPE)->GetCurSel() + 1;
    m_readOnly = IsDlgButtonChecked(IDC_FILE_READONLY) != 0;
    EndDialog(IDOK);
}

// The first of the chosen files; empty until OK has succeeded. The name, extension and title below
// derive from it.
fs::path CFileDialog::GetPathName() const
{
    return m_chosen.empty() ? fs::path() : m_chosen.front();
}

std::string CFileDialog::GetFileName() const
{
    return NameOf(GetPathName());
}

// The part after the last dot, without the dot: "a.tar.gz" gives "gz", and GetFileTitle gives
// "a.tar".
std::string CFileDialog::GetFileExt() const
{
    const std::string extension = NameOf(GetPathName().extension());
    return extension.size() > 1 ? extension.substr(1) : std::string();
}

std::string CFileDialog::GetFileTitle() const
{
    return NameOf(GetPathName().stem());
}

fs::path CFileDialog::GetFolderPath() const
{
    // Before a choice is made this is the folder being shown; afterwards it is that of the first
    // file, which a typed path may have put elsewhere.
    return m_chosen.empty() ? m_folder : GetPathName().parent_path();
}

} // namespace platform::ui

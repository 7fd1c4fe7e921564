// File open and save windows: a dialog of the layer's own (so the modal hook drives it) with MFC's filters, flags, filter index and default extension.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

inline constexpr unsigned OFN_READONLY = 0x00000001;
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr unsigned OFN_HIDEREADONLY = 0x00000004;
inline constexpr unsigned OFN_NOCHANGEDIR = 0x00000008;
inline constexpr unsigned OFN_ALLOWMULTISELECT = 0x00000200;
inline constexpr unsigned OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr unsigned OFN_EXPLORER = 0x00080000;
inline constexpr unsigned OFN_ENABLESIZING = 0x00800000;

// The ids of the file window's controls, as the system's common dialog has them.
inline constexpr int IDC_FILE_LOOKIN = 1137;   // the folder shown and the folders above it (cmb2)
inline constexpr int IDC_FILE_UP = 1024;       // up one folder (psh1)
inline constexpr int IDC_FILE_LIST = 1120;     // the folder's contents (lst1)
inline constexpr int IDC_FILE_NAME = 1152;     // the file name (edt1)
inline constexpr int IDC_FILE_TYPE = 1136;     // the file types of the filter (cmb1)
inline constexpr int IDC_FILE_READONLY = 1040; // open as read-only (chx1)

// One entry of an MFC filter text: its name and its patterns (";" between them in the text).
struct SFileFilter {
    std::string name;
    std::vector<std::string> patterns;

    friend bool operator==(const SFileFilter&, const SFileFilter&) = default;
};

// "Text (*.txt)|*.txt|All (*.*)|*.*||": name and patterns in pairs, "|"
// between them, and an empty pair or the end of the text at the end. A name
// without its patterns is dropped.
std::vector<SFileFilter> ParseFileFilter(std::string_view filter);
// Whether the name matches one of the patterns ("*" any characters, "?" one),
// without regard to case; "*.*" matches every name, also one without a dot.
bool MatchesFilePattern(std::string_view name, const std::vector<std::string>& patterns);

// The members of the system's OPENFILENAME that callers set and read.
struct OPENFILENAME {
    unsigned Flags{0};
    int nFilterIndex{1};                    // 1 for the first filter; after OK the one chosen
    std::filesystem::path lpstrInitialDir{}; // empty: the initial file's folder, or the working folder
    std::string lpstrTitle{};               // empty: "Open" or "Save As"
};

// The file window as MFC's CFileDialog. DoModal answers IDOK when a file (or,
// with OFN_ALLOWMULTISELECT, files) was chosen: a name typed into IDC_FILE_NAME
// (relative to the folder shown, or a whole path; "..." in quotes for several)
// or taken from the list. A typed folder opens it; a typed pattern ("*.dat")
// lists what matches it. A name without an extension gets the default
// extension. OFN_FILEMUSTEXIST refuses a file that does not exist,
// OFN_PATHMUSTEXIST (and saving) one whose folder does not, and
// OFN_OVERWRITEPROMPT asks before a file that exists is saved over; each tells
// the user why in a message box and leaves the window open.
class CFileDialog : public CDialog {
public:
    CFileDialog(bool openFileDialog, const std::string& defaultExtension = {}, const std::string& fileName = {},
                unsigned flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const std::string& filter = {},
                CWnd* parent = nullptr);

    OPENFILENAME m_ofn;

    // The chosen file; empty before OK.
    std::filesystem::path GetPathName() const;
    // Its name (Windows-1252), the name's extension without the dot, and the name without the extension.
    std::string GetFileName() const;
    std::string GetFileExt() const;
    std::string GetFileTitle() const;
    std::filesystem::path GetFolderPath() const;
    // Every chosen file, in the order given.
    const std::vector<std::filesystem::path>& GetPathNames() const { return m_chosen; }
    bool GetReadOnlyPref() const { return m_readOnly; }
    // The folder the window shows while it runs.
    const std::filesystem::path& GetCurrentFolder() const { return m_folder; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    struct SEntry {
        std::filesystem::path path;
        std::string name; // Windows-1252
        bool folder{false};
        std::uintmax_t size{0};
    };

    bool Navigate(const std::filesystem::path& folder);
    void Refill();
    void SelectionToName();
    std::vector<std::string> TypedNames() const;
    std::filesystem::path Resolve(const std::string& name) const;
    bool Check(const std::filesystem::path& path, const std::string& typed);

    bool m_open;
    std::string m_defaultExtension;
    std::string m_initialName;
    std::vector<SFileFilter> m_filters;
    std::vector<std::string> m_typedPatterns; // a pattern typed into the name, until the type changes
    std::filesystem::path m_folder;
    std::vector<SEntry> m_entries;
    std::vector<std::filesystem::path> m_chosen;
    bool m_readOnly{false};
    bool m_filling{false};
    CListCtrl m_list;
};

} // namespace platform::ui

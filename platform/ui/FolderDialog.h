// The folder chooser: a dialog of the layer's own over a tree of folders (so the modal hook drives it), as the shell's folder browser is.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/TreeCtrl.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform::ui {

// Browse flags, as the shell's BROWSEINFO has them.
inline constexpr unsigned BIF_RETURNONLYFSDIRS = 0x0001;
inline constexpr unsigned BIF_STATUSTEXT = 0x0004;
inline constexpr unsigned BIF_EDITBOX = 0x0010;
inline constexpr unsigned BIF_NEWDIALOGSTYLE = 0x0040;

// The ids of the chooser's controls.
inline constexpr int IDC_FOLDER_TREE = 14145;
inline constexpr int IDC_FOLDER_TITLE = 14146;
inline constexpr int IDC_FOLDER_STATUS = 14147;
inline constexpr int IDC_FOLDER_EDIT = 14148;
inline constexpr int IDC_FOLDER_NEW = 14150;

// The folder chooser: its title line above a tree of folders whose tops are
// the root folder given (SetRoot), or else the user's home folder, the whole
// file system and the drives of the profile's [Drives] group. A status line
// (BIF_STATUSTEXT), an edit for a typed folder (BIF_EDITBOX, absolute or below
// the selected one) and "Make New Folder" (BIF_NEWDIALOGSTYLE) as the flags
// ask. DoModal answers IDOK with a folder chosen. A derived chooser hooks in as
// the shell's callback does: OnInitialized once the window is up,
// OnSelChanged for each folder selected; both may call SetSelection and
// SetStatusText.
class CFolderDialog : public CDialog {
public:
    explicit CFolderDialog(const std::string& title = {}, unsigned flags = BIF_RETURNONLYFSDIRS, CWnd* parent = nullptr);

    // Each ignored while the chooser runs.
    void SetTitle(const std::string& title);
    void SetFlags(unsigned flags);
    void SetRoot(const std::filesystem::path& root);

    // While it runs: selects the folder (opening the folders above it), or the nearest one above that exists.
    void SetSelection(const std::filesystem::path& folder);
    void SetStatusText(const std::string& text);
    // The folder selected while it runs, the one chosen after OK.
    std::filesystem::path GetFolderPath() const { return m_chosen; }
    // Its name (Windows-1252).
    std::string GetDisplayName() const;

protected:
    virtual void OnInitialized() {}
    virtual void OnSelChanged(const std::filesystem::path& /*folder*/) {}

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    int AddNode(const std::filesystem::path& path, const std::string& text, HTREEITEM parent);
    void Fill(HTREEITEM item);
    HTREEITEM ChildNamed(HTREEITEM item, const std::filesystem::path& name);
    std::filesystem::path PathOf(HTREEITEM item) const;
    void MakeNewFolder();

    std::string m_title;
    unsigned m_flags;
    std::filesystem::path m_root;
    std::vector<std::filesystem::path> m_nodes; // item data: an index here
    std::vector<bool> m_filled;
    std::filesystem::path m_chosen;
    CTreeCtrl m_tree;
    bool m_running{false};
};

} // namespace platform::ui

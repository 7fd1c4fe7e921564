// Folder browsing over the platform's folder chooser, with the shell browser's hooks; CDestination opens it on a folder.
#pragma once

#include "platform/base/DriveMap.h"
#include "platform/ui/FolderDialog.h"

#include <filesystem>
#include <string>

// The shell's folder browser as callers use it: set owner, root, title and
// flags (BIF_RETURNONLYFSDIRS, BIF_STATUSTEXT, ...), SelectFolder, then read
// the chosen folder. A derived class hooks in through OnInit (the browser is
// up) and OnSelChanged (a folder was selected), from which SetSelection and
// SetStatusText act on the open browser. Texts are Windows-1252; a folder text
// with a drive letter stands for the drive's folder in the profile's drive map.
class CBrowseForFolder {
public:
    CBrowseForFolder(platform::ui::CWnd* owner = nullptr, const std::filesystem::path& root = {}, int titleId = 0);
    CBrowseForFolder(const CBrowseForFolder&) = delete;
    CBrowseForFolder& operator=(const CBrowseForFolder&) = delete;
    virtual ~CBrowseForFolder() = 0;

    // Each ignored while the browser is open.
    void SetOwner(platform::ui::CWnd* owner);
    void SetRoot(const std::filesystem::path& root);
    void SetFlags(unsigned flags);
    // false while the browser is open.
    bool SetTitle(const std::string& title);
    // false when the string table has no such string, or the title is refused.
    bool SetTitleFromResource(int id);
    const std::string& GetTitle() const { return m_title; }

    // Runs the browser modally; true when the user chose a folder.
    bool SelectFolder();
    // The chosen folder's full path (empty before a choice).
    std::string GetSelectedFolder() const { return m_selected; }
    std::string GetSelectedFolderText() const { return m_selected; }
    bool IsOpen() const { return m_open != nullptr; }

    // While the browser is open; nothing otherwise. The folder may be a text
    // of the program (drive letter, "\" separators) or a path of this machine.
    void SetSelection(const std::string& folder);
    void SetStatusText(const std::string& text);

protected:
    virtual void OnInit() {}
    virtual void OnSelChanged(const std::filesystem::path& /*folder*/) {}

private:
    class CBrowser;

    platform::ui::CWnd* m_owner;
    std::filesystem::path m_root;
    std::string m_title;
    unsigned m_flags{platform::ui::BIF_RETURNONLYFSDIRS};
    std::string m_selected;
    CBrowser* m_open{nullptr};
};

// The browser opened on an initial folder, selected and shown as the status
// text; each folder selected is shown as the status text.
class CDestination : public CBrowseForFolder {
public:
    explicit CDestination(platform::ui::CWnd* owner = nullptr, int titleId = 0);
    ~CDestination() override;

    void SetFolder(const std::string& folder) { m_initialFolder = folder; }
    const std::string& GetFolder() const { return m_initialFolder; }

protected:
    void OnInit() override;
    void OnSelChanged(const std::filesystem::path& folder) override;

private:
    std::string m_initialFolder;
};

// The temporary-folder dialog: asks for a folder the program can write to, creating its missing levels.
#pragma once

#include "platform/base/DriveMap.h"
#include "platform/ui/Dialog.h"

#include <filesystem>
#include <string>
#include <vector>

// Dialog 3071. Its edit starts empty, also when the caller preset a folder;
// "Set" creates the typed folder's missing levels and ends the dialog with
// IDOK once a file can be written there; otherwise its label tells why and
// the dialog stays open. A folder is a drive-letter text ("D:\data\tmp", the
// letter's folder from the profile's drive map) or an absolute path.
class TempDir : public platform::ui::CDialog {
public:
    explicit TempDir(platform::ui::CWnd* parent = nullptr);

    void SetFolder(const std::string& folder) { m_folder = folder; }
    const std::string& GetFolder() const { return m_folder; }

    // Parts between backslashes: each backslash ends one, empty ones too; the
    // rest after the last is one when not empty; an empty text is one empty part.
    static std::vector<std::string> SplitPath(const std::string& folder);
    // The folder and the levels above it that are missing, created: 0 when the
    // deepest was created, 1 when it was there, -1 when the text names no
    // folder below a drive or the root ("C:\", "\\server\share", a bare name,
    // a drive without a folder) or a level cannot be made. A level on a drive
    // is made by its name in the level above, opened beneath the drive.
    static int CreatePath(const std::string& folder, const platform::CDriveMap& drives);
    // Whether a new file can be made in the folder: a private temporary file,
    // removed at once; on a drive made by its name in the folder opened beneath it.
    static bool IsWritable(const std::string& folder, const platform::CDriveMap& drives);
    // 0 created, 1 already a folder, -1 anything else.
    static int CreateOneDirectory(const std::filesystem::path& folder);
    // The deepest level first; when that fails, the levels from the top down.
    static int CreateLevels(const std::vector<std::filesystem::path>& levels);

protected:
    void OnOK() override;

private:
    std::string m_folder;
};

// The source selection dialog: database log-on, the web data service or a folder of test files.
#pragma once

#include "platform/ui/Dialog.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ToolTip.h"
#include "yqres/selection/LoginValues.h"
#include "yqres/selection/OTLLogin.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class CDriveMap;
class CProfile;
} // namespace platform

namespace yq {
class CDataAgent;
class CDataAgentFile;
class CDataAgentOtl;
class CDataAgentWeb;
class CDatabase;
class CDirectory;
} // namespace yq

namespace yqres {

// Dialog 3009. The caller hands in the shared database and folder layout (the
// dialog changes those very objects), the test types, the current agent and
// source; DoModal answers IDOK only after the agent of the chosen source was
// made and connected (logged on, connected, or its test loaded from the
// folder). Afterwards the caller reads the agent, the choice (1 database,
// 2 web, 3 local files), the entry mode and, for the database, the log-on
// values. Refusals are message boxes; the dialog then stays open. The profile
// section "Settings" keeps "Selection", "UserName", "Drive" and the temporary
// folder (the unnamed value), "FileDataSettings" and "ZipDataSettings" the
// folder histories; no password is ever written.
class CSourceSelection : public platform::ui::CDialog {
public:
    explicit CSourceSelection(platform::ui::CWnd* parent = nullptr);
    ~CSourceSelection() override;

    void SetDataAgent(std::shared_ptr<yq::CDataAgent> agent) { m_dataAgent = std::move(agent); }
    void SetDatabase(std::shared_ptr<yq::CDatabase> database);
    void SetDirectory(std::shared_ptr<yq::CDirectory> directory);
    void SetTestTypes(int mask) { m_testTypes = mask; }
    void SetSelection(int selection) { m_selection = selection; }
    void SetIncludeIp5(bool include) { m_includeIp5 = include; }

    std::shared_ptr<yq::CDataAgent> GetDataAgent() const { return m_dataAgent; }
    std::shared_ptr<yq::CDatabase> GetDatabase() const { return m_database; }
    std::shared_ptr<yq::CDirectory> GetDirectory() const { return m_directory; }
    int GetTestTypes() const { return m_testTypes; }
    int GetSelection() const { return m_selection; }
    char GetEntryMode() const { return m_entryMode; }
    char GetUdsDrive() const { return m_udsDrive; }
    std::string GetUserName() const { return m_login.user; }
    std::string GetPassword() const { return m_login.password; }
    std::string GetTns() const { return m_login.service; }
    // The three values of the last database log-on, apart.
    const CLoginValues& GetLoginValues() const { return m_login; }
    const std::string& GetTempDirectory() const { return m_tempFolder; }

    // The profile values of the section "Settings".
    std::string ReadSetting(const std::string& key) const;
    void WriteSetting(const std::string& key, const std::string& value);

    // 'W' when the working folder cannot be read; 'A' when the data-entry
    // marker is there and a drive holds the UDS marker (its letter in udsDrive);
    // 'B' otherwise.
    static char GetEntryMode(char& udsDrive);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void InitForDataEntry();
    void InitForWeb(bool fileTakesWebPlace);
    // Answers whether the internet check passed (false when it was not made).
    bool SetUpCommon(const std::string& caption, int firstRadio, int secondRadio, bool checkInternet);
    bool CheckInternetConnection();

    void SaveDatabaseRects();
    void RestoreDatabaseRects();
    void HideSourceControls();
    void ShowDatabaseControls();
    void ShowWebControls();
    void ShowFileControls();
    void LayoutWebControls();
    void LayoutFileControls();
    void Show(int id, bool show = true);
    void MoveTo(int id, int x, int y);
    platform::ui::CRect ControlRect(int id) const;

    void OnDatabaseChoice();
    void OnWebChoice();
    void OnFilesChoice();
    void OnFolderChoice();
    void ApplyUdsDrive();
    void FillDatabaseCombo();
    void OnSelChangeDatabase();

    void LoadUserName();
    void OnUserNameChange();
    bool ReadLoginFields();
    void SaveUserName();
    bool IsInstanceBoxVisible() const;

    void FillFolderCombo();
    void OnSelectFolder();
    void OnSelChangeFolder();
    bool ValidateFileSelection(std::string& folder);
    bool UpdateFolderHistory();
    // The folder text with its final separator, when it names an existing folder;
    // else empty, with the message that says why in refusal.
    std::string CheckedFolder(const std::string& text, std::string* refusal = nullptr) const;

    bool AskPasswordChange();
    bool RunPasswordChange();
    bool HandlePasswordExpiry(int code, const std::string& errorText);
    void OnChangePassword();
    void ClearPassword();

    bool ConnectDatabase();
    bool ConnectWeb();
    bool ConnectFiles();
    bool PrepareTempDirectory();
    void SaveSelection();

    void ShowError(const std::string& text);
    platform::CProfile* Profile() const;
    platform::CDriveMap Drives() const;
    std::string ProgramName() const;

    char m_entryMode{' '};
    char m_udsDrive{'0'};
    bool m_includeIp5{false};
    int m_selection{3};
    int m_testTypes{65812};
    std::string m_section{"Settings"};
    std::string m_folderPrefix{"FileData"};
    std::string m_zipPrefix{"ZipData"};
    std::string m_lastUserName;
    CLoginValues m_login;
    CLoginSettings m_settings;
    std::vector<std::string> m_folderHistory;
    std::vector<std::string> m_zipHistory;
    std::string m_tempFolder;
    std::shared_ptr<yq::CDatabase> m_database;
    std::shared_ptr<yq::CDirectory> m_directory;
    std::shared_ptr<yq::CDataAgent> m_dataAgent;
    std::shared_ptr<yq::CDataAgentFile> m_fileAgent;
    std::shared_ptr<yq::CDataAgentOtl> m_otlAgent;
    std::shared_ptr<yq::CDataAgentWeb> m_webAgent;
    platform::ui::CPPToolTip m_toolTip;
    platform::ui::CRect m_databaseLabelRect;
    platform::ui::CRect m_databaseBoxRect;
    platform::ui::CRect m_firstRadioRect;
    platform::ui::CRect m_secondRadioRect;
    bool m_initialising{false};
};

} // namespace yqres

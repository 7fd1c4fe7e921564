// The source selection dialog: entry modes, the three sources' controls, and OK making and connecting the agent.
#include "yqres/selection/SourceSelection.h"

#include "platform/base/DriveMap.h"
#include "platform/base/Profile.h"
#include "platform/base/TempFile.h"
#include "platform/db/DbError.h"
#include "platform/net/Connection.h"
#include "platform/net/InternetException.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/agents/DataAgentWeb.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/signal/File.h"
#include "yqres/common/BrowseForFolder.h"
#include "yqres/common/TempDir.h"
#include "yqres/selection/ChangePassword.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/SourceSelectionModel.h"
#include "yqres/selection/SourceSelectionTemplate.h"

#include <QLabel>
#include <QPainter>

#include <boost/algorithm/string.hpp>

#include <filesystem>
#include <system_error>

namespace yqres {
namespace {

namespace ui = platform::ui;

// Runs the dialog in which the user picks a database, web or file source, and turns the choice
// into a connected data agent. On start the entry mode decides which radios appear and where they
// stand. Each radio sets m_selection and swaps the visible controls, and OK uses that number to
// choose the connect method. A connect method sets m_dataAgent as its last step, so the dialog
// closes only with an agent that is ready; after a failure it stays open for another try. The
// database and directory objects are shared with the caller and follow the database box.
constexpr const char* kDataEntryCaption = "Entry Selection, ZORVA QWT, US VUX";
constexpr const char* kWithoutWorkingFolderCaption = "ZORVA QWT R&D Database, US VUX";
// Text for the instance box when the settings hold no instance names.
constexpr const char* kFirstInstance = "KWV";

// The picture in the top left corner, unless the program registered its own.
QImage SourcePicture()
{
    QImage image(48, 48, QImage::Format_RGB32);
    image.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x10, 0x30, 0x70), 2));
    painter.setBrush(QColor(0x30, 0x60, 0xB0));
    // The discs are painted from the lowest (top at 28) to the highest (top at 8), so that each
    // one covers the upper rim of the one below.
    for (int disc = 2; disc >= 0; --disc) {
        const int top = 8 + disc * 10;
        painter.drawRect(10, top + 5, 28, 10);
        painter.drawEllipse(10, top, 28, 10);
        painter.drawEllipse(10, top + 10, 28, 10);
    }
    painter.setBrush(QColor(0x70, 0xA0, 0xE0));
    painter.drawEllipse(10, 8, 28, 10);
    return image;
}

// "C:" and "c:\data" qualify, while "C" and "/data" do not. The cast is needed because isalpha is
// undefined for negative char values.
bool HasDriveLetter(const std::string& text)
{
    return text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
}

} // namespace

// Creates a database and a directory of its own, so that both pointers can be used without a check
// before the caller supplies others. It also reads the log-on defaults and the temporary folder
// and connects the control handlers.
CSourceSelection::CSourceSelection(ui::CWnd* parent)
    : CDialog(SourceSelectionTemplate(), parent), m_database(std::make_shared<yq::CDatabase>()),
      m_directory(std::make_shared<yq::CDirectory>())
{
    // This service stays in use unless ReadLoginFields finds the instance box visible and builds
    // another from it.
    m_login.service = DefaultServiceName();
    try {
        m_tempFolder = platform::PrivateTempFolder().string();
    } catch (const std::exception&) {
        m_tempFolder.clear(); // PrepareTempDirectory then asks for one
    }
    if (platform::CProfile* profile = Profile())
        m_settings = CLoginSettings::FromProfile(*profile);
    SetHandler(ui::Notification::Clicked, IDC_DATABASE_SOURCE, [this] { OnDatabaseChoice(); });
    SetHandler(ui::Notification::Clicked, IDC_WEB_SOURCE, [this] { OnWebChoice(); });
    SetHandler(ui::Notification::Clicked, IDC_FILE_SOURCE, [this] { OnFilesChoice(); });
    SetHandler(ui::Notification::Clicked, IDC_FOLDER_CHOICE, [this] { OnFolderChoice(); });
    SetHandler(ui::Notification::Clicked, IDC_SELECT_FOLDER, [this] { OnSelectFolder(); });
    SetHandler(ui::Notification::Clicked, IDC_CHANGE_PASSWORD, [this] { OnChangePassword(); });
    SetHandler(ui::Notification::Changed, IDC_USER_NAME, [this] { OnUserNameChange(); });
    SetHandler(ui::Notification::SelectionChanged, IDC_SOURCE_DATABASE, [this] { OnSelChangeDatabase(); });
    SetHandler(ui::Notification::SelectionChanged, IDC_FOLDER, [this] { OnSelChangeFolder(); });
    SetHandler(ui::Notification::SelectionChanged, IDC_INSTANCE, [this] { GetDlgItem(IDC_PASSWORD)->SetFocus(); });
}

CSourceSelection::~CSourceSelection() = default;

// A null pointer is ignored and the present object kept, which preserves the rule that m_database
// is not null.
void CSourceSelection::SetDatabase(std::shared_ptr<yq::CDatabase> database)
{
    if (database)
        m_database = std::move(database);
}

void CSourceSelection::SetDirectory(std::shared_ptr<yq::CDirectory> directory)
{
    if (directory)
        m_directory = std::move(directory);
}

// Null when there is no application object. Callers test for it and then work with defaults or
// leave out the reading and writing.
platform::CProfile* CSourceSelection::Profile() const
{
    ui::CWinApp* app = ui::AfxGetApp();
    return app != nullptr ? &app->GetProfile() : nullptr;
}

platform::CDriveMap CSourceSelection::Drives() const
{
    platform::CProfile* profile = Profile();
    return profile != nullptr ? platform::CDriveMap::FromProfile(*profile) : platform::CDriveMap{};
}

std::string CSourceSelection::ProgramName() const
{
    ui::CWinApp* app = ui::AfxGetApp();
    return app != nullptr ? app->GetProgramName() : std::string{};
}

std::string CSourceSelection::ReadSetting(const std::string& key) const
{
    platform::CProfile* profile = Profile();
    return profile != nullptr ? profile->GetProfileString(m_section, key) : std::string{};
}

// Failures are shown here and not passed on, so a setting that cannot be saved does not stop the
// step that wanted to save it.
void CSourceSelection::WriteSetting(const std::string& key, const std::string& value)
{
    try {
        if (platform::CProfile* profile = Profile())
            profile->WriteProfileString(m_section, key, value);
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

void CSourceSelection::ShowError(const std::string& text)
{
    ui::MessageBox(this, text, {}, ui::MB_OK | ui::MB_ICONERROR);
}

// Data entry needs both the marker in the working folder and a drive that holds the UDS marker.
// With the first but not the second, FindUdsDrive has already told the user how to map the drive,
// and the web mode is taken. udsDrive is a letter only for data entry and '0' otherwise.
char CSourceSelection::GetEntryMode(char& udsDrive)
{
    udsDrive = '0';
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error || !std::filesystem::is_directory(folder, error))
        return kEntryWithoutWorkingFolder;
    if (IsInWorkingFolder(kDataEntryMarker)) {
        udsDrive = FindUdsDrive();
        if (udsDrive != '0')
            return kEntryDataEntry;
    }
    return kEntryWeb;
}

// Start

bool CSourceSelection::OnInitDialog()
{
    // While this is set, OnUserNameChange does not move the focus to the password box.
    m_initialising = true;
    CDialog::OnInitDialog();
    m_toolTip.Create(this);
    m_toolTip.AddTool(GetDlgItem(IDC_USER_NAME), "User Name: \nTo login into the ZORVA R&D Database");
    m_toolTip.AddTool(GetDlgItem(IDC_PASSWORD), "Password: \nTo login into the ZORVA R&D Database");
    ui::CResources& resources = ui::CResources::Get();
    // Registered only when nothing is there yet, so a bitmap supplied by the program is kept.
    if (resources.LoadBitmap(IDB_SOURCE_SELECTION).isNull())
        resources.AddBitmap(IDB_SOURCE_SELECTION, SourcePicture());
    if (auto* picture = qobject_cast<QLabel*>(GetDlgItem(IDC_SOURCE_PICTURE)->GetWidget()))
        picture->setPixmap(QPixmap::fromImage(resources.LoadBitmap(IDB_SOURCE_SELECTION)));

    // The bottom of the template is spare room: the dialog is 30 pixels shorter than its client area.
    const ui::CRect client = GetClientRect();
    ui::CRect window;
    GetWindowRect(&window);
    MoveWindow(window.left, window.top, client.Width(), client.Height() - 30);
    CenterWindow();

    // The mode and the drive must be known before either Init method runs, because both reach
    // ApplyUdsDrive, which reads m_udsDrive.
    m_entryMode = GetEntryMode(m_udsDrive);
    if (m_entryMode == kEntryDataEntry)
        InitForDataEntry();
    else
        InitForWeb(m_entryMode == kEntryWithoutWorkingFolder);
    m_initialising = false;
    // False tells the dialog framework that the focus is already set, which InitForDataEntry does
    // itself; in the other modes the default focus applies.
    return m_entryMode != kEntryDataEntry;
}

// Prepares what all entry modes share: it hides everything, remembers the template positions and
// loads the user name, histories and database names. The caller then shows its own controls. The
// result is that of the internet check, or false when no check was asked for.
bool CSourceSelection::SetUpCommon(const std::string& caption, int firstRadio, int secondRadio, bool checkInternet)
{
    SetWindowText(caption);
    for (int id : {IDC_DATA_ENTRY_GROUP, IDC_DATABASE_SOURCE, IDC_WEB_SOURCE, IDC_FILE_SOURCE, IDC_UDS_DRIVE_LABEL,
                   IDC_UDS_DRIVE})
        Show(id, false);
    // The radio and database positions must be saved before a layout method moves these controls,
    // since the saved places are the targets of later moves.
    m_firstRadioRect = ControlRect(firstRadio);
    m_secondRadioRect = ControlRect(secondRadio);
    SaveDatabaseRects();
    HideSourceControls();
    const bool internet = checkInternet ? CheckInternetConnection() : false;
    LoadUserName();
    ApplyUdsDrive();
    platform::CProfile* profile = Profile();
    // Serves as the test for remembered folders; no refusal text is requested, so a stale entry
    // causes no message.
    const auto isFolder = [this](const std::string& value) { return !CheckedFolder(value).empty(); };
    if (profile != nullptr) {
        m_folderHistory = ReadHistory(*profile, m_folderPrefix, isFolder);
        m_zipHistory = ReadHistory(*profile, m_zipPrefix, isFolder);
    }
    FillDatabaseCombo();
    return internet;
}

// Offers the database, the files and, if the internet check succeeds, the web. The database is
// preselected, with the focus on the first login field that still needs input.
void CSourceSelection::InitForDataEntry()
{
    const bool internet = SetUpCommon(kDataEntryCaption, IDC_DATABASE_SOURCE, IDC_WEB_SOURCE, true);
    Show(IDC_DATA_ENTRY_GROUP);
    Show(IDC_DATABASE_SOURCE);
    Show(IDC_FILE_SOURCE);
    if (internet)
        Show(IDC_WEB_SOURCE);
    else // without a network the files stand where the web would
        MoveTo(IDC_FILE_SOURCE, m_secondRadioRect.left, m_secondRadioRect.top);
    RestoreDatabaseRects();
    ShowDatabaseControls();
    CheckRadioButton(IDC_WEB_SOURCE, IDC_FILE_SOURCE, IDC_DATABASE_SOURCE);
    m_selection = 1;
    // Settles whether the instance box shows before ReadLoginFields looks at its visibility to
    // choose the service.
    OnUserNameChange();
    ReadLoginFields();
    GetDlgItem(m_login.user.empty() ? IDC_USER_NAME : IDC_PASSWORD)->SetFocus();
}

// Leaves the database radio hidden and puts the web radio in its place. With fileTakesWebPlace the
// files move up to the web radio's former place, and no internet check is made. Without it the
// files stay where the template has them, and a failed check gives its warning while the web radio
// is still shown.
void CSourceSelection::InitForWeb(bool fileTakesWebPlace)
{
    const bool web = !fileTakesWebPlace;
    SetUpCommon(web ? kDataEntryCaption : kWithoutWorkingFolderCaption, IDC_DATABASE_SOURCE,
                web ? IDC_FILE_SOURCE : IDC_WEB_SOURCE, web);
    Show(IDC_DATA_ENTRY_GROUP);
    Show(IDC_WEB_SOURCE);
    Show(IDC_FILE_SOURCE);
    MoveTo(IDC_WEB_SOURCE, m_firstRadioRect.left, m_firstRadioRect.top);
    if (fileTakesWebPlace)
        MoveTo(IDC_FILE_SOURCE, m_secondRadioRect.left, m_secondRadioRect.top);
    CheckRadioButton(IDC_WEB_SOURCE, IDC_FILE_SOURCE, IDC_WEB_SOURCE);
    m_selection = 2;
    LayoutWebControls();
    ShowWebControls();
}

// Both a plain "not connected" and an exception end in one warning and false; only the exception
// adds a detail text.
bool CSourceSelection::CheckInternetConnection()
{
    std::string detail;
    try {
        if (platform::net::IsConnected())
            return true;
    } catch (const platform::net::CInternetException& error) {
        detail = error.GetErrorMessage();
    }
    std::string text = "Failure To Open Internet Connection:\n";
    if (!detail.empty())
        text += "Error Message: \n" + detail;
    ui::MessageBox(this, text, {}, ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

// Control groups and layouts

ui::CRect CSourceSelection::ControlRect(int id) const
{
    ui::CRect rect;
    GetDlgItem(id)->GetWindowRect(&rect);
    // GetWindowRect answers in screen coordinates, but moving a child control needs those of the
    // dialog's client area.
    ScreenToClient(&rect);
    return rect;
}

void CSourceSelection::Show(int id, bool show)
{
    GetDlgItem(id)->ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
}

void CSourceSelection::MoveTo(int id, int x, int y)
{
    const ui::CRect rect = ControlRect(id);
    GetDlgItem(id)->MoveWindow(x, y, rect.Width(), rect.Height());
}

void CSourceSelection::SaveDatabaseRects()
{
    m_databaseLabelRect = ControlRect(IDC_SOURCE_DATABASE_LABEL);
    m_databaseBoxRect = ControlRect(IDC_SOURCE_DATABASE);
}

void CSourceSelection::RestoreDatabaseRects()
{
    GetDlgItem(IDC_SOURCE_DATABASE_LABEL)->MoveWindow(m_databaseLabelRect);
    GetDlgItem(IDC_SOURCE_DATABASE)->MoveWindow(m_databaseBoxRect);
}

// OK and Cancel are hidden too, so each Show method for a source has to bring them back. Calling
// this first keeps the previous source's controls from staying on screen.
void CSourceSelection::HideSourceControls()
{
    for (int id : {IDC_USER_NAME_LABEL, IDC_USER_NAME, IDC_PASSWORD_LABEL, IDC_PASSWORD, IDC_UDS_DRIVE_LABEL,
                   IDC_UDS_DRIVE, IDC_SOURCE_DATABASE_LABEL, IDC_SOURCE_DATABASE, IDC_CHANGE_PASSWORD,
                   IDC_FOLDER_CHOICE, IDC_ZIP_CHOICE, IDC_FOLDER, IDC_SELECT_FOLDER, ui::IDOK, ui::IDCANCEL})
        Show(id, false);
}

void CSourceSelection::ShowDatabaseControls()
{
    for (int id : {IDC_USER_NAME_LABEL, IDC_USER_NAME, IDC_PASSWORD_LABEL, IDC_PASSWORD, IDC_SOURCE_DATABASE_LABEL,
                   IDC_SOURCE_DATABASE, IDC_CHANGE_PASSWORD, ui::IDOK, ui::IDCANCEL})
        Show(id);
}

void CSourceSelection::ShowWebControls()
{
    for (int id : {IDC_SOURCE_DATABASE_LABEL, IDC_SOURCE_DATABASE, ui::IDOK, ui::IDCANCEL})
        Show(id);
}

void CSourceSelection::ShowFileControls()
{
    // A doubled ampersand in a control label is displayed as a single one; a lone one would mark a
    // shortcut key.
    SetDlgItemText(IDC_FOLDER_CHOICE,
                   m_includeIp5 ? "IP5 && EV5 && ASCII Signal data" : "EV5 && ASCII Signal data");
    for (int id : {IDC_SOURCE_DATABASE_LABEL, IDC_SOURCE_DATABASE, IDC_FOLDER_CHOICE, IDC_FOLDER, IDC_SELECT_FOLDER,
                   ui::IDOK, ui::IDCANCEL})
        Show(id);
}

void CSourceSelection::LayoutWebControls()
{
    const ui::CRect group = ControlRect(IDC_DATA_ENTRY_GROUP);
    MoveTo(IDC_SOURCE_DATABASE_LABEL, group.left - 60, group.bottom + 10);
    // The x position is the label's width plus 12, counted from the client edge and not from the
    // label: a label 80 wide puts the box at 92.
    MoveTo(IDC_SOURCE_DATABASE, ControlRect(IDC_SOURCE_DATABASE_LABEL).Width() + 12, group.bottom + 10);
}

// Places the database row as for the web first, then the folder controls below it at 40 to 65
// pixels under the group. The button's x depends on the folder box's width, as the database box's
// does on its label.
void CSourceSelection::LayoutFileControls()
{
    LayoutWebControls();
    const ui::CRect group = ControlRect(IDC_DATA_ENTRY_GROUP);
    MoveTo(IDC_FOLDER_CHOICE, group.left - 50, group.bottom + 40);
    MoveTo(IDC_FOLDER, group.left - 50, group.bottom + 65);
    MoveTo(IDC_SELECT_FOLDER, ControlRect(IDC_FOLDER).Width() + 22, group.bottom + 63);
}

// Source radios

void CSourceSelection::OnDatabaseChoice()
{
    // The numbers 1, 2 and 3 stand for database, web and files; OnOK and SaveSelection rely on the
    // same numbering.
    m_selection = 1;
    HideSourceControls();
    // Undoes the move that the web or files layout may have made before.
    RestoreDatabaseRects();
    ShowDatabaseControls();
    ApplyUdsDrive();
    FillDatabaseCombo();
    // Called for its effects: it takes over the fields already filled in and puts the focus on the
    // first empty one. An incomplete login is no error at this point.
    ReadLoginFields();
}

void CSourceSelection::OnWebChoice()
{
    m_selection = 2;
    HideSourceControls();
    LayoutWebControls();
    ShowWebControls();
    FillDatabaseCombo();
}

void CSourceSelection::OnFilesChoice()
{
    m_selection = 3;
    HideSourceControls();
    LayoutFileControls();
    ShowFileControls();
    FillDatabaseCombo();
    // On the first visit neither kind of input is ticked, so the folder choice is made and its
    // handler run directly to fill the box. Later visits keep the box as it was left.
    if (!IsDlgButtonChecked(IDC_FOLDER_CHOICE) && !IsDlgButtonChecked(IDC_ZIP_CHOICE)) {
        CheckDlgButton(IDC_FOLDER_CHOICE, 1);
        OnFolderChoice();
    }
}

void CSourceSelection::OnFolderChoice()
{
    FillFolderCombo();
    GetDlgItem(IDC_FOLDER)->EnableWindow(true);
    GetDlgItem(IDC_SELECT_FOLDER)->EnableWindow(true);
    SetDlgItemText(IDC_SELECT_FOLDER, "Select: Directory");
}

// Does nothing without a found drive. Otherwise the letter becomes the directory's root and is
// stored in the profile, and a root that is refused is reported without stopping the start.
void CSourceSelection::ApplyUdsDrive()
{
    if (m_udsDrive == '0')
        return;
    try {
        m_directory->SetRoot(std::string(1, m_udsDrive));
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
    WriteSetting("Drive", std::string(1, m_udsDrive));
    Show(IDC_UDS_DRIVE_LABEL, false);
    Show(IDC_UDS_DRIVE, false);
}

void CSourceSelection::FillDatabaseCombo()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_SOURCE_DATABASE);
    // Redrawing is off while the list is rebuilt, so the box does not repaint for each name.
    box->SetRedraw(false);
    box->ResetContent();
    for (const std::string& name : DatabaseNames(m_testTypes))
        box->AddString(name);
    box->SetRedraw(true);
    const std::string name = DatabaseName(m_database->GetDatabase());
    if (name.empty()) {
        box->EnableWindow(false);
        return;
    }
    // The directory has to follow the database here and in OnSelChangeDatabase, because the two
    // objects are kept separately.
    m_directory->SetDatabase(m_database->GetDatabase());
    const int index = box->FindStringExact(-1, name);
    if (index < 0) {
        box->SetCurSel(0);
        box->EnableWindow(false);
        return;
    }
    box->SetCurSel(index);
    // With a single name there is nothing to choose, so the box shows it but stays disabled.
    box->EnableWindow(box->GetCount() >= 2);
}

void CSourceSelection::OnSelChangeDatabase()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_SOURCE_DATABASE);
    const int index = box->GetCurSel();
    if (index < 0)
        return;
    // If the code is refused, the exception skips the directory call, so the directory keeps its
    // database too.
    try {
        m_database->SetByCode(DatabaseCodeFromName(box->GetLBText(index)));
        m_directory->SetDatabase(m_database->GetDatabase());
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
}

// User name, password and instance

void CSourceSelection::LoadUserName()
{
    // An empty or absent setting leaves both the login value and the field untouched.
    const std::string user = ReadSetting("UserName");
    if (!user.empty()) {
        m_login.user = user;
        SetDlgItemText(IDC_USER_NAME, user);
    }
}

bool CSourceSelection::IsInstanceBoxVisible() const
{
    return GetDlgItem(IDC_INSTANCE)->IsWindowVisible();
}

// Shows the instance box when the trimmed name is in the list of instance users, and hides it
// otherwise. Apart from typing, it is called at the start and after a failed log-on.
void CSourceSelection::OnUserNameChange()
{
    const std::string text = GetDlgItemText(IDC_USER_NAME);
    if (text.empty()) {
        Show(IDC_INSTANCE, false);
        return;
    }
    const std::string trimmed = boost::algorithm::trim_copy(text);
    // Without this return an unchanged name would reset the box to the first instance and lose the
    // user's choice.
    if (trimmed == m_lastUserName && IsInstanceBoxVisible())
        return;
    m_lastUserName = trimmed;
    auto* instance = GetDlgItemAs<ui::CComboBox>(IDC_INSTANCE);
    // The list is filled once; afterwards only the displayed text is reset.
    if (instance->GetCount() == 0)
        for (const std::string& name : m_settings.instances)
            instance->AddString(name);
    instance->SetWindowText(m_settings.instances.empty() ? kFirstInstance : m_settings.instances.front());
    const auto& users = m_settings.instanceUsers;
    const bool builtIn = std::find(users.begin(), users.end(), trimmed) != users.end();
    Show(IDC_INSTANCE, builtIn);
    // Once a listed name is complete the user is taken straight to the password, except at the
    // start, when InitForDataEntry places the focus.
    if (builtIn && !m_initialising)
        GetDlgItem(IDC_PASSWORD)->SetFocus();
}

// Copies the fields into m_login and returns false at the first empty one, after giving it the
// focus. The user name is checked first, so an empty name leaves the old password value in place.
bool CSourceSelection::ReadLoginFields()
{
    m_login.user = GetDlgItemText(IDC_USER_NAME);
    m_lastUserName = boost::algorithm::trim_copy(m_login.user);
    if (m_login.user.empty()) {
        GetDlgItem(IDC_USER_NAME)->SetFocus();
        return false;
    }
    WipeText(m_login.password);
    m_login.password = GetDlgItemText(IDC_PASSWORD);
    if (m_login.password.empty()) {
        GetDlgItem(IDC_PASSWORD)->SetFocus();
        return false;
    }
    // With the box hidden m_login.service keeps its present value, which may be the default or one
    // built earlier.
    if (IsInstanceBoxVisible())
        m_login.service = m_settings.ServiceOfInstance(GetDlgItemText(IDC_INSTANCE));
    return true;
}

// The name is stored as typed; the trimmed copy serves only for comparison in OnUserNameChange.
void CSourceSelection::SaveUserName()
{
    const std::string user = GetDlgItemText(IDC_USER_NAME);
    WriteSetting("UserName", user);
    m_login.user = user;
    m_lastUserName = boost::algorithm::trim_copy(user);
}

void CSourceSelection::ClearPassword()
{
    SetDlgItemText(IDC_PASSWORD, "");
    GetDlgItem(IDC_PASSWORD)->SetFocus();
}

// Folder history and folder box

std::string CSourceSelection::CheckedFolder(const std::string& text, std::string* refusal) const
{
    yq::CFile file;
    // The drive map must be set before SetPath, since a path with a drive letter is resolved
    // through it.
    file.SetDriveMap(Drives());
    try {
        if (!file.SetPath(text) || !file.IsDirectory()) {
            if (refusal != nullptr)
                *refusal = "Invalid Path: \n" + text;
            return {};
        }
    } catch (const std::exception& error) {
        if (refusal != nullptr)
            *refusal = std::string(error.what()) + "  Please choose a valid path.";
        return {};
    }
    if (HasDriveLetter(text))
        return file.GetPath();
    // A folder of this machine keeps its own separator.
    std::string folder = text;
    // Trailing separators of either kind are removed so that exactly one slash is added:
    // "/data/run//" becomes "/data/run/".
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder + "/";
}

void CSourceSelection::FillFolderCombo()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_FOLDER);
    box->ResetContent();
    for (const std::string& folder : m_folderHistory)
        box->AddString(folder);
    if (box->GetCount() > 0)
        box->SetCurSel(0);
}

// Lets the user browse from the current folder and selects the result in the box. The remembered
// history is not changed here; that happens when the selection is validated.
void CSourceSelection::OnSelectFolder()
{
    CDestination destination(ui::AfxGetMainWnd() != nullptr ? ui::AfxGetMainWnd() : this, 0);
    destination.SetTitle("Select a Folder");
    destination.SetFlags(ui::BIF_RETURNONLYFSDIRS | ui::BIF_STATUSTEXT);
    const std::string current = GetDlgItemText(IDC_FOLDER);
    if (!current.empty())
        destination.SetFolder(current);
    if (!destination.SelectFolder())
        return;
    const std::string chosen = destination.GetSelectedFolder();
    std::string refusal;
    const std::string folder = CheckedFolder(chosen, &refusal);
    if (folder.empty()) {
        ui::MessageBox(this, refusal);
        return;
    }
    ui::CWaitCursor wait;
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_FOLDER);
    // Compared without regard to letter case, so a folder already listed is selected instead of
    // being added again.
    for (int i = 0; i < box->GetCount(); ++i)
        if (boost::algorithm::iequals(box->GetLBText(i), folder)) {
            box->SetCurSel(i);
            return;
        }
    box->InsertString(0, folder);
    box->SetCurSel(0);
}

void CSourceSelection::OnSelChangeFolder()
{
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_FOLDER);
    if (box->GetCount() == 0 || box->GetCurSel() < 0)
        return;
    // The folder itself is not needed here; the call reports an invalid entry and updates the
    // history.
    std::string folder;
    ValidateFileSelection(folder);
}

// True means that the folder was accepted and the history updated; callers must not use the folder
// after false. It fails without a message when the folder choice is not ticked.
bool CSourceSelection::ValidateFileSelection(std::string& folder)
{
    folder.clear();
    if (!IsDlgButtonChecked(IDC_FOLDER_CHOICE))
        return false;
    const std::string text = GetDlgItemText(IDC_FOLDER);
    std::string refusal;
    const std::string checked = CheckedFolder(text, &refusal);
    if (checked.empty()) {
        ui::MessageBox(this, refusal);
        return false;
    }
    folder = checked;
    return UpdateFolderHistory();
}

bool CSourceSelection::UpdateFolderHistory()
{
    m_folderHistory.clear();
    auto* box = GetDlgItemAs<ui::CComboBox>(IDC_FOLDER);
    int chosen = box->GetCurSel();
    const std::string text = GetDlgItemText(IDC_FOLDER);
    // The selected index can still point to an old entry after the user has typed over the text,
    // so both are compared.
    if (chosen < 0 || box->GetLBText(chosen) != text) {
        // A typed folder: it joins the box as its last entry, and no entry counts as chosen.
        std::string refusal;
        const std::string checked = CheckedFolder(text, &refusal);
        if (checked.empty()) {
            ui::MessageBox(this, refusal);
            return false;
        }
        box->AddString(checked);
        box->SetCurSel(0);
        chosen = -1;
    }
    // The history is rebuilt from the box's entries and the chosen index: with A and B listed and
    // B selected, HistoryAfterChoice receives both and index 1.
    std::vector<std::string> entries;
    for (int i = 0; i < box->GetCount(); ++i)
        entries.push_back(box->GetLBText(i));
    m_folderHistory = HistoryAfterChoice(entries, chosen);
    return true;
}

// Password checks around the log-on

bool CSourceSelection::RunPasswordChange()
{
    // The dialog starts with the current login values. Cancel leaves them as they are; OK replaces
    // only the password in m_login, and clearing the field on screen is left to the caller.
    CChangePassword change;
    change.SetUserPassword(m_login.user, m_login.password);
    change.SetTns(m_login.service);
    if (change.DoModal() != ui::IDOK)
        return false;
    WipeText(m_login.password);
    m_login.password = change.GetNewPassword();
    return true;
}

// Every path returns true: refusing or cancelling the change does not prevent the log-on, which
// then uses the password as typed.
bool CSourceSelection::AskPasswordChange()
{
    if (CChangePassword::HasNoForbiddenCharacters(m_login.password))
        return true;
    // The installation's rule asks for a change; the values stay apart, so a NO logs on as typed.
    if (ui::MessageBox(this, ForbiddenCharacterQuestion(ProgramName()), {}, ui::MB_ICONWARNING | ui::MB_YESNO) ==
        ui::IDYES)
        RunPasswordChange();
    return true;
}

// Deals with the three outcomes of a log-on that need attention. False is returned only for an
// expiring password that was not changed; an expired one or any other error counts as handled,
// whatever the user answers.
bool CSourceSelection::HandlePasswordExpiry(int code, const std::string& errorText)
{
    if (code == platform::db::kPasswordExpiring) {
        if (ui::MessageBox(this, ExpiringQuestion(errorText), {}, ui::MB_ICONWARNING | ui::MB_YESNO) == ui::IDYES &&
            RunPasswordChange()) {
            ClearPassword();
            return true;
        }
        return false;
    }
    if (code == platform::db::kPasswordExpired) {
        if (ui::MessageBox(this, ExpiredQuestion(errorText, ProgramName()), {}, ui::MB_ICONWARNING | ui::MB_YESNO) ==
                ui::IDYES &&
            RunPasswordChange())
            ClearPassword();
        return true;
    }
    // For any other error the field is emptied before the message appears, so the user can retype
    // the password at once.
    ClearPassword();
    ShowError(errorText);
    return true;
}

void CSourceSelection::OnChangePassword()
{
    if (!RunPasswordChange())
        return;
    if (!GetDlgItemText(IDC_USER_NAME).empty())
        ClearPassword();
    else
        GetDlgItem(IDC_USER_NAME)->SetFocus();
}

// OK

bool CSourceSelection::ConnectDatabase()
{
    // The order matters: the question about forbidden characters examines the password that
    // ReadLoginFields has just stored.
    if (!ReadLoginFields() || !AskPasswordChange())
        return false;
    m_otlAgent = std::make_shared<yq::CDataAgentOtl>();
    // Service, archive root and drive map are handed over before Logon, so the agent has them all
    // when it connects.
    m_otlAgent->SetTnsName(m_login.service);
    m_otlAgent->SetArchiveRoot(m_directory->GetRoot());
    m_otlAgent->SetDriveMap(Drives());
    if (!m_otlAgent->Logon(m_login.user, m_login.password)) {
        HandlePasswordExpiry(m_otlAgent->GetLogonResult().GetCode(), m_otlAgent->GetErrorText());
        OnUserNameChange();
        return false;
    }
    // An expiring password still logs on. The user is offered a change, but the connection is kept
    // whatever the answer.
    if (m_otlAgent->GetLogonResult().GetCode() == platform::db::kPasswordExpiring)
        HandlePasswordExpiry(platform::db::kPasswordExpiring, m_otlAgent->GetErrorText());
    // Reached only after a successful log-on, so a mistyped name is not remembered.
    SaveUserName();
    m_dataAgent = m_otlAgent;
    return true;
}

// Needs m_webAgent to exist already. A folder stored in the profile takes precedence over the
// private one found by the constructor, and the user is asked only if the result is empty or not
// writable.
bool CSourceSelection::PrepareTempDirectory()
{
    const std::string stored = ReadSetting("");
    if (!stored.empty() && stored != m_tempFolder)
        m_tempFolder = stored;
    const platform::CDriveMap drives = Drives();
    if (m_tempFolder.empty() || !TempDir::IsWritable(m_tempFolder, drives)) {
        TempDir dialog(this);
        dialog.SetFolder(m_tempFolder);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        m_tempFolder = dialog.GetFolder();
        WriteSetting("", m_tempFolder);
    }
    // A folder without a local path ends in false, which the caller reports. Otherwise the work
    // folder goes beneath it: "D:\tmp" gives "D:\tmp\vostrane_temp".
    const std::optional<std::filesystem::path> folder = drives.ToLocalPath(m_tempFolder);
    if (!folder)
        return false;
    // A folder on a drive stays a drive path: the agent makes its work folders beneath the drive, as it is read.
    m_webAgent->SetWorkFilePath(platform::CDriveMap::IsDriveForm(m_tempFolder) ? m_tempFolder + "\\vostrane_temp"
                                                                               : (*folder / "vostrane_temp").string(),
                                drives);
    return true;
}

bool CSourceSelection::ConnectWeb()
{
    platform::CProfile* profile = Profile();
    m_webAgent = std::make_shared<yq::CDataAgentWeb>(profile != nullptr ? yq::CWebSettings::FromProfile(*profile)
                                                                        : yq::CWebSettings{});
    if (!PrepareTempDirectory()) {
        ui::MessageBox(this, "Error - Read/write -able temporary directory unavailable");
        return false;
    }
    try {
        m_webAgent->Connect();
    } catch (const std::exception& error) {
        ShowError(std::string("ZORVA Web Connection Error: \n") + error.what());
        return false;
    }
    // Set only after Connect has returned without an exception, so a failed attempt leaves the
    // previous m_dataAgent in place.
    m_dataAgent = m_webAgent;
    return true;
}

bool CSourceSelection::ConnectFiles()
{
    std::string folder;
    if (!ValidateFileSelection(folder))
        return false;
    // The histories are a convenience: a failure to store them is shown, and loading goes on.
    try {
        if (platform::CProfile* profile = Profile()) {
            WriteHistory(*profile, m_folderPrefix, m_folderHistory);
            WriteHistory(*profile, m_zipPrefix, m_zipHistory);
        }
    } catch (const std::exception& error) {
        ShowError(error.what());
    }
    m_fileAgent = std::make_shared<yq::CDataAgentFile>();
    m_fileAgent->SetDriveMap(Drives());
    if (IsDlgButtonChecked(IDC_FOLDER_CHOICE)) {
        // The same folder serves for input and output, so results are written next to the data
        // that was read.
        m_fileAgent->SetInputFolder(folder, yq::CFile::kEv5Type);
        m_fileAgent->SetOutputFolder(folder, yq::CFile::kEv5Type);
        if (m_includeIp5)
            m_fileAgent->SetEv5Folder(folder);
    }
    if (!m_fileAgent->LoadDatabaseTest(m_database->GetDatabase())) {
        ShowError(m_fileAgent->GetErrorText());
        return false;
    }
    m_dataAgent = m_fileAgent;
    return true;
}

void CSourceSelection::SaveSelection()
{
    // The order follows m_selection less one: 1 gives "SS_DB" and 3 gives "SS_FILE". The range
    // check keeps the index inside the array.
    const char* values[] = {"SS_DB", "SS_WEB", "SS_FILE"};
    if (m_selection >= 1 && m_selection <= 3)
        WriteSetting("Selection", values[m_selection - 1]);
}

void CSourceSelection::OnOK()
{
    bool connected = false;
    {
        // The block ends the wait cursor's life before the dialog is closed.
        ui::CWaitCursor wait;
        switch (m_selection) {
        case 1: connected = ConnectDatabase(); break;
        case 2: connected = ConnectWeb(); break;
        case 3: connected = ConnectFiles(); break;
        default: ui::MessageBox(this, "Error - Unknown Source Selection"); break;
        }
        // The source is remembered only once it has connected, so a failed attempt does not
        // replace the stored choice.
        if (connected)
            SaveSelection();
    }
    if (connected)
        EndDialog(ui::IDOK);
}

} // namespace yqres

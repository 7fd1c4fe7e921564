// The Quorlex document: opening a chosen test, loading the checked channels, the plot arrays and titles, and the two specification dialogs.
#include "DB APP/Quorlex/app/QuorlexDoc.h"

#include "DB APP/Quorlex/app/Resource.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/Database.h"
#include "yq/signal/ChannelFileErrors.h"
#include "yq/signal/NSignal.h"
#include "platform/ui/FrameworkIds.h"
#include "yq/model/TestNumber.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"
#include "yqres/selection/OTLLogin.h"
#include "yq/tca/TcaDbAccess.h"
#include "yq/tca/TcaUDS.h"
#include "platform/base/DriveMap.h"
#include "platform/base/InputFile.h"
#include "platform/base/Profile.h"
#include "platform/ui/WinApp.h"

#include <cstdio>

#include <algorithm>
#include <optional>
#include <system_error>

namespace quorlex {

namespace ui = platform::ui;

namespace {

// Biomechanics, component, vehicle and crash-avoidance tests.
constexpr int kTestTypes =
    yq::CDatabase::kBiomechanics + yq::CDatabase::kComponent + yq::CDatabase::kVehicle + yq::CDatabase::kCrashAvoidance;

// The crash-avoidance settings, user's first, then the machine's: the alias's full service name, the
// test database's, and the share of the UDS archive; by default those the log-on settings name.
struct STcaSettings {
    yq::CTcaServiceNames names;
    // Needed just for the message that tells the user which share to map when no drive leads to
    // the archive.
    std::string share;
};

STcaSettings TcaSettings()
{
    ui::CWinApp* app = ui::AfxGetApp();
    // Without an application object there is no profile to read, so the names and the share come
    // back empty.
    if (app == nullptr)
        return {};
    const platform::CProfile& profile = app->GetProfile();
    const yqres::CLoginSettings login = yqres::CLoginSettings::FromProfile(profile);
    // The machine's value, or the fallback where it has none, is passed as the default of the
    // user's lookup, so a user entry wins over both.
    const auto value = [&](const char* entry, const std::string& fallback) {
        return profile.GetProfileString("Login", entry, profile.GetMachineString("Login", entry, fallback));
    };
    STcaSettings settings;
    settings.names.alias = value("AliasServiceName", login.ServiceOfInstance("KWV"));
    settings.names.test = value("TestServiceName", login.ServiceOfInstance("KWT"));
    // The escaped literals give a UNC path: a server named SRV makes \\SRV\UDS.
    settings.share = value("UdsShareUncPath", "\\\\" + login.udsServer1 + "\\UDS");
    return settings;
}

// Rounds to a fixed number of decimals: 1.23456 with 3 gives "1.235". The buffer holds 63
// characters and snprintf cuts what is longer, so a huge double loses its tail instead of
// overrunning the array.
std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

} // namespace

CQuorlexDoc::CQuorlexDoc() : m_selection(std::make_shared<yqres::CDataSelection>())
{
    // The document loads the tree's menu itself, so it registers that menu here and does not
    // depend on the program's start-up having done so; a repeated call adds nothing.
    RegisterQuorlexResources();
    AddCommand(ui::ID_FILE_OPEN, &CQuorlexDoc::OnFileOpen);
    AddCommand(ID_UDS_SPECIFICATION, &CQuorlexDoc::OnUdsSpecification);
    AddCommand(ID_TEST_SPECIFICATION, &CQuorlexDoc::OnTestSpecification);
}

// Defined here and not in the header because the header merely forward-declares yq::COtlConn, and
// the unique_ptr needs the complete type to delete it.
CQuorlexDoc::~CQuorlexDoc() = default;

bool CQuorlexDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CQuorlexDoc::OnFileOpen()
{
    yqres::CDataSelection& selection = *m_selection;
    selection.SetWebPreference(m_web);
    selection.SetTestTypes(kTestTypes);
    // Written before the dialog opens, so the preference is stored even when the user cancels.
    selection.WriteSetting("Settings", m_web ? "SS_WEB" : "SS_DB");
    if (selection.DoModal() == ui::IDCANCEL)
        return;
    CChosenTest chosen;
    chosen.selection = selection.GetSelection();
    chosen.agent = selection.GetDataAgent();
    const auto database = selection.GetDatabase();
    // A missing database or test number becomes kNoDatabase or 0. LoadTcaTest takes the number 0
    // as no test and empties its container.
    chosen.databaseCode = database ? database->GetDatabase() : kNoDatabase;
    const auto number = selection.GetTestNumber();
    chosen.testNumber = number ? number->GetTestNumber() : 0;
    chosen.login = selection.GetLogin();
    OpenChosenTest(std::move(chosen));
}

// The database code has to be copied before IsTcaTest reads it, and the views are told last, when
// the old signals are gone and a crash-avoidance test has been loaded.
void CQuorlexDoc::OpenChosenTest(CChosenTest chosen)
{
    m_chosen = std::move(chosen);
    m_showDescriptions = m_chosen.selection == 1 || m_chosen.selection == 2;
    m_databaseCode = m_chosen.databaseCode;
    // The checked numbers, counts and texts stay until the tree's next change replaces them.
    m_curves.clear();
    m_plot.x.clear();
    m_plot.y.clear();
    if (IsTcaTest())
        LoadTcaTest(); // what the load leaves in the container is what the tree shows
    UpdateAllViews(nullptr, kHintNewTest);
}

bool CQuorlexDoc::IsTcaTest() const
{
    return m_databaseCode == yq::CDatabase::kCrashAvoidance;
}

void CQuorlexDoc::ShowTcaMessages(const std::vector<std::string>& messages)
{
    std::string text;
    for (const std::string& message : messages)
        text += (text.empty() ? "" : "\n") + message;
    if (!text.empty())
        ui::AfxMessageBox(text, ui::MB_OK | ui::MB_ICONERROR);
}

// The new connection replaces the held one before the log-on, so a failure leaves an unconnected
// object behind, which LoadTcaTest drops. The connection's message is shown after a successful
// log-on too, if there is one.
bool CQuorlexDoc::ConnectTca(const std::string& user, std::string password, const std::string& service)
{
    m_tcaConnection = std::make_unique<yq::COtlConn>();
    const bool connected = m_tcaConnection->Logon(user, std::move(password), service, TcaSettings().names);
    if (!m_tcaConnection->GetMessage().empty())
        ui::AfxMessageBox(m_tcaConnection->GetMessage());
    return connected;
}

// Runs in a fixed order: log-on if needed, status check, records and descriptions, then the
// channel file. Failures up to the status check empty the container and return early; a file
// failure keeps the records already loaded and still returns false.
bool CQuorlexDoc::LoadTcaTest()
{
    ui::CWaitCursor wait;
    m_tcaTestNumber = m_chosen.testNumber;
    // Reset ahead of the early returns, so that a failed load does not show the path or count of
    // the test before.
    m_tcaFilePath.clear();
    m_tcaInstrumentCount = 0;
    if (m_tcaTestNumber == 0) {
        m_tca.Clear();
        return false;
    }
    // A live connection is reused, and the log-on values that came with the new test are then not
    // looked at.
    if (!m_tcaConnection || !m_tcaConnection->IsConnected()) {
        yqres::CLoginValues& login = m_chosen.login;
        // With an empty user or password the && stops before ConnectTca, so no log-on is tried and
        // the load ends as a failed one.
        const bool connected = !login.user.empty() && !login.password.empty() &&
                               ConnectTca(login.user, login.password, login.service);
        // Wiped after success and failure alike. A later load that has to log on again needs the
        // values of a new test selection.
        yqres::WipeText(login.password);
        if (!connected) {
            m_tcaConnection.reset();
            m_tca.Clear();
            ui::AfxMessageBox("Fails to login");
            return false;
        }
    }
    yq::CTcaDbAccess access(*m_tcaConnection, 't', m_tcaTestNumber, "");
    // The status doubles as the table prefix, so it must be known before LoadRecords and
    // LoadDescriptions run. An empty one means the test's data cannot be reached.
    const std::string status = access.CheckTrackStatus();
    if (status.empty()) {
        m_tca.Clear();
        std::vector<std::string> messages{"Data for test " + std::to_string(m_tcaTestNumber)};
        messages.insert(messages.end(), access.GetErrors().begin(), access.GetErrors().end());
        ShowTcaMessages(messages);
        return false;
    }
    access.SetTablePrefix(status);
    m_tca.Clear();
    m_tca.SetTestNumber(m_tcaTestNumber);
    access.LoadRecords(m_tca);
    access.LoadDescriptions(m_tca);
    // Copied after both loads, so the list holds what they reported; the file's messages are added
    // to it below and shown together.
    std::vector<std::string> messages = access.GetErrors();

    // The channel file in the test's folder of the archive's drive.
    const STcaSettings settings = TcaSettings();
    ui::CWinApp* app = ui::AfxGetApp();
    const platform::CDriveMap drives = app != nullptr ? platform::CDriveMap::FromProfile(app->GetProfile()) : platform::CDriveMap{};
    // The answer '0' stands for no drive. The load still goes on after the message, and the
    // failure text below then leaves out the folder, which would mean nothing to the user.
    const char drive = yq::FindTcaUdsDrive(yq::kTcaUdsDriveMarker, drives);
    if (drive == '0')
        ui::AfxMessageBox(yq::TcaDriveSearchMessage(settings.share));
    // Found in the folder's listing and opened beneath the drive: a link out of it names no file.
    const std::string folder = yq::BuildTcaUdsFolder(drive, m_tcaTestNumber, "uds", 't');
    const std::string found = yq::CTcaData::FindTcaUdsFile(folder, m_tcaTestNumber, drives);
    std::error_code openError;
    std::optional<platform::SOpenedPath> file =
        found.empty() ? std::nullopt : drives.Open(found, platform::CInputFile::OpenFlags(), openError);
    // The path must be taken before the opened file is moved into the reader below.
    m_tcaFilePath = file ? file->path.string() : std::string();
    yq::CTcaUDS reader;
    reader.Init(true);
    std::vector<std::string> fileErrors;
    // The && keeps the reader from running without an opened file. Moving out of the optional's
    // value leaves the optional engaged, so the test of file further down still tells a failed
    // open from a failed read.
    const bool read = file && reader.ReadTcaUdsFile(std::move(*file), m_tca, fileErrors);
    // Counted whether or not the samples could be read, from the records the container holds by
    // now.
    m_tcaInstrumentCount = static_cast<int>(m_tca.GetInsts().size());
    // The user learns the file as the drive names it and why, in the reader's plain words; the reader's own
    // report, with its places and the file's bytes, is not for him.
    const std::string shown = folder + "\\" + found.substr(found.find_last_of("\\/") + 1);
    if (!read) {
        std::string told = "Fail to read curve data for " + std::to_string(m_tcaTestNumber);
        if (found.empty()) {
            if (drive != '0')
                told += "\nNo channel file of the test was found in " + folder + "\\";
        } else if (!file) {
            told += "\nFailure to open file: " + shown + " for reading.";
            if (openError)
                told += "\n" + openError.message();
        } else {
            told += "\n" + yq::ParseFailureText(shown, reader.GetFailureReason());
        }
        // Put in front, so the file's failure leads and the record errors follow it.
        messages.insert(messages.begin(), told);
    } else if (const int count = reader.GetNotANumberCount(); count > 0) {
        messages.push_back("The channel file " + shown + " holds " +
                           (count == 1 ? std::string("1 value that is no number; it is")
                                       : std::to_string(count) + " values that are no numbers; they are") +
                           " read as 0.");
    }
    ShowTcaMessages(messages);
    return read;
}

// Lays the channels out as equally long rows, as long as the longest channel, with nullValue in
// the unused cells. Channels of 3 and 5 samples give curveCount 2, pointCount 5 and arrays of 10
// cells; the shorter row ends in 2 null values. With nothing checked the arrays stay as they are.
void CQuorlexDoc::BuildTcaPlotArrays()
{
    if (m_checkedNumbers.empty())
        return;
    const auto& channels = m_tca.GetInsts();
    std::vector<const yq::CTcaInstInfo*> checked;
    for (const int position : m_checkedNumbers)
        if (position >= 0 && static_cast<std::size_t>(position) < channels.size())
            checked.push_back(&channels[static_cast<std::size_t>(position)]);
    m_plot.curveCount = 0;
    m_plot.pointCount = 0;
    for (const yq::CTcaInstInfo* channel : checked) {
        m_plot.pointCount = std::max(m_plot.pointCount, static_cast<int>(channel->Samples.size()));
        ++m_plot.curveCount;
    }
    // Both factors are widened before the multiplication, so that many long channels do not
    // overflow an int.
    const std::size_t size = static_cast<std::size_t>(m_plot.curveCount) * static_cast<std::size_t>(m_plot.pointCount);
    m_plot.x.assign(size, m_plot.nullValue);
    m_plot.y.assign(size, m_plot.nullValue);
    for (int i = 0; i < m_plot.curveCount; ++i) {
        const yq::CTcaInstInfo& channel = *checked[static_cast<std::size_t>(i)];
        std::vector<double> axis;
        channel.BuildTimeAxis(axis);
        const std::size_t start = m_plot.Index(i, 0);
        // The axis length comes from the channel's own calculation, so it is capped at the row's
        // length. The samples need no cap, as pointCount is the largest sample count among these
        // channels.
        std::copy_n(axis.begin(), std::min(axis.size(), static_cast<std::size_t>(m_plot.pointCount)), m_plot.x.begin() + start);
        std::copy(channel.Samples.begin(), channel.Samples.end(), m_plot.y.begin() + start);
    }
}

// Takes the axis labels from the first checked channel. One channel gets its name and extremes as
// title and subtitle; several get an empty title and their names in the subtitle. With no usable
// channel the former texts stay.
void CQuorlexDoc::UpdateTcaTitles()
{
    auto& channels = m_tca.GetInsts();
    if (m_checkedNumbers.empty() || channels.empty())
        return;
    std::vector<yq::CTcaInstInfo*> checked;
    for (const int position : m_checkedNumbers)
        if (position >= 0 && static_cast<std::size_t>(position) < channels.size())
            checked.push_back(&channels[static_cast<std::size_t>(position)]);
    // Checked positions may all lie outside the list, and front() on an empty vector is undefined.
    if (checked.empty())
        return;
    yq::CTcaInstInfo& first = *checked.front();
    m_titles.title.clear();
    m_titles.subtitle.clear();
    m_titles.yLabel = first.YUNITSD;
    m_titles.xLabel = first.XUNITSD;
    if (checked.size() == 1) {
        m_titles.title = "Channel: " + first.SIGNALNAME;
        // Must come before the subtitle, which reads the four members it fills. It changes the
        // channel, hence the non-const references in this method.
        first.ComputeMinMax();
        // A minimum of -3.5 at 12 and a maximum of 41.25 at 20 read "Ymin -3.500 @ 12.00, Ymax
        // 41.250 @ 20.00".
        m_titles.subtitle = "Ymin " + Fixed(first.MinValue, 3) + " @ " + Fixed(first.MinIndex, 2) + ", Ymax " +
                            Fixed(first.MaxValue, 3) + " @ " + Fixed(first.MaxIndex, 2);
        return;
    }
    for (const yq::CTcaInstInfo* channel : checked) {
        // Units are compared by YUNITS although the label shows YUNITSD. One channel that differs
        // from the first is enough, since nothing later in the loop sets the label back.
        if (channel->YUNITS != first.YUNITS)
            m_titles.yLabel = "Mixed Y Axis Units";
        m_titles.subtitle += channel->SIGNALNAME + "\t";
    }
}

// Signals still checked are kept as they are, and new ones are added behind them. With 5 loaded
// and 3 and 5 checked, m_curves ends as 5, 3.
std::vector<int> CQuorlexDoc::SyncCheckedCurves()
{
    const auto checked = [&](int number) {
        return std::find(m_checkedNumbers.begin(), m_checkedNumbers.end(), number) != m_checkedNumbers.end();
    };
    // Null entries go out here as well, which lets the search below dereference each signal
    // without a test.
    std::erase_if(m_curves, [&](const auto& signal) { return !signal || !checked(signal->GetCurveNumber()); });

    std::vector<int> unread;
    std::string messages;
    const auto& agent = m_chosen.agent;
    ui::CWaitCursor wait;
    for (const int number : m_checkedNumbers) {
        // Also catches a number that is checked twice: the second time its signal is already in
        // the list.
        if (std::any_of(m_curves.begin(), m_curves.end(),
                        [&](const auto& signal) { return signal->GetCurveNumber() == number; }))
            continue;
        auto signal = std::make_shared<yq::CNSignal>();
        // The chain stops at the first failure, and just a signal read in full is kept. With no
        // agent, each missing number is reported as having no data source.
        if (agent && agent->SetCurveNumber(number) && agent->ReadCurve(signal)) {
            m_curves.push_back(std::move(signal));
            continue;
        }
        unread.push_back(number);
        messages += "Curve Number: " + std::to_string(number) + ": " +
                    (agent ? agent->GetErrorText() : std::string("No data source")) + "\n";
    }
    if (unread.empty())
        return unread;
    // Done after the loop, because erasing from m_checkedNumbers while it is being walked would
    // invalidate the loop's iterators.
    std::erase_if(m_checkedNumbers, [&](int number) {
        return std::find(unread.begin(), unread.end(), number) != unread.end();
    });
    // Drops the last line break. The text cannot be empty here, since each unread number added a
    // line to it.
    messages.pop_back();
    ui::AfxMessageBox(messages, ui::MB_OK | ui::MB_ICONERROR);
    return unread;
}

void CQuorlexDoc::BuildPlotArrays()
{
    yqres::BuildPlotArrays(m_curves, m_plot);
}

void CQuorlexDoc::UpdateTitles()
{
    // Replaces all the texts at once, those UpdateTcaTitles may have set included.
    m_titles = yqres::UpdateTitles(m_curves, yqres::ECurveLabel::FileName);
}

void CQuorlexDoc::ClearCurves()
{
    m_curves.clear();
    m_plot.Clear();
    m_titles = kDefaultTitles();
}

bool CQuorlexDoc::HasTestSpecification() const
{
    const auto& agent = m_chosen.agent;
    if (!agent)
        return false;
    switch (m_databaseCode) {
    case yq::CDatabase::kBiomechanics:
        return agent->GetBioTest() != nullptr;
    case yq::CDatabase::kComponent:
        return agent->GetComTest() != nullptr;
    case yq::CDatabase::kVehicle:
        return agent->GetVehicleTest() != nullptr;
    case yq::CDatabase::kCrashAvoidance:
        return true;
    default:
        return false;
    }
}

void CQuorlexDoc::ShowUdsSpecification()
{
    yqres::CUDSDialog dialog(nullptr, 0);
    dialog.SetSignals(m_curves);
    dialog.DoModal();
}

void CQuorlexDoc::ShowTestSpecification()
{
    yqres::CSpecification dialog;
    const auto& agent = m_chosen.agent;
    switch (m_databaseCode) {
    case yq::CDatabase::kBiomechanics:
        dialog.SetDataAgent(agent);
        dialog.SetBioTest(agent ? agent->GetBioTest() : nullptr);
        break;
    case yq::CDatabase::kComponent:
        dialog.SetDataAgent(agent);
        dialog.SetComTest(agent ? agent->GetComTest() : nullptr);
        break;
    case yq::CDatabase::kVehicle:
        dialog.SetDataAgent(agent);
        dialog.SetVehicleTest(agent ? agent->GetVehicleTest() : nullptr);
        break;
    case yq::CDatabase::kCrashAvoidance:
        break;
    // A code outside the four test types, such as kNoDatabase, shows no dialog.
    default:
        return;
    }
    dialog.DoModal();
}

// Loads the menu at the first call and stores it after a successful load, so a failed one is tried
// again next time. The document owns the menu; callers must not delete the popup.
ui::CMenu* CQuorlexDoc::GetContextMenu()
{
    if (!m_contextMenu) {
        auto menu = std::make_unique<ui::CMenu>();
        if (!menu->LoadMenu(IDR_TREE_MENU))
            return nullptr;
        m_contextMenu = std::move(menu);
    }
    return m_contextMenu->GetSubMenu(0);
}

} // namespace quorlex

// The entry choice, the database log-on dialog and the user's guide of Ruvenza.
#include "DB APP/Ruvenza/EntryDialogs.h"

#include "DB APP/Ruvenza/Resource.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Resources.h"
#include "yqres/selection/LoginValues.h"

#include <QAbstractItemView>

#include <boost/algorithm/string/trim.hpp>

#include <stdexcept>

namespace ruvenza {
namespace {

using namespace platform::ui;

// Runs the dialogs a user meets on entry: the choice between web and direct access, the log-on,
// and the user's guide. Each dialog looks up its template by number while it is being constructed,
// then fills its controls in OnInitDialog. Values travel between controls and public members
// through DoDataExchange, so a caller presets members before opening a dialog and reads them
// afterwards. The log-on closes with IDOK only after its own checks have passed.
const DialogTemplate& Template(int id)
{
    const DialogTemplate* found = CResources::Get().FindDialog(id);
    // The base class constructors are handed a reference, so a missing template has to stop the
    // construction here.
    if (found == nullptr)
        throw std::logic_error("The dialog template " + std::to_string(id) + " is missing");
    return *found;
}

} // namespace

CWebOrWinEntry::CWebOrWinEntry(CWnd* parent) : CDialog(Template(IDD_WEB_OR_WIN), parent)
{
}

void CWebOrWinEntry::DoDataExchange(CDataExchange* pDX)
{
    // The member is the position within the radio group that starts at this control, so the preset
    // 1 checks the second button.
    DDX_Radio(pDX, IDC_WEB_ENTRY, m_nEntry);
}

// The aliases are only stored here, because the combo box that shows them does not exist until the
// dialog is opened.
CDBLogin::CDBLogin(std::vector<std::string> aliases, CWnd* parent)
    : CDialog(Template(IDD_DB_LOGIN), parent), m_aliases(std::move(aliases))
{
}

CDBLogin::~CDBLogin()
{
    // A caller has to read the password while the dialog object still exists; copies taken from
    // the member are not covered by this wipe.
    yqres::WipeText(m_strPassword);
}

bool CDBLogin::OnInitDialog()
{
    // The aliases go in before the base class call, so a preset m_strDatabase can find its entry
    // when the members are first written to the controls.
    if (auto* combo = GetDlgItemAs<CComboBox>(IDC_DATABASE)) {
        for (const std::string& alias : m_aliases)
            combo->AddString(alias);
    }
    CDialog::OnInitDialog();
    // The focus goes to the first box still to be filled: with a preset user name and no password,
    // the cursor starts in the password box. Returning false tells the framework that the focus is
    // already set.
    if (m_strUserName.empty()) {
        GetDlgItem(IDC_USERNAME)->SetFocus();
        return false;
    }
    if (m_strPassword.empty()) {
        GetDlgItem(IDC_PASSWORD)->SetFocus();
        return false;
    }
    return true;
}

void CDBLogin::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_USERNAME, m_strUserName);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
    DDX_CBString(pDX, IDC_DATABASE, m_strDatabase);
}

void CDBLogin::OnOK()
{
    // This brings the typed texts into the members, on which the trims and checks below work; if
    // it fails, the dialog stays open.
    if (!UpdateData(true))
        return;
    // The text shown in the box replaces whatever the exchange stored for the database.
    m_strDatabase = GetDlgItem(IDC_DATABASE)->GetWindowText();
    // Trimming comes before the test, so a name of blanks only is refused as empty, and " abc " is
    // passed on as "abc". A refusal returns without EndDialog, leaving the dialog open for another
    // try.
    boost::trim(m_strUserName);
    if (m_strUserName.empty()) {
        AfxMessageBox("Please enter your user name/ID.");
        GetDlgItem(IDC_USERNAME)->SetFocus();
        return;
    }
    boost::trim(m_strPassword);
    if (m_strPassword.empty()) {
        AfxMessageBox("Please enter your password.");
        GetDlgItem(IDC_PASSWORD)->SetFocus();
        return;
    }
    // The boxes are given the trimmed texts before the dialog closes.
    UpdateData(false);
    EndDialog(IDOK);
}

// The settings are copied into the dialog, so the caller's object need not outlive it, and later
// changes to that object do not reach the guide.
CRuvenzaHelp::CRuvenzaHelp(const CRuvenzaSettings& settings, CWnd* parent)
    : CDialog(Template(IDD_HELP), parent), m_settings(settings)
{
}

bool CRuvenzaHelp::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* list = GetDlgItemAs<CListBox>(IDC_HELP_LIST)) {
        // The selection mode belongs to the Qt view behind the list; if the widget is of another
        // kind, the cast gives null and the mode stays as it is.
        if (auto* view = qobject_cast<QAbstractItemView*>(list->GetWidget()))
            view->setSelectionMode(QAbstractItemView::NoSelection);
        for (const std::string& line : UserGuideLines(m_settings))
            list->AddString(line);
    }
    return true;
}

// Every element becomes one list row in this order. Long sentences are therefore broken by hand
// across elements, empty texts make spacer rows, and leading tabs or blanks do the indenting.
// Whoever inserts a line has to renumber the points after it.
std::vector<std::string> UserGuideLines(const CRuvenzaSettings& settings)
{
    return {
        "\t\t\t   User's Guide",
        "",
        " A. Features of project Ruvenza",
        "\ta1. Access to the signal (curve) information of the databases BIODB, COMDB and VEHDB.",
        "\ta2. Checks the curve data of each test.",
        "\ta3. Lists the curve information of many tests in one window.",
        "\ta4. Highlights the rows of curves without data.",
        "\ta5. Generates, saves and prints the names of the available curves.",
        "\ta6. Takes test numbers and ranges in a flexible, fault-tolerant form.",
        "\ta7. Takes conditions that " + settings.queryTool + " cannot handle as one query,",
        "\ta8. and lists of test numbers longer than " + settings.queryTool + " accepts.",
        "\ta9. Conditions are not case-sensitive.",
        "\ta10. Lists fast.",
        "",
        " B. GUI window introduction",
        "\tb1. A multiple-document window with two entries:",
        "\t     WEB entry: the production database through the web, open to the public",
        "\t     without user name and password;",
        "\t     WIN entry: a selected database directly, with more features.",
        "\tb2. Toolbar buttons: new, open (production database through the web), save,",
        "\t     copy (highlighted available curve names to the clipboard), print (the INST table)",
        "\t     and about; each has a tooltip.",
        "\tb3. The menu bar.",
        "\tb4. The child window: a style bar to choose the database and its type and to enter",
        "\t     the conditions, with tooltips, and the list pane below it.",
        "",
        " C. Operations of the Ruvenza GUI window:",
        "\tc1. Start-up: choose one of the two entries.",
        "\t     WEB: choose the web site, a database and a test number, then \"List INST\" with an",
        "\t     optional INST condition; \"Open (web)\" for another test, \"New\" for another child window.",
        "\t     WIN: enter user name, password and database alias once for all child windows.",
        "\t     Warning: three failed log-ons may lock your account; then write to " + settings.adminMail + ".",
        "\tc2. Condition input: the test-number box takes numbers and ranges:",
        "         'between', 'from' and 'to', '--', '-' and operators '>', '<', '>=', '<='.",
        " e.g 10to8 11,15>16<=20between22,25, 3, 7, 6, from10to20, ...",
        "\t     The INST and the TEST condition are written like an SQL clause; they may not begin",
        "\t     or end with AND or OR, and an OR section must be written in parentheses, e.g.",
        "\t     axis='XG' and (sentyp='AC' OR senatt='SLED')",
        "\t     tstcfn='sln' and impang>30",
        "\t     Both conditions are optional; only the INST condition is available to the WEB entry.",
        "\tc3. \"List INST\" lists the curves, \"List TEST\" the tests of the listed curves,",
        "\t     \"List All TESTS\" every test of the chosen database.",
        "\tc4. Copying highlighted curve names: select rows with Ctrl and the left mouse button,",
        "\t     then \"Copy\".",
        "\tc5. Pasting text into a condition box: from its context menu.",
        "\tc6. Preview and printing: the File menu.",
        "\tc7. Several queries in several child windows: \"New\".",
    };
}

} // namespace ruvenza

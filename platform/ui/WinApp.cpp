// The application object: Qt on the right platform with the "C" numeric locale, templates, the shell command, the main window.
#include "platform/ui/WinApp.h"

#include "platform/base/CommandLine.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Memory.h"
#include "platform/ui/AppStyle.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Resources.h"
#include "platform/ui/ScriptedRun.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "platform/ui/WindowStateKeeper.h"

#include <QApplication>
#include <QLocale>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace platform::ui {

namespace {

// Set near the end of the constructor and cleared at the end of the destructor, so Get answers
// nullptr while Qt is being started.
CWinApp* g_application = nullptr;

// Qt's platform: the one the user chose, else X11 when there is a display, else offscreen.
void ChoosePlatform()
{
    // Qt reads this variable when QApplication is constructed, so the choice must be made before
    // that. A variable that is set but empty counts as unset.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
}

} // namespace

// The order of file and option does not matter: "/p a.txt" and "a.txt /p" both end as FilePrint
// with a.txt, since a name turns only FileNew into FileOpen. The first name is kept.
void CCommandLineInfo::ParseParam(const std::string& param, bool flag, bool)
{
    if (flag) {
        if (param == "p" || param == "P")
            m_nShellCommand = FilePrint;
        else
            Reject();
        return;
    }
    if (m_strFileName.empty()) {
        m_strFileName = param;
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    }
}

std::string CCommandLineInfo::GetUsage(const std::string& program) const
{
    return "Usage: " + program + " [/p] [FILE]\n"
           "Starts " + program + " and lets the user choose the data. FILE names a document of the\n"
           "program to open first; /p asks for it to be printed.\n"
           "  --help  shows this text.\n";
}

CWinApp::CWinApp(std::string programName, int& argc, char** argv, bool) : m_profile(std::move(programName))
{
    // Checked before anything is changed, as Qt allows one application object per process.
    if (g_application != nullptr || QCoreApplication::instance() != nullptr)
        throw std::logic_error("The program has an application object already");
    ChoosePlatform();
    KeepFreedMemoryForReuse();
    // The script's values first: a descriptor <&N it reads must be one the program was handed, not one Qt opens.
    if (const char* script = std::getenv(CScriptedRun::kVariable); script != nullptr && *script != '\0')
        m_script = std::make_unique<CScriptedRun>(std::filesystem::path(script));
    // QApplication keeps references to argc and argv, so both must outlive this object. It also
    // removes the options it knows itself, which is why the arguments are collected only
    // afterwards.
    m_application = std::make_unique<QApplication>(argc, argv);
    ApplyApplicationStyle(*m_application);
    KeepWindowStates(*m_application);
    // Qt has set the locale from the environment; numbers stay in the C form.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QCoreApplication::setApplicationName(ToQString(GetProgramName()));
    for (int i = 1; i < argc; ++i)
        m_arguments.push_back(Utf8ToCp1252(argv[i]));
    g_application = this;
    AddCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
}

// Tears down in dependency order. m_pMainWnd is cleared before its frame dies, so nobody is handed
// a window under destruction, while Get still answers for the frames and templates being
// destroyed. The QApplication member goes after this body has finished.
CWinApp::~CWinApp()
{
    m_script.reset();
    // Frames and views go before the documents, and all before Qt.
    m_pMainWnd = nullptr;
    m_mainFrame.reset();
    m_templates.clear();
    g_application = nullptr;
}

CWinApp* CWinApp::Get()
{
    return g_application;
}

std::string CWinApp::GetAppTitle() const
{
    const std::string title = CResources::Get().LoadString(AFX_IDS_APP_TITLE);
    return title.empty() ? GetProgramName() : title;
}

bool CWinApp::InitInstance()
{
    return true;
}

int CWinApp::ExitInstance()
{
    return 0;
}

// A failed script gives status 2 whatever the program answers, except when the command line has
// set its own status. It is checked before InitInstance, after it and after the loop. ExitInstance
// runs on each path on which InitInstance was called.
int CWinApp::Main()
{
    if (m_script) {
        // A script that could not be loaded runs nothing of the program: no dialog would be answered.
        if (m_script->Failed())
            return 2;
        m_script->Start();
    }
    if (!InitInstance()) {
        ExitInstance();
        if (m_commandLineStatus)
            return *m_commandLineStatus;
        return m_script && m_script->Failed() ? 2 : 1;
    }
    if (m_script && m_script->Failed()) {
        ExitInstance();
        return 2;
    }
    const int loop = Run();
    const int code = ExitInstance();
    if (m_script && m_script->Failed())
        return 2;
    // A non-zero code from ExitInstance wins over the loop's: 4 and 3 give 4, 0 and 3 give 3.
    return code != 0 ? code : loop;
}

int CWinApp::Run()
{
    return QApplication::exec();
}

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    // The application takes ownership of the raw pointer, so the caller must not delete it.
    AddDocTemplate(std::unique_ptr<CDocTemplate>(docTemplate));
}

void CWinApp::AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate)
{
    m_templates.push_back(std::move(docTemplate));
}

// The pointers are borrowed: the application keeps the templates until its destructor.
std::vector<CDocTemplate*> CWinApp::GetDocTemplates() const
{
    std::vector<CDocTemplate*> templates;
    for (const auto& docTemplate : m_templates)
        templates.push_back(docTemplate.get());
    return templates;
}

bool CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    // Help is looked for in all arguments before the first is parsed, so the info stays untouched
    // when usage is printed.
    for (const std::string& argument : m_arguments) {
        if (IsHelpOption(argument)) {
            m_commandLineStatus = PrintUsage(info.GetUsage(GetProgramName()));
            return false;
        }
    }
    for (std::size_t i = 0; i < m_arguments.size(); ++i) {
        const std::string& argument = m_arguments[i];
        // "/CFC600" is an option; "/data/test.ev5" (a path) is not.
        std::error_code error;
        // A lone "-" or "/" is too short for an option and counts as a file name. "/p" is an
        // option unless a file of that path exists. The error_code overload keeps a failed lookup
        // from throwing; it then counts as no such file.
        const bool flag = argument.size() > 1 &&
                          (argument.front() == '-' ||
                           (argument.front() == '/' && argument.find('/', 1) == std::string::npos &&
                            !std::filesystem::exists(std::filesystem::path(Cp1252ToUtf8(argument)), error)));
        // Reject only raises this mark, so it is lowered before each argument. Parsing goes on
        // after a rejection, but only the first rejected argument is kept, with its "-" or "/".
        info.m_bRejectCurrent = false;
        info.ParseParam(flag ? argument.substr(1) : argument, flag, i + 1 == m_arguments.size());
        if (info.m_bRejectCurrent && info.m_strRejected.empty())
            info.m_strRejected = argument;
    }
    // An unknown option is reported ahead of a missing value.
    const std::string error = !info.m_strRejected.empty() ? "unknown option " + info.m_strRejected : info.GetMissing();
    if (error.empty())
        return true;
    m_commandLineStatus = PrintUsageError(GetProgramName(), error, info.GetUsage(GetProgramName()));
    return false;
}

bool CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        // OnFileNew returns nothing, so success is judged by whether a main window exists.
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
    case CCommandLineInfo::FilePrint:
        return OpenDocumentFile(info.m_strFileName) != nullptr && m_pMainWnd != nullptr;
    case CCommandLineInfo::FileNothing:
        return true;
    }
    return false;
}

void CWinApp::OnFileNew()
{
    // An empty path asks the template for a new document.
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile({});
}

// Each template adds a name and pattern pair: the name "Data" with the extension ".dat" gives
// "Data|*.dat|". A template lacking either string is left out. The closing "||" ends the list.
void CWinApp::OnFileOpen()
{
    std::string filter;
    for (const auto& docTemplate : m_templates) {
        std::string name;
        std::string extension;
        if (docTemplate->GetDocString(name, 3) && docTemplate->GetDocString(extension, 4))
            filter += name + "|*" + extension + "|";
    }
    filter += "All Files (*.*)|*.*||";
    CFileDialog dlg(true, {}, {}, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, m_pMainWnd);
    // The dialog's path is UTF-8, while document paths here are Windows-1252 like the arguments.
    if (dlg.DoModal() == IDOK)
        OpenDocumentFile(Utf8ToCp1252(dlg.GetPathName().string()));
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dlg(true, PD_ALLPAGES, m_pMainWnd);
    dlg.DoModal();
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path)
{
    // Null when no template is registered; otherwise the first one opens the path.
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(path);
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd != nullptr)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

bool CWinApp::SaveAllModified()
{
    // Stops at the first template that answers false; the later ones are then not asked.
    for (const auto& docTemplate : m_templates) {
        if (!docTemplate->SaveAllModified())
            return false;
    }
    return true;
}

void CWinApp::CloseAllDocuments()
{
    for (const auto& docTemplate : m_templates)
        docTemplate->CloseAllDocuments();
}

void CWinApp::SetMainFrame(std::unique_ptr<CFrameWnd> frame)
{
    m_mainFrame = std::move(frame);
    // A bare pointer to the owned frame, so it has to be renewed whenever m_mainFrame changes.
    m_pMainWnd = m_mainFrame.get();
}

CView* CWinApp::GetActiveView() const
{
    // The main window need not be a frame; the cast gives null for any other kind, or for none,
    // and the answer is then nullptr.
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    return frame != nullptr ? frame->GetActiveFrame()->GetActiveView() : nullptr;
}

CDocument* CWinApp::GetActiveDocument() const
{
    auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd);
    return frame != nullptr ? frame->GetActiveDocument() : nullptr;
}

QWidget* ModalOwner(const CWnd* parent)
{
    if (parent != nullptr && parent->GetWidget() != nullptr)
        return parent->GetWidget();
    if (QWidget* active = QApplication::activeWindow())
        return active;
    const CWnd* main = AfxGetMainWnd();
    QWidget* window = main != nullptr ? main->GetWidget() : nullptr;
    // A hidden main window is passed over. The top-level window is taken, since the widget itself
    // may be a child.
    return window != nullptr && window->isVisible() ? window->window() : nullptr;
}

} // namespace platform::ui

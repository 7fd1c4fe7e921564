// The application object of a program: its name, profile, document templates, main window and start-up, over Qt.
#pragma once

#include "platform/base/Profile.h"
#include "platform/ui/CmdTarget.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;
class QWidget;

namespace platform::ui {

class CDocTemplate;
class CDocument;
class CFrameWnd;
class CScriptedRun;
class CView;
class CWnd;

// What the command line asks for: a new document (no file named), the file
// named (the first argument that is no option), nothing, or printing ("/p").
// Options start with "-", or with "/" when no other "/" follows and no such
// file exists ("/CFC600", not "/data/test.ev5"); any other option is one the
// program does not take. A program that takes its own overrides ParseParam
// and GetUsage.
class CCommandLineInfo {
public:
    enum Shell { FileNew, FileOpen, FilePrint, FileNothing };
    virtual ~CCommandLineInfo() = default;
    // One argument (Windows-1252); flag: it was an option, given without its "/" or "-".
    virtual void ParseParam(const std::string& param, bool flag, bool last);
    // The usage that --help prints and a command line the program does not take shows.
    virtual std::string GetUsage(const std::string& program) const;
    // After the last argument: what the command line lacks (a value that an
    // option at its end expects), empty when nothing.
    virtual std::string GetMissing() const { return {}; }

    Shell m_nShellCommand{FileNew};
    std::string m_strFileName;
    // The first argument the program does not take, as given; empty when none.
    std::string m_strRejected;

protected:
    // From ParseParam: the program does not take the current argument.
    void Reject() { m_bRejectCurrent = true; }

private:
    friend class CWinApp;
    bool m_bRejectCurrent{false};
};

// One per program, made first thing in main. It chooses Qt's platform
// (QT_QPA_PLATFORM when it is set, else xcb when there is an X display, else
// offscreen), starts Qt, and sets LC_NUMERIC (and Qt's default locale) back to
// "C", so that numbers are read and written the C way whatever the user's
// locale. When the environment variable YQ_SCRIPT names a script file, the
// program's modal dialogs are answered from it (see ScriptedRun.h); the script
// and its values are read before Qt starts. Throws
// std::logic_error when an application object exists already.
//
// A program derives from it, registers its templates in InitInstance and
// runs Main(). Commands reach the application last on their route.
class CWinApp : public CCmdTarget {
public:
    // offscreenWithoutDisplay is accepted from the earlier form; every program
    // now falls back to offscreen without a display.
    CWinApp(std::string programName, int& argc, char** argv, bool offscreenWithoutDisplay = true);
    ~CWinApp() override;

    // The application object, nullptr when there is none.
    static CWinApp* Get();

    const std::string& GetProgramName() const { return m_profile.GetProgramName(); }
    // The title: string AFX_IDS_APP_TITLE (57344), else the program's name.
    std::string GetAppTitle() const;
    CProfile& GetProfile() { return m_profile; }

    // Start-up of the program; false ends it before the event loop. Default: true.
    virtual bool InitInstance();
    // After the event loop; answers the exit code. Default: the loop's code.
    virtual int ExitInstance();
    // InitInstance, the event loop, ExitInstance; answers the program's exit
    // status (1 when InitInstance failed, 2 when a scripted run failed; when
    // the command line ended it, 0 after --help and 2 for a wrong one).
    int Main();
    // Runs the event loop until the program quits; answers its exit code.
    int Run();

    // Takes the template (registration order is the order File New uses).
    void AddDocTemplate(CDocTemplate* docTemplate);
    void AddDocTemplate(std::unique_ptr<CDocTemplate> docTemplate);
    std::vector<CDocTemplate*> GetDocTemplates() const;
    // The program's arguments after its name (Windows-1252).
    const std::vector<std::string>& GetArguments() const { return m_arguments; }
    // Hands each argument to the info. With --help it prints the usage
    // instead, and for an argument the program does not take (or a value
    // missing at the end) it prints the usage and the error on standard
    // error: false then, and InitInstance returns false at once, having
    // written nothing, so that Main answers 0 or 2.
    bool ParseCommandLine(CCommandLineInfo& info);
    // The exit status the command line ended the program with; nullopt when it did not.
    std::optional<int> GetCommandLineStatus() const { return m_commandLineStatus; }
    // File New, or opens the file named; false when that fails or no main window results.
    bool ProcessShellCommand(CCommandLineInfo& info);
    // A new document of the first template.
    void OnFileNew();
    // The framework's File Open (ID_FILE_OPEN, when the program's table sends
    // it here): the file window with the templates' filters and all files,
    // then OpenDocumentFile of the file chosen.
    void OnFileOpen();
    // The framework's Print Setup (ID_FILE_PRINT_SETUP): the print setup
    // window, whose OK makes the choice the application's printer.
    void OnFilePrintSetup();
    CDocument* OpenDocumentFile(const std::string& path);
    // ID_APP_EXIT: closes the main window, which asks the documents first.
    void OnAppExit();
    bool SaveAllModified();
    void CloseAllDocuments();
    // A main frame made by the program itself (a multiple-document one); the application owns it.
    void SetMainFrame(std::unique_ptr<CFrameWnd> frame);

    // Accepted for the system's start-up code: the profile lies in the configuration folder anyway.
    void SetRegistryKey(const std::string&) {}
    void LoadStdProfileSettings(int = 4) {}

    CView* GetActiveView() const;
    CDocument* GetActiveDocument() const;

    // The main window: the frame of the single-document template, or the frame set here.
    CWnd* m_pMainWnd{nullptr};

private:
    CProfile m_profile;
    std::unique_ptr<QApplication> m_application;
    std::vector<std::string> m_arguments;
    std::unique_ptr<CScriptedRun> m_script;
    std::unique_ptr<CFrameWnd> m_mainFrame;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    // Set when the command line ended the program: its exit status.
    std::optional<int> m_commandLineStatus;
};

inline CWinApp* AfxGetApp()
{
    return CWinApp::Get();
}

inline CWnd* AfxGetMainWnd()
{
    CWinApp* app = CWinApp::Get();
    return app != nullptr ? app->m_pMainWnd : nullptr;
}

// The window a modal window (dialog, message box, progress window) of the
// parent belongs to and opens centred on: the parent's, else the active
// window, else the main window while it is on the screen (no window is active
// for a moment after a dialog ends); nullptr for none, and the modal window
// opens centred on the screen.
QWidget* ModalOwner(const CWnd* parent);

} // namespace platform::ui

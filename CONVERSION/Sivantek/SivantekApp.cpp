// Sivantek's start-up: the command line, the code database of the working folder, the dialog and the answer.
#include "CONVERSION/Sivantek/SivantekApp.h"

#include "CONVERSION/Sivantek/MyCommandLineInfo.h"
#include "CONVERSION/Sivantek/SivantekDlg.h"
#include "CONVERSION/Sivantek/codedb/CodeDatabase.h"

#include "platform/ui/MessageBox.h"

#include <cstdio>
#include <system_error>

namespace sivantek {

using namespace platform::ui;

// Runs the whole program from InitInstance: it reads the command line, opens the code database in
// the working folder, shows the dialog modally and writes its answer to standard output. Each step
// that fails ends the run early, leaving the exit status at its initial 1. The connection belongs
// to the application and is lent to the dialog, so it is released only in ExitInstance.
CSivantekApp::CSivantekApp(int& argc, char** argv) : CWinApp("Sivantek", argc, argv) {}

CSivantekApp::~CSivantekApp() = default;

bool CSivantekApp::OpenCodeDatabase(const std::filesystem::path& file)
{
    try {
        m_pConnection = sivantek::OpenCodeDatabase(file);
        return true;
    } catch (const std::exception& e) {
        AfxMessageBox(e.what());
        return false;
    }
}

bool CSivantekApp::InitInstance()
{
    // The command line is read first, so that --help needs no code database.
    MyCommandLineInfo cmdInfo;
    if (!ParseCommandLine(cmdInfo))
        return false;
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec);
    const std::filesystem::path file = folder / kCodeDatabaseName;
    // The error of current_path is tested first, since is_regular_file overwrites ec.
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        MessageBox(nullptr, "zcodes.mdb was not found in the path: " + folder.string(), "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    if (!OpenCodeDatabase(file)) {
        MessageBox(nullptr, "zcodes connection fails.", "Error", MB_OK | MB_ICONERROR);
        return false;
    }
    CSivantekDlg dlg(m_pConnection.get());
    m_pMainWnd = &dlg;
    // These must be set before DoModal, because OnInitDialog builds the listing from them.
    dlg.m_strReference = cmdInfo.GetReference();
    dlg.m_strCodeTable = cmdInfo.GetCodeTable();
    dlg.m_strFilterColumn = cmdInfo.GetFilterColumn();
    dlg.m_strFilterValue = cmdInfo.GetFilterValue();
    const int result = dlg.DoModal();
    // The dialog is a local object, so the pointer is cleared before it goes out of scope.
    m_pMainWnd = nullptr;
    // Clear Entry also arrives here, with an empty answer: just the newline is written and the
    // status is still 0.
    if (result == IDOK && dlg.HasAnswer()) {
        std::fwrite(dlg.GetAnswer().data(), 1, dlg.GetAnswer().size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        m_nExitStatus = 0;
    }
    return false;
}

int CSivantekApp::ExitInstance()
{
    m_pConnection.reset();
    return CWinApp::ExitInstance();
}

} // namespace sivantek

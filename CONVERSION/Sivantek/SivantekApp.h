// Sivantek's application: the command line, the code database of the working folder, the dialog and the answer.
#pragma once

#include "platform/ui/WinApp.h"

#include <filesystem>
#include <memory>
#include <string>

namespace sivantek {

class CCodeDatabase;

// The code database file, looked for in the current working folder only.
inline constexpr const char* kCodeDatabaseName = "zcodes.mdb";

// InitInstance does the whole run and answers false. The answer the dialog
// put on the clipboard is also written to standard output as one line, as a
// program's clipboard text on Linux outlives it only through a clipboard
// manager; GetExitStatus then answers 0 (OK on a row, Clear Entry), else 1
// (cancel, no listing, no database).
class CSivantekApp : public platform::ui::CWinApp {
public:
    CSivantekApp(int& argc, char** argv);
    ~CSivantekApp() override;

    bool InitInstance() override;
    int ExitInstance() override;
    int GetExitStatus() const { return m_nExitStatus; }

    // Opens the code database file; reports a failure and answers false.
    bool OpenCodeDatabase(const std::filesystem::path& file);

private:
    std::unique_ptr<CCodeDatabase> m_pConnection;
    int m_nExitStatus{1};
};

} // namespace sivantek

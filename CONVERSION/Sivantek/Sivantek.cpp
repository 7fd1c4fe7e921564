// Sivantek: lets the user of a calling program pick a code of the local code database; the answer goes to the clipboard and standard output.
#include "CONVERSION/Sivantek/SivantekApp.h"

#include <optional>

int main(int argc, char** argv)
{
    sivantek::CSivantekApp app(argc, argv);
    const int run = app.Main();
    // The command line's status (--help, a wrong one); 2: a scripted run failed; otherwise the answer decides.
    if (const std::optional<int> status = app.GetCommandLineStatus())
        return *status;
    return run == 2 ? 2 : app.GetExitStatus();
}

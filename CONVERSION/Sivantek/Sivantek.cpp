// Sivantek: lets the user of a calling program pick a code of the local code database; the answer goes to the clipboard and standard output.
#include "CONVERSION/Sivantek/SivantekApp.h"

int main(int argc, char** argv)
{
    sivantek::CSivantekApp app(argc, argv);
    const int run = app.Main();
    // 2: a scripted run failed; otherwise the answer decides.
    return run == 2 ? 2 : app.GetExitStatus();
}

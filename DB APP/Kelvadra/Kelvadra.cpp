// Kelvadra: how likely a 10-year-old Hybrid III child dummy was to submarine under the lap belt, as indicator bars and curves.
#include "DB APP/Kelvadra/KelvadraApp.h"

int main(int argc, char** argv)
{
    kelvadra::CKelvadraApp app(argc, argv);
    return app.Main();
}

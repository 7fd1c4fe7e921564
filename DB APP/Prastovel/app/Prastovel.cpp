// Prastovel: a vehicle test's toe-pan intrusion in three dimensions or its seven rated points against the IIHS bands.
#include "DB APP/Prastovel/app/PrastovelApp.h"

int main(int argc, char** argv)
{
    prastovel::CPrastovelApp app(argc, argv);
    return app.Main();
}

// Morvatch: the roof strength evaluation of one component test, its force, displacement, SWR and work plots.
#include "DB APP/Morvatch/MorvatchApp.h"

int main(int argc, char** argv)
{
    morvatch::CMorvatchApp app(argc, argv);
    return app.Main();
}

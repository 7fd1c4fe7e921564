// Jervaine: the rotation of both ankles of one occupant of a vehicle or biomechanics test, plotted and tabled.
#include "DB APP/Jervaine/app/JervaineApp.h"

int main(int argc, char** argv)
{
    jervaine::CJervaineApp app(argc, argv);
    return app.Main();
}

// Tavrimo: the injury criteria of one occupant of a vehicle or biomechanics test, evaluated, shown, copied and printed.
#include "DB APP/Tavrimo/app/TavrimoApp.h"

int main(int argc, char** argv)
{
    tavrimo::CTavrimoApp app(argc, argv);
    return app.Main();
}

// Farzenko: time-shifted compatibility metrics of a vehicle test against a load-cell barrier, one plot at a time.
#include "DB APP/Farzenko/app/FarzenkoApp.h"

int main(int argc, char** argv)
{
    farzenko::CFarzenkoApp app(argc, argv);
    return app.Main();
}

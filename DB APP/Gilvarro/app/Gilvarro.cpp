// Gilvarro: compares the channels of a batch of tests, kind by kind, on one chart.
#include "DB APP/Gilvarro/app/GilvarroApp.h"

int main(int argc, char** argv)
{
    gilvarro::CGilvarroApp app(argc, argv);
    return app.Main();
}

// Opralind: the frontal star rating of the occupants of a batch of vehicle tests, in a grid and a chart.
#include "DB APP/Opralind/OpralindApp.h"

int main(int argc, char** argv)
{
    opralind::COpralindApp app(argc, argv);
    return app.Main();
}

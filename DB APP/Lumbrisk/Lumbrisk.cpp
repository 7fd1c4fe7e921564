// Lumbrisk: the load-cell curves of a batch of vehicle tests evaluated for rear impacts, listed, saved, copied and printed.
#include "DB APP/Lumbrisk/LumbriskApp.h"

int main(int argc, char** argv)
{
    lumbrisk::CLumbriskApp app(argc, argv);
    return app.Main();
}

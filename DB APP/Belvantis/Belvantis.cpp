// Belvantis: one injury criterion computed for every occupant of a batch of tests, shown, saved, copied and printed.
#include "DB APP/Belvantis/BelvantisApp.h"

int main(int argc, char** argv)
{
    belvantis::CBelvantisApp app(argc, argv);
    return app.Main();
}

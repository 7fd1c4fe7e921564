// Dremholt: the load-cell barrier of one vehicle test, its force sums and heights of force charted and copied.
#include "DB APP/Dremholt/app/DremholtApp.h"

int main(int argc, char** argv)
{
    dremholt::CDremholtApp app(argc, argv);
    return app.Main();
}

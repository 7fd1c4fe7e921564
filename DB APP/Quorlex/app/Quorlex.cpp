// Quorlex: browses the channels of crash tests as a tree of records and channels beside a chart of the checked ones.
#include "DB APP/Quorlex/app/QuorlexApp.h"

int main(int argc, char** argv)
{
    quorlex::CQuorlexApp app(argc, argv);
    return app.Main();
}

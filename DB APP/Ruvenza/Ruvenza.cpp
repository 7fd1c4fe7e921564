// Ruvenza: lists the channels of tests chosen by test numbers, ranges and conditions, over the web or directly from a test database.
#include "DB APP/Ruvenza/RuvenzaApp.h"

int main(int argc, char** argv)
{
    ruvenza::CRuvenzaApp app(argc, argv);
    return app.Main();
}

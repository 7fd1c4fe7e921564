// Hostrel: checks the records of one vehicle test against verification rules and shows the findings as a text report.
#include "DB APP/Hostrel/app/HostrelApp.h"

int main(int argc, char** argv)
{
    hostrel::CHostrelApp app(argc, argv);
    return app.Main();
}

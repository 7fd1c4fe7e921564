// Nestovar: prints the stored data of one biomechanics, component or vehicle test as a report of pages, previewed at once.
#include "DB APP/Nestovar/app/NestovarApp.h"

int main(int argc, char** argv)
{
    nestovar::CNestovarApp app(argc, argv);
    return app.Main();
}

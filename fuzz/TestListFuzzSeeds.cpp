// Writes the seed corpus of TestListFuzz: test lists built from rows through their column lists, and damaged forms.
#include "fuzz/FuzzSeeds.h"
#include "platform/base/FileIO.h"
#include "yq/model/bio/Selection.h"
#include "yq/model/com/Selection.h"
#include "yq/model/tests/ListLine.h"
#include "yq/model/veh/Selection.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using yq::fuzz::kLongLine;
using yq::test::ListLine;
using yq::test::Repeated;

// Gives a row with every column fixed except test number and speed, the two values the seeds vary.
yq::veh::CSelection Vehicle(int tstno, double speed)
{
    yq::veh::CSelection row;
    row.SetTestNumber(tstno);
    row.SetTSTTYP("NCAP");
    row.SetTSTTYPD("New Car Assessment");
    row.SetIMPANG(0);
    row.SetTSTCFN("VTB");
    row.SetCLSSPD(speed);
    row.SetVEHNO(1);
    row.SetYEAR(2004);
    row.SetMAKED("TOYOTA");
    row.SetMODELD("CAMRY");
    row.SetBODY("4S");
    row.SetVIN("4T1BE32K");
    row.SetVEHTWT(1650.5);
    row.SetCURBWT(1480);
    row.SetVEHLEN(4805);
    row.SetVEHWID(1795);
    row.SetWHLBAS(2720);
    return row;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);

    yq::com::CSelection component;
    // The number must keep three digits: the seeds below cut this line at 3 to replace the number
    // and at 4 to drop it with its bar.
    component.SetTestNumber(812);
    component.SetTSTPRF("TRC");
    component.SetTSTPRFD("Transportation Research Center");
    component.SetTSTTYP("ROV");
    component.SetTSTTYPD("Rollover");
    component.SetTSTREF("TRC-812");

    yq::bio::CSelection cadaver;
    cadaver.SetTestNumber(5);
    cadaver.SetCLSSPD(48.5);
    cadaver.SetIMPANG(90);
    cadaver.SetOCCTYP("CD");
    cadaver.SetBOCCSEX("F");
    cadaver.SetOCCAGE(67);
    cadaver.SetOCCWT(58);
    yq::bio::CSelection dummy;
    // The highest test number the fuzz target accepts in a row; the vehicle seeds use it too.
    dummy.SetTestNumber(99999);
    dummy.SetOCCTYP("H3");
    dummy.SetDUMSIZ("50");

    // The first line must start with a two-digit number and a bar, because later seeds edit this
    // text by position. The find from 3 skips "42|" and stops at the bar that ends the second
    // column, so a long text can take that column's place.
    const std::string vehicles = ListLine(Vehicle(42, 56.3)) + "\n" + ListLine(Vehicle(43, 48.5), "CURBWT") + "\n";
    // The target runs each text through the vehicle, component and biomechanics readers, so one
    // corpus serves all three and a seed may mix their lines. Cutting 2 characters from the line
    // of test 7 removes "7|", and the "0|" put before it makes test number 0, just below the
    // accepted range of 1 to 99999. The biomechanics lines carry a leading TRUE or FALSE column
    // that ListLine does not supply here.
    const std::vector<std::string> seeds = {
        vehicles,
        ListLine(Vehicle(1, 0)) + "\r\n" + ListLine(Vehicle(99999, -1e5), "CURBWT") + "\r\n",
        "abc" + vehicles.substr(2) + "0|" + ListLine(Vehicle(7, 1)).substr(2) + "\r" + vehicles,
        ListLine(component) + "\n" + ListLine(component) + "|\n" + "abc" + ListLine(component).substr(3),
        "TRUE|" + ListLine(cadaver) + "\nFALSE|" + ListLine(dummy) + "\ntrue| " + ListLine(cadaver) + "\n",
        "TRUE|" + ListLine(cadaver) + "\n" + ListLine(component) + "\n" + vehicles,
        "|||||\n||||||||||||||||\n|||||||||||||||\n\r\n",
        // Long lines: of "|", without "|", of zeros, many short ones, lines of
        // one "|" more than a row, and rows with a long text or number.
        std::string(kLongLine, '|') + "\r\n" + vehicles,
        std::string(kLongLine, 'x') + "\r\n" + vehicles,
        std::string(kLongLine, '\0'),
        Repeated("|\r\n", 2000),
        ListLine(Vehicle(44, 1)) + "|\r\n" + ListLine(component) + "|\r\nTRUE|" + ListLine(cadaver) + "|\r\n",
        "42|" + std::string(kLongLine, 'T') + vehicles.substr(vehicles.find('|', 3)),
        std::string(kLongLine, '7') + "|" + ListLine(component).substr(4) + "\r\n" + vehicles,
    };
    // Files are named by position, seed0 onwards, so a text inserted in the middle shifts the
    // names of those after it. Append new ones at the end.
    int n = 0;
    for (const std::string& seed : seeds)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), seed);
    return 0;
}

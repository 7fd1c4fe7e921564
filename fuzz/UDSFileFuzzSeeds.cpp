// Writes the seed corpus of the UDS-1992 fuzz target with the project's own writer: each number form, both data forms.
#include "platform/base/FileIO.h"
#include "yq/signal/Data.h"
#include "yq/signal/UDSFile.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

yq::CData Channel(int points, double del, bool second)
{
    yq::CData c;
    c.SetTestNumber(4711);
    c.SetTitle("Seed channel");
    c.SetYear1(87);
    c.SetSensorAttachment("HEAD");
    c.SetYUnits("G'S");
    c.SetNFP(-points / 10);
    c.SetNLP(points - 1 - points / 10);
    c.SetDEL(del);
    c.SetFCUT(1000.0);
    if (second) {
        c.SetVehicleNumber2(2);
        c.SetOccupantType2("H3");
    }
    std::vector<double> x, y;
    for (int i = 0; i < points; ++i) {
        x.push_back(del == 0.0 ? std::sqrt(static_cast<double>(i)) : 0.0);
        y.push_back(50.0 * std::sin(i / 20.0));
    }
    if (del == 0.0)
        c.SetXYData(x, y);
    else
        c.SetYData(y);
    c.SetStatus("am");
    return c;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: UDSFileFuzzSeeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    try {
        Channel(300, 0.0001, true).SaveAsUDS((folder / "ieee-y-cmp2.uds").string());
        Channel(130, 0.0, false).SaveAsUDS((folder / "ieee-xy.uds").string());
        yq::CData sun = Channel(10, 0.001, false);
        sun.SetBigEndian(true);
        sun.SaveAsUDS((folder / "sun-y.uds").string());

        // The writer writes the host's form or SUN; a file that names VAX
        // reads the same bytes as VAX numbers.
        yq::CUDSFile vax;
        Channel(126, 0.0, false).CopyToUDSFile(vax);
        vax.Encode();
        std::vector<std::uint8_t> image = vax.GetImage();
        std::memcpy(image.data() + yq::CUDS1992::GetFieldPosition(yq::EUDSField::NumForm), "VAX  ", 5);
        platform::WriteFileAtomic(folder / "vax-xy.uds", image.data(), image.size());
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

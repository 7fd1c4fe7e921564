// Writes the seed corpora of the TCA UDS fuzz targets with the project's own writers: multi-channel and single-channel files.
#include "yq/tca/TcaUDS.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace {

// Builds the base test the seeds start from: one vehicle and three channels tied to it through
// VEHNO 1. The caller passes an empty test, since vehicles and channels are appended.
void FillTest(yq::CTcaData& d)
{
    d.SetTestNumber(123);
    yq::CTcaTestInfo& t = d.EnsureTestInfo();
    t.TITLE = "Seed test";
    t.TSTCFN = "FCW";
    yq::CTcaVehInfo v;
    v.VEHNO = 1;
    v.MAKE = "AB";
    v.YEAR = 2015;
    d.GetVehicles().push_back(v);
    for (int curno = 1; curno <= 3; ++curno) {
        yq::CTcaInstInfo c;
        c.VEHNO = 1;
        c.CURNO = curno;
        c.CHANTYP = "HDW";
        c.DELT = 100;
        // First and last point are both inclusive, so -2 to 5 makes 5 + 2 + 1 = 8 points. The loop
        // below must push exactly that many samples; change the two together.
        c.NFP = -2;
        c.NLP = 5;
        // Each channel gets its own value range, channel 2 for instance 20 to 27, so mixed-up
        // channels show in the data.
        for (int k = 0; k < 8; ++k)
            c.Samples.push_back(curno * 10.0 + k);
        c.BuildSignalName(123);
        d.GetInsts().push_back(c);
    }
}

// The writer calls wrapped in this return an empty text on success and otherwise the reason.
// Throwing it lets main print the reason and end with 1.
void Check(const std::string& refused)
{
    if (!refused.empty())
        throw std::runtime_error(refused);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: TcaUDSFuzzSeeds <folder>\n";
        return 2;
    }
    // The single-channel target's corpus folder is named after it.
    const std::filesystem::path folder(argv[1]);
    // Only the last path component counts. A path ending in a separator has an empty filename and
    // selects the multi-channel files.
    const bool single = folder.filename().string().find("OneUDS") != std::string::npos;
    std::filesystem::create_directories(folder);
    try {
        yq::CTcaData test;
        FillTest(test);
        yq::CTcaUDS writer(std::string(), false);
        if (single) {
            // Written before the beam, amber and rollover records are added, so these files come
            // from the plain test.
            writer.WriteChannelFiles(test, folder.string());
            test.EnsureLowerBeam().VEHNO = 1;
            test.GetAmbers().resize(1);
            test.GetAmbers()[0].VEHNO = 1;
            test.GetRollovers().resize(2);
            Check(writer.WriteChannelFile(test, 1, (folder / "every-block.uds").string()));
        } else {
            Check(writer.WriteTcaUDSFile(test, (folder / "three-channels.uds").string()));
            test.EnsureLowerBeam().VEHNO = 1;
            test.GetAmbers().resize(2);
            test.GetRollovers().resize(1);
            // The record keeps its range of 8 points but loses its samples, which gives a channel
            // without data.
            test.GetInsts()[2].Samples.clear();
            Check(writer.WriteTcaUDSFile(test, (folder / "every-record.uds").string()));
            yq::CTcaData empty;
            empty.EnsureTestInfo();
            Check(writer.WriteTcaUDSFile(empty, (folder / "no-channels.uds").string()));
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

// Writes the seed corpora of the TCA UDS fuzz targets: single-channel files of the project's writer and multi-channel images.
#include "yq/tca/TcaUDS.h"
#include "yq/tca/tests/TcaImages.h"

#include "platform/base/FileIO.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: TcaUDSFuzzSeeds <folder>\n";
        return 2;
    }
    // The single-channel target's corpus folder is named after it.
    const std::filesystem::path folder(argv[1]);
    const std::string kind = folder.filename().string().find("OneUDS") != std::string::npos ? "single" : "multi";
    std::filesystem::create_directories(folder);
    try {
        yq::CTcaData test;
        yq::test::FillWorkedExample(test);
        yq::CTcaInstInfo second = test.GetInsts()[0];
        second.CURNO = 2;
        second.Samples = {4.0, 5.0, 6.0};
        test.GetInsts().push_back(second);
        if (kind == "single") {
            test.EnsureLowerBeam().VEHNO = 1;
            test.GetAmbers().resize(1);
            test.GetAmbers()[0].VEHNO = 1;
            test.GetRollovers().resize(2);
            yq::CTcaUDS writer(std::string(), false);
            for (int i = 0; i < 2; ++i)
                if (std::string e = writer.WriteFixedChannelFile(test, i, (folder / ("channel" + std::to_string(i))).string());
                    !e.empty())
                    throw std::runtime_error(e);
        } else {
            const auto write = [&](const char* name, const yq::CTcaData& d) {
                const auto bytes = yq::test::MultiChannelImage(d).Get();
                platform::WriteFileAtomic(folder / name, bytes.data(), bytes.size());
            };
            write("two-channels.uds", test);
            test.EnsureLowerBeam().VEHNO = 1;
            test.GetAmbers().resize(2);
            test.GetRollovers().resize(1);
            write("every-record.uds", test);
            yq::CTcaData empty;
            empty.EnsureTestInfo();
            write("no-channels.uds", empty);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}

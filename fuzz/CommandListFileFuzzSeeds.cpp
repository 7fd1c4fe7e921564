// Writes the seed corpus of CommandListFileFuzz: list files of the sample archive's channel files and tests.
#include "FuzzSeeds.h"
#include "tools/samplearchive/SampleTests.h"

#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace std::string_literals;
    const std::filesystem::path folder = yq::fuzz::SeedFolder(argc, argv);
    if (folder.empty())
        return 2;
    // The channel files of a sample test, as a criterion's program would be handed them; LF and CR LF ended.
    const yq::tools::SSampleTest test = yq::tools::VehicleTest(101);
    std::string channels, channelsCrLf;
    for (const yq::tools::SSampleChannel& channel : test.channels) {
        const std::string path = (test.udsFolder / channel.udsFile).string();
        channels += path + "\n";
        channelsCrLf += path + "\r\n";
    }
    const std::vector<std::string> seeds = {
        channels, channelsCrLf, "101\r\n102\n\n103", "\n\r\n\r\r\n"s, "a\r\r\n b \rc\n\r", "x\0y\n"s,
    };
    yq::fuzz::WriteSeeds(folder, seeds);
    return 0;
}

// Writes the seed corpus of TestNumberListFuzz: the sample archive's tests written by the list writer, and damaged lists.
#include "FuzzSeeds.h"
#include "yq/model/TestNumberList.h"

#include <filesystem>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace std::string_literals;
    const std::filesystem::path folder = yq::fuzz::SeedFolder(argc, argv);
    if (folder.empty())
        return 2;
    // The vehicle, biomechanics and component tests of the sample archive, and the ends of the range.
    yq::WriteTestNumberFile(folder / "archive", {101, 102, 103, 201, 301, 401});
    yq::WriteTestNumberFile(folder / "range", {0, 1, 99999});
    const std::vector<std::string> seeds = {
        "00042\r00043\n44", "101\r\n102\r\n\r\n103\r\n", "123456\n", "12 \n13\n", "7\n8\0\n9\n"s, "+5\n-5\n",
    };
    yq::fuzz::WriteSeeds(folder, seeds);
    return 0;
}

// MakeSampleArchive: writes the sample test archive into a folder and lists what it wrote.
#include "tools/samplearchive/SampleArchive.h"

#include "yq/model/Database.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: MakeSampleArchive <folder>\n"
                             "Writes synthetic crash tests as the archive drive holds them: EV5, EV5 Extension\n"
                             "and IP5 files with point files in evdata/, UDS-1992 channel files in uds/,\n"
                             "the load-cell barrier tests 401 to 403, the ankle tests 104 and 105 and the roof\n"
                             "strength test 302.\n");
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        std::vector<yq::tools::SSampleTest> tests = yq::tools::WriteSampleArchive(root);
        for (yq::tools::SSampleTest& test : yq::tools::WriteBarrierTests(root))
            tests.push_back(std::move(test));
        for (yq::tools::SSampleTest& test : yq::tools::WriteAnkleTests(root))
            tests.push_back(std::move(test));
        for (yq::tools::SSampleTest& test : yq::tools::WriteSubmariningTests(root))
            tests.push_back(std::move(test));
        tests.push_back(yq::tools::WriteRoofTest(root));
        for (const yq::tools::SSampleTest& test : tests) {
            yq::CDatabase database;
            database.SetByCode(test.database);
            std::printf("%s %d: %s, %zu channels\n  %s\n  %s\n", database.GetTitle().c_str(), test.testNumber,
                        test.description.c_str(), test.channels.size(), test.evdataFolder.string().c_str(),
                        test.udsFolder.string().c_str());
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MakeSampleArchive: %s\n", e.what());
        return 1;
    }
}

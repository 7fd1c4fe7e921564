// The demo's sample archive written and stored by the two sample-data tools.
#include "tools/sampledb/DemoArchive.h"

#include "tools/sampledb/SampleTcaTest.h"
#include "tools/sampledb/TestDatabaseWriter.h"

#include <utility>

namespace yq::tools {

// Builds the demo archive on disk and loads the same tests into the databases; the crash-avoidance
// test travels apart in tca because the list of tests does not hold it.
std::vector<SSampleTest> WriteDemoArchive(const std::filesystem::path& root, CTcaData& tca)
{
    std::vector<SSampleTest> tests = WriteSampleArchive(root);
    const auto append = [&tests](std::vector<SSampleTest> more) {
        for (SSampleTest& test : more)
            tests.push_back(std::move(test));
    };
    append(WriteBarrierTests(root));
    append(WriteAnkleTests(root));
    append(WriteSubmariningTests(root));
    tests.push_back(WriteRoofTest(root));
    // Filling comes before writing, since the file's name and channels are taken from tca;
    // StoreDemoArchive needs the same filled tca later.
    FillTcaSampleTest(tca);
    WriteTcaSampleTest(root, tca);
    return tests;
}

void StoreDemoArchive(platform::db::CConnection& connection, const std::vector<SSampleTest>& tests,
                      const CTcaData& tca)
{
    StoreSampleArchive(connection, tests);
    StoreTcaTest(connection, tca);
}

} // namespace yq::tools

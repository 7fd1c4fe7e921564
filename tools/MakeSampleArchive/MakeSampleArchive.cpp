// MakeSampleArchive: writes the sample test archive into a folder and lists what it wrote.
#include "tools/sampledb/DemoArchive.h"
#include "tools/sampledb/SampleTcaTest.h"

#include "platform/base/CommandLine.h"
#include "platform/base/MadeFiles.h"
#include "yq/model/Database.h"
#include "yq/tca/TcaData.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Writes the synthetic tests into a staging folder and then lists them by their final places.
// WriteDemoArchive fills the staged folder and answers the tests it wrote; the listing runs after
// the staged work has been kept, so a failed run prints no test. The crash-avoidance test is not
// among the tests answered and gets a line of its own at the end.
constexpr const char* kUsage =
    "Usage: MakeSampleArchive FOLDER\n"
    "Writes synthetic crash tests as the archive drive holds them: EV5, EV5 Extension\n"
    "and IP5 files with point files in evdata/, UDS-1992 channel files in uds/: the\n"
    "vehicle tests 101 to 108, the biomechanics test 201, the component tests 301 and\n"
    "302 (roof strength), the load-cell barrier tests 401 to 403 and the crash-avoidance\n"
    "test 1234 as its TCA UDS 2018 file. MakeSampleDatabase --archive stores the same tests.\n"
    "A run only adds: a FOLDER that holds evdata/ or uds/ already is refused.\n";

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> folders;
    const platform::COptions options = platform::COptions("MakeSampleArchive", kUsage).Operands(folders);
    if (const std::optional<int> status = options.Parse(std::vector<std::string>(argv + 1, argv + argc)))
        return *status;
    // Asked before the empty check, so that two operands are reported as too many even where the
    // first is empty.
    if (folders.size() > 1)
        return options.Fail("more than one folder given");
    if (folders.empty() || folders.front().empty())
        return options.Fail("no folder given");
    try {
        const platform::CInterruption interruption;
        platform::CMadeFiles made([](const std::string& text) { std::fprintf(stderr, "MakeSampleArchive: %s\n", text.c_str()); });
        // Declared outside the lambda because the listing below still needs the tests after Run
        // has ended.
        std::vector<yq::tools::SSampleTest> tests;
        made.Run([&] {
            // Written whole in a staging folder in the folder's place, then moved in: a failed or
            // interrupted run changes nothing there, and a folder that holds the archive already is refused.
            const std::filesystem::path root =
                made.Enter(made.Stage(folders.front(), yq::tools::kDemoArchiveFolders));
            // WriteDemoArchive needs it for the crash-avoidance test; its content is not used
            // again here, whereas MakeSampleDatabase goes on to store it.
            yq::CTcaData tca;
            tests = yq::tools::WriteDemoArchive(root, tca);
            made.Keep();
        });
        // The folders in each test were set while the archive was written under the staging root,
        // so they go through Placed before they are shown.
        for (const yq::tools::SSampleTest& test : tests) {
            yq::CDatabase database;
            database.SetByCode(test.database);
            std::printf("%s %d: %s, %zu channels\n  %s\n  %s\n", database.GetTitle().c_str(), test.testNumber,
                        test.description.c_str(), test.channels.size(), made.Placed(test.evdataFolder).c_str(),
                        made.Placed(test.udsFolder).c_str());
        }
        // Listed by its fixed test number, since the loop above has no entry for it;
        // MakeSampleDatabase adds 1 to its count of tests for the same reason.
        yq::CDatabase tcadb;
        tcadb.SetByCode(yq::CDatabase::kCrashAvoidance);
        std::printf("%s %d: crash-avoidance test\n", tcadb.GetTitle().c_str(), yq::tools::kTcaSampleTestNumber);
        return 0;
    } catch (const platform::CInterrupted& e) {
        std::fprintf(stderr, "MakeSampleArchive: %s\n", e.what());
        // An interrupted run leaves through EndProcess instead of the status 1 of other failures.
        e.EndProcess();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "MakeSampleArchive: %s\n", e.what());
        return 1;
    }
}

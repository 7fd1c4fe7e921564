// The sample-data tools' command lines: --help, unknown options and missing values, run as a user runs them.
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

fs::path Tool(const std::string& name)
{
    const char* bin = std::getenv("YQ_BIN_DIR");
    return fs::path(bin != nullptr ? bin : ".") / name;
}

struct SCase {
    const char* tool;
    std::vector<std::string> arguments;
    int status;
    const char* says; // besides the usage
};

// Each run in an empty working folder, which stays empty: a command line the
// tool does not take writes nothing, not even into a folder named like an option.
TEST(ToolCommandLineTest, HelpAndWrongCommandLinesPrintTheUsageAndWriteNothing)
{
    const SCase cases[] = {
        {"MakeSampleArchive", {"--help"}, 0, "MakeSampleDatabase --archive stores the same tests"},
        {"MakeSampleArchive", {"out", "--help"}, 0, "Usage"},
        {"MakeSampleArchive", {"--folder", "out"}, 2, "unknown option --folder"},
        {"MakeSampleArchive", {"-x"}, 2, "unknown option -x"},
        {"MakeSampleArchive", {}, 2, "no folder given"},
        {"MakeSampleArchive", {"one", "two"}, 2, "more than one folder given"},
        {"MakeSampleDatabase", {"--help"}, 0, "Passwords are read from standard input"},
        {"MakeSampleDatabase", {"--folder", "db", "--user"}, 2, "the option --user needs a value"},
        {"MakeSampleDatabase", {"--folder", "--user", "demo"}, 2, "the option --folder needs a value"},
        {"MakeSampleDatabase", {"--folder", "db", "--user", "demo", "--archiv", "a"}, 2, "unknown option --archiv"},
        {"MakeSampleDatabase", {"--folder", "db", "--user", "demo", "extra"}, 2, "unexpected argument extra"},
        {"MakeSampleDatabase", {"--folder", "db"}, 2, "no --user given"},
        {"MakeSampleDatabase", {"--folder", "db", "--service", "S", "--user", "demo"}, 2, "either --folder"},
        {"MakeCodeDatabase", {"--help"}, 0, "with --jet a Jet 4 database"},
        {"MakeCodeDatabase", {"--out"}, 2, "the option --out needs a value"},
        {"MakeCodeDatabase", {"--out", "z.mdb", "--sample", "--access"}, 2, "unknown option --access"},
        {"MakeCodeDatabase", {"--out", "z.mdb"}, 2, "give one of --sample"},
        {"MakeCodeDatabase", {"--out", "z.mdb", "--folder", "db"}, 2, "no --user given"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + testing::PrintToString(c.arguments));
        platform::test::STempDir dir("toolargs");
        platform::test::CWorkingFolder here(dir.path);
        const platform::CProgramResult r = platform::RunProgram(Tool(c.tool), c.arguments, std::chrono::seconds(30));
        EXPECT_EQ(r.m_exitStatus, c.status) << r.m_output;
        EXPECT_THAT(r.m_output, HasSubstr(std::string("Usage: ") + c.tool));
        EXPECT_THAT(r.m_output, HasSubstr(c.says));
        EXPECT_THAT(platform::test::FolderContents(dir.path), IsEmpty());
    }
}

// The options are still taken as before: the sample code database written.
TEST(ToolCommandLineTest, ARightCommandLineStillRuns)
{
    platform::test::STempDir dir("toolargs");
    platform::test::CWorkingFolder here(dir.path);
    const platform::CProgramResult r = platform::RunProgram(Tool("MakeCodeDatabase"), {"--sample", "--jet", "--out", "z.mdb"},
                                                            std::chrono::seconds(30));
    EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
    EXPECT_THAT(platform::test::FolderContents(dir.path), testing::ElementsAre("z.mdb"));
}

} // namespace

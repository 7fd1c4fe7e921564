// The sample-data tools' command lines: --help, unknown options, missing values and paths, run as a user runs them.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "tools/tests/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using yq::tools::test::Sorted;
using yq::tools::test::Tool;

// The tool run with the text on its standard input, as "printf TEXT | tool ARGUMENTS" runs it.
platform::CProgramResult RunWithInput(const std::string& tool, const std::vector<std::string>& arguments,
                                      const std::string& input)
{
    std::vector<std::string> shell{"-c", "printf '%s' \"$0\" | \"$@\"", input, Tool(tool).string()};
    shell.insert(shell.end(), arguments.begin(), arguments.end());
    return platform::RunProgram("/bin/sh", shell, std::chrono::seconds(60));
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
        {"MakeSampleArchive", {""}, 2, "no folder given"},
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

// Every path option is taken from the working folder, given relative or
// absolute: the database, archive and code database land where the user
// named them, and the services file is found there with its own relative location.
TEST(ToolCommandLineTest, PathOptionsAreTakenFromTheWorkingFolder)
{
    for (const bool absolute : {false, true}) {
        SCOPED_TRACE(absolute ? "absolute" : "relative");
        platform::test::STempDir dir("toolpaths");
        platform::test::CWorkingFolder here(dir.path);
        const auto at = [&](const std::string& name) { return absolute ? (dir.path / name).string() : name; };
        // Each run says what it made where, naming the places as they were typed.
        const auto expectRun = [](const platform::CProgramResult& r, const std::vector<std::string>& says = {}) {
            EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
            for (const std::string& text : says)
                EXPECT_THAT(r.m_output, HasSubstr(text));
        };

        expectRun(platform::RunProgram(Tool("MakeSampleArchive"), {at("out/archive")}, std::chrono::seconds(60)),
                  {"\n  " + at("out/archive") + "/evdata/vehdb/"});
        expectRun(RunWithInput("MakeSampleDatabase",
                               {"--folder", at("out/db"), "--user", "demo", "--archive", at("out/demo")},
                               "Demo-pw12\n"),
                  {"Created the test databases in " + at("out/db") + " with the account demo.\n",
                   "Wrote the sample archive to " + at("out/demo") + " and stored its "});
        expectRun(RunWithInput("MakeCodeDatabase",
                               {"--out", at("out/zcodes.mdb"), "--folder", at("out/db"), "--user", "demo"},
                               "Demo-pw12\n"),
                  {" rows to " + at("out/zcodes.mdb") + ".\n"});
        fs::create_directory(dir.path / "etc");
        platform::WriteFileAtomic(dir.path / "etc" / "services.ini",
                                  "[DEMO]\nbackend = sqlite\nlocation = ../out/db\n");
        expectRun(RunWithInput("MakeCodeDatabase",
                               {"--out", at("out/zjet.mdb"), "--jet", "--service", "DEMO", "--services",
                                at("etc/services.ini"), "--user", "demo"},
                               "Demo-pw12\n"));
        // The administrator logs on through the file's service before the tool finds it is no server.
        const platform::CProgramResult server =
            RunWithInput("MakeSampleDatabase",
                         {"--service", "DEMO", "--services", at("etc/services.ini"), "--admin", "demo", "--user",
                          "other"},
                         "Demo-pw12\nOther-pw12\n");
        EXPECT_EQ(server.m_exitStatus, 1);
        EXPECT_THAT(server.m_output, HasSubstr("The service DEMO is no PostgreSQL service; use --folder."));

        const std::vector<std::string> made = platform::test::FolderContents(dir.path);
        ASSERT_FALSE(HasFailure());
        for (const char* file : {"out/archive/evdata/comdb/c00000/c00300/c00301/c00301.ev5", "out/db/catalog.sqlite",
                                 "out/db/VEHDB.sqlite", "out/demo/evdata/comdb/c00000/c00300/c00302/c00302.ev5",
                                 "out/zcodes.mdb", "out/zjet.mdb"})
            EXPECT_THAT(made, Contains(file));
        // Nothing landed beside them, in a folder named twice or in the working folder itself.
        std::vector<std::string> top;
        for (const auto& entry : fs::directory_iterator(dir.path))
            top.push_back(entry.path().filename().string());
        EXPECT_THAT(Sorted(top), ElementsAre("etc", "out"));
        EXPECT_FALSE(fs::exists(dir.path / "out" / "db" / "out"));
    }
}

// A run that fails leaves nothing it made, so that the next run does not find
// a half-made database in its way; what was there before stays.
TEST(ToolCommandLineTest, AFailedRunLeavesNothingItMade)
{
    struct SFailure {
        const char* tool;
        std::vector<std::string> arguments;
        const char* input;
        const char* says;
    };
    // The working folder holds the file "blocker" and the folder "kept" with
    // two files, one of them "uds", which the archive needs as a folder.
    const SFailure cases[] = {
        {"MakeSampleDatabase", {"--folder", "new/db", "--user", "demo"}, "\n", "The password is empty"},
        {"MakeSampleDatabase", {"--folder", "new/db", "--user", "demo", "--archive", "blocker/archive"}, "Demo-pw12\n",
         "Not a directory"},
        {"MakeSampleDatabase", {"--folder", "kept", "--user", "demo", "--archive", "kept"}, "Demo-pw12\n",
         "kept/uds\" exists already"},
        {"MakeSampleArchive", {"kept"}, "", "\"kept/uds\" exists already"},
        {"MakeCodeDatabase", {"--out", "new.mdb", "--folder", "kept", "--user", "demo"}, "Demo-pw12\n",
         "There is no test database in the folder"},
    };
    for (const SFailure& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + testing::PrintToString(c.arguments));
        platform::test::STempDir dir("toolfails");
        platform::test::CWorkingFolder here(dir.path);
        fs::create_directory(dir.path / "kept");
        platform::WriteFileAtomic(dir.path / "blocker", "");
        platform::WriteFileAtomic(dir.path / "kept" / "notes.txt", "mine");
        platform::WriteFileAtomic(dir.path / "kept" / "uds", "");
        const platform::CProgramResult r = RunWithInput(c.tool, c.arguments, c.input);
        EXPECT_EQ(r.m_exitStatus, 1) << r.m_output;
        EXPECT_THAT(r.m_output, HasSubstr(c.says));
        EXPECT_THAT(Sorted(platform::test::FolderContents(dir.path)),
                    ElementsAre("blocker", "kept", "kept/notes.txt", "kept/uds"));
        EXPECT_EQ(platform::ReadFileText(dir.path / "kept" / "notes.txt"), "mine");
    }
}

// The user names a folder, not a service: a folder without a test database,
// missing or without one, is named as such, and no service is.
TEST(ToolCommandLineTest, AFolderWithoutATestDatabaseIsNamed)
{
    platform::test::STempDir dir("toolfolder");
    platform::test::CWorkingFolder here(dir.path);
    fs::create_directory(dir.path / "empty");
    for (const char* folder : {"nosuch", "empty"}) {
        SCOPED_TRACE(folder);
        const platform::CProgramResult r =
            RunWithInput("MakeCodeDatabase", {"--out", "w.sqlite", "--folder", folder, "--user", "u1"}, "Demo-pw12\n");
        EXPECT_EQ(r.m_exitStatus, 1) << r.m_output;
        EXPECT_THAT(r.m_output,
                    HasSubstr("There is no test database in the folder " + (dir.path / folder).string() + "."));
        EXPECT_THAT(r.m_output, testing::Not(HasSubstr("NEW")));
    }
    EXPECT_THAT(platform::test::FolderContents(dir.path), ElementsAre("empty"));
}

// The services file named with --services is the only one read: one that is not there is told naming
// it, not as an unknown service; and a group that it refuses leaves its other groups served.
TEST(ToolCommandLineTest, TheNamedServicesFileIsToldAndServesItsGoodGroups)
{
    platform::test::STempDir dir("toolservices");
    platform::test::CWorkingFolder here(dir.path);
    ASSERT_EQ(RunWithInput("MakeSampleDatabase", {"--folder", "db", "--user", "demo"}, "Demo-pw12\n").m_exitStatus, 0);
    fs::create_directory(dir.path / "etc");
    platform::WriteFileAtomic(dir.path / "etc" / "services.ini",
                              "[LEGACY]\nbackend = postgresql\nhost = 127.0.0.1\nsslmode = disable\n"
                              "[GOOD]\nbackend = sqlite\nlocation = ../db\n"
                              "[TEMP]\nbackend = postgresql\nhost = /tmp\n");
    // A named pipe that nobody writes: refused at once, never waited for.
    ASSERT_EQ(::mkfifo((dir.path / "etc" / "pipe.ini").c_str(), 0600), 0);
    // The tools take their paths from the working folder and name them whole.
    const auto whole = [&](const char* name) { return (dir.path / name).string(); };
    const struct {
        const char* tool;
        std::vector<std::string> arguments;
        const char* input;
        int status;
        std::string says;
    } cases[] = {
        {"MakeCodeDatabase", {"--out", "z.mdb", "--service", "GOOD", "--services", "etc/services.ini", "--user", "demo"},
         "Demo-pw12\n", 0, "Wrote "},
        {"MakeCodeDatabase", {"--out", "l.mdb", "--service", "LEGACY", "--services", "etc/services.ini", "--user", "demo"},
         "Demo-pw12\n", 1,
         "MakeCodeDatabase: Services file " + whole("etc/services.ini") + " line 1: service LEGACY sets sslmode = disable, but "
         "channel_binding = require (the default over TCP) needs TLS, so it can never log on"},
        {"MakeSampleDatabase", {"--service", "TEMP", "--services", "etc/services.ini", "--admin", "demo", "--user", "x"},
         "Demo-pw12\nOther-pw12\n", 1,
         "MakeSampleDatabase: Nothing was changed: Services file " + whole("etc/services.ini") + " line 8: service TEMP: the socket folder /tmp may be "
         "written by any user of this machine"},
        {"MakeCodeDatabase", {"--out", "m.mdb", "--service", "DEMO", "--services", "/nonexistent.ini", "--user", "demo"},
         "Demo-pw12\n", 1,
         "MakeCodeDatabase: Services file: Cannot open \"/nonexistent.ini\": No such file or directory"},
        {"MakeSampleDatabase", {"--service", "DEMO", "--services", "missing.ini", "--admin", "demo", "--user", "x"},
         "Demo-pw12\nOther-pw12\n", 1,
         "MakeSampleDatabase: Nothing was changed: Services file: Cannot open \"" + whole("missing.ini") + "\": No such file or directory"},
        {"MakeCodeDatabase", {"--out", "e.mdb", "--service", "DEMO", "--services", "etc", "--user", "demo"}, "Demo-pw12\n",
         1, "MakeCodeDatabase: Services file: Cannot read \"" + whole("etc") + "\": Is a directory"},
        {"MakeCodeDatabase", {"--out", "p.mdb", "--service", "DEMO", "--services", "etc/pipe.ini", "--user", "demo"},
         "Demo-pw12\n", 1,
         "MakeCodeDatabase: Services file: Cannot open \"" + whole("etc/pipe.ini") + "\": not a regular file"},
        {"MakeSampleDatabase", {"--service", "DEMO", "--services", "etc/pipe.ini", "--admin", "demo", "--user", "x"},
         "Demo-pw12\nOther-pw12\n", 1,
         "MakeSampleDatabase: Nothing was changed: Services file: Cannot open \"" + whole("etc/pipe.ini") +
             "\": not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tool) + " " + testing::PrintToString(c.arguments));
        const platform::CProgramResult r = RunWithInput(c.tool, c.arguments, c.input);
        EXPECT_EQ(r.m_exitStatus, c.status) << r.m_output;
        EXPECT_THAT(r.m_output, HasSubstr(c.says));
    }
    EXPECT_TRUE(fs::exists(dir.path / "z.mdb"));
    EXPECT_FALSE(fs::exists(dir.path / "l.mdb"));
}

} // namespace

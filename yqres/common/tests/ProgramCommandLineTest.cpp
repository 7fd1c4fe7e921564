// Every program's command line as a user types it: --help, an unknown option and a missing value end it with the usage, writing nothing.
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

struct SCase {
    std::vector<std::string> arguments;
    int status;
    const char* says;
};

// Run in a home of its own (configuration and data folders, working folder),
// which stays empty: no profile, no file, no folder.
void ExpectEndsOnItsCommandLine(const std::string& program, const SCase& c)
{
    SCOPED_TRACE(program + " " + testing::PrintToString(c.arguments));
    platform::test::STempDir home("programargs");
    for (const char* folder : {"config", "data", "work"})
        fs::create_directories(home.path / folder);
    ::setenv("XDG_CONFIG_HOME", (home.path / "config").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home.path / "data").c_str(), 1);
    ::unsetenv("YQ_SCRIPT");
    const char* bin = std::getenv("YQ_BIN_DIR");
    const fs::path executable = fs::absolute(fs::path(bin != nullptr ? bin : ".") / program);
    platform::CProgramResult r;
    {
        const platform::test::CWorkingFolder inWork(home.path / "work");
        r = platform::RunProgram(executable, c.arguments, std::chrono::seconds(30));
    }
    EXPECT_EQ(r.m_exitStatus, c.status) << r.m_output;
    EXPECT_THAT(r.m_output, HasSubstr("Usage: " + program));
    EXPECT_THAT(r.m_output, HasSubstr(c.says));
    EXPECT_THAT(platform::test::FolderContents(home.path), testing::UnorderedElementsAre("config", "data", "work"));
}

// The single-document programs and Ruvenza take a file to open and /p, as the
// framework's standard command line does; any other option is refused.
TEST(ProgramCommandLine, TheStandardProgramsRefuseWhatTheyDoNotTake)
{
    for (const char* program : {"Belvantis", "Dremholt", "Farzenko", "Gilvarro", "Hostrel", "Lumbrisk", "Morvatch",
                                "Nestovar", "Opralind", "Prastovel", "Quorlex", "Ruvenza", "Tavrimo"}) {
        ExpectEndsOnItsCommandLine(program, {{"--help"}, 0, "FILE names a document"});
        ExpectEndsOnItsCommandLine(program, {{"--no-such-option"}, 2, "unknown option --no-such-option"});
        ExpectEndsOnItsCommandLine(program, {{"file.ev5", "-x"}, 2, "unknown option -x"});
    }
}

// The criterion programs pass unknown switches over, as their callers rely on;
// a list file switch without its file is refused. Sivantek passes options over.
TEST(ProgramCommandLine, TheProgramsWithTheirOwnCommandLines)
{
    for (const char* program : {"Jervaine", "Kelvadra"}) {
        ExpectEndsOnItsCommandLine(program, {{"--help"}, 0, "/CRITICAL_VALUE<number>"});
        ExpectEndsOnItsCommandLine(program, {{"/CFC180", "/L"}, 2, "the option /L needs a list file"});
    }
    // Without a code database in the working folder: the usage needs none.
    ExpectEndsOnItsCommandLine("Sivantek", {{"VEHDB|MAKE", "--help"}, 0, "REFERENCE|TABLE[|COLUMN|VALUE]"});
}

} // namespace

// Starting programs: argument lists taken literally, exit status, signals, output, time limit, descriptors, lookup.
#include "platform/base/Process.h"

#include "platform/base/FileHandle.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <unistd.h>

namespace fs = std::filesystem;
using platform::CProgramError;
using platform::RunProgram;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

constexpr std::chrono::milliseconds kLong{20'000};

platform::CProgramResult Shell(const std::string& script, std::vector<std::string> more = {})
{
    std::vector<std::string> args{"-c", script, "sh"};
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram("/bin/sh", args, kLong);
}

TEST(Process, ArgumentsReachTheProgramUnchanged)
{
    // No shell between caller and program: blanks, quotes, $ and ; are plain characters.
    const auto result = RunProgram("/usr/bin/printf", {"[%s]", "a b", "$HOME", "x;rm -rf y", "'\"", ""}, kLong);
    EXPECT_TRUE(result.Succeeded());
    EXPECT_EQ(result.m_output, "[a b][$HOME][x;rm -rf y]['\"][]");
}

TEST(Process, ExitStatusSignalAndOutput)
{
    const auto failed = Shell("echo out; echo err >&2; exit 3");
    EXPECT_FALSE(failed.Succeeded());
    EXPECT_EQ(failed.m_exitStatus, 3);
    EXPECT_EQ(failed.m_signal, 0);
    EXPECT_EQ(failed.m_output, "out\nerr\n");

    const auto killed = Shell("kill -9 $$");
    EXPECT_FALSE(killed.Succeeded());
    EXPECT_EQ(killed.m_exitStatus, -1);
    EXPECT_EQ(killed.m_signal, 9);

    // Input is empty, and a flood of output is cut, not a hang.
    const auto flood = Shell("cat; head -c 200000 /dev/zero");
    EXPECT_TRUE(flood.Succeeded());
    EXPECT_EQ(flood.m_output.size(), platform::CProgramResult::kMaxOutput);
}

TEST(Process, InputIsTheStandardInputThroughAPipeThatEnds)
{
    const auto fed = RunProgram("/bin/sh", {"-c", "cat; echo; readlink /proc/$$/fd/0 | cut -c1-5"}, kLong,
                                "line one\nline two");
    EXPECT_TRUE(fed.Succeeded());
    EXPECT_EQ(fed.m_output, "line one\nline two\npipe:\n");
    // A program that reads nothing, or has ended before the input was written, ends as it would without it.
    EXPECT_TRUE(RunProgram("/bin/true", {}, kLong, std::string(platform::kMaxProgramInput, 'x')).Succeeded());
    EXPECT_THAT([] { RunProgram("/bin/true", {}, kLong, std::string(platform::kMaxProgramInput + 1, 'x')); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("longer than 4096 bytes")));
}

TEST(Process, OnlyTheStandardDescriptorsAreHandedOn)
{
    const int fd = ::open("/dev/null", O_RDONLY); // without close-on-exec
    ASSERT_GE(fd, 3);
    const auto result = Shell("if [ -e /proc/$$/fd/$1 ]; then echo open; else echo closed; fi", {std::to_string(fd)});
    ::close(fd);
    EXPECT_EQ(result.m_output, "closed\n");
}

// A program started in a folder's descriptor works in that folder: its relative names are looked up there after
// the folder was moved and a link to another put at its path, the descriptor is not handed on, and a program named
// by a relative path is the one of this process's working folder.
TEST(Process, AProgramStartedInAFoldersDescriptorWorksInThatFolder)
{
    platform::test::STempDir temp("process");
    const fs::path folder = temp.path / "work";
    const fs::path other = temp.path / "other";
    fs::create_directories(folder);
    fs::create_directories(other);
    std::ofstream(folder / "f") << "the folder's";
    std::ofstream(other / "f") << "the other's";
    const platform::CFileHandle held(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(held);
    fs::rename(folder, temp.path / "moved");
    fs::create_symlink(other, folder);
    const auto result = RunProgram(
        "/bin/sh", {"-c", "cat f; echo; pwd -P; if [ -e /proc/$$/fd/$1 ]; then echo open; else echo closed; fi", "sh",
                    std::to_string(held.Get())},
        kLong, {}, held.Get());
    EXPECT_TRUE(result.Succeeded()) << result.m_output;
    EXPECT_EQ(result.m_output, "the folder's\n" + (temp.path / "moved").string() + "\nclosed\n");
    {
        const platform::test::CWorkingFolder here("/usr");
        EXPECT_TRUE(RunProgram("bin/printf", {"x"}, kLong, {}, held.Get()).Succeeded());
    }
    EXPECT_THAT([] { RunProgram("/bin/true", {}, kLong, {}, 1000); },
                ThrowsMessage<CProgramError>(HasSubstr("Cannot start \"/bin/true\": Bad file descriptor")));
}

// The passwords of the demo, the test server and libpq stay with this process;
// everything else of its environment reaches the program, waited for or not.
TEST(Process, ProgramsGetTheEnvironmentWithoutTheSecrets)
{
    for (const std::string_view name : platform::kSecretVariables)
        ::setenv(std::string(name).c_str(), "Secret-pw1", 1);
    ::setenv("YQ_PROCESS_PLAIN", "plain value", 1);
    const std::string expected = "YQ_PROCESS_PLAIN=plain value\n";

    const auto waited = RunProgram("/usr/bin/env", {}, kLong);
    EXPECT_TRUE(waited.Succeeded());
    EXPECT_THAT(waited.m_output, HasSubstr(expected));
    EXPECT_THAT(waited.m_output, testing::Not(HasSubstr("Secret-pw1")));

    std::promise<void> ended;
    const fs::path file = fs::temp_directory_path() / ("yq-process-env-" + std::to_string(::getpid()));
    platform::StartProgram("/bin/sh", {"-c", "env > \"$1\"", "sh", file.string()},
                           [&](const platform::CProgramResult&) { ended.set_value(); });
    ASSERT_EQ(ended.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    std::string started;
    std::getline(std::ifstream(file), started, '\0');
    fs::remove(file);
    EXPECT_THAT(started, HasSubstr(expected));
    EXPECT_THAT(started, testing::Not(HasSubstr("Secret-pw1")));

    for (const std::string_view name : platform::kSecretVariables) {
        EXPECT_THAT(waited.m_output, testing::Not(HasSubstr(std::string(name) + "="))) << name;
        ::unsetenv(std::string(name).c_str());
    }
    ::unsetenv("YQ_PROCESS_PLAIN");
}

TEST(Process, FailuresToStartAndToEndInTime)
{
    EXPECT_THAT([] { RunProgram("/nonexistent/Vostrane", {}, kLong); },
                ThrowsMessage<CProgramError>(
                    HasSubstr("Cannot start \"/nonexistent/Vostrane\": No such file or directory")));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT([] { RunProgram("/bin/sleep", {"30"}, std::chrono::milliseconds(300)); },
                ThrowsMessage<CProgramError>(HasSubstr("\"/bin/sleep\" did not end within 1 s")));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(Process, ProgramNamesInTheInstallFolder)
{
    const fs::path folder("/opt/suite/bin");
    EXPECT_EQ(platform::ProgramPath("Vostrane.exe", folder), folder / "Vostrane");
    EXPECT_EQ(platform::ProgramPath("Jervaine.EXE", folder), folder / "Jervaine");
    EXPECT_EQ(platform::ProgramPath("Kelvadra", folder), folder / "Kelvadra");
    for (const char* bad : {"", "..", "../Vostrane", "bin/Vostrane", "c:\\x\\Vostrane.exe"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(platform::ProgramPath(bad, folder), std::invalid_argument);
    }
    // Without a folder: the running program's own, where the tests are installed too.
    const char* bin = std::getenv("YQ_BIN_DIR");
    ASSERT_NE(bin, nullptr);
    EXPECT_TRUE(fs::equivalent(platform::ExecutableFolder(), bin));
    EXPECT_EQ(platform::ProgramPath("Vostrane.exe"), platform::ExecutableFolder() / "Vostrane");
}

// Only /proc names the running program's file: without it the folder is not found, and the error says what is missing.
TEST(Process, WithoutProcTheProgramsFolderIsToldMissing)
{
    const std::string said = platform::test::InChild([] {
        if (!platform::test::WithoutProc())
            return std::string(platform::test::kCannotHere) + "no private mount namespace without /proc";
        try {
            return "found " + platform::ExecutableFolder().string();
        } catch (const CProgramError& error) {
            return std::string(error.what());
        }
    });
    if (said.rfind(platform::test::kCannotHere, 0) == 0)
        GTEST_SKIP() << said;
    EXPECT_EQ(said, "Cannot find the folder of the running program: /proc is not mounted");
}

TEST(Process, StartedProgramsRunOnTheirOwn)
{
    // The caller goes on at once; the end is told with the status, the arguments are a plain list.
    std::promise<platform::CProgramResult> ended;
    const auto start = std::chrono::steady_clock::now();
    platform::StartProgram("/bin/sh", {"-c", "sleep 0.2; [ \"$1\" = 'a b;c' ] && exit 7", "sh", "a b;c"},
                           [&](const platform::CProgramResult& result) { ended.set_value(result); });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    auto future = ended.get_future();
    ASSERT_EQ(future.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(future.get().m_exitStatus, 7);

    // A program without a folder is found along PATH; one that does not exist is an error at once.
    std::promise<int> found;
    platform::StartProgram("true", {}, [&](const platform::CProgramResult& result) { found.set_value(result.m_exitStatus); });
    EXPECT_EQ(found.get_future().get(), 0);
    EXPECT_THAT([] { platform::StartProgram("/nonexistent/Jervaine", {"x"}); },
                ThrowsMessage<CProgramError>(
                    HasSubstr("Cannot start \"/nonexistent/Jervaine\": No such file or directory")));
    EXPECT_THROW(platform::StartProgram("no-such-program-here", {}), CProgramError);
}

} // namespace

// Starting programs of the suite: finding the executable, running it with an argument list and waiting for its end.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A program that could not be found, started or waited for; the text names it and says why.
class CProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The variables that hold the suite's passwords: the demo account's (which
// the main job takes from its own environment), the test server's, and
// libpq's. Every program started here gets this process's environment without
// them; a secret reaches a program on a pipe (RunProgram's input).
inline constexpr std::array<std::string_view, 3> kSecretVariables{"YQ_DEMO_PASSWORD", "YQ_TEST_PGPASSWORD",
                                                                  "PGPASSWORD"};

// The folder of the running executable; all programs of the suite install
// into one folder. Throws CProgramError where it cannot be found: "Cannot find
// the folder of the running program: /proc is not mounted" where /proc, which
// alone names it, is not there, else with the cause.
std::filesystem::path ExecutableFolder();

// The executable of a program named as the system names it ("Vostrane.exe"
// or "Vostrane"): the name without an ".exe" ending, in either case, in the
// folder, or in ExecutableFolder() when the folder is empty. Throws
// std::invalid_argument for a name that is empty or holds a folder.
std::filesystem::path ProgramPath(std::string_view programName, const std::filesystem::path& folder = {});

// How a started program ended.
struct CProgramResult {
    // Its exit status; -1 when a signal ended it.
    int m_exitStatus{-1};
    // The signal that ended it; 0 when it exited.
    int m_signal{0};
    // What it wrote to its standard output and error streams, in the order of
    // writing, up to kMaxOutput bytes.
    std::string m_output;

    static constexpr std::size_t kMaxOutput = 64 * 1024;

    bool Succeeded() const { return m_signal == 0 && m_exitStatus == 0; }
};

// Starts the program with the arguments, as a list and never through a shell,
// with its standard input empty, no descriptors of this process but its output
// pipe and no secret variable in its environment, and waits for it to end. A program still running after the
// timeout is killed. Throws CProgramError when it cannot be started or did
// not end in time. A non-empty input is what its standard input gives, through
// a pipe that then ends (the way a secret reaches a program, never through its
// environment); it holds at most kMaxProgramInput bytes (std::invalid_argument).
// A workingFolder of 0 or more is the descriptor of the folder (O_PATH will
// do) that the program starts in, so that the relative names it is given are
// looked up in that very folder, wherever its path leads meanwhile; the
// program's own path is then taken from this process's working folder.
CProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds timeout, std::string_view input = {}, int workingFolder = -1);

// What an empty pipe always holds: its input is written whole before the program reads.
inline constexpr std::size_t kMaxProgramInput = 4096;

// Starts the program with the arguments, as a list and never through a shell,
// in a session of its own with its standard input empty, no descriptors of
// this process but its standard output and error and no secret variable in
// its environment, and does not wait for it. A
// program given without a folder ("xdg-open") is looked for along PATH. When
// onEnd is given it is called on a thread of its own once the program has
// ended, with its status (no output is kept). Throws CProgramError when the
// program cannot be started.
void StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  std::function<void(const CProgramResult&)> onEnd = {});

} // namespace platform

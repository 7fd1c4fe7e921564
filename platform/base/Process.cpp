// Starting programs of the suite with posix_spawn: no secrets in their environment, output through a pipe, waiting with a time limit.
#include "platform/base/Process.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Starts child programs with a filtered environment and controlled descriptors. RunProgram is
// synchronous: it feeds the input through a pipe, then alternates between collecting output and
// asking whether the child has ended, and kills it when the time is up. StartProgram returns right
// after the start and leaves the waiting to a detached thread, which reports the end through a
// callback. Both prepare the child's descriptors through CSpawnActions, and a failed start is
// thrown as CProgramError.
extern char** environ;

namespace platform {

namespace {

using CClock = std::chrono::steady_clock;

std::string Quoted(const std::filesystem::path& program) { return "\"" + program.string() + "\""; }

// Frees the file actions on every way out, including the exceptions thrown while they are being
// filled. Copying is off because two objects would destroy the same C structure.
class CSpawnActions {
public:
    CSpawnActions() { ::posix_spawn_file_actions_init(&m_actions); }
    CSpawnActions(const CSpawnActions&) = delete;
    CSpawnActions& operator=(const CSpawnActions&) = delete;
    ~CSpawnActions() { ::posix_spawn_file_actions_destroy(&m_actions); }
    posix_spawn_file_actions_t* Get() { return &m_actions; }

private:
    posix_spawn_file_actions_t m_actions;
};

// Owns both ends of a pipe. An end can be closed early, and the destructor closes whatever is
// still open.
class CPipe {
public:
    CPipe()
    {
        // O_CLOEXEC keeps the ends out of programs that other threads start at the same time. The
        // copies made with dup2 for the child do not carry the flag.
        if (::pipe2(m_fds, O_CLOEXEC) != 0)
            throw CProgramError(std::string("Cannot make a pipe: ") + std::strerror(errno));
    }
    CPipe(const CPipe&) = delete;
    CPipe& operator=(const CPipe&) = delete;
    ~CPipe()
    {
        CloseRead();
        CloseWrite();
    }
    int Read() const { return m_fds[0]; }
    int Write() const { return m_fds[1]; }
    void CloseRead() { Close(m_fds[0]); }
    void CloseWrite() { Close(m_fds[1]); }

private:
    static void Close(int& fd)
    {
        if (fd >= 0)
            ::close(fd);
        // Marks the end as closed, so that a second close cannot hit a descriptor number that has
        // been given out again since.
        fd = -1;
    }
    int m_fds[2]{-1, -1};
};

// Quiet means try again later, Data that bytes were read, Closed that nothing more will be read
// from the pipe.
enum class EPipe { Quiet, Data, Closed };

// Waits up to the time given for output and takes what came.
EPipe TakeOutput(int fd, std::string& output, std::chrono::milliseconds wait)
{
    pollfd p{fd, POLLIN, 0};
    // A negative time would make poll wait forever, so time already used up counts as 0.
    const int ready = ::poll(&p, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(wait.count(), 0)));
    if (ready == 0 || (ready < 0 && errno == EINTR))
        return EPipe::Quiet;
    if (ready < 0)
        return EPipe::Closed;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0)
        return errno == EINTR || errno == EAGAIN ? EPipe::Quiet : EPipe::Closed;
    // Reading 0 bytes means that no process holds the write end any more.
    if (n == 0)
        return EPipe::Closed;
    // Beyond the limit, output is still read but dropped. If it were left in the pipe, the child
    // would block on writing and run into the time limit.
    const std::size_t room = CProgramResult::kMaxOutput - std::min(output.size(), CProgramResult::kMaxOutput);
    output.append(buffer, std::min(room, static_cast<std::size_t>(n)));
    return EPipe::Data;
}

// This process's environment without the secret variables, for a child.
std::vector<char*> ChildEnvironment()
{
    // The pointers lead into this process's own environment and are not copies, so it must not
    // change until the child has been started.
    std::vector<char*> variables;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view variable(*entry);
        // An entry without "=" is compared as a whole, since substr then takes the full text.
        const std::string_view name = variable.substr(0, variable.find('='));
        if (std::find(kSecretVariables.begin(), kSecretVariables.end(), name) == kSecretVariables.end())
            variables.push_back(*entry);
    }
    variables.push_back(nullptr);
    return variables;
}

// Waits for the child without a limit; only after it was killed.
int Reap(pid_t pid)
{
    int status = 0;
    // A signal can interrupt the wait; without the repetition the child would stay behind as a
    // zombie.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

} // namespace

std::filesystem::path ExecutableFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // Only /proc tells where the running program lies; a container or chroot may have none mounted.
    if (error)
        throw CProgramError("Cannot find the folder of the running program: " +
                            (::access("/proc/self", F_OK) != 0 ? std::string("/proc is not mounted") : error.message()));
    return self.parent_path();
}

std::filesystem::path ProgramPath(std::string_view programName, const std::filesystem::path& folder)
{
    std::string name(programName);
    // The ending is compared in lower case on a copy, so "Report.EXE" becomes "Report" with its
    // own case kept. ".exe" alone is not longer than 4 characters and stays whole.
    if (name.size() > 4) {
        std::string ending = name.substr(name.size() - 4);
        for (char& c : ending)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (ending == ".exe")
            name.resize(name.size() - 4);
    }
    // Separators and dot names are refused, so the result names an entry directly in the folder.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        throw std::invalid_argument("Invalid program name: \"" + std::string(programName) + "\"");
    return (folder.empty() ? ExecutableFolder() : folder) / name;
}

// A program that fails or dies from a signal is a normal result; exceptions are for bad input, a
// failed start or wait, and the time limit. Standard output and error go into one pipe, so
// m_output holds both in the order they arrive.
CProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                          std::chrono::milliseconds timeout, std::string_view input, int workingFolder)
{
    // The input is written in full before any output is read, which the limit on its length makes
    // possible.
    if (input.size() > kMaxProgramInput)
        throw std::invalid_argument("The input of " + Quoted(program) + " is longer than " +
                                    std::to_string(kMaxProgramInput) + " bytes");
    CPipe pipe;
    std::optional<CPipe> inputPipe;
    // Without input the child reads from /dev/null and meets the end of file at once.
    if (!input.empty())
        inputPipe.emplace();
    CSpawnActions actions;
    // Into the folder first, while its descriptor is still open in the child.
    if (workingFolder >= 0 && ::posix_spawn_file_actions_addfchdir_np(actions.Get(), workingFolder) != 0)
        throw CProgramError("Cannot start " + Quoted(program) + ": out of memory");
    // The actions run in the child in the order they are added. Streams 0 to 2 must be set before
    // closefrom closes everything from 3 up, which includes the pipe ends and the working folder's
    // descriptor.
    const bool inputSet = inputPipe ? ::posix_spawn_file_actions_adddup2(actions.Get(), inputPipe->Read(), 0) == 0
                                    : ::posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY, 0) == 0;
    if (!inputSet || ::posix_spawn_file_actions_adddup2(actions.Get(), pipe.Write(), 1) != 0 ||
        ::posix_spawn_file_actions_adddup2(actions.Get(), pipe.Write(), 2) != 0 ||
        ::posix_spawn_file_actions_addclosefrom_np(actions.Get(), 3) != 0)
        throw CProgramError("Cannot start " + Quoted(program) + ": out of memory");

    // The child looks the program up after it went into the folder.
    std::error_code noFolder;
    // A relative program path is meant from this process's current folder, so it is made absolute
    // before the child changes to its own. If that fails, the path is used as given.
    const std::filesystem::path absolute = workingFolder >= 0 ? std::filesystem::absolute(program, noFolder) : program;
    const std::string path = (absolute.empty() ? program : absolute).string();
    // argv holds pointers into path and arguments, so both have to stay unchanged until the start.
    // posix_spawn does not write through them, which is why the const_cast is acceptable.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::vector<char*> environment = ChildEnvironment();
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, path.c_str(), actions.Get(), nullptr, argv.data(), environment.data());
    // posix_spawn returns the error number itself, so the message is made from rc and not from
    // errno.
    if (rc != 0)
        throw CProgramError("Cannot start " + Quoted(program) + ": " + std::strerror(rc));
    // While this process held a write end, reading would not see the end of file after the child
    // has finished.
    pipe.CloseWrite();
    if (inputPipe) {
        // An empty pipe takes the whole input at once; this end still reads, so a program that has already
        // ended raises no SIGPIPE.
        std::size_t written = 0;
        while (written < input.size()) {
            const ssize_t n = ::write(inputPipe->Write(), input.data() + written, input.size() - written);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        // Closing the write end tells the child that the input is complete; otherwise it would
        // wait for more.
        inputPipe->CloseWrite();
        inputPipe->CloseRead();
    }

    CProgramResult result;
    const auto deadline = CClock::now() + timeout;
    // Computed afresh at each call from the steady clock, so changes of the system time have no
    // effect. It turns negative once the deadline has passed.
    auto left = [&] { return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - CClock::now()); };
    bool open = true;
    int status = 0;
    for (;;) {
        // The wait for output is cut to 100 ms, because a silent child's end must still be
        // noticed. If the child closes its output but runs on, the loop sleeps in steps of up to 5
        // ms instead.
        if (open)
            open = TakeOutput(pipe.Read(), result.m_output, std::min(left(), std::chrono::milliseconds(100))) !=
                   EPipe::Closed;
        else
            std::this_thread::sleep_for(std::min(left(), std::chrono::milliseconds(5)));
        // WNOHANG returns 0 while the child runs. It is asked before the time is checked, so a
        // program that ended just in time still counts as finished.
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            break;
        if (ended < 0 && errno != EINTR)
            throw CProgramError("Cannot wait for " + Quoted(program) + ": " + std::strerror(errno));
        if (left().count() <= 0) {
            ::kill(pid, SIGKILL);
            // After SIGKILL the child still has to be collected, or it would remain as a zombie.
            // The time in the message is rounded up: 1500 ms is reported as 2 s.
            Reap(pid);
            throw CProgramError(Quoted(program) + " did not end within " +
                                std::to_string((timeout.count() + 999) / 1000) + " s");
        }
    }
    // What the program wrote just before its end; a program it started may
    // hold the pipe open, so nothing more is waited for.
    while (open && TakeOutput(pipe.Read(), result.m_output, std::chrono::milliseconds(0)) == EPipe::Data) {
    }
    // Either the exit status or the signal is filled in, depending on how the child ended.
    if (WIFEXITED(status))
        result.m_exitStatus = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.m_signal = WTERMSIG(status);
    return result;
}

// Returns as soon as the child runs; its standard output and error are those of this process, so
// nothing is collected. onEnd runs on the waiting thread, so what it uses must still exist then,
// and an exception leaving it would end the process.
void StartProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  std::function<void(const CProgramResult&)> onEnd)
{
    CSpawnActions actions;
    if (::posix_spawn_file_actions_addopen(actions.Get(), 0, "/dev/null", O_RDONLY, 0) != 0 ||
        ::posix_spawn_file_actions_addclosefrom_np(actions.Get(), 3) != 0)
        throw CProgramError("Cannot start " + Quoted(program) + ": out of memory");
    // A session of its own detaches the child from this process's terminal, so an interrupt typed
    // there does not reach it.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    const std::string path = program.string();
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    std::vector<char*> environment = ChildEnvironment();
    pid_t pid = 0;
    // A bare name such as "viewer" is searched along PATH, while "./viewer" or an absolute path is
    // started as it stands.
    const bool alongPath = path.find('/') == std::string::npos;
    const int rc = alongPath
                       ? ::posix_spawnp(&pid, path.c_str(), actions.Get(), &attributes, argv.data(), environment.data())
                       : ::posix_spawn(&pid, path.c_str(), actions.Get(), &attributes, argv.data(), environment.data());
    ::posix_spawnattr_destroy(&attributes);
    // Thrown before the thread exists, so onEnd is not called for a program that did not start.
    if (rc != 0)
        throw CProgramError("Cannot start " + Quoted(program) + ": " + std::strerror(rc));
    // The child is reaped by a thread of its own, so that no zombie stays behind.
    std::thread([pid, onEnd = std::move(onEnd)] {
        // Blocks until the child ends, however long that takes. It comes before the test of onEnd,
        // because the child must be collected even when nobody wants to be told.
        const int status = Reap(pid);
        if (!onEnd)
            return;
        CProgramResult result;
        if (WIFEXITED(status))
            result.m_exitStatus = WEXITSTATUS(status);
        else if (WIFSIGNALED(status))
            result.m_signal = WTERMSIG(status);
        onEnd(result);
    }).detach();
}

} // namespace platform

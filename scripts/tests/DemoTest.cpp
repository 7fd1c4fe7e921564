// The main job's demo (scripts/demo.sh) run on the programs of this build as scripts/run.sh runs it: the demo
// password reaches no process's environment, and every program opens on the demo data as the README says.
#include "CONVERSION/Sivantek/Resource.h"
#include "DB APP/Belvantis/Resource.h"
#include "DB APP/Ruvenza/Resource.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"
#include "platform/ui/testing/InstalledProgram.h"
#include "yqres/selection/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::ui::test::RunScriptedProgram;

constexpr const char* kPassword = "Demo-pw-5e81c";

std::string Id(int id) { return std::to_string(id); }

// The programs of this build, as the demo finds them in its YQ_PREFIX's bin.
fs::path Bin()
{
    const char* bin = std::getenv("YQ_BIN_DIR");
    return fs::absolute(fs::path(bin != nullptr ? bin : "bin"));
}

bool Sets(const std::vector<std::string>& variables, const std::string& name)
{
    return std::any_of(variables.begin(), variables.end(),
                       [&](const std::string& v) { return v.rfind(name + "=", 0) == 0; });
}

// A file of /proc whole; what was read before the process went when it goes while it is read.
std::string ReadProcFile(const fs::path& file)
{
    std::string text;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return text;
    char buffer[4096];
    for (ssize_t n = 0; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

std::string ProcFile(pid_t pid, const char* name)
{
    return ReadProcFile("/proc/" + std::to_string(pid) + "/" + name);
}

// The processes below this one: its children, theirs, and so on.
std::vector<pid_t> Descendants()
{
    std::vector<pid_t> found;
    std::vector<pid_t> parents{::getpid()};
    while (!parents.empty()) {
        const pid_t parent = parents.back();
        parents.pop_back();
        std::error_code error;
        for (const auto& thread : fs::directory_iterator("/proc/" + std::to_string(parent) + "/task", error)) {
            std::istringstream children(ReadProcFile(thread.path() / "children"));
            for (pid_t child = 0; children >> child;) {
                found.push_back(child);
                parents.push_back(child);
            }
        }
    }
    return found;
}

// How the demo job ran, and what it met in the environments of its processes.
struct SJob {
    int status{-1};
    int signal{0}; // that ended it, if one did
    std::string output;
    // The processes whose environment or command line held the password: "name (pid)".
    std::set<std::string> holders;
    std::set<std::string> names;
    bool scriptedQuorlexSeen{false};
    // The runtime folder the scripted Quorlex was given, and its permissions while it ran.
    std::string quorlexRuntime;
    fs::perms quorlexRuntimePermissions{fs::perms::unknown};
    // The job's own environment no longer held the password it was started with.
    bool restarted{false};
};

// The value of the variable in a /proc environ text; nullopt when it is not set.
std::optional<std::string> Variable(const std::string& environment, const std::string& name)
{
    std::istringstream entries(environment);
    for (std::string entry; std::getline(entries, entry, '\0');)
        if (entry.rfind(name + "=", 0) == 0)
            return entry.substr(name.size() + 1);
    return std::nullopt;
}

// Runs bash on scripts/demo.sh into the folder, offscreen, with the extra environment (and no display, and without
// the variables named in unset), its standard input empty and its descriptor 3 a pipe that holds fd3 when that is
// given; with a wrapper, the wrapper's command line runs bash and the script (as its last two arguments). While it
// runs, the environment and command line of every process it started are read, over and over.
SJob RunDemo(const fs::path& demo, const std::vector<std::string>& extra, const std::string& fd3 = {},
             const std::vector<std::string>& wrapper = {}, const std::set<std::string>& unset = {})
{
    // Processes that their parent leaves behind come to this one, so that none is missed.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    const char* source = std::getenv("YQ_SOURCE_DIR");
    const fs::path script = fs::path(source != nullptr ? source : "../..") / "scripts" / "demo.sh";
    std::vector<std::string> variables{"QT_QPA_PLATFORM=offscreen"};
    if (!Sets(extra, "YQ_PREFIX"))
        variables.push_back("YQ_PREFIX=" + Bin().parent_path().string());
    if (!Sets(extra, "YQ_DEMO_DIR"))
        variables.push_back("YQ_DEMO_DIR=" + demo.string());
    variables.insert(variables.end(), extra.begin(), extra.end());
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "YQ_SCRIPT" &&
            unset.count(name) == 0)
            variables.push_back(variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    const fs::path log = demo.parent_path() / "demo.log";
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
    int pipe[2] = {-1, -1};
    if (!fd3.empty()) {
        EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
        EXPECT_EQ(::write(pipe[1], fd3.data(), fd3.size()), static_cast<ssize_t>(fd3.size()));
        ::close(pipe[1]);
        ::posix_spawn_file_actions_adddup2(&actions, pipe[0], 3);
    }
    std::vector<std::string> command = wrapper;
    command.push_back("bash");
    command.push_back(script.string());
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t job = 0;
    const int rc = ::posix_spawnp(&job, argv.front(), &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    if (pipe[0] >= 0)
        ::close(pipe[0]);
    SJob result;
    if (rc != 0) {
        ADD_FAILURE() << "bash did not start: " << rc;
        return result;
    }

    // A job started with the password in its environment may hold it only until it starts itself afresh.
    bool restarted = !Sets(extra, "YQ_DEMO_PASSWORD");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    int status = 0;
    for (;;) {
        for (const pid_t pid : Descendants()) {
            const std::string environment = ProcFile(pid, "environ");
            const std::string commandLine = ProcFile(pid, "cmdline");
            std::string name = ProcFile(pid, "comm");
            if (!name.empty() && name.back() == '\n')
                name.pop_back();
            if (environment.empty() && commandLine.empty())
                continue; // gone, or a zombie
            if (pid == job && !restarted) {
                if (environment.find("YQ_DEMO_PASSWORD=") != std::string::npos)
                    continue;
                restarted = true;
            }
            result.names.insert(name);
            if (environment.find(kPassword) != std::string::npos || commandLine.find(kPassword) != std::string::npos)
                result.holders.insert(name + " (" + std::to_string(pid) + ")");
            if (name == "Quorlex" && environment.find("YQ_SCRIPT=") != std::string::npos) {
                result.scriptedQuorlexSeen = true;
                if (const auto runtime = Variable(environment, "XDG_RUNTIME_DIR"); runtime && !runtime->empty()) {
                    std::error_code error;
                    const fs::perms permissions = fs::status(*runtime, error).permissions();
                    if (!error) {
                        result.quorlexRuntime = *runtime;
                        result.quorlexRuntimePermissions = permissions;
                    }
                }
            }
        }
        const pid_t ended = ::waitpid(job, &status, WNOHANG);
        if (ended == job)
            break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(job, SIGKILL);
            ::waitpid(job, &status, 0);
            ADD_FAILURE() << "the demo did not end in time";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Children left behind and reaped here.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    result.restarted = restarted;
    result.output = platform::ReadFileText(log, 1 << 20);
    return result;
}

// Every file below the folder that holds the text.
std::vector<std::string> FilesHolding(const fs::path& folder, const std::string& text)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (bytes.find(text) != std::string::npos)
            found.push_back(entry.path().string());
    }
    return found;
}

// The demo goes only into a folder that is new, empty or one that an earlier
// demo made: a folder that holds a file of the user's, the checkout itself
// (YQ_DEMO_DIR=., which the script takes from the checkout's root) and a file
// are refused, named, before anything changes.
TEST(DemoTest, AFolderThatNoDemoMadeIsRefusedBeforeAnythingChanges)
{
    const char* source = std::getenv("YQ_SOURCE_DIR");
    const fs::path checkout = fs::canonical(source != nullptr ? source : "../..");
    const platform::test::STempDir home("yq-demo-refused");
    fs::create_directories(home.path / "mine");
    platform::WriteFileAtomic(home.path / "mine" / "notes.txt", "mine");
    platform::WriteFileAtomic(home.path / "file", "mine");
    const struct {
        const char* name;
        std::string folder; // as YQ_DEMO_DIR gives it
        fs::path named;
        const char* says;
    } cases[] = {
        {"a folder with a file of the user's", (home.path / "mine").string(), home.path / "mine",
         " holds files and no demo that this script made"},
        {"the checkout", ".", checkout, " holds files and no demo that this script made"},
        {"a file", (home.path / "file").string(), home.path / "file", " is no folder"},
    };
    const std::vector<std::string> before = platform::test::FolderContents(home.path);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SJob job = RunDemo(home.path / "demo", {"YQ_DEMO_DIR=" + c.folder, "YQ_DEMO_PASSWORD_FD=3"},
                                 std::string(kPassword) + "\n");
        EXPECT_EQ(job.status, 1) << job.output;
        EXPECT_THAT(job.output, testing::HasSubstr("demo.sh: Nothing was changed: " + c.named.string() + c.says));
        EXPECT_THAT(job.names, testing::Not(testing::Contains("MakeSampleDatab")));
        fs::remove(home.path / "demo.log");
        EXPECT_THAT(platform::test::FolderContents(home.path), testing::ElementsAreArray(before));
        for (const char* made : {".yq-demo", "work", "database", "archive", "config"})
            EXPECT_FALSE(fs::exists(checkout / made)) << made;
    }
    EXPECT_EQ(platform::ReadFileText(home.path / "mine" / "notes.txt"), "mine");
}

// The next demo removes what the earlier one made and nothing else: a file
// that the user put into the demo's work folder and one in its archive stay,
// as does what links that replaced the demo's own entries lead to, and the
// demo is made again around them.
TEST(DemoTest, TheNextDemoRemovesOnlyWhatTheEarlierOneMade)
{
    const platform::test::STempDir home("yq-demo-again");
    const fs::path demo = home.path / "demo";
    const SJob first = RunDemo(demo, {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::string mark = platform::ReadFileText(demo / ".yq-demo", 1 << 20);
    for (const char* made : {"\ndatabase/catalog.sqlite\n", "\narchive/uds\n", "\nwork/zcodes.mdb\n", "\nquorlex.png\n"})
        EXPECT_THAT(mark, testing::HasSubstr(made));
    // The user's own files beside the demo's, and links where the demo's file and folder were.
    platform::WriteFileAtomic(demo / "work" / "notes.txt", "mine");
    platform::WriteFileAtomic(demo / "archive" / "mine.txt", "mine");
    fs::create_directories(home.path / "outside" / "folder");
    platform::WriteFileAtomic(home.path / "outside" / "folder" / "theirs", "theirs");
    platform::WriteFileAtomic(home.path / "outside" / "file", "theirs");
    fs::remove(demo / "work" / "zcodes.mdb");
    fs::create_symlink(home.path / "outside" / "file", demo / "work" / "zcodes.mdb");
    fs::remove_all(demo / "config");
    fs::create_directory_symlink(home.path / "outside" / "folder", demo / "config");

    const SJob second = RunDemo(demo, {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_THAT(second.output, testing::HasSubstr("Removed the earlier demo in " + demo.string()));
    EXPECT_EQ(platform::ReadFileText(demo / "work" / "notes.txt"), "mine");
    EXPECT_EQ(platform::ReadFileText(demo / "archive" / "mine.txt"), "mine");
    EXPECT_EQ(platform::ReadFileText(home.path / "outside" / "folder" / "theirs"), "theirs");
    EXPECT_EQ(platform::ReadFileText(home.path / "outside" / "file"), "theirs");
    EXPECT_THAT(platform::test::FolderContents(home.path / "outside"),
                testing::UnorderedElementsAre("file", "folder", "folder/theirs"));
    EXPECT_FALSE(fs::is_symlink(demo / "work" / "zcodes.mdb"));
    EXPECT_FALSE(fs::is_symlink(demo / "config"));
    EXPECT_TRUE(fs::exists(demo / "quorlex.png")) << second.output;
    const std::string again = platform::ReadFileText(demo / ".yq-demo", 1 << 20);
    EXPECT_THAT(again, testing::HasSubstr("\ndatabase/catalog.sqlite\n"));
    EXPECT_THAT(again, testing::Not(testing::HasSubstr("notes.txt")));
    EXPECT_THAT(again, testing::Not(testing::HasSubstr("mine.txt")));
}

// A text as one word of the shell.
std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// A prefix whose bin holds this build's programs (links to them), but for the named ones, which run the shell
// commands given and then the program: as the user, or another, does something while the demo runs.
fs::path WrappedPrefix(const fs::path& prefix, const std::map<std::string, std::string>& wrapped)
{
    fs::create_directories(prefix / "bin");
    for (const auto& entry : fs::directory_iterator(Bin())) {
        const fs::path program = prefix / "bin" / entry.path().filename();
        const auto commands = wrapped.find(entry.path().filename().string());
        if (commands == wrapped.end()) {
            fs::create_symlink(entry.path(), program);
            continue;
        }
        platform::WriteFileAtomic(program, "#!/bin/bash\n" + commands->second + "\nexec " + Quoted(entry.path()) +
                                               " \"$@\"\n");
        fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
    }
    return prefix;
}

// The entries the mark lists, one a line.
std::set<std::string> Marked(const fs::path& demo)
{
    std::set<std::string> entries;
    std::istringstream lines(platform::ReadFileText(demo / ".yq-demo", 1 << 20));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() != '#')
            entries.insert(line);
    return entries;
}

// The demo run again into the folder of an earlier one refuses before anything changes, its output holding each
// text given: it asks for no password (no tool runs), and the folder and its mark stay as they were.
void ExpectRefusedAsItWas(const fs::path& demo, const std::vector<std::string>& told)
{
    const std::string mark = platform::ReadFileText(demo / ".yq-demo", 1 << 20);
    const std::vector<std::string> contents = platform::test::FolderContents(demo);
    const SJob job = RunDemo(demo, {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
    EXPECT_EQ(job.status, 1) << job.output;
    for (const std::string& text : told)
        EXPECT_THAT(job.output, testing::HasSubstr(text));
    EXPECT_THAT(job.names, testing::Not(testing::Contains("MakeSampleDatab")));
    EXPECT_EQ(platform::test::FolderContents(demo), contents);
    EXPECT_EQ(platform::ReadFileText(demo / ".yq-demo", 1 << 20), mark);
}

// The mark lists what the demo's own steps made, never what else appears in
// the folder while it runs: what the user saves from the demo's Quorlex, in
// its work folder, its settings folder or beside them, stays across the next
// demo. An earlier demo that the next one cannot make anew (a file of the
// user's in the archive's evdata, which the tool refuses where it exists) is
// refused before anything is removed, the file named, the earlier demo and its
// mark left as they were; once the file is gone, the next demo stands.
TEST(DemoTest, TheDemoKeepsWhatTheUserSavedAndRefusesAnEarlierDemoItCannotMakeAnew)
{
    const platform::test::STempDir home("yq-demo-saved");
    const fs::path demo = home.path / "demo";
    // Quorlex runs in the work folder; a report saved from it goes there, where its file dialog opens.
    const fs::path saving = WrappedPrefix(home.path / "prefix", {{"Quorlex", "printf report > report.txt && "
                                                                             "printf notes > ../config/notes.txt && "
                                                                             "printf saved > ../saved.txt"}});
    const SJob first =
        RunDemo(demo, {"YQ_PREFIX=" + saving.string(), "YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const std::set<std::string> saved{"work/report.txt", "config/notes.txt", "saved.txt"};
    const std::set<std::string> mark = Marked(demo);
    for (const std::string& theirs : saved)
        EXPECT_EQ(mark.count(theirs), 0U) << theirs;
    for (const char* made : {"work", "config", "archive/uds/IamZORVAyqDriverIdentifier", "database/catalog.sqlite",
                             "work/zcodes.mdb", "work/DataEntrySetting_DoNotDeleteDoNotChange_ZORVA_QWT",
                             "config/ZORVA Vazuderizuzuroz/Quorlex.ini", "config/ZORVA Vazuderizuzuroz/services.ini",
                             "quorlex-script.txt", "quorlex.png"})
        EXPECT_EQ(mark.count(made), 1U) << made;

    fs::create_directories(demo / "archive" / "evdata" / "mine");
    platform::WriteFileAtomic(demo / "archive" / "evdata" / "mine" / "notes.txt", "mine");
    ExpectRefusedAsItWas(demo, {"demo.sh: Nothing was changed: " + (demo / "archive/evdata/mine/notes.txt").string() +
                                " is not the earlier demo's"});

    fs::remove_all(demo / "archive" / "evdata" / "mine");
    const SJob again = RunDemo(demo, {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_THAT(again.output, testing::HasSubstr("Removed the earlier demo in " + demo.string()));
    EXPECT_EQ(platform::ReadFileText(demo / "work" / "report.txt"), "report");
    EXPECT_EQ(platform::ReadFileText(demo / "config" / "notes.txt"), "notes");
    EXPECT_EQ(platform::ReadFileText(demo / "saved.txt"), "saved");
    EXPECT_TRUE(fs::exists(demo / "quorlex.png"));
    const std::set<std::string> kept = Marked(demo);
    for (const std::string& theirs : saved)
        EXPECT_EQ(kept.count(theirs), 0U) << theirs;
    EXPECT_EQ(kept.count("database/catalog.sqlite"), 1U);
}

// An earlier demo whose files sit in a folder that cannot be written (a
// read-only mount) cannot be removed, so neither can the demo be made anew:
// refused before anything is removed, the first such file named.
TEST(DemoTest, AnEarlierDemoThatCannotBeRemovedIsRefusedBeforeAnythingIsRemoved)
{
    if (const std::string why = platform::test::PrivateMounts(); !why.empty())
        GTEST_SKIP() << why;
    const platform::test::STempDir home("yq-demo-read-only");
    const fs::path demo = home.path / "demo";
    const SJob first = RunDemo(demo, {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
    ASSERT_EQ(first.status, 0) << first.output;
    const struct {
        const char* name;
        fs::path readOnly;
        std::string named; // the start of the name told
    } cases[] = {
        {"a folder in the archive's evdata", demo / "archive" / "evdata" / "vehdb",
         (demo / "archive/evdata/vehdb/").string()},
        {"the work folder", demo / "work", (demo / "work" / "zcodes.mdb").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::mount(c.readOnly.c_str(), c.readOnly.c_str(), nullptr, MS_BIND, nullptr), 0)
            << std::strerror(errno);
        EXPECT_EQ(::mount(nullptr, c.readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0);
        ExpectRefusedAsItWas(demo, {"demo.sh: Nothing was changed: " + c.named,
                                    " is the earlier demo's, but its folder cannot be written"});
        ::umount2(c.readOnly.c_str(), MNT_DETACH);
    }
}

// A link that appears at a name the demo writes while it runs (as another
// process of the user's might put one there) is never written through: the
// demo makes each of its files new, and a name that is taken stops it with
// that name, the link left as it is and the mark listing what the demo made so
// far; the mark itself is renamed over its name, which replaces a link there,
// and the name its older revisions wrote it by first is not used. The next
// demo refuses, before anything changes, the link it did not make.
TEST(DemoTest, TheDemoWritesThroughNoLinkAtANameItWrites)
{
    const std::string profiles = "config/ZORVA Vazuderizuzuroz";
    const std::string marker = "work/DataEntrySetting_DoNotDeleteDoNotChange_ZORVA_QWT";
    const struct {
        const char* name;
        std::vector<std::string> links; // made while MakeCodeDatabase runs, each to a file of its own
        std::string stopsAt;
        std::vector<std::string> madeFirst; // what the mark lists then
    } cases[] = {
        {"a settings file and the mark", {profiles + "/Quorlex.ini", ".yq-demo.new", ".yq-demo"},
         profiles + "/Quorlex.ini", {"work/zcodes.mdb", profiles + "/services.ini", profiles + "/Belvantis.ini"}},
        {"a marker", {marker}, marker, {"work/zcodes.mdb", "database/catalog.sqlite"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::test::STempDir home("yq-demo-links");
        const fs::path demo = home.path / "demo";
        fs::create_directories(home.path / "outside");
        std::string plant = "mkdir -p " + Quoted(demo / profiles);
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            const fs::path theirs = home.path / "outside" / std::to_string(i);
            platform::WriteFileAtomic(theirs, "theirs");
            plant += " && ln -sfn " + Quoted(theirs) + " " + Quoted(demo / c.links[i]);
        }
        const fs::path prefix = WrappedPrefix(home.path / "prefix", {{"MakeCodeDatabase", plant}});
        const SJob job =
            RunDemo(demo, {"YQ_PREFIX=" + prefix.string(), "YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
        EXPECT_EQ(job.status, 1) << job.output;
        EXPECT_THAT(job.output, testing::HasSubstr("demo.sh: The demo stopped: " + (demo / c.stopsAt).string() +
                                                   " is there already and is not the demo's"));
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(platform::ReadFileText(home.path / "outside" / std::to_string(i)), "theirs") << c.links[i];
            if (c.links[i] != ".yq-demo") {
                EXPECT_TRUE(fs::is_symlink(demo / c.links[i])) << c.links[i];
            }
        }
        EXPECT_FALSE(fs::is_symlink(demo / ".yq-demo"));
        const std::set<std::string> mark = Marked(demo);
        for (const std::string& made : c.madeFirst)
            EXPECT_EQ(mark.count(made), 1U) << made;
        EXPECT_EQ(mark.count(c.stopsAt), 0U);

        ExpectRefusedAsItWas(demo, {"demo.sh: Nothing was changed: " + (demo / c.stopsAt).string() +
                                    " is not the earlier demo's"});
    }
}

// A signal to the demo while a step runs (TERM to its shell alone, as kill
// sends it) ends the demo by that signal once the step has ended, the mark
// listing what the step made; so the next demo removes it and stands.
TEST(DemoTest, ASignalEndsTheDemoAfterTheStepWithTheMarkListingWhatTheStepMade)
{
    const struct {
        const char* program;
        std::vector<std::string> made, notYet; // what the mark lists, and what is not there
    } cases[] = {
        {"MakeSampleDatabase", {"database/catalog.sqlite", "archive/uds"}, {"work/zcodes.mdb"}},
        {"MakeCodeDatabase", {"database/catalog.sqlite", "work/zcodes.mdb"},
         {"config/ZORVA Vazuderizuzuroz/services.ini"}},
        {"Quorlex", {"config/ZORVA Vazuderizuzuroz/Quorlex.ini", "quorlex-script.txt", "quorlex.png"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        const platform::test::STempDir home("yq-demo-signal");
        const fs::path demo = home.path / "demo";
        const fs::path shell = home.path / "shell"; // the demo's shell's process id
        const fs::path prefix =
            WrappedPrefix(home.path / "prefix", {{c.program, "kill -TERM \"$(cat " + Quoted(shell) + ")\""}});
        const SJob job = RunDemo(demo, {"YQ_PREFIX=" + prefix.string(), "YQ_DEMO_PASSWORD_FD=3"},
                                 std::string(kPassword) + "\n",
                                 {"sh", "-c", "echo $$ > " + Quoted(shell) + " && exec \"$@\"", "sh"});
        EXPECT_EQ(job.signal, SIGTERM) << job.status << "\n" << job.output;
        const std::set<std::string> mark = Marked(demo);
        for (const std::string& made : c.made) {
            EXPECT_EQ(mark.count(made), 1U) << made;
            EXPECT_TRUE(fs::exists(demo / made)) << made;
        }
        for (const std::string& missing : c.notYet)
            EXPECT_FALSE(fs::exists(demo / missing)) << missing;

        const SJob next = RunDemo(demo, {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
        EXPECT_EQ(next.status, 0) << next.output;
        EXPECT_THAT(next.output, testing::HasSubstr("Removed the earlier demo in " + demo.string()));
        EXPECT_TRUE(fs::exists(demo / "quorlex.png"));
    }
}

// The demo folder is the user's alone, and so is the way to it: a folder that
// another user owns or may write, one in a folder that a group shares, and one
// reached through another user's link are refused, named, before anything
// changes, a file of root's behind a link in such a folder untouched. The
// user's own link is followed, missing levels are made, and the demo stands
// there and again over the earlier one.
TEST(DemoTest, TheDemoGoesOnlyIntoAFolderOfTheUsersAloneReachedThroughNoOtherUsersLink)
{
    if (const std::string why = platform::test::NoOtherUser(); !why.empty())
        GTEST_SKIP() << why;
    const uid_t nobody = platform::test::NobodyUser();
    const gid_t group = platform::test::NobodyGroup();
    const platform::test::STempDir home("yq-demo-folder");
    const fs::path shapes = home.path / "shapes";
    const auto folder = [](const fs::path& path, uid_t user, gid_t users, mode_t mode) {
        fs::create_directories(path);
        EXPECT_EQ(::chown(path.c_str(), user, users), 0) << path;
        EXPECT_EQ(::chmod(path.c_str(), mode), 0) << path;
    };
    const auto link = [](const fs::path& to, const fs::path& at, uid_t user) {
        fs::create_symlink(to, at);
        EXPECT_EQ(::lchown(at.c_str(), user, static_cast<gid_t>(-1)), 0) << at;
    };
    // Another user's 0777 folder holding a mark and, at the name older revisions wrote the mark by, his link to a
    // file of root's.
    fs::create_directories(shapes);
    platform::WriteFileAtomic(shapes / "roots", "root's");
    folder(shapes / "pub" / "demo", nobody, group, 0777);
    platform::WriteFileAtomic(shapes / "pub" / "demo" / ".yq-demo", "# his\n");
    EXPECT_EQ(::chown((shapes / "pub" / "demo" / ".yq-demo").c_str(), nobody, group), 0);
    link(shapes / "roots", shapes / "pub" / "demo" / ".yq-demo.new", nobody);
    folder(shapes / "his", nobody, group, 0755);
    folder(shapes / "open", 0, 0, 0777);
    folder(shapes / "shared", nobody, group, 02775);
    folder(shapes / "there", 0, 0, 0755);
    link(shapes / "there", shapes / "his-link", nobody);
    folder(shapes / "mine", 0, 0, 0755);
    link(shapes / "mine", shapes / "my-link", 0);
    const struct {
        const char* name;
        fs::path folder;
    } refused[] = {
        {"another user's 0777 folder with his link beside the mark", shapes / "pub" / "demo"},
        {"another user's folder", shapes / "his"},
        {"a folder that all may write", shapes / "open"},
        {"a new folder in a 2775 folder of another user's", shapes / "shared" / "demo"},
        {"a folder through another user's link", shapes / "his-link" / "demo"},
    };
    const fs::path logs = home.path / "logs" / "demo"; // the job's log beside it
    fs::create_directories(logs.parent_path());
    const std::vector<std::string> contents = platform::test::FolderContents(shapes);
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        const SJob job = RunDemo(logs, {"YQ_DEMO_DIR=" + c.folder.string(), "YQ_DEMO_PASSWORD_FD=3"},
                                 std::string(kPassword) + "\n");
        EXPECT_EQ(job.status, 1) << job.output;
        EXPECT_THAT(job.output, testing::HasSubstr("demo.sh: Nothing was changed: " + c.folder.string()));
        EXPECT_THAT(job.names, testing::Not(testing::Contains("MakeSampleDatab")));
        EXPECT_EQ(platform::test::FolderContents(shapes), contents);
        EXPECT_EQ(platform::ReadFileText(shapes / "roots"), "root's");
    }

    // Through the user's own link, into levels that are made, and again over the earlier demo.
    const fs::path demo = shapes / "my-link" / "new" / "demo";
    for (const bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "the earlier demo" : "a new folder through the user's own link");
        const SJob job =
            RunDemo(logs, {"YQ_DEMO_DIR=" + demo.string(), "YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
        ASSERT_EQ(job.status, 0) << job.output;
        EXPECT_EQ(job.output.find("Removed the earlier demo in " + demo.string()) != std::string::npos, earlier);
        const fs::path made = fs::canonical(shapes / "mine") / "new" / "demo";
        EXPECT_THAT(platform::ReadFileText(made / "config" / "ZORVA Vazuderizuzuroz" / "services.ini"),
                    testing::HasSubstr("location = " + (made / "database").string()));
        EXPECT_TRUE(fs::exists(made / "quorlex.png")) << job.output;
    }
}

TEST(DemoTest, ThePasswordReachesNoProcessEnvironmentWhileTheScriptedQuorlexRuns)
{
    const platform::test::STempDir home("yq-demo-secret");
    const fs::path demo = home.path / "demo";
    const SJob job = RunDemo(demo, {"YQ_DEMO_PASSWORD=" + std::string(kPassword)});
    ASSERT_EQ(job.status, 0) << job.output;
    // The job ran the tools and the scripted Quorlex, which logged on with the password and drew its window.
    EXPECT_TRUE(job.scriptedQuorlexSeen) << testing::PrintToString(job.names);
    EXPECT_THAT(job.names, testing::IsSupersetOf({"MakeSampleDatab", "MakeCodeDatabas"}));
    EXPECT_TRUE(fs::exists(demo / "quorlex.png")) << job.output;
    EXPECT_TRUE(job.restarted) << "the job kept the password in its own environment";
    EXPECT_THAT(job.holders, testing::IsEmpty());
    // Nor is it written anywhere: neither in the job's output nor in a file of the demo.
    EXPECT_EQ(job.output.find(kPassword), std::string::npos) << job.output;
    EXPECT_THAT(FilesHolding(demo, kPassword), testing::IsEmpty());
}

// As on a machine without a login session: no runtime folder; the temporary folder one of the test's own.
TEST(DemoTest, TheJobPrintsNoneOfQtsMessagesAndRemovesTheRuntimeFolderItMade)
{
    const platform::test::STempDir home("yq-demo-output");
    const fs::path temporary = home.path / "tmp";
    fs::create_directories(temporary);
    const SJob job = RunDemo(home.path / "demo", {"YQ_DEMO_PASSWORD_FD=3", "TMPDIR=" + temporary.string()},
                             std::string(kPassword) + "\n", {}, {"XDG_RUNTIME_DIR", "TMPDIR"});
    ASSERT_EQ(job.status, 0) << job.output;
    std::istringstream lines(job.output);
    for (std::string line; std::getline(lines, line);)
        for (const char* qt : {"QStandardPaths", "XDG_RUNTIME_DIR", "plugin", "Qt"})
            EXPECT_EQ(line.find(qt), std::string::npos) << line;
    // The scripted Quorlex had a runtime folder of its own, which is gone with the job.
    EXPECT_TRUE(job.scriptedQuorlexSeen);
    EXPECT_EQ(fs::path(job.quorlexRuntime).parent_path(), temporary);
    EXPECT_EQ(job.quorlexRuntimePermissions & fs::perms::all, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(job.quorlexRuntime));
}

// The network as the programs see it, in a network namespace of the job's own with one interface that is up and
// has an address: with its carrier (its peer up) or without (its peer down). hostname -I lists the address either
// way; the programs count a connection only with the carrier, and without one their source selection first says
// so. The scripted Quorlex expects what they say.
TEST(DemoTest, TheScriptedQuorlexExpectsWhatTheProgramsSayOfTheNetwork)
{
    if (platform::RunProgram("/bin/sh", {"-c", "unshare --net -- ip link add veth0 type veth peer name veth1"},
                             std::chrono::seconds(10))
            .m_exitStatus != 0)
        GTEST_SKIP() << "no network namespace with a virtual interface can be made here (unshare, ip)";
    const struct {
        const char* name;
        const char* peer;
        const char* state; // of the interface, once the kernel has settled it
        bool connected;
    } cases[] = {{"up without a carrier", "down", "LOWERLAYERDOWN", false}, {"up with a carrier", "up", "UP", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::test::STempDir home("yq-demo-network");
        const std::string setUp =
            std::string("ip link add veth0 type veth peer name veth1 && ip address add 198.51.100.1/24 dev veth0 && "
                        "ip link set veth0 up && ip link set veth1 ") +
            c.peer + " && timeout 10 sh -c 'until ip -o link show veth0 | grep -q \"state " + c.state +
            " \"; do sleep 0.1; done' && exec \"$@\"";
        const SJob job = RunDemo(home.path / "demo", {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n",
                                 {"unshare", "--net", "--", "sh", "-c", setUp, "sh"});
        EXPECT_EQ(job.status, 0) << job.output;
        EXPECT_TRUE(fs::exists(home.path / "demo" / "quorlex.png")) << job.output;
        const std::string script = platform::ReadFileText(home.path / "demo" / "quorlex-script.txt", 1 << 16);
        EXPECT_EQ(script.rfind("message 1\n", 0) == 0, !c.connected) << script;
    }
}

TEST(DemoTest, EveryProgramStartedInTheDemoFoldersLogsOnToTheDemoDatabase)
{
    // The password on descriptor 3, as scripts/run.sh hands it to the demo.
    const platform::test::STempDir home("yq-demo-programs");
    const fs::path demo = home.path / "demo";
    const SJob job = RunDemo(demo, {"YQ_DEMO_PASSWORD_FD=3"}, std::string(kPassword) + "\n");
    ASSERT_EQ(job.status, 0) << job.output;
    EXPECT_THAT(job.holders, testing::IsEmpty());

    // As the README says: the demo's configuration folder, the programs started in its work folder.
    ::setenv("XDG_CONFIG_HOME", (demo / "config").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (home.path / "etc").c_str(), 1);
    // Without an internet connection the source selection first says the web service cannot be reached.
    const std::string offline = platform::net::IsConnected() ? "" : "message 1\n";
    const std::string logOn = offline + "dialog " + Id(yqres::IDD_SOURCE_SELECTION) + "\nset " +
                              Id(yqres::IDC_PASSWORD) + " <&0\npress 1\n";
    // Once logged on, the program asks for its tests; the script cancels that and expects nothing else.
    const auto cancel = [](int dialog) { return "dialog " + Id(dialog) + "\npress 2\nexit\nexpect nothing\n"; };
    const std::string testSelection = cancel(yqres::IDD_DATA_SELECTION);
    const struct {
        const char* program;
        std::string script;
    } programs[] = {
        {"Belvantis", "dialog " + Id(belvantis::IDD_CHOOSE_INJURY_TYPE) + "\nset " + Id(belvantis::IDC_INJURY_LIST) +
                          " Head Injury Criteria\npress 1\n" + logOn + cancel(yqres::IDD_BATCH_SELECTION)},
        {"Dremholt", logOn + testSelection},
        {"Farzenko", logOn + testSelection},
        {"Gilvarro", logOn + cancel(yqres::IDD_BATCH_TEST_NUMBERS)},
        {"Hostrel", logOn + testSelection},
        {"Jervaine", logOn + testSelection},
        {"Kelvadra", logOn + testSelection},
        {"Lumbrisk", logOn + cancel(yqres::IDD_BATCH_TEST_NUMBERS)},
        {"Morvatch", logOn + testSelection},
        {"Nestovar", logOn + testSelection},
        {"Opralind", logOn + cancel(yqres::IDD_BATCH_TEST_NUMBERS)},
        {"Prastovel", logOn + testSelection},
        {"Quorlex", logOn + testSelection},
        {"Tavrimo", logOn + testSelection},
        // The WIN entry with the alias the log-on offers first, which names a service of its own.
        {"Ruvenza", "dialog " + Id(ruvenza::IDD_WEB_OR_WIN) + "\npress 1\ndialog " + Id(ruvenza::IDD_DB_LOGIN) +
                        "\nset " + Id(ruvenza::IDC_PASSWORD) + " <&0\npress 1\nexit\nexpect nothing\n"},
    };
    for (const auto& p : programs) {
        SCOPED_TRACE(p.program);
        const platform::CProgramResult run = RunScriptedProgram(p.program, demo / "work", home.path / "script.txt",
                                                                p.script, std::chrono::seconds(60), {},
                                                                std::string(kPassword) + "\n");
        EXPECT_EQ(run.m_exitStatus, 0) << run.m_output;
    }
    // Sivantek reads the code database in its working folder.
    const platform::CProgramResult codes =
        RunScriptedProgram("Sivantek", demo / "work", home.path / "script.txt",
                           "dialog " + Id(sivantek::IDD_SIVANTEK_DIALOG) + "\nset " + Id(sivantek::IDC_QUICK_SEARCH) +
                               " 01\npress 1\nexpect nothing\n",
                           std::chrono::seconds(30), {"VEHDB|MAKE"});
    EXPECT_EQ(codes.m_exitStatus, 0) << codes.m_output;
    EXPECT_THAT(codes.m_output, testing::HasSubstr("01|AMERICAN MOTORS"));
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_CONFIG_DIRS");
}

} // namespace

// A virtual X display with a window manager, for tests of windows as a desktop shows them: Xvfb on a free display
// number with openbox on it, the frames the window manager draws, and pictures of the whole screen.
#pragma once

#include "platform/base/Process.h"
#include "platform/base/tests/WorkingFolder.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace platform::ui::test {

// The program's executable along PATH; nothing when it is not there.
inline std::optional<std::filesystem::path> FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

// A process started for a test: found along PATH, its input empty, its output
// to /dev/null when quiet, the test's environment without its secrets and with
// the variables given (an empty value removes one). It is ended (SIGTERM, then
// SIGKILL) and reaped with the object unless it has ended before.
class CChildProcess {
public:
    CChildProcess(const std::vector<std::string>& arguments, const std::map<std::string, std::string>& variables,
                  bool quiet, int descriptor3 = -1)
    {
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text = *entry;
            const std::string name = text.substr(0, text.find('='));
            if (variables.count(name) == 0 &&
                std::find(kSecretVariables.begin(), kSecretVariables.end(), name) == kSecretVariables.end())
                environment.push_back(text);
        }
        for (const auto& [name, value] : variables)
            if (!value.empty())
                environment.push_back(name + "=" + value);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& entry : environment)
            envp.push_back(const_cast<char*>(entry.c_str()));
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (quiet) {
            ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
            ::posix_spawn_file_actions_adddup2(&actions, 1, 2);
        }
        if (descriptor3 >= 0)
            ::posix_spawn_file_actions_adddup2(&actions, descriptor3, 3);
        const int failed = ::posix_spawnp(&m_pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        ::posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) {
            m_pid = -1;
            throw std::runtime_error("Cannot start " + arguments.front() + ": " + std::strerror(failed));
        }
    }
    CChildProcess(const CChildProcess&) = delete;
    CChildProcess& operator=(const CChildProcess&) = delete;
    ~CChildProcess()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        if (!Wait(std::chrono::seconds(5))) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    // Its exit status once it has ended within the time (-1 for a signal); nothing while it runs on.
    std::optional<int> Wait(std::chrono::milliseconds timeout)
    {
        if (m_pid <= 0)
            return m_status;
        const auto end = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            int status = 0;
            const pid_t ended = ::waitpid(m_pid, &status, WNOHANG);
            if (ended == m_pid) {
                m_pid = -1;
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                return m_status;
            }
            if (std::chrono::steady_clock::now() >= end)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

private:
    pid_t m_pid{-1};
    std::optional<int> m_status;
};

// A rectangle on the screen in pixels.
struct SScreenRect {
    int x{0};
    int y{0};
    int width{0};
    int height{0};

    bool Contains(const SScreenRect& r) const
    {
        return r.x >= x && r.y >= y && r.x + r.width <= x + width && r.y + r.height <= y + height;
    }
    bool operator==(const SScreenRect&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const SScreenRect& r)
{
    return out << r.width << "x" << r.height << (r.x < 0 ? "" : "+") << r.x << (r.y < 0 ? "" : "+") << r.y;
}

// A window the window manager shows: its X id ("0x400006"), its title, the frame drawn around it, whether it is on
// the screen (false while minimised), whether the window manager has it maximised (both ways), above the other
// windows and modal.
struct SManagedWindow {
    std::string id;
    std::string title;
    SScreenRect frame;
    bool shown{false};
    bool maximised{false};
    bool above{false};
    bool modal{false};

    bool operator==(const SManagedWindow&) const = default;
};

// The program's main window: the largest of those on the screen.
inline std::optional<SManagedWindow> MainWindow(const std::vector<SManagedWindow>& windows)
{
    std::optional<SManagedWindow> main;
    for (const SManagedWindow& window : windows) {
        if (window.shown && (!main || window.frame.width * window.frame.height > main->frame.width * main->frame.height))
            main = window;
    }
    return main;
}

class CVirtualDisplay {
public:
    // Why no such display can be had on this machine (the programs missing), empty when it can; more than one
    // screen also needs Xephyr and xrandr.
    static std::string Unavailable(int screens = 1)
    {
        std::vector<const char*> programs{"Xvfb", "openbox", "xprop", "xwininfo"};
        if (screens > 1)
            programs.insert(programs.end(), {"Xephyr", "xrandr"});
        std::string missing;
        for (const char* program : programs)
            if (!FindOnPath(program))
                missing += std::string(missing.empty() ? "" : ", ") + program;
        return missing.empty() ? std::string()
                               : "a virtual display with a window manager needs Xvfb, openbox and x11-utils (xprop, "
                                 "xwininfo), and for several screens Xephyr and xrandr, which scripts/setup.sh "
                                 "installs; not found: " + missing;
    }

    // Starts Xvfb with one screen of the size on a display number it finds free, then openbox, and waits
    // until the window manager runs. With more screens, that many of the size stand side by side as a desktop
    // of several monitors has them: Xvfb alone lays its screens over each other, so a nested Xephyr server on
    // an Xvfb of the whole desktop's size holds them, the window manager taking them from its Xinerama heads
    // and Qt from its RandR monitors. Throws std::runtime_error when a server or the window manager does not
    // come up.
    CVirtualDisplay(int width, int height, int screens = 1)
    {
        m_name = StartServer(m_server,
                             {"Xvfb", "-screen", "0", std::to_string(width * screens) + "x" + std::to_string(height) + "x24"},
                             {});
        if (screens > 1) {
            std::vector<std::string> nested{"Xephyr", "+xinerama"};
            for (int i = 0; i < screens; ++i) {
                if (i > 0)
                    nested.insert(nested.end(), {"-origin", std::to_string(i * width) + ",0"});
                nested.insert(nested.end(), {"-screen", std::to_string(width) + "x" + std::to_string(height)});
            }
            m_name = StartServer(m_nested, nested, {{"DISPLAY", m_name}});
            // The first screen is RandR's own monitor; the others are told to it.
            const auto millimetres = [](int pixels) { return std::to_string(pixels * 254 / 960); };
            for (int i = 1; i < screens; ++i)
                Query({"xrandr", "--setmonitor", "Screen" + std::to_string(i),
                       std::to_string(width) + "/" + millimetres(width) + "x" + std::to_string(height) + "/" +
                           millimetres(height) + "+" + std::to_string(i * width) + "+0",
                       "none"});
            if (Query({"xrandr", "--listmonitors"}).find("Monitors: " + std::to_string(screens)) == std::string::npos)
                throw std::runtime_error("Xephyr on " + m_name + " did not take " + std::to_string(screens) + " monitors");
        }
        m_manager.emplace(std::vector<std::string>{"openbox"}, std::map<std::string, std::string>{{"DISPLAY", m_name}},
                          true);
        // The window manager runs once it has said which area it leaves to windows.
        for (int i = 0; i < 500 && WorkArea().width <= 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (WorkArea().width <= 0)
            throw std::runtime_error("openbox did not start on " + m_name);
    }
    CVirtualDisplay(const CVirtualDisplay&) = delete;
    CVirtualDisplay& operator=(const CVirtualDisplay&) = delete;
    ~CVirtualDisplay()
    {
        m_manager.reset();
        m_nested.reset();
        m_server.reset();
    }

    // The display's name for DISPLAY (":3").
    const std::string& Name() const { return m_name; }

    // The area the window manager leaves to windows.
    SScreenRect WorkArea() const
    {
        const std::vector<long> values = Numbers(Query({"xprop", "-root", "_NET_WORKAREA"}));
        if (values.size() < 4)
            return {};
        return {static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                static_cast<int>(values[3])};
    }

    // The windows the window manager shows, in its order, each with the frame around it (the window's own
    // place widened by the frame extents the window manager gives it).
    std::vector<SManagedWindow> Windows() const
    {
        std::vector<SManagedWindow> windows;
        const std::string list = Query({"xprop", "-root", "_NET_CLIENT_LIST"});
        const std::size_t ids = list.find('#');
        if (ids == std::string::npos)
            return windows;
        std::istringstream in(list.substr(ids + 1));
        for (std::string id; std::getline(in, id, ',');) {
            id.erase(std::remove_if(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
                     id.end());
            if (id.empty())
                continue;
            const std::string info = Query({"xwininfo", "-id", id});
            const std::string properties = Query({"xprop", "-id", id, "_NET_FRAME_EXTENTS", "_NET_WM_STATE"});
            const std::vector<long> extents = Numbers(Line(properties, "_NET_FRAME_EXTENTS"));
            const std::string state = Line(properties, "_NET_WM_STATE");
            const auto field = [&](const std::string& label) {
                const std::size_t at = info.find(label);
                return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + label.size());
            };
            SManagedWindow window;
            window.id = id;
            window.shown = info.find("Map State: IsViewable") != std::string::npos;
            window.maximised = state.find("_NET_WM_STATE_MAXIMIZED_VERT") != std::string::npos &&
                               state.find("_NET_WM_STATE_MAXIMIZED_HORZ") != std::string::npos;
            window.above = state.find("_NET_WM_STATE_ABOVE") != std::string::npos;
            window.modal = state.find("_NET_WM_STATE_MODAL") != std::string::npos;
            const std::size_t quote = info.find('"');
            if (quote != std::string::npos)
                window.title = info.substr(quote + 1, info.find('"', quote + 1) - quote - 1);
            const long left = extents.size() == 4 ? extents[0] : 0;
            const long right = extents.size() == 4 ? extents[1] : 0;
            const long top = extents.size() == 4 ? extents[2] : 0;
            const long bottom = extents.size() == 4 ? extents[3] : 0;
            window.frame = {field("Absolute upper-left X:") - static_cast<int>(left),
                            field("Absolute upper-left Y:") - static_cast<int>(top),
                            field("Width:") + static_cast<int>(left + right),
                            field("Height:") + static_cast<int>(top + bottom)};
            windows.push_back(window);
        }
        return windows;
    }

    // Starts the program (its path and arguments) on this display from the folder, its dialogs answered by the
    // script file (none when empty), in the process given, which ends it with itself. With a picture file, the run
    // waits until the script has taken that picture (once the program waits for the user), at most a minute, and
    // answers whether it did; without, it answers true at once.
    bool StartProgram(std::optional<CChildProcess>& process, const std::vector<std::string>& commandLine,
                      const std::filesystem::path& folder, const std::string& scriptFile,
                      const std::filesystem::path& picture = {}) const
    {
        {
            const platform::test::CWorkingFolder inFolder(folder);
            process.emplace(commandLine,
                            std::map<std::string, std::string>{
                                {"DISPLAY", m_name}, {"QT_QPA_PLATFORM", ""}, {"YQ_SCRIPT", scriptFile}},
                            false);
        }
        if (picture.empty())
            return true;
        for (int i = 0; i < 1200 && !std::filesystem::exists(picture) && !process->Wait(std::chrono::milliseconds(0)); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return std::filesystem::exists(picture);
    }

    // The windows shown once they stand still (the window manager and the program may still move them a little
    // after the program waits for the user), and once the condition holds for them; as they are after 4 s.
    std::vector<SManagedWindow> SettledWindows(const std::function<bool(const std::vector<SManagedWindow>&)>& until = {}) const
    {
        std::vector<SManagedWindow> last = Windows();
        for (int i = 0; i < 40; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            std::vector<SManagedWindow> now = Windows();
            if (now == last && !now.empty() && (!until || until(now)))
                return now;
            last = std::move(now);
        }
        return last;
    }

    // The window of the id once it stands still and the condition holds for it; nothing when it is not there.
    std::optional<SManagedWindow> SettledWindow(const std::string& id, const std::function<bool(const SManagedWindow&)>& until) const
    {
        const auto isIt = [&](const SManagedWindow& w) { return w.id == id; };
        const std::vector<SManagedWindow> windows = SettledWindows([&](const std::vector<SManagedWindow>& now) {
            return std::any_of(now.begin(), now.end(), [&](const SManagedWindow& w) { return isIt(w) && until(w); });
        });
        const auto at = std::find_if(windows.begin(), windows.end(), isIt);
        return at == windows.end() ? std::nullopt : std::optional<SManagedWindow>(*at);
    }

    // The user moves the window (and sizes it) to the frame given: the window as it then stands.
    std::optional<SManagedWindow> MovedByTheUser(const SManagedWindow& window, const SScreenRect& frame) const
    {
        Command(window.id, {"move", std::to_string(frame.x), std::to_string(frame.y), std::to_string(frame.width),
                            std::to_string(frame.height)});
        return SettledWindow(window.id, [&](const SManagedWindow& w) { return w.frame == frame; });
    }

    // The user unmaximises the maximised window: the window once it stands still no longer maximised with its
    // frame whole in the work area, as the program fits what the window manager gives back (which the window
    // manager does in several steps, the program fitting the last); else as it stands after the time.
    std::optional<SManagedWindow> UnmaximisedByTheUser(const SManagedWindow& window) const
    {
        Command(window.id, {"unmaximise"});
        const SScreenRect area = WorkArea();
        return SettledWindow(window.id,
                             [&](const SManagedWindow& w) { return w.shown && !w.maximised && area.Contains(w.frame); });
    }

    // A task bar (or another program) unmaps the window behind the window manager's back and maps it again, which
    // has the window manager take it on anew: the window as it then stands; nothing when it did not go or come back.
    // At once, the window is mapped again in the same breath, before the window manager has let go of it.
    std::optional<SManagedWindow> UnmappedAndMappedAgain(const SManagedWindow& window, bool atOnce = false) const
    {
        const auto shown = [&](const std::vector<SManagedWindow>& windows) {
            return std::any_of(windows.begin(), windows.end(),
                               [&](const SManagedWindow& w) { return w.id == window.id && w.shown; });
        };
        if (atOnce) {
            Command(window.id, {"unmap-and-map"});
            return SettledWindow(window.id, [](const SManagedWindow& w) { return w.shown; });
        }
        Command(window.id, {"unmap"});
        // The window manager lets go of it: the program may have no other window then.
        bool gone = false;
        for (int i = 0; i < 100 && !gone; ++i) {
            gone = !shown(Windows());
            if (!gone)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (!gone)
            return std::nullopt;
        Command(window.id, {"map"});
        return SettledWindow(window.id, [](const SManagedWindow& w) { return w.shown; });
    }

    // Saves a picture of the whole screen, frames and all, as a PNG file (with ScreenPicture beside the test).
    void SavePicture(const std::filesystem::path& png) const
    {
        const platform::CProgramResult run = platform::RunProgram(
            platform::ExecutableFolder() / "ScreenPicture", {"-display", m_name, png.string()}, std::chrono::seconds(30));
        if (!run.Succeeded())
            throw std::runtime_error("No picture of the screen " + m_name + ": " + run.m_output);
    }

    // Runs an X client of x11-utils on this display and answers its output.
    std::string Query(std::vector<std::string> arguments) const
    {
        const std::string program = arguments.front();
        arguments.erase(arguments.begin());
        arguments.insert(arguments.begin(), {"-display", m_name});
        return platform::RunProgram(FindOnPath(program).value_or(program), arguments, std::chrono::seconds(10)).m_output;
    }

    // Asks the window manager to do to the window what the user does with the mouse (WindowCommand beside the
    // test): "move" with the outer frame's x, y, width and height, "minimise" or "restore".
    void Command(const std::string& windowId, const std::vector<std::string>& command) const
    {
        std::vector<std::string> arguments{"-display", m_name, windowId};
        arguments.insert(arguments.end(), command.begin(), command.end());
        const platform::CProgramResult run =
            platform::RunProgram(platform::ExecutableFolder() / "WindowCommand", arguments, std::chrono::seconds(10));
        if (!run.Succeeded())
            throw std::runtime_error("WindowCommand " + command.front() + " failed on " + m_name + ": " + run.m_output);
    }

private:
    // Starts an X server on a display number it finds free (-displayfd) and answers the display's name.
    static std::string StartServer(std::optional<CChildProcess>& server, std::vector<std::string> arguments,
                                   const std::map<std::string, std::string>& variables)
    {
        const std::string program = arguments.front();
        arguments.insert(arguments.begin() + 1, {"-displayfd", "3", "-nolisten", "tcp", "-noreset"});
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("Cannot make a pipe: ") + std::strerror(errno));
        try {
            server.emplace(arguments, variables, true, fds[1]);
        } catch (...) {
            ::close(fds[0]);
            ::close(fds[1]);
            throw;
        }
        ::close(fds[1]);
        std::string number;
        for (;;) {
            pollfd p{fds[0], POLLIN, 0};
            char c = 0;
            if (::poll(&p, 1, 10000) <= 0 || ::read(fds[0], &c, 1) != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (number.empty())
            throw std::runtime_error(program + " did not start");
        return ":" + number;
    }

    // The line of xprop's output that gives the property; empty when there is none.
    static std::string Line(const std::string& text, const std::string& property)
    {
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(property + "(", 0) == 0)
                return line;
        return {};
    }

    // The numbers after the "=" of an xprop line.
    static std::vector<long> Numbers(const std::string& text)
    {
        std::vector<long> values;
        const std::size_t equals = text.find('=');
        if (equals == std::string::npos)
            return values;
        std::istringstream in(text.substr(equals + 1));
        for (std::string value; std::getline(in, value, ',');)
            values.push_back(std::strtol(value.c_str(), nullptr, 10));
        return values;
    }

    std::optional<CChildProcess> m_server;
    std::optional<CChildProcess> m_nested;
    std::optional<CChildProcess> m_manager;
    std::string m_name;
};

} // namespace platform::ui::test

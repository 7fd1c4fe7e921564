// An installed program run by its name for a test, as a user starts it: offscreen, in a private home with its own
// configuration folders and a work folder, its dialogs answered by a script.
#pragma once

#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/Environment.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/net/Connection.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace platform::ui::test {

// The installed program of the name: in $YQ_BIN_DIR, else in the current folder.
inline std::filesystem::path InstalledProgramPath(const std::string& programName)
{
    const char* bin = std::getenv("YQ_BIN_DIR");
    return std::filesystem::absolute(std::filesystem::path(bin != nullptr ? bin : ".") / programName);
}

// Runs the installed program by its name ($YQ_BIN_DIR, else the current
// folder) from the work folder with the arguments, its dialogs answered by the
// script (written to the script file), its standard input the input (a
// script's <&0), waiting at most timeout. The configuration folders are those
// of the process's environment.
inline platform::CProgramResult RunScriptedProgram(const std::string& programName, const std::filesystem::path& work,
                                                   const std::filesystem::path& scriptFile, const std::string& script,
                                                   std::chrono::seconds timeout,
                                                   const std::vector<std::string>& arguments = {},
                                                   const std::string& input = {})
{
    platform::WriteFileAtomic(scriptFile, script);
    const platform::test::CEnvironment scriptSet({{"YQ_SCRIPT", scriptFile.string()}});
    const std::filesystem::path program = InstalledProgramPath(programName);
    const platform::test::CWorkingFolder inWork(work);
    return platform::RunProgram(program, arguments, timeout, input);
}

// The program is looked up in $YQ_BIN_DIR (else the current folder). While
// it exists, the object points the process's XDG_CONFIG_HOME and
// XDG_CONFIG_DIRS into its home, which goes with it; afterwards they are what
// they were, so that later tests of the same process keep their own.
class CInstalledProgram {
public:
    CInstalledProgram(std::string program, const char* homeStem)
        : m_program(std::move(program)), m_home(homeStem),
          m_configFolders({{"XDG_CONFIG_HOME", (m_home.path / "config").string()},
                           {"XDG_CONFIG_DIRS", (m_home.path / "etc").string()}})
    {
        std::filesystem::create_directories(ProfileFolder());
        std::filesystem::create_directories(m_home.path / "work");
        m_online = platform::net::IsConnected();
    }

    const std::filesystem::path& Home() const { return m_home.path; }
    std::filesystem::path ProfileFolder() const { return m_home.path / "config" / "ZORVA Vazuderizuzuroz"; }
    bool IsOnline() const { return m_online; }

    // What the program's standard input gives in the runs that follow (a script's <&0): a secret, one a line.
    void SetInput(std::string input) { m_input = std::move(input); }

    // The program's profile, <program>.ini in the user's configuration folder.
    void WriteProfile(const std::string& text) const
    {
        platform::WriteFileAtomic(ProfileFolder() / (m_program + ".ini"), text);
    }

    // Runs the program from the work folder with the arguments and the script,
    // waiting at most timeout. Without an internet connection the source
    // selection at start first says the web service cannot be reached: the
    // script then answers that message first, unless the program starts
    // without the selection (selectionFirst false).
    platform::CProgramResult Run(const std::string& script, std::chrono::seconds timeout,
                                 const std::vector<std::string>& arguments = {}, bool selectionFirst = true) const
    {
        return RunScriptedProgram(m_program, m_home.path / "work", m_home.path / "script.txt",
                                  Answered(script, selectionFirst), timeout, arguments, m_input);
    }

    // Writes the script of a run into the home (after the answer to the offline message, as Run does) and
    // answers its path, for a run started otherwise (from the work folder, with YQ_SCRIPT naming it).
    std::filesystem::path WriteScript(const std::string& script, bool selectionFirst = true) const
    {
        platform::WriteFileAtomic(m_home.path / "script.txt", Answered(script, selectionFirst));
        return m_home.path / "script.txt";
    }

    std::filesystem::path Executable() const { return InstalledProgramPath(m_program); }

private:
    // The script after the answer to the offline message where the program starts with the source selection.
    std::string Answered(const std::string& script, bool selectionFirst) const
    {
        return (!m_online && selectionFirst ? "message 1\n" : "") + script;
    }

    std::string m_program;
    platform::test::STempDir m_home;
    platform::test::CEnvironment m_configFolders;
    bool m_online{true};
    std::string m_input;
};

} // namespace platform::ui::test

// Scripted runs of an installed program: its modal dialogs answered from a script file, pictures of its main window.
#pragma once

#include "platform/base/ScriptStep.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTimer;

namespace platform::ui {

class CModalDriver;
class CModalRun;

// When the environment variable YQ_SCRIPT names a script file, the program
// runs it; without the variable nothing of this runs. The script is read when
// the program starts (platform/base/ScriptStep.h); one command a line, words
// separated by blanks, empty lines and lines starting with "#" skipped:
//
//   dialog <id>            the next modal window must be the dialog with this template id;
//                          the set and press lines after it are done in it
//   set <control id> <value>
//                          an edit or rich text takes the value, a combo or list box the
//                          entry of that text, a check box or radio button 1 (checked)
//                          or 0, a slider or spin box the number; the value is the rest
//                          of the line, or <&N for the next line of the descriptor N that
//                          the program inherited (0 its standard input, or 3 and above),
//                          so that a password never stands in a file or in an environment:
//                          read when the script is loaded (before Qt starts, so that N is
//                          one the program was handed; any other, or a terminal, is refused
//                          at once), and the descriptor then closed, so that the programs
//                          it starts never see it
//   press <button id>      clicks the button (1 OK, 2 Cancel, or any button of the dialog)
//   message <answer>       the next modal window must be a message box; presses its
//                          button of that answer (1 OK, 2 Cancel, 6 Yes, 7 No, ...)
//   click <control id> <item>
//                          once the program waits for the user, clicks the check box
//                          (state image) of an item of the main window's tree control
//                          or tree view with that id, as the user does; the item is
//                          named by its texts from the top level down, joined by " > "
//   picture <file.png>     once no modal window is open and the program waits for the
//                          user, saves a PNG picture of the main window
//   timeout <seconds>      how long a later step may wait for its window (default 30)
//   wait <milliseconds>    once the program waits for the user, lets it run that long before
//                          the next step (work it queued for itself, such as posted requests)
//   exit                   once the program waits for the user, closes the main window
//   expect nothing         the script answers every dialog and message box of the run:
//                          one that comes after its last dialog or message line fails it
//
// A dialog left open after its lines ends as Escape would end it. A dialog or
// message box that comes once the script's dialog and message lines are used
// up is written to the standard error stream (its template id or its text,
// and its title) and closed as Escape would close it, or, after "expect
// nothing", fails the run. A script that cannot be read, has a malformed line
// or a value it cannot read fails when it is loaded, and the program does not
// start; a step that finds no dialog, a different dialog, or no such control,
// button or entry stops the run. Either way the reason goes to the standard
// error stream and the program ends with exit status 2.
class CScriptedRun {
public:
    static constexpr const char* kVariable = "YQ_SCRIPT";

    // Both read the script's values from their descriptors (TakeScriptSecrets).
    explicit CScriptedRun(const std::filesystem::path& script);
    CScriptedRun(std::vector<CScriptStep> steps);
    CScriptedRun(const CScriptedRun&) = delete;
    CScriptedRun& operator=(const CScriptedRun&) = delete;
    ~CScriptedRun();

    // Hands the dialog blocks to a modal driver and starts watching the other steps.
    void Start();
    bool Failed() const { return m_failed; }
    const std::string& GetFailure() const { return m_failure; }
    // All steps are done.
    bool Finished() const { return m_next >= m_steps.size() && m_pendingBlocks == 0; }

private:
    // The steps, their values read from their descriptors; a failure fails the run before it starts.
    void Load(const std::function<std::vector<CScriptStep>()>& read);
    void Fail(int line, const std::string& why);
    // A modal window that finds no dialog or message line left.
    void Unanswered(CModalRun& run);
    void RunBlock(std::size_t first, CModalRun& run);
    void Set(const CScriptStep& step, CModalRun& run);
    void Click(const CScriptStep& step);
    // Runs the steps that need no modal window, up to the next dialog or message block.
    void RunIdleSteps(bool fromHook);
    void Watch();

    std::vector<CScriptStep> m_steps;
    std::size_t m_next{0}; // the next step not yet run
    int m_pendingBlocks{0};
    std::unique_ptr<CModalDriver> m_driver;
    std::unique_ptr<QTimer> m_watch;
    std::chrono::steady_clock::time_point m_since{};
    std::chrono::seconds m_timeout{30};
    std::chrono::steady_clock::time_point m_waitUntil{};
    // The line of "expect nothing"; 0 without one.
    int m_expectNothing{0};
    bool m_failed{false};
    std::string m_failure;
};

} // namespace platform::ui

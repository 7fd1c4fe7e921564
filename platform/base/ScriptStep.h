// The steps of a scripted run's script file: its grammar, and the environment variables it names taken once.
#pragma once

#include <string>
#include <vector>

namespace platform {

// One command a line, words separated by blanks, empty lines and lines
// starting with "#" skipped (the commands are described with the scripted
// run, platform/ui/ScriptedRun.h).
struct CScriptStep {
    enum class Kind { Dialog, Set, Press, Message, Click, Picture, Timeout, Exit, Wait };
    Kind kind;
    int line{0};
    int id{0};           // dialog, control, button or answer
    std::string value{}; // set: the value; click: the item; picture: the file
    // set: NAME when the value was given as ${NAME}, so that messages name the variable, never its value.
    std::string variable{};

    // A dialog or message line, which a modal window answers with the set and press lines after it.
    bool IsBlockStart() const { return kind == Kind::Dialog || kind == Kind::Message; }
};

// The steps of a script; throws std::invalid_argument naming the line of a malformed one.
std::vector<CScriptStep> ParseScript(const std::string& text);

// A script's number: the whole text a decimal int.
bool ParseScriptNumber(const std::string& text, int& value);

// Replaces the value ${NAME} of every set step by the value of the
// environment variable NAME (UTF-8, taken into Windows-1252), and removes
// each variable it read from the process's environment, so that neither
// later code nor the programs the process starts can read it; a variable
// named twice gives both steps its value. Throws std::invalid_argument naming
// the line of the first variable that is not set; the environment then keeps
// every variable and the steps are unchanged.
void TakeScriptVariables(std::vector<CScriptStep>& steps);

} // namespace platform

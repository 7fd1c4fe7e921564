// The steps of a scripted run's script file: its grammar, and the values it reads from inherited descriptors.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// One command a line, words separated by blanks, empty lines and lines
// starting with "#" skipped (the commands are described with the scripted
// run, platform/ui/ScriptedRun.h).
struct CScriptStep {
    enum class Kind { Dialog, Set, Press, Message, Click, Picture, Timeout, Exit, Wait, ExpectNothing };
    Kind kind;
    int line{0};
    int id{0};           // dialog, control, button or answer
    std::string value{}; // set: the value; click: the item; picture: the file
    // set: N when the value was given as <&N, the next line of the inherited
    // descriptor N, so that messages name the descriptor, never the value; -1 otherwise.
    int descriptor{-1};

    // A dialog or message line, which a modal window answers with the set and press lines after it.
    bool IsBlockStart() const { return kind == Kind::Dialog || kind == Kind::Message; }
};

// The steps of a script; throws std::invalid_argument naming the line of a
// malformed one. A set value <&N must name descriptor 0 (standard input) or
// one from 3 up; a value ${NAME} is refused: a process's starting environment
// stays readable (/proc/<pid>/environ) for as long as it runs, so a secret
// never comes from there.
std::vector<CScriptStep> ParseScript(const std::string& text);

// A script's number: the whole text a decimal int.
bool ParseScriptNumber(const std::string& text, int& value);

// The values <&N of the set steps: each step takes the next line of its
// descriptor, in the order of the steps (UTF-8, taken into Windows-1252, its
// line end and a carriage return before it removed; the last line may end
// without one). A line is read into room for the longest one, and every text
// that held it is wiped. Only the lines needed are read, so a writer that keeps
// its end open does not hold the run up; each descriptor is then closed
// (standard input is left reading /dev/null), so that neither later code nor
// the programs the process starts can read it. Only a descriptor the process
// was handed when it started is read: one with close-on-exec was opened by the
// process itself, so a program runs this before it opens any of its own (before
// Qt starts). Throws std::invalid_argument naming the line of the first value
// that cannot be read: a descriptor that is not open, was not handed in, or is
// a terminal (all refused at once), ends first, gives no line within the wait,
// or a line longer than kMaxScriptSecretBytes; the steps are then unchanged,
// and the descriptors handed in are closed all the same (the others are left
// alone).
void TakeScriptSecrets(std::vector<CScriptStep>& steps, std::chrono::milliseconds wait = std::chrono::seconds(30));

inline constexpr std::size_t kMaxScriptSecretBytes = 4096;

} // namespace platform

// A scripted run's script: the grammar of its lines, and the values it reads from inherited descriptors once.
#include "platform/base/ScriptStep.h"

#include "platform/base/Cp1252.h"
#include "platform/base/WipeText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

namespace platform {

namespace {

std::string Trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::invalid_argument LineError(int line, const std::string& why)
{
    return std::invalid_argument("Script line " + std::to_string(line) + ": " + why);
}

// A value "${NAME}", which once stood for an environment variable.
bool IsVariable(const std::string& value)
{
    return value.size() > 3 && value.compare(0, 2, "${") == 0 && value.back() == '}';
}

// The descriptor of a value "<&N"; -1 for a value of another form. Throws the
// line's error for a form that names no descriptor to read.
int ValueDescriptor(const std::string& value, int line)
{
    if (value.compare(0, 2, "<&") != 0)
        return -1;
    int descriptor = -1;
    if (!ParseScriptNumber(value.substr(2), descriptor) || (descriptor != 0 && descriptor < 3))
        throw LineError(line, "\"" + value + "\" names no descriptor to read: 0 (standard input), or 3 and above");
    return descriptor;
}

// Whether the process was handed the descriptor: open, and without close-on-exec. Starting a program closes
// every descriptor that has it, so one that has it was opened by the process itself (as Qt's connection to the
// display is) and belongs to another part of it.
bool HandedIn(int descriptor)
{
    const int flags = ::fcntl(descriptor, F_GETFD);
    return flags >= 0 && (flags & FD_CLOEXEC) == 0;
}

// The next line of the descriptor, read a byte at a time so that nothing after it is taken.
std::string ReadSecretLine(int descriptor, std::chrono::steady_clock::time_point deadline, int line)
{
    const std::string name = "descriptor " + std::to_string(descriptor);
    if (::fcntl(descriptor, F_GETFD) < 0)
        throw LineError(line, name + " is not open");
    if (!HandedIn(descriptor))
        throw LineError(line, name + " was not handed to the program");
    if (::isatty(descriptor) == 1)
        throw LineError(line, name + " is a terminal, on which a secret would be typed and shown: hand it over on a "
                                     "pipe or in a file");
    // Room for the longest line from the start: a text that grew would leave copies of its first part behind.
    std::string text;
    text.reserve(kMaxScriptSecretBytes + 1);
    bool any = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{descriptor, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            WipeText(text);
            throw LineError(line, name + " gave no line in time");
        }
        char c = 0;
        const ssize_t n = ready < 0 ? -1 : ::read(descriptor, &c, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0) {
            const std::string why = std::strerror(errno);
            WipeText(text);
            throw LineError(line, name + " cannot be read: " + why);
        }
        if (n == 0 && !any)
            throw LineError(line, name + " ended before the value of this line");
        if (n == 0 || c == '\n')
            break;
        any = true;
        text += c;
        if (text.size() > kMaxScriptSecretBytes) {
            WipeText(text);
            throw LineError(line, "the line of " + name + " is longer than " + std::to_string(kMaxScriptSecretBytes) +
                                      " bytes");
        }
    }
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    return text;
}

// Nothing reads the descriptor any more; standard input stays open on /dev/null, so that no file opened later takes its number.
void CloseDescriptor(int descriptor)
{
    if (descriptor != 0) {
        ::close(descriptor);
        return;
    }
    const int null = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (null < 0 || ::dup2(null, 0) < 0)
        ::close(0);
    if (null > 0)
        ::close(null);
}

} // namespace

bool ParseScriptNumber(const std::string& text, int& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<CScriptStep> ParseScript(const std::string& text)
{
    std::vector<CScriptStep> steps;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    bool inBlock = false;
    while (std::getline(lines, raw)) {
        ++number;
        const std::string line = Trimmed(raw);
        if (line.empty() || line.front() == '#')
            continue;
        const std::size_t blank = line.find_first_of(" \t");
        const std::string command = line.substr(0, blank);
        const std::string rest = blank == std::string::npos ? std::string() : Trimmed(line.substr(blank));
        const auto bad = [&](const std::string& why) { return LineError(number, why); };
        CScriptStep step{CScriptStep::Kind::Exit, number};
        std::string first = rest.substr(0, rest.find_first_of(" \t"));
        const auto needNumber = [&] {
            if (!ParseScriptNumber(first, step.id))
                throw bad("\"" + command + "\" needs a number, not \"" + first + "\"");
        };
        if (command == "dialog" || command == "message" || command == "press" || command == "timeout" ||
            command == "wait") {
            needNumber();
            if (first.size() != rest.size())
                throw bad("\"" + command + "\" takes one number");
            step.kind = command == "dialog"    ? CScriptStep::Kind::Dialog
                        : command == "message" ? CScriptStep::Kind::Message
                        : command == "press"   ? CScriptStep::Kind::Press
                        : command == "wait"    ? CScriptStep::Kind::Wait
                                               : CScriptStep::Kind::Timeout;
        } else if (command == "set") {
            needNumber();
            step.kind = CScriptStep::Kind::Set;
            step.value = first.size() < rest.size() ? Trimmed(rest.substr(first.size())) : std::string();
            if (IsVariable(step.value))
                throw bad("values are not taken from the environment, which stays readable while the program "
                          "runs: give " + step.value + " on a descriptor, as <&0 for standard input");
            step.descriptor = ValueDescriptor(step.value, number);
        } else if (command == "click") {
            needNumber();
            step.kind = CScriptStep::Kind::Click;
            step.value = first.size() < rest.size() ? Trimmed(rest.substr(first.size())) : std::string();
            if (step.value.empty())
                throw bad("\"click\" needs a control and an item");
        } else if (command == "picture") {
            if (rest.empty())
                throw bad("\"picture\" needs a file");
            step.kind = CScriptStep::Kind::Picture;
            step.value = rest;
        } else if (command == "exit") {
            if (!rest.empty())
                throw bad("\"exit\" takes nothing");
        } else if (command == "expect") {
            if (rest != "nothing")
                throw bad("\"expect\" takes \"nothing\"");
            step.kind = CScriptStep::Kind::ExpectNothing;
        } else {
            throw bad("unknown command \"" + command + "\"");
        }
        if (step.kind == CScriptStep::Kind::Set || step.kind == CScriptStep::Kind::Press) {
            if (!inBlock || steps.back().kind == CScriptStep::Kind::Message)
                throw bad("\"" + command + "\" belongs after a \"dialog\" line");
        } else {
            inBlock = step.IsBlockStart();
        }
        steps.push_back(step);
    }
    return steps;
}

void TakeScriptSecrets(std::vector<CScriptStep>& steps, std::chrono::milliseconds wait)
{
    // Every value is read before any step changes, so that a failure changes nothing.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::map<std::size_t, std::string> values;
    // The descriptors to close: those handed to the program; any other is left to the part of it that opened it.
    std::vector<int> descriptors;
    for (const CScriptStep& step : steps)
        if (step.kind == CScriptStep::Kind::Set && step.descriptor >= 0 && HandedIn(step.descriptor) &&
            std::find(descriptors.begin(), descriptors.end(), step.descriptor) == descriptors.end())
            descriptors.push_back(step.descriptor);
    try {
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].kind == CScriptStep::Kind::Set && steps[i].descriptor >= 0)
                values[i] = ReadSecretLine(steps[i].descriptor, deadline, steps[i].line);
    } catch (...) {
        for (auto& [index, value] : values)
            WipeText(value);
        for (const int descriptor : descriptors)
            CloseDescriptor(descriptor);
        throw;
    }
    for (const int descriptor : descriptors)
        CloseDescriptor(descriptor);
    for (auto& [index, value] : values) {
        steps[index].value = Utf8ToCp1252(value);
        WipeText(value);
    }
}

} // namespace platform

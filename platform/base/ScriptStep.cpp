// A scripted run's script: the grammar of its lines, and its environment variables read once and then removed.
#include "platform/base/ScriptStep.h"

#include "platform/base/Cp1252.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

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

// NAME of a value "${NAME}", empty for any other value.
std::string VariableName(const std::string& value)
{
    if (value.size() > 3 && value.compare(0, 2, "${") == 0 && value.back() == '}')
        return value.substr(2, value.size() - 3);
    return {};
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

void TakeScriptVariables(std::vector<CScriptStep>& steps)
{
    // Every variable is found before any step changes or any variable goes, so that a missing one changes nothing.
    std::map<std::string, const char*> found;
    for (const CScriptStep& step : steps) {
        const std::string name = step.kind == CScriptStep::Kind::Set ? VariableName(step.value) : std::string();
        if (name.empty() || found.count(name) != 0)
            continue;
        const char* value = std::getenv(name.c_str());
        if (value == nullptr)
            throw LineError(step.line, "the environment variable " + name + " is not set");
        found.emplace(name, value);
    }
    for (CScriptStep& step : steps) {
        if (step.kind != CScriptStep::Kind::Set)
            continue;
        if (const auto it = found.find(VariableName(step.value)); it != found.end()) {
            step.variable = it->first;
            step.value = Utf8ToCp1252(it->second);
        }
    }
    for (const auto& [name, value] : found)
        ::unsetenv(name.c_str());
}

} // namespace platform

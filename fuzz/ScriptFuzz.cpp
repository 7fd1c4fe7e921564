// Fuzz target: any text as the script of a scripted run: steps that keep the grammar's rules, or an error naming a line.
#include "platform/base/ScriptStep.h"

#include <cstdint>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<platform::CScriptStep> steps;
    try {
        steps = platform::ParseScript(text);
    } catch (const std::invalid_argument& error) {
        if (std::string(error.what()).rfind("Script line ", 0) != 0)
            __builtin_trap();
        return 0;
    }
    using Kind = platform::CScriptStep::Kind;
    int line = 0;
    bool inDialog = false;
    for (const platform::CScriptStep& step : steps) {
        if (step.line <= line)
            __builtin_trap();
        // A value from a descriptor names 0 or one from 3 up, and only a set step has one.
        if (step.descriptor != -1 &&
            (step.kind != Kind::Set || (step.descriptor != 0 && step.descriptor < 3) || step.value.rfind("<&", 0) != 0))
            __builtin_trap();
        line = step.line;
        // A value is one line, trimmed of blanks, tabs and carriage returns.
        const std::string& v = step.value;
        if (v.find('\n') != std::string::npos ||
            (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.back() == ' ' || v.back() == '\t' ||
                            v.back() == '\r')))
            __builtin_trap();
        if ((step.kind == Kind::Click || step.kind == Kind::Picture) && v.empty())
            __builtin_trap();
        if (step.kind == Kind::Set || step.kind == Kind::Press) {
            if (!inDialog)
                __builtin_trap();
        } else {
            inDialog = step.kind == Kind::Dialog;
        }
    }
    return 0;
}

// A program's command line: the usage on --help, the usage and status 2 on a wrong one.
#include "platform/base/CommandLine.h"

#include <cstdio>
#include <system_error>

namespace platform {

// Fills variables that the caller registers beforehand from a tool's arguments, and prints the
// usage with the matching exit status. Value, Path, Flag and Operands only store pointers, so the
// targets must outlive Parse, which writes through them. Parse answers nullopt when the program
// may go on, else the status from PrintUsage or, through Fail, from PrintUsageError.
bool IsHelpOption(std::string_view argument)
{
    return argument == "--help";
}

int PrintUsage(std::string_view usage)
{
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    std::fflush(stdout);
    return 0;
}

int PrintUsageError(std::string_view program, std::string_view error, std::string_view usage)
{
    // The views need not end in a NUL, so their lengths are passed as precisions.
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
                 static_cast<int>(error.size()), error.data());
    std::fwrite(usage.data(), 1, usage.size(), stderr);
    std::fflush(stderr);
    return kExitUsage;
}

COptions::COptions(std::string program, std::string usage) : m_program(std::move(program)), m_usage(std::move(usage))
{
}

COptions& COptions::Value(const std::string& name, std::string& target)
{
    // Just one of value, flag and path is set for an option; Parse tells the kinds apart by which
    // pointer is not null.
    m_options.push_back({name, &target, nullptr});
    return *this;
}

COptions& COptions::Path(const std::string& name, std::filesystem::path& target)
{
    m_options.push_back({name, nullptr, nullptr, &target});
    return *this;
}

COptions& COptions::Path(const std::string& name, std::filesystem::path& target, std::string& typed)
{
    m_options.push_back({name, nullptr, nullptr, &target, &typed});
    return *this;
}

COptions& COptions::Flag(const std::string& name, bool& target)
{
    m_options.push_back({name, nullptr, &target});
    return *this;
}

COptions& COptions::Operands(std::vector<std::string>& target)
{
    m_operands = &target;
    return *this;
}

// Names must match whole, dashes included, so "--name=x" does not find "--name". If a name was
// registered twice, the first one wins.
const COptions::SOption* COptions::Find(std::string_view name) const
{
    for (const SOption& option : m_options)
        if (option.name == name)
            return &option;
    return nullptr;
}

std::optional<int> COptions::Parse(const std::vector<std::string>& arguments) const
{
    // Help is looked for in a pass of its own, before any target is written, so it wins over
    // errors elsewhere on the line and even where an option's value would stand. After "--" it is
    // an ordinary operand.
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (IsHelpOption(argument))
            return PrintUsage(m_usage);
    }
    bool options = true;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (options && argument == "--") {
            options = false;
            continue;
        }
        // A lone "-" is an operand, while "-5" is looked up as an option.
        if (options && argument.size() > 1 && argument.front() == '-') {
            const SOption* option = Find(argument);
            if (option == nullptr)
                return Fail("unknown option " + argument);
            if (option->flag != nullptr) {
                *option->flag = true;
                continue;
            }
            // "--folder --user NAME" lacks the folder; a value never starts with "--".
            if (i + 1 >= arguments.size() || arguments[i + 1].rfind("--", 0) == 0)
                return Fail("the option " + argument + " needs a value");
            // Moves past the value so that it is not read as an argument again. A value with a
            // single dash, such as "-x", is accepted.
            const std::string& value = arguments[++i];
            if (option->path == nullptr) {
                *option->value = value;
                continue;
            }
            if (option->typed != nullptr)
                *option->typed = value;
            // An empty value skips the conversion and leaves ec clear; the error code form reports
            // a failure as a usage error instead of throwing.
            std::error_code ec;
            *option->path = value.empty() ? std::filesystem::path() : std::filesystem::absolute(value, ec);
            if (ec)
                return Fail("the working folder is unknown: " + ec.message());
            continue;
        }
        if (m_operands == nullptr)
            return Fail("unexpected argument " + argument);
        // Operands may stand between options and are appended, so whatever the vector already held
        // stays in front.
        m_operands->push_back(argument);
    }
    return std::nullopt;
}

int COptions::Fail(std::string_view error) const
{
    return PrintUsageError(m_program, error, m_usage);
}

} // namespace platform

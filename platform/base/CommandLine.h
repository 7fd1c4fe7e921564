// A program's command line: --help, unknown options and missing values answered alike by every program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The exit status of a command line the program does not take.
inline constexpr int kExitUsage = 2;

// True for "--help".
bool IsHelpOption(std::string_view argument);

// The usage on standard output; answers 0, the status after --help.
int PrintUsage(std::string_view usage);
// "program: error" and the usage on standard error; answers kExitUsage.
int PrintUsageError(std::string_view program, std::string_view error, std::string_view usage);

// Options "--name VALUE" and flags "--name" of a tool, and its operands (the
// arguments that are no options; "--" ends the options). Parsing only reads
// the arguments: a program that ends on its command line has done nothing.
class COptions {
public:
    COptions(std::string program, std::string usage);

    // "--name VALUE": the value (which does not start with "--") into the
    // target; the last one given counts.
    COptions& Value(const std::string& name, std::string& target);
    // "--name PATH": as Value, the path taken from the working folder (made
    // absolute) once, so that nothing the program does with it later depends
    // on where it runs or on the folder it is joined to; an empty value stays empty.
    COptions& Path(const std::string& name, std::filesystem::path& target);
    // As Path, and the value as the user typed it into typed, for the texts
    // that tell the user what the program did there.
    COptions& Path(const std::string& name, std::filesystem::path& target, std::string& typed);
    // "--name": sets the target.
    COptions& Flag(const std::string& name, bool& target);
    // The operands, in order. Without it, an operand is an error.
    COptions& Operands(std::vector<std::string>& target);

    // The arguments after the program's name. nullopt: the program goes on;
    // else the status it ends with, the usage printed: 0 after --help,
    // kExitUsage after an unknown option, an option without its value or an
    // operand it does not take (the targets may then be partly set).
    std::optional<int> Parse(const std::vector<std::string>& arguments) const;
    // The program's own check of the options failed: PrintUsageError.
    int Fail(std::string_view error) const;

    const std::string& GetUsage() const { return m_usage; }

private:
    struct SOption {
        std::string name;
        std::string* value{nullptr};
        bool* flag{nullptr};
        std::filesystem::path* path{nullptr};
        std::string* typed{nullptr};
    };
    const SOption* Find(std::string_view name) const;

    std::string m_program;
    std::string m_usage;
    std::vector<SOption> m_options;
    std::vector<std::string>* m_operands{nullptr};
};

} // namespace platform

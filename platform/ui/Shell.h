// The shell: opening files and web or mail addresses with the desktop's programs, and starting programs of the suite.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::ui {

class CWnd;

// Kinds of targets that ShellOpen takes, or-ed together.
namespace shell {
inline constexpr unsigned File = 1u << 0; // an existing file (or folder)
inline constexpr unsigned Web = 1u << 1;  // an http:// or https:// address
inline constexpr unsigned Mail = 1u << 2; // a mailto: address
inline constexpr unsigned Any = File | Web | Mail;
} // namespace shell

// The kind of target a text names: shell::Web or shell::Mail for an address of
// that scheme (letter case ignored) with something after it and no control
// characters, shell::File for an existing file, 0 for anything else.
unsigned ShellTargetKind(const std::string& target);

// Opens the target (Windows-1252) with the desktop's program for it: xdg-open
// with the target as its one argument. A target that is not of an accepted
// kind is refused; a refusal, a failed start or a failure that xdg-open
// reports (later, as it ends) is shown to the user in a message box. Answers
// whether the opener was started.
bool ShellOpen(CWnd* owner, const std::string& target, unsigned accepted = shell::Any);

// Starts a program with its arguments, as a list and never through a shell,
// without waiting for it; a failed start is shown to the user. Answers whether
// it started.
bool StartProgram(CWnd* owner, const std::filesystem::path& program, const std::vector<std::string>& arguments);

} // namespace platform::ui

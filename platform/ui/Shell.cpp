// Opening targets with xdg-open and starting programs, with their failures shown.
#include "platform/ui/Shell.h"

#include "platform/base/Cp1252.h"
#include "platform/base/Process.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Text.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <system_error>

namespace platform::ui {

namespace {

// Sorts a target text into web address, mail address or existing file, starts xdg-open on a target
// of an accepted kind, and shows failures in message boxes. ShellOpen asks ShellTargetKind first,
// so a refused target does not reach xdg-open. Failures come at two times: a failed start is
// caught and shown at once, with false as the answer, while an opener that ends badly is reported
// from the callback after ShellOpen has returned true. HasScheme expects its scheme in lower case,
// because only the target's letters are lowered.
bool HasScheme(const std::string& target, const std::string& scheme)
{
    if (target.size() <= scheme.size())
        return false;
    return std::equal(scheme.begin(), scheme.end(), target.begin(),
                      [](char s, char t) { return s == std::tolower(static_cast<unsigned char>(t)); });
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

} // namespace

unsigned ShellTargetKind(const std::string& target)
{
    // A byte below 0x20 or equal to 0x7F refuses the whole text; bytes from 0x80 up pass, because
    // the cast to unsigned keeps them from counting as negative.
    if (target.empty() || std::any_of(target.begin(), target.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        }))
        return 0;
    if (HasScheme(target, "http://") || HasScheme(target, "https://"))
        return shell::Web;
    if (HasScheme(target, "mailto:"))
        return shell::Mail;
    // A file: never one that xdg-open could take for an option or an address.
    if (target.front() == '-' || target.find("://") != std::string::npos)
        return 0;
    // With the error_code overload, a path that cannot be examined counts as not existing instead
    // of throwing.
    std::error_code error;
    return std::filesystem::exists(std::filesystem::path(Cp1252ToUtf8(target)), error) ? shell::File : 0u;
}

bool ShellOpen(CWnd* owner, const std::string& target, unsigned accepted)
{
    // A kind of 0 shares no bit with any mask, so an unrecognised target is refused whatever the
    // caller accepts.
    if ((ShellTargetKind(target) & accepted) == 0) {
        MessageBox(owner,
                   "Cannot open " + Quoted(target) +
                       ((accepted & shell::Web) != 0 ? ": it is neither an existing file nor a web address."
                                                     : ": the file does not exist."),
                   {}, MB_OK | MB_ICONSTOP);
        return false;
    }
    try {
        platform::StartProgram("xdg-open", {Cp1252ToUtf8(target)}, [target](const CProgramResult& result) {
            if (result.Succeeded() || QCoreApplication::instance() == nullptr)
                return;
            // Told on the user-interface thread, as the opener ends.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [target, result] {
                    const std::string how = result.m_signal != 0 ? "was ended by signal " + std::to_string(result.m_signal)
                                                                 : "ended with status " + std::to_string(result.m_exitStatus);
                    MessageBox(nullptr, "Cannot open " + Quoted(target) + ": xdg-open " + how + ".", {}, MB_OK | MB_ICONSTOP);
                },
                Qt::QueuedConnection);
        });
    } catch (const CProgramError& error) {
        MessageBox(owner, "Cannot open " + Quoted(target) + ": " + error.what(), {}, MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

bool StartProgram(CWnd* owner, const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    try {
        platform::StartProgram(program, arguments);
    } catch (const CProgramError& error) {
        MessageBox(owner, error.what(), {}, MB_OK | MB_ICONSTOP);
        return false;
    }
    return true;
}

} // namespace platform::ui

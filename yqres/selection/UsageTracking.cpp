// Usage tracking: the account from an owner-only file, the call with bound values on a bounded worker.
#include "yqres/selection/UsageTracking.h"

#include "platform/base/ConfigFolder.h"
#include "platform/base/InputFile.h"
#include "platform/db/Connection.h"
#include "platform/db/ServiceDirectory.h"
#include "platform/db/Statement.h"
#include "platform/ui/WinApp.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/OTLLogin.h"
#include "yqres/files/TrackingAccount.h"

#include <cstdint>
#include <future>
#include <iomanip>
#include <locale>
#include <memory>
#include <sstream>
#include <thread>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yqres {
namespace {

// Reports one use of a program to a database by calling a stored procedure. The entry point for a
// main frame finds an account in a configuration file, completes its service name and passes it on
// with the program name. The second function looks the service up, copies what is needed and runs
// log-on, call and commit on a detached thread, waiting only a limited time for the result.
// Failures come back as -1 rather than as exceptions, so closing a program is not disturbed by
// them.
constexpr const char* kTrackingCall = "call www_user.OracleTracker.counter( :APP<char[256]> , :INFO<char[1024]> )";
// Shorter than the 5 seconds the main frame waits, so an unreachable server can normally be given
// up within that wait.
constexpr int kConnectTimeoutSeconds = 3;
constexpr std::chrono::seconds kMainFrameWait{5};
// The account file holds three short lines.
constexpr std::uint64_t kMaxTrackingFileBytes = 64 * 1024;

std::string ProcessUserName()
{
    // Uses the effective user, the same identity the account file's owner is compared with. A user
    // without a password entry yields an empty name.
    if (const passwd* pw = ::getpwuid(::geteuid()); pw != nullptr && pw->pw_name != nullptr)
        return pw->pw_name;
    return {};
}

} // namespace

std::optional<CLoginValues> ReadTrackingAccount(const std::filesystem::path& file)
{
    struct stat status {};
    // stat follows symbolic links, so the type, mode and owner checked are those of the target.
    if (::stat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    // Any permission bit for group or others rules the file out, not just reading: mode 0600
    // passes, while 0640 leaves 040 and is refused.
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0 || status.st_uid != ::geteuid())
        return std::nullopt;
    std::string text;
    try {
        text = platform::ReadTextFile(file, kMaxTrackingFileBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    // Copied straight from the text into the account: no other copy of the password is made.
    const STrackingAccountText values = ParseTrackingAccount(text);
    CLoginValues account;
    account.user.assign(values.user);
    account.password.assign(values.password);
    account.service.assign(values.service);
    // The wipe must follow the three assignments, which still read from this text.
    WipeText(text);
    // An empty service is accepted here, since the main frame's call fills it in.
    if (account.user.empty() || account.password.empty())
        return std::nullopt;
    return account;
}

std::optional<CLoginValues> FindTrackingAccount()
{
    std::vector<std::filesystem::path> folders{platform::UserConfigFolder()};
    for (const std::filesystem::path& folder : platform::SystemConfigFolders())
        folders.push_back(folder);
    // The user's folder comes first and the first usable account wins. A file that is refused or
    // incomplete does not end the search.
    for (const std::filesystem::path& folder : folders)
        if (std::optional<CLoginValues> account = ReadTrackingAccount(folder / kTrackingFile))
            return account;
    return std::nullopt;
}

std::pair<std::string, std::string> TrackingArguments(const std::string& program, const std::string& user,
                                                      const std::tm& localTime)
{
    std::ostringstream time;
    // The classic locale keeps AM and PM independent of the program's locale. 14:07:09 becomes
    // "02:07:09 PM", and five past midnight "12:05:00 AM".
    time.imbue(std::locale::classic());
    time << std::put_time(&localTime, "%m/%d/%Y %I:%M:%S %p");
    return {"Track Application: " + program, program + "|" + user + "|" + time.str() + "\n"};
}

std::string ServiceText(const platform::db::CService& service, int connectTimeoutSeconds)
{
    using platform::db::Backend;
    std::string text = "[" + service.name + "]\n";
    if (service.backend == Backend::Sqlite)
        return text + "backend = sqlite\nlocation = " + service.location.string() + "\n";
    text += "backend = postgresql\n";
    bool hasTimeout = false;
    for (const auto& [key, value] : service.parameters) {
        text += key + " = " + value + "\n";
        // A timeout the service already has is kept, whatever its value; the given one is added
        // only when the key is absent.
        hasTimeout = hasTimeout || key == "connect_timeout";
    }
    if (!hasTimeout && connectTimeoutSeconds > 0)
        text += "connect_timeout = " + std::to_string(connectTimeoutSeconds) + "\n";
    return text;
}

int TrackApplicationUsage(const std::string& program, const CLoginValues& account,
                          const platform::db::CServiceDirectory& services, std::chrono::milliseconds wait)
{
    try {
        const std::optional<platform::db::CService> service = services.Find(account.service);
        if (!service)
            return -1;
        // The worker owns copies of everything it uses: it may outlive this call.
        auto directory = std::make_shared<platform::db::CServiceDirectory>();
        // Passing the service through text allows the timeout to be added without touching the
        // caller's directory.
        directory->AddText(ServiceText(*service, kConnectTimeoutSeconds), {}, "tracking");
        std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        // Built before the thread starts, so the time recorded is that of the call and not of a
        // slow log-on.
        auto arguments = std::make_shared<std::pair<std::string, std::string>>(
            TrackingArguments(program, ProcessUserName(), local));
        auto values = std::make_shared<CLoginValues>(account);
        std::packaged_task<int()> task([directory, arguments, values]() -> int {
            try {
                platform::db::CConnection connection;
                const platform::db::CLogonResult logon =
                    connection.Logon(values->user, values->password, values->service, *directory);
                // Cleared before the result is examined, so a refused log-on drops the worker's
                // copy of the credentials too.
                values->Clear();
                if (!logon.HasSession())
                    return -1;
                platform::db::CStatement call(connection, kTrackingCall);
                // The values are bound in the order of the placeholders, :APP first and then
                // :INFO.
                call.Bind(arguments->first).Bind(arguments->second).Execute();
                connection.Commit();
                connection.Logoff();
                return 0;
            } catch (...) {
                return -1;
            }
        });
        // The future has to be taken before the task is moved into the thread.
        std::future<int> done = task.get_future();
        // Unlike one from std::async, this future does not block when destroyed, so returning
        // after a timeout really leaves the worker behind.
        std::thread(std::move(task)).detach();
        // Here -1 means only that no result arrived in time; the worker may still complete the
        // call.
        if (done.wait_for(wait) != std::future_status::ready)
            return -1;
        return done.get();
    } catch (...) {
        return -1;
    }
}

int TrackApplicationUsage(platform::ui::CWnd* /*mainFrame*/)
{
    try {
        std::optional<CLoginValues> account = FindTrackingAccount();
        if (!account)
            return -1;
        if (account->service.empty())
            account->service = COTLLogin().GetTns();
        platform::ui::CWinApp* app = platform::ui::AfxGetApp();
        const std::string program = app != nullptr ? app->GetProgramName() : std::string{};
        return TrackApplicationUsage(program, *account, platform::db::CServiceDirectory::FromConfiguration(),
                                     kMainFrameWait);
    } catch (...) {
        return -1;
    }
}

void TrackUsageOnClose(platform::ui::CWnd* mainFrame, bool closing, bool& tracked)
{
    if (!closing || tracked || IsDataEntryMarkerMissing())
        return;
    // Set before the call, so a failed attempt is not repeated on a later close.
    tracked = true;
    TrackApplicationUsage(mainFrame);
}

} // namespace yqres

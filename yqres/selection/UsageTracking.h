// The usage-tracking call a program's main frame makes when it closes on a data-entry workstation.
#pragma once

#include "yqres/selection/LoginValues.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace platform::db {
class CServiceDirectory;
struct CService;
} // namespace platform::db

namespace platform::ui {
class CWnd;
}

namespace yqres {

// The tracking account lives in the file "tracking.ini" of the configuration
// folder (the user's, then the machine-wide ones): "user = ...", "password =
// ..." and optionally "service = ...". A file that its group or others may
// read, or that belongs to another user, is not used.
inline constexpr const char* kTrackingFile = "tracking.ini";
std::optional<CLoginValues> ReadTrackingAccount(const std::filesystem::path& file);
std::optional<CLoginValues> FindTrackingAccount();

// The two values of the tracking call: "Track Application: " and the program;
// the program, the user and the local time ("%m/%d/%Y %I:%M:%S %p") joined by
// "|", with a line break at the end.
std::pair<std::string, std::string> TrackingArguments(const std::string& program, const std::string& user,
                                                      const std::tm& localTime);

// The services text of one service ("[NAME]" and its keys), as the services
// file holds it; for a PostgreSQL service with "connect_timeout" set to the
// seconds given when it has none (0: unchanged).
std::string ServiceText(const platform::db::CService& service, int connectTimeoutSeconds = 0);

// Logs on as the account to its service, calls the tracking procedure with the
// two values bound and commits, on a worker thread. Waits at most `wait` for
// it: 0 after a completed call, -1 after a failure or when the worker still
// runs (it ends on its own: the log-on has a connect timeout of a few
// seconds). Nothing is shown, logged or thrown.
int TrackApplicationUsage(const std::string& program, const CLoginValues& account,
                          const platform::db::CServiceDirectory& services, std::chrono::milliseconds wait);

// The call of a program's main frame (which is not used): the application's
// name, the user of the process, the local time and the tracking account;
// without an account no call is made (-1).
int TrackApplicationUsage(platform::ui::CWnd* mainFrame);

// The call of a main frame from its OnClose, after the framework's close:
// when the frame is really closing, only once (tracked remembers it), and only
// on a data-entry workstation (its marker present). The tracking runs at
// close rather than when the frame's objects go.
void TrackUsageOnClose(platform::ui::CWnd* mainFrame, bool closing, bool& tracked);

} // namespace yqres

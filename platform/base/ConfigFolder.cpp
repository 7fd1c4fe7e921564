// The suite's folders for configuration and data, after the XDG base directory rules.
#include "platform/base/ConfigFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr const char* kSuiteFolder = "ZORVA Vazuderizuzuroz";

std::filesystem::path HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/";
}

// The variable's folder when it names an absolute path (relative ones are to be
// ignored), else the home folder followed by the fallback.
std::filesystem::path BaseFolder(const char* variable, const char* fallback)
{
    if (const char* value = std::getenv(variable); value && *value == '/')
        return value;
    return HomeFolder() / fallback;
}

} // namespace

std::filesystem::path UserConfigFolder()
{
    return BaseFolder("XDG_CONFIG_HOME", ".config") / kSuiteFolder;
}

std::filesystem::path SystemConfigFolder()
{
    return std::filesystem::path("/etc/xdg") / kSuiteFolder;
}

std::filesystem::path UserDataFolder()
{
    return BaseFolder("XDG_DATA_HOME", ".local/share") / kSuiteFolder;
}

} // namespace platform

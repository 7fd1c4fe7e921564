// The suite's folders for configuration and data, after the XDG base directory rules.
#include "platform/base/ConfigFolder.h"

#include <cstdlib>
#include <string_view>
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

std::vector<std::filesystem::path> SystemConfigFolders()
{
    const char* dirs = std::getenv("XDG_CONFIG_DIRS");
    std::string_view list = dirs != nullptr && *dirs != '\0' ? dirs : "/etc/xdg";
    std::vector<std::filesystem::path> folders;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view dir = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        if (!dir.empty() && dir.front() == '/')
            folders.push_back(std::filesystem::path(dir) / kSuiteFolder);
    }
    return folders;
}

std::filesystem::path UserDataFolder()
{
    return BaseFolder("XDG_DATA_HOME", ".local/share") / kSuiteFolder;
}

} // namespace platform

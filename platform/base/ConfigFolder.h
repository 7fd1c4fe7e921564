// The suite's folders for configuration and data: per user and machine-wide.
#pragma once

#include <filesystem>
#include <vector>

namespace platform {

// The folder "ZORVA Vazuderizuzuroz" in the user's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config).
std::filesystem::path UserConfigFolder();

// The folders "ZORVA Vazuderizuzuroz" in the system configuration folders
// ($XDG_CONFIG_DIRS, by default /etc/xdg), most important first.
std::vector<std::filesystem::path> SystemConfigFolders();

// The folder "ZORVA Vazuderizuzuroz" in the user's data folder ($XDG_DATA_HOME,
// by default ~/.local/share).
std::filesystem::path UserDataFolder();

} // namespace platform

// The suite's folders for configuration and data: per user and machine-wide.
#pragma once

#include <filesystem>

namespace platform {

// The folder "ZORVA Vazuderizuzuroz" in the user's configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config).
std::filesystem::path UserConfigFolder();

// The folder "ZORVA Vazuderizuzuroz" in the system configuration folder (/etc/xdg).
std::filesystem::path SystemConfigFolder();

// The folder "ZORVA Vazuderizuzuroz" in the user's data folder ($XDG_DATA_HOME,
// by default ~/.local/share).
std::filesystem::path UserDataFolder();

} // namespace platform

// Fuzz target: any text as a program's profile, read through the profile and its drive map, and
// any path text resolved through that map; a value written reads back as it was.
#include "platform/base/DriveMap.h"
#include "platform/base/FileIO.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A configuration folder of this process's own, for the profile file.
const fs::path& ConfigFolder()
{
    // Removed with everything in it when the process ends.
    static const platform::test::STempDir temporary("profile-fuzz");
    static const fs::path folder = [] {
        const fs::path& made = temporary.path;
        fs::create_directories(made / "ZORVA Vazuderizuzuroz");
        ::setenv("XDG_CONFIG_HOME", made.c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (made / "none").c_str(), 1);
        return made;
    }();
    return folder;
}

bool IsPlainAscii(const std::string& text)
{
    for (const char c : text)
        if (c < ' ' || c > '~')
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The profile's text, then after a NUL the path text to resolve.
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t nul = input.find('\0');
    const std::string text = input.substr(0, nul);
    const std::string path = nul == std::string::npos ? std::string() : input.substr(nul + 1);
    std::ofstream(ConfigFolder() / "ZORVA Vazuderizuzuroz" / "Fuzz.ini", std::ios::binary | std::ios::trunc) << text;

    const platform::CProfile profile("Fuzz");
    (void)profile.GetProfileString("WebService", "Address");
    (void)profile.GetProfileInt("Settings", "Count", 7);
    (void)profile.HasProfileValue("Drives", "Q");
    (void)profile.GetProfileString("Section", "");
    const platform::CDriveMap drives = platform::CDriveMap::FromProfile(profile);
    if (const std::optional<fs::path> resolved = drives.Resolve(path)) {
        // A resolved path lies in the letter's folder.
        const std::string folder = drives.GetFolder(path[0])->string();
        if (resolved->string().compare(0, folder.size(), folder) != 0)
            std::abort();
    }
    (void)drives.ToLocalPath(path);

    // What is written reads back, whatever the file held before.
    if (IsPlainAscii(path) && path.find_first_of("=[]") == std::string::npos && !path.empty() &&
        path.find_first_not_of(' ') != std::string::npos && path.front() != ' ' && path.back() != ' ' &&
        path.front() != ';' && path.front() != '#') {
        platform::CProfile writable("Fuzz");
        try {
            writable.WriteProfileString("Fuzzed", path, path);
        } catch (const std::invalid_argument&) {
            return 0;
        }
        if (writable.GetProfileString("Fuzzed", path) != path)
            std::abort();
    }
    return 0;
}

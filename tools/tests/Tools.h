// The sample-data tools as their tests start them: from the build's program folder.
#pragma once

#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace yq::tools::test {

inline std::filesystem::path Tool(const std::string& name)
{
    const char* bin = std::getenv("YQ_BIN_DIR");
    return std::filesystem::path(bin != nullptr ? bin : ".") / name;
}

inline std::vector<std::string> Sorted(std::vector<std::string> names)
{
    std::sort(names.begin(), names.end());
    return names;
}

// Long enough for a tool's run on a slow machine.
inline constexpr auto kTimeout = std::chrono::seconds(120);

// Every entry below the folder, sorted.
inline std::vector<std::string> Listing(const std::filesystem::path& folder)
{
    return Sorted(platform::test::FolderContents(folder));
}

// Staging folders below the folder, links (another user's) not counted.
inline std::vector<std::string> StagingsBelow(const std::filesystem::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename().string().find(".staging-") != std::string::npos && !entry.is_symlink())
            found.push_back(entry.path().lexically_relative(folder).string());
    return found;
}

inline constexpr const char* kStrace = "/usr/bin/strace";

inline bool HasStrace()
{
    return ::access(kStrace, X_OK) == 0;
}

// The path as the tools' messages quote it.
inline std::string InQuotes(const std::filesystem::path& path)
{
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

inline std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The tool run with its arguments, started by the wrapper's command line
// where one is given (strace, unshare, ...). Under a wrapper the sanitizers'
// leak check is off: it cannot work under ptrace or without /proc, and those
// runs are about the tool's files.
inline platform::CProgramResult RunTool(const std::string& tool, const std::vector<std::string>& arguments,
                                        const std::string& input, const std::vector<std::string>& wrapper = {})
{
    if (wrapper.empty())
        return platform::RunProgram(Tool(tool), arguments, kTimeout, input);
    const std::string sanitizer = Env("ASAN_OPTIONS");
    std::vector<std::string> command{"ASAN_OPTIONS=" + (sanitizer.empty() ? sanitizer : sanitizer + ":") + "detect_leaks=0"};
    command.insert(command.end(), wrapper.begin(), wrapper.end());
    command.push_back(Tool(tool).string());
    command.insert(command.end(), arguments.begin(), arguments.end());
    return platform::RunProgram("/usr/bin/env", command, kTimeout, input);
}

} // namespace yq::tools::test

// Inflating a download through Vostrane: a private work folder held open, the program started in it by argument list and waited for.
#include "yq/agents/DecompressDownload.h"

#include "platform/base/FileIO.h"
#include "platform/base/InputFile.h"
#include "platform/base/Process.h"
#include "platform/base/TempFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace yq {

namespace {

const char kFailed[] = "The download could not be inflated: ";

std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// The folder of the work file path opened as the drive map opens it (beneath its drive for a drive path), and in
// prefix the name that the work folder and the file in it begin with.
platform::CTempFolder WorkFolder(const std::string& workFile, const platform::CDriveMap& drives, std::string& prefix)
{
    std::error_code error;
    std::optional<platform::SOpenedPath> place = drives.OpenFolderOf(workFile, prefix, error);
    if (!place) {
        const std::optional<std::filesystem::path> local = drives.ToLocalPath(workFile);
        const std::string shown = (local ? local->string() : platform::CDriveMap::ShownPath(workFile)) + "-XXXXXX";
        const std::string why = error == std::errc::cross_device_link
                                    ? "it leads out of the folder of drive " + workFile.substr(0, 2) + " through a link"
                                    : error.message();
        throw platform::CFileError("Cannot create \"" + shown + "\": " + why);
    }
    return platform::CTempFolder(std::move(place->handle), place->path, prefix);
}

} // namespace

void DecompressDownload(const std::string& compressed, std::string& output, const std::string& workFile,
                        const CInflateSettings& settings, const platform::CDriveMap& drives)
{
    try {
        const std::string file =
            workFile.empty() ? (platform::PrivateTempFolder() / "vostrane_temp").string() : workFile;
        // The folder is new: no output of an earlier run can pass for this one's. What is written and read in it
        // goes through its descriptor, and Vostrane works in it by relative names: a link put at its path, or at
        // the path of a folder above it, leads nowhere.
        std::string prefix;
        const platform::CTempFolder folder = WorkFolder(file, drives, prefix);
        platform::CTempFile input(folder.Duplicate(), folder.GetPath(), prefix);
        input.Write(compressed);
        input.Close();
        const std::string name = input.GetPath().filename().string();
        const std::string inflatedName = name + "1";

        const std::uint64_t limit = platform::net::InflationLimit(compressed.size(), settings.m_maxInflatedBytes);
        const std::filesystem::path program = platform::ProgramPath("Vostrane.exe", settings.m_programFolder);
        const platform::CProgramResult result =
            platform::RunProgram(program, {"--max-bytes=" + std::to_string(limit), "./" + name}, settings.m_timeout,
                                 {}, folder.GetDescriptor());
        if (!result.Succeeded()) {
            const std::string how = result.m_signal != 0 ? "was stopped by signal " + std::to_string(result.m_signal)
                                                         : "ended with exit status " + std::to_string(result.m_exitStatus);
            // Vostrane names the files by the relative names it was given; the user reads where they are.
            std::string said = Trimmed(result.m_output);
            const std::string relative = "./" + name;
            const std::string shown = (folder.GetPath() / name).string();
            for (std::size_t at = said.find(relative); at != std::string::npos; at = said.find(relative, at + shown.size()))
                said.replace(at, relative.size(), shown);
            throw std::logic_error("Vostrane " + how + (said.empty() ? std::string() : ": " + said));
        }
        // The inflated file itself, opened as the file readers open theirs, never where a link of that name leads.
        platform::CFileHandle inflated(
            ::openat(folder.GetDescriptor(), inflatedName.c_str(), platform::CInputFile::OpenFlags() | O_NOFOLLOW));
        const int openError = inflated ? 0 : errno;
        if (openError == ENOENT)
            throw std::logic_error("Vostrane wrote no inflated file");
        const std::filesystem::path shown = folder.GetPath() / inflatedName;
        if (!inflated)
            throw platform::CFileError("Cannot open \"" + shown.string() + "\": " +
                                       (openError == ELOOP ? std::string("it is a link") : std::strerror(openError)));
        // Read into one buffer of the file's size: the text is held once on its way to the reader.
        std::string text = platform::ReadRegularFile(std::move(inflated), shown, limit);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        output.swap(text);
    } catch (const std::exception& e) {
        throw std::logic_error(kFailed + std::string(e.what()));
    }
}

} // namespace yq

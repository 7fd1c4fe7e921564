// Inflating the compressed test lists and test texts of the web service through the Vostrane program.
#pragma once

#include "platform/base/DriveMap.h"
#include "platform/net/DownloadLimits.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace yq {

struct CInflateSettings {
    // The folder Vostrane is installed in; empty: the running program's own.
    std::filesystem::path m_programFolder;
    // How long Vostrane may take before it is stopped and the inflation fails.
    std::chrono::milliseconds m_timeout{30'000};
    // The most bytes any download may inflate to. Within this, each may inflate
    // to the floor that no real list reaches, or to its own size times the
    // ratio where that is more (platform::net::InflationLimit); Vostrane
    // refuses more.
    std::uint64_t m_maxInflatedBytes{platform::net::kDefaultMaxInflatedBytes};
};

// Makes a new private folder named after the work file path (its name
// followed by "-" and six random characters, in its folder; "vostrane_temp" in
// the private temporary folder when the path is empty), writes the compressed
// bytes to a new file P in it, starts Vostrane from the install folder in that
// folder on P's name with the download's limit, waits for its end and takes
// the inflated text from P followed by "1", at most the limit, without its CR
// characters. The work file path is a path text of the program, its folder
// opened through the drive map (beneath its drive for a drive path, "T:\tmp\vostrane_temp"),
// and everything in the work folder is made, read and removed through the
// folder's descriptor: a link put at the path of the work folder or of a folder
// above it leads nowhere, and the inflated file is read only where it is no link.
// The folder goes with everything in it whatever happens, also what a
// Vostrane that had to be stopped left, and only while it is the folder made.
// Throws std::logic_error with the text the user sees when a file cannot be
// written or read, Vostrane cannot be started, does not end in time, fails
// (the inflated text passes the limit, for one) or leaves no output; the
// output text is then unchanged.
void DecompressDownload(const std::string& compressed, std::string& output, const std::string& workFile,
                        const CInflateSettings& settings = {}, const platform::CDriveMap& drives = {});

} // namespace yq

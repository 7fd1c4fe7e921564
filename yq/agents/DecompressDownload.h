// Inflating the compressed test lists and test texts of the web service through the Vostrane program.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

namespace yq {

struct CInflateSettings {
    // The folder Vostrane is installed in; empty: the running program's own.
    std::filesystem::path m_programFolder;
    // How long Vostrane may take before it is stopped and the inflation fails.
    std::chrono::milliseconds m_timeout{30'000};
};

// Writes the compressed bytes to a new private file P named after the work
// file path (its name followed by "-" and six random characters, in its
// folder; "vostrane_temp" in the private temporary folder when the path is
// empty), starts Vostrane on P from the install folder, waits for its end and
// takes the inflated text from P followed by "1", without its CR characters.
// Both files are removed whatever happens. Throws std::logic_error with the
// text the user sees when a file cannot be written or read, Vostrane cannot
// be started, does not end in time, fails or leaves no output; the output
// text is then unchanged.
void DecompressDownload(const std::string& compressed, std::string& output, const std::string& workFile,
                        const CInflateSettings& settings = {});

} // namespace yq

// Inflating a download through Vostrane: a private work folder, the program started by argument list and waited for.
#include "yq/agents/DecompressDownload.h"

#include "platform/base/FileIO.h"
#include "platform/base/InputFile.h"
#include "platform/base/Process.h"
#include "platform/base/TempFile.h"

#include <algorithm>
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

} // namespace

void DecompressDownload(const std::string& compressed, std::string& output, const std::string& workFile,
                        const CInflateSettings& settings)
{
    try {
        const std::filesystem::path prefix =
            workFile.empty() ? platform::PrivateTempFolder() / "vostrane_temp" : std::filesystem::path(workFile);
        // The folder is new: no output of an earlier run can pass for this one's.
        const platform::CTempFolder folder(prefix);
        platform::CTempFile input(folder.GetPath() / prefix.filename());
        input.Write(compressed);
        input.Close();
        const std::filesystem::path inflated = input.GetPath().string() + "1";

        const std::uint64_t limit = platform::net::InflationLimit(compressed.size(), settings.m_maxInflatedBytes);
        const std::filesystem::path program = platform::ProgramPath("Vostrane.exe", settings.m_programFolder);
        const platform::CProgramResult result = platform::RunProgram(
            program, {"--max-bytes=" + std::to_string(limit), input.GetPath().string()}, settings.m_timeout);
        if (!result.Succeeded()) {
            const std::string how = result.m_signal != 0 ? "was stopped by signal " + std::to_string(result.m_signal)
                                                         : "ended with exit status " + std::to_string(result.m_exitStatus);
            const std::string said = Trimmed(result.m_output);
            throw std::logic_error("Vostrane " + how + (said.empty() ? std::string() : ": " + said));
        }
        if (!std::filesystem::is_regular_file(inflated))
            throw std::logic_error("Vostrane wrote no inflated file");
        // Read into one buffer of the file's size: the text is held once on its way to the reader.
        std::string text = platform::ReadRegularFile(inflated, limit);
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        output.swap(text);
    } catch (const std::exception& e) {
        throw std::logic_error(kFailed + std::string(e.what()));
    }
}

} // namespace yq

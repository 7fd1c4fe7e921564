// The command line of the programs that the criteria start (Jervaine, Kelvadra): switches, entries and list files.
#pragma once

#include "platform/ui/WinApp.h"

#include <filesystem>
#include <string>
#include <vector>

namespace yqres {

// Replaces the framework's parsing: no shell command is recognised, so the
// program always starts with a new, empty document. Switches ("/X" or "-X",
// any case) are compared whole with the table of switches in its order; after
// none matched, "CRITICAL_VALUE" followed by a number sets the critical value.
// "/L" (alone) makes the next argument a list file, whose non-empty lines
// become entries; every other argument is an entry. Unknown switches and list
// files that cannot be opened are passed over without a message; a list file
// larger than such a file can sensibly be (yqres/files/ListFile.h) is refused
// unread with a message naming it.
class CMyCommandInfo : public platform::ui::CCommandLineInfo {
public:
    void ParseParam(const std::string& param, bool flag, bool last) override;
    std::string GetUsage(const std::string& program) const override;
    // "/L" as the last argument lacks its list file.
    std::string GetMissing() const override;
    // Appends the file's non-empty lines (LF or CR LF ended) to the entries; false when it cannot be read.
    // A file that is refused after it was opened (too large, or failing to read) is told in a message box.
    bool ReadListFile(const std::filesystem::path& file);
    // No entry was collected.
    bool IsEmpty() const { return m_entries.empty(); }
    const std::vector<std::string>& GetEntries() const { return m_entries; }

    bool m_bSaeFiltering{true};
    bool m_bComponents{true};
    bool m_bListFileExpected{false};
    bool m_bOSwitch{false};
    bool m_bLeftSide{true};
    float m_window{36.0f};
    int m_mode{0}; // RES 0, 3D 1, XYZ 2, SFC 3
    int m_filterClass{1000};
    int m_vNumber{10};
    double m_criticalValue{0.0};
    std::string m_criterionName;

private:
    void ParseSwitch(const std::string& text);

    std::vector<std::string> m_entries;
};

} // namespace yqres

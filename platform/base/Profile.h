// The per-program profile: settings kept in an INI file per program, and the machine-wide values.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The profile of one program, "<program>.ini" in the folder "ZORVA Vazuderizuzuroz"
// of the user's configuration folder ($XDG_CONFIG_HOME, by default ~/.config),
// one INI group per section. The unnamed value of a section (an empty entry
// name) is kept under the key "@Default". Machine-wide values are read from the
// same file name in the system configuration folders ($XDG_CONFIG_DIRS, by
// default /etc/xdg); they are never written.
//
// Section and entry names match without regard to case. Texts are Windows-1252
// inside the program and UTF-8 in the file. The file is read at every call, so
// that changes by other programs are seen, and written through a temporary file
// renamed over it: Write and Delete throw CFileError when the file cannot be
// written (the profile is then unchanged), and std::invalid_argument for a name
// or value that an INI line cannot hold (a line break, or "=" and "]" in names).
class CProfile {
public:
    explicit CProfile(std::string programName);

    const std::string& GetProgramName() const { return m_programName; }
    std::filesystem::path GetUserFile() const;
    // The first machine-wide file that exists; empty when there is none.
    std::filesystem::path GetMachineFile() const;

    std::string GetProfileString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;
    // A value that is not a whole number in range gives the default.
    int GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const;
    bool HasProfileValue(const std::string& section, const std::string& entry) const;

    void WriteProfileString(const std::string& section, const std::string& entry, const std::string& value);
    void WriteProfileInt(const std::string& section, const std::string& entry, int value);
    void DeleteProfileValue(const std::string& section, const std::string& entry);
    void DeleteProfileSection(const std::string& section);

    std::string GetMachineString(const std::string& section, const std::string& entry,
                                 const std::string& defaultValue = {}) const;

private:
    std::string m_programName;
};

} // namespace platform

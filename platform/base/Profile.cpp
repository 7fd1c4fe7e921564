// The per-program profile as an INI file, read at every call and written atomically.
#include "platform/base/Profile.h"

#include "platform/base/AsciiText.h"
#include "platform/base/ConfigFolder.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

// Turns profile calls into edits of an INI text. A read goes from Lookup through Load and Parse to
// a list of sections, then FindSection and a scan of the entries. A write or delete loads the same
// list, changes it in memory and replaces the whole file with what Format makes of it. No parsed
// state outlives a call; a CProfile holds just the program name, from which the paths are built.
// Names are turned into UTF-8 before they are compared with the file's, and values are converted
// on the way in and out.
constexpr const char* kDefaultKey = "@Default";
// A profile is a handful of lines; anything this large is not one.
constexpr std::uint64_t kMaxProfileBytes = 16u << 20;

struct Entry {
    std::string key;   // UTF-8, as in the file
    std::string value; // UTF-8, as in the file
};

struct Section {
    std::string name;
    std::vector<Entry> entries;
};

using Ini = std::vector<Section>;

// Folds only A to Z, so "Color" matches "COLOR", while bytes of non-ASCII letters must be equal.
// Names of different length never match.
bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Keeps sections and entries in file order, duplicates included. Comments, lines without "=" and
// lines before the first section are dropped, so they are gone from the file after the next write.
Ini Parse(const std::string& text)
{
    Ini ini;
    for (const std::string_view line : SplitLines(text)) {
        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
            continue;
        if (trimmed.front() == '[' && trimmed.back() == ']') {
            ini.push_back({std::string(trimmed.substr(1, trimmed.size() - 2)), {}});
            continue;
        }
        // The first "=" splits the line: "a = b=c" gives the key "a" and the value " b=c". The
        // value is not trimmed, so its blanks survive a rewrite.
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos || ini.empty())
            continue;
        ini.back().entries.push_back({std::string(Trim(line.substr(0, eq))), std::string(line.substr(eq + 1))});
    }
    return ini;
}

std::string Format(const Ini& ini)
{
    std::string text;
    for (const Section& section : ini) {
        if (!text.empty())
            text += '\n';
        text += '[' + section.name + "]\n";
        for (const Entry& entry : section.entries)
            text += entry.key + '=' + entry.value + '\n';
    }
    return text;
}

// An empty path, as GetMachineFile gives when it finds nothing, and a missing file both count as a
// profile without sections.
Ini Load(const std::filesystem::path& file)
{
    std::error_code error;
    if (file.empty() || !std::filesystem::exists(file, error))
        return {};
    return Parse(ReadFileText(file, kMaxProfileBytes));
}

std::string KeyOf(const std::string& entry)
{
    return entry.empty() ? kDefaultKey : Cp1252ToUtf8(entry);
}

// The first section of that name wins; a repeated one further down is not searched. The pointer
// goes into the vector and is invalid once a section is added or removed.
Section* FindSection(Ini& ini, const std::string& name)
{
    const auto it = std::find_if(ini.begin(), ini.end(), [&](const Section& s) { return SameName(s.name, name); });
    return it == ini.end() ? nullptr : &*it;
}

// An entry "key=" gives an empty string, not nullopt, so callers can tell an empty value from a
// missing one.
std::optional<std::string> Lookup(const std::filesystem::path& file, const std::string& section, const std::string& entry)
{
    Ini ini = Load(file);
    const Section* s = FindSection(ini, Cp1252ToUtf8(section));
    if (s == nullptr)
        return std::nullopt;
    const std::string key = KeyOf(entry);
    // The last line of a key counts, as a hand-edited file with a repeated key means.
    for (auto it = s->entries.rbegin(); it != s->entries.rend(); ++it) {
        if (SameName(it->key, key))
            return Utf8ToCp1252(it->value);
    }
    return std::nullopt;
}

// These characters would make Parse split or read the written line differently. An empty entry
// name passes, since KeyOf replaces it.
void CheckName(const std::string& name, const char* what)
{
    if (name.find_first_of("\r\n=[]") != std::string::npos)
        throw std::invalid_argument(std::string("Invalid profile ") + what + " name \"" + name + "\"");
}

void CheckSection(const std::string& section)
{
    if (section.empty())
        throw std::invalid_argument("Empty profile section name");
    CheckName(section, "section");
}

} // namespace

CProfile::CProfile(std::string programName) : m_programName(std::move(programName))
{
    // Tests the member, as the parameter has been moved from. Without "/" the name stays a single
    // file name inside the configuration folder.
    if (m_programName.empty() || m_programName.find('/') != std::string::npos || m_programName == "." ||
        m_programName == "..")
        throw std::invalid_argument("Invalid program name \"" + m_programName + "\"");
}

std::filesystem::path CProfile::GetUserFile() const
{
    return UserConfigFolder() / (Cp1252ToUtf8(m_programName) + ".ini");
}

// The order of the folders decides. Files are not merged: an entry missing from the first file
// found is not looked for in later folders.
std::filesystem::path CProfile::GetMachineFile() const
{
    for (const std::filesystem::path& folder : SystemConfigFolders()) {
        std::filesystem::path file = folder / (Cp1252ToUtf8(m_programName) + ".ini");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return file;
    }
    return {};
}

std::string CProfile::GetProfileString(const std::string& section, const std::string& entry,
                                       const std::string& defaultValue) const
{
    return Lookup(GetUserFile(), section, entry).value_or(defaultValue);
}

int CProfile::GetProfileInt(const std::string& section, const std::string& entry, int defaultValue) const
{
    const std::optional<std::string> text = Lookup(GetUserFile(), section, entry);
    if (!text)
        return defaultValue;
    const std::string_view digits = Trim(*text);
    int value = 0;
    // The whole trimmed text must be a number: " 42 " gives 42, while "42px", "+5", an empty value
    // and 99999999999 give the default.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? value : defaultValue;
}

bool CProfile::HasProfileValue(const std::string& section, const std::string& entry) const
{
    return Lookup(GetUserFile(), section, entry).has_value();
}

void CProfile::WriteProfileString(const std::string& section, const std::string& entry, const std::string& value)
{
    // All checks come before the file is loaded, so a refused name or value leaves it untouched.
    CheckSection(section);
    CheckName(entry, "entry");
    if (value.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("A profile value cannot hold a line break");
    const std::filesystem::path file = GetUserFile();
    Ini ini = Load(file);
    Section* s = FindSection(ini, Cp1252ToUtf8(section));
    if (s == nullptr) {
        ini.push_back({Cp1252ToUtf8(section), {}});
        // Taken after push_back, which may move the sections.
        s = &ini.back();
    }
    const std::string key = KeyOf(entry);
    // Removes every duplicate before adding one entry at the section's end: "a=1", "b=2" with A
    // set to 3 becomes "b=2", "A=3", in the caller's spelling.
    std::erase_if(s->entries, [&](const Entry& e) { return SameName(e.key, key); });
    s->entries.push_back({key, Cp1252ToUtf8(value)});
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // An existing folder is no error, so the error code is tested and not the returned bool.
    if (error)
        throw CFileError("Cannot create \"" + file.parent_path().string() + "\": " + error.message());
    WriteFileAtomic(file, Format(ini));
}

void CProfile::WriteProfileInt(const std::string& section, const std::string& entry, int value)
{
    WriteProfileString(section, entry, std::to_string(value));
}

void CProfile::DeleteProfileValue(const std::string& section, const std::string& entry)
{
    const std::filesystem::path file = GetUserFile();
    Ini ini = Load(file);
    Section* s = FindSection(ini, Cp1252ToUtf8(section));
    const std::string key = KeyOf(entry);
    // The null test must come first, as the erase uses s. When nothing was removed the file is not
    // rewritten; a section that loses its last entry keeps its header.
    if (s == nullptr || std::erase_if(s->entries, [&](const Entry& e) { return SameName(e.key, key); }) == 0)
        return;
    WriteFileAtomic(file, Format(ini));
}

void CProfile::DeleteProfileSection(const std::string& section)
{
    const std::filesystem::path file = GetUserFile();
    Ini ini = Load(file);
    const std::string name = Cp1252ToUtf8(section);
    // Removes all sections of the name, including repeats that FindSection would not reach.
    if (std::erase_if(ini, [&](const Section& s) { return SameName(s.name, name); }) == 0)
        return;
    WriteFileAtomic(file, Format(ini));
}

std::string CProfile::GetMachineString(const std::string& section, const std::string& entry,
                                       const std::string& defaultValue) const
{
    return Lookup(GetMachineFile(), section, entry).value_or(defaultValue);
}

} // namespace platform

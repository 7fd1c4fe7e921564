// The criteria programs' command line.
#include "yqres/common/MyCommandInfo.h"

#include "platform/base/AsciiText.h"
#include "platform/base/NumberText.h"
#include "platform/ui/MessageBox.h"
#include "yqres/files/ListFile.h"

#include <iterator>
#include <string_view>

namespace yqres {

namespace {

// Turns command line arguments into public option members and a list of entries. Each argument
// enters through ParseParam, which hands flagged ones to ParseSwitch and treats the others as a
// list file or an entry. The two steps share m_bListFileExpected: "/L" sets it, the next unflagged
// argument clears it, and GetMissing reports it if it is still set once parsing is over. Options
// are plain assignments, so a later switch overrides an earlier one that sets the same member.
constexpr std::string_view kCriticalValue = "CRITICAL_VALUE";

// The lambdas capture nothing and so convert to plain function pointers, which lets the whole
// table be constexpr. An entry must reach its target through the parameter.
struct SSwitch {
    std::string_view name;
    void (*apply)(CMyCommandInfo&);
};

// Compared in this order; the first equal entry applies.
constexpr SSwitch kSwitches[] = {
    {"CFC600", [](CMyCommandInfo& c) { c.m_filterClass = 600; }},
    {"CFC60", [](CMyCommandInfo& c) { c.m_filterClass = 60; }},
    {"CFC180", [](CMyCommandInfo& c) { c.m_filterClass = 180; }},
    {"CFC1K", [](CMyCommandInfo& c) { c.m_filterClass = 1000; }},
    {"CFC1000", [](CMyCommandInfo& c) { c.m_filterClass = 1000; }},
    {"NOSAE", [](CMyCommandInfo& c) { c.m_bSaeFiltering = false; }},
    {"XYZ", [](CMyCommandInfo& c) {
         // This switch sets two members, while "3D", "SFC" and "RES" set only the mode. "/XYZ /3D"
         // therefore ends with mode 1 and m_bComponents still true.
         c.m_bComponents = true;
         c.m_mode = 2;
     }},
    {"RESULTANT", [](CMyCommandInfo& c) { c.m_bComponents = false; }},
    {"WIN15", [](CMyCommandInfo& c) { c.m_window = 15.0f; }},
    {"WIN36", [](CMyCommandInfo& c) { c.m_window = 36.0f; }},
    {"NOWIN", [](CMyCommandInfo& c) { c.m_window = 0.0f; }},
    {"SFC", [](CMyCommandInfo& c) { c.m_mode = 3; }},
    {"3D", [](CMyCommandInfo& c) { c.m_mode = 1; }},
    {"RES", [](CMyCommandInfo& c) { c.m_mode = 0; }},
    {"V10", [](CMyCommandInfo& c) { c.m_vNumber = 10; }},
    {"V9", [](CMyCommandInfo& c) { c.m_vNumber = 9; }},
    {"V8", [](CMyCommandInfo& c) { c.m_vNumber = 8; }},
    {"V7", [](CMyCommandInfo& c) { c.m_vNumber = 7; }},
    {"V6", [](CMyCommandInfo& c) { c.m_vNumber = 6; }},
    {"LEFTSIDE", [](CMyCommandInfo& c) { c.m_bLeftSide = true; }},
    {"RIGHTSIDE", [](CMyCommandInfo& c) { c.m_bLeftSide = false; }},
    {"A_HIC", [](CMyCommandInfo& c) { c.m_criterionName = "HIC"; }},
};

} // namespace

void CMyCommandInfo::ParseParam(const std::string& param, bool flag, bool)
{
    if (flag) {
        ParseSwitch(param);
        return;
    }
    // The flag is cleared before the file is read, so a file that fails to load does not make
    // GetMissing complain. A switch in between leaves it set: in "/L /3D a.txt", a.txt is still
    // taken as the list file.
    if (m_bListFileExpected) {
        m_bListFileExpected = false;
        ReadListFile(param);
        return;
    }
    m_entries.push_back(param);
}

std::string CMyCommandInfo::GetUsage(const std::string& program) const
{
    return "Usage: " + program + " [SWITCH...] [ENTRY...] [/L LISTFILE]\n"
           "Starts " + program + " on the entries (channel files or test numbers, also the lines\n"
           "of a list file); without any, it lets the user choose the data. Switches, with \"/\"\n"
           "or \"-\" in any case: /CFC60 /CFC180 /CFC600 /CFC1000 /CFC1K /NOSAE /XYZ /RESULTANT\n"
           "/WIN15 /WIN36 /NOWIN /SFC /3D /RES /V6 ... /V10 /LEFTSIDE /RIGHTSIDE /A_HIC\n"
           "/CRITICAL_VALUE<number>; other switches are passed over.\n"
           "  --help  shows this text.\n";
}

std::string CMyCommandInfo::GetMissing() const
{
    return m_bListFileExpected ? "the option /L needs a list file" : std::string();
}

void CMyCommandInfo::ParseSwitch(const std::string& text)
{
    if (text.empty())
        return;
    if (text == "L" || text == "l") {
        m_bListFileExpected = true;
        return;
    }
    // Any switch beginning with this letter sets the flag, and the text still goes on to the table
    // comparison below.
    if (text[0] == 'O' || text[0] == 'o')
        m_bOSwitch = true;
    const std::string upper = platform::ToUpperAsciiCopy(text);
    for (const SSwitch& s : kSwitches) {
        if (upper == s.name) {
            s.apply(*this);
            return;
        }
    }
    // The number is cut from the original text at the prefix length, which works because
    // upper-casing ASCII keeps the length. "critical_value12.5" leaves "12.5".
    if (upper.starts_with(kCriticalValue))
        m_criticalValue = platform::LeadingDouble(platform::TrimSpace(std::string_view(text).substr(kCriticalValue.size())));
}

bool CMyCommandInfo::ReadListFile(const std::filesystem::path& file)
{
    SListFile list = LoadListFile(file);
    // The refusal text and the read flag are examined separately: a failure without a refusal text
    // returns false silently and leaves the entries as they were.
    if (!list.refusal.empty())
        platform::ui::AfxMessageBox(list.refusal, platform::ui::MB_OK | platform::ui::MB_ICONEXCLAMATION);
    if (!list.read)
        return false;
    // The strings are moved because the list is a local that is dropped afterwards. They go behind
    // the entries already collected, so command line order is kept.
    m_entries.insert(m_entries.end(), std::make_move_iterator(list.entries.begin()),
                     std::make_move_iterator(list.entries.end()));
    return true;
}

} // namespace yqres

// Text, number and folder helpers of the crash-avoidance module.
#include "yq/tca/TcaText.h"

#include "platform/base/DriveMap.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Folder.h"
#include "platform/base/NumberText.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace yq::tca {

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

std::size_t LastSeparator(std::string_view path)
{
    // The test comes before the decrement, so the unsigned index reaches 0 without wrapping and an
    // empty path skips the loop.
    for (std::size_t i = path.size(); i-- > 0;)
        if (IsSeparator(path[i]))
            return i;
    return std::string_view::npos;
}

locale_t CLocale()
{
    // Created once at first use and kept for the whole run. With it TextToDouble reads '.' as the
    // decimal point even when the process locale uses a comma.
    static const locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

} // namespace

std::string IntToText(int value)
{
    return std::to_string(value);
}

std::string DoubleToText(double value)
{
    // %g keeps the text far below 64 characters: 1234567 becomes "1.23457e+06".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string IntToZeroPaddedText(int value, int width)
{
    std::string text = IntToText(value);
    return PadWithZeros(text, width);
}

std::string& PadWithZeros(std::string& text, int width)
{
    // A negative width counts as 0, which empties the text. Cutting drops the end, so "12345" at
    // width 3 becomes "123".
    const std::size_t w = width < 0 ? 0 : static_cast<std::size_t>(width);
    if (text.size() < w)
        text.insert(0, w - text.size(), '0');
    else if (text.size() > w)
        text.resize(w);
    return text;
}

std::string ThreeDigitText(int value)
{
    std::string text = IntToText(value);
    if (value >= 100)
        return text;
    return (value < 10 ? "00" : "0") + text;
}

std::string LetterAndFiveDigits(char letter, int value)
{
    // Checked before padding because PadWithZeros would cut a longer number without notice: 123456
    // would turn into 12345, the number of another test.
    if (value < 1 || value > 99999)
        return {};
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::string text(1, static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    return text + IntToZeroPaddedText(value, 5);
}

int TextToInt(std::string_view text)
{
    return platform::LeadingInt(text);
}

double TextToDouble(std::string_view text)
{
    // A string_view need not end in a null character, which strtod_l relies on to stop, so the
    // text is copied first.
    const std::string copy(text);
    return ::strtod_l(copy.c_str(), nullptr, CLocale());
}

std::string& TrimText(std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return text;
    }
    // A character other than a blank was found above, so find_last_not_of cannot answer npos here.
    text.erase(text.find_last_not_of(' ') + 1);
    text.erase(0, first);
    return text;
}

std::string TrimText(const char* text)
{
    // A null pointer counts as an empty text.
    std::string copy(text ? text : "");
    return TrimText(copy);
}

std::string& ToLowerText(std::string& text)
{
    TrimText(text);
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string& ToUpperText(std::string& text)
{
    TrimText(text);
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool IsIntegerText(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    // Only one '.' is dropped: "12." passes, "12.." fails.
    if (text.back() == '.')
        text.remove_suffix(1);
    // A lone "." is empty by now, and text[0] below needs at least one character.
    if (text.empty())
        return false;
    if (!(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-'))
        return false;
    for (std::size_t i = 1; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

std::string FolderOfPath(std::string_view path)
{
    const std::size_t last = LastSeparator(path);
    return last == std::string_view::npos ? std::string() : std::string(path.substr(0, last + 1));
}

std::string BaseNameOfPath(std::string_view path)
{
    const std::size_t last = LastSeparator(path);
    if (last != std::string_view::npos && last != 0)
        path.remove_prefix(last + 1);
    // Searched after the folder part is removed, so a '.' in a folder name does not count:
    // "d.1/abc" gives an empty text, "d/a.b.c" gives "a.b".
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(0, dot));
}

std::string ExtensionOfPath(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    // A name such as ".uds" has no extension. A name ending in '.' also gives an empty text, so
    // the result does not tell these cases apart.
    if (dot == std::string_view::npos || dot == 0)
        return {};
    return std::string(path.substr(dot + 1));
}

std::vector<std::string> SplitText(std::string_view text, char separator, bool dropTrailingEmpty)
{
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            break;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // At most one empty piece goes: "a,," split at ',' gives "a" and one empty piece. The size
    // check keeps the single empty piece of an empty text, so the result has at least one entry.
    if (dropTrailingEmpty && pieces.size() > 1 && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}

// Adds to total without resetting it, so the caller sets the start value and can chain calls over
// several texts.
int AddTextLength(const std::string& text, int& total)
{
    const int length = static_cast<int>(text.size());
    total += length;
    return length;
}

std::vector<double> SamplesOfLines(std::string_view text)
{
    std::vector<double> samples;
    if (text.empty())
        return samples;
    // One sample for every line break, and one for a last line without one.
    samples.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    // Stopping at the end of the text keeps a final line break from adding a sample: "1\n2\n"
    // gives 1 and 2, while "1\n\n2" gives 1, 0 and 2. A carriage return before the break does no
    // harm, as the number ends there.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        samples.push_back(TextToDouble(text.substr(start, end - start)));
        start = end + 1;
    }
    return samples;
}

void ScaleSamples(std::vector<double>& samples, double factor)
{
    for (double& s : samples)
        s *= factor;
}

namespace {

// Shared by the public listings: accept decides on each file name and gets argument passed through
// unchanged. Entries that are not files are skipped before it is asked.
std::vector<std::string> ListFiles(const std::string& folder, bool (*accept)(const std::string& name, std::string_view),
                                   std::string_view argument, const platform::CDriveMap& drives = platform::CDriveMap())
{
    std::vector<std::string> names;
    if (folder.empty())
        return names;
    std::vector<platform::SFolderEntry> entries;
    try {
        entries = platform::CDriveMap::IsDriveForm(folder) ? drives.ListFolder(folder) : platform::ListFolder(folder);
    } catch (const std::exception&) {
        // A folder that cannot be listed looks to the caller like one without matching files.
        return names;
    }
    for (const platform::SFolderEntry& e : entries)
        if (e.kind == platform::SFolderEntry::EKind::File && accept(e.name, argument))
            names.push_back(e.name);
    return names;
}

bool HasExtension(const std::string& name, std::string_view extension)
{
    std::string ext = ExtensionOfPath(name);
    // Only the extension of the file is lower-cased, so the caller has to pass its own in lower
    // case: "UDS" would match nothing.
    return ToLowerText(ext) == extension;
}

bool IsCurveFile(const std::string& name, std::string_view curveOnly)
{
    // The text serves as a flag, to fit the accept signature: only whether it is empty counts, not
    // what it says.
    if (curveOnly.empty())
        return true;
    std::string ext = ExtensionOfPath(name);
    // Both "run.001" and "run.EV5" pass.
    return IsIntegerText(ext) || ToLowerText(ext) == "ev5";
}

} // namespace

std::vector<std::string> ListFilesWithExtension(const std::string& folder, std::string_view extension)
{
    return ListFiles(folder, HasExtension, extension);
}

std::vector<std::string> ListFilesWithExtension(const std::string& folder, std::string_view extension,
                                                const platform::CDriveMap& drives)
{
    return ListFiles(folder, HasExtension, extension, drives);
}

std::vector<std::string> ListFolderFiles(const std::string& folder, bool curveFilesOnly)
{
    return ListFiles(folder, IsCurveFile, curveFilesOnly ? "y" : "");
}

std::vector<std::string> ListFolderFilePaths(const std::string& folder, bool curveFilesOnly)
{
    std::vector<std::string> paths = ListFolderFiles(folder, curveFilesOnly);
    for (std::string& p : paths)
        p = JoinPath(folder, p);
    return paths;
}

bool IsTcaUdsFileOfTest(std::string_view name, int testNumber)
{
    // The length check comes first, so name[0] and the five characters taken below exist. The 't'
    // and the extension are compared with case.
    if (name.size() != 24 || name[0] != 't' || ExtensionOfPath(name) != "uds")
        return false;
    const std::string_view digits = name.substr(1, 5);
    // IsIntegerText is needed because TextToInt alone would read "42abc" as 42. The digits "00042"
    // match test 42.
    return IsIntegerText(digits) && TextToInt(digits) == testNumber;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    // The empty check must stay in front, as back() is undefined on an empty string. An empty
    // folder gives the bare name.
    if (folder.empty() || IsSeparator(folder.back()))
        return folder + name;
    return folder + "/" + name;
}

} // namespace yq::tca

// Face names to installed families, and Qt fonts of font records at a device size.
#include "platform/print/FontMap.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace platform::print {

namespace {

// Replaces the face names of font records with one of three installed families and builds Qt fonts
// sized by character height in pixels. EmPixels finds that height from a converted lfHeight, and
// MakeQFont takes it; for cell heights EmPixels itself calls MakeQFont to measure a large trial
// font. The measured ratios are shared between threads under a mutex.
const char* const kSerif = "Liberation Serif";
const char* const kSans = "Liberation Sans";
const char* const kMono = "Liberation Mono";

std::string Lower(std::string_view text)
{
    std::string out(text);
    // The unsigned char parameter is needed: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

} // namespace

QString InstalledFamily(std::string_view face, int pitchAndFamily)
{
    static const std::map<std::string, const char*> kFaces = {
        {"times new roman", kSerif}, {"times", kSerif},         {"ms serif", kSerif},
        {"roman", kSerif},           {"arial", kSans},          {"helvetica", kSans},
        {"ms sans serif", kSans},    {"microsoft sans serif", kSans}, {"ms shell dlg", kSans},
        {"ms shell dlg 2", kSans},   {"tahoma", kSans},         {"verdana", kSans},
        {"segoe ui", kSans},         {"system", kSans},         {"courier new", kMono},
        {"courier", kMono},          {"lucida console", kMono}, {"consolas", kMono},
        {"fixedsys", kMono},         {"terminal", kMono},       {"liberation serif", kSerif},
        {"liberation sans", kSans},  {"liberation mono", kMono},
    };
    // The keys must be lower case to be found. A listed face wins over the pitch and family bits.
    const auto found = kFaces.find(Lower(face));
    if (found != kFaces.end())
        return QString::fromLatin1(found->second);
    // Fixed pitch is looked at before the family, so a fixed-pitch record marked FF_ROMAN still
    // gets the mono family.
    if ((pitchAndFamily & 0x03) == FIXED_PITCH)
        return QString::fromLatin1(kMono);
    switch (pitchAndFamily & 0xF0) {
    case FF_ROMAN:
        return QString::fromLatin1(kSerif);
    case FF_MODERN:
        return QString::fromLatin1(kMono);
    default:
        return QString::fromLatin1(kSans);
    }
}

QFont MakeQFont(const LOGFONT& font, int emPixels)
{
    // The length is bounded because a name may fill the whole array without a terminator.
    const std::string_view face(font.lfFaceName, strnlen(font.lfFaceName, LF_FACESIZE));
    QFont q(InstalledFamily(face, font.lfPitchAndFamily));
    q.setPixelSize(std::max(1, emPixels));
    const int weight = font.lfWeight == FW_DONTCARE ? FW_NORMAL : std::clamp(font.lfWeight, 100, 900);
    q.setWeight(static_cast<QFont::Weight>(weight));
    q.setItalic(font.lfItalic != 0);
    q.setUnderline(font.lfUnderline != 0);
    q.setStrikeOut(font.lfStrikeOut != 0);
    // Widths that grow in proportion to the size, as outline fonts on a printer do,
    // so that what is measured on one device draws the same on another.
    q.setHintingPreference(QFont::PreferNoHinting);
    q.setKerning(false);
    // Without merging, Qt does not fetch missing characters from other fonts, whose widths would
    // differ by machine.
    q.setStyleStrategy(QFont::StyleStrategy(QFont::PreferOutline | QFont::NoFontMerging));
    return q;
}

int EmPixels(const LOGFONT& font, int devicePixels, int defaultPixels)
{
    if (devicePixels < 0)
        return -devicePixels;
    if (devicePixels == 0)
        return defaultPixels;
    // A cell height: the character height is the cell less the internal leading,
    // which depends on the family's ascent and descent.
    static std::mutex mutex;
    static std::map<std::pair<QString, bool>, double> cellPerEm;
    LOGFONT probe = font;
    probe.lfUnderline = probe.lfStrikeOut = 0;
    // Measured at 1000 pixels, so that rounding hardly shows in the ratio, which then serves for
    // other sizes.
    const QFont q = MakeQFont(probe, 1000);
    const auto key = std::make_pair(q.family(), q.bold());
    double ratio = 0;
    {
        std::lock_guard lock(mutex);
        const auto found = cellPerEm.find(key);
        if (found != cellPerEm.end())
            ratio = found->second;
    }
    // Measured outside the lock. Two threads may both do it, but they store the same ratio. A
    // stored ratio is above 0, so 0 can mean "not found".
    if (ratio == 0) {
        const QFontMetricsF metrics(q);
        ratio = (metrics.ascent() + metrics.descent()) / 1000.0;
        if (ratio <= 0)
            ratio = 1;
        std::lock_guard lock(mutex);
        cellPerEm[key] = ratio;
    }
    // With a ratio of 1.15, a cell of 115 pixels gives a character height of 100.
    return std::max(1, static_cast<int>(std::lround(devicePixels / ratio)));
}

} // namespace platform::print

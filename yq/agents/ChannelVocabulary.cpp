// The units and data-status vocabularies and the cut-off table.
#include "yq/agents/ChannelVocabulary.h"

#include "platform/base/AsciiText.h"

#include <initializer_list>
#include <string>

namespace yq {

namespace {

struct SWords {
    char letter;
    std::initializer_list<std::string_view> words;
};

// The words stand upper-cased, as they are compared ("NORMALIZED TO MAX" is
// written "Normalized to MAX" in the data). "STATIC FORCE" is a strain word, not
// a force word.
const SWords kUnits[] = {
    {'a', {"AMP", "G'S", "RP2", "DP2", "MS2", "AMPERES", "AMPERAGE", "ACCELERATION", "ANGULAR ACCELERATION"}},
    {'c',
     {"RMM", "RPC", "RPM", "RPI", "CURVATURE", "RECIPROCAL MM", "RECIPROCAL CMS", "RECIPROCAL MET",
      "RECIPROCAL INS"}},
    {'d',
     {"MM", "CMS", "MET", "INS", "RAD", "DEG", "NON", "FET", "BLN", "NOM", "METERS", "INCHES", "RADIANS",
      "DEGREES", "MILLIMETERS", "CENTIMETERS", "DIMENSIONLESS", "DISPLACEMENT", "BOOLEAN", "FEET",
      "ANGULAR DISPLACEMENT", "NORMALIZED TO MAX"}},
    {'e', {"ENERGY"}},
    {'f', {"NWT", "NWF", "LBS", "KLB", "FORCE", "NEWTONS", "POUNDS", "KILOPOUNDS"}},
    {'g', {"KPG", "PIG", "KILOPASCALS GA", "POUNDS/IN**2 GA", "GAUGE PRESSURE"}},
    {'i', {"NSC", "PSC", "NEWTON-SECONDS", "POUND-SECONDS", "IMPULSE", "ANGULAR IMPULSE"}},
    {'n', {"DEC", "NOISE", "DECIBELS"}},
    {'o', {"OTH", "OTHER"}},
    {'p', {"KPA", "PIA", "PSI", "PRESSURE", "ABSOLUTE PRESSURE", "KILOPASCALS AB", "POUNDS/IN**2 AB"}},
    {'s', {"MPM", "MPI", "PST", "MICROMET/MET", "MICROIN/IN", "PERCENT STRAIN", "STRAIN", "STATIC FORCE"}},
    {'t',
     {"NWM", "SEC", "CEN", "LBF", "NEWTON-METERS", "POUND-FEET", "SECONDS", "DEGREES CELSIUS", "TEMPERATURE",
      "TIME", "MOMENT", "TORQUE"}},
    {'v',
     {"KPH", "MPH", "RPS", "DPS", "VOL", "MPS", "KILOMETERS/HOUR", "MILES/HOUR", "RADIANS/SEC", "DEGREES/SEC",
      "METERS/SEC", "VOLTS", "VELOCITY", "VOLTAGE", "ANGULAR VELOCITY"}},
    {'_', {"UNK", "NOT KNOWN", "UNKNOWN"}},
};

// "ALIGEND" is the word as the data spell it.
const SWords kDataStatus[] = {
    {'a', {"AM", "AS MEASURED"}},
    {'c', {"CM", "COMPUTED"}},
    {'d', {"DFT"}},
    {'f', {"CF", "SF", "CHANNEL FAILED", "FILTERED", "SYSTEM FAILED"}},
    {'l', {"ALIGEND"}},
    {'m', {"MN", "MODIFIED", "MEANINGLESS"}},
    {'n', {"NO", "NO DATA"}},
    {'q', {"QD", "QUESTIONABLE DATA"}},
    {'s', {"SC", "SCALED", "SUBSAMPLED", "SCALING FACTOR"}},
    {'t', {"TRUNCATED"}},
    {'_', {"UN", "NOT KNOW"}},
};

template <std::size_t N>
char Letter(const SWords (&vocabulary)[N], std::string_view text)
{
    // Whole texts only: nothing is trimmed, so a blank makes a text unequal to every word.
    const std::string upper = platform::ToUpperAsciiCopy(text);
    for (const SWords& entry : vocabulary)
        for (std::string_view word : entry.words)
            if (upper == word)
                return entry.letter;
    return '_';
}

} // namespace

char UnitsLetter(std::string_view units) { return Letter(kUnits, units); }

char DataStatusLetter(std::string_view dataStatus) { return Letter(kDataStatus, dataStatus); }

char CutoffLetter(double hertz)
{
    static constexpr struct {
        double hertz;
        char letter;
    } kCutoffs[] = {{0, '0'}, {15, 'a'}, {30, 'b'}, {60, 'c'}, {100, 'd'}, {300, 'e'}, {500, 'f'}, {1000, 'g'}};
    for (const auto& cutoff : kCutoffs)
        if (hertz == cutoff.hertz)
            return cutoff.letter;
    return '_';
}

} // namespace yq

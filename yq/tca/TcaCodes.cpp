// Crash-avoidance code tables: test and channel type names, units, letters, and the names of the channel files.
#include "yq/tca/TcaCodes.h"

#include "yq/tca/TcaRecords.h"
#include "yq/tca/TcaText.h"

#include <cmath>
#include <string_view>

namespace yq::tca {

namespace {

// Turns the short codes of crash-avoidance records into display names and class letters.
// LookUpUnit cleans a units code and hands it to LookUpUnitAsGiven, which searches kUnits;
// DimensionLetter, StatusLetter and RangeLetter decide by branches of their own and do not read
// that table, so a new units code has to be entered in kUnits and in DimensionLetter. The record
// methods at the end name test and channel types, and BuildSignalName joins a channel's codes into
// a file name that it also stores in the record. Codes are compared in upper case, with no case
// folding.
struct SUnitRow {
    const char* code; // first letter, and the last two when not empty
    // May be empty, as for "NON"; a match still copies it out, so a name the caller held before is
    // cleared.
    const char* unitName;
    const char* dimension;
};

// Rows by first letter; a row whose code is one letter matches any last two characters.
constexpr SUnitRow kUnits[] = {
    {"A", "AMPERES", "ELECTRICAL CUURENT"},
    {"B", "TRUE/FALSE", "BOOLEAN"},
    {"CEN", "DEGREES CELSIUS", "TEMPERATURE"},
    {"CMS", "CENTIMETERS", "DISPLACEMENT"},
    {"DEC", "DECIBELS", "NOISE"},
    {"DEG", "DEGREES", "ANGULAR DISPLACEMENT"},
    {"DP2", "DEGREES/SEC**2", "ANGULAR ACCELERATION"},
    {"DPS", "DEGREES/SEC", "ANGULAR VELOCITY"},
    {"F", "FEET", "DISTANCE"},
    {"G", "G'S", "ACCELERATION"},
    {"I", "INCHES", "DISPLACEMENT"},
    {"KLB", "KILOPOUNDS", "FORCE"},
    {"KMH", "KILOMETER/HOUR", "VELOCITY"},
    {"KPA", "KILOPASCALS", "ABSOLUTE PRESSURE"},
    {"KPG", "KILOPASCALS", "GAUGE PRESSURE"},
    {"KPH", "KILOMETER/HOUR", "VELOCITY"},
    {"LBF", "POUND-FEET", "MOMENT"},
    {"LBS", "POUNDS", "FORCE"},
    {"MET", "METERS", "DISPLACEMENT"},
    {"MPH", "MILES/HOUR", "VELOCITY"},
    {"MPI", "MICROIN/IN", "STRAIN"},
    {"MPM", "MICROMET/MET", "STRAIN"},
    {"MPS", "METERS/SECOND", "VELOCITY"},
    {"MS2", "METERS/SEC**2", "ACCELERATION"},
    {"NOM", "", "DATA NORMINIZED TO MAX VALUE"},
    {"NON", "", "DIMENSIONLESS"},
    {"NSC", "NEWTON-SECONDS", "IMPULSE"},
    {"NWF", "NEWTONS", "FORCE"},
    {"NWM", "NEWTON-METERS", "MOMENT"},
    {"NWT", "NEWTONS", "FORCE"},
    {"O", "", "OTHER UNDEFINED UNIT"},
    {"PIA", "POUNDS/IN**2", "ABSOLUTE PRESSURE"},
    {"PIG", "POUNDS/IN**2", "GAUGE PRESSURE"},
    {"PSC", "POUND-SECONDS", "IMPULSE"},
    {"PSI", "POUNDS/IN**2", "PRESSURE"},
    {"PST", "", "PERCENT STRAIN"},
    {"RAD", "RADIANS", "ANGULAR DISPLACEMENT"},
    {"RMM", "1/MM", "CURVATURE"},
    {"RP2", "RADIANS/SEC**2", "ANGULAR ACCELERATION"},
    {"RPC", "1/CM", "CURVATURE"},
    {"RPI", "1/INCH", "CURVATURE"},
    {"RPM", "1/METRE", "CURVATURE"},
    {"RPS", "RADIANS/SEC", "ANGULAR VELOCITY"},
    {"S", "SECONDS", "TIME"},
    {"U", "", "UNKNOWN"},
    {"V", "VOLTS", "VOLTAGE"},
};

// The character at the position, or NUL past the end (which matches no row).
char At(std::string_view text, std::size_t i)
{
    return i < text.size() ? text[i] : '\0';
}

} // namespace

// Takes the first row that fits, testing the first letter and then, for a three-letter row, the
// other two characters. "DPS" passes over "DEC", "DEG" and "DP2" and gives "DEGREES/SEC" and
// "ANGULAR VELOCITY". No first letter has both a one-letter row and longer rows, so the order of
// the rows does not change the result.
std::string LookUpUnitAsGiven(const std::string& code, std::string& unitName)
{
    // The one code of two characters; it has to be answered before the length test below, which
    // would turn it away.
    if (code == "MM") {
        unitName = "MILLIMETERS";
        return "DISPLACEMENT";
    }
    if (code.size() != 3)
        return {};
    for (const SUnitRow& row : kUnits) {
        const std::string_view c = row.code;
        // c[0] may be read unchecked because no row has an empty code; a one-letter row such as
        // "A" skips the comparison of the tail.
        if (c[0] == code[0] && (c.size() == 1 || c.substr(1) == std::string_view(code).substr(1))) {
            unitName = row.unitName;
            return row.dimension;
        }
    }
    return {};
}

// Changes the caller's code, so a blank one comes back as "NON" and is then found in the table as
// "DIMENSIONLESS" with an empty unit name.
std::string LookUpUnit(std::string& code, std::string& unitName)
{
    TrimText(code);
    if (code.empty())
        code = "NON";
    return LookUpUnitAsGiven(code, unitName);
}

// Decides by character position, reading the second and third through At so that a short code
// falls to '_' or to a branch that does not need them. "DPS" goes by 'D', 'P' and 'S' to 'v'. One
// letter can stand for several dimensions: 't' comes from "CEN", "S" and "NWM" alike.
char DimensionLetter(const std::string& code)
{
    if (code.empty())
        return '_';
    // Must come before the switch: under 'M' a second character 'M' would end in '_'.
    if (code == "MM")
        return 'd';
    const char c1 = At(code, 1);
    const char c2 = At(code, 2);
    switch (code[0]) {
    case 'A':
    case 'G':
        return 'a';
    case 'B':
    case 'F':
    case 'I':
        return 'd';
    case 'C':
        return c1 == 'E' ? 't' : c1 == 'M' ? 'd' : '_';
    case 'D':
        if (c1 == 'E')
            return c2 == 'C' ? 'n' : c2 == 'G' ? 'd' : '_';
        if (c1 == 'P')
            return c2 == '2' ? 'a' : c2 == 'S' ? 'v' : '_';
        return '_';
    case 'K':
        if (c1 == 'L')
            return 'f';
        if (c1 == 'M')
            return 'v';
        if (c1 == 'P')
            return c2 == 'F' ? 'p' : c2 == 'G' ? 'g' : c2 == 'H' ? 'v' : '_';
        return '_';
    case 'L':
        return c2 == 'F' ? 't' : c2 == 'S' ? 'f' : '_';
    case 'M':
        // Splits the codes that begin with "MP": "MPH" and "MPS" are velocities, "MPI" and "MPM"
        // strains.
        if (c1 == 'P')
            return (c2 == 'H' || c2 == 'S') ? 'v' : (c2 == 'I' || c2 == 'M') ? 's' : '_';
        return c1 == 'S' ? 'a' : '_';
    case 'N':
        if (c1 == 'O')
            return 'd';
        if (c1 == 'S')
            return 'i';
        if (c1 == 'W')
            return (c2 == 'F' || c2 == 'T') ? 'f' : c2 == 'M' ? 't' : '_';
        return '_';
    case 'O':
        return 'o';
    case 'P':
        if (c1 == 'I')
            return c2 == 'A' ? 'p' : c2 == 'G' ? 'g' : '_';
        if (c1 == 'S')
            return c2 == 'C' ? 'i' : c2 == 'I' ? 'p' : c2 == 'T' ? 's' : '_';
        return '_';
    case 'R':
        if (c1 == 'A')
            return 'd';
        if (c1 == 'M')
            return 'c';
        // The third character alone parts the "RP" codes: "RP2" is an acceleration, "RPS" a
        // velocity, and "RPC", "RPI" and "RPM" are curvatures.
        if (c1 == 'P')
            return c2 == '2' ? 'a' : (c2 == 'C' || c2 == 'I' || c2 == 'M') ? 'c' : c2 == 'S' ? 'v' : '_';
        return '_';
    case 'S':
        return 't';
    case 'V':
        return 'v';
    default:
        return '_';
    }
}

// A code that is not two characters long, the empty one included, counts as 'a', the same as a
// code starting with 'A'. Of two-character codes, "CM" gives 'c' and "SC" gives 's', while "CF",
// "SF" and whatever starts with 'M' or 'N' share 'f'. Other pairs give '_'.
char StatusLetter(const std::string& code)
{
    if (code.size() != 2 || code[0] == 'A')
        return 'a';
    const char a = code[0];
    const char b = code[1];
    if (a == 'C')
        return b == 'M' ? 'c' : b == 'F' ? 'f' : '_';
    if (a == 'M' || a == 'N')
        return 'f';
    if (a == 'Q')
        return 'q';
    if (a == 'S')
        return b == 'C' ? 's' : b == 'F' ? 'f' : '_';
    return '_';
}

// Walks up the limits and stops at the first one above the value, so a lower limit belongs to its
// own band: 14.9 gives '0' and 15 gives 'a'. The last limit is the exception, as 1000 itself is
// still 'f'. Negative values fall into '0'.
char RangeLetter(double value)
{
    // Has to be first: each comparison with a NaN is false, so it would run through to 'g'.
    if (std::isnan(value))
        return '_';
    if (value < 15)
        return '0';
    if (value < 30)
        return 'a';
    if (value < 60)
        return 'b';
    if (value < 100)
        return 'c';
    if (value < 300)
        return 'd';
    if (value < 500)
        return 'e';
    if (value <= 1000)
        return 'f';
    return 'g';
}

char RangeLetter(int value)
{
    // The cast picks the double overload; without it the method would call itself without end. An
    // int converts to double exactly, so the limits hold unchanged.
    return RangeLetter(static_cast<double>(value));
}

} // namespace yq::tca

namespace yq {

// The first letter chooses the name; for 'B' and 'D' it also matters whether anything follows,
// though not what. "B" is the blind spot test, and a longer code starting with 'B' the BEAM test.
std::string CTcaTestInfo::TestTypeName(const std::string& code)
{
    if (code.empty())
        return {};
    const bool second = code.size() > 1;
    switch (code[0]) {
    case 'A':
        return "Amber Test";
    case 'B':
        return second ? "BEAM Test" : "Blind Spot Detection Test";
    case 'C':
        return "Crash Imminent Braking Test";
    case 'D':
        return second ? "Dynamic Brake Support Test" : "Dynamic Rollover Test";
    case 'F':
        return "FORWARD COLLISION WARNING PERFORMANCE TEST";
    case 'H':
        return "High/Low Beam Switching Test";
    case 'L':
        return "LANE DEPARTURE WARNING PERFORMANCE TEST";
    default:
        return {};
    }
}

// Reads the three characters of CHANTYP by position, a missing one as NUL, so a short or empty
// code needs no length test. Depending on the first letter the second, the third or both decide:
// "LTV" gives "SV Lateral Velocity". A combination with no name gives an empty text.
std::string CTcaInstInfo::ChannelTypeName() const
{
    using tca::At;
    const std::string& t = CHANTYP;
    const char c1 = At(t, 1);
    const char c2 = At(t, 2);
    switch (At(t, 0)) {
    case 'A':
        return c1 == 'D' ? "Audial Sensor" : "Accelerator Pedal Position";
    case 'B':
        return "Logical Value";
    case 'C':
        return "CAN alert";
    case 'D':
        return c1 == 'A' ? "Distance Along Lane"
             : c1 == 'B' ? "Dist From Point B to Left Lane"
             : c1 == 'C' ? "Dist From Point C to Right lane"
                         : "";
    case 'G':
        return "GPS Fix Type for Hunter Vehicle";
    case 'H':
        return c2 == 'A' ? "Heading Angle" : c2 == 'W' ? "Head Way" : c2 == 'S' ? "Haptic Warning Sensor" : "";
    case 'L':
        if (c1 == 'D')
            return "Lateral Distance difference of SV & POV";
        if (c1 == 'G')
            return "Longitudinal Acceleration";
        if (c1 == 'H')
            return "Left Height Sensor";
        if (c1 == 'T')
            return c2 == 'A' ? "SV Lateral Acceleration"
                 : c2 == 'L' ? "Lateral Distance TO Lane Edge"
                 : c2 == 'V' ? "SV Lateral Velocity"
                             : "";
        return "";
    case 'N':
        return "NOT APPLICABLE";
    case 'O':
        return "OTHER";
    case 'P':
        return c2 == 'G' ? "POV longitudinal position"
             : c2 == 'P' ? "POV lateral position"
             : c2 == 'R' ? "Pitch Rate"
             : c2 == 'A' ? "POV Acceleration"
             : c2 == 'S' ? "POV Speed"
                         : "";
    case 'R':
        return c2 == 'M' ? "Raw CAN Message Output (Data Flag)"
             : c2 == 'S' ? "Right Height Sensor"
             : c2 == 'A' ? "Rollover Angle"
             : c2 == 'R' ? "Rollover Rate"
                         : "";
    case 'S':
        // A third character 'A' is shared by two channels, so here the second decides: "SVA" is an
        // acceleration, "STA" the steering wheel angle.
        if (c2 == 'A')
            return c1 == 'V' ? "SV Acceleration" : "Steering Wheel Angle";
        return c2 == 'L' ? "SV Lateral  Position"
             : c2 == 'P' ? "SV longitudinal position"
             : c2 == 'S' ? "Forward Velocity"
                         : "";
    case 'T':
        return "Time";
    case 'V':
        if (c1 == 'P')
            return c2 == 'L' ? "Velocity Perpendicular to Left Lane" : "Velocity Perpendicular to Right Lane";
        if (c1 == 'S')
            return "Visual Alert";
        if (c1 == 'T')
            return "Vetical Acceleration";
        return "Yaw Rate";
    case 'Y':
        return "Yaw Rate";
    default:
        return {};
    }
}

// Joins test number, codes and curve number. Test 123 with SUBTYP "SV", an empty DEPVAR, CHANTYP
// "SVA", YUNITS "MS2" and CURNO 7 first gives "t00123SV00SVAms2.007", then "t00123SV__SVAms2.007".
std::string CTcaInstInfo::BuildSignalName(int testNumber)
{
    // Fitted copies: the record keeps its own codes.
    std::string subtyp = SUBTYP, depvar = DEPVAR, chantyp = CHANTYP, yunits = YUNITS;
    // The widths 2, 2, 3 and 3 fix where each code stands in the name; the loop below counts on
    // them.
    tca::PadWithZeros(subtyp, 2);
    tca::PadWithZeros(depvar, 2);
    tca::PadWithZeros(chantyp, 3);
    tca::PadWithZeros(yunits, 3);
    std::string name = tca::LetterAndFiveDigits('t', testNumber) + subtyp + tca::ToLowerText(depvar) + chantyp +
                       tca::ToLowerText(yunits) + "." + tca::ThreeDigitText(CURNO);
    // Positions 6 to 15 are the ten code characters between the test number and the dot. Zeros
    // there become '_', those that belong to a code as well as the padding, while the digits of
    // the test and curve numbers stay.
    for (std::size_t i = 6; i <= 15 && i < name.size(); ++i)
        if (name[i] == '0')
            name[i] = '_';
    SIGNALNAME = name;
    return name;
}

} // namespace yq

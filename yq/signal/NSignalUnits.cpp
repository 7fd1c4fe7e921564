// The signal: units, result types and factors of derivatives and integrals.
#include "yq/signal/NSignal.h"

namespace yq {

namespace {

// One row pairs the exact text of a Y unit with the name, unit and scale of the result. Rows built
// in place for units found by predicate leave from empty, as it is not searched there.
struct SUnitRow {
    const char* from;
    const char* type;
    const char* units;
    // Scales the raw slope or area into units: a slope of 17.6 INCHES per second times 1/17.6 is 1
    // MILES/HOUR.
    double factor;
};

// Over seconds, by the Y units; metres and km/h are recognised by predicate.
constexpr SUnitRow kDerivativeRows[] = {
    {"NEWTON-SECONDS", "FORCE", "NEWTONS", 1.0},
    {"NEWTON-METER-SECONDS", "MOMENT", "NEWTON-METERS", 1.0},
    {"DEGREES/SEC", "ANGULAR ACCELERATION", "DEGREES/SEC**2", 1.0},
    {"DEGREES", "ANGULAR VELOCITY", "DEGREES/SEC", 1.0},
    {"MILLIMETERS", "VELOCITY", "KILOMETERS/HOUR", 0.0036},
    {"CENTIMETERS", "VELOCITY", "KILOMETERS/HOUR", 0.036},
    {"FEET", "VELOCITY", "MILES/HOUR", 15.0 / 22.0},
    {"INCHES", "VELOCITY", "MILES/HOUR", 1.0 / 17.6},
    {"MILES/HOUR", "ACCELERATION", "G'S", 1.0 / 21.93675},
    {"RADIANS/SEC", "ANGULAR ACCELERATION", "RADIANS/SEC**2", 1.0},
    {"RADIANS", "ANGULAR VELOCITY", "RADIANS/SEC", 1.0},
};

// Over seconds, by the Y units; G's is recognised by predicate.
constexpr SUnitRow kIntegralRows[] = {
    {"KILOMETERS/HOUR", "DISPLACEMENT", "MILLIMETERS", 277.77778},
    {"METERS/SEC", "DISPLACEMENT", "MILLIMETERS", 1000.0},
    {"MILES/HOUR", "DISPLACEMENT", "INCHES", 17.6},
    {"FEET/SEC", "DISPLACEMENT", "INCHES", 12.0},
    {"INCHES/SEC", "DISPLACEMENT", "INCHES", 1.0},
    {"NEWTONS", "IMPULSE", "NEWTON-SECONDS", 1.0},
    {"POUNDS", "IMPULSE", "POUND-SECONDS", 1.0},
    {"NEWTON-METERS", "ANGULAR IMPULSE", "NEWTON-METER-SECONDS", 1.0},
    {"POUND-FEET", "ANGULAR IMPULSE", "POUND-FOOT-SECONDS", 1.0},
    {"DEGREES/SEC**2", "ANGULAR VELOCITY", "DEGREES/SEC", 1.0},
    {"RADIANS/SEC**2", "ANGULAR VELOCITY", "RADIANS/SEC", 1.0},
    {"DEGREES/SEC", "ANGULAR DISPLACEMENT", "DEGREES", 1.0},
    {"RADIANS/SEC", "ANGULAR DISPLACEMENT", "RADIANS", 1.0},
};

// Work over a distance: the X units and the force units they take.
struct SEnergyRow {
    const char* xUnits;
    const char* yUnits;
    const char* units;
    double factor;
};

// Each distance has one row, so it pairs with a single force unit. An area of 12 inch-pounds times
// 1/12 gives 1 FOOT-POUNDS.
constexpr SEnergyRow kEnergyRows[] = {
    {"METERS", "NEWTONS", "JOULES", 1.0},
    {"MILLIMETERS", "NEWTONS", "JOULES", 0.001},
    {"FEET", "POUNDS", "FOOT-POUNDS", 1.0},
    {"INCHES", "POUNDS", "FOOT-POUNDS", 1.0 / 12.0},
};

// N is deduced from the table, so one search serves tables of different lengths. The pointer goes
// into the table itself; it is null when no text matches exactly.
template <std::size_t N>
const SUnitRow* FindRow(const SUnitRow (&rows)[N], const std::string& units)
{
    for (const SUnitRow& row : rows)
        if (units == row.from)
            return &row;
    return nullptr;
}

// The texts are copied into the strings, so a temporary row may be passed.
void Take(const SUnitRow& row, double& factor, std::string& units, std::string& type)
{
    factor = row.factor;
    units = row.units;
    type = row.type;
}

} // namespace

// Outputs must be other strings than the inputs: they are set to defaults before the inputs are
// read.
void CNSignal::DerivativeUnits(const std::string& xUnits, const std::string& yUnits, double& factor,
                               std::string& units, std::string& type)
{
    factor = 1.0;
    units = "UNKNOWN";
    type = "UNKNOWN";
    if (IsSeconds(xUnits)) {
        if (IsMeters(yUnits)) {
            Take({"", "VELOCITY", "KILOMETERS/HOUR", 3.6}, factor, units, type);
        } else if (IsKph(yUnits)) {
            // The reciprocal of the 35.30394 used for integrals: a gain of 35.30394 km/h in one
            // second is 1 G.
            Take({"", "ACCELERATION", "G'S", 0.02832545}, factor, units, type);
        } else if (const SUnitRow* row = FindRow(kDerivativeRows, yUnits)) {
            Take(*row, factor, units, type);
        } else {
            // The type stays UNKNOWN and the factor 1, so the samples keep their scale and only
            // the unit text is composed.
            units = yUnits + " / SEC";
        }
        // Without this return the last branch below would overwrite the units just found.
        return;
    }
    if (xUnits == "JOULES") {
        type = "FORCE";
        units = "NEWTONS";
    } else if (xUnits == "FOOT-POUNDS") {
        type = "FORCE";
        units = "POUNDS";
    } else {
        units = yUnits + " / " + xUnits;
    }
}

// Only G's over seconds yield a nonzero initialValue; the other cases start the integral at 0.
void CNSignal::IntegralUnits(const std::string& xUnits, const std::string& yUnits, double initialVelocity,
                             double& factor, double& initialValue, std::string& units, std::string& type,
                             const std::string& unitSystem)
{
    factor = 1.0;
    initialValue = 0.0;
    units = "UNKNOWN";
    type = "UNKNOWN";
    if (IsSeconds(xUnits)) {
        if (IsGs(yUnits)) {
            type = "VELOCITY";
            if (IsEnglish(unitSystem)) {
                units = "MILES/HOUR";
                // 1 G held for one second gains 21.93675 miles per hour; the derivative table
                // divides by the same number, so the two conversions undo each other.
                factor = 21.93675;
            } else {
                units = "KILOMETERS/HOUR";
                factor = 35.30394;
            }
            // Passed on unconverted, so the caller must give it in the velocity unit chosen above.
            initialValue = initialVelocity;
        } else if (const SUnitRow* row = FindRow(kIntegralRows, yUnits)) {
            Take(*row, factor, units, type);
        } else {
            type = "UNKNOWN x TIME";
            units = yUnits + " x SECONDS";
        }
        return;
    }
    // Tells a listed distance with an unmatched force from an unlisted X unit. METERS with POUNDS
    // keeps UNKNOWN for units and type, while an unlisted X gets a composed unit text.
    bool distance = false;
    for (const SEnergyRow& row : kEnergyRows) {
        if (xUnits != row.xUnits)
            continue;
        distance = true;
        if (yUnits == row.yUnits) {
            type = "ENERGY";
            units = row.units;
            factor = row.factor;
            return;
        }
    }
    if (!distance)
        units = xUnits + " - " + yUnits;
}

} // namespace yq

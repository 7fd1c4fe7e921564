// The header checks of a one-axis channel and of a resultant: axis, sensor attachment and units.
#pragma once

#include <string>
#include <vector>

namespace yq {
class CNSignal;
}

namespace criteria {

// The texts are the criterion's own; an empty axis earns noAxis only.
struct SAxisChecks {
    const char* noAxis;
    char axisLetter; // the axis text must begin with it
    const char* wrongAxis;
    bool (*attachmentOk)(const std::string& senatt);
    const char* wrongAttachment;
    bool (*unitsOk)(const std::string& units);
    const char* wrongUnits;
};

// The texts of the checks the channel fails, in the order of the fields.
std::vector<std::string> AxisCheckWarnings(const yq::CNSignal& signal, const SAxisChecks& checks);

// Each text is followed by " (", the channel's own field and ")".
struct SResultantChecks {
    bool (*attachmentOk)(const std::string& senatt);
    const char* wrongAttachment;
    bool (*unitsOk)(const std::string& units);
    const char* wrongUnits;
    const char* wrongAxis; // the axis is not "RS" or "RESULTANT"
};

// The texts of the checks the resultant fails, in the order of the fields.
std::vector<std::string> ResultantCheckWarnings(const yq::CNSignal& resultant, const SResultantChecks& checks);

} // namespace criteria

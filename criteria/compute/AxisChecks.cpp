// The header checks of a one-axis channel and of a resultant.
#include "criteria/compute/AxisChecks.h"

#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

namespace criteria {

std::vector<std::string> AxisCheckWarnings(const yq::CNSignal& signal, const SAxisChecks& checks)
{
    std::vector<std::string> warnings;
    const std::string& axis = signal.GetAxis();
    // The empty test must come first, since front() on an empty string is undefined. Only the
    // first letter counts: "YL" passes for 'Y'.
    if (axis.empty())
        warnings.emplace_back(checks.noAxis);
    else if (axis.front() != checks.axisLetter)
        warnings.emplace_back(checks.wrongAxis);
    // Both predicates are called without a null test, so a checks table has to fill in each of
    // them.
    if (!checks.attachmentOk(signal.GetSensorAttachment()))
        warnings.emplace_back(checks.wrongAttachment);
    if (!checks.unitsOk(signal.GetYUnits()))
        warnings.emplace_back(checks.wrongUnits);
    return warnings;
}

std::vector<std::string> ResultantCheckWarnings(const yq::CNSignal& resultant, const SResultantChecks& checks)
{
    std::vector<std::string> warnings;
    // The inner parentheses build a std::string first, as two character pointers cannot be added.
    // A text "Wrong axis" with the field "XL" becomes "Wrong axis (XL)".
    auto quoted = [](const char* text, const std::string& field) { return text + (" (" + field + ")"); };
    if (!checks.attachmentOk(resultant.GetSensorAttachment()))
        warnings.push_back(quoted(checks.wrongAttachment, resultant.GetSensorAttachment()));
    if (!checks.unitsOk(resultant.GetYUnits()))
        warnings.push_back(quoted(checks.wrongUnits, resultant.GetYUnits()));
    if (!YqInjuryCriteria::IsResultantAxis(resultant.GetAxis()))
        warnings.push_back(quoted(checks.wrongAxis, resultant.GetAxis()));
    return warnings;
}

} // namespace criteria

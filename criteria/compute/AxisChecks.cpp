// The warning-only header checks of a one-axis channel.
#include "criteria/compute/AxisChecks.h"

#include "yq/signal/NSignal.h"

namespace criteria {

std::vector<std::string> AxisCheckWarnings(const yq::CNSignal& signal, const SAxisChecks& checks)
{
    std::vector<std::string> warnings;
    const std::string& axis = signal.GetAxis();
    if (axis.empty())
        warnings.emplace_back(checks.noAxis);
    else if (axis.front() != checks.axisLetter)
        warnings.emplace_back(checks.wrongAxis);
    if (!checks.attachmentOk(signal.GetSensorAttachment()))
        warnings.emplace_back(checks.wrongAttachment);
    if (!checks.unitsOk(signal.GetYUnits()))
        warnings.emplace_back(checks.wrongUnits);
    return warnings;
}

} // namespace criteria

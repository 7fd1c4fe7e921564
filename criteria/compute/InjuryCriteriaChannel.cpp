// The criterion base: the time-step check and time-axis warnings of channel checks and the rate of a deflection.
#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

#include <string>

void YqInjuryCriteria::WarnUnlessTimeInSeconds(const yq::CNSignal& signal, const std::string& notTime,
                                               const std::string& notSeconds)
{
    if (signal.GetXType() != "TIME")
        AddMessage(notTime);
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage(notSeconds);
}

bool YqInjuryCriteria::CheckTimeChannel(const yq::CNSignal& signal, const std::string& noStep,
                                        const std::string& notTime, const std::string& notSeconds)
{
    if (!(signal.GetDEL() > 0.0)) {
        if (!noStep.empty())
            AddMessage(noStep);
        return false;
    }
    WarnUnlessTimeInSeconds(signal, notTime, notSeconds);
    return true;
}

bool YqInjuryCriteria::DeflectionRate(yq::CNSignal& deflection)
{
    // The derivative's unit table knows millimetres by their long name only:
    // "MM" would stay mm/s, and the km/h scaling would give a rate 277.8
    // times too large. Both names go through the same row.
    const std::string units = deflection.GetYUnits();
    if (units == "MM")
        deflection.SetYUnits("MILLIMETERS");
    bool ok = false;
    try {
        ok = deflection.Derivative();
    } catch (...) {
        deflection.SetYUnits(units); // a refused derivative leaves the channel as it was
        throw;
    }
    ok = deflection.Scale(0.277778) && ok;
    deflection.SetStatus("Computed");
    return ok;
}

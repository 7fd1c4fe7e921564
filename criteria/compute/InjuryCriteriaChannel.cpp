// The criterion base: the time-step check that comes before the time-axis warnings, and the rate of a deflection.
#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

#include <string>

bool YqInjuryCriteria::CheckConstantStep(const yq::CNSignal& signal, const std::string& noStep,
                                         const std::string& prefix)
{
    if (!(signal.GetDEL() > 0.0)) {
        if (!noStep.empty())
            AddMessage(noStep);
        return false;
    }
    CheckTimeChannel(signal, prefix);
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

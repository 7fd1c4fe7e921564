// The criterion base: the time-axis warnings of channel checks and the rate of a deflection.
#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

#include <string>

void YqInjuryCriteria::WarnUnlessTimeInSeconds(const yq::CNSignal& signal, const char* notTime,
                                               const char* notSeconds)
{
    if (signal.GetXType() != "TIME")
        AddMessage(notTime);
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage(notSeconds);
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

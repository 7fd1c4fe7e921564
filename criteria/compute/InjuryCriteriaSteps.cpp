// The criterion base: the time-channel check and the compression peak that the limb criteria share.
#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

bool YqInjuryCriteria::CheckTimeChannel(const yq::CNSignal& signal, const std::string& prefix)
{
    if (signal.GetXType() != "TIME")
        AddMessage(prefix + "UDS must have X Type TIME");
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage(prefix + "UDS xUnits not SECONDS");
    return signal.GetDEL() > 0.0;
}

bool YqInjuryCriteria::PeakCompression(yq::CNSignal& signal, int cfc, double& timeOfPeak)
{
    const bool filtered = signal.FilterCfc(cfc);
    ApplyTruncation(signal);
    double minimum = 0.0;
    const bool found = signal.GetYMinPoint(minimum, timeOfPeak);
    if (found)
        SetResult(-minimum);
    return filtered && found;
}

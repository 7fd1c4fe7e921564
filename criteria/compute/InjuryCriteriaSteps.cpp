// The criterion base: the references of lookups, the time-channel check, the compression and resultant peaks and the filtering of several channels.
#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

// The limit is cleared before the lookup below, so an unknown dummy ends with IARV 0 instead of
// the limit of the dummy before it. The answer is the known flag itself, which lets a caller
// return it directly.
bool YqInjuryCriteria::SetReference(bool known, double iarv, const char* unknownDummy)
{
    if (!known)
        SetIarv(0.0);
    return SetListedReference(known, iarv, unknownDummy);
}

bool YqInjuryCriteria::SetListedReference(bool listed, double iarv, const char* unlistedDummy)
{
    // An unlisted dummy keeps whatever IARV is set, and a null text makes the miss silent.
    if (listed)
        SetIarv(iarv);
    else if (unlistedDummy != nullptr)
        AddMessage(unlistedDummy);
    return listed;
}

bool YqInjuryCriteria::CheckTimeChannel(const yq::CNSignal& signal, const std::string& prefix)
{
    if (signal.GetXType() != "TIME")
        AddMessage(prefix + "UDS must have X Type TIME");
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage(prefix + "UDS xUnits not SECONDS");
    // Only the time step decides the answer; a wrong X type or unit just adds its message.
    return signal.GetDEL() > 0.0;
}

bool YqInjuryCriteria::PeakCompression(yq::CNSignal& signal, int cfc, double& timeOfPeak)
{
    const bool filtered = signal.FilterCfc(cfc);
    ApplyTruncation(signal);
    double minimum = 0.0;
    const bool found = signal.GetYMinPoint(minimum, timeOfPeak);
    // Compression is the negative side of the channel, so a minimum of -12 becomes the result 12.
    // Without a minimum the earlier result stays.
    if (found)
        SetResult(-minimum);
    return filtered && found;
}

bool YqInjuryCriteria::FilterEach(int cfc, std::initializer_list<yq::CNSignal*> signals)
{
    bool all = true;
    // The filter call stands left of the &&, so a failure on one channel does not leave the later
    // ones unfiltered.
    for (yq::CNSignal* signal : signals)
        all = TryFilterCfc(*signal, cfc) && all;
    return all;
}

bool YqInjuryCriteria::ResultantPeak(yq::CNSignal& resultant, double& peak, double& timeOfPeak)
{
    StartAtZero(resultant);
    ApplyTruncation(resultant);
    if (!resultant.GetYMaxPoint(peak, timeOfPeak))
        return false;
    SetResult(peak);
    return true;
}

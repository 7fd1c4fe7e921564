// The head resultant acceleration: checks and the peak of the resultant.
#include "criteria/compute/HeadResultantAcceleration.h"

#include "yq/signal/NSignal.h"

namespace {

// Finds the peak of the head's resultant acceleration and its time. Compute filters the three axes
// and builds a temporary resultant, and ComputeResultant checks that, cuts it and reads the peak;
// a ready resultant can enter there directly. Failed checks make the answer false but do not stop
// the evaluation, so values may be stored beside a false answer.
constexpr const char* kCriticalError = "Head Resultant Acc - critical error during computation";

} // namespace

void YqHeadResultantAcceleration::Reset()
{
    YqInjuryCriteria::Reset();
    m_peak = 0.0;
    m_timeOfPeak = 0.0;
}

bool YqHeadResultantAcceleration::SelectReferenceValues()
{
    SetIarv(0.0);
    return true;
}

bool YqHeadResultantAcceleration::CheckSignal(const yq::CNSignal& signal)
{
    const std::string& senatt = signal.GetSensorAttachment();
    if (!IsHeadCg(senatt) && !IsHead9ArrayCenter(senatt))
        AddMessage("Head Resultant Acceleration - Unknown senatt (" + senatt + ")");
    if (signal.GetYUnits() != "G'S")
        AddMessage("Head Resultant Acceleration - Unknown units (" + signal.GetYUnits() + ")");
    // Only the axis decides the answer; an unknown attachment or unit just leaves a message.
    return IsResultantAxis(signal.GetAxis());
}

bool YqHeadResultantAcceleration::Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    return Guarded(kCriticalError, [&] {
        // All three are filtered, whatever the others answer.
        bool filtered = TryFilterCfc(x, 1000);
        filtered = TryFilterCfc(y, 1000) && filtered;
        filtered = TryFilterCfc(z, 1000) && filtered;
        if (!filtered) {
            AddMessage("Head Resultant Acc - error Filtering signals CFC1000");
            return false;
        }
        yq::CNSignal resultant;
        const bool combined = resultant.Resultant3(x, y, z);
        // The evaluation stands first so that it runs even when the combination reported a
        // failure.
        return ComputeResultant(resultant) && combined;
    });
}

bool YqHeadResultantAcceleration::ComputeResultant(yq::CNSignal& resultant)
{
    return Guarded(kCriticalError, [&] {
        bool ok = CheckSignal(resultant);
        ok = ComputeForDummyOf(resultant) && ok;
        // The cut has to precede the peak search, or a larger sample before time zero could be
        // reported as the peak.
        StartAtZero(resultant);
        ApplyTruncation(resultant);
        double peak = 0.0, time = 0.0;
        if (!resultant.GetYMaxPoint(peak, time)) {
            AddMessage("Head Resultant Acceleration - UDS has no data points");
            ok = false;
        }
        m_peak = peak;
        m_timeOfPeak = time;
        SetResult(resultant.GetYMax());
        return ok;
    });
}

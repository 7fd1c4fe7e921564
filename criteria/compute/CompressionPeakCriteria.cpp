// The peak axial compression of one lower-extremity channel: checks, integral warning, filter, truncation and peak.
#include "criteria/compute/CompressionPeakCriteria.h"

#include "yq/signal/NSignal.h"

void YqCompressionPeakCriteria::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfPeak = 0.0;
}

bool YqCompressionPeakCriteria::Validate(const yq::CNSignal& channel)
{
    const bool ok = CheckTimeChannel(channel, m_texts->timePrefix);
    for (std::string& warning : criteria::AxisCheckWarnings(channel, m_texts->checks))
        AddMessage(std::move(warning));
    return ok;
}

bool YqCompressionPeakCriteria::Compute(yq::CNSignal& channel)
{
    return Guarded(m_texts->criticalError, [&] {
        bool ok = Validate(channel);
        ok = ComputeForDummyOf(channel) && ok;
        CheckIntegralNegative(channel, m_texts->integralName); // a warning only
        return PeakCompression(channel, m_texts->cfc, m_timeOfPeak) && ok;
    });
}

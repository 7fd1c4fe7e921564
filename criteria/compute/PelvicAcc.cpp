// The pelvis lateral acceleration criterion: checks, limits and filter per dummy, and the struck side's peak.
#include "criteria/compute/PelvicAcc.h"

#include "criteria/compute/AxisChecks.h"

#include "yq/signal/NSignal.h"

#include <cmath>

namespace {

// Rates a lateral pelvis acceleration by a single peak and its time. Compute warns about the
// header, lets the dummy type choose the limit, the filter and the peak rule, filters and
// truncates the channel in place, and then picks the minimum or the maximum. SelectReferenceValues
// sets the two dummy flags that the later steps read, so it has to come first. The impact side
// must be set before Compute and set again after Reset, which clears it.
const criteria::SAxisChecks kPelvisChecks{
    "Warning - pelvis Injury, Axis not specified",
    'Y',
    "Warning - Pelvic Acc, UDS data not Y axis",
    &YqInjuryCriteria::IsPelvisCenter,
    "PelvicAcc - UDS sensor Attachment not Pelvis",
    &yq::CNSignal::IsGs,
    "PelvicAcc - UDS Y Units not G'S",
};

// The filter class of a channel that the FIR100 filter has filtered.
constexpr int kFir100Class = 1;

} // namespace

void YqPelvicAcc::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfPeak = 0.0;
    m_timeOfMinimum = 0.0;
    m_timeOfMaximum = 0.0;
    m_minimum = 0.0;
    m_maximum = 0.0;
    m_impactSide = false;
    m_fir100Dummy = false;
    m_largerMagnitude = false;
    SetIarv(0.0);
}

bool YqPelvicAcc::SelectReferenceValues()
{
    const std::string type = TypeCode();
    m_fir100Dummy = IsOneOf(type, {"SD", "S3", "AS"});
    m_largerMagnitude = IsOneOf(type, {"QC", "QS"});
    // The types listed here and the two Q types count as known but get the limit 0; 130 goes to
    // the FIR100 dummies alone.
    const bool known = m_fir100Dummy || m_largerMagnitude || IsOneOf(type, {"ES", "E2", "ER", "S2", "SF", "BS", "WS"});
    return SetReference(known, m_fir100Dummy ? 130.0 : 0.0, nullptr);
}

bool YqPelvicAcc::Validate(const yq::CNSignal& acceleration)
{
    const bool ok = CheckTimeChannel(acceleration, "Warning - pelvis Injury, ");
    for (std::string& warning : criteria::AxisCheckWarnings(acceleration, kPelvisChecks))
        AddMessage(std::move(warning));
    return ok;
}

bool YqPelvicAcc::Compute(yq::CNSignal& acceleration)
{
    return Guarded("Pelvic Acceleration - critical error during computation", [&] {
        bool ok = Validate(acceleration);
        ok = ComputeForDummyOf(acceleration) && ok;
        // Keeps a channel from passing through Fir100 twice. An "S3" channel already in that class
        // takes the FilterCfc branch instead.
        const bool fir100 = m_fir100Dummy && acceleration.GetFilterClass() != kFir100Class;
        ok = (fir100 ? acceleration.Fir100(true) : acceleration.FilterCfc(600)) && ok;
        ApplyTruncation(acceleration);
        // Without peaks the method ends before a result or peak time is set.
        if (!acceleration.GetYPeaks(m_minimum, m_timeOfMinimum, m_maximum, m_timeOfMaximum))
            return false;
        // With a minimum of -40 and a maximum of 55, a left-side impact gives 55 and a right-side
        // one 40, each with its own time; a Q dummy gives 55 whatever the side. Equal magnitudes
        // of a Q dummy fall to the maximum.
        if (m_largerMagnitude ? std::abs(m_minimum) > m_maximum : !m_impactSide) {
            // -minimum is the magnitude whenever the minimum is a deceleration.
            SetResult(m_largerMagnitude ? std::abs(m_minimum) : -m_minimum);
            m_timeOfPeak = m_timeOfMinimum;
        } else {
            SetResult(m_maximum);
            m_timeOfPeak = m_timeOfMaximum;
        }
        return ok;
    });
}

// The hip criterion: dummy table, header checks, the compressive phase and its impulse.
#include "criteria/compute/Hip.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <exception>
#include <algorithm>
#include <string>
#include <vector>

// Evaluates one femur force channel to the impulse of its compressive phase, with compression as
// negative force. Compute drives the steps: header warnings, the dummy lookup that sets the
// threshold, then bias removal, filtering, peak search and an optional sign flip on a working
// copy, before ValueAtTime bounds the phase and the integral over it becomes the result. Problems
// go to the message list and, for some steps, into the returned flag. Reset clears the messages
// and values of an earlier run, which Compute does not do itself.
void YqHIP::Reset()
{
    YqInjuryCriteria::Reset();
    m_biasPercent = 5.0;
    m_bias = 0.0;
    m_peakForce = 0.0;
    m_timeOfPeak = 0.0;
    m_leastForce = 0.0;
    m_timeOfLeast = 0.0;
    m_peakForceLimit = 0.0;
    m_referenceValue = 0.0;
    m_threshold = 0.0;
    m_intervalStart = 0.0;
    m_intervalEnd = 0.0;
    m_impulse = 0.0;
    m_inverted = false;
}

bool YqHIP::SelectReferenceValues()
{
    const bool family = IsOneOf(TypeCode(), {"HY", "H3", "TH", "HT"});
    const std::string size = SizeCode();
    // Members change only when both type and size are listed; otherwise threshold, limit and
    // reference value keep what they held before.
    if (family && (size == "50" || size == "05")) {
        m_threshold = size == "50" ? -4050.0 : -2750.0;
        m_peakForceLimit = 9000.0;
        m_referenceValue = 137.0;
        return true;
    }
    AddMessage("YqHIP - Unknown/NonApplicable Dummy Type or Size\nExpected 50th percentile Hybrid 3 or Thor, found "
               "Occtyp " + GetOccupantType() + " size " + GetDummySize());
    return false;
}

bool YqHIP::Validate(const yq::CNSignal& signal)
{
    if (signal.GetXType() != "TIME")
        AddMessage("YqHIP - UDS must have X Type TIME");
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage("YqHIP - UDS xUnits not SECONDS");
    if (!IsNewtons(signal.GetYUnits()))
        AddMessage("YqHIP - UDS yUnits not NEWTONS");
    return true;
}

bool YqHIP::ValueAtTime(const std::shared_ptr<yq::CNSignal>& signal, double threshold, double& start,
                        double& finish)
{
    return signal && ValueAtTime(*signal, threshold, start, finish);
}

bool YqHIP::ValueAtTime(const yq::CNSignal& signal, double threshold, double& start, double& finish)
{
    const std::vector<double>& y = signal.GetYData();
    const std::vector<double>& x = signal.GetXData();
    const std::size_t n = std::min(x.size(), y.size());
    if (n == 0)
        return false;
    std::size_t m = 0;
    // The strict comparison keeps the first of several equal minima.
    for (std::size_t i = 1; i < n; ++i)
        if (y[i] < y[m])
            m = i;
    std::size_t j = m;
    while (j < n && y[j] < threshold)
        ++j;
    // For samples 20, 10, -100, -5000, -4500, -4000 and threshold -4050 the minimum is at index 3.
    // The forward walk stops at 5, so finish is x[4]; this backward walk stops at 1, so start is
    // x[0].
    std::size_t k = m;
    while (k > 0 && y[k] < 0.0)
        --k;
    // The sample before the one each walk stopped at; the first sample has none, so it stands for itself.
    finish = x[j > 0 ? j - 1 : 0];
    start = x[k > 0 ? k - 1 : 0];
    return true;
}

bool YqHIP::Compute(const yq::CNSignal& signal)
{
    bool ok = Validate(signal);
    // The lookup stands left of && so that it runs whatever ok holds; ValueAtTime below needs its
    // threshold.
    ok = ComputeForDummyOf(signal) && ok;
    m_working = std::make_shared<yq::CNSignal>(signal);
    yq::CNSignal& w = *m_working;
    if (m_removeBias) {
        try {
            m_bias = w.BiasTailPercent(m_biasPercent, true);
        } catch (const std::exception& e) {
            AddMessage(e.what());
            AddMessage("\t\tError in Bias Removal for the Hip Injury Criteria");
        }
    }
    try {
        w.FilterCfc(600);
    } catch (const std::exception& e) {
        AddMessage(e.what());
        AddMessage("\t\tError in Filtering Femur Force (" + signal.GetSignalLabel() + ") for the Hip Injury Criteria");
    }
    w.GetYPeaks(m_peakForce, m_timeOfPeak, m_leastForce, m_timeOfLeast);
    m_inverted = std::fabs(m_leastForce) > std::fabs(m_peakForce);
    if (m_inverted) {
        if (m_flipInverted) {
            w.ScaleY(-1.0);
            // The extremes swap roles and sign with the flip, so they are read again; m_inverted
            // stays true as a record of the input.
            w.GetYPeaks(m_peakForce, m_timeOfPeak, m_leastForce, m_timeOfLeast);
        }
        AddMessage("Test (" + std::to_string(signal.GetTestNumber()) + ") femur force appears inverted");
    }
    double start = 0.0, finish = 0.0;
    if (ValueAtTime(w, m_threshold, start, finish)) {
        // Widens the phase by half of GetDEL at each end: 0.0200 to 0.0350 with 0.0001 becomes
        // 0.01995 to 0.03505. A phase of a single sample thus still has a stop after its start.
        const double half = w.GetDEL() * 0.5;
        m_intervalStart = start - half;
        m_intervalEnd = finish + half;
    }
    try {
        // Truncation and integration act on a second copy, so the working signal keeps its full
        // length and stays a force.
        yq::CNSignal impulse(w);
        ok = impulse.Truncate(m_intervalStart, m_intervalEnd) && ok;
        ok = impulse.Integrate() && ok;
        if (!impulse.GetYData().empty()) {
            // The integral is cumulative, so its last sample is the total over the interval.
            m_impulse = impulse.GetYData().back();
            SetResult(m_impulse);
        }
    } catch (const std::exception& e) {
        AddMessage(e.what());
        AddMessage("\t\tError Computing Impulse for the Hip Injury Criteria");
        ok = false;
    }
    SetIarv(m_referenceValue);
    return ok;
}

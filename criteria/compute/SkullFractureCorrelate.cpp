// The skull fracture correlate: dummies, the three-axis and resultant computations.
#include "criteria/compute/SkullFractureCorrelate.h"

#include "yq/signal/NSignal.h"

#include <cmath>

// Derives the skull fracture correlate and a fracture probability from head acceleration. Compute
// filters the three axes in place, forms their resultant and passes it to ComputeResultant, which
// can also be called directly. There the embedded HIC computation finds the window, and its HIC
// and window length give the SFC. The critical SFC set by the dummy lookup then turns the SFC into
// the probability.
void YqSkullFractureCorrelate::Reset()
{
    YqInjuryCriteria::Reset();
    m_probability = 0.0;
    m_window = 15.0;
    m_criticalSfc = 0.0;
    m_hic.Reset();
}

bool YqSkullFractureCorrelate::SetWindow(double windowMs)
{
    // The negated test also refuses NaN, which a plain "windowMs <= 0.0" would let through.
    if (!(windowMs > 0.0))
        return false;
    m_window = windowMs;
    return true;
}

bool YqSkullFractureCorrelate::SelectReferenceValues()
{
    const std::string type = TypeCode();
    // No limit of an earlier dummy stands for an unknown one.
    const auto unknown = [this](const std::string& text) {
        m_criticalSfc = 0.0;
        return SetReference(false, 0.0, text.c_str());
    };
    if (!IsOneOf(type, {"H3", "HT", "S3", "TH"}))
        return unknown("NonApplicable Dummy Type -" + type);
    if (SizeCode() != "50")
        return unknown("SFC - Unknown/NonApplicable Dummy Type");
    // The embedded HIC object needs the dummy's size and type before its own lookup can run.
    m_hic.SetDummySize(GetDummySize());
    m_hic.SetOccupantType(GetOccupantType());
    m_hic.SelectReferenceValues();
    m_criticalSfc = 166.0;
    SetIarv(120.0);
    return true;
}

bool YqSkullFractureCorrelate::Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    SetResult(0.0);
    m_probability = 0.0;
    return Guarded("SFC - critical error during computation", [&] {
        for (yq::CNSignal* axis : {&x, &y, &z}) {
            if (!TryFilterCfc(*axis, 1000)) {
                AddMessage("SFC - Error Filtering Acceleration Data");
                return false;
            }
        }
        yq::CNSignal resultant;
        resultant.Resultant3(x, y, z);
        return ComputeResultant(resultant);
    });
}

bool YqSkullFractureCorrelate::ComputeResultant(yq::CNSignal& resultant)
{
    SetResult(0.0);
    m_probability = 0.0;
    return Guarded("Skull Fracture Correlate - critical error during computation", [&] {
        if (!ComputeForDummyOf(resultant))
            return false;
        m_hic.CopyTruncation(*this);
        const bool computed = m_hic.ComputeHic(resultant, m_window);
        // Taken before the result is tested, so that the messages of a failed HIC computation
        // arrive too.
        TakeMessagesOf(m_hic);
        if (!computed)
            return false;

        const double duration = (m_hic.GetT2() - m_hic.GetT1()) * 0.001;
        if (!(duration > 0.0)) {
            // No window (no acceleration, or a window shorter than a sample) has no mean.
            AddMessage("SFC - HIC window has zero length");
            return false;
        }
        // Power 0.4 by logarithm: HIC 700 over 15 ms gives (700 / 0.015)^0.4, about 73.7.
        const double sfc = std::exp(0.4 * std::log(m_hic.GetResult() / duration));
        const double g = std::exp(5.29 * std::log(sfc / m_criticalSfc));
        SetResult(sfc);
        // An SFC equal to the critical 166 gives g = 1 and probability 0.5; an SFC of 73.7 gives
        // about 0.013.
        m_probability = g / (g + 1.0);
        return true;
    });
}

// The brain rotational injury criterion: dummies and the combination of the three axes.
#include "criteria/compute/Bric.h"

#include "yq/signal/NSignal.h"

#include <cmath>

void YqBric::SetCriticalVelocities()
{
    // Compute divides by these values, so none may be 0.
    m_axes[kX].critical = 66.25;
    m_axes[kY].critical = 56.45;
    m_axes[kZ].critical = 42.87;
}

void YqBric::Reset()
{
    YqInjuryCriteria::Reset();
    for (SAxis& axis : m_axes)
        axis.time = axis.peak = 0.0;
    SetCriticalVelocities();
}

bool YqBric::SelectReferenceValues()
{
    // This value remains when a return below refuses the dummy; an accepted one replaces it.
    SetIarv(0.87);
    const std::string type = TypeCode();
    const std::string size = SizeCode();
    double iarv = 0.0;
    // These types end here on a wrong size with the size message, while "H3" or "WS" with a wrong
    // size falls through to the type message.
    if (IsOneOf(type, {"TH", "TK", "TM"})) {
        if (size != "50") {
            AddMessage("BRIC - NonApplicable Dummy Size");
            return false;
        }
        iarv = 1.05;
    } else if (type == "H3" && size == "05") {
        iarv = 1.05;
    } else if ((type == "WS" && size == "50") || (type == "S2" && size == "05")) {
        iarv = 0.85;
    } else {
        AddMessage("BRIC - Unknown/NonApplicable Dummy Type");
        return false;
    }
    SetIarv(iarv);
    SetCriticalVelocities();
    return true;
}

bool YqBric::Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    return Guarded("BrIC - critical error during computation", [&] {
        // Only the x channel decides the dummy; y and z are not compared with it.
        if (!ComputeForDummyOf(x))
            return false;
        yq::CNSignal* const channels[] = {&x, &y, &z};
        for (yq::CNSignal* s : channels) {
            // A refusal ends the computation before any peak is stored, though channels earlier in
            // the list are already filtered.
            if (!TryFilterCfc(*s, 60)) {
                AddMessage("BrIC - Error Filtering Angular Velocity Data");
                return false;
            }
        }
        for (yq::CNSignal* s : channels)
            if (s->GetYUnits() == "DEGREES/SEC")
                s->Scale(0.0174532925);

        bool ok = true;
        double sum = 0.0;
        // The index pairs each channel with its critical velocity, so the list above has to keep
        // the order kX, kY, kZ.
        for (std::size_t k = 0; k < 3; ++k) {
            double minimum = 0.0, timeOfMinimum = 0.0, maximum = 0.0, timeOfMaximum = 0.0;
            ok = channels[k]->GetYPeaks(minimum, timeOfMinimum, maximum, timeOfMaximum) && ok;
            SAxis& axis = m_axes[k];
            axis.peak = maximum;
            axis.time = timeOfMaximum;
            // A minimum of -30 against a maximum of 20 gives the peak -30; on a tie the maximum
            // stays.
            if (std::fabs(minimum) > maximum) {
                axis.peak = minimum;
                axis.time = timeOfMinimum;
            }
            // Peaks of 33.125, 28.225 and 0 rad/s give shares of 0.5, 0.5 and 0, a sum of 0.5 and
            // a result of about 0.707.
            const double share = std::fabs(axis.peak) / axis.critical;
            sum += share * share;
        }
        SetResult(std::sqrt(sum));
        return ok;
    });
}

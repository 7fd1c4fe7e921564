// The WorldSID dummy: reference values, channel checks and peaks of the rib-eye ribs and the shoulder force.
#include "criteria/compute/WsRibeye.h"

#include "yq/signal/NSignal.h"

#include <cmath>

// ---- rib-eye ribs

YqWsRibeye::YqWsRibeye(const char* name, double reference, int ribIndex) : m_name(name), m_reference(reference)
{
    // Reset must come first: it sets the rib index to -1 and would wipe the one passed in. Name
    // and reference value are untouched by it, as they tell the kinds of rib apart.
    Reset();
    m_ribIndex = ribIndex;
}

void YqWsRibeye::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    m_ribIndex = -1;
    SetResult(0.0);
    m_timeOfResult = 0.0;
    SetIarv(50.0);
}

bool YqWsRibeye::SelectReferenceValues()
{
    return SetListedReference(TypeCode() == "WS", m_reference, Text(" - Unknown/NonApplicable Dummy Type").c_str());
}

bool YqWsRibeye::CheckSignal(const yq::CNSignal& signal)
{
    return CheckConstantStep(signal, Text("  requires constant interval data"), Text(" - "));
}

bool YqWsRibeye::Compute(yq::CNSignal& deflection)
{
    // Cleared before the checks, so a refused channel leaves 0 rather than the peak of the
    // previous one.
    SetResult(0.0);
    m_timeOfResult = 0.0;
    // The temporary text lives until the whole return expression ends, so the pointer stays valid
    // while the computation runs.
    return Guarded(Text(" - critical error during computation").c_str(), [&] {
        if (!CheckSignal(deflection))
            return false;
        ComputeForDummyOf(deflection); // an unknown dummy leaves only its message
        ApplyTruncation(deflection);
        double peak = 0.0, time = 0.0;
        // The side picks the end of the curve, not a magnitude: with samples from -42 to 3, a left
        // impact gives 3 and a right impact -42.
        if (!(m_leftSide ? deflection.GetYMaxPoint(peak, time) : deflection.GetYMinPoint(peak, time))) {
            AddMessage(Text(" - No Data Points"));
            return false;
        }
        SetResult(peak);
        m_timeOfResult = time;
        return true;
    });
}

// ---- shoulder force

void YqWsShoulderForce::Reset()
{
    YqInjuryCriteria::Reset();
    SetResult(0.0);
    m_timeOfPeak = 0.0;
    SetIarv(6000.0);
}

bool YqWsShoulderForce::SelectReferenceValues()
{
    // Another dummy is evaluated against the IARV as it was (6000 after the reset).
    SetListedReference(TypeCode() == "WS", 3000.0, "WS ShoulderForce - Unknown/NonApplicable Dummy Type");
    // True for another dummy too, so that an unlisted type does not by itself fail Compute.
    return true;
}

bool YqWsShoulderForce::CheckSignal(const yq::CNSignal& signal)
{
    // A channel without a constant step is refused before its axis is looked at; a wrong axis
    // merely warns.
    if (!CheckConstantStep(signal, "WS ShoulderForce requires constant interval data", "WS ShoulderForce - "))
        return false;
    if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage("WS ShoulderForce - Signal axis not Y");
    return true;
}

bool YqWsShoulderForce::Compute(yq::CNSignal& force)
{
    SetResult(0.0);
    m_timeOfPeak = 0.0;
    return Guarded("WS ShoulderForce - critical error during computation", [&] {
        bool ok = CheckSignal(force);
        ok = ComputeForDummyOf(force) && ok;
        // A refused check skips the filter and ends at the same message below as a failed filter.
        ok = ok && TryFilterCfc(force, 600);
        StartNoLaterThanZero(force);
        ApplyTruncation(force);
        if (!ok) {
            AddMessage("WS ShoulderForce - Error Filtering Data");
            return false;
        }
        double min = 0.0, minTime = 0.0, max = 0.0, maxTime = 0.0;
        if (!force.GetYPeaks(min, minTime, max, maxTime))
            return false;
        // Compression is the negative side. With a minimum of -1800 N and a maximum of 2100 N the
        // result is 1800, and the larger tensile peak adds the inversion warning.
        SetResult(std::fabs(min));
        m_timeOfPeak = minTime;
        if (std::fabs(max) > GetResult())
            AddMessage("WS ShoulderForce - Potential signal inversion, Peak Tensile > Peak Compressive");
        return true;
    });
}

// The Q dummy's lateral channels: reference values, channel checks and peaks.
#include "criteria/compute/QChestDeflection.h"

#include "yq/signal/NSignal.h"

#include <cmath>

// Evaluates one lateral channel according to a constant SChannel row, which supplies the filter
// class, the limit, the attachment test and the sign rule. The two derived classes differ only in
// the row they pass, and the row must outlive the object because only its address is kept. Compute
// runs check, lookup, filter, truncation and both extremes in that order, carrying on after a
// failed step and collecting the failures in its answer.
YqQLateral::YqQLateral(const SChannel& channel) : m_channel(&channel)
{
    Reset();
}

void YqQLateral::Reset()
{
    YqInjuryCriteria::Reset();
    m_timeOfResult = m_timeOfMinimum = m_timeOfMaximum = m_minimum = m_maximum = 0.0;
}

bool YqQLateral::SelectReferenceValues()
{
    return SetListedReference(IsOneOf(TypeCode(), {"QC", "QS"}), m_channel->iarv, nullptr);
}

bool YqQLateral::CheckSignal(const yq::CNSignal& signal)
{
    const bool constantStep = CheckTimeChannel(signal, Text(", "));
    if (signal.GetAxis().empty())
        AddMessage(Text(", Axis not specified"));
    else if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage(Text(", UDS axis not Y axis"));
    if (!m_channel->isAttachment(signal.GetSensorAttachment()))
        AddMessage(Text(", UDS sensor Attachment not ") + m_channel->attachment);
    if (m_channel->millimetres && !IsMillimeters(signal.GetYUnits()))
        AddMessage(Text(", UDS Y Units not millimeters"));
    return constantStep;
}

bool YqQLateral::Compute(yq::CNSignal& signal)
{
    SetResult(0.0);
    m_timeOfResult = m_timeOfMinimum = m_timeOfMaximum = m_minimum = m_maximum = 0.0;
    // Held in a local because Guarded receives only a pointer into this string, which must stay
    // valid for the whole call.
    const std::string critical = std::string(m_channel->name) + " - critical error during computation";
    return Guarded(critical.c_str(), [&] {
        bool ok = CheckSignal(signal);
        // The call stands left of && so that it runs even when the check has failed; the following
        // steps do the same.
        ok = ComputeForDummyOf(signal) && ok;
        ok = TryFilterCfc(signal, m_channel->cfc) && ok;
        ApplyTruncation(signal);
        ok = signal.GetYMaxPoint(m_maximum, m_timeOfMaximum) && ok;
        ok = signal.GetYMinPoint(m_minimum, m_timeOfMinimum) && ok;
        SetResult(m_maximum);
        m_timeOfResult = m_timeOfMaximum;
        // The maximum is compared with its sign, so a wholly negative channel also yields its
        // minimum. For extremes 12 and -30 the chest reports 30 and the upper spine -30, both at
        // the minimum's time.
        if (std::fabs(m_minimum) > m_maximum) {
            SetResult(m_channel->signedResult ? m_minimum : std::fabs(m_minimum));
            m_timeOfResult = m_timeOfMinimum;
        }
        return ok;
    });
}

namespace {

// The values follow the field order of SChannel; the last two switch the millimetre check on and
// drop the sign of the result.
const YqQLateral::SChannel kChest{
    "Q dummy Chest Deflection", 600, 23.0, YqInjuryCriteria::IsChest, "CHEST", true, false};
const YqQLateral::SChannel kUpperSpine{
    "Q dummy Upper Spine Acceleration", 180, 0.0, YqInjuryCriteria::IsUpperSpine, "Upper Spine", false, true};

} // namespace

YqQChestDeflection::YqQChestDeflection() : YqQLateral(kChest) {}

YqQUpperSpineLateralAcc::YqQUpperSpineLateralAcc() : YqQLateral(kUpperSpine) {}

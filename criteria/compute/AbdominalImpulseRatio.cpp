// The abdominal impulse ratio: dummy table, checks, bias and filter, the extremes, the sums and the two impulses.
#include "criteria/compute/AbdominalImpulseRatio.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <exception>
#include <string>

// Bias removal is switched off too, so a caller who wants it sets it again after each reset. The
// ratio must return to 0 because Compute falls back on the stored value.
void YqAbdominalImpulseRatio::Reset()
{
    YqInjuryCriteria::Reset();
    m_removeBias = false;
    m_ratio = 0.0;
    m_lumbarMomentMin = m_timeOfLumbarMomentMin = 0.0;
    m_lumbarShearMax = m_timeOfLumbarShearMax = 0.0;
    m_totalIliacMin = m_timeOfTotalIliacMin = 0.0;
    m_pvluPvruMin = m_timeOfPvluPvruMin = 0.0;
    m_pvllPvrlMin = m_timeOfPvllPvrlMin = 0.0;
    m_lumbarImpulse = m_iliacImpulse = 0.0;
    m_lumbarMomentReference = m_lumbarShearReference = m_thirdReference = m_fourthReference = 0.0;
    m_pvluPvru.reset();
    m_pvllPvrl.reset();
    m_lumbarImpulseCurve.reset();
    m_iliacImpulseCurve.reset();
}

bool YqAbdominalImpulseRatio::SelectReferenceValues()
{
    // Type and size must both match; otherwise the limit and the four references stay as they
    // were.
    if (IsOneOf(TypeCode(), {"HY", "H3", "CH"}) && SizeCode() == "10") {
        SetIarv(2.0);
        m_lumbarMomentReference = 125.0;
        m_lumbarShearReference = 2500.0;
        m_thirdReference = -600.0;
        m_fourthReference = -200.0;
        return true;
    }
    AddMessage("Abdominal Impulse Ratio - Unknown/NonApplicable Dummy Type or Size\nExpected 10 year old Hybrid 3, "
               "found Occtyp " + GetOccupantType() + " size " + GetDummySize());
    return false;
}

bool YqAbdominalImpulseRatio::Validate(const yq::CNSignal& signal)
{
    // Findings about the time channel become messages only; the check itself does not fail.
    CheckTimeChannel(signal, "Abdominal Impulse Ratio - ");
    return true;
}

// Works on the signal in place: afterwards it is cut to the window and holds the running integral,
// whose last value is the impulse. Callers pass a copy. An empty signal gives 0.
double YqAbdominalImpulseRatio::Impulse(yq::CNSignal& signal)
{
    signal.Truncate(0.0, kWindowEnd);
    signal.Integrate();
    return signal.GetYData().empty() ? 0.0 : signal.GetYData().back();
}

bool YqAbdominalImpulseRatio::Compute(yq::CNSignal& lumbarShear, yq::CNSignal& lumbarMoment, yq::CNSignal& pvll,
                                      yq::CNSignal& pvlu, yq::CNSignal& pvrl, yq::CNSignal& pvru)
{
    yq::CNSignal* const all[] = {&lumbarShear, &lumbarMoment, &pvll, &pvlu, &pvrl, &pvru};
    bool ok = true;
    for (yq::CNSignal* s : all)
        ok = Validate(*s) && ok;
    // An unlisted dummy makes the answer false but does not stop the computation, so results can
    // be present all the same.
    ok = ComputeForDummyOf(lumbarShear) && ok;
    try {
        if (m_removeBias) {
            try {
                // The lumbar moment is not in this list and keeps its bias. An error here is
                // reported and the run goes on to the filter.
                for (yq::CNSignal* s : {&lumbarShear, &pvll, &pvlu, &pvrl, &pvru})
                    s->RemoveBias();
            } catch (const std::exception& e) {
                AddMessage(e.what());
                AddMessage("\t\tError in Bias Removal for the Abdomen Impulse Ratio ");
            }
        }
        try {
            for (yq::CNSignal* s : all)
                s->FilterCfc(1000);
        } catch (const std::exception& e) {
            AddMessage(e.what());
            AddMessage("\t\tError filtering signals for the Abdomen Impulse Ratio ");
        }
        // These extremes come from the filtered signals over their whole length, before the copies
        // are cut to the window.
        lumbarShear.GetYMaxPoint(m_lumbarShearMax, m_timeOfLumbarShearMax);
        lumbarMoment.GetYMinPoint(m_lumbarMomentMin, m_timeOfLumbarMomentMin);
        // Starts from the stored ratio, so a run that cannot divide leaves it unchanged.
        double ratio = m_ratio;
        try {
            // A copy, because Impulse replaces its argument and the caller's signal has to
            // survive.
            auto lumbar = std::make_shared<yq::CNSignal>(lumbarShear);
            const double lumbarImpulse = Impulse(*lumbar);
            auto upper = std::make_shared<yq::CNSignal>(pvlu);
            upper->AddSignal(pvru);
            upper->GetYMinPoint(m_pvluPvruMin, m_timeOfPvluPvruMin);
            auto lower = std::make_shared<yq::CNSignal>(pvll);
            lower->AddSignal(pvrl);
            lower->GetYMinPoint(m_pvllPvrlMin, m_timeOfPvllPvrlMin);
            auto total = std::make_shared<yq::CNSignal>(*upper);
            total->AddSignal(*lower);
            // The minimum must be read before the next step turns this sum into its integral.
            total->GetYMinPoint(m_totalIliacMin, m_timeOfTotalIliacMin);
            const double iliacImpulse = Impulse(*total);
            // Impulses and curves are stored only once everything has been computed; after an
            // exception the earlier ones remain, while minima already found are overwritten.
            m_lumbarImpulse = lumbarImpulse;
            m_iliacImpulse = iliacImpulse;
            m_lumbarImpulseCurve = lumbar;
            m_pvluPvru = upper;
            m_pvllPvrl = lower;
            m_iliacImpulseCurve = total;
            // Avoids dividing by an impulse close to zero. Impulses of -50 and -20 give 2.5; with
            // -0.8 as the divisor the stored ratio stays.
            if (std::fabs(iliacImpulse) > 1.0)
                ratio = std::fabs(lumbarImpulse / iliacImpulse);
        } catch (const std::exception& e) {
            AddMessage(e.what());
            AddMessage("\t\tError computing Abdominal Impulse Ratio ");
            return ok;
        }
        m_ratio = ratio;
        SetResult(m_ratio);
    } catch (...) {
        AddMessage("Abdoment Impulse Ratio - critical error during computation");
    }
    // The answer reflects only the checks and the dummy lookup; errors in the computation show in
    // the messages.
    return ok;
}

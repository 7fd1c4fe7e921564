// The tibia index: checks, critical values per dummy, the Y moment correction and the index over time.
#include "criteria/compute/TibiaIndex.h"

#include <cmath>

namespace {

// Combines a tibia moment and an axial force into an index over time and takes its peak. Compute
// checks both channels, looks up the dummy's critical values, filters and truncates, then adds the
// two normalised magnitudes sample by sample. ComputeWithResultantMoment is the entry for separate
// X and Y moments: it optionally corrects the Y moment by the force, builds the resultant and
// hands it to Compute as the moment. Problems with units, axis or attachment only add messages,
// while unequal point counts stop the computation.
constexpr const char* kCriticalError = "Tibia Index - critical error during computation";

bool IsThor(const std::string& type)
{
    return type == "HT" || type == "TH" || type == "TK" || type == "TM";
}

} // namespace

void YqTibiaIndex::Reset()
{
    YqInjuryCriteria::Reset();
    m_indexSignal = yq::CNSignal();
    m_timeOfPeak = 0.0;
    m_criticalMoment = 1.0;
    m_criticalForce = 1.0;
    m_applyYMomentCorrection = false;
}

bool YqTibiaIndex::SelectReferenceValues()
{
    const std::string type = TypeCode();
    const std::string size = SizeCode();
    // The critical moment is in newton-metres and the critical force in kilonewtons. Zero means
    // that the table has no entry, as for a THOR 95.
    double moment = 0.0;
    double force = 0.0;
    if (type == "HY" || type == "H3") {
        if (size == "05") {
            moment = 115.0;
            force = 22.9;
        } else if (size == "50") {
            moment = 225.0;
            force = 35.9;
        } else if (size == "95") {
            moment = 307.0;
            force = 44.2;
        }
    } else if (IsThor(type)) {
        if (size == "05") {
            moment = 146.0;
            force = 8.6;
        } else if (size == "50") {
            moment = 240.0;
            force = 12.0;
        }
    }
    // No critical value of an earlier dummy, nor the 1.0 of a reset, may
    // stand for a dummy without its own.
    m_criticalMoment = moment;
    m_criticalForce = force;
    // Testing the moment is enough, because every entry sets both values. The IARV is not chosen
    // here; Compute does that once the lookup has succeeded.
    if (moment > 0.0)
        return true;
    AddMessage("Tibia Index - Unknown Occupant Type and/or Size");
    return false;
}

bool YqTibiaIndex::Validate(const yq::CNSignal& channel)
{
    const bool ok = CheckTimeChannel(channel, "Warning - Tibia Index, ");
    const std::string& s = channel.GetSensorAttachment();
    // Ankle sensors are accepted too. A wrong attachment only adds a message; the returned value
    // comes from the time channel check alone.
    if (!(IsLeftLowerTibia(s) || IsLeftUpperTibia(s) || IsRightLowerTibia(s) || IsRightUpperTibia(s) ||
          IsLeftTibia(s) || IsRightTibia(s) || IsLeftAnkle(s) || IsRightAnkle(s)))
        AddMessage("Tibia Index - UDS sensor Attachment not Tibia");
    return ok;
}

bool YqTibiaIndex::ValidatePair(const yq::CNSignal& moment, const yq::CNSignal& force)
{
    if (!IsNewtons(force.GetYUnits()))
        AddMessage("TibiaIndex - Force Units must be Newtons");
    if (!IsNewtonMeters(moment.GetYUnits()))
        AddMessage("TibiaIndex - Moment Units must be Newton-Meter");
    // The test for an empty text must come first, since front() on an empty string is undefined. A
    // force without an axis passes silently.
    if (!force.GetAxis().empty() && force.GetAxis().front() != 'Z')
        AddMessage("TibiaIndex - Incorrect axis for Tibia Force");
    if (moment.GetNumberOfPoints() != force.GetNumberOfPoints()) {
        AddMessage("Tibia Index - force and moment data do not have same number of points");
        return false;
    }
    return true;
}

bool YqTibiaIndex::Compute(yq::CNSignal& moment, yq::CNSignal& force)
{
    return Guarded(kCriticalError, [&] {
        // Every check runs, so that all its messages are there.
        bool ok = Validate(moment);
        // Validate stands left of the && so that a bad moment channel does not hide the messages
        // about the force.
        ok = Validate(force) && ok;
        ok = ValidatePair(moment, force) && ok;
        const bool known = ComputeForDummyOf(moment);
        // Set before the early return, so a known dummy has its limit even when a check failed. A
        // moment whose axis starts with 'R' gets 1.3, any other 1.0, and a THOR 0.91 whatever the
        // axis.
        if (!known)
            SetIarv(0.0);
        else if (IsThor(TypeCode()))
            SetIarv(0.91);
        else
            SetIarv(!moment.GetAxis().empty() && moment.GetAxis().front() == 'R' ? 1.3 : 1.0);
        // Cleared before the early return, so a refused computation does not leave an earlier peak
        // or curve behind.
        SetResult(0.0);
        m_indexSignal = yq::CNSignal();
        if (!(ok && known))
            return false;

        // Each channel is filtered before it is truncated, so the filter works on the whole
        // recording and not on a cut edge.
        ok = moment.FilterCfc(600);
        ApplyTruncation(moment);
        ok = force.FilterCfc(600) && ok;
        ApplyTruncation(force);
        // Equal counts before truncation do not make equal arrays after it
        // when the two channels start at different times.
        const std::vector<double>& m = moment.GetYData();
        const std::vector<double>& f = force.GetYData();
        if (m.size() != f.size()) {
            AddMessage("Tibia Index - force and moment data do not have same number of points");
            return false;
        }

        // Starts as a copy of the moment to take over its length and time base; the loop then
        // overwrites every sample.
        m_indexSignal = moment;
        std::vector<double>& index = m_indexSignal.GetYData();
        // The factor 0.001 turns newtons into kilonewtons. For a THOR 50th, -3000 N and 120 Nm
        // give 0.25 + 0.5 = 0.75; the magnitudes are taken separately, so opposite signs cannot
        // cancel.
        for (std::size_t i = 0; i < index.size(); ++i)
            index[i] = std::abs(f[i] / m_criticalForce * 0.001) + std::abs(m[i] / m_criticalMoment);
        // The samples were written directly through the reference, so the extremes have to be
        // computed again.
        m_indexSignal.ComputeMinMax();
        m_indexSignal.SetStatus("Computed");
        double peak = 0.0;
        const bool found = m_indexSignal.GetYMaxPoint(peak, m_timeOfPeak);
        SetResult(peak);
        return ok && found;
    });
}

bool YqTibiaIndex::ApplyMomentCorrection(yq::CNSignal& yMoment, const yq::CNSignal& force)
{
    if (SizeCode() != "50") {
        AddMessage("Tibia Moment Correction applies only to 50%'tile dummy, please check");
        return false;
    }
    const bool a = TryFilterCfc(yMoment, 600);
    // Works on a copy, so the caller's force stays unfiltered; Compute filters that one itself
    // later.
    yq::CNSignal filtered(force);
    const bool b = TryFilterCfc(filtered, 600);
    std::vector<double>& m = yMoment.GetYData();
    const std::vector<double>& f = filtered.GetYData();
    // The loop indexes both arrays by the moment's size, so unequal lengths must end here, before
    // any sample is changed.
    if (m.empty() || m.size() != f.size() || yMoment.GetNumberOfPoints() != filtered.GetNumberOfPoints()) {
        AddMessage("Tibia Moment Correction - Inconsistent Number of Data Points - " + std::to_string(m.size()) +
                   ", " + std::to_string(f.size()));
        return false;
    }
    // The force enters with its sign: -2000 N raises the moment by 56 Nm, +2000 N lowers it by the
    // same amount.
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] -= 0.028 * f[i];
    yMoment.ComputeMinMax();
    yMoment.SetStatus("Applied Tibia Correction");
    // A failed filter does not prevent the correction; it only shows in the returned value.
    return a && b;
}

bool YqTibiaIndex::ComputeWithResultantMoment(yq::CNSignal& xMoment, yq::CNSignal& yMoment, yq::CNSignal& force)
{
    return Guarded(kCriticalError, [&] {
        bool ok = TryFilterCfc(xMoment, 600);
        ok = TryFilterCfc(yMoment, 600) && ok;
        // Has to happen before the resultant is built, otherwise the corrected Y moment would not
        // enter the index.
        if (m_applyYMomentCorrection)
            ApplyMomentCorrection(yMoment, force); // its messages tell; the index goes on
        yq::CNSignal resultant;
        ok = resultant.Resultant2(xMoment, yMoment) && ok;
        if (!ok) {
            AddMessage("Tibia Index - Error Computing Resultant Moment Data");
            return false;
        }
        // The resultant takes the place of the moment channel, so the checks, the dummy lookup and
        // the choice of the IARV all read its header.
        return Compute(resultant, force);
    });
}

// The viscous criterion: per-dummy constants, channel check, the common start and the final step.
#include "criteria/compute/ViscousCriteria.h"

#include <string>
#include <vector>

// Multiplies a deflection velocity by the deflection and a per-dummy factor, and keeps the largest
// product as the result. Each Compute clears the old outputs with Restart, checks headers and
// dummy with CheckAll, brings its velocity into m_velocity by its own route and hands over to
// FinalStep. The deflection must be filtered and truncated before FinalStep, which pairs it with
// m_velocity sample by sample. The dummy's scale and chest depth pass between the steps as
// members.
void YqViscousCriteria::Reset()
{
    m_impactSide = true;
    m_peakTime = 0.0;
    m_chestDepth = 1.0;
    m_scaleFactor = 1.0;
    m_filterClass = 180;
}

// Runs ahead of the guarded part, so a refused computation leaves zeros and empty signals instead
// of the previous curves. Dummy constants and filter class are kept.
void YqViscousCriteria::Restart()
{
    SetResult(0.0);
    m_peakTime = 0.0;
    m_velocity = yq::CNSignal();
    m_viscousCriterion = yq::CNSignal();
}

bool YqViscousCriteria::SelectReferenceValues()
{
    // Both constants go back to 1 first because several branches set just one of them; otherwise
    // the 1.3 of an H3 would carry over to an ES computed next.
    m_scaleFactor = 1.0;
    m_chestDepth = 1.0;
    const std::string type = TypeCode();
    if (type == "BS") {
        m_chestDepth = 0.1754;
    } else if (IsOneOf(type, {"ES", "E2", "ER"})) {
        m_chestDepth = 0.14;
    } else if (IsOneOf(type, {"S2", "SF"})) {
        m_chestDepth = 0.138;
    } else if (type == "CD") {
        // a cadaver's deflection is taken as it is
    } else if (IsOneOf(type, {"H3", "HY", "TH", "HT", "CH"})) {
        m_scaleFactor = 1.3;
        struct SRow {
            const char* size;
            double depth;
        };
        // Depths are in metres, 0.229 being 229 mm; FinalStep relies on that when it converts the
        // deflection.
        static constexpr SRow kDepths[] = {{"05", 0.187}, {"50", 0.229}, {"95", 0.254},
                                           {"6C", 0.143}, {"6W", 0.143}, {"3C", 0.122}};
        for (const SRow& row : kDepths)
            if (SizeCode() == row.size)
                m_chestDepth = row.depth;
    } else {
        AddMessage("VC - Unknown Dummy Size / Type");
        return false;
    }
    return true;
}

bool YqViscousCriteria::CheckSignal(const yq::CNSignal& signal)
{
    // The time step alone decides the answer; attachment and units below just add warnings.
    const bool constantStep = CheckTimeChannel(signal, "Warning - Viscous Criteria, ");
    const std::string& at = signal.GetSensorAttachment();
    const bool chest = IsChestBand(at) || IsChestLeftLower(at) || IsChestLeftUpper(at) || IsChestRightLower(at) ||
                       IsChestRightUpper(at) || IsChest(at) || IsSteeringColumn(at) || IsSteeringWheelColumn(at) ||
                       IsSeatTrackLeftFront(at) || IsSeatTrackLeftRear(at) || IsSeatTrackRightFront(at) ||
                       IsSeatTrackRightRear(at);
    const bool rib = IsLowerAbdomenRib(at) || IsRibLeftLower(at) || IsRibLeftMiddle(at) || IsRibLeftUpper(at) ||
                     IsRibRightLower(at) || IsRibRightMiddle(at) || IsRibRightUpper(at) || IsUpperAbdomenRib(at);
    if (!chest && !rib)
        AddMessage("Viscous Criteria - UDS Sensor Attachment should be CHEST or Rib");
    // Deflections and accelerations share this check, so either unit passes for either kind of
    // channel.
    if (signal.GetYUnits() != "G'S" && !IsMillimeters(signal.GetYUnits()))
        AddMessage("VC - Sensor Type should be mm or G's");
    return constantStep;
}

bool YqViscousCriteria::CheckAll(std::initializer_list<const yq::CNSignal*> channels, const yq::CNSignal& deflection)
{
    bool ok = true;
    // CheckSignal stands left of the && so that a later channel still reports its warnings after
    // an earlier one failed.
    for (const yq::CNSignal* channel : channels)
        ok = CheckSignal(*channel) && ok;
    return ComputeForDummyOf(deflection) && ok;
}

bool YqViscousCriteria::SameSamples(const yq::CNSignal& a, const yq::CNSignal& b)
{
    if (a.GetYCount() != b.GetYCount()) {
        AddMessage("Viscous Criteria - Inconsistent number of Data Points, " + std::to_string(a.GetYCount()) +
                   " and " + std::to_string(b.GetYCount()));
        return false;
    }
    // Equal counts are not enough: with a different first point or step, sample i of one channel
    // would belong to another time than sample i of the other.
    if (a.GetNFP() != b.GetNFP() || !yq::CNSignal::IsClose(a.GetDEL(), b.GetDEL(), 1e-6)) {
        AddMessage("Viscous Criteria - Signals do not have the same time data");
        return false;
    }
    return true;
}

// Does not compare lengths itself, so SameSamples must have accepted the pair; a shorter b would
// be read past its end.
void YqViscousCriteria::Difference(const yq::CNSignal& a, const yq::CNSignal& b)
{
    m_velocity = a;
    std::vector<double> v = a.GetYData();
    const std::vector<double>& yb = b.GetYData();
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] -= yb[i];
    m_velocity.SetYData(v);
}

bool YqViscousCriteria::FinalStep(const yq::CNSignal& deflection)
{
    // The velocity was prepared apart from the deflection, so their samples are compared here
    // before being multiplied.
    if (!SameSamples(m_velocity, deflection))
        return false;
    // The 0.001 turns millimetres into metres, making deflection over depth a plain ratio. For an
    // H3 of size 50 the factor is 1.3 x 0.001 / 0.229 = 0.00568; 5 m/s at 40 mm then gives about
    // 1.14 m/s.
    const double factor = m_scaleFactor * 0.001 / m_chestDepth;
    std::vector<double> vc = m_velocity.GetYData();
    const std::vector<double>& d = deflection.GetYData();
    for (std::size_t i = 0; i < vc.size(); ++i)
        vc[i] *= d[i] * factor;
    m_viscousCriterion = m_velocity;
    m_viscousCriterion.SetYData(vc);
    double peak = 0.0, time = 0.0;
    // The signed maximum is wanted: the product is positive while velocity and deflection have the
    // same sign, that is, while the deflection moves away from zero.
    if (!m_viscousCriterion.GetYMaxPoint(peak, time))
        return false;
    SetResult(peak);
    m_peakTime = time;
    m_viscousCriterion.SetStatus("Computed");
    m_viscousCriterion.SetYUnits("meters/sec");
    m_viscousCriterion.SetYType("Viscous Criteria");
    return true;
}

// ---- the three ways to the velocity

bool YqVcDisplacement::Compute(yq::CNSignal& deflection)
{
    Restart();
    return Guarded(kCritical, [&] {
        if (!CheckAll({&deflection}, deflection))
            return false;
        // The replacement is stored, so GetFilterClass answers 180 afterwards.
        if (GetFilterClass() < 1)
            SetFilterClass(180);
        bool ok = TryFilterCfc(deflection, GetFilterClass());
        ApplyTruncation(deflection);
        // Copied after filtering and truncation, so the rate starts from the same samples that
        // FinalStep multiplies it with.
        m_velocity = deflection;
        ok = DeflectionRate(m_velocity) && ok;
        return ok && FinalStep(deflection);
    });
}

bool YqVc2Accelerometer::Compute(yq::CNSignal& deflection, yq::CNSignal& acceleration1,
                                 yq::CNSignal& acceleration2)
{
    Restart();
    return Guarded(kCritical, [&] {
        if (!CheckAll({&deflection, &acceleration1, &acceleration2}, deflection))
            return false;
        bool ok = TryFilterCfc(deflection, 600);
        ApplyTruncation(deflection);
        ok = TryFilterCfc(acceleration1, 1000) && ok;
        ApplyTruncation(acceleration1);
        ok = TryFilterCfc(acceleration2, 1000) && ok;
        ApplyTruncation(acceleration2);
        // Integrates the caller's channels in place, after truncation. They hold velocities from
        // here on, so a second call needs fresh accelerations.
        ok = acceleration1.Integrate() && ok;
        ok = acceleration2.Integrate() && ok;
        if (!ok || !SameSamples(acceleration1, acceleration2))
            return false;
        Difference(acceleration1, acceleration2);
        m_velocity.Scale(0.277778);
        m_velocity.SetStatus("Computed");
        return FinalStep(deflection);
    });
}

bool YqVcComboMethod::Compute(yq::CNSignal& deflection, const yq::CNSignal& acceleration1,
                              const yq::CNSignal& acceleration2)
{
    Restart();
    return Guarded(kCritical, [&] {
        if (!CheckAll({&deflection, &acceleration1, &acceleration2}, deflection))
            return false;
        // Compared before any filtering because the subtraction comes first here; a mismatch
        // leaves the deflection unchanged.
        if (!SameSamples(acceleration1, acceleration2))
            return false;
        // m_velocity holds an acceleration difference until Integrate and Scale below have turned
        // it into a velocity.
        Difference(acceleration1, acceleration2);
        bool ok = TryFilterCfc(deflection, 600);
        // Deflection and difference are both truncated, each after its own filter, so that their
        // samples can still line up in FinalStep.
        ApplyTruncation(deflection);
        ok = TryFilterCfc(m_velocity, 600) && ok;
        ApplyTruncation(m_velocity);
        ok = m_velocity.Integrate() && ok;
        ok = m_velocity.Scale(0.277778) && ok;
        m_velocity.SetStatus("Computed");
        return ok && FinalStep(deflection);
    });
}

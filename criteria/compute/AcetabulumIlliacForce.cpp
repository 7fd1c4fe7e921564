// The acetabulum and iliac force criterion: checks, limits per dummy and the peaks of the sum and of each force.
#include "criteria/compute/AcetabulumIlliacForce.h"

#include "yq/signal/NSignal.h"

#include <cmath>

void YqAcetabulumIlliacForce::Reset()
{
    YqInjuryCriteria::Reset();
    m_impactSide = true;
    m_maxAcetabulum = 0.0;
    m_timeOfMaxSum = 0.0;
    m_timeOfMaxAcetabulum = 0.0;
    m_maxIlliac = 0.0;
    m_timeOfMaxIlliac = 0.0;
}

bool YqAcetabulumIlliacForce::SelectReferenceValues()
{
    const std::string type = TypeCode();
    // The limit expression gives 5525 for an unlisted type too; the false first argument is what
    // marks that type as refused.
    return SetReference(IsOneOf(type, {"S2", "SF", "WS"}), type == "WS" ? 0.0 : 5525.0,
                        "Acetabulum Illiac Force - Unknown or Not Applicable Dummy Type");
}

void YqAcetabulumIlliacForce::CheckChannel(const yq::CNSignal& force)
{
    const std::string& senatt = force.GetSensorAttachment();
    // An iliac attachment passes without touching the side, so checking the iliac channel second
    // keeps the side that the acetabulum channel set.
    if (IsLeftAcetabulum(senatt))
        m_impactSide = true;
    else if (IsRightAcetabulum(senatt))
        m_impactSide = false;
    else if (!IsIliac(senatt))
        AddMessage("Acetabulum Illiac Force - unknown Senatt code, should be PVAL, PVAR, or PVIL (" + senatt + ")");
    if (!IsNewtons(force.GetYUnits()))
        AddMessage("Acetabulum Illiac Force - YUnits not NWT (" + force.GetYUnits() + ")");
    if (!IsYGlobalAxis(force.GetAxis()) && !IsYLocalAxis(force.GetAxis()))
        AddMessage("Acetabulum Illiac Force - Force not Y axis (" + force.GetAxis() + ")");
}

bool YqAcetabulumIlliacForce::Compute(yq::CNSignal& acetabulum, yq::CNSignal& iliac)
{
    return Guarded("Acetabulum Illiac Force - critical error during computation", [&] {
        CheckChannel(acetabulum);
        CheckChannel(iliac);
        // The dummy is settled before the filters run, so a refusal leaves both channels
        // unchanged.
        if (!ComputeForDummyOf(acetabulum))
            return false;
        const bool ok = FilterEach(600, {&acetabulum, &iliac});
        StartAtZero(acetabulum);
        StartAtZero(iliac);
        ApplyTruncation(acetabulum);
        ApplyTruncation(iliac);
        // The sum is built in a copy, because adding into iliac itself would spoil the iliac peak
        // taken below.
        yq::CNSignal sum(iliac);
        sum.AddSignal(acetabulum);

        // The struck side's peaks: maxima for the left, minima for the right.
        auto peak = [this](const yq::CNSignal& s, double& y, double& t) {
            return m_impactSide ? s.GetYMaxPoint(y, t) : s.GetYMinPoint(y, t);
        };
        double sumPeak = 0.0;
        // The peak of the sum is not the sum of the peaks. With acetabulum 3000 and iliac 500 N at
        // 40 ms, then 1000 and 2000 N at 50 ms, the sum peaks at 3500 N, not 5000.
        bool found = peak(sum, sumPeak, m_timeOfMaxSum);
        // Each search stands left of && so that a failed one does not keep the later peaks from
        // being stored.
        found = peak(acetabulum, m_maxAcetabulum, m_timeOfMaxAcetabulum) && found;
        found = peak(iliac, m_maxIlliac, m_timeOfMaxIlliac) && found;
        SetResult(std::abs(sumPeak));
        return ok && found;
    });
}

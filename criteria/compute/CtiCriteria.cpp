// The combined thoracic index: the two tables of critical values, the resultant and the sum of the two ratios.
#include "criteria/compute/CtiCriteria.h"

#include "yq/signal/NSignal.h"

namespace {

// Adds two ratios, the chest's 3 ms clip and its peak compression, each divided by a critical
// value for the dummy size. Compute filters three accelerations and forms their resultant;
// ComputeFromResultant then picks the critical values, hands its settings to the two embedded
// criteria and combines their results. The version has to be set before computing, since it
// decides which pair of columns is read.
struct SCritical {
    const char* size;
    double deflection1, acceleration1, deflection2, acceleration2;
};
constexpr SCritical kCritical[] = {
    {"12", 49.0, 55.0, 50.0, 57.0}, {"3C", 57.0, 70.0, 57.0, 74.0},   {"6C", 63.0, 85.0, 64.0, 90.0},
    {"6W", 63.0, 85.0, 64.0, 90.0}, {"05", 83.0, 85.0, 84.0, 90.0},   {"50", 102.0, 85.0, 103.0, 90.0},
};

} // namespace

void YqCtiCriteria::Reset()
{
    YqInjuryCriteria::Reset();
    m_version = 2;
    m_deflection = 0.0;
    m_acceleration = 0.0;
    // The divisors start at 1 rather than 0, so the ratios stay defined before a table row has
    // been chosen.
    m_criticalDeflection = 1.0;
    m_criticalAcceleration = 1.0;
    m_chestAcc.Reset();
    m_chestDisp.Reset();
}

bool YqCtiCriteria::SelectReferenceValues()
{
    bool first = m_version == 1;
    if (m_version != 1 && m_version != 2)
        AddMessage("Combined Thoracic Injury - unrecognized Version Number");
    const std::string size = SizeCode();
    for (const SCritical& row : kCritical) {
        if (size == row.size) {
            // A version other than 1 and 2 gets the message above but still reads the version 2
            // columns.
            m_criticalDeflection = first ? row.deflection1 : row.deflection2;
            m_criticalAcceleration = first ? row.acceleration1 : row.acceleration2;
            return true;
        }
    }
    AddMessage("CTI - Unknown/NonApplicable Dummy Type");
    return false;
}

void YqCtiCriteria::PassSettings(YqInjuryCriteria& embedded) const
{
    embedded.CopyTruncation(*this);
    embedded.SetOccupantType(GetOccupantType());
    embedded.SetDummySize(GetDummySize());
}

bool YqCtiCriteria::Compute(yq::CNSignal& deflection, yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    return Guarded("CTI - critical error during computation", [&] {
        if (!TryFilterCfc(x, 180) || !TryFilterCfc(y, 180) || !TryFilterCfc(z, 180))
            return false;
        yq::CNSignal resultant;
        resultant.Resultant3(x, y, z);
        return ComputeFromResultant(deflection, resultant);
    });
}

bool YqCtiCriteria::ComputeFromResultant(yq::CNSignal& deflection, yq::CNSignal& resultant)
{
    return Guarded("CTI - critical error during computation", [&] {
        bool ok = ComputeForDummyOf(deflection);
        // Comes after the dummy lookup, so that the embedded criteria receive the codes of this
        // deflection and not those of an earlier one.
        PassSettings(m_chestAcc);
        PassSettings(m_chestDisp);
        ApplyTruncation(resultant);
        ok = m_chestAcc.ComputeFromResultant(resultant) && ok;
        // Called whatever the acceleration part answered, so both parts report their own messages.
        ok = m_chestDisp.Compute(deflection) && ok;
        m_acceleration = m_chestAcc.GetResult();
        m_deflection = m_chestDisp.GetResult();
        // For size "50" in version 2, A = 45 and D = 51.5 give 45 / 90 + 51.5 / 103 = 1.0, exactly
        // the IARV. The sum is stored even when ok is false, so the return value has to be read
        // with it.
        SetResult(m_acceleration / m_criticalAcceleration + m_deflection / m_criticalDeflection);
        return ok;
    });
}

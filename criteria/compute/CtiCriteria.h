// The combined thoracic index: the chest's 3 ms clip and peak deflection, each against its critical value by dummy size.
#pragma once

#include "criteria/compute/ChestAccCriteria.h"
#include "criteria/compute/ChestDispCriteria.h"

// CTI = A / Acrit + D / Dcrit with A the 3 ms clip of the chest resultant
// (filtered to CFC 180 in place) and D the peak compression of the chest
// deflection (CFC 600), the critical values from the table of the version
// (1 or 2, 2 after a reset) by the first two characters of the dummy size.
// The IARV stays 1.0. The embedded computations keep their own messages.
class YqCtiCriteria : public YqInjuryCriteria {
public:
    YqCtiCriteria() { Reset(); }

    // Dcrit and Acrit of the size; for a size outside the table its message and false, both unchanged.
    bool SelectReferenceValues() override;
    // The base's reset, version 2, A and D 0, Dcrit and Acrit 1, and both embedded resets.
    void Reset();

    // The three accelerations filtered in turn (a refusal ends it, false),
    // then ComputeFromResultant on their resultant.
    bool Compute(yq::CNSignal& deflection, yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    // The dummy from the deflection's header; the resultant truncated to the
    // limits; answers the AND of the dummy check and both embedded computations.
    bool ComputeFromResultant(yq::CNSignal& deflection, yq::CNSignal& resultant);

    void SetVersion(int version) { m_version = version; }
    int GetVersion() const { return m_version; }
    double GetDeflection() const { return m_deflection; }            // D, mm
    double GetCriticalDeflection() const { return m_criticalDeflection; }
    double GetAcceleration() const { return m_acceleration; }        // A, G
    double GetCriticalAcceleration() const { return m_criticalAcceleration; }
    const YqChestAccCriteria& GetChestAcc() const { return m_chestAcc; }
    const YqChestDispCriteria& GetChestDisp() const { return m_chestDisp; }

private:
    // The truncation and the dummy codes of this computation, given to an embedded one.
    void PassSettings(YqInjuryCriteria& embedded) const;

    YqChestAccCriteria m_chestAcc;
    YqChestDispCriteria m_chestDisp;
    double m_deflection{0.0};
    double m_criticalDeflection{1.0};
    double m_acceleration{0.0};
    double m_criticalAcceleration{1.0};
    int m_version{2};
};

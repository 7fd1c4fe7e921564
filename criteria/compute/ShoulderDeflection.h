// The side-impact shoulder and abdomen: shoulder deflection, abdominal rib deflections and abdominal peak force.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// The result is the magnitude of the signed peak (mm) of one shoulder
// channel; the channel's attachment code sets the struck side when it names
// a shoulder, and a peak whose sign does not fit that side is warned about.
class YqShoulderDeflection : public YqInjuryCriteria {
public:
    YqShoulderDeflection() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    bool Compute(yq::CNSignal& deflection);
    // Warnings only; sets the side from a shoulder attachment code.
    bool CheckSignal(const yq::CNSignal& signal);

    void SetLeftSide(bool leftSide) { m_leftSide = leftSide; }
    bool IsLeftSide() const { return m_leftSide; }
    double GetPeak() const { return m_peak; }
    double GetTimeOfPeak() const { return m_timeOfPeak; }

private:
    bool m_leftSide{true};
    double m_peak{0.0};
    double m_timeOfPeak{0.0};
};

// The result is the larger magnitude of the signed peaks (mm) of the upper
// and the lower abdominal rib.
class YqAbdomenDeflection : public YqInjuryCriteria {
public:
    YqAbdomenDeflection() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    bool Compute(yq::CNSignal& upper, yq::CNSignal& lower);
    // False for a channel that is not along Y; the rest are warnings.
    bool CheckSignal(const yq::CNSignal& signal);
    // The class Compute filters to for the upper rib's occupant type (exact
    // code): 600 for "S2" and "SF", 180 for the others.
    static int GetFilterClass(const std::string& occupantType);

    // The struck side, kept for the caller.
    void SetLeftSide(bool leftSide) { m_leftSide = leftSide; }
    bool IsLeftSide() const { return m_leftSide; }
    // false: the 2011 reference values; true: the "Tomorrow" values.
    void SetVersion(bool tomorrow) { m_version = tomorrow; }
    bool GetVersion() const { return m_version; }
    double GetUpperPeak() const { return m_upperPeak; }
    double GetUpperTime() const { return m_upperTime; }
    double GetLowerPeak() const { return m_lowerPeak; }
    double GetLowerTime() const { return m_lowerTime; }

private:
    bool m_leftSide{true};
    bool m_version{false};
    double m_upperPeak{0.0};
    double m_upperTime{0.0};
    double m_lowerPeak{0.0};
    double m_lowerTime{0.0};
};

// The result is the signed peak (N) of the sum of three abdominal load
// cells: its largest value for a left-side impact, its smallest for a right.
class YqAbdominalPC : public YqInjuryCriteria {
public:
    YqAbdominalPC() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    bool Compute(yq::CNSignal& a, yq::CNSignal& b, yq::CNSignal& c);
    // False only for a channel without a constant time step.
    bool CheckSignal(const yq::CNSignal& signal);

    void SetLeftSide(bool leftSide) { m_leftSide = leftSide; }
    bool IsLeftSide() const { return m_leftSide; }
    double GetTimeOfPeak() const { return m_timeOfPeak; }

private:
    double m_timeOfPeak{0.0};
    bool m_leftSide{true};
};

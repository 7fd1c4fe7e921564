// The WorldSID dummy: rib-eye deflection of one thorax or abdomen rib, and the shoulder force.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <string>

// One rib's truncated, unfiltered deflection: its largest value for a
// left-side impact, its smallest (signed) for a right-side one. The thorax
// and abdomen ribs differ only in their texts and reference value.
class YqWsRibeye : public YqInjuryCriteria {
public:
    bool SelectReferenceValues() override;
    // The IARV is 50.0 after a reset for both kinds of rib, and another dummy
    // than the WorldSID keeps it as it was; the rib index -1.
    void Reset();

    bool Compute(yq::CNSignal& deflection);
    // False only for a channel without a constant time step.
    bool CheckSignal(const yq::CNSignal& signal);

    void SetLeftSide(bool leftSide) { m_leftSide = leftSide; }
    bool IsLeftSide() const { return m_leftSide; }
    double GetTimeOfResult() const { return m_timeOfResult; }
    // The owner's number of the rib; never read by the computation.
    int GetRibIndex() const { return m_ribIndex; }
    void SetRibIndex(int ribIndex) { m_ribIndex = ribIndex; }

protected:
    YqWsRibeye(const char* name, double reference, int ribIndex);

private:
    std::string Text(const char* what) const { return m_name + what; }

    std::string m_name;
    double m_reference{0.0};
    bool m_leftSide{true};
    double m_timeOfResult{0.0};
    int m_ribIndex{-1};
};

class YqWsThoraxRibeye : public YqWsRibeye {
public:
    explicit YqWsThoraxRibeye(int ribIndex = -1) : YqWsRibeye("Ribeye Deflection", 50.0, ribIndex) {}
};

class YqWsAbdomenRibeye : public YqWsRibeye {
public:
    explicit YqWsAbdomenRibeye(int ribIndex = -1) : YqWsRibeye("Abdomen Ribeye Deflection", 47.0, ribIndex) {}
};

// The result is the compressive peak magnitude (N) of the class-600 shoulder
// force: the magnitude of its smallest value.
class YqWsShoulderForce : public YqInjuryCriteria {
public:
    YqWsShoulderForce() { Reset(); }

    // Another dummy than the WorldSID only warns and keeps the IARV.
    bool SelectReferenceValues() override;
    void Reset();

    bool Compute(yq::CNSignal& force);
    bool CheckSignal(const yq::CNSignal& signal);

    double GetTimeOfPeak() const { return m_timeOfPeak; }

private:
    double m_timeOfPeak{0.0};
};

// The tibia index: axial force over a critical force plus bending moment over a critical moment, at its peak over time.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

// The computations filter their channels in place to CFC 600 and truncate
// them; a resultant moment is built in a temporary signal. The critical
// values come from the moment's dummy codes; a dummy outside the table
// leaves both critical values and the IARV 0 (unknown) and answers false.
// The Y moment correction subtracts 0.028 m x force from the Y moment of a
// 50th percentile dummy, whose size the caller stores before computing.
class YqTibiaIndex : public YqInjuryCriteria {
public:
    // The critical moment (N·m) and force (kN) of the stored dummy.
    bool SelectReferenceValues() override;
    // The base's reset, an empty index signal, time 0, both critical values
    // 1.0 and the correction switch off.
    void Reset();

    // The index from one bending moment (N·m) and the axial force (N).
    bool Compute(yq::CNSignal& moment, yq::CNSignal& force);
    // The index from the resultant of the x and y moments, the y moment
    // corrected first when the switch is on.
    bool ComputeWithResultantMoment(yq::CNSignal& xMoment, yq::CNSignal& yMoment, yq::CNSignal& force);

    // ---- steps of the computations
    // Warnings on a channel's header; false only for a time step not above 0.
    bool Validate(const yq::CNSignal& channel);
    // Warnings on units and the force axis; false when the two channels
    // have different numbers of points.
    bool ValidatePair(const yq::CNSignal& moment, const yq::CNSignal& force);
    // Filters the y moment and a copy of the force, then y moment -= 0.028 x
    // force sample by sample; false, the moment left uncorrected, for
    // another dummy size or other lengths.
    bool ApplyMomentCorrection(yq::CNSignal& yMoment, const yq::CNSignal& force);

    void SetMomentCorrection(bool apply) { m_applyYMomentCorrection = apply; }
    bool GetMomentCorrection() const { return m_applyYMomentCorrection; }
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms
    double GetCriticalMoment() const { return m_criticalMoment; } // N·m
    double GetCriticalForce() const { return m_criticalForce; }   // kN
    // The index over time of the last computation; empty after a reset and
    // after a computation that stopped before the index.
    const yq::CNSignal& GetIndexSignal() const { return m_indexSignal; }

private:
    bool m_applyYMomentCorrection{false};
    double m_timeOfPeak{0.0};
    double m_criticalMoment{1.0};
    double m_criticalForce{1.0};
    yq::CNSignal m_indexSignal;
};

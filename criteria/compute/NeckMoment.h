// The side-impact upper-neck moments: the lateral moment about X and the axial moment about Z.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Each takes one upper-neck moment channel, filters it to CFC 600, cuts it
// at time zero and reports its largest and smallest values with their times
// (ms). The checks only warn. YqNeckMoment holds what the two share.
class YqNeckMoment : public YqInjuryCriteria {
public:
    // The base's reset, the four values 0, side flag true.
    void Reset();

    // The struck side as the owner knows it (true: left); the computation does not read it.
    void SetSideFlag(bool left) { m_sideFlag = left; }
    bool GetSideFlag() const { return m_sideFlag; }
    double GetLargest() const { return m_largest; }   // N m
    double GetSmallest() const { return m_smallest; } // N m
    double GetTimeOfLargest() const { return m_timeOfLargest; }
    double GetTimeOfSmallest() const { return m_timeOfSmallest; }

    // What describes each of the two.
    struct SMoment {
        const char* name;       // "Neck Lateral Moment", the start of every message
        const char* axisLetter; // the axis the messages ask for
        bool (*acceptsAxis)(const std::string& axis);
        bool axial;             // an earlier start stays; the result is a magnitude
    };

protected:
    // Warnings only; always true.
    bool CheckMoment(const yq::CNSignal& signal, const SMoment& moment);
    // Filters, cuts, takes the two peaks and the result; answers the dummy and filter steps.
    bool ComputeMoment(yq::CNSignal& signal, const SMoment& moment);

private:
    bool m_sideFlag{true};
    double m_largest{0.0};
    double m_smallest{0.0};
    double m_timeOfLargest{0.0};
    double m_timeOfSmallest{0.0};
};

// The result is the largest value when its magnitude is above the smallest's, else the smallest (signed).
class YqNeckLateralMoment : public YqNeckMoment {
public:
    // IARV 67 N m for the SID-IIs, 0 (no limit) for the ES-2, SID-IIs FRG, BioSID and WorldSID families.
    bool SelectReferenceValues() override;
    bool Compute(yq::CNSignal& moment);
    bool CheckSignal(const yq::CNSignal& signal);
};

// The result is the larger of the two magnitudes. A lower limit before time
// zero stays; one after it moves back to time zero.
class YqNeckAxialMoment : public YqNeckMoment {
public:
    // As the lateral moment, SID-H3 included; another dummy is computed
    // with a warning and no limit (IARV 0).
    bool SelectReferenceValues() override;
    bool Compute(yq::CNSignal& moment);
    bool CheckSignal(const yq::CNSignal& signal);
};

// The Q dummy's lateral channels: chest deflection (magnitude) and upper spine acceleration (signed).
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <string>

// One lateral channel of a Q dummy ("QC", "QS"; another dummy fails without
// a message and keeps the IARV as it was, the values still computed): the
// largest and smallest value of the filtered, truncated channel with their
// times (ms); the result is the largest value unless the smallest is larger
// in magnitude.
class YqQLateral : public YqInjuryCriteria {
public:
    bool SelectReferenceValues() override;
    void Reset();

    bool Compute(yq::CNSignal& signal);
    // Warnings for the header; answers whether the time step is positive.
    bool CheckSignal(const yq::CNSignal& signal);

    double GetTimeOfResult() const { return m_timeOfResult; }
    double GetTimeOfMinimum() const { return m_timeOfMinimum; }
    double GetTimeOfMaximum() const { return m_timeOfMaximum; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }

    // What tells the two channels apart.
    struct SChannel {
        const char* name;
        int cfc;
        double iarv;
        bool (*isAttachment)(const std::string&);
        const char* attachment; // as the warning names it
        bool millimetres;       // the Y units are checked
        bool signedResult;      // a larger smallest value stays negative
    };

protected:
    explicit YqQLateral(const SChannel& channel);

private:
    std::string Text(const char* what) const { return std::string("Warning - ") + m_channel->name + what; }

    const SChannel* m_channel;
    double m_timeOfResult{0.0};
    double m_timeOfMinimum{0.0};
    double m_timeOfMaximum{0.0};
    double m_minimum{0.0};
    double m_maximum{0.0};
};

// Filtered to class 600; the result is a magnitude (mm); IARV 23 mm.
class YqQChestDeflection : public YqQLateral {
public:
    YqQChestDeflection();
};

// Filtered to class 180; the result keeps its sign (G); no limit (IARV 0).
class YqQUpperSpineLateralAcc : public YqQLateral {
public:
    YqQUpperSpineLateralAcc();
};

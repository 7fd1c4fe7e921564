// The automatic abdomen criteria of side-impact dummies: the abdominal peak force of three load cells and the abdominal
// rib deflection.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/ShoulderDeflection.h"

// Slots 0, 1, 2: the abdominal load cells ("ABD1" or "ESAF", "ABD2" or
// "ESAM", "ABD3" or "ESAR", axis "YL"), the first of each, redundant or not.
// The struck side chooses maxima (left) or minima (right) of the sum, which
// gives the value, and of each cell, whose peak and time are read from its
// filtered, truncated channel after a successful run.
class YqAutoAbdominalPC : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqAbdominalPC> {
public:
    YqAutoAbdominalPC();
    void Reset() override;

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    struct SPeak {
        double force{0.0};
        double time{0.0};
    };
    SPeak m_peaks[3];
};

// Slots 0, 1: the upper ("RBUA") and lower ("RBLA") abdominal ribs ("DS",
// "MM"), the first of each. The value is the larger magnitude of the two
// ribs' peaks; the version of the reference values (2011 or "Tomorrow")
// survives Reset. The command line names the filter class the computation
// uses for the occupant.
class YqAutoAbdomenDeflection : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqAbdomenDeflection> {
public:
    YqAutoAbdomenDeflection();

    // The version of the reference values and the name that says it.
    void SetVersion(bool tomorrow);
    bool GetVersion() const { return m_tomorrow; }

    void Reset() override;
    std::vector<std::string> GetCommandArguments(int column) const override;
    // The mean of the two ribs' signed peaks (mm).
    double GetAverageDeflection() const { return m_averageDeflection; }

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    double m_averageDeflection{0.0};
    bool m_tomorrow{false};
};

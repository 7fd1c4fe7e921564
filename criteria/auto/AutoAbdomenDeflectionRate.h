// The automatic abdomen deflection rate of side-impact dummies: both abdominal ribs' compression rates in one row.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/AbdomenDeflectionRate.h"

// Slot 0 the upper ("RBUA"), slot 1 the lower ("RBLA") abdominal rib: "DS",
// "MM", any axis, the first channel of each (a second one is a warning). A
// row with both channels is computed; a refused channel or dummy shows in
// the messages and leaves the values empty. The rates are in m/s, the
// batch's truncation applies after a cut at time zero. The criterion has no
// program of its own: GetProgramPath is empty.
class YqAutoAbdomenDeflectionRate
    : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqAbdomenDeflectionRate> {
public:
    YqAutoAbdomenDeflectionRate();

    void Reset() override;
    std::optional<double> GetReferenceValue() const override;
    // Empty: there is no program to start.
    std::string GetProgramPath(const std::string& folder) const override;
    // The mean of the two ribs' signed rates.
    double GetAverageRate() const { return m_averageRate; }
    const YqAbdomenDeflectionRate& GetComputation() const { return m_computation; }

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    double m_averageRate{0.0};
    bool m_evaluated{false};
};

// The automatic criteria of the peak of a resultant of three axes: lower spine, sacro-iliac force and pelvis
// acceleration.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/LowerSpineAcceleration.h"
#include "criteria/compute/PelvicResultantAcc.h"
#include "yq/signal/NSignal.h"

#include <ostream>

// Slots 0, 1, 2 hold the X, Y and Z channels of one sensor; the computation
// filters them and takes the peak of their resultant. Columns 5 to 7: the
// peak, its time (ms) and the reference.
template <class TBase, class TComputation>
class YqAutoResultantPeak : public YqAutoComputedCriteria<TBase, TComputation> {
public:
    bool IsSideImpact() const override { return true; }

protected:
    // The condition is the query's after the axis list.
    // The peak, its time and the reference; the result colours the peak's
    // cell, or the reference's where colourReference says so.
    YqAutoResultantPeak(const SYqComputedSetup& setup, const char* condition, const char* peakTitle,
                        bool colourReference)
        : YqAutoComputedCriteria<TBase, TComputation>(setup), m_condition(condition)
    {
        using C = YqAutoResultantPeak;
        std::vector<YqResultColumn<C>> columns{
            {peakTitle, [](const C& c) { return c.ValueText(c.m_computation.GetPeak()); }},
            {"Time of Peak", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfPeak()); }},
            {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
        };
        columns[colourReference ? 2 : 0].colour = C::ResultColouring;
        this->template SetResultColumns<C>("Senloc", columns);
    }

    bool Run() override
    {
        return this->m_computation.Compute(*this->GetSignal(0), *this->GetSignal(1), *this->GetSignal(2));
    }
    bool WriteSignalCondition(std::ostream& out, int index) const override
    {
        static const char* const axes[] = {"'XL', 'XG'", "'YL', 'YG'", "'ZL', 'ZG'"};
        out << " and axis in (" << (index >= 0 && index < 3 ? axes[index] : "") << ") " << m_condition;
        return true;
    }

private:
    const char* m_condition;
};

// The lower spine of a side-impact dummy ("SPNL", "AC", "G'S"), in the 2011
// or the "Tomorrow" version of its reference values; the column of the
// reference is the coloured one.
class YqAutoLowerSpineResultant : public YqAutoResultantPeak<YqBelvantis, YqResultantLowerSpineAcc> {
public:
    YqAutoLowerSpineResultant();
    // The version of the reference values and the name that says it; it survives Reset.
    void SetVersion(bool tomorrow);
    bool GetVersion() const { return m_computation.GetTomorrowVersion(); }
};

// The sacro-iliac load cell of a WorldSID ("PVLM", "LC", "NWT"); a side
// criterion whose side is never used.
class YqAutoSacroIlliacForce : public YqAutoResultantPeak<YqAutoSideInjuryCriteria, YqSacroIlliacForce> {
public:
    YqAutoSacroIlliacForce();

protected:
    bool PrepareVehicleTest(yq::CVehicleTest& test) override { return YqBelvantis::PrepareVehicleTest(test); }
    bool PrepareBioTest(yq::CBioTest& test) override { return YqBelvantis::PrepareBioTest(test); }
};

// The pelvis accelerometer ("PVCN", "AC", "G'S").
class YqAutoPelvicResultant : public YqAutoResultantPeak<YqBelvantis, YqPelvicResultantAcc> {
public:
    YqAutoPelvicResultant();
};

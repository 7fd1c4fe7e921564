// The automatic side-impact rib criteria: peak deflection and deflection rate of the struck side's three thorax ribs.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/RibDeflection.h"

// What the two rib criteria share. Slots 0, 1, 2: the upper, middle and lower
// rib deflection (DS, first letter of AXIS Y) of the struck side, RBLU, RBLM,
// RBLL on the left and RBRU, RBRM, RBRL on the right; the first channel of a
// slot stays. All three are needed. The out-of-position flag (a low-risk
// deployment test) selects the computation's out-of-position references;
// Reset keeps it, the struck side and the orientation choice.
template <class Computation>
class YqAutoSideRibs : public YqAutoSideInjuryCriteria {
public:
    void Reset() override;
    // The computation on the three ribs with the struck side given.
    bool ComputeTvr() override;
    double GetValue() const override { return m_computation.GetResult(); }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    void SetOutOfPosition(bool outOfPosition);
    bool IsOutOfPosition() const { return GetOptionFlag(); }
    const Computation& GetComputation() const { return m_computation; }

protected:
    YqAutoSideRibs(int criterionId, bool outOfPosition);

    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
    // The filter class the computation applies to these ribs.
    virtual int GetFilterClass() const { return 180; }
    // The criterion's own settings to the computation, before it runs.
    virtual void PassSettings() {}
    // Columns: the result, coloured against the reference; the reference; a value of one rib.
    static YqResultColumn<YqAutoSideRibs> ResultColumn(const char* title);
    static YqResultColumn<YqAutoSideRibs> ReferenceColumn(const char* title);
    static YqResultColumn<YqAutoSideRibs> RibColumn(const char* title, double (Computation::*value)(int) const,
                                                    int rib);

    Computation m_computation;
    bool m_succeeded{false};
};

// The result is the largest rib peak (mm). The 2011 and the "Tomorrow"
// rating differ in the reference of the SID-IIs ("S2", "SF"), which the
// computation also filters at CFC 600 instead of 180.
class YqAutoRibDeflection : public YqAutoSideRibs<YqRibDeflection> {
public:
    explicit YqAutoRibDeflection(bool outOfPosition = false);


    // true: the "Tomorrow" references; also names the criterion by its version.
    void SetTomorrowVersion(bool tomorrow);
    bool IsTomorrowVersion() const { return m_tomorrow; }

protected:
    int GetFilterClass() const override;
    void PassSettings() override { m_computation.SetVersion(m_tomorrow); }

private:
    bool m_tomorrow{false};
};

// The rates (m/s) of the three ribs and their opposite extremes, the
// extensions; the result is the largest rate. It has no external program.
class YqAutoRibDeflectionRate : public YqAutoSideRibs<YqRibDeflectionRate> {
public:
    explicit YqAutoRibDeflectionRate(bool outOfPosition = false);

};

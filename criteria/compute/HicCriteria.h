// The head injury criterion: the 15 ms, 36 ms and unwindowed HIC of a head acceleration and the window that gives it.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <vector>

// HIC is the largest (t2 - t1) x mean^2.5 over windows [t1, t2] of the
// resultant head acceleration (g, seconds) from time zero on, found by a
// branch and bound over pairs of start and end index ranges. The three-axis
// forms filter their channels in place to CFC 1000 and evaluate a temporary
// resultant; the resultant forms truncate the signal they are given and write
// HICDTUP, HIC, T1 and T2 into its header.
class YqHicCriteria : public YqInjuryCriteria {
public:
    // The 15 ms and 36 ms references of the stored dummy; with the
    // out-of-position flag and a 15 ms window, the out-of-position 15 ms
    // values. A THOR or pedestrian dummy of another size, or an
    // out-of-position Hybrid III of a size the table lacks, is computed with
    // the references 0 (no limit); a dummy of the other types outside the
    // table also leaves them 0 but is refused.
    bool SelectReferenceValues() override;

    // The base's reset, t1 and t2 0, window 15 ms; the references stay.
    void Reset();

    bool ComputeHic15(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    bool ComputeHic36(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    bool ComputeHicUnwindowed(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    bool ComputeHic15(yq::CNSignal& resultant);
    bool ComputeHic36(yq::CNSignal& resultant);
    bool ComputeHicUnwindowed(yq::CNSignal& resultant);
    // The computation on one resultant with a window in ms (0 or less: none).
    bool ComputeHic(yq::CNSignal& signal, double windowMs);
    // Warnings for the channel; false only for a time step not above 0.
    bool CheckSignal(const yq::CNSignal& signal);

    // The window search over a[zeroIndex or 0 .. lastIndex] at time step dt
    // (s): HIC and the window's start and end (ms from the sample at
    // zeroIndex). False, and all three 0, for a time step not above 0.
    static bool SearchHicWindow(const std::vector<double>& a, int zeroIndex, int lastIndex, double windowMs, double dt,
                                double& hic, double& t1, double& t2);

    // ---- read after a computation
    double GetT1() const { return m_t1; } // ms on the signal's time axis
    double GetT2() const { return m_t2; }
    double GetWindow() const { return m_window; } // ms; 0 unwindowed
    double GetReference36() const { return m_reference36; }
    double GetReference15() const { return m_reference15; }

private:
    struct SBlock;
    struct SSearch;
    // One pass over the blocks of the current queue; survivors are split into the next one.
    static void SearchPass(SSearch& search, const std::vector<SBlock>& current, std::vector<SBlock>& next, int span);
    // Halves both index ranges of a block and appends the four quarters.
    static void SplitBlock(const SBlock& block, std::vector<SBlock>& next);

    bool ComputeAxes(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, double windowMs);
    bool ComputeResultant(yq::CNSignal& resultant, double windowMs);
    bool UnknownDummy();

    double m_t1{0.0};
    double m_t2{0.0};
    double m_window{15.0};
    double m_reference36{1.0};
    double m_reference15{1.0};
};

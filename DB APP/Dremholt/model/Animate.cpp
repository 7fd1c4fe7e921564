// Setting up and stepping the animation over the barrier's total force.
#include "DB APP/Dremholt/model/Animate.h"

#include "DB APP/Dremholt/model/TestInfo.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>

namespace dremholt {

// Works on a copy of the total force. Without a constant sample interval the range ends at the
// last sample and a message is added to the test's list. The start, stop and step found here are
// what Next and Previous move by.
void CAnimate::Setup(CTestInfo& testInfo)
{
    if (testInfo.m_loadCells.empty() || !testInfo.m_barrier || !testInfo.m_barrier->GetTotalForce())
        return;
    yq::CNSignal force;
    force.AssignFrom(testInfo.m_barrier->GetTotalForce());
    const std::vector<double>& x = force.GetXData();
    const std::vector<double>& y = force.GetYData();
    const int count = static_cast<int>(std::min(x.size(), y.size()));
    if (count == 0)
        return;

    // Time zero, or the first sample when the signal starts after it.
    m_zeroIndex = std::min(std::max(0, -force.GetNFP()), count - 1);
    m_startIndex = m_currentIndex = m_zeroIndex;
    m_startTime = x[static_cast<std::size_t>(m_startIndex)];
    const double del = force.GetDEL();
    if (del > 0.0) {
        // With an interval of 0.0001 s and a start at 200 this gives about 1400. The cap comes
        // before the cast, so a tiny interval cannot overflow the int.
        m_stopIndex = static_cast<int>(std::min(0.12 / del + m_startIndex, 2.0e9));
        bool loaded = false;
        for (int k = m_startIndex; k < count; ++k) {
            const double value = y[static_cast<std::size_t>(k)];
            if (!loaded) {
                // The low forces before the impact must not end the range, so the search for the
                // drop begins only after the force has exceeded 10000.
                loaded = value > 10000.0;
            } else if (value < 1000.0) {
                m_stopIndex = k;
                break;
            }
        }
        if (m_stopIndex >= count)
            m_stopIndex = count - 1;
    } else {
        testInfo.m_messages.push_back("ERROR - Animation requires a constant time Interval");
        m_stopIndex = count - 1;
    }
    m_stopTime = x[static_cast<std::size_t>(m_stopIndex)];

    m_step = 1;
    m_frameCount = (m_stopIndex - m_startIndex) / m_step + 1;
    // A range of 1200 samples goes from 1201 frames through 601, 301, 151 and 76 to 38, at a step
    // of 32.
    while (m_frameCount > 50) {
        m_step *= 2;
        m_frameCount = (m_stopIndex - m_startIndex) / m_step + 1;
    }
    // A range shorter than a step has no sample a step on: the step is then
    // measured by DEL rather than read past the end.
    const auto at = [&](int k) { return x[static_cast<std::size_t>(k)]; };
    m_timeStep = m_startIndex + m_step < count ? at(m_startIndex + m_step) - at(m_startIndex)
                                                : std::max(del, 0.0) * m_step;
    m_sampleInterval = m_startIndex + 1 < count ? at(m_startIndex + 1) - at(m_startIndex) : std::max(del, 0.0);
    m_lastFrameIndex = force.GetNLP() - 1;
    m_timerInterval = TimerInterval(m_speed);
}

// Filters a copy of each signal, so the cells keep their data. A cell that is not placed or cannot
// be filtered is passed over.
void CAnimate::ComputeForceRange(const CTestInfo& testInfo)
{
    bool first = true;
    for (const auto& cell : testInfo.m_loadCells) {
        if (!cell || !cell->m_signal || cell->m_row == -1 || cell->m_column == -1)
            continue;
        yq::CNSignal force;
        force.AssignFrom(cell->m_signal);
        try {
            if (!force.FilterCfc(60))
                continue;
        } catch (const std::exception&) {
            continue;
        }
        if (first) {
            m_maxForce = force.GetYMax();
            m_minForce = force.GetYMin();
            first = false;
        } else {
            m_minForce = std::min(m_minForce, static_cast<double>(static_cast<float>(force.GetYMin())));
            m_maxForce = std::max(m_maxForce, static_cast<double>(static_cast<float>(force.GetYMax())));
        }
    }
    m_maxForceMagnitude = std::max(std::fabs(static_cast<double>(static_cast<float>(m_minForce))), std::fabs(m_maxForce));
}

void CAnimate::Next()
{
    m_currentIndex += m_step;
    if (m_currentIndex >= m_stopIndex)
        m_currentIndex = m_startIndex;
}

// With start 200, stop 1400 and step 32, going back from 200 gives 168, which lies before the
// start, so the index becomes 1399.
void CAnimate::Previous()
{
    m_currentIndex -= m_step;
    if (m_currentIndex < m_startIndex)
        m_currentIndex = m_stopIndex - 1;
}

} // namespace dremholt

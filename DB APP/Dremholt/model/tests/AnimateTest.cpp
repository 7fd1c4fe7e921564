// The animation range over the total force, the frame step, the timer and the stepping rules.
#include "DB APP/Dremholt/model/TestInfo.h"
#include "DB APP/Dremholt/model/tests/Cells.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

using dremholt::CAnimate;
using dremholt::CBarrier;
using dremholt::CTestInfo;

// A test whose total force is the one cell's samples, from NFP -100 at 0.1 ms.
CTestInfo ForceTest(const std::vector<double>& force, double del = 0.0001, int nfp = -100)
{
    // Setup reads the total force from the barrier, so the samples go into one load cell and are
    // summed before the test information is returned.
    CTestInfo info;
    info.m_barrier = std::make_shared<CBarrier>();
    auto cell = dremholt::test::Cell("LCA1");
    cell->m_signal->SetDEL(del);
    cell->m_signal->SetNFP(nfp);
    // The last sample number is inclusive: 3000 samples from -100 end at 2899.
    cell->m_signal->SetNLP(nfp + static_cast<int>(force.size()) - 1);
    std::vector<double> x;
    for (std::size_t i = 0; i < force.size(); ++i)
        x.push_back((nfp + static_cast<double>(i)) * del);
    cell->m_signal->SetXYData(x, force);
    info.m_loadCells.push_back(cell);
    info.m_barrier->SumForces(info.m_loadCells);
    return info;
}

TEST(Animate, TheRangeEndsAfterTheForceOrAfter120ms)
{
    // Above 10000 at 50 samples after time zero, below 1000 at 250.
    std::vector<double> force(3000, 500.0);
    // Time zero is index 100, so the force is high from 50 samples after it up to index 349.
    for (int k = 150; k < 350; ++k)
        force[static_cast<std::size_t>(k)] = 20000.0;
    CTestInfo loaded = ForceTest(force);
    loaded.m_animate.Setup(loaded);
    EXPECT_EQ(loaded.m_animate.m_zeroIndex, 100);
    EXPECT_EQ(loaded.m_animate.m_startIndex, 100);
    EXPECT_EQ(loaded.m_animate.m_currentIndex, 100);
    // Index 350 is the first sample back below 1000. It lies 250 samples of 0.1 ms after time
    // zero, which gives the 0.025 s below.
    EXPECT_EQ(loaded.m_animate.m_stopIndex, 350);
    EXPECT_NEAR(loaded.m_animate.m_stopTime, 0.025, 1e-12);
    EXPECT_EQ(loaded.m_animate.m_timerInterval, 75);
    EXPECT_EQ(loaded.m_animate.m_lastFrameIndex, 2898);

    // Never above 10000: 120 ms after time zero.
    CTestInfo light = ForceTest(std::vector<double>(3000, 5000.0));
    light.m_animate.Setup(light);
    // 120 ms at 0.1 ms is 1200 samples, counted from index 100.
    EXPECT_EQ(light.m_animate.m_stopIndex, 1300);
    // Or the last sample.
    CTestInfo shortTest = ForceTest(std::vector<double>(500, 5000.0));
    shortTest.m_animate.Setup(shortTest);
    // The 120 ms would end at index 1300, past the 500 samples, so the last index is taken.
    EXPECT_EQ(shortTest.m_animate.m_stopIndex, 499);
}

TEST(Animate, TheStepDoublesUntilAtMost50Frames)
{
    // The frames are samples / step + 1 in whole numbers. For 199 samples, step 2 gives 100 and
    // step 4 gives 50, which is enough. For 200 samples, step 4 gives 51, one too many, so the
    // step doubles to 8 and gives 26.
    for (const auto& [samples, step, frames] : std::vector<std::tuple<int, int, int>>{{199, 4, 50}, {200, 8, 26}}) {
        SCOPED_TRACE(samples);
        // 0.12 s at a step of 0.12 / samples.
        CTestInfo info = ForceTest(std::vector<double>(1000, 0.0), 0.12 / samples * (1.0 - 1e-12), 0);
        info.m_animate.Setup(info);
        // The force never rises, so the 120 ms rule sets the stop. The interval is a hair under
        // 0.12 / samples, so that rounding cannot cost the last sample.
        EXPECT_EQ(info.m_animate.m_stopIndex - info.m_animate.m_startIndex, samples);
        EXPECT_EQ(info.m_animate.m_step, step);
        EXPECT_EQ(info.m_animate.m_frameCount, frames);
        EXPECT_NEAR(info.m_animate.m_timeStep, step * (0.12 / samples), 1e-12);
    }
}

TEST(Animate, AStepOfNoTimeUsesTheWholeSignal)
{
    // With an interval of 0 every sample has time 0, and 120 ms cannot be turned into a number of
    // samples.
    CTestInfo info = ForceTest(std::vector<double>(10, 0.0), 0.0, 0);
    info.m_animate.Setup(info);
    // Setup reports through the test information's own messages.
    ASSERT_EQ(info.m_messages.size(), 1u);
    EXPECT_EQ(info.m_messages[0], "ERROR - Animation requires a constant time Interval");
    EXPECT_EQ(info.m_animate.m_stopIndex, 9);

    // No load cells: nothing changes.
    CTestInfo none;
    // The barrier has no total force here, and the members must keep their starting values.
    none.m_barrier = std::make_shared<CBarrier>();
    none.m_animate.Setup(none);
    EXPECT_EQ(none.m_animate.m_step, 1);
    EXPECT_EQ(none.m_animate.m_timerInterval, 0);
}

TEST(Animate, ARangeOfOneSampleIsOneFrame)
{
    // The force is above 10000 at once and never falls, yet start and stop are both the only
    // sample. The count must still be 1, not 0.
    CTestInfo info = ForceTest({20000.0}, 0.0001, 0);
    info.m_animate.Setup(info);
    EXPECT_EQ(info.m_animate.m_startIndex, 0);
    EXPECT_EQ(info.m_animate.m_stopIndex, 0);
    EXPECT_EQ(info.m_animate.m_frameCount, 1);
    EXPECT_DOUBLE_EQ(info.m_animate.m_timeStep, 0.0001);
    EXPECT_DOUBLE_EQ(info.m_animate.m_sampleInterval, 0.0001);
}

TEST(Animate, SteppingWrapsAtTheEnds)
{
    CAnimate a;
    a.m_startIndex = a.m_currentIndex = 100;
    a.m_stopIndex = 300;
    a.m_step = 8;
    // One step of 8 from 292 lands exactly on the stop index.
    a.m_currentIndex = 292;
    a.Next();
    // Reaching the stop index already wraps to the start, so Next does not show index 300.
    EXPECT_EQ(a.m_currentIndex, 100);
    a.Next();
    EXPECT_EQ(a.m_currentIndex, 108);
    a.First();
    a.Previous();
    // Going back from the start gives the sample before the stop index, whereas Last goes to the
    // stop index itself.
    EXPECT_EQ(a.m_currentIndex, 299);
    a.Last();
    EXPECT_EQ(a.m_currentIndex, 300);
    EXPECT_EQ(CAnimate::TimerInterval(100), 75);
    EXPECT_EQ(CAnimate::TimerInterval(0), 1075);
}

TEST(Animate, ForceRangeOfThePlacedCells)
{
    CTestInfo info = ForceTest(std::vector<double>(200, 0.0));
    info.m_loadCells[0]->m_signal->GetYData()[50] = -3000.0;
    info.m_loadCells[0]->m_signal->GetYData()[60] = 1000.0;
    // The samples were written straight into the array, so the signal's minimum and maximum must
    // be worked out again.
    info.m_loadCells[0]->m_signal->ComputeMinMax();
    info.m_loadCells[0]->m_signal->SetFilterClass(60); // already at CFC 60: taken as it is
    // Row and column are set by hand because AssignCellPositions is not called here.
    info.m_loadCells[0]->m_row = info.m_loadCells[0]->m_column = 0;
    // This cell is given no row or column, so the expected range is that of the placed cell alone.
    auto unplaced = dremholt::test::Cell("LCZ1");
    unplaced->m_signal->AssignFrom(info.m_loadCells[0]->m_signal);
    unplaced->m_signal->GetYData()[70] = 90000.0;
    info.m_loadCells.push_back(unplaced);
    info.m_animate.ComputeForceRange(info);
    EXPECT_EQ(info.m_animate.m_minForce, -3000.0);
    EXPECT_EQ(info.m_animate.m_maxForce, 1000.0);
    // The magnitude is the larger of 3000 and 1000, taken without sign, so here it comes from the
    // negative end.
    EXPECT_EQ(info.m_animate.m_maxForceMagnitude, 3000.0);
}

} // namespace

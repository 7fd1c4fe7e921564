// The animation state of a loaded test: the frame range over the barrier's total force, the step, the current frame and the speed.
#pragma once

namespace dremholt {

class CTestInfo;

// Indices are positions in the samples of the barrier's total force; times
// are its X values (s).
class CAnimate {
public:
    virtual ~CAnimate() = default;

    // The range from time zero to 120 ms after it, or to the first sample
    // below 1000 after one above 10000, in at most 50 frames. Nothing changes
    // without load cells or without samples of the total force.
    void Setup(CTestInfo& testInfo);
    // Smallest, largest and largest magnitude of the placed cells' CFC 60 forces.
    void ComputeForceRange(const CTestInfo& testInfo);
    // Next wraps to the start from the stop, Previous to the step before the stop.
    void Next();
    void Previous();
    void First() { m_currentIndex = m_startIndex; }
    void Last() { m_currentIndex = m_stopIndex; }
    // 1075 - 10 x speed ms: 75 ms at full speed.
    static int TimerInterval(int speed) { return 1075 - 10 * speed; }

    int m_startIndex{0};
    int m_stopIndex{0};
    int m_step{1};
    int m_currentIndex{0};
    int m_frameCount{0};
    int m_viewAngle{135}; // degrees
    int m_speed{100};     // 0 to 100
    int m_lastFrameIndex{0};
    int m_timerInterval{0}; // ms
    int m_zeroIndex{0};
    double m_startTime{0.0};
    double m_stopTime{0.0};
    double m_sampleInterval{0.0};
    double m_timeStep{0.0};
    double m_minForce{0.0};
    double m_maxForce{0.0};
    double m_maxForceMagnitude{0.0};
};

} // namespace dremholt

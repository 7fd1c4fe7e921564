// The THOR dummy: chest deflection at four corners with its PCA score, abdomen compression and acetabulum force.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <array>

// The THOR computations filter their channels in place but never truncate
// them: truncation limits set on these objects have no effect. The owner
// resets an object before its first computation. Another dummy than a THOR
// 50th fails with its message and keeps the IARV as it was.

// Corners are indexed left upper 0, right upper 1, left lower 2, right lower
// 3; each corner's deflection is the resultant of its three components. The
// result is the largest corner peak (mm).
class YqThorChest : public YqInjuryCriteria {
public:
    enum { kLeftUpper = 0, kRightUpper = 1, kLeftLower = 2, kRightLower = 3 };

    bool SelectReferenceValues() override;
    // Clears every value but the weights and divisors of the PCA score.
    void Reset();

    // The X, Y and Z channels of the four corners in corner order.
    bool ComputeAll(yq::CNSignal& luX, yq::CNSignal& luY, yq::CNSignal& luZ, yq::CNSignal& ruX, yq::CNSignal& ruY,
                    yq::CNSignal& ruZ, yq::CNSignal& llX, yq::CNSignal& llY, yq::CNSignal& llZ, yq::CNSignal& rlX,
                    yq::CNSignal& rlY, yq::CNSignal& rlZ);
    // One corner; position is the index of its X channel in the order of
    // ComputeAll (0, 3, 6 or 9); another position stores nothing.
    bool ComputeCorner(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, int position);
    // Peaks, sums, differences, result and PCA score of four corner resultants.
    bool ComputeFromCorners(const yq::CNSignal& leftUpper, const yq::CNSignal& rightUpper,
                            const yq::CNSignal& leftLower, const yq::CNSignal& rightLower);
    // The result after single corners: the largest of the four peaks.
    bool TakeLargestCorner();

    double GetCornerPeak(int corner) const { return m_cornerPeaks.at(static_cast<std::size_t>(corner)); }
    double GetCornerTime(int corner) const { return m_cornerTimes.at(static_cast<std::size_t>(corner)); }
    double GetUpperDifference() const { return m_upperDifference; }
    double GetUpperSum() const { return m_upperSum; }
    double GetLowerDifference() const { return m_lowerDifference; }
    double GetLowerSum() const { return m_lowerSum; }
    double GetPcaScore() const { return m_pcaScore; }

private:
    // Filters a corner to class 180 and builds its resultant.
    bool BuildCorner(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, yq::CNSignal& resultant);
    void Clear();

    double m_upperDifference{0.0};
    double m_upperSum{0.0};
    double m_lowerDifference{0.0};
    double m_lowerSum{0.0};
    std::array<double, 4> m_cornerPeaks{};
    std::array<double, 4> m_cornerTimes{};
    double m_pcaScore{0.0};
    // Of the upper sum, lower sum, upper difference and lower difference.
    std::array<double, 4> m_weights{0.485, 0.499, 0.493, 0.522};
    std::array<double, 4> m_divisors{17.509, 15.526, 10.479, 11.996};
};

// The peak compression of each side is its smallest value (signed, mm) at
// class 600; the result is the larger magnitude of the two. The owner passes
// the right side as side 0 and the left as side 1.
class YqThorAbdomenCompression : public YqInjuryCriteria {
public:
    bool SelectReferenceValues() override;
    void Reset();

    bool ComputeBothSides(yq::CNSignal& side0, yq::CNSignal& side1);
    // One side (0 or 1); another index only filters.
    bool ComputeOneSide(yq::CNSignal& channel, int side);
    bool TakeLargerSide();

    double GetSidePeak(int side) const { return side == 0 ? m_side0Peak : m_side1Peak; }
    double GetSideTime(int side) const { return side == 0 ? m_side0Time : m_side1Time; }

private:
    double m_side1Peak{0.0};
    double m_side1Time{0.0};
    double m_side0Peak{0.0};
    double m_side0Time{0.0};
};

// The peak resultant force (N) of one side's class-600 X, Y and Z channels;
// the owner reads it after each side. The result is not used.
class YqThorAcetabulum : public YqInjuryCriteria {
public:
    bool SelectReferenceValues() override;
    void Reset();

    bool ComputeResultant(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    // The dummy of the resultant's header and its largest value.
    bool ComputePeak(const yq::CNSignal& resultant);

    double GetPeak() const { return m_peak; }
    double GetTimeOfPeak() const { return m_timeOfPeak; }

private:
    double m_peak{0.0};
    double m_timeOfPeak{0.0};
};

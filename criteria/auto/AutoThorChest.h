// The automatic THOR criteria: chest deflection at four corners, PCA score, abdomen compression, acetabulum force.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/ThorChest.h"

#include <array>

// The computations know limits for a THOR of size 50 only; another occupant
// gets their message and no result. They filter the channels in place and
// do not truncate them.

// Slots 3 x corner + axis: corners CHLU, CHRU, CHLL, CHRL (left upper, right
// upper, left lower, right lower), axes X, Y, Z by the first letter of AXIS;
// deflections (DS). With all twelve channels the four corner resultants, the
// largest corner peak and the PCA score; with fewer the corners that are
// complete, the largest of them, no PCA score, and the signal-count error.
class YqAutoThorChest : public YqBelvantis {
public:
    YqAutoThorChest();

    void Reset() override;
    bool ComputeTvr() override;
    double GetValue() const override { return m_peakDeflection; }
    std::optional<double> GetReferenceValue() const override { return m_reference; }
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    double GetPcaScore() const { return m_pcaScore; }
    // Corner 0 left upper, 1 right upper, 2 left lower, 3 right lower.
    double GetCornerPeak(int corner) const { return m_cornerPeaks.at(static_cast<std::size_t>(corner)); }
    double GetCornerTime(int corner) const { return m_cornerTimes.at(static_cast<std::size_t>(corner)); }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    void Clear();

    YqThorChest m_computation;
    double m_peakDeflection{0.0};
    double m_pcaScore{0.0};
    std::optional<double> m_reference;
    std::array<double, 4> m_cornerPeaks{};
    std::array<double, 4> m_cornerTimes{};
};

// What the abdomen and acetabulum criteria show: a value of each side with
// its time and the larger of the two, against the computation's reference;
// the channels go to the external program with "/CFC600", the class both
// computations filter at.
class YqAutoThorSides : public YqBelvantis {
public:
    double GetValue() const override { return m_value; }
    std::optional<double> GetReferenceValue() const override { return m_reference; }
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    double GetLeftPeak() const { return m_leftPeak; }
    double GetRightPeak() const { return m_rightPeak; }
    double GetTimeOfLeftPeak() const { return m_timeOfLeftPeak; }
    double GetTimeOfRightPeak() const { return m_timeOfRightPeak; }

protected:
    using YqBelvantis::YqBelvantis;

    void ClearSides();
    // The value (coloured against the reference), the left and right peaks and their times.
    static std::vector<YqResultColumn<YqAutoThorSides>> SideColumns(const char* valueTitle, const char* leftTitle,
                                                                    const char* rightTitle);

    double m_value{0.0};
    double m_leftPeak{0.0};
    double m_rightPeak{0.0};
    double m_timeOfLeftPeak{0.0};
    double m_timeOfRightPeak{0.0};
    std::optional<double> m_reference;
};

// Slot 0 the right (ABDR), slot 1 the left (ABDL) abdomen deflection, axis X.
// The peak compression of each side is its smallest value (signed); the
// value is the larger magnitude. One side is computed alone, with the
// signal-count error.
class YqAutoThorAbdomenCompression : public YqAutoThorSides {
public:
    YqAutoThorAbdomenCompression();

    void Reset() override;
    bool ComputeTvr() override;

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqThorAbdomenCompression m_computation;
};

// Slots 0 to 2 the left (PVAL), 3 to 5 the right (PVAR) acetabulum load cell
// X, Y, Z. Each side's resultant peak; the peak force is the larger. All six
// channels are needed; a side whose computation fails reads 0.
class YqAutoThorAcetabulum : public YqAutoThorSides {
public:
    YqAutoThorAcetabulum();

    void Reset() override;
    bool ComputeTvr() override;

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqThorAcetabulum m_computation;
};

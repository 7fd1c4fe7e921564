// The automatic knee displacement criteria: both knees in one row, or the right or the left knee with its file.
#pragma once

#include "criteria/auto/AutoLocationCriteria.h"
#include "criteria/compute/KneeDisplacement.h"

#include <array>

// Knee slider channels: "KNEL" (left) and "KNER" (right), sensor type "DS",
// units "MM", an X axis. The both-legs class keeps the first channel of a
// knee with a warning and reports a missing knee while computing the other;
// a one-leg class takes the last channel of its knee.
class YqAutoKneeDisp : public YqAutoLocationCriteria {
public:
    YqAutoKneeDisp();

    void Reset() override;
    // The files, "/CFC180" and the known reference.
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    enum class ELegs { kBoth, kRight, kLeft };
    explicit YqAutoKneeDisp(ELegs legs);

    bool ComputeLocation(int location) override;
    double GetLocationTime(int location) const override { return m_knees.at(location).GetTimeOfPeak(); }
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    std::array<YqKneeDisplacement, 2> m_knees;
};

class YqAutoKneeRight : public YqAutoKneeDisp {
public:
    YqAutoKneeRight() : YqAutoKneeDisp(ELegs::kRight) {}
};

class YqAutoKneeLeft : public YqAutoKneeDisp {
public:
    YqAutoKneeLeft() : YqAutoKneeDisp(ELegs::kLeft) {}
};

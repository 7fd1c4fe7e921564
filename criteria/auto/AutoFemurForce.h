// The automatic femur force criteria: both femurs in one row, or the right or the left femur with its file.
#pragma once

#include "criteria/auto/AutoLocationCriteria.h"
#include "criteria/compute/FemurForce.h"

#include <array>

// Femur load cells: "FMRL" (left) and "FMRR" (right), sensor type "LC",
// units "NWT", a Z axis. The both-legs class keeps the first channel of a
// femur with a warning that names its curve; a one-leg class takes the last
// channel of its femur. Only the want of any femur channel is reported.
class YqAutoFemurForce : public YqAutoLocationCriteria {
public:
    YqAutoFemurForce();

    void Reset() override;
    // The files, "/CFC600" and the known reference.
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    enum class ELegs { kBoth, kRight, kLeft };
    explicit YqAutoFemurForce(ELegs legs);

    bool ComputeLocation(int location) override;
    double GetLocationTime(int location) const override { return m_femurs.at(location).GetTimeOfPeak(); }
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    std::array<YqFemurForce, 2> m_femurs;
};

class YqAutoFemurRight : public YqAutoFemurForce {
public:
    YqAutoFemurRight() : YqAutoFemurForce(ELegs::kRight) {}
};

class YqAutoFemurLeft : public YqAutoFemurForce {
public:
    YqAutoFemurLeft() : YqAutoFemurForce(ELegs::kLeft) {}
};

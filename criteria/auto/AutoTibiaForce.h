// The automatic tibia force criteria: the four tibia load cells in one row, or the upper and lower cell of one leg.
#pragma once

#include "criteria/auto/AutoLocationCriteria.h"
#include "criteria/compute/TibiaForce.h"

#include <array>

// Axial forces of the tibia load cells, sensor type "LC", units "NWT", a Z
// axis: "TBLU", "TBRU" (upper cells) and "TBLL", "TBRL" (lower cells), each
// with the limit of its kind of cell. The both-legs class keeps the first
// channel of a cell with a warning; a one-leg class takes the last channel.
// Only the want of any channel is reported.
class YqAutoTibiaForce : public YqAutoLocationCriteria {
public:
    YqAutoTibiaForce();

    void Reset() override;
    // The files, "/CFC600" and the known reference.
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    enum class ELegs { kBoth, kRight, kLeft };
    explicit YqAutoTibiaForce(ELegs legs);

    bool ComputeLocation(int location) override;
    double GetLocationTime(int location) const override { return m_forces.at(location)->GetTimeOfPeak(); }
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    std::array<YqTibiaUpperForce, 2> m_upper;
    std::array<YqTibiaLowerForce, 2> m_lower;
    // The computation of each location.
    std::array<YqTibiaForce*, 4> m_forces{};
};

class YqAutoTibiaForceRight : public YqAutoTibiaForce {
public:
    YqAutoTibiaForceRight() : YqAutoTibiaForce(ELegs::kRight) {}
};

class YqAutoTibiaForceLeft : public YqAutoTibiaForce {
public:
    YqAutoTibiaForceLeft() : YqAutoTibiaForce(ELegs::kLeft) {}
};

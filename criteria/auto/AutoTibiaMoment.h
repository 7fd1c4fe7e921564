// The automatic tibia moment criteria: the resultant bending moment of each tibia load cell of both legs or of one leg.
#pragma once

#include "criteria/auto/AutoLocationCriteria.h"
#include "criteria/compute/TibiaMoment.h"

#include <array>

// Each load cell ("TBLU", "TBLL", "TBRU", "TBRL") has two slots, its X and
// its Y moment (units "NWM"); the first channel of a slot stays, with a
// warning. A cell is computed when both its moments are there, from the
// criterion's occupant; without any complete cell nothing is computed and
// the signal-count error says so.
class YqAutoTibiaMoment : public YqAutoLocationCriteria {
public:
    YqAutoTibiaMoment();

    void Reset() override;
    // The two files of one cell, "/CFC600" and the known reference, when the
    // cell's moment is above 0; empty otherwise. The argument chooses the
    // cell: 6 the second, 7 the third, 8 the fourth, any other the first.
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    enum class ELegs { kBoth, kRight, kLeft };
    explicit YqAutoTibiaMoment(ELegs legs);

    bool ComputeLocation(int location) override;
    double GetLocationTime(int location) const override { return m_moments.at(location).GetTimeOfPeak(); }
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    std::array<YqTibiaMoment, 4> m_moments;
};

class YqAutoTibiaMomentRight : public YqAutoTibiaMoment {
public:
    YqAutoTibiaMomentRight() : YqAutoTibiaMoment(ELegs::kRight) {}
};

class YqAutoTibiaMomentLeft : public YqAutoTibiaMoment {
public:
    YqAutoTibiaMomentLeft() : YqAutoTibiaMoment(ELegs::kLeft) {}
};

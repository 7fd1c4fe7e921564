// The automatic tibia index criteria: the index of each tibia load cell of both legs, or of one load cell.
#pragma once

#include "criteria/auto/AutoLocationCriteria.h"
#include "criteria/auto/CriteriaOptions.h"
#include "criteria/compute/TibiaIndex.h"

#include <array>

// Each load cell has three slots: its X and Y moments ("NWM") and its axial
// force ("NWT", Z axis). The cells: left upper "TBLU" or "TIBL", left lower
// "TBLL" or "ANKL", right upper "TBRU" or "TIBR", right lower "TBRL" or
// "ANKR". A cell is computed from the criterion's occupant, with the Y moment
// correction when the user chose it; that choice survives Reset.
//
// The both-legs class keeps the first channel of a slot with a warning and
// computes a cell from all three channels. In a vehicle test a cell without
// an axial force takes that of the other cell of its leg, and a message names
// the force used. A one-cell class takes the last channel of a slot and
// computes from the force and one moment when the other is missing.
class YqAutoTibiaIndex : public YqAutoLocationCriteria {
public:
    YqAutoTibiaIndex();

    // Keeps the Y moment correction.
    void Reset() override;
    bool ComputeTvr() override;
    bool HasOptions() const override { return true; }
    // The tibia index options dialog; true, with the user's choice taken, unless cancelled.
    bool ShowOptions() override;
    // The base's copy, then the computations, the counted cells and the option of another tibia index.
    void CopySettings(const std::shared_ptr<YqBelvantis>& from) override;
    // Both legs: the three files of one cell, "/CFC600" and the known
    // reference, when the cell's index is above 0 (the argument chooses the
    // cell: 6 left lower, 7 right upper, 8 right lower, any other left upper).
    // One cell: its files, when computed.
    std::vector<std::string> GetCommandArguments(int column) const override;

    const YqTibiaIndexOptions& GetOptions() const { return m_options; }
    void SetOptions(const YqTibiaIndexOptions& options) { m_options = options; }
    bool GetYMomentCorrection() const { return m_options.yMomentCorrection; }
    void SetYMomentCorrection(bool apply) { m_options.yMomentCorrection = apply; }

protected:
    enum class ECells { kBoth, kRightUpper, kRightLower, kLeftUpper, kLeftLower };
    explicit YqAutoTibiaIndex(ECells cells);

    bool PrepareVehicleTest(yq::CVehicleTest& test) override;
    bool PrepareBioTest(yq::CBioTest& test) override;
    bool CanComputeLocation(int location) const override;
    bool ComputeLocation(int location) override;
    double GetLocationTime(int location) const override { return m_indexes.at(location).GetTimeOfPeak(); }
    // The largest critical force and moment of the counted cells.
    std::string GetOwnColumnText(const SColumn& column) const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    bool IsOneCell() const { return m_cells != ECells::kBoth; }
    // A vehicle test's cell without an axial force takes the other cell's of its leg.
    void ShareForces();

    ECells m_cells{ECells::kBoth};
    std::array<YqTibiaIndex, 4> m_indexes;
    YqTibiaIndexOptions m_options;
    bool m_vehicleTest{false};
    // The cell whose force a cell took, or -1.
    std::array<int, 4> m_forceOf{-1, -1, -1, -1};
};

class YqAutoTibiaIndexRU : public YqAutoTibiaIndex {
public:
    YqAutoTibiaIndexRU() : YqAutoTibiaIndex(ECells::kRightUpper) {}
};

class YqAutoTibiaIndexRL : public YqAutoTibiaIndex {
public:
    YqAutoTibiaIndexRL() : YqAutoTibiaIndex(ECells::kRightLower) {}
};

class YqAutoTibiaIndexLU : public YqAutoTibiaIndex {
public:
    YqAutoTibiaIndexLU() : YqAutoTibiaIndex(ECells::kLeftUpper) {}
};

// It answers HasOptions but shows no options: ShowOptions is the base's false.
class YqAutoTibiaIndexLL : public YqAutoTibiaIndex {
public:
    YqAutoTibiaIndexLL() : YqAutoTibiaIndex(ECells::kLeftLower) {}
    bool ShowOptions() override { return false; }
};

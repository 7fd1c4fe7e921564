// The automatic thoracic trauma index: TTI of the struck side from primary and from redundant rib and spine channels.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/auto/CriteriaOptions.h"
#include "criteria/compute/ThoracicTraumaIndex.h"

#include <array>
#include <optional>

// Slots 0 upper rib, 1 lower rib, 2 lower spine of channel status P, and 3
// to 5 the same of status R, of the struck side (RBLU, RBLL, SPNL or RBRU,
// RBRL, SPNL; SENTYP AC, axis Y). Each complete set is computed; computed is
// true when either succeeds, and without a complete set nothing is computed
// (no message). With both, the RMS differences of each primary signal from
// its redundant one follow. The options survive Reset.
class YqAutoTTI : public YqAutoSideInjuryCriteria {
public:
    YqAutoTTI();

    const YqTtiOptions& GetOptions() const { return m_options; }
    void SetOptions(const YqTtiOptions& options) { m_options = options; }
    void SetCadaver(bool cadaver) { m_options.cadaver = cadaver; }
    bool IsCadaver() const { return m_options.cadaver; }
    void SetFourDoorVehicle(bool fourDoor) { m_options.fourDoorVehicle = fourDoor; }
    bool IsFourDoorVehicle() const { return m_options.fourDoorVehicle; }
    void SetBiasRemoval(bool biasRemoval) { m_options.biasRemoval = biasRemoval; }
    bool IsBiasRemoval() const { return m_options.biasRemoval; }
    void SetAge(double years) { m_options.age = years; }
    double GetAge() const { return m_options.age; }
    void SetMass(double kg) { m_options.mass = kg; }
    double GetMass() const { return m_options.mass; }

    void Reset() override;
    bool ComputeTvr() override;
    // The side and the TTI options through the registered editor.
    bool ShowOptions() override;
    void CopySettings(const std::shared_ptr<YqBelvantis>& from) override;
    // The primary TTI and its reference.
    double GetValue() const override;
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    // RMS differences of primary from redundant upper rib, lower rib and lower spine.
    const std::array<double, 3>& GetRmsDifferences() const { return m_rms; }

protected:
    // Orientation, then the side of both computations.
    bool PrepareVehicleTest(yq::CVehicleTest& test) override;
    bool PrepareBioTest(yq::CBioTest& test) override;
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    // One of the two computations with whether its last run succeeded.
    struct SSet {
        YqThoracicTraumaIndex computation;
        bool succeeded{false};
    };
    // Runs the set whose slots start at the first; false, not run, without all three signals.
    bool RunSet(SSet& set, std::size_t first);
    void OrientComputations();

    SSet m_primary;
    SSet m_redundant;
    YqTtiOptions m_options;
    std::array<double, 3> m_rms{};
};

// The automatic viscous criterion: V*C by displacement, two accelerometers or the combination method.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/auto/CriteriaOptions.h"
#include "criteria/compute/ViscousCriteria.h"

#include <optional>

// The configuration (frontal or side impact) comes from the test's impact
// angle when the orientation is automatic (frontal below 60 or above 300
// degrees), and chooses with the method the channels (channel status P):
//   frontal, displacement: slot 0 chest deflection (CHST, DS, axis X);
//   frontal, two accelerometers or combination: slot 0 the chest
//     deflection, slot 2 the sternum (STNM, AC, X), slot 4 the thoracic
//     spine (THRX, AC, X);
//   side, displacement: slots 0, 1, 2 the upper, middle and lower rib of the
//     struck side (RBLU, RBLM, RBLL or RBRU, RBRM, RBRL; DS, axis Y), the
//     rib of the largest V*C giving the result.
// The other methods do not apply to side impacts. Without its channels the
// criterion computes nothing (no message). The computations choose no
// reference value, so none is shown or passed on. Configuration and method
// are options and survive Reset.
class YqAutoVc : public YqAutoSideInjuryCriteria {
public:
    enum EMethod { kDisplacement = 0, kTwoAccelerometers = 1, kCombination = 2 };

    YqAutoVc();

    const YqVcOptions& GetOptions() const { return m_options; }
    // A method outside 0 to 2 is not taken.
    void SetOptions(const YqVcOptions& options);
    void SetFrontal(bool frontal) { m_options.frontal = frontal; }
    bool IsFrontal() const { return m_options.frontal; }
    // 0 displacement, 1 two accelerometers, 2 combination; another value is refused.
    void SetMethod(int method);
    int GetMethod() const { return m_options.method; }

    void Reset() override;
    bool ComputeTvr() override;
    // The viscous criterion options dialog: configuration and method.
    bool ShowOptions() override;
    void CopySettings(const std::shared_ptr<YqBelvantis>& from) override;
    // Column 8, configuration and method, also before the computation.
    double GetValue() const override;
    std::optional<double> GetReferenceValue() const override { return std::nullopt; }
    bool IsReady() const override { return true; }
    // The slots of its configuration and method: 0 (displacement), 0, 2 and 4
    // (the frontal accelerometer methods) or 0 to 2 (side impact ribs, all of
    // them); false for the methods that a side impact has none for.
    bool HasAllSignals() const override;
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    // Seven slots; the configuration from the impact angle, then the side.
    bool PrepareVehicleTest(yq::CVehicleTest& test) override;
    bool PrepareBioTest(yq::CBioTest& test) override;
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
    const char* GetSignalQueryWhere() const override { return " WHERE "; }

private:
    // The computation of the method.
    const YqViscousCriteria& Shown() const;
    bool ComputeFrontal();
    bool ComputeSide();

    YqVc2Accelerometer m_twoAccelerometers;
    YqVcComboMethod m_combination;
    YqVcDisplacement m_displacement;
    YqVcOptions m_options;
};

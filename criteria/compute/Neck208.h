// The FMVSS 208 neck load criteria: extension and flexion moments, tension and compression, forward and rear shear.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <array>
#include <span>

// Each criterion takes one upper-neck load-cell channel and reports its peak
// load in its own direction (never below 0) with the time of the peak (ms).
// The reference is a standard and an advanced value, one of which becomes
// the IARV by the advanced flag, or for four loads an out-of-position value.
// A dummy outside a load's table leaves every reference 0 (no limit), so
// that no value of an earlier dummy passes for this one's: a type the load
// knows is still computed (true), an unknown type answers false.
class YqNeck208 : public YqInjuryCriteria {
public:
    // The base's reset, both references 1.0, not corrected, advanced values used.
    void Reset();
    // Warnings; false only for a time step not above 0.
    bool CheckSignal(const yq::CNSignal& signal);

    void SetUseAdvancedValues(bool useAdvanced) { m_useAdvancedValues = useAdvanced; }
    bool GetUseAdvancedValues() const { return m_useAdvancedValues; }
    bool IsCondyleCorrected() const { return m_condyleCorrected; }
    double GetAdvancedValue() const { return m_advancedValue; }
    double GetStandardValue() const { return m_standardValue; }
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms when X is in seconds

    // ---- what describes each member of the family
    // What one member measures.
    struct SLoad {
        const char* name; // "Neck Extension", the start of every message
        char axis;
        int cfc;
        bool smallest; // the peak is minus the smallest value, else the largest
    };
    // Standard and advanced values of one dummy; the advanced one again with the out-of-position flag.
    struct SValues {
        double standard, advanced, advancedOutOfPosition;
    };
    struct SSizeRow {
        const char* size;
        const char* otherSize;
        SValues values;
    };
    // A member's reference table; the shears have one value (standard), no THOR row and no out-of-position values.
    struct STable {
        const char* name;
        std::span<const char* const> types;
        std::span<const SSizeRow> sizes;
        SValues childRestraint12; // type "CR" with size "12"
        const SValues* thor;      // types "TH", "TK", "TM"
        const std::array<double, 4>* outOfPosition; // "S2", "H3"/"05", "H3"/"6C", "H3"/"3C"
        bool single;
    };

protected:
    bool ComputeLoad(yq::CNSignal& signal, const SLoad& load);
    bool ComputeCorrectedLoad(yq::CNSignal& moment, yq::CNSignal& shearForce, const SLoad& load);
    bool SelectFromTable(const STable& table);
    // The out-of-position value of the given dummy, when it has one, as the IARV.
    bool SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize,
                                  const std::array<double, 4>& values);

private:
    bool m_condyleCorrected{false};
    bool m_useAdvancedValues{true};
    double m_advancedValue{1.0};
    double m_standardValue{1.0};
    double m_timeOfPeak{0.0};
};

class YqNeckExtension : public YqNeck208 {
public:
    explicit YqNeckExtension(bool outOfPosition = false) { SetOutOfPosition(outOfPosition); }
    bool SelectReferenceValues() override;
    bool SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize);
    // Minus the smallest upper-neck moment about Y, CFC 600.
    bool Compute(yq::CNSignal& moment);
    // The same on the moment corrected to the occipital condyle with the shear force.
    bool ComputeCorrected(yq::CNSignal& moment, yq::CNSignal& shearForce);
};

class YqNeckFlexion : public YqNeck208 {
public:
    explicit YqNeckFlexion(bool outOfPosition = false) { SetOutOfPosition(outOfPosition); }
    bool SelectReferenceValues() override;
    bool SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize);
    // The largest upper-neck moment about Y, CFC 600.
    bool Compute(yq::CNSignal& moment);
    bool ComputeCorrected(yq::CNSignal& moment, yq::CNSignal& shearForce);
};

class YqNeckTension : public YqNeck208 {
public:
    explicit YqNeckTension(bool outOfPosition = false) { SetOutOfPosition(outOfPosition); }
    bool SelectReferenceValues() override;
    // Also the out-of-position lookup of compression.
    bool SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize);
    // The largest axial force, CFC 1000.
    bool Compute(yq::CNSignal& axialForce);
};

class YqNeckCompression : public YqNeck208 {
public:
    explicit YqNeckCompression(bool outOfPosition = false) { SetOutOfPosition(outOfPosition); }
    bool SelectReferenceValues() override;
    // Minus the smallest axial force, CFC 1000.
    bool Compute(yq::CNSignal& axialForce);
};

// The shears have no out-of-position values; the flag is ignored.
class YqNeckForwardShear : public YqNeck208 {
public:
    explicit YqNeckForwardShear(bool outOfPosition = false) { SetOutOfPosition(outOfPosition); }
    bool SelectReferenceValues() override;
    // The largest shear force, CFC 1000.
    bool Compute(yq::CNSignal& shearForce);
};

class YqNeckRearShear : public YqNeck208 {
public:
    YqNeckRearShear() = default;
    bool SelectReferenceValues() override;
    // Minus the smallest shear force, CFC 1000.
    bool Compute(yq::CNSignal& shearForce);
};

// The automatic ankle rotation: the peak rotations of both ankles about X, Y and Z, in degrees.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/Jervaine.h"

#include <array>
#include <memory>

// Slots 0 to 5: left ankle (ANKL) X, Y, Z, right ankle (ANKR) X, Y, Z,
// angular displacements (AD) by the first letter of AXIS; the first channel
// of a slot stays. One slot is enough to compute; an empty slot keeps its
// computation's reset values and is left out of the command line. The right
// X and Z angles are negated before computing so that both feet read alike;
// left Z and right Y report their largest value, the others the peak of
// larger magnitude.
//
// The six computations live as long as the last of their holders: the
// criterion resets them at each Reset and before each run, and a holder
// keeps their last values after the criterion is gone.
class YqAutoJervaine : public YqBelvantis {
public:
    enum { kLeftX, kLeftY, kLeftZ, kRightX, kRightY, kRightZ, kSlots };

    YqAutoJervaine();

    void Reset() override;
    bool ComputeTvr() override;
    // The largest magnitude of the six results.
    double GetValue() const override;
    // The largest known limit of the six computations.
    std::optional<double> GetReferenceValue() const override;
    // True when at least one slot holds a signal.
    bool IsReady() const override;
    // The program lies in the subfolder "oracle" of the folder.
    std::string GetProgramPath(const std::string& folder) const override;
    std::vector<std::string> GetCommandArguments(int column) const override;

    bool HasLeftX() const { return HasSignal(kLeftX); }
    bool HasLeftY() const { return HasSignal(kLeftY); }
    bool HasLeftZ() const { return HasSignal(kLeftZ); }
    bool HasRightX() const { return HasSignal(kRightX); }
    bool HasRightY() const { return HasSignal(kRightY); }
    bool HasRightZ() const { return HasSignal(kRightZ); }
    // The slot's signal, empty when it holds none.
    std::shared_ptr<yq::CNSignal> GetLeftXSignal() const { return GetSignal(kLeftX); }
    std::shared_ptr<yq::CNSignal> GetLeftYSignal() const { return GetSignal(kLeftY); }
    std::shared_ptr<yq::CNSignal> GetLeftZSignal() const { return GetSignal(kLeftZ); }
    std::shared_ptr<yq::CNSignal> GetRightXSignal() const { return GetSignal(kRightX); }
    std::shared_ptr<yq::CNSignal> GetRightYSignal() const { return GetSignal(kRightY); }
    std::shared_ptr<yq::CNSignal> GetRightZSignal() const { return GetSignal(kRightZ); }
    // The slot's computation; never empty.
    std::shared_ptr<YqJervaine> GetLeftXRotation() const { return m_rotations[kLeftX]; }
    std::shared_ptr<YqJervaine> GetLeftYRotation() const { return m_rotations[kLeftY]; }
    std::shared_ptr<YqJervaine> GetLeftZRotation() const { return m_rotations[kLeftZ]; }
    std::shared_ptr<YqJervaine> GetRightXRotation() const { return m_rotations[kRightX]; }
    std::shared_ptr<YqJervaine> GetRightYRotation() const { return m_rotations[kRightY]; }
    std::shared_ptr<YqJervaine> GetRightZRotation() const { return m_rotations[kRightZ]; }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    // The limit of a slot whose computation chose one.
    std::optional<double> GetSlotReference(std::size_t slot) const;

    std::array<std::shared_ptr<YqJervaine>, kSlots> m_rotations;
    std::array<bool, kSlots> m_succeeded{};
};

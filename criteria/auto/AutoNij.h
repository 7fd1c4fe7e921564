// The automatic Nij criterion and its four load-mode variants, from the upper neck load cell of an occupant.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/auto/CriteriaOptions.h"
#include "criteria/compute/Nij.h"

#include <array>
#include <optional>

// Slots: 0 shear force (X, NWT), 1 moment (Y, NWM), 2 axial force (Z, NWT),
// all of the upper neck (NEKU); channels of data status CM are not used, the
// first per slot stays. With the old coordinate system the moment is
// inverted before computing and the program gets "/NOSAE". computed is the
// computation's result; the values read back after it stay 0 otherwise.
class YqAutoNij : public YqBelvantis {
public:
    explicit YqAutoNij(bool outOfPosition = false);

    const YqNijOptions& GetOptions() const { return m_options; }
    void SetOptions(const YqNijOptions& options);
    // Out-of-position intercepts, also in the option flag and the computation.
    void SetOutOfPosition(bool outOfPosition);
    bool IsOutOfPosition() const { return m_options.outOfPosition; }
    void SetOldCoordinateSystem(bool old) { m_options.oldCoordinateSystem = old; }
    bool IsOldCoordinateSystem() const { return m_options.oldCoordinateSystem; }

    void Reset() override;
    bool ComputeTvr() override;
    bool HasOptions() const override { return true; }
    // The Nij options through the registered editor.
    bool ShowOptions() override;
    void CopySettings(const std::shared_ptr<YqBelvantis>& from) override;
    // The largest mode peak; a mode class the peak of its mode.
    double GetValue() const override;
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    bool IsSideImpact() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    const YqNij& GetComputation() const { return m_nij; }

protected:
    // A mode class: the criterion name and the mode of its headline value.
    YqAutoNij(bool outOfPosition, const char* name, YqNij::Mode mode);

    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    // Shear force, moment and axial force at the sample where a mode peaks.
    struct SPeakLoads {
        double shear{0.0};
        double moment{0.0};
        double axial{0.0};
    };
    // Smallest and largest shear, axial force and moment.
    struct SExtremes {
        double minShear{0.0}, maxShear{0.0}, minAxial{0.0}, maxAxial{0.0}, minMoment{0.0}, maxMoment{0.0};
    };
    void ReadBack();

    YqNij m_nij;
    std::optional<YqNij::Mode> m_mode;
    YqNijOptions m_options;
    SExtremes m_extremes;
    std::array<SPeakLoads, 4> m_peakLoads{};
};

class YqAutoNijTF : public YqAutoNij {
public:
    explicit YqAutoNijTF(bool outOfPosition = false) : YqAutoNij(outOfPosition, "Nij TF", YqNij::kTensionFlexion) {}
};

class YqAutoNijTE : public YqAutoNij {
public:
    explicit YqAutoNijTE(bool outOfPosition = false) : YqAutoNij(outOfPosition, "Nij TE", YqNij::kTensionExtension) {}
};

class YqAutoNijCF : public YqAutoNij {
public:
    explicit YqAutoNijCF(bool outOfPosition = false) : YqAutoNij(outOfPosition, "Nij CF", YqNij::kCompressionFlexion) {}
};

class YqAutoNijCE : public YqAutoNij {
public:
    explicit YqAutoNijCE(bool outOfPosition = false) : YqAutoNij(outOfPosition, "Nij CE", YqNij::kCompressionExtension)
    {
    }
};

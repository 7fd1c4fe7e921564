// The automatic FMVSS 208 neck criteria: six upper-neck loads against their references, together or one by one.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/auto/CriteriaOptions.h"
#include "criteria/compute/Neck208.h"

#include <array>
#include <optional>

// YqAutoNeck208 runs all six loads on shear force (slot 0: X, NWT), moment
// (slot 1: Y, NWM) and axial force (slot 2: Z, NWT) of the upper neck (NEKU,
// SENTYP LC), the first channel per slot staying: forward and rear shear,
// flexion on the condyle-corrected moment, extension on the moment so
// corrected, compression and tension. computed stays true once the slots are
// filled; a load whose computation failed keeps 0 and no reference. The
// single-load classes need only their own signals (the last fitting channel
// per slot wins) and run only their own load.
class YqAutoNeck208 : public YqBelvantis {
public:
    // The six loads in the order of the columns.
    enum ELoad { kExtension, kFlexion, kCompression, kTension, kForwardShear, kRearShear };

    explicit YqAutoNeck208(bool outOfPosition = false);

    const YqNeck208Options& GetOptions() const { return m_options; }
    void SetOptions(const YqNeck208Options& options);
    // Out-of-position references, also in the option flag and the six computations.
    void SetOutOfPosition(bool outOfPosition);
    bool IsOutOfPosition() const { return m_options.outOfPosition; }
    void SetOldCoordinateSystem(bool old) { m_options.oldCoordinateSystem = old; }
    bool IsOldCoordinateSystem() const { return m_options.oldCoordinateSystem; }
    void SetUseAdvancedValues(bool advanced) { m_options.useAdvancedValues = advanced; }
    bool GetUseAdvancedValues() const { return m_options.useAdvancedValues; }

    void Reset() override;
    bool ComputeTvr() override;
    bool HasOptions() const override { return true; }
    // The Neck 208 options through the registered editor.
    bool ShowOptions() override;
    void CopySettings(const std::shared_ptr<YqBelvantis>& from) override;
    // All six: the largest share of a load in its known reference; one load: its result.
    double GetValue() const override;
    // All six: 1.0, the limit of the shares, once a load has a known
    // reference; one load: its reference. Neither goes to the program.
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    bool IsSideImpact() const override;
    // The column names the load: 9 or 11 the axial force, 13 or 15 the shear
    // force, any other the moment and the shear force (the files that are there).
    std::vector<std::string> GetCommandArguments(int column) const override;

    // A load's result (N or N m), 0 unless its computation succeeded, and its reference when known.
    double GetLoad(ELoad load) const { return m_succeeded[load] ? Computation(load).GetResult() : 0.0; }
    std::optional<double> GetLoadReference(ELoad load) const;

protected:
    // A single-load class.
    YqAutoNeck208(bool outOfPosition, ELoad load);

    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqNeck208& Computation(int load);
    const YqNeck208& Computation(int load) const;
    // Runs one load, records whether it succeeded and takes its messages.
    template <class Run>
    void RunLoad(ELoad load, Run&& run);
    // The moment inverted for the old coordinate system; a failure becomes a message and answers false.
    bool InvertMoment();
    bool ComputeAll();
    bool ComputeOne();
    // A load's value, coloured against its reference, and the reference.
    static void AddLoadColumns(std::vector<YqResultColumn<YqAutoNeck208>>& columns, ELoad load);
    // The kind of references in use, also before computing.
    static YqResultColumn<YqAutoNeck208> ReferenceKindColumn();

    std::optional<ELoad> m_load;
    YqNeck208Options m_options;
    YqNeckExtension m_extension;
    YqNeckFlexion m_flexion;
    YqNeckCompression m_compression;
    YqNeckTension m_tension;
    YqNeckForwardShear m_forwardShear;
    YqNeckRearShear m_rearShear;
    std::array<bool, 6> m_succeeded{};
};

class YqAutoNeckExtension : public YqAutoNeck208 {
public:
    explicit YqAutoNeckExtension(bool outOfPosition = false) : YqAutoNeck208(outOfPosition, kExtension) {}
};

class YqAutoNeckFlexion : public YqAutoNeck208 {
public:
    explicit YqAutoNeckFlexion(bool outOfPosition = false) : YqAutoNeck208(outOfPosition, kFlexion) {}
};

class YqAutoNeckCompression : public YqAutoNeck208 {
public:
    explicit YqAutoNeckCompression(bool outOfPosition = false) : YqAutoNeck208(outOfPosition, kCompression) {}
};

class YqAutoNeckTension : public YqAutoNeck208 {
public:
    explicit YqAutoNeckTension(bool outOfPosition = false) : YqAutoNeck208(outOfPosition, kTension) {}
};

class YqAutoNeckRearShear : public YqAutoNeck208 {
public:
    explicit YqAutoNeckRearShear(bool outOfPosition = false) : YqAutoNeck208(outOfPosition, kRearShear) {}
};

class YqAutoNeckFwdShear : public YqAutoNeck208 {
public:
    explicit YqAutoNeckFwdShear(bool outOfPosition = false) : YqAutoNeck208(outOfPosition, kForwardShear) {}
};

// The neck injury criterion Nij: the four load modes of the upper-neck axial force and condyle-corrected moment.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <array>
#include <vector>

// Each sample's axial force and moment are divided by the dummy's intercepts
// and combined into tension-flexion, tension-extension, compression-flexion
// and compression-extension; the result is the largest of their peaks. The
// intercepts come from the in-position table, or with the out-of-position
// flag from the out-of-position table. Peak times are the moment channel's
// own X values (seconds for a time channel).
class YqNij : public YqInjuryCriteria {
public:
    enum Mode { kTensionFlexion, kTensionExtension, kCompressionFlexion, kCompressionExtension };

    // The in-position intercepts of the stored dummy size (THOR types by type).
    bool SelectReferenceValues() override;
    // Stores both codes and takes the out-of-position table when the flag is set.
    bool ComputeForDummy(const std::string& occupantType, const std::string& dummySize) override;
    bool SelectOutOfPositionValues();

    // The base's reset, no peaks, every intercept and limit 1.0, no series.
    void Reset();

    // Filters the moment and the shear force to CFC 600, truncates them,
    // corrects the moment to the occipital condyle, then ComputeModes.
    bool Compute(yq::CNSignal& shearForce, yq::CNSignal& moment, yq::CNSignal& axialForce);
    // The modes of an already corrected moment and the axial force, over
    // their common length; filters and truncates both.
    bool ComputeModes(yq::CNSignal& moment, yq::CNSignal& axialForce);
    // Warnings; false only for a time step not above 0.
    bool CheckSignal(const yq::CNSignal& signal);
    bool CheckSignals(const yq::CNSignal& moment, const yq::CNSignal& axialForce);

    // ---- read after a computation
    bool IsCondyleCorrected() const { return m_condyleCorrected; }
    int GetPeakIndex(Mode mode) const { return m_peakIndex.at(mode); }
    double GetPeak(Mode mode) const { return m_peak.at(mode); }
    double GetPeakTime(Mode mode) const { return m_peakTime.at(mode); }
    const std::vector<double>& GetSeries(Mode mode) const { return m_series.at(mode); }
    double GetTensionIntercept() const { return m_tension; }         // N
    double GetCompressionIntercept() const { return m_compression; } // N
    double GetExtensionIntercept() const { return m_extension; }     // N m
    double GetFlexionIntercept() const { return m_flexion; }         // N m
    double GetPeakTensionLimit() const { return m_peakTensionLimit; }
    double GetPeakCompressionLimit() const { return m_peakCompressionLimit; } // negative

private:
    struct SIntercepts;
    // The row of the stored dummy size, or the message for an unknown size.
    bool Take(const SIntercepts* rows, std::size_t count);

    bool m_condyleCorrected{false};
    std::array<int, 4> m_peakIndex{};
    std::array<double, 4> m_peak{};
    std::array<double, 4> m_peakTime{};
    double m_tension{1.0};
    double m_compression{1.0};
    double m_extension{1.0};
    double m_flexion{1.0};
    double m_peakTensionLimit{1.0};
    double m_peakCompressionLimit{1.0};
    std::array<std::vector<double>, 4> m_series;
};

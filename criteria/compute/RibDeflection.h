// The side-impact thorax ribs: peak deflection and peak deflection rate of the upper, middle and lower rib.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <array>
#include <string>

// Ribs are indexed upper 0, middle 1, lower 2. Every computation starts by
// clearing the values of all three, so a rib that fails reports 0. A dummy
// the reference tables do not list keeps the IARV as it was (42 after the
// reset); out of position it fails without a message.
class YqRibDeflection : public YqInjuryCriteria {
public:
    enum { kUpper = 0, kMiddle = 1, kLower = 2 };

    YqRibDeflection() { Reset(); }

    bool SelectReferenceValues() override;
    bool SelectOutOfPositionReference(const std::string& occupantType);
    void Reset();

    // The largest peak magnitude (mm) of the three ribs, filtered to class 600
    // for an "S2" or "SF" occupant, else 180, and truncated.
    bool Compute(yq::CNSignal& upper, yq::CNSignal& middle, yq::CNSignal& lower);
    bool CheckSignal(const yq::CNSignal& signal);

    // The struck side, kept for the caller.
    void SetLeftSide(bool leftSide) { m_leftSide = leftSide; }
    bool IsLeftSide() const { return m_leftSide; }
    // false: the 2011 reference values; true: the "Tomorrow" values.
    void SetVersion(bool tomorrow) { m_version = tomorrow; }
    bool GetVersion() const { return m_version; }
    // Peak magnitude (mm) and its time (ms) of a rib.
    double GetPeak(int rib) const { return m_peaks.at(static_cast<std::size_t>(rib)); }
    double GetTime(int rib) const { return m_times.at(static_cast<std::size_t>(rib)); }
    double GetTimeOfResult() const { return m_timeOfResult; }

private:
    void Clear();

    bool m_leftSide{true};
    bool m_version{false};
    std::array<double, 3> m_peaks{};
    std::array<double, 3> m_times{};
    double m_timeOfResult{0.0};
};

// The rates are the ribs' deflection velocities (m/s): with the left side
// struck the largest value of each, with the right side the smallest, and
// the extension the other extreme. Ribs whose channel fails are left out
// and report 0. The ES-2 and WorldSID pass the lookup and, like a dummy the
// tables do not list, keep the IARV as it was (0 after the reset).
class YqRibDeflectionRate : public YqInjuryCriteria {
public:
    enum { kUpper = 0, kMiddle = 1, kLower = 2 };

    YqRibDeflectionRate() { Reset(); }

    bool SelectReferenceValues() override;
    bool SelectOutOfPositionReference(const std::string& occupantType);
    void Reset();

    // Filters the ribs whose check passes to class 180, truncates them and
    // turns them into their rates in place.
    bool Compute(yq::CNSignal& upper, yq::CNSignal& middle, yq::CNSignal& lower);
    bool CheckSignal(const yq::CNSignal& signal);

    void SetLeftSide(bool leftSide) { m_leftSide = leftSide; }
    bool IsLeftSide() const { return m_leftSide; }
    double GetRate(int rib) const { return m_rates.at(static_cast<std::size_t>(rib)); }
    double GetRateTime(int rib) const { return m_rateTimes.at(static_cast<std::size_t>(rib)); }
    double GetExtension(int rib) const { return m_extensions.at(static_cast<std::size_t>(rib)); }
    double GetExtensionTime(int rib) const { return m_extensionTimes.at(static_cast<std::size_t>(rib)); }
    double GetTimeOfResult() const { return m_timeOfResult; }

private:
    void Clear();

    bool m_leftSide{true};
    std::array<double, 3> m_rates{};
    std::array<double, 3> m_rateTimes{};
    std::array<double, 3> m_extensions{};
    std::array<double, 3> m_extensionTimes{};
    double m_timeOfResult{0.0};
};

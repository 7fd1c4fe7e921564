// Criteria for the tests of the base: the largest sample of each slot against a limit, frontal and side-impact.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/auto/Belvantis.h"
#include "yq/signal/NSignal.h"

#include <algorithm>
#include <optional>
#include <sstream>

namespace criteria::autotest {

inline constexpr const char* kProbeHead[] = {"HDCG", "HD90"};
// Both the rules and the attachment array they refer to live at namespace scope, so the span that
// GetChannelRules returns stays valid after the call.
inline constexpr auto kProbeRules =
    YqThreeAxisRules({.attachments = kProbeHead, .sensorType = "AC", .warning = "{SENATT}, {AXIS} axis"});

// Three head accelerations; the value is the largest sample of the X
// channel, against the limit the test gives (none by default).
class CPeakProbe : public YqBelvantis {
public:
    CPeakProbe() : YqBelvantis(99)
    {
        // Inside a constructor a virtual call reaches this class's own Reset at most; the
        // qualified name says so openly. It runs first, so the settings below are made on a base
        // already reset.
        CPeakProbe::Reset();
        SetSignalCount(3);
        SetProgramName("Probe.exe");
        SetUnits("G'S");
        SetCriterionName("Peak Probe");
        SetResultColumns<CPeakProbe>(
            "Senloc", {{"Peak", [](const CPeakProbe& c) { return c.ValueText(c.m_peak); }, YqHeadlineColour<CPeakProbe>}});
    }

    void SetLimit(std::optional<double> limit) { m_limit = limit; }

    void Reset() override
    {
        YqBelvantis::Reset();
        // m_limit is left alone on purpose of use: a limit set before a run still applies after a
        // Reset.
        m_peak = 0.0;
    }
    bool ComputeTvr() override
    {
        if (!BeginCompute())
            return false;
        const auto& y = GetSignal(0)->GetYData();
        // max_element on an empty range returns end(), which must not be dereferenced, hence the
        // 0. The maximum is signed: samples -5 and -2 give -2, not 5.
        m_peak = y.empty() ? 0.0 : *std::max_element(y.begin(), y.end());
        return IsComputed();
    }
    double GetValue() const override { return m_peak; }
    // The limit stays hidden until a computation has succeeded, even if SetLimit was called
    // before.
    std::optional<double> GetReferenceValue() const override { return IsComputed() ? m_limit : std::nullopt; }
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int) const override
    {
        std::vector<std::string> arguments;
        AddFileArguments(arguments);
        arguments.push_back("/CFC1000");
        AddCriticalValueArgument(arguments);
        return arguments;
    }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override { return kProbeRules; }
    bool WriteSignalCondition(std::ostream& out, int index) const override
    {
        // The text starts with " and" because it continues a condition already begun; only the
        // axis part depends on the index.
        out << " and SenAtt in ('HDCG', 'HD90') and sentyp='AC' ";
        WriteAxisPattern(out, index);
        return true;
    }

private:
    double m_peak{0.0};
    std::optional<double> m_limit;
};

inline constexpr const char* kProbeLeftRib[] = {"RBLU"};
inline constexpr const char* kProbeRightRib[] = {"RBRU"};
// Both rules fill slot 0 and differ in side and attachment, so one signal is enough and the struck
// side decides whether it is RBLU or RBRU.
inline constexpr YqChannelRule kProbeSideRules[] = {
    {.slot = 0, .attachments = kProbeLeftRib, .sensorType = "AC", .side = YqChannelRule::ESide::kLeft},
    {.slot = 0, .attachments = kProbeRightRib, .sensorType = "AC", .side = YqChannelRule::ESide::kRight},
};

// The upper rib of the struck side.
class CSideProbe : public YqAutoSideInjuryCriteria {
public:
    CSideProbe() : YqAutoSideInjuryCriteria(98)
    {
        YqBelvantis::Reset();
        SetSignalCount(1);
        SetCriterionName("Side Probe");
    }
    // There is no value to work out: the answer is just whether BeginCompute succeeded.
    bool ComputeTvr() override { return BeginCompute(); }
    bool IsReady() const override { return true; }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override { return kProbeSideRules; }
};

} // namespace criteria::autotest

// The automatic pelvis acceleration and pubic symphysis force: rows, runs, columns and command lines.
#include "criteria/auto/AutoPelvicAcc.h"

#include "yq/signal/NSignal.h"

namespace {

// Runs one pelvis computation per slot, so a primary and a redundant channel each get their own
// peak, time and reference. ComputeTvr clears both, runs those whose slot is filled and records
// the outcomes in m_succeeded, which the columns, the value and the references consult afterwards.
// GetValueComputation picks the slot that GetValue and GetReferenceValue both report, so the value
// is not paired with the other slot's reference. The pubic symphysis force needs one channel and
// adds its setup, columns and query condition to the shared computed criterion.
constexpr const char* kPelvis[] = {"PVCN"};
constexpr auto kStartsWith = YqChannelRule::EChannelStatus::kStartsWith;
// The rows differ only in slot and status letter. The slot number is also the index into
// m_computations and m_succeeded, and WriteSignalCondition uses the same order, so the three must
// change together.
constexpr YqChannelRule kPelvisRules[] = {
    {.slot = 0, .attachments = kPelvis, .sensorType = "AC", .axisLetter = 'Y', .channelStatusRule = kStartsWith,
     .channelStatus = "P", .warning = "{SENATT} - {CHSTAT1} channel status"},
    {.slot = 1, .attachments = kPelvis, .sensorType = "AC", .axisLetter = 'Y', .channelStatusRule = kStartsWith,
     .channelStatus = "R", .warning = "{SENATT} - {CHSTAT1} channel status"},
};

constexpr const char* kPubicSymphysis[] = {"PVPS"};
constexpr YqChannelRule kPubicRules[] = {
    {.slot = 0, .attachments = kPubicSymphysis, .sensorType = "LC", .axisLetter = 'Y', .warning = "{SENATT} - Y axis"},
};
const SYqComputedSetup kPubicSetup{
    30, 1, "Corvell.exe", "N", "Newtons", "Pubic Symphysis Peak Force", kPubicRules, "/CFC600",
};

} // namespace

// ---- pelvis lateral acceleration

YqAutoPelvicAcc::YqAutoPelvicAcc() : YqAutoSideInjuryCriteria(28)
{
    YqAutoPelvicAcc::Reset();
    SetSignalCount(2);
    SetProgramName("Grathen.exe");
    SetUnits("G's");
    SetUnitsDescription("G's");
    SetCriterionName("Pelvis Lateral Acceleration");
    // Each slot's peak and time, empty unless its computation succeeded; a
    // peak coloured against its own reference.
    using C = YqAutoPelvicAcc;
    // The inner lambdas capture slot by value because the columns are called long after this
    // helper has returned.
    auto peak = [](const char* title, std::size_t slot) -> YqResultColumn<C> {
        return {title,
                [slot](const C& c) {
                    return c.m_succeeded[slot] ? c.ValueText(c.m_computations[slot].GetResult()) : std::string();
                },
                [slot](const C& c) -> std::optional<YqColouring> {
                    if (!c.m_succeeded[slot])
                        return std::nullopt;
                    return YqColouring{c.m_computations[slot].GetResult(), c.GetReference(static_cast<int>(slot))};
                }};
    };
    auto time = [](const char* title, std::size_t slot) -> YqResultColumn<C> {
        return {title, [slot](const C& c) {
                    return c.m_succeeded[slot] ? c.ValueText(c.m_computations[slot].GetTimeOfPeak()) : std::string();
                }};
    };
    SetResultColumns<C>("Occloc", {peak("Peak Acc", 0), time("Time", 0), peak("Redundant", 1), time("Time (red )", 1)});
}

void YqAutoPelvicAcc::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    for (int i = 0; i < 2; ++i) {
        m_computations[i].Reset();
        m_succeeded[i] = false;
    }
}

std::span<const YqChannelRule> YqAutoPelvicAcc::GetChannelRules() const { return kPelvisRules; }

bool YqAutoPelvicAcc::ComputeTvr()
{
    // Cleared before the signal check, so a run that stops there leaves no peak from an earlier
    // one.
    for (int i = 0; i < 2; ++i) {
        m_computations[i].Reset();
        m_succeeded[i] = false;
    }
    // One filled slot is enough to compute; only two empty slots are an error.
    if (CountSignals() == 0) {
        AddSignalCountError();
        SetComputed(false);
        return false;
    }
    // The primary's messages, then the redundant's.
    for (std::size_t slot = 0; slot < 2; ++slot) {
        YqPelvicAcc& computation = m_computations[slot];
        // The side and the truncation have to be set before Compute, and again on every run
        // because the computation was reset above.
        computation.SetImpactSide(IsLeftSide());
        PassTruncation(computation);
        if (HasSignal(slot))
            m_succeeded[slot] = computation.Compute(*GetSignal(slot));
        // Taken after a failed Compute too, so the reason for the failure reaches the criterion.
        TakeMessages(computation);
    }
    SetComputed(m_succeeded[0] || m_succeeded[1]);
    return IsComputed();
}

const YqPelvicAcc* YqAutoPelvicAcc::GetValueComputation() const
{
    // A primary peak of exactly 0.0 gives way to a redundant that succeeded. With 0.0 and 42.5 the
    // redundant's 42.5 is the value; with 0.0 and a failed redundant the primary's 0.0 stands.
    if (m_succeeded[0] && (m_computations[0].GetResult() != 0.0 || !m_succeeded[1]))
        return &m_computations[0];
    return m_succeeded[1] ? &m_computations[1] : nullptr;
}

double YqAutoPelvicAcc::GetValue() const
{
    const YqPelvicAcc* computation = GetValueComputation();
    // 0.0 also stands for no result, so a caller who must tell the two apart needs IsComputed.
    return computation ? computation->GetResult() : 0.0;
}

std::optional<double> YqAutoPelvicAcc::GetReferenceValue() const
{
    const YqPelvicAcc* computation = GetValueComputation();
    // The success flag is simply true here, since a computation that is not null has already
    // succeeded.
    return computation ? KnownReference(true, computation->GetIarv()) : std::nullopt;
}

std::optional<double> YqAutoPelvicAcc::GetReference(int slot) const
{
    // The slot indexes both arrays directly and must be 0 or 1.
    return KnownReference(m_succeeded[slot], m_computations[slot].GetIarv());
}

std::vector<std::string> YqAutoPelvicAcc::GetCommandArguments(int) const
{
    return StandardArguments({});
}

bool YqAutoPelvicAcc::WriteSignalCondition(std::ostream& out, int index) const
{
    // Index 0 asks for status P and index 1 for R; another index asks for an empty status. In LIKE
    // the underscore stands for exactly one character, so YL and YG both match.
    out << " and SenAtt = 'PVCN' and sentyp='AC' " << " and chstat='" << (index == 0 ? "P" : index == 1 ? "R" : "")
        << "'" << " and axis like 'Y_' ";
    return true;
}

// ---- pubic symphysis peak force

YqAutoPubicSymphysis::YqAutoPubicSymphysis() : YqAutoComputedCriteria(kPubicSetup)
{
    using C = YqAutoPubicSymphysis;
    SetResultColumns<C>("Occloc", {
        {"PSPF", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); }, ResultColouring},
        {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
        {"TimeOfPeak", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfPeak()); }},
        // Also before computing.
        {"File Name", [](const C& c) { return c.GetFileNameText(0); }},
    });
}

bool YqAutoPubicSymphysis::WriteSignalCondition(std::ostream& out, int) const
{
    // The index is ignored because there is only slot 0 to query.
    out << " and SenAtt = 'PVPS' " << " and axis like 'Y_' ";
    return true;
}

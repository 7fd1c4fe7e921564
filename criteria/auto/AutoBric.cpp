// The automatic brain rotational injury criterion: channels, the run, columns and the command line.
#include "criteria/auto/AutoBric.h"

#include "yq/signal/NSignal.h"

namespace {

// Computes the brain rotational injury criterion from the head's three angular velocity channels.
// ComputeTvr drives the steps itself: it clears old results, begins the computation, passes the
// truncation on, computes, copies the results and takes over the messages. The columns read those
// copies and not the computation, so they are cleared both in Reset and at the start of each run.
constexpr const char* kHeadCg[] = {"HDCG"};
// Angular velocities of data status AM only, whatever the questionable-data choice.
constexpr const char* kMeasured[] = {"AM"};
constexpr auto kRules = YqThreeAxisRules({.attachments = kHeadCg,
                                          .sensorType = "AV",
                                          .usableStatuses = kMeasured,
                                          .questionableStatuses = {},
                                          .warning = "{SENATT}, {AXIS} axis"});

} // namespace

YqAutoBric::YqAutoBric() : YqBelvantis(2)
{
    // A virtual call in a constructor would not reach a derived override anyway; the qualified
    // name makes that plain.
    YqAutoBric::Reset();
    SetSignalCount(3);
    SetProgramName("Corvell.exe");
    SetUnits(" ");
    SetUnitsDescription("None");
    SetCriterionName("BrIC");
    using C = YqAutoBric;
    SetResultColumns<C>("Senloc", {
        {"BRIC", [](const C& c) { return c.ValueText(c.m_bric); }, YqHeadlineColour<C>},
        {"Max Wx", [](const C& c) { return c.ValueText(c.m_axes[0].peak); }},
        {"Critical Wx", [](const C& c) { return c.ValueText(c.m_axes[0].critical); }},
        {"time Wx", [](const C& c) { return c.ValueText(c.m_axes[0].time); }},
        {"Max Wy", [](const C& c) { return c.ValueText(c.m_axes[1].peak); }},
        {"Critical Wy", [](const C& c) { return c.ValueText(c.m_axes[1].critical); }},
        {"time Wy", [](const C& c) { return c.ValueText(c.m_axes[1].time); }},
        {"Max Wz", [](const C& c) { return c.ValueText(c.m_axes[2].peak); }},
        {"Critical Wz", [](const C& c) { return c.ValueText(c.m_axes[2].critical); }},
        {"time Wz", [](const C& c) { return c.ValueText(c.m_axes[2].time); }},
    });
}

void YqAutoBric::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
    m_bric = 0.0;
    // An empty optional means an unknown reference, which is not the same as a reference of zero.
    m_reference.reset();
    m_axes = {};
}

std::span<const YqChannelRule> YqAutoBric::GetChannelRules() const { return kRules; }

bool YqAutoBric::ComputeTvr()
{
    // Clearing precedes BeginCompute so that the early return below leaves no values of a previous
    // run in the columns.
    m_bric = 0.0;
    m_reference.reset();
    m_axes = {};
    if (!BeginCompute())
        return false;
    // The truncation has to be known to the computation before Compute, because it affects which
    // samples are evaluated.
    PassTruncation(m_computation);
    if (m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2))) {
        m_bric = m_computation.GetResult();
        m_reference = KnownReference(true, m_computation.GetIarv());
        for (std::size_t k = 0; k < 3; ++k) {
            // Slot, axis number and array index run in step: k = 1 stands for the second channel
            // and fills the Wy columns. The cast relies on the enumeration counting its axes from
            // 0 in that order.
            const auto axis = static_cast<YqBric::Axis>(k);
            // The values are assigned by position as time, peak, critical velocity, so the order
            // must match the members of the axis record.
            m_axes[k] = {m_computation.GetTimeOfPeak(axis), m_computation.GetPeak(axis),
                         m_computation.GetCriticalVelocity(axis)};
        }
    }
    // Messages are taken after a refused computation too, so the reason is not lost.
    TakeMessages(m_computation);
    return IsComputed();
}

std::vector<std::string> YqAutoBric::GetCommandArguments(int) const { return StandardArguments({"/CFC600"}); }

bool YqAutoBric::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt ='HDCG' and sentyp='AV' ";
    // The attachment and sensor type are the same for all three channels; only the axis part
    // depends on the index.
    WriteAxisPattern(out, index);
    return true;
}

// The automatic hip criterion: rows, the run of each femur, the columns and the command line.
#include "criteria/auto/AutoHip.h"

#include "criteria/auto/CriteriaOptions.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// Computes the hip criterion for the left and the right femur separately, slot 0 feeding
// m_femurs[0] and slot 1 feeding m_femurs[1]. One femur is enough: the row counts as computed when
// at least one of them succeeds. m_femurComputed records which did, so that each side is coloured
// only against a limit from its own successful run. The headline value is the impulse of larger
// magnitude, while the reference is taken from the left femur.
constexpr const char* kLeftFemur[] = {"FMRL"};
constexpr const char* kRightFemur[] = {"FMRR"};
constexpr auto kReplace = YqChannelRule::EDuplicate::kReplace;
// These rows name no sensor type, so a channel is chosen by attachment, unit and axis alone, and a
// later match replaces an earlier one without a warning text.
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kLeftFemur, .units = "NWT", .axisLetter = 'Z', .duplicate = kReplace},
    {.slot = 1, .attachments = kRightFemur, .units = "NWT", .axisLetter = 'Z', .duplicate = kReplace},
};

} // namespace

YqAutoHip::YqAutoHip() : YqBelvantis(32)
{
    SetSignalCount(2);
    SetProgramName("Corvell.exe");
    SetUnits("N-m");
    SetUnitsDescription("Newton Meters");
    SetCriterionName("Hip Injury Criteria");
    using C = YqAutoHip;
    // Makes a column from a femur index and a pointer to a YqHIP getter. The index and pointers
    // are captured by value, since the column outlives this call. Without a colour method the
    // column's colour function stays unset.
    auto value = [](const char* title, std::size_t femur, double (YqHIP::*get)() const,
                    std::optional<YqColouring> (C::*colour)(std::size_t) const = nullptr) -> YqResultColumn<C> {
        YqResultColumn<C> column{title, [femur, get](const C& c) { return c.ValueText((c.m_femurs[femur].*get)()); }};
        if (colour != nullptr)
            column.colour = [femur, colour](const C& c) { return (c.*colour)(femur); };
        return column;
    };
    SetResultColumns<C>("Senloc", {
        value("Left Femur Impulse", 0, &YqHIP::GetImpulse, &C::ImpulseColouring),
        {"Left Femur Interval", [](const C& c) { return c.IntervalText(0); }},
        value("Right Femur Impulse", 1, &YqHIP::GetImpulse, &C::ImpulseColouring),
        {"Right Femur Interval", [](const C& c) { return c.IntervalText(1); }},
        value("Peak Left Axial Force", 0, &YqHIP::GetPeakForce, &C::PeakColouring),
        value("Time of Left Peak", 0, &YqHIP::GetTimeOfPeakForce),
        value("Peak Right Axial Force", 1, &YqHIP::GetPeakForce, &C::PeakColouring),
        value("Time of Right Peak", 1, &YqHIP::GetTimeOfPeakForce),
        value("Min Left Axial Force", 0, &YqHIP::GetLeastForce),
        value("Time of Left Min", 0, &YqHIP::GetTimeOfLeastForce),
        value("Min Right Axial Force", 1, &YqHIP::GetLeastForce),
        value("Time of Right Min", 1, &YqHIP::GetTimeOfLeastForce),
        value("Left Bias", 0, &YqHIP::GetBias),
        value("Right Bias", 1, &YqHIP::GetBias),
    });
    YqAutoHip::Reset();
}

std::span<const YqChannelRule> YqAutoHip::GetChannelRules() const { return kRules; }

void YqAutoHip::Reset()
{
    YqBelvantis::Reset();
    for (YqHIP& femur : m_femurs)
        femur.Reset();
    m_femurComputed = {false, false};
}

// Both femurs get the same setting, so the single answer of AskFlipInverted holds for the whole
// row.
void YqAutoHip::SetFlipInverted(bool flip)
{
    for (YqHIP& femur : m_femurs)
        femur.SetFlipInverted(flip);
}

bool YqAutoHip::AskFlipInverted()
{
    // The options are edited in a local copy. When YqEditOptions returns false, neither femur has
    // been touched.
    YqHipOptions options{GetFlipInverted()};
    if (!YqEditOptions(options))
        return false;
    SetFlipInverted(options.flipInverted);
    return true;
}

bool YqAutoHip::ComputeTvr()
{
    // Both femurs are reset before anything can return, so a row without signals shows nothing of
    // an earlier run. A femur whose slot is empty keeps these reset values in its columns.
    for (YqHIP& femur : m_femurs)
        femur.Reset();
    m_femurComputed = {false, false};
    // Only a row with no signal at all is an error, hence the count here in place of a demand that
    // both slots be filled.
    if (CountSignals() == 0) {
        AddSignalCountError();
        SetComputed(false);
        return false;
    }
    bool computed = false;
    for (std::size_t i = 0; i < m_femurs.size(); ++i) {
        if (!HasSignal(i))
            continue;
        // An exception leaves the optional empty, which counts as a failure of this femur only;
        // the loop still goes on to the other one.
        const std::optional<bool> ok = RunGuarded([&] { return m_femurs[i].Compute(*GetSignal(i)); });
        m_femurComputed[i] = ok.value_or(false);
        // One success is kept through later failures: left true and right false give true.
        computed = m_femurComputed[i] || computed;
        TakeMessages(m_femurs[i]);
    }
    SetComputed(computed);
    return computed;
}

double YqAutoHip::GetValue() const
{
    const double left = m_femurs[0].GetImpulse();
    const double right = m_femurs[1].GetImpulse();
    // Magnitudes are compared but the signed impulse is returned. With -120 on the left and 80 on
    // the right the result is -120; equal magnitudes give the left one.
    return std::fabs(right) > std::fabs(left) ? right : left;
}

std::optional<double> YqAutoHip::GetReferenceValue() const
{
    // The left femur's reference, also for a row that only the right femur
    // computed: then it is the 1.0 of the left femur's reset.
    return KnownReference(IsComputed(), m_femurs[0].GetIarv());
}

std::vector<std::string> YqAutoHip::GetCommandArguments(int) const
{
    std::vector<std::string> arguments;
    AddFileArguments(arguments);
    arguments.emplace_back("/CFC600");
    // The filter program is told no critical value for the 1.0 of a left femur that was not computed.
    if (GetCriticalValue() != 1.0)
        AddCriticalValueArgument(arguments);
    return arguments;
}

std::string YqAutoHip::IntervalText(std::size_t femur) const
{
    std::ostringstream out;
    // The classic locale keeps the decimal point a point whatever the global locale is.
    out.imbue(std::locale::classic());
    // The times are held in seconds and shown in milliseconds: 0.0123 and 0.0456 give "12.3 - 45.6
    // ms".
    out << std::fixed << std::setprecision(1) << m_femurs[femur].GetIntervalStart() * 1000.0 << " - "
        << m_femurs[femur].GetIntervalEnd() * 1000.0 << " ms";
    return out.str();
}

std::optional<YqColouring> YqAutoHip::ImpulseColouring(std::size_t femur) const
{
    const YqHIP& hip = m_femurs[femur];
    // The impulse can be negative, so its magnitude is compared. The femur's own flag is used
    // because IsComputed is also true when only the other femur succeeded.
    return YqColouring{std::fabs(hip.GetImpulse()), KnownReference(m_femurComputed[femur], hip.GetIarv())};
}

std::optional<YqColouring> YqAutoHip::PeakColouring(std::size_t femur) const
{
    const YqHIP& hip = m_femurs[femur];
    // Force and limit are both taken as magnitudes, so a force of -1000 with a limit of -1200 is
    // judged as 1000 against 1200.
    return YqColouring{std::fabs(hip.GetPeakForce()),
                       KnownReference(m_femurComputed[femur], std::fabs(hip.GetPeakForceLimit()))};
}

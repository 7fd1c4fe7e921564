// The automatic abdominal impulse ratio: rows, the run, the columns and the arguments.
#include "criteria/auto/AutoAbdominalImpulseRatio.h"

#include "yq/signal/NSignal.h"

#include <cmath>

namespace {

// Matches six load channels to slots, passes them together to the computation and shows the ratio,
// both impulses and the extremes as columns. The slot numbers in the rule table are also the
// argument order of Compute in Run and the numbers used by the named signal getters, so all three
// have to change together. Run keeps the answer of Compute in m_dummyAccepted, which decides later
// whether references count as known.
constexpr const char* kLumbar[] = {"LUMB"};
constexpr const char* kPvll[] = {"PVLL"};
constexpr const char* kPvlu[] = {"PVLU"};
constexpr const char* kPvrl[] = {"PVRL"};
constexpr const char* kPvru[] = {"PVRU"};
constexpr auto kReplace = YqChannelRule::EDuplicate::kReplace;
// Slots 0 and 1 share the attachment LUMB, so units and axis letter alone tell them apart: NWT
// with X is the shear force, NWM with Y the moment.
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kLumbar, .units = "NWT", .axisLetter = 'X', .duplicate = kReplace},
    {.slot = 1, .attachments = kLumbar, .units = "NWM", .axisLetter = 'Y', .duplicate = kReplace},
    {.slot = 2, .attachments = kPvll, .units = "NWT", .axisLetter = 'X', .duplicate = kReplace},
    {.slot = 3, .attachments = kPvlu, .units = "NWT", .axisLetter = 'X', .duplicate = kReplace},
    {.slot = 4, .attachments = kPvrl, .units = "NWT", .axisLetter = 'X', .duplicate = kReplace},
    {.slot = 5, .attachments = kPvru, .units = "NWT", .axisLetter = 'X', .duplicate = kReplace},
};
const SYqComputedSetup kSetup{26, 6, "Kelvadra.exe", "", "", "Abdominal Impulse Ratio", kRules, ""};

} // namespace

YqAutoAbdominalImpulseRatio::YqAutoAbdominalImpulseRatio() : YqAutoComputedCriteria(kSetup)
{
    using C = YqAutoAbdominalImpulseRatio;
    using R = YqAbdominalImpulseRatio;
    // Covers the columns that show a plain value of the computation; those that need a colour or a
    // reference text are written out below.
    auto value = [](const char* title, double (R::*get)() const) -> YqResultColumn<C> {
        return {title, [get](const C& c) { return c.ValueText((c.m_computation.*get)()); }};
    };
    SetResultColumns<C>("Senloc", {
        {"Abdominal Impulse Ration", [](const C& c) { return c.ValueText(c.m_computation.GetRatio()); },
         [](const C& c) { return std::optional<YqColouring>{{c.m_computation.GetRatio(), c.GetReferenceValue()}}; }},
        {"Reference AIR", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
        value("Lumbar Shear Impulse(0-120)", &R::GetLumbarImpulse),
        value("Total Iliac Impulse (0-120)", &R::GetIliacImpulse),
        value("Max Lumbar Shear Force", &R::GetLumbarShearMax),
        value("Time Lumbar Shear Force", &R::GetTimeOfLumbarShearMax),
        {"Min Lumbar Moment", [](const C& c) { return c.ValueText(c.m_computation.GetLumbarMomentMin()); },
         [](const C& c) {
             // The minimum is signed, so its magnitude is compared: -130 counts as 130 and exceeds
             // the reference of 125, while the raw value would lie below it. Without an accepted
             // dummy the reference is passed as unknown rather than as the 0 the computation then
             // holds.
             return std::optional<YqColouring>{
                 {std::fabs(c.m_computation.GetLumbarMomentMin()),
                  KnownReference(c.m_dummyAccepted, c.m_computation.GetLumbarMomentReference())}};
         }},
        value("Time of Lumbar Moment", &R::GetTimeOfLumbarMomentMin),
        value("Min Iliac Force", &R::GetTotalIliacMin),
        value("Time of Iliac Force", &R::GetTimeOfTotalIliacMin),
        value("Min Lower Iliac Force", &R::GetPvluPvruMin),
        value("Time of Lower Iliac Force", &R::GetTimeOfPvluPvruMin),
        value("Min Upper Iliac Force", &R::GetPvllPvrlMin),
        value("Time of Upper Iliac Force", &R::GetTimeOfPvllPvrlMin),
    });
}

void YqAutoAbdominalImpulseRatio::Reset()
{
    YqAutoComputedCriteria::Reset();
    m_dummyAccepted = false;
}

bool YqAutoAbdominalImpulseRatio::Run()
{
    // The answer is kept as a flag instead of being returned, so a refused dummy still gets its
    // row. All six slots are dereferenced untested and must be filled.
    m_dummyAccepted = m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2), *GetSignal(3),
                                            *GetSignal(4), *GetSignal(5));
    // Six channels make a row; what went wrong is in the messages.
    return true;
}

std::optional<double> YqAutoAbdominalImpulseRatio::GetReferenceValue() const
{
    // The computation holds a reference of 1.0 even for a dummy it does not accept; the flag keeps
    // that number from being shown as a real limit.
    return KnownReference(IsComputed() && m_dummyAccepted, m_computation.GetIarv());
}

std::vector<std::string> YqAutoAbdominalImpulseRatio::GetCommandArguments(int) const
{
    std::vector<std::string> arguments;
    AddFileArguments(arguments);
    return arguments;
}

std::shared_ptr<yq::CNSignal> YqAutoAbdominalImpulseRatio::SlotSignal(std::size_t slot) const
{
    // With no slot list there is nothing to index, so the caller gets a fresh signal that it can
    // dereference. Once the list is filled, a channel that was not found still comes back as an
    // empty pointer, which callers have to test.
    if (GetSignals().empty())
        return std::make_shared<yq::CNSignal>();
    return GetSignal(slot);
}

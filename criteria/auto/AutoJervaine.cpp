// The automatic ankle rotation: its rows, the six runs, columns, colours, program path, command line and queries.
#include "criteria/auto/AutoJervaine.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <exception>

namespace {

// Evaluates up to six ankle rotation channels, one computation per slot, and presents them as one
// result row. The rule table sorts the channels into slots 0 to 5, and the same number then picks
// the signal, the computation, the success flag, the column and the database condition. ComputeTvr
// clears the previous results before it fills them, and the value and reference getters read what
// it left behind. A slot gives a reference only after a successful run.
constexpr const char* kLeftAnkle[] = {"ANKL"};
constexpr const char* kRightAnkle[] = {"ANKR"};

// Channel status and units are not looked at.
constexpr YqChannelRule Row(int slot, YqCodes ankle, char axis)
{
    return {.slot = slot,
            .attachments = ankle,
            .sensorType = "AD",
            .axisLetter = axis,
            .channelStatusRule = YqChannelRule::EChannelStatus::kAny,
            .warning = "{SENATT}, {AXIS} axis "};
}

// The slot numbers must follow the enum from kLeftX to kRightZ, because the sign change, the peak
// choice and the column titles rely on that order.
constexpr YqChannelRule kRules[] = {
    Row(0, kLeftAnkle, 'X'),  Row(1, kLeftAnkle, 'Y'),  Row(2, kLeftAnkle, 'Z'),
    Row(3, kRightAnkle, 'X'), Row(4, kRightAnkle, 'Y'), Row(5, kRightAnkle, 'Z'),
};

bool IsInverted(std::size_t slot) { return slot == YqAutoJervaine::kRightX || slot == YqAutoJervaine::kRightZ; }
bool TakesPeak(std::size_t slot) { return slot == YqAutoJervaine::kLeftZ || slot == YqAutoJervaine::kRightY; }

} // namespace

YqAutoJervaine::YqAutoJervaine() : YqBelvantis(42)
{
    // Reset dereferences these pointers, so the computations have to exist before it is called.
    for (auto& rotation : m_rotations)
        rotation = std::make_shared<YqJervaine>();
    YqAutoJervaine::Reset();
    SetSignalCount(kSlots);
    SetProgramName("Jervaine.exe");
    SetUnits("DEG");
    SetUnitsDescription("DEGREES");
    SetCriterionName("Jervaine");
    // Each ankle angle, coloured against its own reference.
    using C = YqAutoJervaine;
    std::vector<YqResultColumn<C>> columns;
    for (const char* title : {"Left X", "Left Y", "Left Z", "Right X", "Right Y", "Right Z"}) {
        // The size before the push is the index of the new column, so the third title, "Left Z",
        // gets slot 2. The lambdas copy the number because they run after the loop has ended.
        const std::size_t slot = columns.size();
        columns.push_back({title, [slot](const C& c) { return c.ValueText(c.m_rotations[slot]->GetResult()); },
                           [slot](const C& c) {
                               return YqColouring{c.m_rotations[slot]->GetResult(), c.GetSlotReference(slot)};
                           }});
    }
    SetResultColumns<C>("Occloc", columns);
}

void YqAutoJervaine::Reset()
{
    YqBelvantis::Reset();
    for (auto& rotation : m_rotations)
        rotation->Reset();
    m_succeeded.fill(false);
}

std::span<const YqChannelRule> YqAutoJervaine::GetChannelRules() const { return kRules; }

// Answers true as soon as one slot holds a signal, even if that slot's run fails; the failure is
// kept in m_succeeded and costs the slot its reference.
bool YqAutoJervaine::ComputeTvr()
{
    for (auto& rotation : m_rotations)
        rotation->Reset();
    m_succeeded.fill(false);
    SetComputed(true);
    if (CountSignals() == 0) {
        AddSignalCountError();
        SetComputed(false);
        return false;
    }
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        if (!HasSignal(slot))
            continue;
        yq::CNSignal& angle = *GetSignal(slot);
        YqJervaine& rotation = *m_rotations[slot];
        if (IsInverted(slot)) {
            try {
                angle.Scale(-1.0);
            } catch (const std::exception&) {
                // A channel without samples is computed as it is; the computation reports it.
            }
        }
        PassTruncation(rotation);
        m_succeeded[slot] = rotation.Compute(angle);
        if (TakesPeak(slot))
            rotation.TakePeakAsResult();
        TakeMessages(rotation);
    }
    return IsComputed();
}

// Compares magnitudes from 0 upwards, so results of -30 and 20 give 30.
double YqAutoJervaine::GetValue() const
{
    double value = 0.0;
    for (const auto& rotation : m_rotations)
        if (std::fabs(rotation->GetResult()) > value)
            value = std::fabs(rotation->GetResult());
    return value;
}

std::optional<double> YqAutoJervaine::GetSlotReference(std::size_t slot) const
{
    return KnownReference(m_succeeded[slot], m_rotations[slot]->GetIarv());
}

// Compares the limits with their sign, and a tie keeps the lower slot. Without a successful run
// there is no reference.
std::optional<double> YqAutoJervaine::GetReferenceValue() const
{
    std::optional<double> largest;
    for (std::size_t slot = 0; slot < kSlots; ++slot)
        if (const auto reference = GetSlotReference(slot); reference && (!largest || *reference > *largest))
            largest = reference;
    return largest;
}

bool YqAutoJervaine::IsReady() const { return GetSignals().size() >= kSlots && CountSignals() > 0; }

std::string YqAutoJervaine::GetProgramPath(const std::string& folder) const
{
    // The base joins a folder and the program name; joined once more it
    // puts "oracle" between them with the folder's own separator.
    const std::string inFolder = YqBelvantis::GetProgramPath(folder);
    // The cut relies on the base path ending in the program name: "bin/Jervaine.exe" loses its
    // last 12 characters, becomes "bin/oracle", and the second join gives
    // "bin/oracle/Jervaine.exe".
    return YqBelvantis::GetProgramPath(inFolder.substr(0, inFolder.size() - GetProgramName().size()) + "oracle");
}

std::vector<std::string> YqAutoJervaine::GetCommandArguments(int) const
{
    return StandardArguments({"/CFC180"});
}

bool YqAutoJervaine::WriteSignalCondition(std::ostream& out, int index) const
{
    // Both feet share one axis numbering: index 4 selects "ANKR" and passes 4 - 3 = 1 as the axis,
    // just as index 1 does for "ANKL".
    const char* ankle = index >= 0 && index < 3 ? "ANKL" : index >= 3 && index < kSlots ? "ANKR" : "";
    out << " and SenAtt = '" << ankle << "'" << " and sentyp='AD'";
    WriteAxisPattern(out, index >= 3 ? index - 3 : index);
    return true;
}

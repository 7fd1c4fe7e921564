// The automatic thoracic trauma index: channels by side and status, the two runs, RMS differences, columns and options.
#include "criteria/auto/AutoTTI.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <exception>

namespace {

using ESide = YqChannelRule::ESide;
using EStatus = YqChannelRule::EChannelStatus;

constexpr const char* kLeftUpperRib[] = {"RBLU"};
constexpr const char* kLeftLowerRib[] = {"RBLL"};
constexpr const char* kRightUpperRib[] = {"RBRU"};
constexpr const char* kRightLowerRib[] = {"RBRL"};
constexpr const char* kLowerSpine[] = {"SPNL"};

constexpr YqChannelRule Row(int slot, ESide side, YqCodes attachments)
{
    return {.slot = slot,
            .attachments = attachments,
            .sensorType = "AC",
            .axisLetter = 'Y',
            .channelStatusRule = EStatus::kExactly,
            .channelStatus = slot < 3 ? "P" : "R",
            .side = side,
            .warning = "{SENATT}, Y axis, {CHSTAT} channel status"};
}

constexpr YqChannelRule kRules[] = {
    Row(0, ESide::kLeft, kLeftUpperRib),   Row(0, ESide::kRight, kRightUpperRib), Row(1, ESide::kLeft, kLeftLowerRib),
    Row(1, ESide::kRight, kRightLowerRib), Row(2, ESide::kLeft, kLowerSpine),     Row(2, ESide::kRight, kLowerSpine),
    Row(3, ESide::kLeft, kLeftUpperRib),   Row(3, ESide::kRight, kRightUpperRib), Row(4, ESide::kLeft, kLeftLowerRib),
    Row(4, ESide::kRight, kRightLowerRib), Row(5, ESide::kLeft, kLowerSpine),     Row(5, ESide::kRight, kLowerSpine),
};

} // namespace

YqAutoTTI::YqAutoTTI() : YqAutoSideInjuryCriteria(15)
{
    YqAutoTTI::Reset();
    SetSignalCount(6);
    SetProgramName("Pyrrow.exe");
    SetUnits("G's");
    SetUnitsDescription("G's");
    SetCriterionName("TTI");
    SetColumnTitles("Occloc",
                    {"TTI", "redundant TTI", "UpRibPeak", "UpRibTime", "LowRibPeak", "LowRibTime", "LowSpinePeak",
                     "LowSpineTime", "red UpRibPeak", "red UpRibTime", "red LowRibPeak", "red LowRibTime",
                     "red LowSpinePeak", "red LowSpineTime", "rms UpRib", "rms LowRib", "rms LowSpine"});
}

void YqAutoTTI::Reset()
{
    YqBelvantis::Reset();
    for (SSet* set : {&m_primary, &m_redundant}) {
        // The struck side of the computations is the criterion's, set before each walk.
        const bool left = set->computation.IsLeftSide();
        set->computation.Reset();
        set->computation.SetLeftSide(left);
        set->succeeded = false;
    }
    m_rms = {};
}

void YqAutoTTI::OrientComputations()
{
    m_primary.computation.SetLeftSide(IsLeftSide());
    m_redundant.computation.SetLeftSide(IsLeftSide());
}

bool YqAutoTTI::PrepareVehicleTest(yq::CVehicleTest& test)
{
    const bool prepared = YqAutoSideInjuryCriteria::PrepareVehicleTest(test);
    OrientComputations();
    return prepared;
}

bool YqAutoTTI::PrepareBioTest(yq::CBioTest& test)
{
    const bool prepared = YqAutoSideInjuryCriteria::PrepareBioTest(test);
    OrientComputations();
    return prepared;
}

std::span<const YqChannelRule> YqAutoTTI::GetChannelRules() const { return kRules; }

bool YqAutoTTI::RunSet(SSet& set, std::size_t first)
{
    set.succeeded = false;
    if (!HasSignal(first) || !HasSignal(first + 1) || !HasSignal(first + 2))
        return false;
    PassTruncation(set.computation);
    set.succeeded = set.computation.Compute(*GetSignal(first), *GetSignal(first + 1), *GetSignal(first + 2));
    TakeMessages(set.computation);
    return set.succeeded;
}

bool YqAutoTTI::ComputeTvr()
{
    m_rms = {};
    for (SSet* set : {&m_primary, &m_redundant}) {
        YqThoracicTraumaIndex& c = set->computation;
        c.SetAge(m_options.age);
        c.SetMass(m_options.mass);
        c.SetBiasRemoval(m_options.biasRemoval);
        c.SetFourDoor(m_options.fourDoorVehicle);
        c.SetCadaver(m_options.cadaver);
    }
    bool computed = RunSet(m_primary, 0);
    computed = RunSet(m_redundant, 3) || computed;
    SetComputed(computed);
    if (m_primary.succeeded && m_redundant.succeeded) {
        try {
            std::array<double, 3> rms{};
            for (std::size_t k = 0; k < 3; ++k)
                rms[k] = GetSignal(k)->RmsDifference(*GetSignal(k + 3));
            m_rms = rms;
        } catch (const std::exception& e) {
            AddError(e.what());
        }
    }
    return IsComputed();
}

double YqAutoTTI::GetValue() const { return m_primary.succeeded ? m_primary.computation.GetResult() : 0.0; }

std::optional<double> YqAutoTTI::GetReferenceValue() const
{
    return KnownReference(m_primary.succeeded, m_primary.computation.GetIarv());
}

std::string YqAutoTTI::SetText(const SSet& set, int field) const
{
    if (!set.succeeded)
        return {};
    const YqThoracicTraumaIndex& c = set.computation;
    const double values[] = {c.GetUpperRibPeak(), c.GetUpperRibTime(),   c.GetLowerRibPeak(),
                             c.GetLowerRibTime(), c.GetLowerSpinePeak(), c.GetLowerSpineTime()};
    return field < 0 ? ValueText(c.GetResult()) : ValueText(values[field]);
}

std::string YqAutoTTI::GetColumnText(int column) const
{
    if (column < kFirstResultColumn)
        return GetIdentityText(column);
    if (column == 5)
        return SetText(m_primary, -1);
    if (column == 6)
        return SetText(m_redundant, -1);
    if (column >= 7 && column < 13)
        return SetText(m_primary, column - 7);
    if (column >= 13 && column < 19)
        return SetText(m_redundant, column - 13);
    if (column >= 19 && column < 22)
        return ValueText(m_rms[static_cast<std::size_t>(column - 19)]);
    return {};
}

void YqAutoTTI::GetColumnColour(int column, COLORREF& colour) const
{
    colour = kWhite;
    if (!IsComputed() || (column != 5 && column != 6))
        return;
    const SSet& set = column == 5 ? m_primary : m_redundant;
    if (set.succeeded)
        colour = GetLimitColour(set.computation.GetResult(), KnownReference(true, set.computation.GetIarv()));
}

std::vector<std::string> YqAutoTTI::GetCommandArguments(int) const
{
    return StandardArguments(IsLeftSide() ? std::vector<std::string>{} : std::vector<std::string>{"/RightSide"});
}

bool YqAutoTTI::WriteSignalCondition(std::ostream& out, int index) const
{
    static const char* const left[] = {"RBLU", "RBLL", "SPNL"};
    static const char* const right[] = {"RBRU", "RBRL", "SPNL"};
    const char* code = "";
    if (index >= 0 && index < 6)
        code = IsLeftSide() ? left[index % 3] : right[index % 3];
    const char* status = index >= 3 && index < 6 ? "R" : "P";
    out << " and SenAtt = '" << code << "' "
        << " and sentyp='AC' "
        << " and chstat='" << status << "'"
        << " and axis like 'Y_' ";
    return true;
}

bool YqAutoTTI::ShowOptions()
{
    YqSideOptions side = GetSideOptions();
    YqTtiOptions options = m_options;
    if (!YqEditOptions(side, options))
        return false;
    SetSideOptions(side);
    m_options = options;
    return true;
}

void YqAutoTTI::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    YqAutoSideInjuryCriteria::CopySettings(from);
    const auto tti = std::dynamic_pointer_cast<YqAutoTTI>(from);
    if (!tti || tti.get() == this)
        return;
    m_primary = tti->m_primary;
    m_redundant = tti->m_redundant;
    m_options = tti->m_options;
    m_rms = tti->m_rms;
}

// The automatic thoracic trauma index: channels by side and status, the two runs, RMS differences, columns and options.
#include "criteria/auto/AutoTTI.h"

#include "yq/signal/NSignal.h"

#include <cmath>
#include <exception>

namespace {

using ESide = YqChannelRule::ESide;
using EStatus = YqChannelRule::EChannelStatus;

// Computes the thoracic trauma index twice for the struck side, once from status P channels in
// slots 0 to 2 and once from status R channels in slots 3 to 5, and keeps the success of the two
// runs apart. Preparing a test settles the side and passes it to both computations; ComputeTvr
// then runs whichever set is complete. The headline value and its reference come from the primary
// set alone. RMS differences are taken only when both sets succeed.
constexpr const char* kLeftUpperRib[] = {"RBLU"};
constexpr const char* kLeftLowerRib[] = {"RBLL"};
constexpr const char* kRightUpperRib[] = {"RBRU"};
constexpr const char* kRightLowerRib[] = {"RBRL"};
constexpr const char* kLowerSpine[] = {"SPNL"};

// The slot number decides the channel status, which must match exactly: slot 2 asks for "P", slot
// 3 for "R".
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

// Each of the six slots has a left and a right row. The spine code is the same on both sides but
// still needs two rows, because a row carries a single side.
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
    // A set's cells are empty unless its computation succeeded; each TTI is
    // coloured against its own computation's reference.
    using C = YqAutoTTI;
    using FValue = double (YqThoracicTraumaIndex::*)() const;
    // Set and getter come in as member pointers, so one lambda builds the columns of both sets.
    // The inner lambda captures them by value because the returned column outlives this call.
    auto value = [](const char* title, SSet C::*set, FValue get) -> YqResultColumn<C> {
        return {title, [set, get](const C& c) {
                    const SSet& s = c.*set;
                    return s.succeeded ? c.ValueText((s.computation.*get)()) : std::string();
                }};
    };
    auto tti = [&value](const char* title, SSet C::*set) {
        YqResultColumn<C> column = value(title, set, &YqThoracicTraumaIndex::GetResult);
        column.colour = [set](const C& c) -> std::optional<YqColouring> {
            const SSet& s = c.*set;
            if (!s.succeeded)
                return std::nullopt;
            // Success was tested just above, so the reference is passed as known.
            return YqColouring{s.computation.GetResult(), KnownReference(true, s.computation.GetIarv())};
        };
        return column;
    };
    // These cells do not look at the success flags: m_rms holds 0 unless both sets succeeded and
    // were compared.
    auto rms = [](const char* title, std::size_t k) -> YqResultColumn<C> {
        return {title, [k](const C& c) { return c.ValueText(c.m_rms[k]); }};
    };
    using T = YqThoracicTraumaIndex;
    SetResultColumns<C>("Occloc", {
        tti("TTI", &C::m_primary),
        tti("redundant TTI", &C::m_redundant),
        value("UpRibPeak", &C::m_primary, &T::GetUpperRibPeak),
        value("UpRibTime", &C::m_primary, &T::GetUpperRibTime),
        value("LowRibPeak", &C::m_primary, &T::GetLowerRibPeak),
        value("LowRibTime", &C::m_primary, &T::GetLowerRibTime),
        value("LowSpinePeak", &C::m_primary, &T::GetLowerSpinePeak),
        value("LowSpineTime", &C::m_primary, &T::GetLowerSpineTime),
        value("red UpRibPeak", &C::m_redundant, &T::GetUpperRibPeak),
        value("red UpRibTime", &C::m_redundant, &T::GetUpperRibTime),
        value("red LowRibPeak", &C::m_redundant, &T::GetLowerRibPeak),
        value("red LowRibTime", &C::m_redundant, &T::GetLowerRibTime),
        value("red LowSpinePeak", &C::m_redundant, &T::GetLowerSpinePeak),
        value("red LowSpineTime", &C::m_redundant, &T::GetLowerSpineTime),
        rms("rms UpRib", 0),
        rms("rms LowRib", 1),
        rms("rms LowSpine", 2),
    });
}

void YqAutoTTI::Reset()
{
    YqBelvantis::Reset();
    for (SSet* set : {&m_primary, &m_redundant}) {
        // The struck side of the computations is the criterion's, set before each walk.
        const bool left = set->computation.IsLeftSide();
        // The side is read out beforehand and put back afterwards, so it holds whatever the
        // computation's own Reset does to it.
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
    // The base step may change the struck side, so the computations are oriented after it; the
    // other way round they would keep the side of the previous test.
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

// The slots from first on are passed in the order upper rib, lower rib, lower spine, with first 0
// for the primary and 3 for the redundant set. The flag is cleared before the signal check, so an
// incomplete set cannot show the success of an earlier run in its columns.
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
    // Both computations get the options on each run, so a change made through a setter or the
    // editor takes effect at the next run.
    for (SSet* set : {&m_primary, &m_redundant}) {
        YqThoracicTraumaIndex& c = set->computation;
        c.SetAge(m_options.age);
        c.SetMass(m_options.mass);
        c.SetBiasRemoval(m_options.biasRemoval);
        c.SetFourDoor(m_options.fourDoorVehicle);
        c.SetCadaver(m_options.cadaver);
    }
    bool computed = RunSet(m_primary, 0);
    // RunSet stands to the left of the || so that the redundant set runs even when the primary one
    // succeeded; with the operands swapped, short-circuiting would skip it.
    computed = RunSet(m_redundant, 3) || computed;
    SetComputed(computed);
    if (m_primary.succeeded && m_redundant.succeeded) {
        try {
            // Slot k is compared with slot k + 3, so 1 with 4 for the lower rib. The values are
            // gathered locally and assigned together: if the second comparison throws, m_rms stays
            // all zero instead of partly filled.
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

// When only the redundant set succeeded the criterion counts as computed, yet this gives 0; the
// redundant result is found in its own column.
double YqAutoTTI::GetValue() const { return m_primary.succeeded ? m_primary.computation.GetResult() : 0.0; }

std::optional<double> YqAutoTTI::GetReferenceValue() const
{
    return KnownReference(m_primary.succeeded, m_primary.computation.GetIarv());
}

std::vector<std::string> YqAutoTTI::GetCommandArguments(int) const
{
    // Only the right side needs an option; for the left none is added.
    return StandardArguments(IsLeftSide() ? std::vector<std::string>{} : std::vector<std::string>{"/RightSide"});
}

bool YqAutoTTI::WriteSignalCondition(std::ostream& out, int index) const
{
    static const char* const left[] = {"RBLU", "RBLL", "SPNL"};
    static const char* const right[] = {"RBRU", "RBRL", "SPNL"};
    const char* code = "";
    // Index 4 on the right side gives 4 % 3 = 1, hence RBRL, with status R. The range test keeps
    // other indexes away from the arrays.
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
    // Both option sets are edited as copies and stored together only on confirmation, so a
    // cancelled edit changes neither.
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
    // A source that is not a TTI criterion has nothing more to give than the base copy, and
    // copying from itself would change nothing.
    if (!tti || tti.get() == this)
        return;
    // The sets are taken whole, with results and success flags as well as settings, so the RMS
    // differences must come along to match them.
    m_primary = tti->m_primary;
    m_redundant = tti->m_redundant;
    m_options = tti->m_options;
    m_rms = tti->m_rms;
}

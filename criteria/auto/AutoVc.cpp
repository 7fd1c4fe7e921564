// The automatic viscous criterion: channels by configuration and method, the runs, columns, options and queries.
#include "criteria/auto/AutoVc.h"

#include "yq/model/BioTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <exception>

namespace {

using ESide = YqChannelRule::ESide;

// Each code list is an array even for a single code, because Row takes its attachments as a
// YqCodes list.
constexpr const char* kChest[] = {"CHST"};
constexpr const char* kSternum[] = {"STNM"};
constexpr const char* kThoracicSpine[] = {"THRX"};
// One list per rib, so the first index is the slot of the side impact rows: kLeftRibs[1] is RBLM
// and fills slot 1.
constexpr const char* kLeftRibs[3][1] = {{"RBLU"}, {"RBLM"}, {"RBLL"}};
constexpr const char* kRightRibs[3][1] = {{"RBRU"}, {"RBRM"}, {"RBRL"}};

// Builds one row for a channel whose status must be exactly P. A row that leaves out the side
// takes ESide::kAny, as the frontal rows do.
constexpr YqChannelRule Row(int slot, YqCodes attachments, const char* sensorType, char axis, ESide side = ESide::kAny)
{
    return {.slot = slot,
            .attachments = attachments,
            .sensorType = sensorType,
            .axisLetter = axis,
            .channelStatusRule = YqChannelRule::EChannelStatus::kExactly,
            .channelStatus = "P",
            .side = side,
            .warning = "{SENATT}, {AXIS} axis"};
}

constexpr YqChannelRule kFrontalDisplacementRules[] = {Row(0, kChest, "DS", 'X')};
// Slots 1 and 3 have no row and stay empty, which is why HasAllSignals and ComputeFrontal name
// slots 0, 2 and 4 instead of walking over them.
constexpr YqChannelRule kFrontalAccelerometerRules[] = {Row(0, kChest, "DS", 'X'), Row(2, kSternum, "AC", 'X'),
                                                        Row(4, kThoracicSpine, "AC", 'X')};
// A slot has two rows, one for either struck side, and the side decides which one a record can
// fit. The computation can then read slots 0 to 2 without knowing which codes were loaded.
constexpr YqChannelRule kSideDisplacementRules[] = {
    Row(0, kLeftRibs[0], "DS", 'Y', ESide::kLeft), Row(0, kRightRibs[0], "DS", 'Y', ESide::kRight),
    Row(1, kLeftRibs[1], "DS", 'Y', ESide::kLeft), Row(1, kRightRibs[1], "DS", 'Y', ESide::kRight),
    Row(2, kLeftRibs[2], "DS", 'Y', ESide::kLeft), Row(2, kRightRibs[2], "DS", 'Y', ESide::kRight),
};

// Indexed by EMethod, so the order here has to follow the enum's values.
const char* const kMethodNames[] = {"Displacement method", "SAE J1733 Method 2", "Combo Method"};

} // namespace

YqAutoVc::YqAutoVc() : YqAutoSideInjuryCriteria(18)
{
    YqAutoVc::Reset();
    // This is the number of signals, not of slots. The base sizes its slots by it, and the Prepare
    // methods then replace those with seven, because the accelerometer rows reach slot 4.
    SetSignalCount(3);
    SetProgramName("ostrand.exe");
    SetUnits("m/s");
    SetUnitsDescription("meters/sec");
    SetCriterionName("Viscous Criteria");
    using C = YqAutoVc;
    // The value and time cells stay blank until computed, since ValueText writes nothing before
    // that. The IARV cell is blank throughout, as GetReferenceValue gives no value.
    SetResultColumns<C>(
        "Senloc",
        {{"Viscous Criteria", [](const C& c) { return c.ValueText(c.GetValue()); }, YqHeadlineColour<C>},
         {"Time (ms)", [](const C& c) { return c.ValueText(c.IsComputed() ? c.Shown().GetPeakTime() : 0.0); }},
         {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
         // Also before computing.
         {"Method", [](const C& c) {
              return std::string(c.m_options.frontal ? "Frontal" : "Side Impact") + " " +
                     kMethodNames[c.m_options.method];
          }}});
}

void YqAutoVc::SetMethod(int method)
{
    if (method >= kDisplacement && method <= kCombination)
        m_options.method = method;
}

// The configuration is taken even when the method is refused: with frontal false and method 7 the
// criterion turns to side impact and keeps its former method.
void YqAutoVc::SetOptions(const YqVcOptions& options)
{
    m_options.frontal = options.frontal;
    SetMethod(options.method);
}

// The base reset also puts back test number 0, vehicle 1, occupant location 01 and no truncation,
// so a caller sets these after Reset, not before it.
void YqAutoVc::Reset()
{
    YqBelvantis::Reset();
    // The computations keep their result through their own reset; a new one starts clean.
    m_displacement = YqVcDisplacement();
    m_twoAccelerometers = YqVc2Accelerometer();
    m_combination = YqVcComboMethod();
}

bool YqAutoVc::PrepareVehicleTest(yq::CVehicleTest& test)
{
    YqBelvantis::PrepareVehicleTest(test);
    // Has to follow the base call, which sizes the slots to the signal count of 3. With three
    // slots AddChannel would pass over the spine's row for slot 4.
    SizeSlots(7);
    // Configuration and side must be settled here, before the records are walked, because
    // GetChannelRules picks its rows by them. If reading the angle throws, the earlier
    // configuration stays and the error becomes a message.
    if (IsAutomaticOrientation()) {
        try {
            const int angle = test.GetIMPANG();
            // The frontal range wraps around 0: 30 and 330 degrees are frontal, while 60, 90 and
            // 300 are side impacts.
            m_options.frontal = angle < 60 || angle > 300;
            Orient(angle);
        } catch (const std::exception& e) {
            AddMessage(e.what());
        }
    }
    return true;
}

// No impact angle is read here, so the frontal or side choice stays as the options have it.
bool YqAutoVc::PrepareBioTest(yq::CBioTest& test)
{
    YqAutoSideInjuryCriteria::PrepareBioTest(test);
    SizeSlots(7);
    return true;
}

// An empty list for a side impact with an accelerometer method means that no record fits and no
// signal is loaded.
std::span<const YqChannelRule> YqAutoVc::GetChannelRules() const
{
    if (!m_options.frontal)
        return m_options.method == kDisplacement ? std::span<const YqChannelRule>(kSideDisplacementRules)
                                         : std::span<const YqChannelRule>();
    return m_options.method == kDisplacement ? std::span<const YqChannelRule>(kFrontalDisplacementRules)
                                     : kFrontalAccelerometerRules;
}

// Replaces the base test, which wants every slot filled and would fail here on the slots that have
// no row.
bool YqAutoVc::HasAllSignals() const
{
    if (m_options.frontal)
        return m_options.method == kDisplacement ? HasSignal(0) : HasSignal(0) && HasSignal(2) && HasSignal(4);
    return m_options.method == kDisplacement && HasSignal(0) && HasSignal(1) && HasSignal(2);
}

bool YqAutoVc::ComputeTvr()
{
    SetComputed(m_options.frontal ? ComputeFrontal() : ComputeSide());
    return IsComputed();
}

// Runs the computation that belongs to the method and returns false, without a message, when one
// of its slots is empty.
bool YqAutoVc::ComputeFrontal()
{
    if (m_options.method == kDisplacement) {
        if (!HasSignal(0))
            return false;
        // The limits have to be passed before Compute. The messages are taken after it whether or
        // not it succeeded, so the reason for a failure is kept.
        PassTruncation(m_displacement);
        const bool computed = m_displacement.Compute(*GetSignal(0));
        TakeMessages(m_displacement);
        return computed;
    }
    if (!HasSignal(0) || !HasSignal(2) || !HasSignal(4))
        return false;
    // GetSignal returns a temporary pointer, but the slot goes on owning the signal, so these
    // references hold as long as the slots are not resized or refilled.
    yq::CNSignal& deflection = *GetSignal(0);
    yq::CNSignal& first = *GetSignal(2);
    yq::CNSignal& second = *GetSignal(4);
    if (m_options.method == kTwoAccelerometers) {
        PassTruncation(m_twoAccelerometers);
        const bool computed = m_twoAccelerometers.Compute(deflection, first, second);
        TakeMessages(m_twoAccelerometers);
        return computed;
    }
    PassTruncation(m_combination);
    const bool computed = m_combination.Compute(deflection, first, second);
    TakeMessages(m_combination);
    return computed;
}

// Computes each rib that is loaded and keeps the one with the largest result. One successful rib
// is enough, although HasAllSignals asks for all three.
bool YqAutoVc::ComputeSide()
{
    if (m_options.method != kDisplacement)
        return false;
    bool computed = false;
    // Points into the local array below, so the winner has to be copied out before the function
    // returns.
    const YqVcDisplacement* largest = nullptr;
    YqVcDisplacement ribs[3];
    for (std::size_t slot = 0; slot < 3; ++slot) {
        if (!HasSignal(slot))
            continue;
        YqVcDisplacement& rib = ribs[slot];
        PassTruncation(rib);
        rib.SetImpactSide(IsLeftSide());
        const bool ok = rib.Compute(*GetSignal(slot));
        TakeMessages(rib);
        computed = computed || ok;
        // With equal results the later slot wins: 0.4, 0.7 and 0.7 select slot 2. A rib whose
        // computation failed is not compared.
        if (ok && (!largest || rib.GetResult() >= largest->GetResult()))
            largest = &rib;
    }
    // Side impacts share this member with the frontal displacement method, so Shown needs no case
    // for the configuration.
    if (largest)
        m_displacement = *largest;
    return computed;
}

// The method set now decides, not the one last computed, so after a change of method ComputeTvr
// has to run before the value is read.
const YqViscousCriteria& YqAutoVc::Shown() const
{
    if (m_options.method == kTwoAccelerometers)
        return m_twoAccelerometers;
    if (m_options.method == kCombination)
        return m_combination;
    return m_displacement;
}

double YqAutoVc::GetValue() const { return IsComputed() ? Shown().GetResult() : 0.0; }

// No options and no reference value, so the arguments are just the files of the filled slots.
std::vector<std::string> YqAutoVc::GetCommandArguments(int) const { return StandardArguments({}); }

// The index counts the signals of a method and is not the slot: for the frontal accelerometer
// methods index 1 is the sternum of slot 2 and index 2 the spine of slot 4.
bool YqAutoVc::WriteSignalCondition(std::ostream& out, int index) const
{
    // These defaults serve the frontal displacement method and remain for an index that no case
    // below covers.
    const char* attachments = "'CHST'";
    const char* sensorType = "DS";
    if (m_options.method == kDisplacement) {
        if (!m_options.frontal) {
            static const char* const ribs[] = {"'RBLU'", "'RBLM'", "'RBLL'"};
            if (index >= 0 && index < 3)
                attachments = ribs[index];
        }
    } else if (index == 0 || index == 1) {
        attachments = m_options.frontal ? (index == 0 ? "'CHST'" : "'STNM'") : "'RBLU', 'RBLM', 'RBLL'";
        sensorType = index == 0 ? "DS" : "AC";
    } else if (index == 2) {
        attachments = m_options.frontal ? "'THRX'" : "'SPNL'";
        sensorType = "AC";
    }
    // The underscore in the axis pattern stands for exactly one character, so X_ matches a
    // two-character axis beginning with X.
    out << " and SenAtt in (" << attachments << ") "
        << " and sentyp='" << sensorType << "' "
        << " and chstat='P'"
        << " and axis like '" << (m_options.frontal ? "X_" : "Y_") << "' ";
    return true;
}

bool YqAutoVc::ShowOptions()
{
    // The dialog works on copies, so cancelling it leaves both sets of options untouched.
    YqSideOptions side = GetSideOptions();
    YqVcOptions options = m_options;
    if (!YqEditOptions(side, options))
        return false;
    SetSideOptions(side);
    SetOptions(options);
    return true;
}

void YqAutoVc::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    YqAutoSideInjuryCriteria::CopySettings(from);
    // A criterion of another class hands over just the settings of the shared bases.
    const auto vc = std::dynamic_pointer_cast<YqAutoVc>(from);
    if (!vc || vc.get() == this)
        return;
    // The computations go along with the settings because YqBelvantis copies the computed flag,
    // and GetValue reads its result from them once that flag is set.
    m_twoAccelerometers = vc->m_twoAccelerometers;
    m_combination = vc->m_combination;
    m_displacement = vc->m_displacement;
    m_options = vc->m_options;
}

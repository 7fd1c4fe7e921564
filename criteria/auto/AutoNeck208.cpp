// The automatic FMVSS 208 neck criteria: channels, the six loads in their order, columns, options and command lines.
#include "criteria/auto/AutoNeck208.h"

#include "yq/signal/NSignal.h"

#include <exception>

namespace {

using ELoad = YqAutoNeck208::ELoad;

// The name becomes the criterion name of a single-load class, the title heads the column of the
// load's value and criticalTitle heads the column of its reference.
struct SLoadText {
    const char* name;
    const char* title;
    const char* criticalTitle;
};
// By ELoad.
constexpr SLoadText kLoads[] = {
    {"Neck Extension", "Extension", "Critical Extension"},
    {"Neck Flexion", "Flexion", "Critical Flexion"},
    {"Neck Compression", "Compression", "Critical Compression"},
    {"Neck Tension", "Tension", "Critical Tension"},
    {"Neck Forward Shear", "Fwd Shear", "Critical Fwd Shear"},
    {"Neck Rear Shear", "Rear Shear", "Critical Rear Shear"},
};

constexpr const char* kUpperNeck[] = {"NEKU"};
constexpr YqChannelRule kRow{.attachments = kUpperNeck, .sensorType = "LC"};

// The row comes in by value, so the shared base constant stays as it is and each call yields its
// own finished row at compile time.
constexpr YqChannelRule With(int slot, char axis, const char* units, YqChannelRule row = kRow)
{
    row.slot = slot;
    row.axisLetter = axis;
    row.units = units;
    return row;
}

// The duplicate policy stays at its default here, under which the first fitting channel keeps the
// slot; only the warning text is added.
constexpr YqChannelRule kKeepFirst = [] {
    YqChannelRule row = kRow;
    row.warning = "{AXIS} axis, units {YUNITS}";
    return row;
}();
// Here a later fitting channel takes over the slot, so the last one wins for the single-load
// classes.
constexpr YqChannelRule kReplace = [] {
    YqChannelRule row = kRow;
    row.duplicate = YqChannelRule::EDuplicate::kReplace;
    return row;
}();

// ComputeAll, GetCommandArguments and WriteSignalCondition rely on this slot order: 0 shear force,
// 1 moment, 2 axial force.
constexpr YqChannelRule kAllRules[] = {With(0, 'X', "NWT", kKeepFirst), With(1, 'Y', "NWM", kKeepFirst),
                                       With(2, 'Z', "NWT", kKeepFirst)};
// The moment sits in slot 1 as in the full table, so InvertMoment can scale signal 1 in both
// set-ups.
constexpr YqChannelRule kMomentRules[] = {With(0, 'X', "NWT", kReplace), With(1, 'Y', "NWM", kReplace)};
// A single axial load has its force in slot 0, not in slot 2 as in the full table; code that picks
// a slot must ask m_load first.
constexpr YqChannelRule kAxialRules[] = {With(0, 'Z', "NWT", kReplace)};
constexpr YqChannelRule kShearRules[] = {With(0, 'X', "NWT", kReplace)};

bool IsMomentLoad(ELoad load) { return load == ELoad::kExtension || load == ELoad::kFlexion; }
bool IsAxialLoad(ELoad load) { return load == ELoad::kCompression || load == ELoad::kTension; }

} // namespace

// Each load adds a value column and a reference column in ELoad order. GetCommandArguments depends
// on this layout: with the first result column at 5, the values of compression and tension stand
// at 9 and 11 and those of the shears at 13 and 15.
YqAutoNeck208::YqAutoNeck208(bool outOfPosition) : YqBelvantis(6)
{
    YqAutoNeck208::Reset();
    SetSignalCount(3);
    SetProgramName("Wexmoor.exe");
    SetCriterionName("Neck 208");
    SetOutOfPosition(outOfPosition);
    std::vector<YqResultColumn<YqAutoNeck208>> columns;
    for (int load = 0; load < 6; ++load)
        AddLoadColumns(columns, static_cast<ELoad>(load));
    columns.push_back(ReferenceKindColumn());
    SetResultColumns("Senloc", columns);
}

// The delegated constructor sets up all six loads while m_load is still empty; the body then
// narrows the signal count, name and columns to the one load.
YqAutoNeck208::YqAutoNeck208(bool outOfPosition, ELoad load) : YqAutoNeck208(false)
{
    m_load = load;
    SetOutOfPosition(outOfPosition);
    // The count has to match the number of rows GetChannelRules returns for this load: shear force
    // and moment for extension and flexion, one force for the others.
    SetSignalCount(IsMomentLoad(load) ? 2 : 1);
    const SLoadText& text = kLoads[load];
    SetCriterionName(text.name);
    using C = YqAutoNeck208;
    std::vector<YqResultColumn<C>> columns;
    AddLoadColumns(columns, load);
    // The files, also before computing.
    if (IsMomentLoad(load)) {
        columns.push_back({"Force File Name", [](const C& c) { return c.GetFileNameText(0); }});
        columns.push_back({"Moment File Name", [](const C& c) { return c.GetFileNameText(1); }});
    } else {
        columns.push_back({"File Name", [](const C& c) { return c.GetFileNameText(0); }});
    }
    columns.push_back(ReferenceKindColumn());
    SetResultColumns("Senloc", columns);
}

void YqAutoNeck208::AddLoadColumns(std::vector<YqResultColumn<YqAutoNeck208>>& columns, ELoad load)
{
    using C = YqAutoNeck208;
    const SLoadText& text = kLoads[load];
    // The lambdas outlive this call, so they capture the load by value. The second one gives the
    // colouring the value together with its reference, which is empty for a failed load.
    columns.push_back({text.title, [load](const C& c) { return c.ValueText(c.GetLoad(load)); },
                       [load](const C& c) { return YqColouring{c.GetLoad(load), c.GetLoadReference(load)}; }});
    columns.push_back({text.criticalTitle, [load](const C& c) { return c.ReferenceText(c.GetLoadReference(load)); }});
}

YqResultColumn<YqAutoNeck208> YqAutoNeck208::ReferenceKindColumn()
{
    // The two options combine freely, for example to "Advanced, OOP Criteria" or just "in position
    // Criteria".
    return {"IARV type", [](const YqAutoNeck208& c) {
                return std::string(c.m_options.useAdvancedValues ? "Advanced, " : "") +
                       (c.m_options.outOfPosition ? "OOP Criteria" : "in position Criteria");
            }};
}

// Storing the options is not enough for the position, which the base and the computations hold as
// well, hence the call below. The other two options are read from m_options when computing.
void YqAutoNeck208::SetOptions(const YqNeck208Options& options)
{
    m_options = options;
    SetOutOfPosition(options.outOfPosition);
}

// The position is held in three places, m_options, the base's option flag and the six
// computations; setting it only here keeps them in step.
void YqAutoNeck208::SetOutOfPosition(bool outOfPosition)
{
    m_options.outOfPosition = outOfPosition;
    SetOptionFlag(outOfPosition);
    for (int load = 0; load < 6; ++load)
        Computation(load).SetOutOfPosition(outOfPosition);
}

// Casting const away is valid because this overload runs on a non-const object, and it keeps the
// choice of member in one switch.
YqNeck208& YqAutoNeck208::Computation(int load)
{
    return const_cast<YqNeck208&>(static_cast<const YqAutoNeck208&>(*this).Computation(load));
}

const YqNeck208& YqAutoNeck208::Computation(int load) const
{
    switch (load) {
    case kExtension:
        return m_extension;
    case kFlexion:
        return m_flexion;
    case kCompression:
        return m_compression;
    case kTension:
        return m_tension;
    case kForwardShear:
        return m_forwardShear;
    default:
        return m_rearShear;
    }
}

// The options and m_load survive a reset. With the success flags cleared, GetLoad answers 0 for
// each load, whatever its computation holds.
void YqAutoNeck208::Reset()
{
    YqBelvantis::Reset();
    for (int load = 0; load < 6; ++load)
        Computation(load).Reset();
    m_succeeded = {};
}

std::span<const YqChannelRule> YqAutoNeck208::GetChannelRules() const
{
    if (!m_load)
        return kAllRules;
    if (IsMomentLoad(*m_load))
        return kMomentRules;
    return IsAxialLoad(*m_load) ? std::span<const YqChannelRule>(kAxialRules) : kShearRules;
}

// True only for the single compression and tension classes; the six-load criterion has no m_load
// and answers false.
bool YqAutoNeck208::IsSideImpact() const { return m_load && IsAxialLoad(*m_load); }

// ---- computing

template <class Run>
void YqAutoNeck208::RunLoad(ELoad load, Run&& run)
{
    // Computation gives only the common base, so the caller's lambda makes the call on the
    // concrete type. The advanced option reaches the computation here, just before the run, and
    // messages are taken after a failure too.
    YqNeck208& computation = Computation(load);
    computation.SetUseAdvancedValues(m_options.useAdvancedValues);
    m_succeeded[load] = run();
    TakeMessages(computation);
}

// Scales the moment in place, so it must come before any moment load runs. On false the callers
// skip those loads, whose success flags then stay false.
bool YqAutoNeck208::InvertMoment()
{
    if (!m_options.oldCoordinateSystem)
        return true;
    try {
        GetSignal(1)->Scale(-1.0);
        return true;
    } catch (const std::exception& e) {
        AddError(e.what());
        return false;
    }
}

// The flags are cleared before BeginCompute, so a run that stops there shows no results of an
// earlier one.
bool YqAutoNeck208::ComputeTvr()
{
    m_succeeded = {};
    if (!BeginCompute())
        return false;
    if (m_load)
        ComputeOne();
    else
        ComputeAll();
    // Once the signals are there the criterion counts as computed; a failed load shows nothing.
    return IsComputed();
}

bool YqAutoNeck208::ComputeAll()
{
    for (int load = 0; load < 6; ++load)
        PassTruncation(Computation(load));
    yq::CNSignal& shear = *GetSignal(0);
    yq::CNSignal& moment = *GetSignal(1);
    yq::CNSignal& axial = *GetSignal(2);
    // The loads share the signals, which each filters in place, and flexion
    // corrects the moment in place for the condyle offset, which extension
    // then sees: the order is part of the result.
    RunLoad(kForwardShear, [&] { return m_forwardShear.Compute(shear); });
    RunLoad(kRearShear, [&] { return m_rearShear.Compute(shear); });
    // A failed inversion costs only flexion and extension; compression and tension below still
    // run. Extension uses the plain Compute because flexion has already corrected the moment, and
    // a second correction would shift it twice.
    if (InvertMoment()) {
        RunLoad(kFlexion, [&] { return m_flexion.ComputeCorrected(moment, shear); });
        RunLoad(kExtension, [&] { return m_extension.Compute(moment); });
    }
    RunLoad(kCompression, [&] { return m_compression.Compute(axial); });
    RunLoad(kTension, [&] { return m_tension.Compute(axial); });
    return true;
}

// The first signal is the shear force for extension and flexion, otherwise the load's own force.
// Extension runs alone here, with no flexion before it, so it has to correct the moment itself.
bool YqAutoNeck208::ComputeOne()
{
    const ELoad load = *m_load;
    PassTruncation(Computation(load));
    yq::CNSignal& first = *GetSignal(0);
    switch (load) {
    case kExtension:
        if (InvertMoment())
            RunLoad(load, [&] { return m_extension.ComputeCorrected(*GetSignal(1), first); });
        break;
    case kFlexion:
        if (InvertMoment())
            RunLoad(load, [&] { return m_flexion.ComputeCorrected(*GetSignal(1), first); });
        break;
    case kCompression:
        RunLoad(load, [&] { return m_compression.Compute(first); });
        break;
    case kTension:
        RunLoad(load, [&] { return m_tension.Compute(first); });
        break;
    case kForwardShear:
        RunLoad(load, [&] { return m_forwardShear.Compute(first); });
        break;
    case kRearShear:
        RunLoad(load, [&] { return m_rearShear.Compute(first); });
        break;
    }
    return true;
}

// ---- values

std::optional<double> YqAutoNeck208::GetLoadReference(ELoad load) const
{
    return KnownReference(m_succeeded[load], Computation(load).GetIarv());
}

// For all loads the values become comparable as shares: a flexion of 95 against 190 gives 0.5 and
// a tension of 3000 against 4000 gives 0.75, so the answer is 0.75. Loads without a reference are
// skipped, and starting at 0 means a negative share never shows.
double YqAutoNeck208::GetValue() const
{
    if (m_load)
        return GetLoad(*m_load);
    double largest = 0.0;
    for (int load = 0; load < 6; ++load) {
        if (const auto reference = GetLoadReference(static_cast<ELoad>(load))) {
            const double share = GetLoad(static_cast<ELoad>(load)) / *reference;
            if (share > largest)
                largest = share;
        }
    }
    return largest;
}

// The 1.0 belongs to the shares of GetValue, where a load at exactly its reference gives 1.0.
// Without a known reference there is nothing to compare, so the result is empty.
std::optional<double> YqAutoNeck208::GetReferenceValue() const
{
    if (m_load)
        return GetLoadReference(*m_load);
    for (int load = 0; load < 6; ++load)
        if (GetLoadReference(static_cast<ELoad>(load)))
            return 1.0;
    return std::nullopt;
}

// ---- grid

// ---- command line and queries

std::vector<std::string> YqAutoNeck208::GetCommandArguments(int column) const
{
    std::vector<std::string> arguments;
    // A single-load class ignores the column. For all six, column 9 passes the file of slot 2,
    // column 13 that of slot 0, and column 5 the moment file followed by the shear file.
    const bool axial = m_load ? IsAxialLoad(*m_load) : column == 9 || column == 11;
    const bool shear = m_load ? !IsMomentLoad(*m_load) && !axial : column == 13 || column == 15;
    if (axial)
        AddFileArgument(arguments, m_load ? 0 : 2);
    else if (shear)
        AddFileArgument(arguments, 0);
    else {
        AddFileArgument(arguments, 1);
        AddFileArgument(arguments, 0);
    }
    if (m_options.oldCoordinateSystem)
        arguments.push_back("/NOSAE");
    return arguments;
}

bool YqAutoNeck208::WriteSignalCondition(std::ostream& out, int index) const
{
    static const char* const units[] = {"NWT", "NWM", "NWT"};
    // In SQL LIKE the underscore stands for exactly one character, so "X_" matches XL as well as
    // XG.
    static const char* const patterns[] = {"X_", "Y_", "Z_"};
    const char* unit = index >= 0 && index < 3 ? units[index] : "";
    const char* pattern = index >= 0 && index < 3 ? patterns[index] : "";
    // The tables above follow the six-load slots. A single axial load asks with index 0, which
    // would give "X_", so its pattern is replaced by "Z_".
    if (m_load && !IsMomentLoad(*m_load)) {
        unit = "NWT";
        pattern = IsAxialLoad(*m_load) ? "Z_" : "X_";
    }
    out << " and SenAtt = '"
        << "NEKU"
        << "' "
        << " and YUNITS='" << unit << "' "
        << " and axis like '" << pattern << "' ";
    return true;
}

// ---- options

bool YqAutoNeck208::ShowOptions()
{
    // The editor works on a copy, so the current options stay untouched when it answers false.
    YqNeck208Options options = m_options;
    if (!YqEditOptions(options))
        return false;
    SetOptions(options);
    return true;
}

// A source of another kind passes on only the base settings. m_load is not copied, so a
// single-load class keeps its own load; the success flags travel with the computations because
// GetLoad needs both to agree.
void YqAutoNeck208::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    YqBelvantis::CopySettings(from);
    const auto neck = std::dynamic_pointer_cast<YqAutoNeck208>(from);
    if (!neck || neck.get() == this)
        return;
    SetOptions(neck->m_options);
    m_extension = neck->m_extension;
    m_flexion = neck->m_flexion;
    m_compression = neck->m_compression;
    m_tension = neck->m_tension;
    m_forwardShear = neck->m_forwardShear;
    m_rearShear = neck->m_rearShear;
    m_succeeded = neck->m_succeeded;
}

// The automatic Nij criterion: channels, the run with its read-back values, columns, options and the command line.
#include "criteria/auto/AutoNij.h"

#include "yq/signal/NSignal.h"

#include <exception>

namespace {

constexpr const char* kUpperNeck[] = {"NEKU"};
// Accepted data statuses but CM.
constexpr const char* kMeasured[] = {"AM"};
constexpr YqChannelRule kRow{
    .attachments = kUpperNeck, .usableStatuses = kMeasured, .warning = "{SENATT} - {AXIS} axis"};

// Works on a copy of the row, so kRow can serve as the base of all three slots.
constexpr YqChannelRule With(YqChannelRule row, int slot, char axis, const char* units)
{
    row.slot = slot;
    row.axisLetter = axis;
    row.units = units;
    return row;
}

// The slot numbers are a contract with ComputeTvr, ReadBack and WriteSignalCondition, which
// address shear force, moment and axial force as 0, 1 and 2.
constexpr YqChannelRule kRules[] = {With(kRow, 0, 'X', "NWT"), With(kRow, 1, 'Y', "NWM"), With(kRow, 2, 'Z', "NWT")};

// The sample of the signal at the index; 0 past its end.
double SampleAt(const yq::CNSignal& signal, int index)
{
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one. With three samples, index 2 gives the last one, while 3 and -1 give 0.
    const auto& y = signal.GetYData();
    return index >= 0 && static_cast<std::size_t>(index) < y.size() ? y[static_cast<std::size_t>(index)] : 0.0;
}

} // namespace

YqAutoNij::YqAutoNij(bool outOfPosition) : YqBelvantis(5)
{
    YqAutoNij::Reset();
    SetSignalCount(3);
    SetProgramName("Kastrel.exe");
    SetCriterionName("Nij");
    SetOutOfPosition(outOfPosition);
    using C = YqAutoNij;
    std::vector<YqResultColumn<C>> columns{
        {"NijVersion", [](const C&) { return std::string("10"); }},
        {"In Position",
         [](const C& c) { return std::string(c.m_options.outOfPosition ? "OOP Criteria" : "in position Criteria"); }},
        {"MaxNij", [](const C& c) { return c.ValueText(c.IsComputed() ? c.m_nij.GetResult() : 0.0); }},
    };
    // Per load mode: its peak, coloured against the reference, its time and the three loads then.
    struct SModeTitles {
        YqNij::Mode mode;
        const char* peak;
        const char* time;
        const char* shear;
        const char* moment;
        const char* axial;
    };
    static constexpr SModeTitles kModes[] = {
        {YqNij::kTensionFlexion, "ntf", "TimeNtf", "xForceNtf", "yMomentNtf", "zForceNtf"},
        {YqNij::kTensionExtension, "nte", "TimeNte", "xForceNte", "yMomentNte", "zForceNte"},
        {YqNij::kCompressionFlexion, "ncf", "TimeNcf", "xForceNcf", "yMomentNcf", "zForceNcf"},
        {YqNij::kCompressionExtension, "nce", "TimeNce", "xForceNce", "yMomentNce", "zForceNce"},
    };
    for (const SModeTitles& m : kModes) {
        const YqNij::Mode mode = m.mode;
        // The mode's number doubles as the index into m_peakLoads, which ReadBack fills in the
        // same numbering; the four modes must therefore stay within 0 to 3.
        const auto loads = static_cast<std::size_t>(mode);
        columns.push_back({m.peak, [mode](const C& c) { return c.ValueText(c.IsComputed() ? c.m_nij.GetPeak(mode) : 0.0); },
                           [mode](const C& c) { return YqColouring{c.m_nij.GetPeak(mode), c.GetReferenceValue()}; }});
        // The factor turns seconds into milliseconds, so a peak at 0.045 shows as 45.
        columns.push_back({m.time, [mode](const C& c) { return c.ValueText(c.m_nij.GetPeakTime(mode) * 1000.0); }});
        columns.push_back({m.shear, [loads](const C& c) { return c.ValueText(c.m_peakLoads[loads].shear); }});
        columns.push_back({m.moment, [loads](const C& c) { return c.ValueText(c.m_peakLoads[loads].moment); }});
        columns.push_back({m.axial, [loads](const C& c) { return c.ValueText(c.m_peakLoads[loads].axial); }});
    }
    using FExtreme = double SExtremes::*;
    // Compression and extension are the negative directions of axial force and moment, so their
    // largest amounts are found in the minima and keep their negative sign.
    const std::pair<const char*, FExtreme> extremes[] = {
        {"MaxNegShear", &SExtremes::minShear},  {"MaxPosShear", &SExtremes::maxShear},
        {"MaxCompression", &SExtremes::minAxial}, {"MaxTension", &SExtremes::maxAxial},
        {"MaxExtension", &SExtremes::minMoment}, {"MaxFlexion", &SExtremes::maxMoment},
    };
    for (const auto& entry : extremes) {
        const FExtreme extreme = entry.second;
        columns.push_back({entry.first, [extreme](const C& c) { return c.ValueText(c.m_extremes.*extreme); }});
    }
    SetResultColumns<C>("Senloc", columns);
}

// A mode class still needs all three signals and shows the same columns; m_mode changes only the
// headline value that GetValue picks.
YqAutoNij::YqAutoNij(bool outOfPosition, const char* name, YqNij::Mode mode) : YqAutoNij(false)
{
    m_mode = mode;
    SetOutOfPosition(outOfPosition);
    SetCriterionName(name);
}

void YqAutoNij::SetOptions(const YqNijOptions& options)
{
    m_options = options;
    SetOutOfPosition(options.outOfPosition);
}

// The position is held by the options, the base's option flag and the computation, and this setter
// keeps the three equal.
void YqAutoNij::SetOutOfPosition(bool outOfPosition)
{
    m_options.outOfPosition = outOfPosition;
    SetOptionFlag(outOfPosition);
    m_nij.SetOutOfPosition(outOfPosition);
}

void YqAutoNij::Reset()
{
    YqBelvantis::Reset();
    m_extremes = {};
    m_peakLoads = {};
    m_nij.Reset();
}

std::span<const YqChannelRule> YqAutoNij::GetChannelRules() const { return kRules; }

bool YqAutoNij::ComputeTvr()
{
    // Cleared before anything can fail, so every early return leaves zeros in the read-back
    // columns instead of values from an earlier run.
    m_extremes = {};
    m_peakLoads = {};
    if (!BeginCompute())
        return false;
    yq::CNSignal& shear = *GetSignal(0);
    yq::CNSignal& moment = *GetSignal(1);
    yq::CNSignal& axial = *GetSignal(2);
    // The moment's sign separates flexion from extension, so it has to be turned before Compute.
    // As each of the four modes uses the moment, a failure here ends the whole run, with the error
    // kept as a message.
    if (m_options.oldCoordinateSystem) {
        try {
            moment.Scale(-1.0);
        } catch (const std::exception& e) {
            AddError(e.what());
            SetComputed(false);
            return false;
        }
    }
    PassTruncation(m_nij);
    SetComputed(m_nij.Compute(shear, moment, axial));
    // Messages are taken before the result is checked, so those of a failed computation are kept
    // as well.
    TakeMessages(m_nij);
    if (!IsComputed())
        return false;
    ReadBack();
    return true;
}

// Must follow a successful Compute: the peak indices come from it, and the signals are read as
// they stand afterwards, with the moment inverted if the old coordinate system is set.
void YqAutoNij::ReadBack()
{
    const yq::CNSignal& shear = *GetSignal(0);
    const yq::CNSignal& moment = *GetSignal(1);
    const yq::CNSignal& axial = *GetSignal(2);
    for (std::size_t mode = 0; mode < m_peakLoads.size(); ++mode) {
        const int index = m_nij.GetPeakIndex(static_cast<YqNij::Mode>(mode));
        m_peakLoads[mode] = {SampleAt(shear, index), SampleAt(moment, index), SampleAt(axial, index)};
    }
    // The values are matched by position to the fields of SExtremes, shear, axial force, then
    // moment, each minimum first. A swapped pair would still compile and end up under the wrong
    // column title.
    m_extremes = {shear.GetYMin(), shear.GetYMax(),  axial.GetYMin(),
                  axial.GetYMax(), moment.GetYMin(), moment.GetYMax()};
}

double YqAutoNij::GetValue() const
{
    if (!IsComputed())
        return 0.0;
    // With peaks of 0.4, 0.7, 0.2 and 0.1 the plain criterion reports 0.7, while a mode class
    // reports its own peak even when another is larger.
    return m_mode ? m_nij.GetPeak(*m_mode) : m_nij.GetResult();
}

std::optional<double> YqAutoNij::GetReferenceValue() const { return KnownReference(IsComputed(), m_nij.GetIarv()); }

std::vector<std::string> YqAutoNij::GetCommandArguments(int) const
{
    return StandardArguments(m_options.oldCoordinateSystem ? std::vector<std::string>{"/NOSAE"} : std::vector<std::string>{});
}

// The underscore matches one character, so "Y_" finds YL and YG. An index outside 0 to 2 leaves
// unit and pattern empty instead of reading past the tables.
bool YqAutoNij::WriteSignalCondition(std::ostream& out, int index) const
{
    static const char* const units[] = {"NWT", "NWM", "NWT"};
    static const char* const patterns[] = {"X_", "Y_", "Z_"};
    const bool known = index >= 0 && index < 3;
    out << " and SenAtt = '"
        << "NEKU"
        << "' "
        << " and YUNITS='" << (known ? units[index] : "") << "' "
        << " and axis like '" << (known ? patterns[index] : "") << "' and dastat!='CM' ";
    return true;
}

bool YqAutoNij::ShowOptions()
{
    // Editing a copy means that a false answer from the editor changes nothing.
    YqNijOptions options = m_options;
    if (!YqEditOptions(options))
        return false;
    SetOptions(options);
    return true;
}

void YqAutoNij::CopySettings(const std::shared_ptr<YqBelvantis>& from)
{
    YqBelvantis::CopySettings(from);
    const auto nij = std::dynamic_pointer_cast<YqAutoNij>(from);
    if (!nij || nij.get() == this)
        return;
    // The computation is copied before SetOptions, which then sets the position on the new copy
    // too. m_mode is left alone, so a mode class keeps its mode even when it copies from another
    // one.
    m_nij = nij->m_nij;
    SetOptions(nij->m_options);
    m_extremes = nij->m_extremes;
    m_peakLoads = nij->m_peakLoads;
}

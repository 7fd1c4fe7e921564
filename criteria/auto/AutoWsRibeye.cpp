// The automatic WorldSID rib-eye criteria: rows by struck side, one computation per loaded channel, peaks and texts.
#include "criteria/auto/AutoWsRibeye.h"

#include "yq/signal/NSignal.h"

namespace {

// Ordered by rib and then by measuring point, which ComputeTvr relies on: slot / 3 is the rib.
// RBLMMI stands at 4, so it belongs to rib 1, the middle one.
constexpr const char* kThoraxLeft[9][1] = {{"RBLURE"}, {"RBLUMI"}, {"RBLUFR"}, {"RBLMRE"}, {"RBLMMI"},
                                           {"RBLMFR"}, {"RBLLRE"}, {"RBLLMI"}, {"RBLLFR"}};
// Must keep the order of the left table, since both fill the same nine slots.
constexpr const char* kThoraxRight[9][1] = {{"RBRURE"}, {"RBRUMI"}, {"RBRUFR"}, {"RBRMRE"}, {"RBRMMI"},
                                            {"RBRMFR"}, {"RBRLRE"}, {"RBRLMI"}, {"RBRLFR"}};
// One table serves both struck sides, as these codes do not differ by side.
constexpr const char* kAbdomen[6][1] = {{"RBUARE"}, {"RBUAMI"}, {"RBUAFR"}, {"RBLARE"}, {"RBLAMI"}, {"RBLAFR"}};

using ESide = YqChannelRule::ESide;

// Rib-eye deflections in millimetres; channel status and axis are not looked at.
template <std::size_t N>
constexpr void AddRows(YqChannelRule* rows, const char* const (&codes)[N][1], ESide side)
{
    // The position in the table becomes the slot, so reordering a table moves its channels to
    // other slots.
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = {.slot = static_cast<int>(i),
                   .attachments = codes[i],
                   .sensorType = "RE",
                   .units = "MM",
                   .axisRequired = false,
                   .channelStatusRule = YqChannelRule::EChannelStatus::kAny,
                   .side = side,
                   .warning = "{SENATT}"};
}

// Eighteen rows for nine slots: the second half repeats slots 0 to 8 for the right side, and the
// side of the rule decides which half a record can fit.
constexpr std::array<YqChannelRule, 18> ThoraxRows()
{
    std::array<YqChannelRule, 18> rows{};
    AddRows(rows.data(), kThoraxLeft, ESide::kLeft);
    AddRows(rows.data() + 9, kThoraxRight, ESide::kRight);
    return rows;
}

constexpr std::array<YqChannelRule, 6> AbdomenRows()
{
    std::array<YqChannelRule, 6> rows{};
    AddRows(rows.data(), kAbdomen, ESide::kAny);
    return rows;
}

// The criteria hold just a span over these tables, so the tables need static storage to outlive
// them.
constexpr auto kThoraxRules = ThoraxRows();
constexpr auto kAbdomenRules = AbdomenRows();

} // namespace

template <class Rib, std::size_t Ribs>
YqAutoWsRibeyes<Rib, Ribs>::YqAutoWsRibeyes(int criterionId, std::span<const YqChannelRule> rules)
    : YqAutoSideInjuryCriteria(criterionId), m_rules(rules)
{
    // The qualified name makes plain that this class's own Reset runs; a virtual call from a
    // constructor would not reach a derived class anyway.
    YqAutoWsRibeyes::Reset();
    // Three measuring points per rib: 9 slots for the thorax, 6 for the abdomen.
    SetSignalCount(static_cast<int>(3 * Ribs));
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("Millimeters");
}

template <class Rib, std::size_t Ribs>
void YqAutoWsRibeyes<Rib, Ribs>::Reset()
{
    YqAutoSideInjuryCriteria::Reset();
    // Each rib computation carries the number of a slot, so the list is emptied together with the
    // signals that the base has just dropped.
    m_ribs.clear();
    m_peakDeflection = 0.0;
    m_peakReference.reset();
    m_ribPeaks.fill(0.0);
    // -1 keeps the result columns from indexing m_ribs while there is no peak.
    m_peakIndex = -1;
}

template <class Rib, std::size_t Ribs>
bool YqAutoWsRibeyes<Rib, Ribs>::PrepareVehicleTest(yq::CVehicleTest& test)
{
    // Preparing sizes the slots afresh; ribs left from an earlier test would be computed a second
    // time beside the new ones.
    m_ribs.clear();
    return YqAutoSideInjuryCriteria::PrepareVehicleTest(test);
}

template <class Rib, std::size_t Ribs>
bool YqAutoWsRibeyes<Rib, Ribs>::PrepareBioTest(yq::CBioTest& test)
{
    m_ribs.clear();
    return YqAutoSideInjuryCriteria::PrepareBioTest(test);
}

// Finds out which slots a record filled by comparing them before and after the base call, and adds
// one rib for each. A slot that was already filled gets no second rib, even if its signal is
// replaced.
template <class Rib, std::size_t Ribs>
bool YqAutoWsRibeyes<Rib, Ribs>::AddVehicleChannel(const yq::CInstrumentation& record, yq::CDataAgent* agent)
{
    std::array<bool, 3 * Ribs> filled{};
    for (std::size_t slot = 0; slot < filled.size(); ++slot)
        filled[slot] = HasSignal(slot);
    const bool loaded = YqAutoSideInjuryCriteria::AddVehicleChannel(record, agent);
    for (std::size_t slot = 0; slot < filled.size(); ++slot)
        if (!filled[slot] && HasSignal(slot))
            m_ribs.emplace_back(static_cast<int>(slot));
    return loaded;
}

// Computes each loaded rib and collects the overall peak and the peak per rib. It succeeds as soon
// as one channel could be computed.
template <class Rib, std::size_t Ribs>
bool YqAutoWsRibeyes<Rib, Ribs>::ComputeTvr()
{
    // Results of an earlier run are cleared first, because the comparisons below only ever raise
    // them.
    m_peakDeflection = 0.0;
    m_peakReference.reset();
    m_ribPeaks.fill(0.0);
    m_peakIndex = -1;
    SetComputed(false);
    // Missing channels are reported but do not end the run; the ribs that are there still give a
    // result.
    if (!HasAllSignals())
        AddSignalCountError();
    bool computed = false;
    for (std::size_t i = 0; i < m_ribs.size(); ++i) {
        Rib& rib = m_ribs[i];
        // The slot comes from the rib itself, since i is the order of loading.
        const auto slot = static_cast<std::size_t>(rib.GetRibIndex());
        if (!HasSignal(slot))
            continue;
        // Truncation and side have to be set before Compute. The messages are taken before a
        // failed rib is skipped, so its reason is not lost.
        PassTruncation(rib);
        rib.SetLeftSide(IsLeftSide());
        const bool ok = rib.Compute(*GetSignal(slot));
        computed = ok || computed;
        TakeMessages(rib);
        if (!ok)
            continue;
        // A right side impact compresses the ribs the other way.
        const double deflection = IsLeftSide() ? rib.GetResult() : -rib.GetResult();
        // The strict comparison keeps the first of equal peaks and lets 0 set none. On a right
        // side impact, results of -12, -30 and -30 become 12, 30 and 30, and the second rib in the
        // list gives the peak.
        if (deflection > m_peakDeflection) {
            m_peakDeflection = deflection;
            // An index into m_ribs, not a slot number.
            m_peakIndex = static_cast<int>(i);
            // An IARV of 0 counts as no reference, so the column stays blank and the peak
            // uncoloured.
            m_peakReference = KnownReference(true, rib.GetIarv());
        }
        // Three neighbouring slots share one entry: slots 3, 4 and 5 all give 1, the middle thorax
        // rib.
        double& ribPeak = m_ribPeaks[slot / 3];
        if (deflection > ribPeak)
            ribPeak = deflection;
    }
    SetComputed(computed);
    return computed;
}

template <class Rib, std::size_t Ribs>
std::vector<YqResultColumn<YqAutoWsRibeyes<Rib, Ribs>>>
YqAutoWsRibeyes<Rib, Ribs>::RibeyeColumns(const std::array<const char*, Ribs>& ribTitles)
{
    // The reference and time of the peak rib, and the colour, once a rib has given the peak.
    using C = YqAutoWsRibeyes;
    // A peak index below 0 yields no colouring and blank reference and time cells, so m_ribs is
    // not indexed without a peak.
    std::vector<YqResultColumn<C>> columns{
        {"PeakDeflection", [](const C& c) { return c.ValueText(c.m_peakDeflection); },
         [](const C& c) -> std::optional<YqColouring> {
             if (c.m_peakIndex < 0)
                 return std::nullopt;
             return YqColouring{c.m_peakDeflection, c.m_peakReference};
         }},
        {"IARV", [](const C& c) { return c.m_peakIndex >= 0 ? c.ReferenceText(c.m_peakReference) : std::string(); }},
        {"Time of Peak", [](const C& c) {
             return c.m_peakIndex >= 0 ? c.ValueText(c.m_ribs[static_cast<std::size_t>(c.m_peakIndex)].GetTimeOfResult())
                                       : std::string();
         }},
    };
    // The rib number is captured by value because the lambda outlives the loop. The titles have to
    // run from the upper rib down, as m_ribPeaks does.
    for (std::size_t rib = 0; rib < Ribs; ++rib)
        columns.push_back({ribTitles[rib], [rib](const C& c) { return c.ValueText(c.m_ribPeaks[rib]); }});
    return columns;
}

template <class Rib, std::size_t Ribs>
std::vector<std::string> YqAutoWsRibeyes<Rib, Ribs>::GetCommandArguments(int) const
{
    // The arguments are the files of the filled slots, followed by the peak rib's reference if
    // there is one.
    return StandardArguments({});
}

template <class Rib, std::size_t Ribs>
bool YqAutoWsRibeyes<Rib, Ribs>::WriteSignalCondition(std::ostream& out, int index) const
{
    // The index is the slot itself here, and the derived class turns it into the attachment code.
    out << " and SenAtt = '" << GetSlotCode(index) << "' " << " and sentyp ='RE' and YUNITS = 'MM' ";
    return true;
}

// The member definitions live in this source file, so another combination of rib class and rib
// count needs its own line here or it will not link.
template class YqAutoWsRibeyes<YqWsThoraxRibeye, 3>;
template class YqAutoWsRibeyes<YqWsAbdomenRibeye, 2>;

// ---- thorax

YqAutoWSThoraxRibeye::YqAutoWSThoraxRibeye() : YqAutoWsRibeyes(21, kThoraxRules)
{
    SetCriterionName("Thorax Ribeye");
    SetResultColumns("Occloc", RibeyeColumns({"Peak Upper Rib", "Peak Middle Rib", "Peak Lower Rib"}));
}

std::string YqAutoWSThoraxRibeye::GetSlotCode(int slot) const
{
    if (slot < 0 || slot >= 9)
        return {};
    // The side is read at the time of the call, so the code changes with the struck side.
    return (IsLeftSide() ? kThoraxLeft : kThoraxRight)[slot][0];
}

// ---- abdomen

YqAutoWsAbdomenRibeye::YqAutoWsAbdomenRibeye() : YqAutoWsRibeyes(22, kAbdomenRules)
{
    SetCriterionName("Abdomen Ribeye");
    SetResultColumns("Occloc", RibeyeColumns({"Peak Upper Rib", "Peak Lower Rib"}));
}

std::string YqAutoWsAbdomenRibeye::GetSlotCode(int slot) const
{
    return slot >= 0 && slot < 6 ? kAbdomen[slot][0] : "";
}

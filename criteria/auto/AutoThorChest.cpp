// The automatic THOR criteria: rows, runs on full and partial channel sets, columns, command lines and queries.
#include "criteria/auto/AutoThorChest.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <array>

namespace {

// Runs three criteria on fixed channel tables: four chest corners with three axes each, two
// abdomen channels, and two acetabulum sides with three axes each. A run clears the old figures,
// passes truncation limits and signals to the computation and copies peaks and times into members,
// which the columns then read. Chest and abdomen fall back on the corners or sides that are
// present when channels are missing, whereas the acetabulum runs only if BeginCompute agrees.
// Abdomen and acetabulum share their result fields and column layout through a common base.
constexpr const char* kChestCorners[4][1] = {{"CHLU"}, {"CHRU"}, {"CHLL"}, {"CHRL"}};
constexpr const char* kAbdomenRight[] = {"ABDR"};
constexpr const char* kAbdomenLeft[] = {"ABDL"};
constexpr const char* kAcetabulumLeft[] = {"PVAL"};
constexpr const char* kAcetabulumRight[] = {"PVAR"};

// Channel status not "R", any units; the first channel of a slot stays.
constexpr YqChannelRule Row(int slot, YqCodes attachments, const char* sensorType, char axis)
{
    return {.slot = slot,
            .attachments = attachments,
            .sensorType = sensorType,
            .axisLetter = axis,
            .warning = "{SENATT}, {AXIS} axis"};
}

// The X, Y and Z rows of one attachment from the first slot on.
template <std::size_t N>
constexpr std::array<YqChannelRule, N> ThreeAxisRows(const YqCodes (&attachments)[N / 3], const char* sensorType)
{
    // Slot i takes attachment i / 3 and axis i % 3. In the chest table slot 7 gives attachment 2
    // and axis 1, which is CHLL, Y.
    std::array<YqChannelRule, N> rows{};
    for (std::size_t i = 0; i < N; ++i)
        rows[i] = Row(static_cast<int>(i), attachments[i / 3], sensorType, "XYZ"[i % 3]);
    return rows;
}

// This order fixes the chest slots: CHLU 0 to 2, CHRU 3 to 5, CHLL 6 to 8, CHRL 9 to 11. The
// column titles and the corner arrays follow the same order, so they have to change together.
constexpr YqCodes kChestAttachments[] = {kChestCorners[0], kChestCorners[1], kChestCorners[2], kChestCorners[3]};
constexpr auto kChestRules = ThreeAxisRows<12>(kChestAttachments, "DS");
constexpr YqCodes kAcetabulumAttachments[] = {kAcetabulumLeft, kAcetabulumRight};
constexpr auto kAcetabulumRules = ThreeAxisRows<6>(kAcetabulumAttachments, "LC");
// The right side comes first here, in slot 0, while the acetabulum table starts with the left.
// ComputeTvr assigns its side peaks accordingly.
constexpr YqChannelRule kAbdomenRules[] = {Row(0, kAbdomenRight, "DS", 'X'), Row(1, kAbdomenLeft, "DS", 'X')};

} // namespace

// ---- chest

YqAutoThorChest::YqAutoThorChest() : YqBelvantis(13)
{
    YqAutoThorChest::Reset();
    SetSignalCount(12);
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("millimeters");
    SetCriterionName("THOR Chest");
    using C = YqAutoThorChest;
    std::vector<YqResultColumn<C>> columns{
        {"Peak Deflection", [](const C& c) { return c.ValueText(c.m_peakDeflection); }, YqHeadlineColour<C>},
        {"PCA score", [](const C& c) { return c.ValueText(c.m_pcaScore); }},
    };
    const char* const peaks[] = {"LU max", "RU max", "LL max", "RL max"};
    const char* const times[] = {"time LU", "time RU", "time LL", "time RL"};
    // The corner is captured by value because the column's function is called long after the loop
    // variable is gone. Two loops keep the four peaks together ahead of the four times.
    for (std::size_t corner = 0; corner < 4; ++corner)
        columns.push_back({peaks[corner], [corner](const C& c) { return c.ValueText(c.m_cornerPeaks[corner]); }});
    for (std::size_t corner = 0; corner < 4; ++corner)
        columns.push_back({times[corner], [corner](const C& c) { return c.ValueText(c.m_cornerTimes[corner]); }});
    SetResultColumns<C>("Senloc", columns);
}

// Used by Reset and at the start of each run, so a run that fails on a full set of channels leaves
// zeros and no reference instead of the previous figures.
void YqAutoThorChest::Clear()
{
    m_computation.Reset();
    m_peakDeflection = m_pcaScore = 0.0;
    m_reference.reset();
    m_cornerPeaks.fill(0.0);
    m_cornerTimes.fill(0.0);
}

void YqAutoThorChest::Reset()
{
    YqBelvantis::Reset();
    Clear();
}

std::span<const YqChannelRule> YqAutoThorChest::GetChannelRules() const { return kChestRules; }

bool YqAutoThorChest::ComputeTvr()
{
    Clear();
    // Set before the branches because only the full-set branch replaces it with the computation's
    // answer.
    SetComputed(true);
    PassTruncation(m_computation);
    // The slot is dereferenced unchecked, so s may be called only for slots that HasAllSignals or
    // HasSignal has confirmed.
    const auto s = [this](std::size_t slot) -> yq::CNSignal& { return *GetSignal(slot); };
    bool chosen = false;
    if (HasAllSignals()) {
        chosen = m_computation.ComputeAll(s(0), s(1), s(2), s(3), s(4), s(5), s(6), s(7), s(8), s(9), s(10), s(11));
        SetComputed(chosen);
        // The PCA score is read only after a successful run on all twelve signals; with a partial
        // set it stays at the 0 from Clear.
        if (chosen)
            m_pcaScore = m_computation.GetPcaScore();
    } else {
        AddSignalCountError();
        // Corners are tried one by one, starting at slots 0, 3, 6 and 9, and one that lacks an
        // axis is skipped. The call stands before || chosen so that later corners are still
        // computed after one has succeeded.
        for (std::size_t first = 0; first < 12; first += 3)
            if (HasSignal(first) && HasSignal(first + 1) && HasSignal(first + 2))
                chosen = m_computation.ComputeCorner(s(first), s(first + 1), s(first + 2), static_cast<int>(first)) ||
                         chosen;
        // This has to follow the loop, which computes the corners it chooses from, and precede
        // GetResult below.
        m_computation.TakeLargestCorner();
    }
    if (IsComputed()) {
        m_peakDeflection = m_computation.GetResult();
        // In the partial case chosen is true as soon as one corner succeeded; without any, no
        // reference is passed as known.
        m_reference = KnownReference(chosen, m_computation.GetIarv());
        for (int corner = 0; corner < 4; ++corner) {
            m_cornerPeaks[static_cast<std::size_t>(corner)] = m_computation.GetCornerPeak(corner);
            m_cornerTimes[static_cast<std::size_t>(corner)] = m_computation.GetCornerTime(corner);
        }
    }
    // Messages are taken outside the test above, so those of a failed run are passed on as well.
    TakeMessages(m_computation);
    return IsComputed();
}

std::vector<std::string> YqAutoThorChest::GetCommandArguments(int) const { return StandardArguments({"/CFC180"}); }

bool YqAutoThorChest::WriteSignalCondition(std::ostream& out, int index) const
{
    // Index 10 gives corner 10 / 3 = 3, CHRL, and axis 10 % 3 = 1, the same split as in the rule
    // table.
    const char* corner = index >= 0 && index < 12 ? kChestCorners[index / 3][0] : "";
    out << " and SenAtt = '" << corner << "' and sentyp='DS' ";
    // Negative indexes are turned into -1 explicitly because -3 % 3 is 0 in C++ and would pass for
    // the first axis.
    WriteAxisPattern(out, index < 0 ? -1 : index % 3);
    return true;
}

// ---- the two sides

void YqAutoThorSides::ClearSides()
{
    // This covers the shared fields only; the derived classes reset their m_computation next to
    // each call.
    m_value = m_leftPeak = m_rightPeak = m_timeOfLeftPeak = m_timeOfRightPeak = 0.0;
    m_reference.reset();
}

std::vector<YqResultColumn<YqAutoThorSides>> YqAutoThorSides::SideColumns(const char* valueTitle,
                                                                        const char* leftTitle,
                                                                        const char* rightTitle)
{
    using C = YqAutoThorSides;
    // The lambdas read fields of the base class, so one layout serves both derived criteria. Only
    // the first three titles vary; the time titles are fixed.
    return {{valueTitle, [](const C& c) { return c.ValueText(c.m_value); }, YqHeadlineColour<C>},
            {leftTitle, [](const C& c) { return c.ValueText(c.m_leftPeak); }},
            {rightTitle, [](const C& c) { return c.ValueText(c.m_rightPeak); }},
            {"time Left", [](const C& c) { return c.ValueText(c.m_timeOfLeftPeak); }},
            {"time Right", [](const C& c) { return c.ValueText(c.m_timeOfRightPeak); }}};
}

std::vector<std::string> YqAutoThorSides::GetCommandArguments(int) const { return StandardArguments({"/CFC600"}); }

// ---- abdomen

YqAutoThorAbdomenCompression::YqAutoThorAbdomenCompression() : YqAutoThorSides(27)
{
    YqAutoThorAbdomenCompression::Reset();
    SetSignalCount(2);
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("millimeters");
    SetCriterionName("THOR Abdomen");
    SetResultColumns("Senloc", SideColumns("Peak Deflection", "Left max", "Right max"));
}

void YqAutoThorAbdomenCompression::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
    ClearSides();
}

std::span<const YqChannelRule> YqAutoThorAbdomenCompression::GetChannelRules() const { return kAbdomenRules; }

bool YqAutoThorAbdomenCompression::ComputeTvr()
{
    m_computation.Reset();
    ClearSides();
    // As for the chest, only the full-set branch replaces this with the computation's answer.
    SetComputed(true);
    PassTruncation(m_computation);
    bool chosen = false;
    if (HasAllSignals()) {
        chosen = m_computation.ComputeBothSides(*GetSignal(0), *GetSignal(1));
        SetComputed(chosen);
    } else {
        AddSignalCountError();
        // The slot number doubles as the side number, 0 right and 1 left. A missing side is
        // skipped, and the call comes before || chosen so that the second side runs even after the
        // first succeeded.
        for (std::size_t side = 0; side < 2; ++side)
            if (HasSignal(side))
                chosen = m_computation.ComputeOneSide(*GetSignal(side), static_cast<int>(side)) || chosen;
        // Both sides must have been tried before the larger is taken, and GetResult is read only
        // after that.
        m_computation.TakeLargerSide();
    }
    if (IsComputed()) {
        m_value = m_computation.GetResult();
        m_reference = KnownReference(chosen, m_computation.GetIarv());
        // Side 0 is the right one because slot 0 holds ABDR; exchanging the two rows of
        // kAbdomenRules would mean exchanging these assignments too.
        m_rightPeak = m_computation.GetSidePeak(0);
        m_timeOfRightPeak = m_computation.GetSideTime(0);
        m_leftPeak = m_computation.GetSidePeak(1);
        m_timeOfLeftPeak = m_computation.GetSideTime(1);
    }
    TakeMessages(m_computation);
    return IsComputed();
}

bool YqAutoThorAbdomenCompression::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt = '" << (index == 0 ? "ABDR" : index == 1 ? "ABDL" : "") << "' and sentyp='DS' ";
    // Both abdomen channels are X channels, so the axis is fixed at 0 and does not follow the
    // index.
    WriteAxisPattern(out, 0);
    return true;
}

// ---- acetabulum

YqAutoThorAcetabulum::YqAutoThorAcetabulum() : YqAutoThorSides(36)
{
    YqAutoThorAcetabulum::Reset();
    SetSignalCount(6);
    SetProgramName("Corvell.exe");
    SetUnits("N");
    SetUnitsDescription("Newtons");
    SetCriterionName("THOR Acetabulum");
    SetResultColumns("Senloc", SideColumns("Peak Force", "Left Peak", "Right Peak"));
}

void YqAutoThorAcetabulum::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
    ClearSides();
}

std::span<const YqChannelRule> YqAutoThorAcetabulum::GetChannelRules() const { return kAcetabulumRules; }

bool YqAutoThorAcetabulum::ComputeTvr()
{
    m_computation.Reset();
    ClearSides();
    // The old figures are cleared before this test, so a refused run shows no peaks of an earlier
    // one.
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    const bool left = m_computation.ComputeResultant(*GetSignal(0), *GetSignal(1), *GetSignal(2));
    // One computation object serves both sides in turn, so the left peak and time are copied out
    // before the right side runs on it.
    if (left) {
        m_leftPeak = m_computation.GetPeak();
        m_timeOfLeftPeak = m_computation.GetTimeOfPeak();
    }
    const bool right = m_computation.ComputeResultant(*GetSignal(3), *GetSignal(4), *GetSignal(5));
    if (right) {
        m_rightPeak = m_computation.GetPeak();
        m_timeOfRightPeak = m_computation.GetTimeOfPeak();
    }
    // A side that failed still holds the 0 from ClearSides, so the other decides: left 0 and right
    // 3200 give 3200.
    m_value = std::max(m_leftPeak, m_rightPeak);
    // One successful side is enough for the reference to count as known.
    m_reference = KnownReference(left || right, m_computation.GetIarv());
    TakeMessages(m_computation);
    return IsComputed();
}

bool YqAutoThorAcetabulum::WriteSignalCondition(std::ostream& out, int index) const
{
    out << (index < 3 ? " and SenAtt = 'PVAL' " : " and SenAtt = 'PVAR' ") << " and sentyp='LC' ";
    // The axis repeats every three slots: index 4 gives PVAR and axis 1, matching the Y row of
    // slot 4 in kAcetabulumRules.
    WriteAxisPattern(out, index == 0 || index == 3 ? 0 : index == 1 || index == 4 ? 1 : 2);
    return true;
}

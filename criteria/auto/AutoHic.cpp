// The automatic head injury criterion: the three HIC runs, their columns, colours and the command line.
#include "criteria/auto/AutoHic.h"

#include "criteria/auto/HeadChannels.h"
#include "yq/signal/NSignal.h"

// Runs the head injury criterion three times on the same signals, with a 36 ms window, a 15 ms
// window and none, and keeps the results of each run in its own SWindow. One computation object
// serves all three, so its results must be copied out before the next run starts. The shown
// selection decides only the columns and which window supplies the headline value, reference and
// times; all three runs take place whatever it is.
YqAutoHic::YqAutoHic(bool optionFlag) : YqAutoHic(optionFlag, EShown::kAll, "Head Injury Criteria") {}

YqAutoHic::YqAutoHic(bool optionFlag, EShown shown, const char* name) : YqBelvantis(1), m_shown(shown)
{
    YqAutoHic::Reset();
    SetSignalCount(3);
    SetProgramName("Jurnak.exe");
    SetUnits(" ");
    SetUnitsDescription("None");
    SetCriterionName(name);
    // Each window's HIC is coloured against its reference; the unwindowed HIC against the 36 ms one.
    using C = YqAutoHic;
    // Makes the three columns of one window from pointers to members: w names the window whose
    // values are shown, limit the one whose reference colours them. The two differ for the
    // unwindowed HIC, which has no reference of its own.
    auto window = [](SWindow C::*w, const char* hic, const char* t1, const char* t2, SWindow C::*limit) {
        return std::vector<YqResultColumn<C>>{
            {hic, [w](const C& c) { return c.ValueText((c.*w).hic); },
             [w, limit](const C& c) { return YqColouring{(c.*w).hic, (c.*limit).reference}; }},
            {t1, [w](const C& c) { return c.ValueText((c.*w).t1); }},
            {t2, [w](const C& c) { return c.ValueText((c.*w).t2); }},
        };
    };
    const auto hic15 = window(&C::m_hic15, "15 ms HIC", "t1 15", "t2 15", &C::m_hic15);
    const auto hic36 = window(&C::m_hic36, "36 ms HIC", "t1 36", "t2 36", &C::m_hic36);
    const auto unwindowed = window(&C::m_unwindowed, "Unwindowed HIC", "t1 No", "t2 No", &C::m_hic36);
    std::vector<YqResultColumn<C>> columns;
    // Each test leaves out the class that does not show the window. kAll gets all three groups,
    // nine columns in the order 15 ms, 36 ms, unwindowed; kHic15 and kHic36 get three columns
    // each.
    if (shown != EShown::kHic36)
        columns.insert(columns.end(), hic15.begin(), hic15.end());
    if (shown != EShown::kHic15)
        columns.insert(columns.end(), hic36.begin(), hic36.end());
    if (shown == EShown::kAll)
        columns.insert(columns.end(), unwindowed.begin(), unwindowed.end());
    SetResultColumns<C>("Senloc", columns);
    ApplyOptionFlag(optionFlag);
}

void YqAutoHic::ApplyOptionFlag(bool optionFlag)
{
    // A false flag changes nothing, so this method can switch the option on but not off.
    if (!optionFlag)
        return;
    SetOptionFlag(true);
    m_hic.SetOutOfPosition(true);
}

void YqAutoHic::Reset()
{
    YqBelvantis::Reset();
    m_hic.Reset();
    m_hic36 = {};
    m_hic15 = {};
    m_unwindowed = {};
}

std::span<const YqChannelRule> YqAutoHic::GetChannelRules() const { return kYqHeadAccelerationRules; }

bool YqAutoHic::ComputeTvr()
{
    m_hic36 = {};
    m_hic15 = {};
    m_unwindowed = {};
    if (!BeginCompute())
        return false;
    PassTruncation(m_hic);
    yq::CNSignal& x = *GetSignal(0);
    yq::CNSignal& y = *GetSignal(1);
    yq::CNSignal& z = *GetSignal(2);
    // Copies the results of the run that has just ended. The computing call is an argument, so it
    // has finished before this body reads m_hic. A failed run leaves the window as cleared above,
    // with zeros and no reference, but its messages are still taken before the next run.
    auto run = [this](SWindow& window, bool computed, bool withReference) {
        if (computed) {
            window.hic = m_hic.GetResult();
            window.t1 = m_hic.GetT1();
            window.t2 = m_hic.GetT2();
            if (withReference)
                window.reference = KnownReference(true, m_hic.GetIarv());
        }
        TakeMessages(m_hic);
    };
    run(m_hic36, m_hic.ComputeHic36(x, y, z), true);
    run(m_hic15, m_hic.ComputeHic15(x, y, z), true);
    run(m_unwindowed, m_hic.ComputeHicUnwindowed(x, y, z), false);
    return IsComputed();
}

// kAll answers with the 15 ms window, just as kHic15 does. The reference, T1 and T2 make the same
// choice and must keep doing so, or the value would be paired with the limit or times of another
// window.
double YqAutoHic::GetValue() const { return m_shown == EShown::kHic36 ? m_hic36.hic : m_hic15.hic; }

std::optional<double> YqAutoHic::GetReferenceValue() const
{
    return m_shown == EShown::kHic36 ? m_hic36.reference : m_hic15.reference;
}

double YqAutoHic::GetT1() const { return m_shown == EShown::kHic36 ? m_hic36.t1 : m_hic15.t1; }

double YqAutoHic::GetT2() const { return m_shown == EShown::kHic36 ? m_hic36.t2 : m_hic15.t2; }

std::vector<std::string> YqAutoHic::GetCommandArguments(int) const { return StandardArguments({"/CFC1000"}); }

bool YqAutoHic::WriteSignalCondition(std::ostream& out, int index) const
{
    out << kYqHeadAccelerationCondition;
    WriteAxisPattern(out, index);
    return true;
}

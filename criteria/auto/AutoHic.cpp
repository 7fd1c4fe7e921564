// The automatic head injury criterion: the three HIC runs, their columns, colours and the command line.
#include "criteria/auto/AutoHic.h"

#include "criteria/auto/HeadChannels.h"
#include "yq/signal/NSignal.h"

YqAutoHic::YqAutoHic(bool optionFlag) : YqAutoHic(optionFlag, EShown::kAll, "Head Injury Criteria") {}

YqAutoHic::YqAutoHic(bool optionFlag, EShown shown, const char* name) : YqBelvantis(1), m_shown(shown)
{
    YqAutoHic::Reset();
    SetSignalCount(3);
    SetProgramName("Jurnak.exe");
    SetUnits(" ");
    SetUnitsDescription("None");
    SetCriterionName(name);
    switch (shown) {
    case EShown::kAll:
        SetColumnTitles("Senloc", {"15 ms HIC", "t1 15", "t2 15", "36 ms HIC", "t1 36", "t2 36", "Unwindowed HIC",
                                   "t1 No", "t2 No"});
        break;
    case EShown::kHic15:
        SetColumnTitles("Senloc", {"15 ms HIC", "t1 15", "t2 15"});
        break;
    case EShown::kHic36:
        SetColumnTitles("Senloc", {"36 ms HIC", "t1 36", "t2 36"});
        break;
    }
    ApplyOptionFlag(optionFlag);
}

void YqAutoHic::ApplyOptionFlag(bool optionFlag)
{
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

const YqAutoHic::SWindow* YqAutoHic::ShownWindow(int group) const
{
    switch (m_shown) {
    case EShown::kAll: {
        const SWindow* windows[] = {&m_hic15, &m_hic36, &m_unwindowed};
        return group >= 0 && group < 3 ? windows[group] : nullptr;
    }
    case EShown::kHic15:
        return group == 0 ? &m_hic15 : nullptr;
    case EShown::kHic36:
        return group == 0 ? &m_hic36 : nullptr;
    }
    return nullptr;
}

std::optional<double> YqAutoHic::ColourReference(const SWindow* window) const
{
    return window == &m_unwindowed ? m_hic36.reference : window->reference;
}

std::string YqAutoHic::GetColumnText(int column) const
{
    if (column < kFirstResultColumn)
        return GetIdentityText(column);
    const int offset = column - kFirstResultColumn;
    const SWindow* window = ShownWindow(offset / 3);
    if (!window)
        return {};
    const double values[] = {window->hic, window->t1, window->t2};
    return ValueText(values[offset % 3]);
}

void YqAutoHic::GetColumnColour(int column, COLORREF& colour) const
{
    colour = kWhite;
    const int offset = column - kFirstResultColumn;
    if (!IsComputed() || offset < 0 || offset % 3 != 0)
        return;
    if (const SWindow* window = ShownWindow(offset / 3))
        colour = GetLimitColour(window->hic, ColourReference(window));
}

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

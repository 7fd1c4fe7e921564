// The automatic chest deflection criterion: the channel, the run, columns and the command line.
#include "criteria/auto/AutoChestDisp.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kChest[] = {"CHST"};
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kChest, .sensorType = "DS", .axisLetter = 'X', .warning = "{SENATT}"}};

} // namespace

YqAutoChestDisp::YqAutoChestDisp() : YqBelvantis(12)
{
    YqAutoChestDisp::Reset();
    SetSignalCount(1);
    SetProgramName("Corvell.exe");
    SetUnits("mm");
    SetUnitsDescription("Millimeters");
    SetCriterionName("Chest Compression");
    SetColumnTitles("Senloc", {"Chest Deflection", "Peak Chest", "File Name"});
}

void YqAutoChestDisp::Reset()
{
    YqBelvantis::Reset();
    m_computation.Reset();
}

std::span<const YqChannelRule> YqAutoChestDisp::GetChannelRules() const { return kRules; }

bool YqAutoChestDisp::ComputeTvr()
{
    if (!BeginCompute())
        return false;
    PassTruncation(m_computation);
    SetComputed(m_computation.Compute(*GetSignal(0)));
    TakeMessages(m_computation);
    return IsComputed();
}

std::optional<double> YqAutoChestDisp::GetReferenceValue() const
{
    return KnownReference(IsComputed(), m_computation.GetIarv());
}

std::string YqAutoChestDisp::GetColumnText(int column) const
{
    if (column < kFirstResultColumn)
        return GetIdentityText(column);
    switch (column) {
    case 5:
        return ValueText(GetValue());
    case 6:
        return ValueText(m_computation.GetPeakExtension());
    case 7:
        return GetFileNameText(0);
    default:
        return {};
    }
}

std::vector<std::string> YqAutoChestDisp::GetCommandArguments(int) const { return StandardArguments({"/CFC600"}); }

bool YqAutoChestDisp::WriteSignalCondition(std::ostream& out, int) const
{
    out << " and SenAtt = 'CHST' and sentyp='DS' "
        << " and axis like 'X_' ";
    return true;
}

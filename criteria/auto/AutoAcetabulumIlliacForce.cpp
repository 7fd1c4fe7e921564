// The automatic acetabulum and iliac force: rows by struck side, the run, the columns and the query.
#include "criteria/auto/AutoAcetabulumIlliacForce.h"

#include "yq/signal/NSignal.h"

namespace {

constexpr const char* kLeftAcetabulum[] = {"PVAL"};
constexpr const char* kRightAcetabulum[] = {"PVAR"};
constexpr const char* kIliac[] = {"PVIL"};
constexpr auto kReplace = YqChannelRule::EDuplicate::kReplace;
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kLeftAcetabulum, .sensorType = "LC", .units = "NWT", .axisLetter = 'Y',
     .side = YqChannelRule::ESide::kLeft, .duplicate = kReplace},
    {.slot = 0, .attachments = kRightAcetabulum, .sensorType = "LC", .units = "NWT", .axisLetter = 'Y',
     .side = YqChannelRule::ESide::kRight, .duplicate = kReplace},
    {.slot = 1, .attachments = kIliac, .sensorType = "LC", .units = "NWT", .axisLetter = 'Y', .duplicate = kReplace},
};
constexpr const char* kTitles[] = {"TVR",        "IARV",           "Time Max Sum",       "Max Illiac",
                                   "Time Max Illiac", "Max Acetabulum", "Time Max Acetabulum"};
const SYqComputedSetup kSetup{
    35, 2, "Brannick.exe", "N", "Newtons", "Acetabulum Illiac Force", "Occloc", kTitles, kRules, "/CFC600", 5,
};

} // namespace

YqAutoAcetabulumIlliacForce::YqAutoAcetabulumIlliacForce() : YqAutoComputedCriteria(kSetup) {}

bool YqAutoAcetabulumIlliacForce::Run()
{
    m_computation.SetImpactSide(IsLeftSide());
    return m_computation.Compute(*GetSignal(0), *GetSignal(1));
}

std::string YqAutoAcetabulumIlliacForce::GetColumnText(int column) const
{
    const YqAcetabulumIlliacForce& c = m_computation;
    switch (column) {
    case 5:
        return ValueText(c.GetResult());
    case 6:
        return ReferenceText(GetReferenceValue());
    case 7:
        return ValueText(c.GetTimeOfMaxSum());
    case 8:
        return ValueText(c.GetMaxIlliac());
    case 9:
        return ValueText(c.GetTimeOfMaxIlliac());
    case 10:
        return ValueText(c.GetMaxAcetabulum());
    case 11:
        return ValueText(c.GetTimeOfMaxAcetabulum());
    default:
        return GetIdentityText(column);
    }
}

bool YqAutoAcetabulumIlliacForce::WriteSignalCondition(std::ostream& out, int index) const
{
    const char* code = index == 0 ? (IsLeftSide() ? "PVAL" : "PVAR") : index == 1 ? "PVIL" : "";
    out << " and SenAtt = '" << code << "' " << " and sentyp ='LC'" << " and yunits = 'NWT'"
        << " and axis like 'Y_' ";
    return true;
}

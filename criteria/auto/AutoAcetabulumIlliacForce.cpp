// The automatic acetabulum and iliac force: rows by struck side, the run, the columns and the query.
#include "criteria/auto/AutoAcetabulumIlliacForce.h"

#include "yq/signal/NSignal.h"

namespace {

// Reports the peak of the summed acetabulum and iliac forces, along with the maximum of each load
// cell and the times of all three. The struck side decides which acetabulum channel fills slot 0,
// while the iliac wing always fills slot 1. Run passes that side on, computes from both slots and
// returns the answer of Compute; the columns read the results from the computation.
constexpr const char* kLeftAcetabulum[] = {"PVAL"};
constexpr const char* kRightAcetabulum[] = {"PVAR"};
constexpr const char* kIliac[] = {"PVIL"};
constexpr auto kReplace = YqChannelRule::EDuplicate::kReplace;
// The first two rules share slot 0 and exclude each other by side. With kReplace a later matching
// channel takes the place of an earlier one.
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kLeftAcetabulum, .sensorType = "LC", .units = "NWT", .axisLetter = 'Y',
     .side = YqChannelRule::ESide::kLeft, .duplicate = kReplace},
    {.slot = 0, .attachments = kRightAcetabulum, .sensorType = "LC", .units = "NWT", .axisLetter = 'Y',
     .side = YqChannelRule::ESide::kRight, .duplicate = kReplace},
    {.slot = 1, .attachments = kIliac, .sensorType = "LC", .units = "NWT", .axisLetter = 'Y', .duplicate = kReplace},
};
const SYqComputedSetup kSetup{
    35, 2, "Brannick.exe", "N", "Newtons", "Acetabulum Illiac Force", kRules, "/CFC600",
};

} // namespace

YqAutoAcetabulumIlliacForce::YqAutoAcetabulumIlliacForce() : YqAutoComputedCriteria(kSetup)
{
    using C = YqAutoAcetabulumIlliacForce;
    SetResultColumns<C>("Occloc", {
        {"TVR", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); }, ResultColouring},
        {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
        {"Time Max Sum", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfMaxSum()); }},
        {"Max Illiac", [](const C& c) { return c.ValueText(c.m_computation.GetMaxIlliac()); }},
        {"Time Max Illiac", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfMaxIlliac()); }},
        {"Max Acetabulum", [](const C& c) { return c.ValueText(c.m_computation.GetMaxAcetabulum()); }},
        {"Time Max Acetabulum", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfMaxAcetabulum()); }},
    });
}

bool YqAutoAcetabulumIlliacForce::Run()
{
    // The side must be set before Compute and has to be the one the channel search used, or the
    // acetabulum channel and the evaluation would not belong together.
    m_computation.SetImpactSide(IsLeftSide());
    return m_computation.Compute(*GetSignal(0), *GetSignal(1));
}

bool YqAutoAcetabulumIlliacForce::WriteSignalCondition(std::ostream& out, int index) const
{
    // For a left-side impact index 0 gives PVAL and index 1 PVIL; for a right-side one index 0
    // gives PVAR. Any other index gives an empty code.
    const char* code = index == 0 ? (IsLeftSide() ? "PVAL" : "PVAR") : index == 1 ? "PVIL" : "";
    out << " and SenAtt = '" << code << "' " << " and sentyp ='LC'" << " and yunits = 'NWT'"
        << " and axis like 'Y_' ";
    return true;
}

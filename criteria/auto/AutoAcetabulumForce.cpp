// The automatic acetabulum and iliac wing forces: rows by struck side, the runs, the columns and the queries.
#include "criteria/auto/AutoAcetabulumForce.h"

#include "yq/signal/NSignal.h"

#include <cmath>

namespace {

// Finds the peak force of a single load cell for two side-impact criteria, the acetabulum and the
// iliac wing. The acetabulum has one attachment code per side, so its channel rules and its query
// both depend on the struck side. The iliac cell has one code for both sides, and there the side
// chooses which extreme is taken. Each Run sets the side, calls Compute and returns its answer;
// the columns then read the computation directly.
constexpr const char* kLeftAcetabulum[] = {"PVAL"};
constexpr const char* kRightAcetabulum[] = {"PVAR"};
constexpr const char* kIliac[] = {"PVIL"};
constexpr const char* kYAxes[] = {"YL", "YG"};
// Both rules fill slot 0; the side field lets just one of them apply to an impact.
constexpr YqChannelRule kAcetabulumRules[] = {
    {.slot = 0, .attachments = kLeftAcetabulum, .sensorType = "LC", .units = "NWT", .axisCodes = kYAxes,
     .side = YqChannelRule::ESide::kLeft, .warning = "{SENATT}"},
    {.slot = 0, .attachments = kRightAcetabulum, .sensorType = "LC", .units = "NWT", .axisCodes = kYAxes,
     .side = YqChannelRule::ESide::kRight, .warning = "{SENATT}"},
};
constexpr YqChannelRule kIliacRules[] = {
    {.slot = 0, .attachments = kIliac, .sensorType = "LC", .units = "NWT", .axisCodes = kYAxes, .warning = "PVIL"},
};
const SYqComputedSetup kAcetabulumSetup{34, 1, "Corvell.exe", "N", "Newtons", "Acetabulum Force", kAcetabulumRules,
                                        "/CFC600"};
const SYqComputedSetup kIliacSetup{33, 1, "Corvell.exe", "N", "Newtons", "Illiac Wing Force", kIliacRules, "/CFC600"};

// Holds what the two queries have in common, so a change to sensor type, units or axes here
// affects both criteria.
void WriteLoadCellCondition(std::ostream& out, const char* senatt)
{
    out << " and SenAtt ='" << senatt << "'" << " and sentyp='LC' and yunits='NWT'" << " and axis in ('YL', 'YG') ";
}

} // namespace

YqAutoAcetabulumForce::YqAutoAcetabulumForce() : YqAutoComputedCriteria(kAcetabulumSetup)
{
    using C = YqAutoAcetabulumForce;
    SetResultColumns<C>("Senloc", {
        {"Peak Force", [](const C& c) { return c.ValueText(c.m_computation.GetPeakForce()); }},
        {"Time of Peak", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfPeak()); }},
        {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }, ResultColouring},
    });
}

bool YqAutoAcetabulumForce::Run()
{
    m_computation.SetLeftSide(IsLeftSide());
    // Slot 0 is dereferenced untested, so the channel must have been found before the run.
    return m_computation.Compute(*GetSignal(0));
}

bool YqAutoAcetabulumForce::WriteSignalCondition(std::ostream& out, int) const
{
    // The code follows the same side as the channel rules, so the query asks for the channel that
    // the search would accept. The index is ignored because there is one slot.
    WriteLoadCellCondition(out, IsLeftSide() ? "PVAL" : "PVAR");
    return true;
}

YqAutoIlliacWingForce::YqAutoIlliacWingForce() : YqAutoComputedCriteria(kIliacSetup)
{
    using C = YqAutoIlliacWingForce;
    SetResultColumns<C>("Senloc", {
        {"Peak Force", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); },
         [](const C& c) {
             // The result is signed here, so a peak of -4500 is compared with the reference as
             // 4500; the cell's text still shows the sign.
             return std::optional<YqColouring>{{std::fabs(c.m_computation.GetResult()), c.GetReferenceValue()}};
         }},
        {"Time of Peak", [](const C& c) { return c.ValueText(c.m_computation.GetTimeOfPeak()); }},
        {"IARV", [](const C& c) { return c.ReferenceText(c.GetReferenceValue()); }},
    });
}

bool YqAutoIlliacWingForce::Run()
{
    // A signal between -3000 and 500 gives 500 for a left-side impact and -3000 for a right-side
    // one.
    m_computation.SetUseMaximum(IsLeftSide());
    return m_computation.Compute(*GetSignal(0));
}

bool YqAutoIlliacWingForce::WriteSignalCondition(std::ostream& out, int) const
{
    WriteLoadCellCondition(out, "PVIL");
    return true;
}

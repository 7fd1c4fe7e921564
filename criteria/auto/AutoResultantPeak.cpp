// The automatic criteria of the peak of a resultant: their rows, texts and the version of the lower spine's references.
#include "criteria/auto/AutoResultantPeak.h"

namespace {

// Supplies the constants that set three resultant-peak criteria apart, while the shared template
// runs the computation on the X, Y and Z channels and builds the columns. Each criterion has a
// rule set for loaded channels and a query condition that repeat the same attachment, sensor type
// and unit, so they have to agree.
constexpr const char* kLowerSpine[] = {"SPNL"};
constexpr const char* kSacroIliac[] = {"PVLM"};
constexpr const char* kPelvis[] = {"PVCN"};

constexpr const char* kAxisWarning = "{SENATT}, {AXIS} axis";
// The row passed in names no slot or axis, because those are what differs between the three
// channels of one sensor.
constexpr auto kLowerSpineRules =
    YqThreeAxisRules({.attachments = kLowerSpine, .sensorType = "AC", .units = "G'S", .warning = kAxisWarning});
constexpr auto kSacroIliacRules =
    YqThreeAxisRules({.attachments = kSacroIliac, .sensorType = "LC", .units = "NWT", .warning = kAxisWarning});
constexpr auto kPelvisRules =
    YqThreeAxisRules({.attachments = kPelvis, .sensorType = "AC", .units = "G'S", .warning = kAxisWarning});

const SYqComputedSetup kLowerSpineSetup{
    20, 3, "Lorvane.exe", "G'S", "Acceleration G'S", "Lower Spine Resultant", kLowerSpineRules, "/CFC180",
};
const SYqComputedSetup kSacroIliacSetup{
    31, 3, "Lorvane.exe", "N", "Newtons", "Sacro Illiac Force", kSacroIliacRules, "/CFC600",
};
// The computation filters the pelvis accelerations to class 1000.
const SYqComputedSetup kPelvisSetup{
    29, 3, "Lorvane.exe", "G's", "Acceleration in G's", "Pelvis Resultant Acceleration", kPelvisRules, "/CFC1000",
};

} // namespace

// The condition is written directly after the axis list, so it has to begin with its own " and".
// The final true colours the IARV cell instead of the peak's.
YqAutoLowerSpineResultant::YqAutoLowerSpineResultant()
    : YqAutoResultantPeak(kLowerSpineSetup, " and SenAtt ='SPNL' and sentyp='AC' and yunits='G''S'",
                          "Peak Acceleration", true)
{
}

void YqAutoLowerSpineResultant::SetVersion(bool tomorrow)
{
    // References and name change together, so the name shown tells which references the result is
    // held against.
    m_computation.SetTomorrowVersion(tomorrow);
    SetCriterionName(tomorrow ? "Lower Spine Resultant (Tomorrow)" : "Lower Spine Resultant (2011)");
}

YqAutoSacroIlliacForce::YqAutoSacroIlliacForce()
    : YqAutoResultantPeak(kSacroIliacSetup, " and SenAtt ='PVLM' and sentyp='LC' and yunits='NWT'", "Peak Force",
                          false)
{
}

YqAutoPelvicResultant::YqAutoPelvicResultant()
    : YqAutoResultantPeak(kPelvisSetup, " and SenAtt ='PVCN' and sentyp='AC' and yunits='G''S'",
                          "Peak Acceleration", false)
{
}

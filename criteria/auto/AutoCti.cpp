// The automatic combined thoracic index: rows, the run, the columns, the arguments and the queries.
#include "criteria/auto/AutoCti.h"

#include "yq/signal/NSignal.h"

namespace {

// Feeds one chest deflection and three chest accelerations to the combined computation. The shared
// template drives the run: its ComputeTvr checks the slots, passes the truncation limits, calls
// Run and takes the messages. The rules, Run and WriteSignalCondition all rely on the same slot
// order, the deflection first and then X, Y and Z.
constexpr const char* kChest[] = {"CHST"};
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kChest, .sensorType = "DS", .axisLetter = 'X', .warning = "DS, {AXIS} axis"},
    {.slot = 1, .attachments = kChest, .sensorType = "AC", .axisLetter = 'X', .warning = "AC, {AXIS} axis"},
    {.slot = 2, .attachments = kChest, .sensorType = "AC", .axisLetter = 'Y', .warning = "AC, {AXIS} axis"},
    {.slot = 3, .attachments = kChest, .sensorType = "AC", .axisLetter = 'Z', .warning = "AC, {AXIS} axis"},
};
// The base keeps a pointer to this object, so it must outlive every criterion built from it. The
// signal count of 4 has to match the rows in kRules and the slots Run reads.
const SYqComputedSetup kSetup{14, 4, "Elstrom.exe", "", "", "Combined Thoracic Index", kRules, "/XYZ"};

} // namespace

YqAutoCti::YqAutoCti() : YqAutoComputedCriteria(kSetup)
{
    using C = YqAutoCti;
    // The colour functions capture this helper by copy, since it is local to the constructor and
    // they are called after it has returned.
    auto against = [](double value, double limit) { return std::optional<YqColouring>{{value, limit}}; };
    SetResultColumns<C>("Senloc", {
        {"CTI", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); }, ResultColouring},
        {"Chest Displacement", [](const C& c) { return c.ValueText(c.m_computation.GetDeflection()); },
         [against](const C& c) {
             return against(c.m_computation.GetDeflection(), c.m_computation.GetCriticalDeflection());
         }},
        {"Critical Displacement", [](const C& c) { return c.ValueText(c.m_computation.GetCriticalDeflection()); }},
        {"Chest Acceleration", [](const C& c) { return c.ValueText(c.m_computation.GetAcceleration()); },
         [against](const C& c) {
             return against(c.m_computation.GetAcceleration(), c.m_computation.GetCriticalAcceleration());
         }},
        {"Critical Acceleration",
         [](const C& c) { return c.ValueText(c.m_computation.GetCriticalAcceleration()); }},
    });
}

// The slots are dereferenced unchecked. That relies on ComputeTvr calling Run only after
// BeginCompute has found a signal in every slot.
bool YqAutoCti::Run() { return m_computation.Compute(*GetSignal(0), *GetSignal(1), *GetSignal(2), *GetSignal(3)); }

std::optional<double> YqAutoCti::GetReferenceValue() const
{
    // The limit is the fixed 1.0, not a value from the computation, yet it stays unknown until a
    // run has succeeded.
    return IsComputed() ? std::optional<double>(1.0) : std::nullopt;
}

std::vector<std::string> YqAutoCti::GetCommandArguments(int) const
{
    std::vector<std::string> arguments;
    // Built by hand rather than with StandardArguments, which would add the known reference to the
    // command line.
    AddFileArguments(arguments);
    arguments.emplace_back("/XYZ");
    return arguments;
}

bool YqAutoCti::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt = 'CHST' and sentyp='" << (index == 0 ? "DS" : "AC") << "' ";
    // Slots 0 and 1 both ask for the X axis, so the acceleration slots are shifted down by one:
    // slots 0, 1, 2, 3 give axes 0, 0, 1, 2.
    WriteAxisPattern(out, index == 0 ? 0 : index - 1);
    return true;
}

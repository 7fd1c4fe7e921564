// The automatic abdomen deflection rate: rows, the run, the columns and the queries.
#include "criteria/auto/AutoAbdomenDeflectionRate.h"

#include "yq/signal/NSignal.h"

namespace {

// Fills a result row from the two abdominal rib channels with their compression rates. The rule
// table decides which channel lands in which slot, the constructor hands the table and the result
// columns to the base class, and Run feeds both slots to the computation. Run also stores the mean
// rate and whether the computation succeeded; the column cells and the reference value read these
// later, so Reset has to clear both.
constexpr const char* kUpperRib[] = {"RBUA"};
constexpr const char* kLowerRib[] = {"RBLA"};
constexpr YqChannelRule kRules[] = {
    {.slot = 0, .attachments = kUpperRib, .sensorType = "DS", .units = "MM", .axisRequired = false, .warning = "RBUA"},
    {.slot = 1, .attachments = kLowerRib, .sensorType = "DS", .units = "MM", .axisRequired = false, .warning = "RBLA"},
};
const SYqComputedSetup kSetup{25, 2, "", "m/s", "meters / sec", "Abdomen Deflection Rate", kRules, "/CFC180"};

} // namespace

YqAutoAbdomenDeflectionRate::YqAutoAbdomenDeflectionRate() : YqAutoComputedCriteria(kSetup)
{
    using C = YqAutoAbdomenDeflectionRate;
    using R = YqAbdomenDeflectionRate;
    // The getter is captured by value because the returned lambda is called long after the
    // constructor's locals are gone.
    auto value = [](const char* title, double (R::*get)() const) -> YqResultColumn<C> {
        return {title, [get](const C& c) { return c.ValueText((c.m_computation.*get)()); }};
    };
    SetResultColumns<C>("Senloc", {
        {"Max Deflection Rate", [](const C& c) { return c.ValueText(c.m_computation.GetResult()); }, ResultColouring},
        {"Average Deflection Rate", [](const C& c) { return c.ValueText(c.m_averageRate); }},
        value("Upper Rib Rate", &R::GetUpperRate),
        value("Lower Rib Rate", &R::GetLowerRate),
        value("Time of Upper Rib", &R::GetTimeOfUpperRate),
        value("Time of Lower Rib", &R::GetTimeOfLowerRate),
    });
}

void YqAutoAbdomenDeflectionRate::Reset()
{
    YqAutoComputedCriteria::Reset();
    m_averageRate = 0.0;
    m_evaluated = false;
}

bool YqAutoAbdomenDeflectionRate::Run()
{
    m_computation.SetLeftSide(IsLeftSide());
    // Both slots are dereferenced without a test, so the method must run only when both channels
    // were found.
    m_evaluated = m_computation.Compute(*GetSignal(0), *GetSignal(1));
    // The mean keeps the signs: rates of 4.0 and -2.0 average to 1.0, not 3.0.
    m_averageRate = m_evaluated ? (m_computation.GetUpperRate() + m_computation.GetLowerRate()) * 0.5 : 0.0;
    // Both channels make a row; what went wrong is in the messages.
    return true;
}

std::optional<double> YqAutoAbdomenDeflectionRate::GetReferenceValue() const
{
    // Run returns true even when the computation refuses its input, so m_evaluated is needed to
    // keep the reference unknown in that case.
    return KnownReference(IsComputed() && m_evaluated, m_computation.GetIarv());
}

std::string YqAutoAbdomenDeflectionRate::GetProgramPath(const std::string&) const { return {}; }

bool YqAutoAbdomenDeflectionRate::WriteSignalCondition(std::ostream& out, int index) const
{
    out << " and SenAtt = '" << (index == 0 ? "RBUA" : index == 1 ? "RBLA" : "") << "'"
        << " and sentyp='DS' and yunits='MM'";
    return true;
}

// The side-impact shoulder and abdomen: reference values, channel checks and peaks.
#include "criteria/compute/ShoulderDeflection.h"

#include "yq/signal/NSignal.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <sstream>
#include <string>

namespace {

// The signed extreme of larger magnitude and its time; the smallest on a tie.
struct SPeak {
    // Repeats max or min, whichever isMaximum names; both extremes are kept as well because the
    // shoulder's warning prints them.
    double value{0.0};
    double time{0.0};
    bool isMaximum{false};
    double max{0.0};
    double min{0.0};
};

SPeak LargerExtreme(const yq::CNSignal& s)
{
    SPeak p;
    double maxTime = 0.0, minTime = 0.0;
    s.GetYMaxPoint(p.max, maxTime);
    s.GetYMinPoint(p.min, minTime);
    // For 20 and -35 the value is -35 and isMaximum is false. The strict comparison gives -20 for
    // 20 and -20.
    p.isMaximum = std::fabs(p.max) > std::fabs(p.min);
    p.value = p.isMaximum ? p.max : p.min;
    p.time = p.isMaximum ? maxTime : minTime;
    return p;
}

std::string Number(double v)
{
    std::ostringstream text;
    // The classic locale keeps the decimal point a point whatever the program's global locale is.
    // The stream's default format writes 12.5 as "12.5", without trailing zeros.
    text.imbue(std::locale::classic());
    text << v;
    return text.str();
}

// The exact occupant codes whose abdominal ribs are filtered to class 600.
bool IsSidIIs(const std::string& type)
{
    return type == "S2" || type == "SF";
}

} // namespace

// ---- shoulder

void YqShoulderDeflection::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    m_peak = 0.0;
    m_timeOfPeak = 0.0;
}

bool YqShoulderDeflection::SelectReferenceValues()
{
    const std::string type = TypeCode();
    // Being listed and having a limit are passed separately, because "BS", "WS", "QC" and "QS" are
    // accepted with a limit of 0.
    return SetListedReference(IsOneOf(type, {"S2", "SF", "BS", "WS", "QC", "QS"}),
                              IsOneOf(type, {"S2", "SF"}) ? 60.0 : 0.0,
                              "Shoulder Deflection - Unknown or Not Applicable Dummy Type");
}

bool YqShoulderDeflection::CheckSignal(const yq::CNSignal& signal)
{
    const std::string& at = signal.GetSensorAttachment();
    // A code that names neither shoulder leaves the side as the caller or an earlier channel set
    // it. Compute relies on this check running before it compares the peak's sign with the side.
    if (IsLeftShoulder(at))
        m_leftSide = true;
    else if (IsRightShoulder(at))
        m_leftSide = false;
    else
        AddMessage("Shoulder Deflection - unknown Senatt code, should be SHLL or SHLR (" + at + ")");
    if (!IsMillimeters(signal.GetYUnits()))
        AddMessage("Shoulder Deflection - YUnits not MM (" + signal.GetYUnits() + ")");
    return true;
}

bool YqShoulderDeflection::Compute(yq::CNSignal& deflection)
{
    SetResult(0.0);
    m_peak = 0.0;
    m_timeOfPeak = 0.0;
    return Guarded("Shoulder Deflection - critical error during computation", [&] {
        bool ok = CheckSignal(deflection);
        ok = ComputeForDummyOf(deflection) && ok;
        // Since the check answers true in every case, only the lookup can stop here, before the
        // channel is filtered or cut.
        if (!ok)
            return false;
        // From here on only the filter decides the answer. The peak is still taken and stored
        // after a failed filter, but the answer is then false.
        ok = TryFilterCfc(deflection, 600);
        StartAtZero(deflection);
        ApplyTruncation(deflection);
        const SPeak p = LargerExtreme(deflection);
        m_peak = p.value;
        m_timeOfPeak = p.time;
        // A left-side impact expects the maximum to dominate, a right-side one the minimum.
        // Extremes 5 and -40 with the left side set cause the warning, yet the result is still 40.
        // "QC" and "QS" are exempt from the warning, not from the calculation.
        const bool fits = p.isMaximum == m_leftSide;
        if (!fits && !IsOneOf(TypeCode(), {"QC", "QS"}))
            AddMessage("Shoulder Deflection - Warning, max value (" + Number(p.max) + ") and min value (" +
                       Number(p.min) + ") are inconsistent with a " + (m_leftSide ? "Left" : "Right") +
                       " side impact\n");
        SetResult(std::fabs(p.value));
        return ok;
    });
}

// ---- abdominal ribs

void YqAbdomenDeflection::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    m_version = false;
    m_upperPeak = m_upperTime = m_lowerPeak = m_lowerTime = 0.0;
}

bool YqAbdomenDeflection::SelectReferenceValues()
{
    const std::string type = TypeCode();
    const double limit = IsOneOf(type, {"S2", "SF"}) ? (m_version ? 36.0 : 45.0) : type == "WS" ? 53.0 : 0.0;
    return SetListedReference(IsOneOf(type, {"S2", "SF", "BS", "WS"}), limit,
                              "Abdomen Deflection - Unknown or Not Applicable Dummy Type");
}

int YqAbdomenDeflection::GetFilterClass(const std::string& occupantType)
{
    return IsSidIIs(occupantType) ? 600 : 180;
}

bool YqAbdomenDeflection::CheckSignal(const yq::CNSignal& signal)
{
    const std::string& at = signal.GetSensorAttachment();
    if (!IsUpperAbdomenRib(at) && !IsLowerAbdomenRib(at))
        AddMessage("Abdomen Deflection - unknown Senatt code, should be RBUA or RBLA (" + at + ")");
    if (!IsMillimeters(signal.GetYUnits()))
        AddMessage("Abdomen Deflection - YUnits not MM (" + signal.GetYUnits() + ")");
    // The axis is the one condition that fails the check; a wrong attachment or unit only leaves a
    // message.
    if (IsYGlobalAxis(signal.GetAxis()) || IsYLocalAxis(signal.GetAxis()))
        return true;
    AddMessage("Abdomen Deflection - Axis not Y");
    return false;
}

bool YqAbdomenDeflection::Compute(yq::CNSignal& upper, yq::CNSignal& lower)
{
    SetResult(0.0);
    m_upperPeak = m_upperTime = m_lowerPeak = m_lowerTime = 0.0;
    return Guarded("Abdomen Deflection - critical error during computation", [&] {
        bool ok = CheckSignal(upper);
        // The second check stands left of && so that the lower rib's messages appear even when the
        // upper one has failed.
        ok = CheckSignal(lower) && ok;
        ok = ComputeForDummyOf(upper) && ok;
        if (!ok)
            return false;
        // The upper rib's occupant type sets the class for both ribs. As with the shoulder, a
        // failed filter does not stop the peaks from being stored.
        ok = FilterEach(GetFilterClass(upper.GetOccupantType1()), {&upper, &lower});
        StartAtZero(upper);
        StartAtZero(lower);
        ApplyTruncation(upper);
        ApplyTruncation(lower);
        const SPeak u = LargerExtreme(upper);
        const SPeak l = LargerExtreme(lower);
        m_upperPeak = u.value;
        m_upperTime = u.time;
        m_lowerPeak = l.value;
        m_lowerTime = l.time;
        // The signed peaks stay available: -22 for the upper and 31 for the lower rib give a
        // result of 31, while the getters return -22 and 31.
        SetResult(std::max(std::fabs(u.value), std::fabs(l.value)));
        return ok;
    });
}

// ---- abdominal peak force

void YqAbdominalPC::Reset()
{
    YqInjuryCriteria::Reset();
    m_leftSide = true;
    SetResult(0.0);
    m_timeOfPeak = 0.0;
    // Stands until a lookup succeeds; a listed dummy then gets 2400.
    SetIarv(2500.0);
}

bool YqAbdominalPC::SelectReferenceValues()
{
    return SetListedReference(IsOneOf(TypeCode(), {"ES", "E2", "ER"}), 2400.0,
                              "APC - Unknown/NonApplicable Dummy Type");
}

bool YqAbdominalPC::CheckSignal(const yq::CNSignal& signal)
{
    if (!CheckConstantStep(signal, "APC computation requires constant interval data", "APC - "))
        return false;
    if (IsOtherAxis(signal.GetAxis(), 'Y'))
        AddMessage("APC - Signal axis not Y");
    return true;
}

bool YqAbdominalPC::Compute(yq::CNSignal& a, yq::CNSignal& b, yq::CNSignal& c)
{
    SetResult(0.0);
    m_timeOfPeak = 0.0;
    // Written out in place of Guarded so that the handler can add the point counts of the three
    // signals, which help to explain a failed addition. Both handlers fall through to the final
    // false.
    try {
        bool ok = CheckSignal(a);
        ok = CheckSignal(b) && ok;
        ok = CheckSignal(c) && ok;
        ok = ComputeForDummyOf(a) && ok;
        // Filtering and truncation run even after a failed check or lookup, so the callers'
        // signals are changed in that case too. The sum is formed only if everything succeeded.
        ok = FilterEach(600, {&a, &b, &c}) && ok;
        ApplyTruncation(a);
        ApplyTruncation(b);
        ApplyTruncation(c);
        if (!ok) {
            AddMessage("APC - Error Filtering Abdomen Data");
            return false;
        }
        // Summing in a copy leaves the values of a as filtered. The peak is that of the sum at one
        // instant, so cells peaking at different times do not simply add their own peaks.
        yq::CNSignal sum(a);
        sum.AddSignal(b);
        sum.AddSignal(c);
        double peak = 0.0, time = 0.0;
        // Sums ranging from -200 to 1800 give 1800 for the left side and -200 for the right. No
        // magnitude is taken, unlike in the other two classes.
        if (!(m_leftSide ? sum.GetYMaxPoint(peak, time) : sum.GetYMinPoint(peak, time)))
            return false;
        SetResult(peak);
        m_timeOfPeak = time;
        return true;
    } catch (const std::exception& e) {
        AddMessage(e.what());
        AddMessage("\t\tSum of 3 Abdomen signals sizes (" + std::to_string(a.GetNumberOfPoints()) + ", " +
                   std::to_string(b.GetNumberOfPoints()) + ", " + std::to_string(c.GetNumberOfPoints()) + ")");
    } catch (...) {
        AddMessage("APC - critical error during computation");
    }
    return false;
}

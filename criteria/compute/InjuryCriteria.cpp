// The criterion base: settings, truncation, the integral check and the occipital condyle correction.
#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

#include <algorithm>

// Holds the state and shared steps that concrete criteria build on: dummy codes, truncation
// limits, messages, and the correction of upper-neck moments for the condyle offset. A dummy
// lookup stores the codes first and then calls the virtual SelectReferenceValues, which a derived
// class overrides to read them. Truncation works in two stages, as the setters and the
// start-at-zero helpers only adjust limits and ApplyTruncation later cuts the signal. The condyle
// correction runs from the compatibility check through the signed factor to the sample-by-sample
// sum.
bool YqInjuryCriteria::SelectReferenceValues()
{
    return false;
}

// The codes must be stored before the virtual call, because overrides such as YqHIP's read them
// through TypeCode and SizeCode.
bool YqInjuryCriteria::ComputeForDummy(const std::string& occupantType, const std::string& dummySize)
{
    SetOccupantType(occupantType);
    SetDummySize(dummySize);
    return SelectReferenceValues();
}

bool YqInjuryCriteria::ComputeForDummyOf(const yq::CNSignal& signal)
{
    return ComputeForDummy(signal.GetOccupantType1(), signal.GetOccupantSize1());
}

// Not virtual: YqHIP::Reset hides this one and calls it first, so a call through a base reference
// clears only the members below.
void YqInjuryCriteria::Reset()
{
    m_messages.clear();
    m_lowerLimitSet = false;
    m_upperLimitSet = false;
    m_lowerLimit = 0.0;
    m_upperLimit = 0.0;
    m_result = 0.0;
    m_iarv = 1.0;
    m_occupantType.clear();
    m_dummySize.clear();
}

// The flag is needed beside the value because 0.0 is itself a usable limit.
void YqInjuryCriteria::SetTruncateMin(double t)
{
    m_lowerLimit = t;
    m_lowerLimitSet = true;
}

void YqInjuryCriteria::SetTruncateMax(double t)
{
    m_upperLimit = t;
    m_upperLimitSet = true;
}

// The flags are copied too, so a limit unset in the other criterion becomes unset here.
void YqInjuryCriteria::CopyTruncation(const YqInjuryCriteria& other)
{
    m_lowerLimitSet = other.m_lowerLimitSet;
    m_upperLimitSet = other.m_upperLimitSet;
    m_lowerLimit = other.m_lowerLimit;
    m_upperLimit = other.m_upperLimit;
}

void YqInjuryCriteria::SetClipTimes(double start, double end)
{
    m_clipStartTime = start;
    m_clipEndTime = end;
}

void YqInjuryCriteria::TakeMessagesOf(YqInjuryCriteria& embedded)
{
    // Without this guard the list would be inserted into itself, which a vector does not allow,
    // and then emptied.
    if (&embedded == this)
        return;
    m_messages.insert(m_messages.end(), embedded.m_messages.begin(), embedded.m_messages.end());
    embedded.m_messages.clear();
}

bool YqInjuryCriteria::IsOneOf(const std::string& code, std::initializer_list<const char*> codes)
{
    // The left side is a std::string, so this compares text and not pointers.
    return std::any_of(codes.begin(), codes.end(), [&](const char* c) { return code == c; });
}

// ---- truncation and filtering

void YqInjuryCriteria::ApplyTruncation(yq::CNSignal& signal) const
{
    if (!m_lowerLimitSet && !m_upperLimitSet)
        return;
    // With only a lower limit of 0.0 set, a channel from -0.05 to 0.3 is cut to 0.0 to 0.3.
    const double start = m_lowerLimitSet ? m_lowerLimit : signal.GetXMin();
    const double stop = m_upperLimitSet ? m_upperLimit : signal.GetXMax();
    signal.Truncate(start, stop);
}

void YqInjuryCriteria::StartAtZero(const yq::CNSignal& signal)
{
    if (signal.GetXMin() < 0.0) {
        m_lowerLimitSet = true;
        // Only raises the limit: -0.02 becomes 0, while 0.01 stays. The signal itself is not cut
        // until ApplyTruncation.
        m_lowerLimit = std::max(m_lowerLimit, 0.0);
    }
}

void YqInjuryCriteria::StartNoLaterThanZero(const yq::CNSignal& signal)
{
    if (signal.GetXMin() < 0.0) {
        m_lowerLimitSet = true;
        // Only lowers the limit: 0.01 becomes 0, while -0.02 stays.
        m_lowerLimit = std::min(m_lowerLimit, 0.0);
    }
}

bool YqInjuryCriteria::TryFilterCfc(yq::CNSignal& signal, int cfc)
{
    try {
        // Failure has two forms: a false from the filter is passed on without a message, an
        // exception is turned into one.
        return signal.FilterCfc(cfc);
    } catch (const std::exception& e) {
        AddMessage(e.what());
        return false;
    }
}

bool YqInjuryCriteria::CheckIntegralNegative(const yq::CNSignal& signal, const std::string& name)
{
    // Integrates a copy because the caller still needs the signal itself.
    yq::CNSignal integral(signal);
    if (!integral.Integrate()) {
        AddMessage("Error Computing Integral of knee Displacement");
        return false;
    }
    // The last sample of the running integral is the total; a total of exactly 0 and an empty
    // signal both pass.
    if (!integral.GetYData().empty() && integral.GetYData().back() > 0.0) {
        AddMessage("Warning -  " + name + ", integral was not negative");
        return false;
    }
    return true;
}

// ---- occipital condyle correction of upper-neck moments

double YqInjuryCriteria::GetCondyleMoment(double x) const
{
    const std::string type = TypeCode();
    const std::string size = SizeCode();
    // Stays 0 for a type or size not listed below, so the correction then leaves the moment
    // unchanged and no message is added. For a listed "50" a force of 1000 N gives 1000 x 0.01778
    // = 17.78 N·m.
    double offset = 0.0;
    if (IsOneOf(type, {"HY", "HT", "S3", "SD", "S2", "H3"})) {
        if (IsOneOf(size, {"05", "50", "95", "6C", "6W"}))
            offset = 0.01778;
        else if (size == "06")
            offset = 0.0102;
        else if (IsOneOf(size, {"12", "18"}))
            offset = 0.0058;
    } else if (type == "CR") {
        if (size == "06")
            offset = 0.0102;
        else if (IsOneOf(size, {"12", "18"}))
            offset = 0.0058;
    } else if (type == "CH") {
        if (IsOneOf(size, {"6C", "6W"}))
            offset = 0.01778;
    } else if (IsOneOf(type, {"ES", "E2", "ER"})) {
        // For these types the offset does not depend on the size code.
        offset = 0.02;
    }
    return x * offset;
}

// Mismatched dummies, attachments or units only add warnings; the axis pair alone decides the
// answer.
bool YqInjuryCriteria::CondyleCompatibleCheck(const yq::CNSignal& moment, const yq::CNSignal& force)
{
    if (moment.GetOccupantType1() != force.GetOccupantType1())
        AddMessage("CondyleCompatibleCheck - Occupant Types Do not match");
    if (moment.GetOccupantSize1() != force.GetOccupantSize1())
        AddMessage("CondyleCompatibleCheck - Dummy Sizes Do not match");
    if (!IsUpperNeck(moment.GetSensorAttachment()))
        AddMessage("CondyleCompatibleCheck - Senatt for Moment should be NECK - UPPER");
    if (!IsUpperNeck(force.GetSensorAttachment()))
        AddMessage("CondyleCompatibleCheck - Senatt for Force should be NECK - UPPER");
    if (!IsNewtons(force.GetYUnits()))
        AddMessage("CondyleCompatibleCheck - Force units should be NEWTON");
    if (!IsNewtonMeters(moment.GetYUnits()))
        AddMessage("CondyleCompatibleCheck - Moment units should be NEWTON-METERS");

    // Only the first letter counts, so "XL", "XG" and "X - LOCAL" are the same axis here.
    const char m = AxisLetter(moment.GetAxis());
    const char f = AxisLetter(force.GetAxis());
    if (m == '\0' || f == '\0') {
        AddMessage("CondyleCompatibleCheck - No Axes specfied for Moment/Force Combination");
        return true;
    }
    // A force across the offset produces a moment about the perpendicular axis, so X pairs with Y
    // and never with itself.
    if ((m == 'X' && f == 'Y') || (m == 'Y' && f == 'X'))
        return true;
    AddMessage("CondyleCompatibleCheck - Incorrect Axes for Moment/Force Combination");
    return false;
}

bool YqInjuryCriteria::CondyleCorrection(yq::CNSignal& moment, const yq::CNSignal& force, double factor)
{
    // Channels whose sample arrays differ in length are refused as well, so
    // that the samples are always read pairwise within both arrays.
    if (moment.GetNumberOfPoints() != force.GetNumberOfPoints() || moment.GetYCount() != force.GetYCount()) {
        AddMessage("CondyleCorrection - Inconsistent number of Data Points, " +
                   std::to_string(moment.GetNumberOfPoints()) + " and " + std::to_string(force.GetNumberOfPoints()));
        return false;
    }
    // A reference to the moment's own samples, so the loop corrects the caller's signal in place.
    std::vector<double>& m = moment.GetYData();
    const std::vector<double>& f = force.GetYData();
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] += factor * f[i];
    // The samples were written directly, so the stored extremes have to be computed again.
    moment.ComputeMinMax();
    moment.SetStatus("Corrected for Condyle Offset");
    return true;
}

bool YqInjuryCriteria::GetCondyleFactor(const yq::CNSignal& moment, const yq::CNSignal& force, double& factor)
{
    const bool compatible = CondyleCompatibleCheck(moment, force);
    // For a Y moment of 50 N·m, an Fx of 1000 N and an offset of 0.01778 the factor is -0.01778
    // and the corrected moment 50 - 17.78 = 32.22.
    const double sign = AxisLetter(moment.GetAxis()) == 'Y' ? -1.0 : 1.0;
    // The moment's codes replace the stored ones, since GetCondyleMoment reads them;
    // SelectReferenceValues is not called, so reference values stay.
    SetOccupantType(moment.GetOccupantType1());
    SetDummySize(moment.GetOccupantSize1());
    // Set even when the axes do not combine, so the answer has to be checked before the factor is
    // used.
    factor = GetCondyleMoment(sign);
    return compatible;
}

bool YqInjuryCriteria::CorrectForCondyle(yq::CNSignal& moment, const yq::CNSignal& force)
{
    double factor = 1.0;
    // Refused axes end here with the moment untouched, though the stored dummy codes have already
    // changed.
    if (!GetCondyleFactor(moment, force, factor))
        return false;
    return CondyleCorrection(moment, force, factor);
}

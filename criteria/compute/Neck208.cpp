// The FMVSS 208 neck load criteria: checks, the peak load of one channel, the condyle-corrected moments and the table lookup.
#include "criteria/compute/Neck208.h"

#include "yq/signal/NSignal.h"

#include <algorithm>

void YqNeck208::Reset()
{
    YqInjuryCriteria::Reset();
    m_advancedValue = 1.0;
    m_standardValue = 1.0;
    m_condyleCorrected = false;
    m_useAdvancedValues = true;
}

bool YqNeck208::CheckSignal(const yq::CNSignal& signal)
{
    if (signal.GetXType() != "TIME")
        AddMessage("Warning - Neck Injury, UDS must have X Type TIME");
    if (!yq::CNSignal::IsSeconds(signal.GetXUnits()))
        AddMessage("Warning - Neck Injury, UDS xUnits not SECONDS");
    if (signal.GetAxis().empty())
        AddMessage("Warning - Neck Injury, Axis not specified");
    const std::string& senatt = signal.GetSensorAttachment();
    if (!IsNeck(senatt) && !IsLowerNeck(senatt) && !IsUpperNeck(senatt))
        AddMessage("Warning - Neck Injury, UDS sensor Attachment not Neck");
    // The header tests above only warn; a time step that is zero, negative or not a number is what
    // makes the answer false.
    return signal.GetDEL() > 0.0;
}

bool YqNeck208::ComputeLoad(yq::CNSignal& signal, const SLoad& load)
{
    const std::string name = load.name;
    // The joined message is a temporary that lives until the end of this whole statement, so the
    // pointer stays valid while Guarded runs the computation.
    return Guarded((name + " - critical error during computation").c_str(), [&] {
        bool ok = CheckSignal(signal);
        // The reference is chosen whatever the checks said.
        ok = ComputeForDummyOf(signal) && ok;
        const std::string& axis = signal.GetAxis();
        // Only the first character of the axis is compared. An empty axis is left out here because
        // CheckSignal has already reported it.
        if (!axis.empty() && axis.front() != load.axis)
            AddMessage("Warning - " + name + " should be " + load.axis + " axis");
        ok = signal.FilterCfc(load.cfc) && ok;
        ApplyTruncation(signal);

        double peak = 0.0, time = 0.0;
        ok = (load.smallest ? signal.GetYMinPoint(peak, time) : signal.GetYMaxPoint(peak, time)) && ok;
        if (load.smallest)
            peak = -peak;
        // A channel that never loads in this direction reports 0: with the smallest value wanted,
        // a minimum of -57 gives 57, but a minimum of 3 becomes -3 and is raised to 0.
        SetResult(peak < 0.0 ? 0.0 : peak);
        m_timeOfPeak = time;
        return ok;
    });
}

bool YqNeck208::ComputeCorrectedLoad(yq::CNSignal& moment, yq::CNSignal& shearForce, const SLoad& load)
{
    const std::string name = load.name;
    return Guarded((name + " - critical error during computation").c_str(), [&] {
        moment.FilterCfc(600);
        shearForce.FilterCfc(1000);
        // Both channels are filtered before this step because the correction combines them. The
        // flag keeps its outcome for IsCondyleCorrected.
        m_condyleCorrected = CorrectForCondyle(moment, shearForce);
        if (!m_condyleCorrected) {
            AddMessage(name + " - Error Unable to compute Condyle Correction");
            return false;
        }
        // The corrected moment takes the same path as a measured one, including the header checks,
        // the choice of reference and the peak. A failed correction never gets here, so it sets no
        // result.
        return ComputeLoad(moment, load);
    });
}

bool YqNeck208::SelectOutOfPositionValue(const std::string& occupantType, const std::string& dummySize,
                                         const std::array<double, 4>& values)
{
    // Only the first two characters count, and a shorter text is compared as it is.
    const std::string type = occupantType.substr(0, 2);
    const std::string size = dummySize.substr(0, 2);
    int hit = -1;
    // The index follows the order of the four values: type "S2" matches whatever its size, while
    // "H3" also needs one of three sizes.
    if (type == "S2")
        hit = 0;
    else if (type == "H3" && size == "05")
        hit = 1;
    else if (type == "H3" && size == "6C")
        hit = 2;
    else if (type == "H3" && size == "3C")
        hit = 3;
    // A miss leaves the IARV untouched, so SelectFromTable can go on to its ordinary rows.
    if (hit < 0)
        return false;
    SetIarv(values[static_cast<std::size_t>(hit)]);
    return true;
}

bool YqNeck208::SelectFromTable(const STable& table)
{
    if (table.outOfPosition != nullptr && IsOutOfPosition() &&
        SelectOutOfPositionValue(GetOccupantType(), GetDummySize(), *table.outOfPosition))
        return true;

    const std::string type = TypeCode();
    const std::string size = SizeCode();
    const SValues* values = nullptr;
    // Together with the null pointer this separates three outcomes: a row was found, the type is
    // known but the size is not, or the type is unknown.
    bool knownType = true;
    if (std::find(table.types.begin(), table.types.end(), type) != table.types.end()) {
        // The search does not stop at a match, so if two rows name the same size the later one
        // wins.
        for (const SSizeRow& row : table.sizes)
            if (size == row.size || (row.otherSize != nullptr && size == row.otherSize))
                values = &row.values;
    } else if (type == "CR") {
        // Another size of "CR" leaves the pointer null but the type known, so it is computed
        // without a limit.
        if (size == "12")
            values = &table.childRestraint12;
    } else if (table.thor != nullptr && IsOneOf(type, {"TH", "TK", "TM"})) {
        values = table.thor;
    } else {
        knownType = false;
    }

    if (values == nullptr) {
        // No reference applies, and 0 is "no limit": a known type of a size
        // outside its table is computed without one, an unknown type is refused.
        m_standardValue = 0.0;
        m_advancedValue = 0.0;
        SetIarv(0.0);
        if (knownType)
            return true;
        AddMessage(std::string(" ") + table.name + " - Unknown Dummy Type ");
        return false;
    }
    m_standardValue = values->standard;
    // A load with one value copies it to the advanced reference too, so the advanced flag makes no
    // difference to its IARV.
    if (table.single) {
        m_advancedValue = values->standard;
        SetIarv(values->standard);
    } else {
        // The out-of-position flag still matters here, for a dummy that the separate lookup above
        // did not match or a table that has none. The standard value has no such variant, so with
        // the advanced flag off the position changes nothing.
        m_advancedValue = IsOutOfPosition() ? values->advancedOutOfPosition : values->advanced;
        SetIarv(m_useAdvancedValues ? m_advancedValue : m_standardValue);
    }
    return true;
}

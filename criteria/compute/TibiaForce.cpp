// The tibia force criteria: their texts, limits per dummy and load cell, and the limit of the load cell's location.
#include "criteria/compute/TibiaForce.h"

#include "yq/signal/NSignal.h"

namespace {

// Supplies the tibia-specific texts, checks and limits to a shared compression peak computation.
// The dummy lookups set either a single limit or the THOR pair for upper and lower load cells.
// Compute lets the base find the peak, then picks from the pair by the channel's sensor
// attachment.
bool IsTibiaAttachment(const std::string& senatt)
{
    return YqInjuryCriteria::IsLeftLowerTibia(senatt) || YqInjuryCriteria::IsLeftUpperTibia(senatt) ||
           YqInjuryCriteria::IsRightLowerTibia(senatt) || YqInjuryCriteria::IsRightUpperTibia(senatt) ||
           YqInjuryCriteria::IsLeftTibia(senatt) || YqInjuryCriteria::IsRightTibia(senatt);
}

const criteria::SCompressionPeakTexts kTibia{
    "Warning - Tibia Force, ",
    {"Warning - Tibia Force, Axis not specified", 'Z', "Warning - Tibia Force, UDS axis not Z axis",
     &IsTibiaAttachment, "Warning - Tibia Force, UDS sensor Attachment not Tibia", &YqInjuryCriteria::IsNewtons,
     "Warning - Tibia Force, UDS Y Units not Newtons"},
    "Tibia Force",
    600,
    "Tibia Force - critical error during computation",
};

} // namespace

YqTibiaForce::YqTibiaForce() : YqCompressionPeakCriteria(kTibia) {}

void YqTibiaForce::Reset()
{
    YqCompressionPeakCriteria::Reset();
    m_lowerTibiaLimit = 0.0;
    m_upperTibiaLimit = 0.0;
}

bool YqTibiaForce::SetThorLimits()
{
    m_lowerTibiaLimit = 5861.0;
    m_upperTibiaLimit = 5577.0;
    SetIarv(m_lowerTibiaLimit);
    return true;
}

bool YqTibiaForce::SelectReferenceValues()
{
    m_lowerTibiaLimit = 0.0;
    m_upperTibiaLimit = 0.0;
    // Only the type counts here; the size plays no part, unlike in SelectLoadCellValues.
    if (IsOneOf(TypeCode(), {"TH", "TK", "TM"}))
        return SetThorLimits();
    return SetReference(false, 0.0, nullptr);
}

bool YqTibiaForce::SelectLoadCellValues(double thorSmallFemale, const char* unknownDummy)
{
    m_lowerTibiaLimit = 0.0;
    m_upperTibiaLimit = 0.0;
    const std::string type = TypeCode();
    const std::string size = SizeCode();
    // Zero stands for "no entry in the table" and is what makes the lookup fail at the end.
    double limit = 0.0;
    if (IsOneOf(type, {"TH", "TK", "TM", "HT"})) {
        // This size gets the pair in the upper and the lower class alike, so the attachment and
        // not the class decides the IARV in Compute.
        if (size == "50")
            return SetThorLimits();
        if (size == "05")
            limit = thorSmallFemale;
    } else if (IsOneOf(type, {"H3", "HY"})) {
        // A 05 gets 5104 and a 50 gets 8000; any other size, such as 95, keeps 0 and is reported
        // as unknown.
        limit = size == "05" ? 5104.0 : size == "50" ? 8000.0 : 0.0;
    }
    return SetReference(limit > 0.0, limit, unknownDummy);
}

bool YqTibiaUpperForce::SelectReferenceValues()
{
    return SelectLoadCellValues(4000.0, "Tibia Upper Force - Unknown Dummy size or type");
}

bool YqTibiaLowerForce::SelectReferenceValues()
{
    return SelectLoadCellValues(3800.0, "Tibia Lower Force - Unknown Dummy size or type");
}

bool YqTibiaForce::Compute(yq::CNSignal& force)
{
    const bool ok = YqCompressionPeakCriteria::Compute(force);
    // Both are positive only after SetThorLimits; a dummy with a single limit keeps the IARV of
    // its lookup.
    if (m_lowerTibiaLimit > 0.0 && m_upperTibiaLimit > 0.0) {
        const std::string& senatt = force.GetSensorAttachment();
        // "TBLU" gives 5577, while any other text, an empty one included, gives 5861.
        SetIarv(senatt == "TBLU" || senatt == "TBRU" ? m_upperTibiaLimit : m_lowerTibiaLimit);
    }
    return ok;
}

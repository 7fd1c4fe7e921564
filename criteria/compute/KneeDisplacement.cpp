// The knee displacement criterion: its texts and limits per dummy size.
#include "criteria/compute/KneeDisplacement.h"

namespace {

// A femur attachment passes as well as a knee one, on either side.
bool IsKneeAttachment(const std::string& senatt)
{
    return YqInjuryCriteria::IsLeftFemur(senatt) || YqInjuryCriteria::IsRightFemur(senatt) ||
           YqInjuryCriteria::IsLeftKnee(senatt) || YqInjuryCriteria::IsRightKnee(senatt);
}

// The entries are matched to the struct's fields by position alone, so their order must follow its
// declaration.
const criteria::SCompressionPeakTexts kKnee{
    "Warning - knee Displacement, ",
    {"Warning - knee Displacement, Axis not specified", 'X', "Warning - knee Displacement, UDS axis not X axis",
     &IsKneeAttachment, "Warning - KneeDisplacement, UDS sensor Attachment not Knee", &YqInjuryCriteria::IsMillimeters,
     "Warning - KneeDisplacement, UDS Y Units not millimeters"},
    "KneeDisplacement",
    180,
    "knee Displacement - critical error during computation",
};

} // namespace

YqKneeDisplacement::YqKneeDisplacement() : YqCompressionPeakCriteria(kKnee) {}

bool YqKneeDisplacement::SelectReferenceValues()
{
    const std::string size = SizeCode();
    // Zero doubles as the mark for a size not found: "50" gives 15 and counts as known, while "10"
    // gives 0, which the test limit > 0.0 turns into the unknown-size message.
    const double limit = size == "05" ? 12.0 : size == "50" ? 15.0 : size == "95" ? 17.0 : 0.0;
    // Another size is still computed, without a limit.
    SetReference(limit > 0.0, limit, "knee Displacement - Unknown Dummy size");
    return true;
}

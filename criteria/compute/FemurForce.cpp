// The femur force criterion: its texts and limits per dummy.
#include "criteria/compute/FemurForce.h"

namespace {

// Supplies the shared compression computation with the femur's texts, expected axis, attachment
// and unit tests, and filter class, and chooses the force limit by dummy type and size.
const criteria::SCompressionPeakTexts kFemur{
    "Warning - Femur Force, ",
    {"Warning - Femur Force, Axis not specified", 'Z', "Warning - Femur Force, UDS axis not Z axis",
     [](const std::string& s) { return YqInjuryCriteria::IsLeftFemur(s) || YqInjuryCriteria::IsRightFemur(s); },
     "Warning - FemurCompression, UDS sensor Attachment not Femur", &YqInjuryCriteria::IsNewtons,
     "Warning - FemurCompression, UDS Y Units not Newtons"},
    "Femur Force",
    600,
    "Femur Force - critical error during computation",
};

} // namespace

// The base keeps only a pointer to these texts, so they must outlive the object, as this namespace
// constant does.
YqFemurForce::YqFemurForce() : YqCompressionPeakCriteria(kFemur) {}

bool YqFemurForce::SelectReferenceValues()
{
    const std::string size = SizeCode();
    if (IsOneOf(TypeCode(), {"TH", "TK", "TM"})) {
        // A THOR of another size is computed without a limit.
        SetIarv(size == "05" ? 6510.0 : size == "50" ? 8588.0 : 0.0);
        return true;
    }
    double limit = 0.0;
    if (IsOneOf(size, {"6C", "6W"}))
        limit = 2310.0;
    else
        limit = size == "05" ? 6805.0 : size == "50" ? 10008.0 : size == "95" ? 12700.0 : 0.0;
    // A limit of 0 marks a size without a row: "05" passes with 6805, while "12" stays at 0 and is
    // refused.
    return SetReference(limit > 0.0, limit, "Femur Force - Unknown Dummy size");
}

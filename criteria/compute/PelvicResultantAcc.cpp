// The pelvis resultant acceleration and the sacro-iliac resultant force: checks, limits per dummy and the resultant's peak.
#include "criteria/compute/PelvicResultantAcc.h"

#include "criteria/compute/AxisChecks.h"

#include "yq/signal/NSignal.h"

namespace criteria {

// Finds the peak of a resultant and its time, for the pelvis acceleration or the sacro-iliac
// force. The two criteria share one base class; each constructor gives it a constant set of
// checks, filter class and messages, and each SelectReferenceValues supplies the limit through
// SetLimit. Compute filters three components, forms their resultant and passes it to
// ComputeFromResultant, which also accepts a ready resultant.
struct SResultantPeakTexts {
    SResultantChecks checks;
    int cfc;
    const char* filterError;
    const char* unknownDummy;
    const char* criticalError;
    const char* criticalErrorOfResultant;
};

} // namespace criteria

namespace {

// Lives as long as the program, so the criteria can keep reading it through m_texts. The filter
// class 1000 is repeated in the filter message and must be changed in both places.
const criteria::SResultantPeakTexts kPelvis{
    {&YqInjuryCriteria::IsPelvisCenter, "Pelvic Resultant Acc - Incorrect Senatt expecting PVCN", &yq::CNSignal::IsGs,
     "Pelvic Resultant Acc - YUnits should be G'S", "Pelvic Resultant Acc - Axis should be RS"},
    1000,
    "Pelvic Resultant Acc - error Filtering signals CFC1000",
    "Pelvic Resultant Acc - Unknown or Not Applicable Dummy Type",
    "Pelvic Resultant Acc - critical error during computation",
    "Pelvic Resultant Acc - critical error during computation",
};

const criteria::SResultantPeakTexts kSacroIliac{
    {&YqInjuryCriteria::IsIliacLeftMiddle, "SacroIlliacForce - Incorrect Senatt expecting PVLM",
     &YqInjuryCriteria::IsNewtons, "SacroIlliacForce - YUnits should be NWT", "SacroIlliacForce - Axis should be RS"},
    600,
    "SacroIlliacForce - error Filtering signals CFC600",
    "SacroIlliacForce - Unknown or Not Applicable Dummy Type",
    "SacroIlliacForce- critical error during computation",
    "SacroIlliacForce - critical error during computation",
};

} // namespace

void YqResultantPeakCriteria::Reset()
{
    YqInjuryCriteria::Reset();
    m_peak = 0.0;
    m_timeOfPeak = 0.0;
}

bool YqResultantPeakCriteria::SetLimit(bool known, double limit)
{
    return SetReference(known, limit, m_texts->unknownDummy);
}

bool YqResultantPeakCriteria::ComputeFromResultant(yq::CNSignal& resultant)
{
    return Guarded(m_texts->criticalErrorOfResultant, [&] {
        for (std::string& warning : criteria::ResultantCheckWarnings(resultant, m_texts->checks))
            AddMessage(std::move(warning));
        // Of the header checks, only the units affect the answer; a wrong attachment or axis
        // leaves just its warning.
        bool ok = m_texts->checks.unitsOk(resultant.GetYUnits());
        ok = ComputeForDummyOf(resultant) && ok;
        // The peak is taken before ok is considered, so a wrong unit or an unknown dummy still
        // yields a peak and its time.
        return ResultantPeak(resultant, m_peak, m_timeOfPeak) && ok;
    });
}

bool YqResultantPeakCriteria::Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z)
{
    return Guarded(m_texts->criticalError, [&] {
        // The components are filtered in place, before they are combined. If that fails, no
        // resultant is formed.
        if (!FilterEach(m_texts->cfc, {&x, &y, &z})) {
            AddMessage(m_texts->filterError);
            return false;
        }
        yq::CNSignal resultant;
        const bool ok = resultant.Resultant3(x, y, z);
        // A failed Resultant3 does not stop the evaluation but makes the answer false. The
        // resultant itself ends with this call; the peak and its time remain in the members.
        return ComputeFromResultant(resultant) && ok;
    });
}

YqPelvicResultantAcc::YqPelvicResultantAcc() : YqResultantPeakCriteria(kPelvis) {}

bool YqPelvicResultantAcc::SelectReferenceValues()
{
    const std::string type = TypeCode();
    // "WS" has to appear twice: in the list to be known, and in the comparison to get 77 instead
    // of 0.
    return SetLimit(IsOneOf(type, {"S2", "SF", "E2", "ER", "ES", "BS", "WS"}), type == "WS" ? 77.0 : 0.0);
}

YqSacroIlliacForce::YqSacroIlliacForce() : YqResultantPeakCriteria(kSacroIliac) {}

bool YqSacroIlliacForce::SelectReferenceValues()
{
    // The limit is passed for any type, and the first argument tells whether it applies: true for
    // "WS", false for a type such as "S2" that the pelvis acceleration does accept.
    return SetLimit(TypeCode() == "WS", 3560.0);
}

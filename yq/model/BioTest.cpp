// The biomechanics test aggregate: assignment, finders and the test number.
#include "yq/model/BioTest.h"

#include <stdexcept>

namespace yq {

namespace {

const char kInvalidTest[] = "Invalid Biomechanics Test";

} // namespace

CBioTest::CBioTest() { SetTestType(CDatabase::kBiomechanics); }

// Written out by hand because a defaulted assignment would also copy the track and media. A member
// added to the class needs a line here too, while the defaulted copy constructor picks it up by
// itself.
CBioTest& CBioTest::operator=(const CBioTest& other)
{
    if (this == &other)
        return *this;
    // The track and media (the CTrackAndMedia part) stay the target's own.
    CTestType::operator=(other);
    m_anthropometric = other.m_anthropometric;
    m_biologicalOccupant = other.m_biologicalOccupant;
    m_chestBandGauges = other.m_chestBandGauges;
    m_chestBands = other.m_chestBands;
    m_dummyOccupant = other.m_dummyOccupant;
    m_instrumentation = other.m_instrumentation;
    m_occupantInjuries = other.m_occupantInjuries;
    m_restraints = other.m_restraints;
    m_ribBendings = other.m_ribBendings;
    m_test = other.m_test;
    return *this;
}

void CBioTest::Assign(const std::shared_ptr<CBioTest>& other)
{
    // Resolved before anything is written, so an empty pointer throws while this test is still
    // unchanged.
    const auto source = AssignSource(other);
    *this = *source;
}

std::string CBioTest::GetDummySize() const
{
    // Checked before the occupant type: without a dummy occupant the result is empty even when
    // there is no test record, because GetOCCTYP, which would throw, is not reached.
    if (!m_dummyOccupant)
        return {};
    const std::string& type = GetOCCTYP();
    if (type == "AN" || type == "CD" || type == "HU")
        return {};
    return m_dummyOccupant->GetDUMSIZ();
}

bio::CTest& CBioTest::ForwardedRecord() const { return Require(m_test, kInvalidTest); }

// The reference points into m_instrumentation, so copy the pointer before the list is added to or
// replaced.
const std::shared_ptr<bio::CInstrumentation>& CBioTest::HasInstrumentation(int curveNumber) const
{
    const auto found = FindEntry(m_instrumentation, CurveNumberIs{curveNumber});
    if (found == m_instrumentation.end())
        throw std::out_of_range(CurveNotFound(curveNumber));
    return *found;
}

std::shared_ptr<bio::CInstrumentation> CBioTest::GetInstrumentation(int curveNumber) const
{
    return FindRequired<std::range_error>(m_instrumentation, CurveNumberIs{curveNumber},
                                          [&] { return CurveNotFound(curveNumber); });
}

// ForwardedRecord runs before the number is looked at, so without a test record even 0 throws
// instead of being dropped.
void CBioTest::SetTestNumber(int n) { SetTestNumberOrKeep(ForwardedRecord(), n); }

int CBioTest::GetTestNumber() const { return ForwardedRecord().GetTestNumber(); }

const std::string& CBioTest::GetTestNumberPadded() const { return ForwardedRecord().GetTestNumberPadded(); }

} // namespace yq

// Writes the seed corpus of EV5BioFuzz: biomechanics tests written by the EV5 writers, in both forms and damaged.
#include "fuzz/EV5FuzzSeeds.h"
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/tests/FilledRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using yq::fuzz::Written;
using yq::test::Filled;

// Builds a new aggregate on each call, with at least one record in every list it fills. The
// numbers given to Filled run from 1 to 11 without a repeat, the two instrumentation records
// taking 8 and 9; a record added here should get a number of its own.
std::shared_ptr<yq::CBioTest> Test()
{
    auto test = std::make_shared<yq::CBioTest>();
    test->SetTest(Filled<yq::bio::CTest>(1));
    test->SetTestNumber(815);
    test->SetBiologicalOccupant(Filled<yq::bio::CBiologicalOccupant>(2));
    test->SetDummyOccupant(Filled<yq::bio::CDummyOccupant>(3));
    test->SetAnthropometric(Filled<yq::bio::CAnthropometric>(4));
    test->AddRestraint(Filled<yq::bio::CRestraint>(5));
    test->AddRibBending(Filled<yq::bio::CRibBending>(6));
    test->AddOccupantInjury(Filled<yq::bio::COccupantInjury>(7));
    for (int n = 0; n < 2; ++n)
        test->AddInstrumentation(Filled<yq::bio::CInstrumentation>(8 + n));
    test->AddChestBandOccupant(Filled<yq::bio::CChestBandOccupant>(10));
    test->AddChestBandGauge(Filled<yq::bio::CChestBandGauge>(11));
    return test;
}

} // namespace

int main(int argc, char** argv)
{
    // SeedsOf cuts the plain text at the rib marker. If the writer's text lacked it, find would
    // give npos and substr would throw, so the test must keep what makes the writer emit that
    // section.
    std::vector<std::string> seeds =
        yq::fuzz::SeedsOf(Written<yq::CEV5Bio>(Test()), Written<yq::CEV5BioExt>(Test()), yq::CEV5::kRib);
    // The other extreme: a default test record and no other records.
    auto small = std::make_shared<yq::CBioTest>();
    small->SetTest(std::make_shared<yq::bio::CTest>());
    seeds.push_back(Written<yq::CEV5BioExt>(small));
    // Section markers with no data lines between them, then a comment and an empty line before the
    // end.
    seeds.push_back("----- TEST -----\n----- ANTHROPOMETRY -----\n----- RIB -----\n# comment\n\n----- END -----\n");
    return yq::fuzz::WriteSeeds(argc, argv, seeds);
}

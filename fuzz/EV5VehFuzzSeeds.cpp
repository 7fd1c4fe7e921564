// Writes the seed corpus of EV5VehFuzz: vehicle tests written by the EV5 writers, in both forms and damaged.
#include "fuzz/EV5FuzzSeeds.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/ev5/tests/FilledRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using yq::fuzz::Written;
using yq::test::Filled;

// The channel count sets how many instrumentation records follow the fixed ones. They are numbered
// from 6 on, after the 1 to 5 used above: two channels give 6 and 7, zero gives an empty list.
std::shared_ptr<yq::CVehicleTest> Test(int channels)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(Filled<yq::veh::CTest>(1));
    test->SetTestNumber(4711);
    test->SetBarrier(Filled<yq::veh::CBarrier>(2));
    test->AddVehicle(Filled<yq::veh::CVehicle>(3));
    test->AddOccupant(Filled<yq::veh::COccupant>(4));
    test->AddRestraint(Filled<yq::veh::CRestraint>(5));
    for (int n = 0; n < channels; ++n)
        test->AddInstrumentation(Filled<yq::veh::CInstrumentation>(6 + n));
    return test;
}

} // namespace

int main(int argc, char** argv)
{
    // The occupant marker must occur in the plain text, because SeedsOf passes its position to
    // substr, which throws on npos.
    std::vector<std::string> seeds =
        yq::fuzz::SeedsOf(Written<yq::CEV5Veh>(Test(2)), Written<yq::CEV5VehExt>(Test(2)), yq::CEV5::kOccupant);
    auto small = std::make_shared<yq::CVehicleTest>();
    small->SetTest(std::make_shared<yq::veh::CTest>());
    seeds.push_back(Written<yq::CEV5Veh>(small));
    seeds.push_back("----- TEST -----\n----- VEHICLE -----\n# comment\n\n----- END -----\n");
    // The argument count is checked only here, after all texts are built; a wrong count gives exit
    // code 2 and writes nothing.
    return yq::fuzz::WriteSeeds(argc, argv, seeds);
}

// Writes the seed corpus of EV5ComFuzz: component tests written by the EV5 writers, rollover or not, in both forms and
// damaged.
#include "fuzz/EV5FuzzSeeds.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/tests/FilledRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using yq::fuzz::Written;
using yq::test::Filled;

std::shared_ptr<yq::CComTest> Test(const char* type)
{
    auto test = std::make_shared<yq::CComTest>();
    test->SetTest(Filled<yq::com::CTest>(1));
    test->SetTestNumber(4242);
    test->SetTSTTYP(type);
    test->SetRollover(Filled<yq::com::CRollover>(2));
    test->AddVehicle(Filled<yq::com::CVehicle>(3));
    test->AddComponent(Filled<yq::com::CComponent>(4));
    test->AddConfiguration(Filled<yq::com::CConfiguration>(5));
    for (int n = 0; n < 2; ++n)
        test->AddInstrumentation(Filled<yq::com::CInstrumentation>(6 + n));
    return test;
}

} // namespace

int main(int argc, char** argv)
{
    // Turned round at the rollover marker, the rollover section comes before the test section.
    std::vector<std::string> seeds =
        yq::fuzz::SeedsOf(Written<yq::CEV5Com>(Test("ROV")), Written<yq::CEV5ComExt>(Test("ROV")), yq::CEV5::kRollover);
    seeds.push_back(Written<yq::CEV5Com>(Test("NCAP")));
    seeds.push_back(Written<yq::CEV5ComExt>(Test("NCAP")));
    seeds.push_back("----- TEST -----\n----- ROLLOVER -----\n----- VEHICLE -----\n# comment\n\n----- END -----\n");
    return yq::fuzz::WriteSeeds(argc, argv, seeds);
}

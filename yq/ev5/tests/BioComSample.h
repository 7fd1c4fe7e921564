// Biomechanics and component tests for the EV5 tests: every section with several records, and their comparison.
#pragma once

#include "yq/ev5/tests/RecordSample.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"

#include <memory>
#include <set>
#include <string>

namespace yq::test {

// A biomechanics test numbered 815 with every single record and two or three
// records in each list, every column filled.
inline std::shared_ptr<CBioTest> SampleBioTest()
{
    auto test = std::make_shared<CBioTest>();
    test->SetTest(Filled<bio::CTest>(1));
    test->SetTestNumber(815);
    test->SetBiologicalOccupant(Filled<bio::CBiologicalOccupant>(2));
    test->SetDummyOccupant(Filled<bio::CDummyOccupant>(3));
    test->SetAnthropometric(Filled<bio::CAnthropometric>(4));
    for (int n = 0; n < 2; ++n) {
        test->AddRestraint(Filled<bio::CRestraint>(10 + n));
        test->AddOccupantInjury(Filled<bio::COccupantInjury>(20 + n));
        test->AddChestBandOccupant(Filled<bio::CChestBandOccupant>(30 + n));
    }
    for (int n = 0; n < 3; ++n) {
        test->AddRibBending(Filled<bio::CRibBending>(40 + n));
        test->AddInstrumentation(Filled<bio::CInstrumentation>(50 + n));
        test->AddChestBandGauge(Filled<bio::CChestBandGauge>(60 + n));
    }
    return test;
}

// Every record of read holds the values of original, but TSTNO (testNumber)
// and the columns that only the Extension lines carry, when read from a plain text.
inline void ExpectBioCarried(const CBioTest& read, const CBioTest& original, int testNumber, bool extension)
{
    const auto onlyExtension = [&](std::set<std::string> codes) { return extension ? std::set<std::string>{} : codes; };
    ExpectRecordCarried(read.GetTest(), original.GetTest(), testNumber,
                        onlyExtension({"TSTPRFD", "TSTCFND", "RECTYPD", "LINKD", "OCCTYPD"}));
    ExpectRecordCarried(read.GetBiologicalOccupant(), original.GetBiologicalOccupant(), testNumber,
                        onlyExtension({"BOCCLOCD", "BOCCSEXD", "BSEPOSND"}));
    ExpectRecordCarried(read.GetDummyOccupant(), original.GetDummyOccupant(), testNumber,
                        onlyExtension({"DOCCLOCD", "DOCCSEXD", "DSEPOSND", "MTHCALD", "DUMSIZD"}));
    ExpectRecordCarried(read.GetAnthropometric(), original.GetAnthropometric(), testNumber, {});
    ExpectListCarried(read.GetRestraints(), original.GetRestraints(), testNumber,
                      onlyExtension({"RSTTYPD", "RSTMNTD", "DEPLOYD"}));
    ExpectListCarried(read.GetRibBendings(), original.GetRibBendings(), testNumber, onlyExtension({"RIBLOCD"}));
    ExpectListCarried(read.GetOccupantInjuries(), original.GetOccupantInjuries(), testNumber,
                      onlyExtension({"BODYRGD", "ASPECTD", "LESIOND", "SYSORGD", "AISD"}));
    ExpectListCarried(read.GetInstrumentationList(), original.GetInstrumentationList(), testNumber,
                      onlyExtension(kChannelOnlyExtension));
    ExpectListCarried(read.GetChestBandOccupants(), original.GetChestBandOccupants(), testNumber, {});
    ExpectListCarried(read.GetChestBandGauges(), original.GetChestBandGauges(), testNumber, {});
}

// A component test numbered 4242 of the test type given, with a rollover
// record and two or three records in each list, every column filled.
inline std::shared_ptr<CComTest> SampleComTest(const std::string& testType = "ROV")
{
    auto test = std::make_shared<CComTest>();
    test->SetTest(Filled<com::CTest>(1));
    test->SetTestNumber(4242);
    test->SetTSTTYP(testType);
    auto rollover = Filled<com::CRollover>(2);
    rollover->VEHNO = 1;
    test->SetRollover(rollover);
    for (int n = 0; n < 2; ++n) {
        test->AddVehicle(Filled<com::CVehicle>(10 + n));
        test->AddConfiguration(Filled<com::CConfiguration>(20 + n));
    }
    for (int n = 0; n < 3; ++n) {
        test->AddComponent(Filled<com::CComponent>(30 + n));
        test->AddInstrumentation(Filled<com::CInstrumentation>(40 + n));
    }
    return test;
}

// The columns that only the long plain vehicle line carries.
inline const std::set<std::string> kRolloverVehicleColumns = {"VIMFNO", "LOAD", "ENGINE", "ENGDSP",
                                                              "TRANSM", "FUEL", "EQUIP"};

// As ExpectBioCarried; the plain vehicle lines are long for rollover tests,
// the Extension ones never.
inline void ExpectComCarried(const CComTest& read, const CComTest& original, int testNumber, bool extension)
{
    const auto onlyExtension = [&](std::set<std::string> codes) { return extension ? std::set<std::string>{} : codes; };
    ExpectRecordCarried(read.GetTest(), original.GetTest(), testNumber, onlyExtension({"TSTPRFD", "TSTTYPD"}));
    std::set<std::string> vehicleLeftOut = onlyExtension({"MAKED", "MODELD", "BODYD", "CRTESTD"});
    if (extension || original.GetTSTTYP() != "ROV")
        vehicleLeftOut.insert(kRolloverVehicleColumns.begin(), kRolloverVehicleColumns.end());
    ExpectListCarried(read.GetVehicles(), original.GetVehicles(), testNumber, vehicleLeftOut);
    ExpectListCarried(read.GetComponents(), original.GetComponents(), testNumber,
                      onlyExtension({"CMPNTD", "CMPTYPD", "MODINDD", "OCCTYPD", "DUMSIZD"}));
    if (original.GetTSTTYP() == "ROV")
        ExpectRecordCarried(read.GetRollover(), original.GetRollover(), testNumber, {});
    else
        EXPECT_EQ(read.GetRollover(), nullptr);
    ExpectListCarried(read.GetConfigurations(), original.GetConfigurations(), testNumber,
                      onlyExtension({"TSTDEVD", "CONFIGD"}));
    ExpectListCarried(read.GetInstrumentationList(), original.GetInstrumentationList(), testNumber,
                      onlyExtension(kChannelOnlyExtension));
}

} // namespace yq::test

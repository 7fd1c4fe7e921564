// The biomechanics and component tests of the sample archive: a frontal sled test, a headform impact and a
// roof strength test.
#include "tools/samplearchive/SampleTests.h"

#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"

#include <string>

namespace yq::tools {

namespace {

// Builds three synthetic tests in memory: the belted sled run 201, the headform impact 301 and the
// roof test 302. Each builder sets the identity of an SSampleTest, makes an aggregate of records,
// passes a table of channel plans through Channel together with the sample, and hands the
// aggregate over as records. A plan's lobe gives start, duration and peak, in seconds and in the
// channel's unit. It peaks halfway, so {0.000, 0.300, 6400.0} reaches 6400 N at 150 ms.
constexpr int kBioTest = 201;
constexpr int kComTest = 301;
// Tests 301 and 302 both belong to the component database, and the archive names its folders by
// test number, so the two must differ.
constexpr int kRoofTest = 302;

// A free-motion headform against the passenger side of an instrument panel at 24 km/h.
const SChannelPlan kHeadform[] = {
    {"HDCG", "HEADFORM CG", "AC", "XL", EUnits::Gs, {{{0.002, 0.013, -82.0}, {0.015, 0.010, -12.0}}}},
    {"HDCG", "HEADFORM CG", "AC", "YL", EUnits::Gs, {{{0.002, 0.013, 3.0}}}},
    {"HDCG", "HEADFORM CG", "AC", "ZL", EUnits::Gs, {{{0.003, 0.012, 14.0}}}},
    {"HDFM", "HEADFORM", "DS", "XG", EUnits::Millimeters, {{{0.000, 0.030, 44.0}}}},
};

// The sled's pulse: 48 km/h taken out in about 100 ms.
const SChannelPlan kSled = {"SLED", "SLED", "AC", "XG", EUnits::Gs, {{{0.000, 0.100, -27.0}}}};

// A roof strength test: the platen moves down about 180 mm in 200 ms at an even
// pace (sin² lobes that peak at the end of the grid), four transducers at its
// corners; the four load cells under the platen peak together near 24 kN at
// 150 ms, when the roof gives way. The transducer XYZ1 is a spare on a fixture.
const SChannelPlan kRoof[] = {
    {"IMCG", "PLATEN - IMPACT CG", "DS", "ZG", EUnits::Millimeters, {{{0.000, 0.400, 180.0}}}},
    {"TSTD", "PLATEN - TEST DEVICE", "DS", "ZG", EUnits::Millimeters, {{{0.000, 0.400, 176.0}}}},
    {"RRLF", "PLATEN - REAR LEFT", "DS", "ZG", EUnits::Millimeters, {{{0.000, 0.400, 184.0}}}},
    {"XYZ1", "FIXTURE - SPARE", "DS", "ZG", EUnits::Millimeters, {{{0.000, 0.400, 12.0}}}},
    {"LCFL", "PLATEN LOAD CELL - FRONT LEFT", "LC", "ZG", EUnits::Newtons, {{{0.000, 0.300, 6400.0}}}},
    {"LCFR", "PLATEN LOAD CELL - FRONT RIGHT", "LC", "ZG", EUnits::Newtons, {{{0.000, 0.300, 6100.0}}}},
    {"LCRL", "PLATEN LOAD CELL - REAR LEFT", "LC", "ZG", EUnits::Newtons, {{{0.000, 0.300, 5800.0}}}},
    {"LCRR", "PLATEN LOAD CELL - REAR RIGHT", "LC", "ZG", EUnits::Newtons, {{{0.000, 0.300, 5700.0}}}},
};

} // namespace

// The result has one occupant, one restraint and 36 channels: the dummy's 35, then the sled. Size,
// sex and weight come from HybridIII50thMale, but OCCTYP, its text and the description are typed
// out here, so another dummy means changing these too.
SSampleTest BioTest()
{
    SSampleTest sample;
    sample.database = CDatabase::kBiomechanics;
    sample.testNumber = kBioTest;
    // Must be set before the test record is made, because TSTCOM takes its text from here; set
    // later, the comment column would be empty. The other two builders depend on the same order.
    sample.description = "frontal sled test at 48 km/h, Hybrid III 50th male belted";
    const int n = kBioTest;
    auto test = std::make_shared<CBioTest>();
    test->SetTest(Record<bio::CTest>(
        n, {{"VERNO", "V5"}, {"TITLE", "SLED TEST - FRONTAL BELTED"}, {"TSTOBJ", "SAMPLE TEST OF THE ARCHIVE TOOLS"},
            {"TSTDAT", Date(21, 3, 2023)}, {"TSTPRF", "ZRV"}, {"TSTPRFD", "ZORVA TEST CENTRE"},
            {"CONNO", "ZR-2023-07"}, {"TSTREF", "ZR-23-B201"}, {"TSTCFN", "SLD"}, {"TSTCFND", "SLED"}, {"TEMP", 21},
            {"RECTYP", "ONB"}, {"RECTYPD", "ON-BOARD"}, {"LINK", "NON"}, {"LINKD", "NONE"}, {"CLSSPD", 48.0},
            {"IMPANG", 0}, {"OCCTYP", "H3"}, {"OCCTYPD", "HYBRID III"}, {"TSTCOM", sample.description}}));
    const SDummy& dummy = HybridIII50thMale();
    // DOCCLOC "01" is the seat code that the dummy's channels repeat as SENLOC below.
    test->SetDummyOccupant(Record<bio::CDummyOccupant>(
        n, {{"DOCCLOC", "01"}, {"DOCCLOCD", "DRIVER POSITION"}, {"DOCCSEX", dummy.sex}, {"DOCCSEXD", dummy.sexd},
            {"DSEPOSN", "MD"}, {"DSEPOSND", "MID POSITION"}, {"MTHCAL", dummy.occtyp}, {"DUMSIZ", dummy.dumsiz},
            {"DUMSIZD", dummy.dumsizd}, {"DUMMAN", "ZR DUMMIES"}, {"DCOMPWT", dummy.weight}}));
    test->AddRestraint(Record<bio::CRestraint>(n, {{"RSTNO", 1}, {"RSTTYP", "3PT"}, {"RSTTYPD", "3 POINT BELT"},
                                                   {"RSTMNT", "BP"}, {"RSTMNTD", "B-PILLAR"}, {"DEPLOY", "NA"},
                                                   {"DEPLOYD", "NOT APPLICABLE"}}));
    // A milder pulse than the full-scale test's, a little later.
    for (const SChannelPlan& channel : dummy.channels) {
        // The last two arguments are the delay in seconds and the factor on the peaks. The chest X
        // lobe {0.032, 0.068, -39.0} then runs from 38 to 106 ms and peaks at about -33 g near 72
        // ms.
        auto record = Channel<bio::CInstrumentation>(sample, channel, 0, 0.006, 0.85);
        // Same code as DOCCLOC in the occupant record. If only one of them changed, these channels
        // would point at a seat without an occupant.
        record->SetSENLOC("01");
        record->SetSENLOCD("DRIVER POSITION");
        // The texts are read back from the finished record, since the plan holds only the axis
        // code and no wording for it.
        record->SetINSCOM("DUMMY " + record->GetSENATTD() + " " + record->GetAXISD());
        test->AddInstrumentation(record);
    }
    // The sled is neither delayed nor scaled, so its pulse still fits the closing speed. A sin²
    // lobe averages half its peak: 13.5 g over 0.1 s is about 13.2 m/s, or 48 km/h. The dummy's
    // factor of 0.85 would leave only about 41 km/h.
    auto sled = Channel<bio::CInstrumentation>(sample, kSled, 0, 0.0, 1.0);
    // The sled belongs to no seat, so it must not carry the driver's "01".
    sled->SetSENLOC("NA");
    sled->SetSENLOCD("NOT APPLICABLE");
    sled->SetINSCOM("SLED X - GLOBAL");
    // Same speed as CLSSPD in the test record and as the description; the three have to change
    // together.
    sled->SetINIVEL(48.0);
    test->AddInstrumentation(sled);
    // Shares ownership of the aggregate as its base type CTestType; nothing is copied.
    sample.records = test;
    return sample;
}

// The records hang together by number: the component names vehicle 1, the configuration names
// vehicle 1 and component 1, and the channels name all three. A second component or configuration
// needs its own number in each of these places.
SSampleTest ComTest()
{
    SSampleTest sample;
    sample.database = CDatabase::kComponent;
    sample.testNumber = kComTest;
    sample.description = "headform into the passenger side of an instrument panel at 24 km/h";
    const int n = kComTest;
    auto test = std::make_shared<CComTest>();
    test->SetTest(Record<com::CTest>(
        n, {{"VERNO", "V5"}, {"TITLE", "INSTRUMENT PANEL HEAD IMPACT"}, {"TSTOBJ", "SAMPLE TEST OF THE ARCHIVE TOOLS"},
            {"TSTDAT", Date(28, 3, 2023)}, {"TSTPRF", "ZRV"}, {"TSTPRFD", "ZORVA TEST CENTRE"},
            {"CONNO", "ZR-2023-07"}, {"TSTREF", "ZR-23-C301"}, {"TSTTYP", "HDI"}, {"TSTTYPD", "HEADFORM IMPACT"},
            {"TEMP", 22}, {"TSTCOM", sample.description}}));
    test->AddVehicle(Record<com::CVehicle>(
        n, {{"VEHNO", 1}, {"MAKE", "71"}, {"MAKED", "ALDERA"}, {"MODEL", "12"}, {"MODELD", "SERENO"}, {"YEAR", 2022},
            {"BODY", "4S"}, {"BODYD", "FOUR DOOR SEDAN"}, {"VIN", "ZRA4S1220NS100301"}}));
    test->AddComponent(Record<com::CComponent>(
        n, {{"VEHNO", 1}, {"CMPNO", 1}, {"CMPNT", "IP"}, {"CMPNTD", "INSTRUMENT PANEL"}, {"CMPTYP", "PAS"},
            {"CMPTYPD", "PASSENGER SIDE"}, {"CMPWGT", 6.8}, {"MODIND", "P"}, {"MODINDD", "PRODUCTION"}}));
    // DEVSPD and CMPSPD repeat the 24 km/h of the description.
    test->AddConfiguration(Record<com::CConfiguration>(
        n, {{"VEHNO", 1}, {"CMPNO", 1}, {"CNFNO", 1}, {"TSTDEV", "FMH"}, {"TSTDEVD", "FREE MOTION HEADFORM"},
            {"DEVSPD", 24.0}, {"CONFIG", "ITC"}, {"CONFIGD", "IMPACTOR INTO COMPONENT"}, {"CMPSPD", 24.0},
            {"CNTANG", 0}}));
    // The plans go in as they stand, without delay or scaling. The X acceleration peaks at -82 g
    // at 8.5 ms, and its second lobe starts at 15 ms, just where the first one ends.
    for (const SChannelPlan& channel : kHeadform) {
        auto record = Channel<com::CInstrumentation>(sample, channel, 0, 0.0, 1.0);
        record->SetVEHNO(1);
        record->SetCMPNO(1);
        record->SetCNFNO(1);
        record->SetINSCOM(record->GetSENATTD() + " " + record->GetAXISD());
        test->AddInstrumentation(record);
    }
    sample.records = test;
    return sample;
}

// Built like ComTest, with the same record numbers, but from kRoof: four displacement transducers,
// then four load cells. The spare XYZ1 goes through the same loop and differs from the platen's
// transducers only in its name, its text and its 12 mm stroke.
SSampleTest RoofTest()
{
    SSampleTest sample;
    sample.database = CDatabase::kComponent;
    sample.testNumber = kRoofTest;
    sample.description = "roof strength test of a four door sedan, platen on the driver side";
    const int n = kRoofTest;
    auto test = std::make_shared<CComTest>();
    test->SetTest(Record<com::CTest>(
        n, {{"VERNO", "V5"}, {"TITLE", "ROOF CRUSH RESISTANCE"}, {"TSTOBJ", "SAMPLE TEST OF THE ARCHIVE TOOLS"},
            {"TSTDAT", Date(4, 4, 2023)}, {"TSTPRF", "ZRV"}, {"TSTPRFD", "ZORVA TEST CENTRE"},
            {"CONNO", "ZR-2023-07"}, {"TSTREF", "ZR-23-C302"}, {"TSTTYP", "RCR"}, {"TSTTYPD", "ROOF CRUSH"},
            {"TEMP", 22}, {"TSTCOM", sample.description}}));
    // The same car as in test 301; only the end of the VIN follows the test number.
    test->AddVehicle(Record<com::CVehicle>(
        n, {{"VEHNO", 1}, {"MAKE", "71"}, {"MAKED", "ALDERA"}, {"MODEL", "12"}, {"MODELD", "SERENO"}, {"YEAR", 2022},
            {"BODY", "4S"}, {"BODYD", "FOUR DOOR SEDAN"}, {"VIN", "ZRA4S1220NS100302"}}));
    // The component is the whole vehicle: its weight is the curb weight that the strength is measured against.
    test->AddComponent(Record<com::CComponent>(
        n, {{"VEHNO", 1}, {"CMPNO", 1}, {"CMPNT", "RF"}, {"CMPNTD", "ROOF"}, {"CMPTYP", "DRV"},
            {"CMPTYPD", "DRIVER SIDE"}, {"CMPWGT", 1500.0}, {"MODIND", "P"}, {"MODINDD", "PRODUCTION"}}));
    test->AddConfiguration(Record<com::CConfiguration>(
        n, {{"VEHNO", 1}, {"CMPNO", 1}, {"CNFNO", 1}, {"TSTDEV", "PLT"}, {"TSTDEVD", "RIGID PLATEN"},
            {"DEVSPD", 0.0}, {"CONFIG", "ITC"}, {"CONFIGD", "IMPACTOR INTO COMPONENT"}, {"CMPSPD", 0.0},
            {"CNTANG", 25}}));
    // Displacements and forces share one time base. The force peaks at 150 ms, when the platen's
    // lobe of 0.400 s is still rising towards its peak at 200 ms.
    for (const SChannelPlan& channel : kRoof) {
        auto record = Channel<com::CInstrumentation>(sample, channel, 0, 0.0, 1.0);
        record->SetVEHNO(1);
        record->SetCMPNO(1);
        record->SetCNFNO(1);
        record->SetINSCOM(record->GetSENATTD() + " " + record->GetAXISD());
        test->AddInstrumentation(record);
    }
    sample.records = test;
    return sample;
}

} // namespace yq::tools

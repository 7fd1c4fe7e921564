// Curve headers from test records, field by field, for the biomechanics, component and vehicle databases.
#include "yq/agents/CurveHeader.h"

#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/UDSFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// The tests tell three outcomes of a fill apart by this text: a field that still reads KEEP was
// not written, an empty one was cleared, and any other text came from a record. Header() seeds it,
// a fill runs on curve 7 of a small test built in memory, and the checks read the header back.
const char kKeep[] = "KEEP";

// A header whose fields hold values no fill writes, so that a field left alone shows.
yq::CUDSFields Header()
{
    // The seeded numbers differ from the zeros that a clearing fill writes. HICT1 and HICT2 get
    // different values, so mixing them up would show too. The file form and the test number are
    // not seeded; MissingRecordsLeaveTheHeader relies on their defaults.
    yq::CUDSFields h;
    h.SetTestSource(kKeep);
    h.SetSensorLocation(kKeep);
    h.SetInitialVelocity(-7.0f);
    h.SetCurveType(kKeep);
    h.SetHICDTUP(36.0f);
    h.SetHICT1(-1.0f);
    h.SetHICT2(-2.0f);
    h.SetCD1(kKeep);
    h.SetMake2(kKeep);
    h.SetOccupantType2(kKeep);
    h.SetID1(5);
    h.SetRD5(5.0f);
    h.SetOccupantAge1(-3);
    h.SetAIS(kKeep);
    h.SetFirstRestraint1(kKeep);
    return h;
}

// An instrumentation record of curve 7 with every column the fill reads set.
template <class R>
std::shared_ptr<R> Channel(double delt = 100.0)
{
    // The description columns other than XUNITSD stay unset, so a test has to set one itself to
    // see it win over its code.
    auto r = std::make_shared<R>();
    r->SetCURNO(7);
    r->SetSENATT("HEAD");
    r->SetAXIS("XG");
    r->SetYTYPE("ACCELERATION");
    r->SetYUNITS("G'S");
    r->SetXTYPE("TIME");
    r->SetXUNITS("SEC");
    r->SetXUNITSD("SECONDS");
    r->SetDASTAT("AM");
    r->SetINSCOM("left of the head cg");
    r->SetNFP(-100);
    r->SetNLP(899);
    // A nonzero step makes the curve a "Y" file, while 0.0 makes it "X-Y". The header holds the
    // step times 0.000001, so 100.0 becomes 0.0001.
    r->SetDELT(delt);
    r->SetINIVEL(56.3);
    r->SetPREFIL(1650);
    r->SetSCFCTR(2.5);
    // The requires expression depends on R, so for a record type without this setter the branch is
    // dropped instead of failing to compile. That lets one template build the channels of the
    // three databases.
    if constexpr (requires { r->SetSENLOC("01"); })
        r->SetSENLOC("01");
    return r;
}

// A is the test to be filled from and T its test record. The result has no channels yet, and a
// fill throws until the caller adds curve 7.
template <class A, class T>
std::shared_ptr<A> TestOf()
{
    auto test = std::make_shared<A>();
    auto record = std::make_shared<T>();
    record->SetTestNumber(42);
    record->SetTITLE("SLED RUN");
    record->SetTSTPRF("TRC");
    record->SetTSTREF("REF-1");
    test->SetTest(record);
    return test;
}

// ---- the frame and the curve fields

struct SFrameCase {
    const char* name;
    const char* testSource;
    // It decides the expected Y units and status: Channel() sets only their codes, so a database
    // without the fallback yields empty texts.
    bool vehicle;    // description columns fall back on their codes
    bool component;  // no sensor location, no initial velocity
};

// A and T are named by the caller, while R follows from the channel. The channel must have curve
// number 7, since that number is passed to the fill. The header is returned by value, so it
// outlives the test built here.
template <class A, class T, class R>
yq::CUDSFields FillWith(const std::shared_ptr<R>& channel, void (*fill)(const A&, int, yq::CUDSFields&))
{
    auto test = TestOf<A, T>();
    test->AddInstrumentation(channel);
    yq::CUDSFields h = Header();
    fill(*test, 7, h);
    return h;
}

// The expected values are those of TestOf() and an unchanged Channel(); changing a value in either
// helper means changing it here as well.
void ExpectCurveFields(const SFrameCase& c, const yq::CUDSFields& h)
{
    SCOPED_TRACE(c.name);
    EXPECT_EQ(h.GetFileId(), "UDS-1992");
    EXPECT_EQ(h.GetFileVersion(), 1);
    EXPECT_EQ(h.GetDimSys(), "MET");
    EXPECT_EQ(h.GetTestSource(), c.testSource);
    EXPECT_EQ(h.GetTestNumber(), 42);
    // Numbers are padded with zeros in names: test 42 becomes five digits, and curve 7 below
    // becomes the three digits "007".
    EXPECT_EQ(h.GetTestName(), "00042");
    EXPECT_EQ(h.GetTitle(), "SLED RUN");
    EXPECT_EQ(h.GetTestReference(), "REF-1");

    EXPECT_EQ(h.GetFileForm(), "Y");
    EXPECT_EQ(h.GetChannelForm(), "Y");
    EXPECT_EQ(h.GetReserved4(), "CURVE HDR");
    EXPECT_EQ(h.GetChannelIndex(), 1);
    EXPECT_EQ(h.GetCurveNumber(), 7);
    EXPECT_EQ(h.GetCurveName(), "007");
    // The attachment falls back on its code in all three databases, unlike the Y units and the
    // status.
    EXPECT_EQ(h.GetSensorAttachment(), "HEAD");
    EXPECT_EQ(h.GetSensorLocation(), c.component ? kKeep : "01");
    EXPECT_EQ(h.GetAxis(), "XG");
    EXPECT_EQ(h.GetYType(), "ACCELERATION");
    EXPECT_EQ(h.GetYUnits(), c.vehicle ? "G'S" : "");
    EXPECT_EQ(h.GetXType(), "TIME");
    // The description SECONDS wins over the code SEC, although the curve type below still comes
    // out as a time series.
    EXPECT_EQ(h.GetXUnits(), "SECONDS");
    EXPECT_EQ(h.GetStatus(), c.vehicle ? "AM" : "");
    EXPECT_EQ(h.GetCurveType(), "TIME SERIES");
    EXPECT_EQ(h.GetDescription(), "left of the head cg");
    EXPECT_EQ(h.GetNFP(), -100);
    EXPECT_EQ(h.GetNLP(), 899);
    // The product is computed in double and then narrowed to float, because EXPECT_EQ compares
    // exactly and a product computed in float could differ in the last bit.
    EXPECT_EQ(h.GetDEL(), static_cast<float>(100.0 * 0.000001));
    // The component fill leaves the seeded -7 alone even though its channel has an INIVEL of 56.3.
    EXPECT_EQ(h.GetInitialVelocity(), c.component ? -7.0f : 56.3f);
    EXPECT_EQ(h.GetPrefilter(), 1650.0f);
    EXPECT_EQ(h.GetScaleFactor(), 2.5f);

    // Never written by the fill.
    EXPECT_EQ(h.GetHICDTUP(), 36.0f);
    EXPECT_EQ(h.GetCD1(), kKeep);
    EXPECT_EQ(h.GetMake2(), kKeep);
    EXPECT_EQ(h.GetOccupantType2(), kKeep);
    EXPECT_EQ(h.GetID1(), 5);
    EXPECT_EQ(h.GetRD5(), 5.0f);
}

TEST(CurveHeaderTest, FrameAndCurveFieldsOfEachDatabase)
{
    // The last two flags are vehicle and component; biomechanics sets neither, so it expects a
    // sensor location but no fallback for units and status.
    ExpectCurveFields({"bio", "BIOMECHANICS DB", false, false},
                      FillWith<yq::CBioTest, yq::bio::CTest>(Channel<yq::bio::CInstrumentation>(),
                                                              &yq::FillBioCurveHeader));
    ExpectCurveFields({"com", "COMPONENT DB", false, true},
                      FillWith<yq::CComTest, yq::com::CTest>(Channel<yq::com::CInstrumentation>(),
                                                              &yq::FillComCurveHeader));
    ExpectCurveFields({"veh", "VEHICLE DB", true, false},
                      FillWith<yq::CVehicleTest, yq::veh::CTest>(Channel<yq::veh::CInstrumentation>(),
                                                                  &yq::FillVehCurveHeader));
}

// Descriptions win over codes; the vehicle database makes up a missing XTYPE
// from its units but decides the curve type from the record's own XTYPE.
TEST(CurveHeaderTest, DescriptionsTimeStepAndTimeType)
{
    // The time step of zero is what turns both forms below into "X-Y".
    auto bio = Channel<yq::bio::CInstrumentation>(0.0);
    bio->SetSENATTD("HEAD CG");
    bio->SetYUNITSD("G'S");
    bio->SetDASTATD("AS MEASURED");
    // XUNITS still holds SEC here, yet the X type and X units are expected empty: the biomechanics
    // fill neither derives the type from the units code nor falls back on it.
    bio->SetXTYPE("");
    bio->SetXUNITSD("");
    auto h = FillWith<yq::CBioTest, yq::bio::CTest>(bio, &yq::FillBioCurveHeader);
    EXPECT_EQ(h.GetFileForm(), "X-Y");
    EXPECT_EQ(h.GetChannelForm(), "X-Y");
    EXPECT_EQ(h.GetDEL(), 0.0f);
    EXPECT_EQ(h.GetSensorAttachment(), "HEAD CG");
    EXPECT_EQ(h.GetYUnits(), "G'S");
    EXPECT_EQ(h.GetStatus(), "AS MEASURED");
    EXPECT_EQ(h.GetXType(), "");
    EXPECT_EQ(h.GetXUnits(), "");
    // With an empty XTYPE the curve type is not cleared but left at its seeded value.
    EXPECT_EQ(h.GetCurveType(), kKeep);

    struct SCase {
        const char *xtype, *xunits, *xunitsd, *expectedType, *expectedUnits, *curveType;
    };
    // An empty XTYPE becomes TIME when the units code is SEC or the units description is SECONDS;
    // MSEC alone leaves it empty. The curve type needs the record's own TIME together with the
    // code SEC: the first row shows TIME in the header and still keeps KEEP, and so does the
    // fourth, whose code is SECONDS.
    const SCase cases[] = {
        {"", "SEC", "", "TIME", "SEC", kKeep},
        {"", "MSEC", "SECONDS", "TIME", "SECONDS", kKeep},
        {"", "MSEC", "", "", "MSEC", kKeep},
        {"TIME", "SECONDS", "", "TIME", "SECONDS", kKeep},
        {"DISTANCE", "SEC", "", "DISTANCE", "SEC", kKeep},
        {"TIME", "SEC", "", "TIME", "SEC", "TIME SERIES"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.xtype) + "/" + c.xunits + "/" + c.xunitsd);
        auto veh = Channel<yq::veh::CInstrumentation>();
        veh->SetXTYPE(c.xtype);
        veh->SetXUNITS(c.xunits);
        veh->SetXUNITSD(c.xunitsd);
        h = FillWith<yq::CVehicleTest, yq::veh::CTest>(veh, &yq::FillVehCurveHeader);
        EXPECT_EQ(h.GetXType(), c.expectedType);
        EXPECT_EQ(h.GetXUnits(), c.expectedUnits);
        EXPECT_EQ(h.GetCurveType(), c.curveType);
    }
}

// The occupant 1 fields of a curve without its occupant, but for type and age.
void ExpectOccupant1Cleared(const yq::CUDSFields& h)
{
    EXPECT_EQ(h.GetOccupantSex1(), "");
    EXPECT_EQ(h.GetOccupantWeight1(), 0.0f);
    EXPECT_EQ(h.GetOccupantSize1(), "");
    EXPECT_EQ(h.GetHIC(), 0.0f);
    // Header() seeds -1 and -2 for this window, so zeros here prove that the fill wrote them.
    EXPECT_EQ(h.GetHICT1(), 0.0f);
    EXPECT_EQ(h.GetHICT2(), 0.0f);
    EXPECT_EQ(h.GetCLIP3M(), 0.0f);
    EXPECT_EQ(h.GetCSI(), 0.0f);
}

// ---- biomechanics

std::shared_ptr<yq::CBioTest> BioTest(const char* occupantType)
{
    // No occupant, restraint or gauge record is attached, so each test adds just those it is
    // about. The occupant type steers the fill: "H3" leads to the dummy record and "CD" to the
    // biological one.
    auto test = TestOf<yq::CBioTest, yq::bio::CTest>();
    test->AddInstrumentation(Channel<yq::bio::CInstrumentation>());
    test->SetTSTPRFD("TRANSPORTATION RESEARCH");
    test->SetTSTCFN("SLD");
    test->SetIMPANG(90);
    test->SetCLSSPD(24.1);
    test->SetOCCTYP(occupantType);
    return test;
}

// Each call starts from a new Header(), so nothing from an earlier fill can hide a field that was
// skipped. The overload for vehicle tests works the same way.
yq::CUDSFields Fill(const yq::CBioTest& test)
{
    yq::CUDSFields h = Header();
    yq::FillBioCurveHeader(test, 7, h);
    return h;
}

TEST(CurveHeaderTest, BioTestFieldsAndDummy)
{
    auto test = BioTest("H3");
    auto h = Fill(*test);
    EXPECT_EQ(h.GetTestPerformer(), "TRANSPORTATION RESEARCH");
    EXPECT_EQ(h.GetTestConfiguration(), "SLD");
    EXPECT_EQ(h.GetImpactAngle(), 90);
    EXPECT_EQ(h.GetClosingSpeed(), 24.1f);
    EXPECT_EQ(h.GetOccupantType1(), "H3");
    // No dummy record: its fields are cleared; a biological record is not consulted.
    ExpectOccupant1Cleared(h);
    // Age and injury code belong to the biological path, so for a dummy type they keep their seeds
    // while the fields above are cleared.
    EXPECT_EQ(h.GetOccupantAge1(), -3);
    EXPECT_EQ(h.GetAIS(), kKeep);
    // The test has no gauge record for curve 7, which gives zeros.
    EXPECT_EQ(h.GetBandNumber(), 0);
    EXPECT_EQ(h.GetGageNumber(), 0);

    auto dummy = std::make_shared<yq::bio::CDummyOccupant>();
    dummy->SetDOCCSEX("M");
    dummy->SetDCOMPWT(78);
    dummy->SetDUMSIZ("50");
    dummy->SetHIC(812);
    // T1 is set so that the -1 expected below shows it being ignored, rather than merely being
    // absent.
    dummy->SetT1(0.061);
    dummy->SetCLIP3M(48.5);
    dummy->SetCSI(402);
    test->SetDummyOccupant(dummy);
    test->SetTSTPRF("TRC");
    test->SetTSTPRFD("");
    h = Fill(*test);
    EXPECT_EQ(h.GetTestPerformer(), "");  // the description only
    EXPECT_EQ(h.GetOccupantSex1(), "M");
    EXPECT_EQ(h.GetOccupantWeight1(), 78.0f);
    EXPECT_EQ(h.GetOccupantSize1(), "50");
    EXPECT_EQ(h.GetHIC(), 812.0f);
    EXPECT_EQ(h.GetCLIP3M(), 48.5f);
    EXPECT_EQ(h.GetCSI(), 402.0f);
    EXPECT_EQ(h.GetHICT1(), -1.0f);  // the dummy's HIC window is not copied
    EXPECT_EQ(h.GetHICT2(), -2.0f);
}

TEST(CurveHeaderTest, BioBiologicalOccupantAndInjuryCode)
{
    // This type takes the biological path. A missing record there leaves the seeds in place,
    // whereas a missing dummy record clears its fields.
    auto test = BioTest("CD");
    auto h = Fill(*test);
    // Without a biological occupant record no occupant field is written.
    EXPECT_EQ(h.GetOccupantAge1(), -3);
    EXPECT_EQ(h.GetAIS(), kKeep);
    EXPECT_EQ(h.GetHICT1(), -1.0f);

    auto occupant = std::make_shared<yq::bio::CBiologicalOccupant>();
    occupant->SetOCCAGE(61);
    occupant->SetBOCCSEX("F");
    occupant->SetOCCWT(64);
    test->SetBiologicalOccupant(occupant);
    // The empty dummy would give an empty sex and a weight of zero if the fill read it for this
    // type.
    test->SetDummyOccupant(std::make_shared<yq::bio::CDummyOccupant>());

    struct SCase {
        std::vector<const char*> injuries;
        const char* ais;
    };
    // The highest code wins and a letter breaks the tie, so "5b" beats "5a" and "3". A "9" loses
    // to "2" in either order and stands only when alone. No injuries, or just a "7", give "0", as
    // does an empty code next to a "9". A lone "O" is kept as it is.
    const SCase cases[] = {
        {{"3", "5a", "5b"}, "5b"}, {{"9", "2"}, "2"}, {{"2", "9"}, "2"}, {{"9"}, "9"}, {{}, "0"},
        {{"O"}, "O"},              {{"7"}, "0"},      {{"6", "0"}, "6"}, {{"", "9"}, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.injuries));
        yq::CTestType::List<yq::bio::COccupantInjury> injuries;
        for (const char* ais : c.injuries) {
            injuries.push_back(std::make_shared<yq::bio::COccupantInjury>());
            injuries.back()->SetAIS(ais);
        }
        // The same test serves each row, so the list is set as a whole rather than added to;
        // otherwise injuries of earlier rows would count.
        test->SetOccupantInjuries(injuries);
        h = Fill(*test);
        EXPECT_EQ(h.GetAIS(), c.ais);
        EXPECT_EQ(h.GetOccupantAge1(), 61);
        EXPECT_EQ(h.GetOccupantSex1(), "F");
        EXPECT_EQ(h.GetOccupantWeight1(), 64.0f);
        EXPECT_EQ(h.GetOccupantSize1(), "");  // the dummy record is not consulted
    }
}

TEST(CurveHeaderTest, BioRestraintsAndChestBand)
{
    struct SCase {
        int count;
        const char *first, *second;
    };
    // A single restraint is given by its code, "3PT". With two or more the descriptions of the
    // first two are used, so the third row's KNEE BOLSTER does not appear.
    const SCase cases[] = {{0, "", ""}, {1, "3PT", ""}, {2, "THREE POINT BELT", "AIR BAG"},
                           {3, "THREE POINT BELT", "AIR BAG"}};
    // Both arrays are read with the same index and must hold at least as many entries as the
    // largest count above.
    const char* codes[] = {"3PT", "ABG", "KNB"};
    const char* descriptions[] = {"THREE POINT BELT", "AIR BAG", "KNEE BOLSTER"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto test = BioTest("H3");
        for (int i = 0; i < c.count; ++i) {
            auto restraint = std::make_shared<yq::bio::CRestraint>();
            restraint->SetRSTTYP(codes[i]);
            restraint->SetRSTTYPD(descriptions[i]);
            test->AddRestraint(restraint);
        }
        const auto h = Fill(*test);
        EXPECT_EQ(h.GetFirstRestraint1(), c.first);
        EXPECT_EQ(h.GetSecondRestraint1(), c.second);
    }

    // A chest-band channel takes the band and gauge of its gauge record.
    auto test = BioTest("H3");
    // Two gauges make the lookup choose by curve number. Curve 6 has band 2 and gauge 12; curve 7
    // has band 7 - 4 = 3 and gauge 7 * 2 = 14, which are the values expected.
    for (const int curno : {6, 7}) {
        auto gauge = std::make_shared<yq::bio::CChestBandGauge>();
        gauge->SetCURNO(curno);
        gauge->SetBANDNO(curno - 4);
        gauge->SetGAGENO(curno * 2);
        test->AddChestBandGauge(gauge);
    }
    const auto h = Fill(*test);
    EXPECT_EQ(h.GetBandNumber(), 3);
    EXPECT_EQ(h.GetGageNumber(), 14);
}

// ---- component

TEST(CurveHeaderTest, ComVehicleComponentAndConfiguration)
{
    auto test = TestOf<yq::CComTest, yq::com::CTest>();
    test->SetTSTPRFD("VRTC");
    auto channel = Channel<yq::com::CInstrumentation>();
    // The three keys differ, so a lookup that used the wrong one would find nothing. The
    // configuration is reached by all three, the component by the first two and the vehicle by the
    // first.
    channel->SetVEHNO(1);
    channel->SetCMPNO(2);
    channel->SetCNFNO(3);
    test->AddInstrumentation(channel);
    auto vehicle = std::make_shared<yq::com::CVehicle>();
    vehicle->SetVEHNO(1);
    vehicle->SetMAKE("32");
    vehicle->SetMAKED("TOYOTA");
    vehicle->SetMODELD("CAMRY");
    vehicle->SetYEAR(2004);
    vehicle->SetBODYD("FOUR DOOR SEDAN");
    test->AddVehicle(vehicle);
    auto component = std::make_shared<yq::com::CComponent>();
    component->SetVEHNO(1);
    component->SetCMPNO(2);
    component->SetCMPTYP("STC");
    component->SetCMPTYPD("STEERING COLUMN");
    component->SetCMPWGT(12.5);
    component->SetOCCTYP("H3");
    component->SetDUMSIZ("50");
    test->AddComponent(component);
    auto configuration = std::make_shared<yq::com::CConfiguration>();
    configuration->SetVEHNO(1);
    configuration->SetCMPNO(2);
    configuration->SetCNFNO(3);
    configuration->SetCONFIG("BDY");
    configuration->SetCNTANG(15);
    configuration->SetCMPSPD(6.7);
    test->AddConfiguration(configuration);

    auto h = Header();
    yq::FillComCurveHeader(*test, 7, h);
    EXPECT_EQ(h.GetTestPerformer(), "VRTC");
    EXPECT_EQ(h.GetMake1(), "TOYOTA");
    EXPECT_EQ(h.GetModel1(), "CAMRY");
    EXPECT_EQ(h.GetYear1(), 2004);
    EXPECT_EQ(h.GetBodyType1(), "FOUR DOOR SEDAN");
    // For a component test this field holds the component number 2, not the vehicle number 1. The
    // weight and description of vehicle 1 likewise come from the component.
    EXPECT_EQ(h.GetVehicleNumber1(), 2);
    // The type takes the code, while the component's description goes to the vehicle description.
    EXPECT_EQ(h.GetComponentType1(), "STC");
    EXPECT_EQ(h.GetVehicleDescription1(), "STEERING COLUMN");
    EXPECT_EQ(h.GetVehicleWeight1(), 12.5f);
    EXPECT_EQ(h.GetOccupantType1(), "H3");
    EXPECT_EQ(h.GetOccupantSize1(), "50");
    EXPECT_EQ(h.GetTestConfiguration(), "BDY");
    EXPECT_EQ(h.GetImpactAngle(), 15);
    EXPECT_EQ(h.GetClosingSpeed(), 6.7f);
    EXPECT_EQ(h.GetFirstRestraint1(), "");
    EXPECT_EQ(h.GetSecondRestraint1(), "");

    // Lookups that fail give empty texts and zeros; the fill still succeeds.
    channel->SetCNFNO(4);
    // The header of the fill above is used again, so the empty texts and zeros show that old
    // values are cleared. The test shares the channel, so the change made through this pointer
    // reaches it.
    yq::FillComCurveHeader(*test, 7, h);
    EXPECT_EQ(h.GetTestConfiguration(), "");
    EXPECT_EQ(h.GetImpactAngle(), 0);
    EXPECT_EQ(h.GetClosingSpeed(), 0.0f);
    EXPECT_EQ(h.GetComponentType1(), "STC");
    // Vehicle 9 matches no record, and as the component's key includes the vehicle number, the
    // component and its occupant fields are lost as well.
    channel->SetVEHNO(9);
    yq::FillComCurveHeader(*test, 7, h);
    EXPECT_EQ(h.GetMake1(), "");
    EXPECT_EQ(h.GetYear1(), 0);
    EXPECT_EQ(h.GetVehicleNumber1(), 0);
    EXPECT_EQ(h.GetVehicleWeight1(), 0.0f);
    EXPECT_EQ(h.GetOccupantType1(), "");
}

// ---- vehicle

std::shared_ptr<yq::CVehicleTest> VehTest(const std::shared_ptr<yq::veh::CInstrumentation>& channel)
{
    // The caller keeps its pointer to the channel and may change the vehicle number or seat
    // between fills.
    auto test = TestOf<yq::CVehicleTest, yq::veh::CTest>();
    test->AddInstrumentation(channel);
    return test;
}

yq::CUDSFields Fill(const yq::CVehicleTest& test)
{
    yq::CUDSFields h = Header();
    yq::FillVehCurveHeader(test, 7, h);
    return h;
}

TEST(CurveHeaderTest, VehTestFieldsAndVehicle1)
{
    auto channel = Channel<yq::veh::CInstrumentation>();
    channel->SetVEHNO(1);
    auto test = VehTest(channel);
    test->SetTSTCFN("VTB");
    test->SetIMPANG(270);
    test->SetCLSSPD(48.3);
    auto vehicle = std::make_shared<yq::veh::CVehicle>();
    vehicle->SetVEHNO(1);
    // Make and body have only a code and fall back on it; model and engine have both, and their
    // descriptions are expected.
    vehicle->SetMAKE("32");
    vehicle->SetMODEL("99");
    vehicle->SetMODELD("ACCORD");
    vehicle->SetYEAR(2003);
    vehicle->SetBODY("4S");
    vehicle->SetENGINE("4CTF");
    vehicle->SetENGINED("4 CYLINDER TRANSVERSE FRONT");
    vehicle->SetVEHTWT(1650);
    vehicle->SetVEHSPD(56.1);
    vehicle->SetMODDSC("BALLAST IN TRUNK");
    test->AddVehicle(vehicle);

    auto h = Fill(*test);
    EXPECT_EQ(h.GetTestPerformer(), "TRC");  // the code, as the description is empty
    EXPECT_EQ(h.GetTestConfiguration(), "VTB");
    EXPECT_EQ(h.GetImpactAngle(), 270);
    EXPECT_EQ(h.GetClosingSpeed(), 48.3f);
    // Here the field is the vehicle's own number, unlike in a component test.
    EXPECT_EQ(h.GetVehicleNumber1(), 1);
    EXPECT_EQ(h.GetMake1(), "32");
    EXPECT_EQ(h.GetModel1(), "ACCORD");
    EXPECT_EQ(h.GetYear1(), 2003);
    EXPECT_EQ(h.GetBodyType1(), "4S");
    EXPECT_EQ(h.GetEngineType1(), "4 CYLINDER TRANSVERSE FRONT");
    EXPECT_EQ(h.GetVehicleWeight1(), 1650.0f);
    EXPECT_EQ(h.GetVehicleSpeed1(), 56.1f);
    EXPECT_EQ(h.GetCD2(), "BALLAST IN TRUNK");

    test->SetTSTPRFD("TRANSPORTATION RESEARCH");
    EXPECT_EQ(Fill(*test).GetTestPerformer(), "TRANSPORTATION RESEARCH");

    // A vehicle number the test does not have clears the vehicle 1 fields.
    channel->SetVEHNO(2);
    // The test still has vehicle 1, so an unknown number does not fall back on another vehicle,
    // and the number itself becomes 0 too.
    h = Fill(*test);
    EXPECT_EQ(h.GetVehicleNumber1(), 0);
    EXPECT_EQ(h.GetMake1(), "");
    EXPECT_EQ(h.GetModel1(), "");
    EXPECT_EQ(h.GetYear1(), 0);
    EXPECT_EQ(h.GetEngineType1(), "");
    EXPECT_EQ(h.GetVehicleWeight1(), 0.0f);
    EXPECT_EQ(h.GetVehicleSpeed1(), 0.0f);
    EXPECT_EQ(h.GetCD2(), "");
}

// Vehicle number 0, or a test without vehicles, takes the barrier.
TEST(CurveHeaderTest, VehBarrier)
{
    auto channel = Channel<yq::veh::CInstrumentation>();
    auto test = VehTest(channel);
    // With neither vehicles nor a barrier the vehicle 1 fields come out empty and the fill still
    // succeeds.
    auto h = Fill(*test);
    EXPECT_EQ(h.GetVehicleNumber1(), 0);
    EXPECT_EQ(h.GetMake1(), "");
    EXPECT_EQ(h.GetCD2(), "");

    auto barrier = std::make_shared<yq::veh::CBarrier>();
    barrier->SetBARRIG("R");
    barrier->SetBARRIGD("RIGID");
    barrier->SetBARSHP("FLB");
    barrier->SetBARCOM("LOAD CELL WALL");
    test->SetBarrier(barrier);
    // This vehicle's number is left unset, like the channel's. Its year 2003 must not reach the
    // header, because number 0 means the barrier even when vehicles exist.
    auto vehicle = std::make_shared<yq::veh::CVehicle>();
    vehicle->SetYEAR(2003);
    test->AddVehicle(vehicle);
    h = Fill(*test);
    EXPECT_EQ(h.GetVehicleNumber1(), 0);
    // The barrier's rigidity stands in for the make, by description, and its shape for the model,
    // here by code. Its comment goes to CD2.
    EXPECT_EQ(h.GetMake1(), "RIGID");
    EXPECT_EQ(h.GetModel1(), "FLB");
    EXPECT_EQ(h.GetYear1(), 0);
    EXPECT_EQ(h.GetBodyType1(), "");
    EXPECT_EQ(h.GetEngineType1(), "");
    EXPECT_EQ(h.GetVehicleWeight1(), 0.0f);
    EXPECT_EQ(h.GetCD2(), "LOAD CELL WALL");

    test->SetVehicles({});
    channel->SetVEHNO(3);
    // Without vehicles the channel's number 3 is kept, whereas a test that has vehicles turns an
    // unknown number into 0.
    EXPECT_EQ(Fill(*test).GetVehicleNumber1(), 3);
}

TEST(CurveHeaderTest, VehOccupantAndRestraints)
{
    auto channel = Channel<yq::veh::CInstrumentation>();
    channel->SetVEHNO(1);
    auto test = VehTest(channel);
    auto occupant = std::make_shared<yq::veh::COccupant>();
    // The occupant is found by vehicle number and seat; Channel() already puts the sensor at seat
    // "01".
    occupant->SetVEHNO(1);
    occupant->SetOCCLOC("01");
    occupant->SetOCCTYP("H3");
    // The seeded age is -3, so the 0 expected below shows that a zero age is copied.
    occupant->SetOCCAGE(0);
    occupant->SetOCCSEX("M");
    occupant->SetOCCWT(78);
    occupant->SetDUMSIZ("50");
    occupant->SetHIC(512);
    occupant->SetT1(0.052);
    occupant->SetT2(0.067);
    occupant->SetCLIP3M(41.2);
    occupant->SetCSI(230);
    test->AddOccupant(occupant);
    for (const int rstno : {1, 2}) {
        auto restraint = std::make_shared<yq::veh::CRestraint>();
        restraint->SetVEHNO(1);
        restraint->SetOCCLOC("01");
        restraint->SetRSTNO(rstno);
        restraint->SetRSTTYP(rstno == 1 ? "3PT" : "FAB");
        // The second restraint has no description and is expected by its code "FAB".
        restraint->SetRSTTYPD(rstno == 1 ? "THREE POINT BELT" : "");
        test->AddRestraint(restraint);
    }

    auto h = Fill(*test);
    EXPECT_EQ(h.GetOccupantType1(), "H3");
    EXPECT_EQ(h.GetOccupantAge1(), 0);
    EXPECT_EQ(h.GetOccupantSex1(), "M");
    EXPECT_EQ(h.GetOccupantWeight1(), 78.0f);
    EXPECT_EQ(h.GetOccupantSize1(), "50");
    EXPECT_EQ(h.GetHIC(), 512.0f);
    // The vehicle fill copies the HIC window of T1 and T2, which the biomechanics fill does not
    // take from a dummy.
    EXPECT_EQ(h.GetHICT1(), 0.052f);
    EXPECT_EQ(h.GetHICT2(), 0.067f);
    EXPECT_EQ(h.GetCLIP3M(), 41.2f);
    EXPECT_EQ(h.GetCSI(), 230.0f);
    EXPECT_EQ(h.GetFirstRestraint1(), "THREE POINT BELT");
    EXPECT_EQ(h.GetSecondRestraint1(), "FAB");

    // Outside the occupant ("OT", "NA") or at another seat: the occupant 1
    // fields are cleared, and restraints are looked up at that seat.
    for (const char* location : {"OT", "NA", "02"}) {
        SCOPED_TRACE(location);
        channel->SetSENLOC(location);
        h = Fill(*test);
        EXPECT_EQ(h.GetOccupantType1(), "");
        EXPECT_EQ(h.GetOccupantAge1(), 0);
        ExpectOccupant1Cleared(h);
        EXPECT_EQ(h.GetFirstRestraint1(), "");
        EXPECT_EQ(h.GetSecondRestraint1(), "");
    }

    // The seat is occupied again, so the occupant comes back while the restraints stay empty: the
    // two lookups do not depend on each other.
    test->SetRestraints({});
    channel->SetSENLOC("01");
    h = Fill(*test);
    EXPECT_EQ(h.GetOccupantType1(), "H3");
    EXPECT_EQ(h.GetFirstRestraint1(), "");
    EXPECT_EQ(h.GetSecondRestraint1(), "");
}

// ---- failures: the header is left as it was

TEST(CurveHeaderTest, MissingRecordsLeaveTheHeader)
{
    // "X-Y" and 0 are the defaults of a new header. A fill that stopped halfway would show here as
    // a new source, the form "Y" or the test number 42.
    const auto unchanged = [](const yq::CUDSFields& h) {
        return h.GetTestSource() == kKeep && h.GetFileForm() == "X-Y" && h.GetTestNumber() == 0;
    };
    // The test record is present but no channel is, so the curve lookup is what fails. The same
    // header goes through all three failures.
    auto bio = TestOf<yq::CBioTest, yq::bio::CTest>();
    auto h = Header();
    EXPECT_THAT([&] { yq::FillBioCurveHeader(*bio, 7, h); },
                ThrowsMessage<std::range_error>(StrEq("Curve Number: 7 was not found")));
    EXPECT_TRUE(unchanged(h));

    auto com = TestOf<yq::CComTest, yq::com::CTest>();
    EXPECT_THAT([&] { yq::FillComCurveHeader(*com, 7, h); }, ThrowsMessage<std::range_error>(StrEq(
                                                                  "Curve Number: 7 was not found")));
    EXPECT_TRUE(unchanged(h));

    // This is the opposite case: curve 7 exists but the test record does not, which is reported as
    // a logic_error instead of a range_error.
    yq::CVehicleTest withoutRecord;
    withoutRecord.AddInstrumentation(Channel<yq::veh::CInstrumentation>());
    EXPECT_THAT([&] { yq::FillVehCurveHeader(withoutRecord, 7, h); },
                ThrowsMessage<std::logic_error>(StrEq("Invalid Vehicle Test")));
    EXPECT_TRUE(unchanged(h));
}

// The interface's curve operation fills the caller's file from the held test
// with the agent's curve number.
TEST(CurveHeaderTest, ThroughTheAgent)
{
    auto channel = Channel<yq::veh::CInstrumentation>();
    yq::CDataAgent agent;
    agent.SetVehicleTest(VehTest(channel));
    yq::CUDSFile file;
    // No curve number is set yet, so the agent looks for curve 0. It catches the failure, returns
    // false with an error text, and leaves the file at its default source.
    EXPECT_FALSE(agent.LoadCurve(file));
    EXPECT_EQ(agent.GetErrorText(), "Curve Number: 0 could not be found in the Intrumentation.");
    EXPECT_EQ(file.GetTestSource(), "USER DATA");
    ASSERT_TRUE(agent.SetCurveNumber(7));
    EXPECT_TRUE(agent.LoadCurve(file));
    EXPECT_EQ(file.GetTestSource(), "VEHICLE DB");
    EXPECT_EQ(file.GetCurveNumber(), 7);
    EXPECT_EQ(file.GetNLP(), 899);
}

} // namespace

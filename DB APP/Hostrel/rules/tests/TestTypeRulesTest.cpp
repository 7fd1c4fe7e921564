// The seven test-type rule sets and the configuration rules on record fixtures, with the lines each writes.
#include "DB APP/Hostrel/rules/TestTypeRules.h"

#include "DB APP/Hostrel/rules/tests/Records.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using namespace hostrel;
using hostrel::test::Barrier;
using hostrel::test::MakeTest;
using hostrel::test::Vehicle;
using TestPtr = std::shared_ptr<yq::CVehicleTest>;

// One row of a rule table: the rule set to run, the test record it reads and the exact text it
// must write, trailing blanks included. An empty text means that no finding is expected. The rules
// are held as a plain function pointer, so rule functions of this one signature can share a table.
struct SCase {
    const char* name;
    bool (*rules)(const yq::CVehicleTest&, std::ostream&);
    TestPtr test;
    std::string lines;
};

// Runs each row on a stream of its own, so that lines of one row cannot show up in the next, and
// goes on after a mismatch because the EXPECT macros do not end the test.
void Check(const std::vector<SCase>& cases)
{
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out;
        const bool clean = c.rules(*c.test, out);
        EXPECT_EQ(out.str(), c.lines);
        // The return value is checked against the text and has no column of its own: a rule set
        // must return true exactly when it wrote nothing. The row with the closing speed 54.5
        // therefore expects false and the row with 54 expects true.
        EXPECT_EQ(clean, c.lines.empty());
    }
}

// A 214 test as the rules want it: ITV at 53 km/h from 270 degrees, the ZORVA barrier crabbed 27 degrees into a standing car.
TestPtr Side214(double closing = 53, std::initializer_list<std::shared_ptr<yq::veh::CVehicle>> vehicles = {})
{
    // An empty list stands for the default pair, so a test without vehicles cannot be built
    // through this function. Vehicle one takes the closing speed as its own, which keeps a changed
    // closing speed from raising the speed comparison too: Side214(54.5) gives only the range
    // finding. The MAKE passed here is set after the fixture's 71 and replaces it.
    if (vehicles.size() == 0)
        return MakeTest({{"TSTTYP", "214"}, {"TSTCFN", "ITV"}, {"CLSSPD", closing}, {"IMPANG", 270}},
                    {Vehicle(1, closing, 27, {{"MAKE", "32"}}), Vehicle(2, 0)});
    return MakeTest({{"TSTTYP", "214"}, {"TSTCFN", "ITV"}, {"CLSSPD", closing}, {"IMPANG", 270}}, vehicles);
}

TEST(TestTypeRulesTest, Side214And301)
{
    // The heading comes once, ahead of the first finding, and a clean test gets none; that is why
    // the rows add it to the expected text themselves.
    const std::string t214 = "Verify -- 214 Test: \n";
    const std::string t301 = "Verify -- 301 Test: \n";
    // The upper end of the 214 speed range belongs to it: 54 passes, 54.5 does not. A wrong number
    // of vehicles ends the vehicle checks, so the row with three vehicles expects nothing on the
    // make 71 and crab angle 0 of vehicle one, while the barrier is still reported. With the right
    // count, vehicles are found by VEHNO and not by position: numbers 1 and 3 give the findings of
    // vehicle one and then the missing 2.
    Check({
        {"214 clean", Verify214Test, Side214(), ""},
        {"214 at 54", Verify214Test, Side214(54), ""},
        {"214 at 54.5", Verify214Test, Side214(54.5),
         t214 + "Closing speed range: 52 to 54\nAn invalid closing speed: 54.5\n"},
        {"214 with three vehicles and a barrier", Verify214Test,
         MakeTest({{"TSTTYP", "214"}, {"TSTCFN", "itv"}, {"CLSSPD", 53.0}, {"IMPANG", 90}},
              {Vehicle(1, 53), Vehicle(2, 0), Vehicle(3, 0)}, Barrier("D", "MDB")),
         t214 + "2 vehicle records are required!\nA barrier record should not be included in 214 test.\n"},
        {"214 numbered 1 and 3, wrong make, crab and speed", Verify214Test,
         Side214(53, {Vehicle(1, 52.8, 0, {{"MAKE", "71"}}), Vehicle(3, 0)}),
         t214 + "Vehicle one make should equal 32 the code for ZORVA\nCode: 71 is invalid.\n"
                "Vehicle one crabbed angle should equal 27 not 0\n"
                "Vehicle speed must equal the test closing speed\nInvalid: Vehicle Speed: 52.8 - Closing Speed: 53\n"
                "No Vehicle records entry has Vehicle Number equal to 2\n"},
        {"214 without vehicle one, moving vehicle two, VTV from 180", Verify214Test,
         MakeTest({{"TSTTYP", "214"}, {"TSTCFN", "VTV"}, {"CLSSPD", 53.0}, {"IMPANG", 180}}, {Vehicle(2, 5), Vehicle(4, 0)}),
         t214 + "Test Configuration must have equal ITV\n"
                "Correct Impact Angles: 90 and 270\nAn invalid Impact Angle: 180\n"
                "No Vehicle records entry has Vehicle Number equal to 1\n"
                "Vehicle two vehicle speed must be equal to zero\nInvalid Vehicle Speed: 5\n"},
        {"301 from behind at 45", Verify301Test,
         MakeTest({{"TSTTYP", "301"}, {"TSTCFN", "ITV"}, {"CLSSPD", 45.0}, {"IMPANG", 180}},
              {Vehicle(1, 45, 0, {{"MAKE", "32"}}), Vehicle(2, 0)}),
         t301 + "Closing speed range: 46 to 49\nAn improper closing speed: 45\n"},
        {"301 crabbed, with a barrier", Verify301Test,
         MakeTest({{"TSTTYP", "301"}, {"TSTCFN", "ITV"}, {"CLSSPD", 48.0}, {"IMPANG", 0}},
              {Vehicle(1, 48, 27, {{"MAKE", "32"}}), Vehicle(2, 0)}, Barrier("D", "MDB")),
         t301 + "Correct Impact Angles: 90, 180 and 270\nAn invalid Impact Angle: 0\n"
                "Vehicle one crabbed angle should equal 0 not 27\n"
                "A barrier record should not be included in 301 test.\n"},
    });
}

TEST(TestTypeRulesTest, Frontal208SledAndBarrier)
{
    const std::string tb = "Verify -- 208 Barrier Test: \n";
    const auto b208 = [](double closing, std::initializer_list<std::shared_ptr<yq::veh::CVehicle>> vehicles,
                         const std::shared_ptr<yq::veh::CBarrier>& barrier) {
        return MakeTest({{"TSTTYP", "208"}, {"TSTCFN", "VTB"}, {"CLSSPD", closing}}, vehicles, barrier);
    };
    // The text names the nominal speeds, but the rows also accept 50 (48 + 2) and 58 (56 + 2);
    // 50.5 is refused, being 2.5 above 48 and 5.5 below 56.
    const std::string speeds = "Acceptable closing speeds: 40, 48, or 56 kph\n";
    // Without a vehicle record the barrier rules stop after one line, and the missing barrier is
    // not reported. Otherwise they go on: with only vehicle 2, its speed 40 and crab angle 5 are
    // passed over but the barrier is checked, and with two vehicles the count is reported and
    // vehicle one is still compared, unlike in the 214 rules. The shapes allowed depend on BARRIG,
    // where a lower-case d counts as D. Angles 30 and 330 are accepted, 31 and 329 refused.
    Check({
        {"sled clean", Verify208SledTest, MakeTest({{"TSTCFN", "SLB"}, {"CLSSPD", 48.0}}, {Vehicle(1, 0)}), ""},
        {"sled with two vehicles and a barrier", Verify208SledTest,
         MakeTest({{"TSTCFN", "SLB"}}, {Vehicle(1, 0), Vehicle(2, 0)}, Barrier("R", "FLB")),
         "Verify -- 208 Sled Test: \nOnly one vehicle records is allowed.\n"
         "A barrier record should not be included in 208 Sled test.\n"},
        {"barrier at 50", Verify208BarrierTest, b208(50, {Vehicle(1, 50)}, Barrier("R", "FLB")), ""},
        {"barrier at 38 and 58", Verify208BarrierTest, b208(58, {Vehicle(1, 58)}, Barrier("R", "LCB", 30)), ""},
        {"barrier at 50.5", Verify208BarrierTest, b208(50.5, {Vehicle(1, 50.5)}, Barrier("R", "FLB")),
         tb + "Improper closing speed: 50.5 for 208 barrier test.  \n" + speeds},
        {"barrier without vehicles or barrier", Verify208BarrierTest, b208(48, {}, nullptr),
         tb + "Vehicle record is missing.\n"},
        {"barrier, only vehicle 2, rigid EOL at 329", Verify208BarrierTest,
         b208(48, {Vehicle(2, 40, 5)}, Barrier("R", "EOL", 329)),
         tb + "No vehicle records is not labeles as vehicle one.\n"
              "A 208 Rigid Barrier, BARRIG equal to R\n"
              "Barrier Shape should be: LCB, FLB, Inconsistent Barrier Shape: EOL\n"
              "Barrier Angle should be 0 to 30 or 330 to 360\nInvalied Barrier Angle: 329\n"},
        {"barrier, two vehicles, speed and crab, deformable FLB at 31", Verify208BarrierTest,
         b208(48, {Vehicle(1, 47.5, 3), Vehicle(2, 0)}, Barrier("d", "FLB", 31)),
         tb + "Only have 1 vehicle records is allowed.\n"
              "Closing speed must equal vehicle speed.\nClosing speed: 48 does not equal vehicle speed: 47.5\n"
              "Crabbed angle should equal 0 not 3\n"
              "a 208 Deformable Barrier, BARRIG = D, Barrier Shape should be: EOL, US1, or US2\n"
              "Inconsistent Barrier Shape: FLB\n"
              "Barrier Angle should be 0 to 30 or 330 to 360\nInvalied Barrier Angle: 31\n"},
        {"barrier: deformable US2 at 330, no barrier record named", Verify208BarrierTest,
         b208(40, {Vehicle(1, 40)}, Barrier("D", "us2", 330)), ""},
        {"VTB test without barrier", Verify208BarrierTest, b208(56, {Vehicle(1, 56)}, nullptr),
         tb + "208 barrier tests should include a Barrier Record.\n"},
    });
}

TEST(TestTypeRulesTest, NcapFrontalPoleAndMovingBarrier)
{
    const std::string tf = "Verify -- NCAP Frontal Barrier Test: \n";
    // Apart from the row that calls the pole rules directly, pole and MDB tests both go through
    // VerifyLateralNcapTest, so the heading in the expected text also shows which rule set was
    // chosen.
    const std::string tp = "Verify -- Lateral NCAP Pole Test: \n";
    const std::string tm = "Verify -- Lateral NCAP MDB Test: \n";
    // The barrier defaults to none because the MDB rules want none; a row passes one just to get
    // the finding. The configuration is fixed to ITV, so the VTI row builds its test itself.
    const auto mdb = [](double closing, int angle, std::initializer_list<std::shared_ptr<yq::veh::CVehicle>> vehicles,
                        const std::shared_ptr<yq::veh::CBarrier>& barrier = nullptr) {
        return MakeTest({{"TSTTYP", "NCA"}, {"TSTCFN", "ITV"}, {"CLSSPD", closing}, {"IMPANG", angle}}, vehicles, barrier);
    };
    // The lateral function chooses by configuration: VTP, in upper or lower case, gets the pole
    // rules, while VTI falls to the MDB rules and is reported there as not ITV. The frontal limits
    // 54 and 59 are accepted, and those two rows leave TSTCFN unset without a configuration
    // finding. A vehicle speed 0.15 off the closing speed is already a finding, written with two
    // decimals: 31.35 against 31.20. A barrier is accepted in a pole test and reported in an MDB
    // test.
    Check({
        {"frontal clean", VerifyNcapFrontalTest,
         MakeTest({{"TSTCFN", "VTB"}, {"CLSSPD", 56.0}}, {Vehicle(1, 56)}, Barrier("R", "134")), ""},
        {"frontal: VTV at 60, crabbed, deformable shape and angle", VerifyNcapFrontalTest,
         MakeTest({{"TSTCFN", "VTV"}, {"CLSSPD", 60.0}}, {Vehicle(1, 60, 15)}, Barrier("D", "US1", 30)),
         tf + "Test Configuration must have equal VTB.\n"
              "Closing speed range: 54 to 59\nAn invalid closing speed: 60\n"
              "Improper Crabbed Angle: 15\nVehicle one crabbed angle should be equal to 0\n"
              "A Rigid barrier should be equal to R and not D\n"
              "Barrier Shape should be LCB, FLB, 128,or 134 and not US1.\n"
              "Improper Barrier Angle: 30 \nBarrier Angle should be equal to 0\n"},
        {"frontal without vehicles and barrier", VerifyNcapFrontalTest, MakeTest({{"CLSSPD", 54.0}}, {}),
         tf + "Vehicle record is missing.\nBarrier record should be included.\n"},
        {"frontal: vehicle 2 only", VerifyNcapFrontalTest,
         MakeTest({{"CLSSPD", 59.0}}, {Vehicle(2, 59)}, Barrier("R", "FLB")),
         tf + "No vehicle records has an entry with vehicle number equal to 1\n"},
        {"pole written vtp runs the pole rules only", VerifyLateralNcapTest,
         MakeTest({{"TSTCFN", "vtp"}, {"CLSSPD", 32.0}, {"IMPANG", 270}}, {Vehicle(1, 32, 75)}), ""},
        {"pole at 31.2 from 0, crab 90, speed off by 0.15", VerifyLateralNcapTest,
         MakeTest({{"TSTCFN", "VTP"}, {"CLSSPD", 31.2}, {"IMPANG", 0}}, {Vehicle(1, 31.35, 90)}, Barrier("R", "POL")),
         tp + "Closing speed range: 31.3 to 33.1\nAn invalid closing speed: 31.2\n"
              "Correct Impact Angles: 90 or 270\nAn invalid Impact Angle: 0\n"
              "Side Pole Test must have vehicle one crabbed angle equal 285 or 75 not 90\n"
              "Vehicle one vehicle speed: 31.35 must equal the test closing speed: 31.20\n"},
        {"pole with two vehicles", VerifyLateralPoleTest,
         MakeTest({{"TSTCFN", "VTP"}, {"CLSSPD", 32.0}, {"IMPANG", 90}}, {Vehicle(1, 32, 285), Vehicle(2, 0)}),
         tp + "1 Vehicle record is required.\n"},
        {"MDB clean", VerifyLateralNcapTest, mdb(62, 270, {Vehicle(1, 62, 27, {{"MAKE", "32"}}), Vehicle(2, 0)}), ""},
        {"MDB speed off by 0.15, make, crab, moving vehicle two, barrier", VerifyLateralNcapTest,
         mdb(62, 90, {Vehicle(1, 62.15, 0, {{"MAKE", "71"}}), Vehicle(2, 1.5)}, Barrier("D", "MDB")),
         tm + "NCAP Side MDB Test must have vehicle one make should equal 32 the code for ZORVA\nCode: 71 is invalid.\n"
              "NCAP Side MDB Test must have vehicle one crabbed angle equal 27 and not 0\n"
              "Vehicle one vehicle speed: 62.15 must equal the test closing speed: 62.00\n"
              "Vehicle two vehicle speed must be equal to 0 and not 1.5.\n"
              "Barrier record should not be included.\n"},
        {"MDB: VTI at 59 from 45 with one vehicle", VerifyLateralNcapTest,
         MakeTest({{"TSTTYP", "NCA"}, {"TSTCFN", "VTI"}, {"CLSSPD", 59.0}, {"IMPANG", 45}}, {Vehicle(1, 59)}),
         tm + "Test Configuration must have equal ITV.\n"
              "Closing speed range: 60 to 63\nAn invalid closing speed: 59\n"
              "Correct Impact Angles: 90 or 270\nAn invalid Impact Angle: 45\n"
              "2 Vehicle records are required.\n"},
        {"MDB numbered 2 and 3", VerifyLateralNcapTest, mdb(61, 270, {Vehicle(2, 0), Vehicle(3, 61)}),
         tm + "No vehicle records has an entry with vehicle number equal to 1\n"},
    });
}

TEST(ConfigurationRulesTest, BarrierAndVehiclePresence)
{
    struct SPresence {
        const char* configuration;
        bool barrier;
        bool vehicles;
        std::string lines;
    };
    // For the barrier the known codes fall into three kinds: VTB and ITB require one, VTV and SWG
    // must not have one, and ITV and VTP accept one without a finding. SWG also needs no vehicle,
    // and the unknown code XYZ raises nothing. A code in lower case is matched and written in
    // upper case, itb as (ITB).
    const SPresence cases[] = {
        {"VTB", false, true, "Barrier Information is required for a VEHICLE INTO BARRIER (VTB) test.\n"},
        {"itb", false, true, "Barrier Information is required for a IMPACTOR INTO BARRIER (ITB) test.\n"},
        {"VTB", true, true, ""},
        {"VTV", true, true,
         "Barrier Information - Type: R was found for a test, which does not require a barrier.\n"
         "Test Configuration: VEHICLE INTO VEHICLE (VTV)\n"},
        {"vtv", true, true,
         "Barrier Information - Type: R was found for a test, which does not require a barrier.\n"
         "Test Configuration: VEHICLE INTO VEHICLE (VTV)\n"},
        {"SWG", true, false,
         "Barrier Information - Type: R was found for a test, which does not require a barrier.\n"
         "Test Configuration: SIGNAL WVFRM  GENERATOR TEST (SWG)\n"},
        {"ITV", true, true, ""},
        {"VTP", true, true, ""},
        {"ITV", false, false, "Vehicle Information is required for a IMPACTOR INTO VEHICLE (ITV) test.\n"},
        {"SAF", false, false, "Vehicle Information is required for a STATIC AIR BAG TEST FRONT (SAF) test.\n"},
        {"ROL", false, false, "Vehicle Information is required for a ROLLOVER (ROL) test.\n"},
        {"VTB", false, false,
         "Barrier Information is required for a VEHICLE INTO BARRIER (VTB) test.\n"
         "Vehicle Information is required for a VEHICLE INTO BARRIER (VTB) test.\n"},
        {"SWG", false, false, ""},
        {"XYZ", true, false, ""},
    };
    for (const SPresence& c : cases) {
        // VTB, ITV and SWG occur in several rows, so the flags are part of the trace to tell them
        // apart.
        SCOPED_TRACE(std::string(c.configuration) + (c.barrier ? " barrier" : "") + (c.vehicles ? " vehicles" : ""));
        const auto test = c.vehicles ? MakeTest({{"TSTCFN", c.configuration}}, {Vehicle(1, 0)}, nullptr)
                                     : MakeTest({{"TSTCFN", c.configuration}}, {});
        // The barrier is added after the test is built, so the flag works the same with and
        // without vehicles. Its rigidity R is what the findings quote as the type.
        if (c.barrier)
            test->SetBarrier(Barrier("R", "FLB"));
        std::ostringstream out;
        // Both rules write to one stream, so their order counts: the VTB row with neither barrier
        // nor vehicles expects the barrier line first.
        VerifyBarrierPresence(*test, out);
        VerifyVehiclePresence(*test, out);
        EXPECT_EQ(out.str(), c.lines);
    }
}

} // namespace

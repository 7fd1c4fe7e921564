// The report header and the groups of the verification: sections, titles, empty-list texts, the test record dispatch, and a test without its test record.
#include "DB APP/Hostrel/rules/Verification.h"

#include "DB APP/Hostrel/rules/tests/Records.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace hostrel;
using hostrel::test::Barrier;
using hostrel::test::Record;
using hostrel::test::MakeTest;
using hostrel::test::Vehicle;
using testing::ElementsAre;

// Ties the occupant to its vehicle by VEHNO alone. The vehicle need not be in the test, which is
// how a case below gets an occupant of vehicle 3 into a test that holds only vehicles 1 and 2.
std::shared_ptr<yq::veh::COccupant> Occupant(int vehicle, const char* location, const char* type)
{
    return Record<yq::veh::COccupant>({{"VEHNO", vehicle}, {"OCCLOC", location}, {"OCCTYP", type}});
}

// A restraint names its occupant by VEHNO and OCCLOC together, so both must match an occupant of
// the test. RSTNO takes no part in that match; it is the number the report lines print.
std::shared_ptr<yq::veh::CRestraint> Restraint(int vehicle, const char* location, int number, const char* type,
                                                const char* deploy)
{
    return Record<yq::veh::CRestraint>(
        {{"VEHNO", vehicle}, {"OCCLOC", location}, {"RSTNO", number}, {"RSTTYP", type}, {"DEPLOY", deploy}});
}

// The texts one group appends; these groups answer true whatever they append.
template <class Group>
std::vector<std::string> Texts(const std::shared_ptr<yq::CVehicleTest>& test, Group group)
{
    // A new object for each call, so the texts of one case cannot run into those of the next. The
    // group is a pointer to a member function, and one helper therefore serves the occupant,
    // restraint, vehicle and test record groups.
    CVerification verification(test);
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. A
    // wrong answer is recorded here and the caller still compares the texts.
    EXPECT_TRUE((verification.*group)());
    return verification.GetReportTexts();
}

// The header goes by the first thing that is known: the test number, then the reference, then a
// general title. The number is padded with zeros to five digits, so 42 prints as 00042, and 99999
// with the reference "R-1" shows that the number wins over the reference.
TEST(VerificationTest, ReportHeader)
{
    struct SCase {
        int number;
        const char* reference;
        const char* header;
    };
    const SCase cases[] = {
        {42, "", "Hostrel - Verify Test Number: 00042\n\n"},
        {99999, "R-1", "Hostrel - Verify Test Number: 99999\n\n"},
        {0, "ABC", "Hostrel - Verify Test Reference Number: ABC\n\n"},
        {0, "", "Hostrel - Verify A Vehicle Test\n\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.header);
        auto test = MakeTest({{"TSTREF", c.reference}}, {});
        // Zero in the table stands for a test number that was never set, so the setter is left out
        // for it instead of being called with 0.
        if (c.number != 0)
            test->SetTestNumber(c.number);
        EXPECT_EQ(CVerification(test).BuildReportHeader(), c.header);
    }
    // This test has no test record at all, unlike the cases above, where one exists with an empty
    // reference. The header must still come out as the general title and must not throw.
    EXPECT_EQ(CVerification(std::make_shared<yq::CVehicleTest>()).BuildReportHeader(),
              "Hostrel - Verify A Vehicle Test\n\n");
}

// The impact angle decides which dummies are wrong. At 90 and 270 the frontal and pedestrian types
// are reported, at 0 the side impact types, and at 180 neither H3 nor WS draws a finding.
TEST(VerificationTest, OccupantDummyTypesByImpactAngleAndTheirVehicles)
{
    const std::string title = "Verify - Occupant Record(s): \n";
    struct SCase {
        int angle;
        const char* type;
        std::string finding;
    };
    // Types are matched without regard to case but printed as recorded: "h3" at 270 is found as a
    // frontal dummy and appears as h3. HP is reported at 90 yet passes at 0, so the pedestrian
    // rule works in one direction only. E2 at 270 is a side dummy in a side test and passes.
    const SCase cases[] = {
        {270, "h3", "Verify - Occupant Type: h3 for Vehicle Number: 1 at Occupant Location: 01\n"
                    "Frontal dummy was used in a side impact test\n"},
        {90, "TR", "Verify - Occupant Type: TR for Vehicle Number: 1 at Occupant Location: 01\n"
                   "Frontal dummy was used in a side impact test\n"},
        {90, "HP", "Verify - Occupant Type: HP for Vehicle Number: 1 at Occupant Location: 01\n"
                   "Pedestrian dummy was used in a side impact test\n"},
        {0, "es", "Verify - Occupant Type: es for Vehicle Number: 1 at Occupant Location: 01\n"
                  "Side Impact dummy was used in a frontal test\n"},
        {0, "HP", ""},
        {0, "H3", ""},
        {270, "E2", ""},
        {180, "H3", ""},
        {180, "WS", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.angle) + " " + c.type);
        auto test = MakeTest({{"IMPANG", c.angle}}, {Vehicle(1, 0)});
        test->AddOccupant(Occupant(1, "01", c.type));
        const auto texts = Texts(test, &CVerification::VerifyOccupantRecords);
        // A group without findings appends nothing, not even its title. With findings, the title,
        // the lines and one closing newline form a single text, so the list has exactly one
        // element.
        if (c.finding.empty())
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_THAT(texts, ElementsAre(title + c.finding + "\n"));
    }
    // The vehicle lookups come after every type finding.
    auto test = MakeTest({{"IMPANG", 90}}, {Vehicle(1, 0), Vehicle(2, 0)});
    // Vehicle 3 is not in the test, so this occupant earns two findings: its type at once and its
    // vehicle number at the end. The second occupant belongs to vehicle 1 and earns only the type
    // finding. If the lookup were done in the same pass as the types, the vehicle line would land
    // between the two type findings and the comparison would fail.
    test->AddOccupant(Occupant(3, "01", "H3"));
    test->AddOccupant(Occupant(1, "03", "HT"));
    EXPECT_THAT(Texts(test, &CVerification::VerifyOccupantRecords),
                ElementsAre(title +
                            "Verify - Occupant Type: H3 for Vehicle Number: 3 at Occupant Location: 01\n"
                            "Frontal dummy was used in a side impact test\n"
                            "Verify - Occupant Type: HT for Vehicle Number: 1 at Occupant Location: 03\n"
                            "Frontal dummy was used in a side impact test\n"
                            "Occupant Type: H3, Occupant Location: 01, has invalid vehicle number\n\n"));
    // With no occupants the group appends its own text without the title, and it does not need
    // vehicles or an impact angle to do so.
    EXPECT_THAT(Texts(MakeTest({}, {}), &CVerification::VerifyOccupantRecords),
                ElementsAre("No Occupant Record Entries Found.\n\n"));
}

// The cases pin down what counts as a belt: a type of exactly three characters other than ABG and
// KNE. "2P" and "NONE" pass with DEPLOY set to YES because they have two and four characters.
TEST(VerificationTest, RestraintOccupantsAndDeployedBelts)
{
    const std::string title = "Verify - Restraint Record(s): \n";
    // The end of the deployment finding, the same for each belt. The cases put the location, the
    // number and the type in front of it.
    const std::string deployed = " is coded as deployed. \n"
                                 "The deployment is not applicable for a belt; DEPLOY should be 'NA'.\n";
    struct SCase {
        const char* name;
        std::shared_ptr<yq::veh::CRestraint> restraint;
        std::string lines;
    };
    // Both comparisons here depend on case, unlike the dummy types above. A DEPLOY of "na" is not
    // "NA" and is reported, and the type "abg" is not ABG, so it is treated as a belt. Making
    // either one ignore case would break these expectations.
    const SCase cases[] = {
        {"belt NA", Restraint(1, "01", 1, "3PT", "NA"), ""},
        {"belt na", Restraint(1, "01", 1, "3PT", "na"),
         "Occupant Location: 01, Restraint Number: 1 type 3PT" + deployed},
        {"belt YES", Restraint(1, "01", 2, "LAP", "YES"),
         "Occupant Location: 01, Restraint Number: 2 type LAP" + deployed},
        {"air bag", Restraint(1, "01", 3, "ABG", "DT"), ""},
        {"knee bag", Restraint(1, "01", 3, "KNE", "DT"), ""},
        {"four characters", Restraint(1, "01", 4, "NONE", "YES"), ""},
        {"two characters", Restraint(1, "01", 4, "2P", "YES"), ""},
        {"air bag in lower case is three characters", Restraint(1, "01", 5, "abg", "DT"),
         "Occupant Location: 01, Restraint Number: 5 type abg" + deployed},
        {"missing occupant and deployed belt", Restraint(2, "03", 6, "3PT", "YES"),
         "Restraint Number: 6 has Occupant Location / Vehicle Number that is not in Occupant Table - 03 / 2\n"
         "Occupant Location: 03, Restraint Number: 6 type 3PT" + deployed},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto test = MakeTest({}, {Vehicle(1, 0)});
        // The only occupant sits in vehicle 1 at location 01. Of the restraints in the table, only
        // the one for vehicle 2 at location 03 has no match; it shows that a missing occupant does
        // not end the checks, since the deployment line follows the lookup line.
        test->AddOccupant(Occupant(1, "01", "H3"));
        test->AddRestraint(c.restraint);
        const auto texts = Texts(test, &CVerification::VerifyRestraintRecords);
        if (c.lines.empty())
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_THAT(texts, ElementsAre(title + c.lines + "\n"));
    }
    // No restraints gives the text for an empty list, even though the test has no occupants to
    // look up either.
    EXPECT_THAT(Texts(MakeTest({}, {}), &CVerification::VerifyRestraintRecords),
                ElementsAre("No Restraint Record Entries Found.\n\n"));
}

// Covers the findings under a vehicle's own heading and those about the set of vehicles, such as
// their count, numbering and speeds against the closing speed. The expected strings also fix the
// order of the lines, so moving a check inside the group shows up here.
TEST(VerificationTest, VehicleRecords)
{
    // This title ends with a blank line, whereas the titles of the occupant, restraint and test
    // record groups end with a single newline.
    const std::string title = "Verify - Vehicle Records\n\n";
    // One vehicle into a barrier: its speed has to equal the closing speed. With 56 against 56.3
    // two rules report the same difference, the one for this configuration with the numbers in
    // short form and the one for a single vehicle with two decimals.
    const auto vtb = [](double closing, std::initializer_list<std::shared_ptr<yq::veh::CVehicle>> vehicles) {
        return MakeTest({{"TSTCFN", "VTB"}, {"CLSSPD", closing}}, vehicles);
    };
    // Two vehicles: the closing speed is compared with the sum of the speeds without their signs.
    // For 50 and -8 the sum is 58, so 59 is accepted with a difference of 1 and 59.5 is reported
    // with a difference of 1.5. When both vehicles are crabbed the sum is not held against the
    // closing speed, so 80 against 58 passes.
    const auto vtv = [](double closing, std::initializer_list<std::shared_ptr<yq::veh::CVehicle>> vehicles) {
        return MakeTest({{"TSTCFN", "VTV"}, {"CLSSPD", closing}}, vehicles);
    };
    // Each case carries a finished test, because the cases differ in configuration, closing speed
    // and number of vehicles as well as in single fields.
    struct SCase {
        const char* name;
        std::shared_ptr<yq::CVehicleTest> test;
        // The text between the title and the closing newline; empty means that the group must
        // append nothing.
        std::string lines;
    };
    // Range limits are themselves allowed: width 1000 and length 6000 pass, while 999, 3001, 1999
    // and 6001 are reported. A length or width of 0 gets no range line, but the wheelbase rule
    // still fires for 0 and 0 because it compares with >=. The VIN and measurement findings are
    // written under the heading of their vehicle, so that heading appears only once.
    const SCase cases[] = {
        {"clean", vtb(56, {Vehicle(1, 56)}), ""},
        {"VTB speeds in both forms", vtb(56.3, {Vehicle(1, 56)}),
         "Verify - Vehicle number: 1\nVTB / ITB test should have Vehicle Speed: 56 == Test Closing Speed: 56.3\n"
         "There is only 1 vehicle and the vehicle speed: 56.00 does not match the closing speed: 56.30\n"},
        {"one vehicle numbered 2, codes 99, lengths 0", vtb(50, {Vehicle(2, 50, 0, {{"MAKE", "99"}, {"MODEL", "99"},
                                                                                    {"VEHLEN", 0}, {"WHLBAS", 0},
                                                                                    {"VEHWID", 0}})}),
         "There is only 1 vehicle record and the vehicle number is not 1.\n"
         "Verify - Vehicle number: 2\n"
         "Vehicle Make is listed as 99 the code for OTHER, please correct!\n"
         "Vehicle Model is listed as 99 the code for OTHER, please correct!\n"
         "Wheelbase (0 mm) >= Vehicle length (0 mm).\n\n"},
        {"width and length bounds", vtb(50, {Vehicle(1, 50, 0, {{"VEHWID", 1000}, {"VEHLEN", 6000}})}), ""},
        {"width 999 and length 6001", vtb(50, {Vehicle(1, 50, 0, {{"VEHWID", 999}, {"VEHLEN", 6001}})}),
         "Verify - Vehicle number: 1\n"
         "Please check vehicle width (999 mm) is out of normal range (1000 - 3000).\n"
         "Please check vehicle length (6001 mm) is out of normal range (2000 - 6000).\n\n"},
        {"width 3001, length 1999", vtb(50, {Vehicle(1, 50, 0, {{"VEHWID", 3001}, {"VEHLEN", 1999}, {"WHLBAS", 1500}})}),
         "Verify - Vehicle number: 1\n"
         "Please check vehicle width (3001 mm) is out of normal range (1000 - 3000).\n"
         "Please check vehicle length (1999 mm) is out of normal range (2000 - 6000).\n\n"},
        {"VTB with two vehicles, the first standing", vtb(50, {Vehicle(1, 0, 5), Vehicle(2, 50, 5)}),
         "2 vehicle tests should list the stationary vehicle as vehicle number 2.\n"
         "VTB / ITB tests should have 1 vehicle record\n"},
        {"VTV 50 and -8 at 59.5", vtv(59.5, {Vehicle(1, 50), Vehicle(2, -8)}),
         "VTV/ITV/VTI/ITI tests should have test closing speed = vehicle one vehicle speed + vehicle two vehicle speed.\n"
         "Closing Speed: 59.50 does not equal (58.00 = Vehicle One: 50.00 + Vehicle Two: 8.00)\n"},
        {"VTV 50 and -8 at 59", vtv(59, {Vehicle(1, 50), Vehicle(2, -8)}), ""},
        {"VTV both crabbed", vtv(80, {Vehicle(1, 50, 10), Vehicle(2, 8, 5)}), ""},
        {"VTV numbered 2 and 3", vtv(58, {Vehicle(2, 50), Vehicle(3, 8)}), "2 vehicle in the record vehicle 1 was not found.\n"},
        {"VTV with one vehicle", vtv(50, {Vehicle(1, 50)}), "VTV/ITV/VTI/ITI tests should have 2 vehicle records.\n"},
        {"sled standing at 48", MakeTest({{"TSTCFN", "SLB"}, {"CLSSPD", 48.0}}, {Vehicle(1, 0)}),
         "There is only 1 vehicle and the vehicle speed: 0.00 does not match the closing speed: 48.00\n"},
        {"sled moving without closing speed", MakeTest({{"TSTCFN", "slb"}, {"CLSSPD", 0.0}}, {Vehicle(1, 12.5)}),
         "208 Sled tests should have Closing Speed = peak Velocity, Vehicle Speed == 0\n"
         "208 Sled tests should have Vehicle Speed = 0.0 Vehicle Speed: 12.50\n"
         "There is only 1 vehicle and the vehicle speed: 12.50 does not match the closing speed: 0.00\n"},
        {"sled with two vehicles", MakeTest({{"TSTCFN", "SLB"}, {"CLSSPD", 48.0}}, {Vehicle(1, 0), Vehicle(2, 0)}),
         "2 vehicle tests should list the stationary vehicle as vehicle number 2.\n"
         "208 Sled Tests should have only 1 vehicle\n"},
        {"VIN and measurements under the vehicle", vtb(50, {Vehicle(1, 50, 0, {{"VIN", "1M8GDM9A1KP042788"},
                                                                                 {"BX3", 9999}, {"AX3", 10000}})}),
         "Verify - Vehicle number: 1\n"
         "Checked VIN: 1M8GDM9A1KP042788\nVIN does not have a valid checksum, please correct!\n"
         "\nValid - Pretest Vehicle Measurement Data\nValid Range: 0 to 9999 measurement in millimeters.\n"
         "Questionable: Rear Surface of Vehicle to Firewall (BX3) = 9999\n"
         "\nVerify - Post-test Vehicle Measurement Data - \n"
         "Has questionable test measurement position(s) with the (AX series).\n"
         "Rear Surface of Vehicle to Firewall\nBefore X-Axis (BX3) 9999 and After X-Axis (AX3) 10000\n\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = Texts(c.test, &CVerification::VerifyVehicleRecords);
        // The clean case depends on this branch: a lone title would make the list non-empty and
        // fail the test.
        if (c.lines.empty())
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_THAT(texts, ElementsAre(title + c.lines + "\n"));
    }
    // The empty list is answered before any rule about the number of vehicles, so no configuration
    // finding appears beside this text.
    EXPECT_THAT(Texts(MakeTest({}, {}), &CVerification::VerifyVehicleRecords),
                ElementsAre("No Vehicle Record Entries Found.\n\n"));
}

// The test type selects a set of rules, and the impact angle and configuration select within it.
// The rules on required or unexpected barriers and vehicles follow for the configuration, whatever
// the type: type 216 has no rules of its own here and gets just those.
TEST(VerificationTest, TestRecordDispatchByTypeAndConfiguration)
{
    const std::string title = "Verify - Test Record: \n";
    struct SCase {
        const char* name;
        std::shared_ptr<yq::CVehicleTest> test;
        std::string lines;
    };
    // The speed of 61 shows which NCA rules ran: from 270 degrees it passes the lateral rules,
    // from 0 it lies outside the frontal range of 54 to 59. Lower case "nca" and "vtb" are
    // recognised like upper case. Where both kinds of rules find something, as in the 301 case,
    // the line of the type comes before the line of the configuration.
    const SCase cases[] = {
        {"nca from 270 runs the lateral rules", MakeTest({{"TSTTYP", "nca"}, {"TSTCFN", "ITV"}, {"IMPANG", 270}, {"CLSSPD", 61.0}},
                                                      {Vehicle(1, 61, 27, {{"MAKE", "32"}}), Vehicle(2, 0)}),
         ""},
        {"NCA from 0 runs the frontal rules", MakeTest({{"TSTTYP", "NCA"}, {"TSTCFN", "VTB"}, {"CLSSPD", 61.0}}, {Vehicle(1, 61)},
                                                   Barrier("R", "FLB")),
         "Verify -- NCAP Frontal Barrier Test: \nClosing speed range: 54 to 59\nAn invalid closing speed: 61\n"},
        {"CIN from 90 on a pole", MakeTest({{"TSTTYP", "CIN"}, {"TSTCFN", "VTP"}, {"IMPANG", 90}, {"CLSSPD", 40.0}},
                                       {Vehicle(1, 40, 75)}),
         "Verify -- Lateral NCAP Pole Test: \nClosing speed range: 31.3 to 33.1\nAn invalid closing speed: 40\n"},
        {"208 VTV", MakeTest({{"TSTTYP", "208"}, {"TSTCFN", "VTV"}}, {Vehicle(1, 0)}, Barrier("R", "FLB")),
         "Unknown Test Configuration for a 208 test - VTV\n"
         "Barrier Information - Type: R was found for a test, which does not require a barrier.\n"
         "Test Configuration: VEHICLE INTO VEHICLE (VTV)\n"},
        {"208 vtb without barrier", MakeTest({{"TSTTYP", "208"}, {"TSTCFN", "vtb"}, {"CLSSPD", 48.0}}, {Vehicle(1, 48)}),
         "Verify -- 208 Barrier Test: \n208 barrier tests should include a Barrier Record.\n"
         "Barrier Information is required for a VEHICLE INTO BARRIER (VTB) test.\n"},
        {"208 SLB", MakeTest({{"TSTTYP", "208"}, {"TSTCFN", "SLB"}}, {Vehicle(1, 0), Vehicle(2, 0)}),
         "Verify -- 208 Sled Test: \nOnly one vehicle records is allowed.\n"},
        {"214 with three vehicles", MakeTest({{"TSTTYP", "214"}, {"TSTCFN", "ITV"}, {"IMPANG", 90}, {"CLSSPD", 53.0}},
                                         {Vehicle(1, 53), Vehicle(2, 0), Vehicle(3, 0)}),
         "Verify -- 214 Test: \n2 vehicle records are required!\n"},
        {"301 without vehicles", MakeTest({{"TSTTYP", "301"}, {"TSTCFN", "ITV"}, {"IMPANG", 90}, {"CLSSPD", 48.0}}, {}),
         "Verify -- 301 Test: \n2 vehicle records are required!\n"
         "Vehicle Information is required for a IMPACTOR INTO VEHICLE (ITV) test.\n"},
        {"216 gets the configuration rules only", MakeTest({{"TSTTYP", "216"}, {"TSTCFN", "VTB"}}, {}),
         "Barrier Information is required for a VEHICLE INTO BARRIER (VTB) test.\n"
         "Vehicle Information is required for a VEHICLE INTO BARRIER (VTB) test.\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto texts = Texts(c.test, &CVerification::VerifyTestRecord);
        // An empty entry is a real expectation here too: the lateral case proves that a test that
        // satisfies its rules leaves no heading behind.
        if (c.lines.empty())
            EXPECT_TRUE(texts.empty());
        else
            EXPECT_THAT(texts, ElementsAre(title + c.lines + "\n"));
    }
}

// Runs all groups through Run, which fixes their order: header, test record, occupants,
// restraints, vehicles, instrumentation and then the criteria of the occupants.
TEST(VerificationTest, TheWholeReportInOrderAndATestWithoutItsTestRecord)
{
    // Speed, angle, configuration and barrier agree, so the test record and vehicle groups stay
    // silent. What remains is the header, two texts for empty lists and the instrumentation text:
    // four in all.
    auto test = MakeTest({{"TSTTYP", "NCA"}, {"TSTCFN", "VTB"}, {"CLSSPD", 56.0}, {"IMPANG", 0}}, {Vehicle(1, 56)},
                     Barrier("R", "FLB"));
    test->SetTestNumber(7);
    CVerification clean(test);
    EXPECT_THAT(clean.Run(), ElementsAre("Hostrel - Verify Test Number: 00007\n\n", "No Occupant Record Entries Found.\n\n",
                                         "No Restraint Record Entries Found.\n\n",
                                         "Verify - Instrumentation Record(s)\n"
                                         "Instrumentation Records must contain at least one record.\n"));
    // A second run replaces the texts.
    EXPECT_EQ(clean.Run().size(), 4u);

    // Without a test record every group still runs and tells what failed.
    auto broken = std::make_shared<yq::CVehicleTest>();
    // The vehicle and the occupant are needed to get past the empty-list answers; only then do
    // their groups reach for the missing test record. No restraint is added, so that group still
    // gives its usual text.
    broken->AddVehicle(Vehicle(1, 56));
    broken->AddOccupant(Occupant(1, "01", "H3"));
    CVerification verification(broken);
    // A failure stays inside its group: the title is kept, "Invalid Vehicle Test" takes the place
    // of the findings, and the next group goes on. The criteria come last in one text for the
    // occupant, each telling for itself why it has no result.
    EXPECT_THAT(verification.Run(),
                ElementsAre("Hostrel - Verify A Vehicle Test\n\n", "Verify - Test Record: \nInvalid Vehicle Test\n\n",
                            "Verify - Occupant Record(s): \nInvalid Vehicle Test\n\n",
                            "No Restraint Record Entries Found.\n\n",
                            "Verify - Vehicle Records\n\nInvalid Vehicle Test\n\n",
                            "Verify - Instrumentation Record(s)\n"
                            "Instrumentation Records must contain at least one record.\n",
                            // The occupant's criteria without channels and without an agent.
                            "\n\nVehicle Number: 1 Occupant Location: 01\n\n"
                            "\nHDCG requireds three valid signals.\n"
                            "\nCHST requireds three valid signals.\n"
                            "\nNo FMRR found in the test.\n"
                            "\nNo FMRL found in the test.\n"
                            "\nTTI error: Unknown\n"
                            "\nNo PVCN found in the test.\n"));
    // A null test is refused by the constructor, in contrast to a test without its test record,
    // which is accepted and reported.
    EXPECT_THROW(CVerification(nullptr), std::invalid_argument);
}

} // namespace

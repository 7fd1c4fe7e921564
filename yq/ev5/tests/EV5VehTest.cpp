// Vehicle tests as EV5 and EV5 Extension texts and files: round trips, the written lines, field positions, line ends.
#include "yq/ev5/EV5Veh.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/ev5/tests/VehicleSample.h"
#include "yq/model/PipeText.h"
#include "yq/signal/File.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using yq::test::ExpectCarried;
using yq::test::ExpectListCarried;
using yq::test::kChannelOnlyExtension;
using yq::test::NumberedLine;
using yq::test::ReadBack;
using yq::test::WithoutDate;
using yq::test::Written;

// Columns that only the Extension lines carry.
const std::set<std::string> kTestOnlyExtension = {"VERNO",   "TSTPRFD", "TSTTYPD", "TSTCFND", "TKSURFD",
                                                  "TKCONDD", "RECTYPD", "LINKD",   "MEASUR",  "MEASURD"};
// The columns for which a plain round trip is not expected to give the original back. The plain
// line has MAKE but no field for MAKED, so MAKED is empty after reading.
const std::set<std::string> kVehicleOnlyExtension = {"MAKED",   "MODELD",  "BODYD",   "ENGINED", "TRANSMD", "STRSEPD",
                                                     "COLMECD", "MODINDD", "BMPENGD", "SILENGD", "APLENGD"};
const std::set<std::string> kBarrierOnlyExtension = {"BARRIGD", "BARSHPD"};
const std::set<std::string> kOccupantOnlyExtension = {"OCCLOCD", "OCCTYPD", "OCCSEXD", "MTHCALD", "DUMSIZD", "SEPOSND",
                                                      "CNTRH1D", "CNTRH2D", "CNTRC1D", "CNTRC2D", "CNTRL1D", "CNTRL2D"};
const std::set<std::string> kRestraintOnlyExtension = {"OCCLOCD", "RSTTYPD", "RSTMNTD", "DEPLOYD"};

// Compares all sections of a read test with the original. Every record is expected to bear
// testNumber, which is the number the read was given or found and not necessarily that of the
// original. The extension flag picks which columns are excepted.
void ExpectTestCarried(const yq::CVehicleTest& read, const yq::CVehicleTest& original, int testNumber, bool extension)
{
    const std::set<std::string> none;
    // VERNO is excepted in both forms. A plain read gives "V5" even where the first field holds
    // something else.
    ExpectCarried(*read.GetTest(), *original.GetTest(), testNumber,
                  extension ? std::set<std::string>{"VERNO"} : kTestOnlyExtension);
    ExpectCarried(*read.GetBarrier(), *original.GetBarrier(), testNumber, extension ? none : kBarrierOnlyExtension);
    ExpectListCarried(read.GetVehicles(), original.GetVehicles(), testNumber, extension ? none : kVehicleOnlyExtension);
    ExpectListCarried(read.GetOccupants(), original.GetOccupants(), testNumber,
                      extension ? none : kOccupantOnlyExtension);
    ExpectListCarried(read.GetRestraints(), original.GetRestraints(), testNumber,
                      extension ? none : kRestraintOnlyExtension);
    ExpectListCarried(read.GetInstrumentationList(), original.GetInstrumentationList(), testNumber,
                      extension ? none : kChannelOnlyExtension);
    // The sample has two vehicles and three occupants. The counts of the read test must match the
    // lines that were read.
    EXPECT_EQ(read.GetVehicleCount(), 2);
    EXPECT_EQ(read.GetOccupantCount(), 3);
    EXPECT_EQ(read.GetTOTCRV(), static_cast<int>(original.GetInstrumentationList().size()));
}

TEST(EV5VehTest, RoundTripsCarryEveryColumnOfTheirLines)
{
    // At least five channels are needed, since a check below looks at index 4.
    const auto original = yq::test::SampleTest(5);
    {
        SCOPED_TRACE("plain");
        const std::string text = Written<yq::CEV5Veh>(original);
        // The plain lines carry no test number, so the 321 given to the read must turn up in the
        // records.
        ExpectTestCarried(*ReadBack<yq::CEV5Veh>(text, 321), *original, 321, false);
        // Without a test number of the caller the plain lines leave TSTNO at 0.
        EXPECT_EQ(ReadBack<yq::CEV5Veh>(text)->GetInstrumentationList()[4]->GetTestNumber(), 0);
        // Writing what was read must give the first text again. That also catches a column which
        // the comparison above excepts but the writer still puts out. The header date is left out,
        // as it depends on the day.
        EXPECT_EQ(WithoutDate(Written<yq::CEV5Veh>(ReadBack<yq::CEV5Veh>(text))), WithoutDate(text));
    }
    {
        SCOPED_TRACE("extension");
        const std::string text = Written<yq::CEV5VehExt>(original);
        // The test number of the test line counts when the caller gives none.
        ExpectTestCarried(*ReadBack<yq::CEV5VehExt>(text), *original, 4711, true);
        // The caller's 99 goes before the 4711 that the test line holds.
        ExpectTestCarried(*ReadBack<yq::CEV5VehExt>(text, 99), *original, 99, true);
        EXPECT_EQ(WithoutDate(Written<yq::CEV5VehExt>(ReadBack<yq::CEV5VehExt>(text))), WithoutDate(text));
    }
}

// A small test whose every line is written out here by hand.
std::shared_ptr<yq::CVehicleTest> SmallTest()
{
    // Columns not set here show their defaults in the expected lines; SENLOC, for one, is written
    // as 01.
    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTestNumber(4711);
    record->SetTITLE("Frontal 56");
    record->SetTSTOBJ("Objective");
    record->SetTSTDAT(yq::CEV5::CheckDate("05/MAR/2010"));
    record->SetTSTREF("4711-R");
    record->SetTSTTYP("NCAP");
    // Goes into the Extension line only; the plain line has TSTTYP without it.
    record->SetTSTTYPD("New Car");
    record->SetTEMP(21);
    record->SetCLSSPD(56.0);
    record->SetTSTCOM("Comment");
    test->SetTest(record);
    // Left as constructed: the expected barrier line "R|FLB|0|0|" consists of defaults alone, as
    // does the restraint line.
    test->SetBarrier(std::make_shared<yq::veh::CBarrier>());
    test->AddRestraint(std::make_shared<yq::veh::CRestraint>());
    auto channel = std::make_shared<yq::veh::CInstrumentation>();
    channel->SetVEHNO(1);
    channel->SetCURNO(7);
    channel->SetSENTYP("AC");
    channel->SetSENATT("SEBL");
    channel->SetAXIS("XG");
    channel->SetXUNITS("SEC");
    channel->SetYUNITS("G'S");
    channel->SetPREFIL(1650);
    // PREMAX and PREMIN are written by the Extension form, as 12.5 and -3, and have no place in
    // the plain line.
    channel->SetPREMAX(12.5);
    channel->SetPREMIN(-3);
    channel->SetINSMAN("Endevco");
    channel->SetCALDAT(yq::CEV5::CheckDate("01/FEB/2010"));
    channel->SetINSRAT(2000);
    channel->SetCHLMAX(100);
    channel->SetINIVEL(56.3);
    channel->SetNFP(-100);
    channel->SetNLP(3999);
    // Small enough to be written with an exponent, as 1e-05.
    channel->SetDELT(0.00001);
    channel->SetDASTAT("FL");
    channel->SetSCFCTR(1);
    channel->SetCHSTAT("OK");
    channel->SetXTYPE("TIME");
    channel->SetYTYPE("ACCELERATION");
    channel->SetSIGNALNAME("v04711_007.uds");
    test->AddInstrumentation(channel);
    return test;
}

// The texts are spelled out so that a change which the reader and the writer share, and which a
// round trip would not notice, still shows up here.
TEST(EV5VehTest, WritesTheLinesOfEachForm)
{
    // The 1 before the comment is the number of channels, taken from the list and not set by hand.
    // No VEHICLE or OCCUPANT marker appears, because those lists are empty.
    EXPECT_EQ(WithoutDate(Written<yq::CEV5Veh>(SmallTest())),
              "# Source: EV5\n"
              "----- EV5 -----\n"
              "----- TEST -----\n"
              "V5|Frontal 56|Objective|05/MAR/2010|OTH||4711-R|NCAP|VTB|UNK|UNK|21|DDA|UMB|56|0|0|0|1|Comment\n"
              "----- BARRIER -----\n"
              "R|FLB|0|0|\n"
              "----- RESTRAINT -----\n"
              "1|01|1|3PT|BP|NA|\n"
              "----- INSTRUMENTATION -----\n"
              "1|7|AC|01|SEBL|XG|SEC|G'S|1650|Endevco|01/FEB/2010|2000|100|56.3|-100|3999|1e-05|FL|OK|\n"
              "----- END -----\n");
    // The Extension line starts with the test number and has room for a second text after coded
    // columns, empty where unset: "NCAP|New Car|VTB||". The two zeros at its end count the
    // vehicles and the occupants.
    EXPECT_EQ(WithoutDate(Written<yq::CEV5VehExt>(SmallTest())),
              "# Source: EV5 Extension\n"
              "----- EV5 Extension -----\n"
              "----- TEST -----\n"
              "4711|V5|Frontal 56|Objective|05/MAR/2010|OTH|||4711-R|NCAP|New Car|VTB||UNK||UNK||21|DDA||UMB||56|0|0|0|"
              "MET||1|Comment|0|0\n"
              "----- BARRIER -----\n"
              "R||FLB||0|0|\n"
              "----- RESTRAINT -----\n"
              "1|01||1|3PT||BP||NA||\n"
              "----- INSTRUMENTATION -----\n"
              "1|7|AC||01||SEBL||XG||SEC||G'S||1650|12.5|-3|||Endevco|01/FEB/2010|2000|100|56.3|-100|3999|1e-05|FL||1|"
              "OK|||||TIME|ACCELERATION|||v04711_007.uds|||0|0|0\n"
              "----- END -----\n");
    const std::string plain = Written<yq::CEV5Veh>(SmallTest());
    // The header, which the comparisons above leave out the date of: the plain form sets it in
    // angle brackets, the Extension form does not.
    EXPECT_EQ(plain.substr(0, plain.find("----- EV5")), "# Source: EV5\n# Date: <" + yq::CEV5::GetDateText() + ">\n");
    const std::string extension = Written<yq::CEV5VehExt>(SmallTest());
    EXPECT_EQ(extension.substr(0, extension.find("----- EV5")),
              "# Source: EV5 Extension\n# Date: " + yq::CEV5::GetExtensionDateText() + "\n");

    // The stream writer gives the same text.
    yq::CEV5Veh file;
    file.SetTest(SmallTest());
    std::ostringstream out;
    file.WriteStream(out);
    EXPECT_EQ(out.str(), plain);
}

// 56 is written without a point or zeros, while 56.123456789 needs all eleven digits; a writer
// that stops at six would give 56.1235.
TEST(EV5VehTest, DoublesAreWrittenWithTheDigitsTheyNeed)
{
    auto test = SmallTest();
    for (const auto& [value, text] :
         {std::pair{56.0, "|56|"}, {48.5, "|48.5|"}, {0.0, "|0|"}, {56.123456789, "|56.123456789|"}}) {
        test->SetCLSSPD(value);
        EXPECT_NE(Written<yq::CEV5Veh>(test).find(text), std::string::npos) << text;
        // Exact equality is meant: the written digits must be enough to read the very same double
        // back.
        EXPECT_EQ(ReadBack<yq::CEV5Veh>(Written<yq::CEV5Veh>(test))->GetCLSSPD(), value);
    }
}

// A test line whose fields hold their own index, apart from the date in field 3, so that a
// getter's value tells which field it was read from.
const std::string kTestLine = NumberedLine(20, {{3, ""}});

// A vehicle line may come with or without CURBWT, and the number of its fields decides which. In
// the shorter plain line of 80 fields WHLBAS is field 11. In the longer one of 81, CURBWT is field
// 11 and everything from WHLBAS on moves up by one.
TEST(EV5VehTest, VehicleLinesOfBothLengths)
{
    struct Case {
        const char* name;
        bool extension;
        // The number of fields; a line has one pipe fewer.
        int fields;
        // The expected values, equal to the index of the field they come from. A curbWeight of 0
        // stands for a line without that field.
        int curbWeight, wheelBase, speed;
    };
    for (const Case& c : {Case{"plain, no CURBWT", false, 80, 0, 11, 40}, Case{"plain", false, 81, 11, 12, 41},
                          Case{"extension, no CURBWT", true, 91, 0, 16, 48}, Case{"extension", true, 92, 16, 17, 49}}) {
        SCOPED_TRACE(c.name);
        const std::string testLine = c.extension ? NumberedLine(32, {{4, ""}}) : kTestLine;
        // The second vehicle differs in its first field alone, which shows that both lines are
        // read into records of their own and in order.
        const std::string text = "----- TEST -----\n" + testLine + "\n----- VEHICLE -----\n" + NumberedLine(c.fields) +
                                 "\n" + NumberedLine(c.fields, {{0, "2"}}) + "\n";
        const auto test = c.extension ? ReadBack<yq::CEV5VehExt>(text) : ReadBack<yq::CEV5Veh>(text);
        ASSERT_EQ(test->GetVehicles().size(), 2u);
        const yq::veh::CVehicle& vehicle = *test->GetVehicles()[0];
        EXPECT_EQ(vehicle.GetVEHNO(), 0);
        EXPECT_EQ(vehicle.GetMAKE(), "1");
        EXPECT_EQ(vehicle.GetMAKED(), c.extension ? "2" : "");
        EXPECT_EQ(vehicle.GetCURBWT(), c.curbWeight);
        EXPECT_EQ(vehicle.GetWHLBAS(), c.wheelBase);
        EXPECT_EQ(vehicle.GetVEHSPD(), c.speed);
        // Counted from the end of the line, where the positions move with its length: 77 of 81
        // fields for AX21, and the last index, 80, for the comment.
        EXPECT_EQ(vehicle.GetAX21(), c.fields - 4);
        EXPECT_EQ(vehicle.GetVEHCOM(), std::to_string(c.fields - 1));
        EXPECT_EQ(test->GetVehicles()[1]->GetVEHNO(), 2);
        EXPECT_EQ(test->GetVehicleCount(), 2);
        // Written again, the line is the longer one, with CURBWT beside VEHTWT.
        const std::string again = c.extension ? Written<yq::CEV5VehExt>(test) : Written<yq::CEV5Veh>(test);
        // 14 is the length of the searched text with its line feed, so start is the first
        // character of the first vehicle line.
        const auto start = again.find("VEHICLE -----\n") + 14;
        std::vector<std::string_view> fields;
        // The result counts pipes, not fields: 80 for the 81 fields of the plain line. The fields
        // are views into the written text, which has to outlive them.
        EXPECT_EQ(yq::SplitPipeFields(std::string_view(again).substr(start, again.find('\n', start) - start), fields,
                                      std::string::npos),
                  c.extension ? 91u : 80u);
        // A line read without CURBWT comes back with a 0 in that place, and WHLBAS, read from
        // field 11, is now written in field 12.
        EXPECT_EQ(fields[c.extension ? 16 : 11], std::to_string(c.curbWeight));
        EXPECT_EQ(fields[c.extension ? 17 : 12], std::to_string(c.wheelBase));
    }
}

// Because the fields hold their own index, a column that slips by one place shows up as a value
// that is one off, and the failure names the field that was read by mistake.
TEST(EV5VehTest, FieldPositionsOfTheOtherSections)
{
    {
        SCOPED_TRACE("plain");
        // The channel line needs a real date in field 10. Field 1 is set to 5, so CURNO is
        // recognised by a value other than its index.
        const auto test = ReadBack<yq::CEV5Veh>(
            "----- TEST -----\n" + kTestLine + "\n" + "----- BARRIER -----\n" + NumberedLine(5) + "\n" +
            "----- OCCUPANT -----\n" + NumberedLine(44) + "\n" + "----- RESTRAINT -----\n" + NumberedLine(7) + "\n" +
            "----- INSTRUMENTATION -----\n" + NumberedLine(20, {{1, "5"}, {10, "01/FEB/2010"}}) + "\n");
        // Not taken from the line, whose first field holds 0.
        EXPECT_EQ(test->GetVERNO(), "V5");
        EXPECT_EQ(test->GetTITLE(), "1");
        EXPECT_EQ(test->GetTSTTYP(), "7");
        EXPECT_EQ(test->GetTEMP(), 11);
        EXPECT_EQ(test->GetCLSSPD(), 14.0);
        EXPECT_EQ(test->GetIMPPNT(), 17);
        EXPECT_EQ(test->GetTSTCOM(), "19");
        EXPECT_EQ(test->GetBarrier()->GetBARSHP(), "1");
        EXPECT_EQ(test->GetBarrier()->GetBARCOM(), "4");
        const yq::veh::COccupant& occupant = *test->GetOccupants()[0];
        EXPECT_EQ(occupant.GetOCCTYP(), "2");
        EXPECT_EQ(occupant.GetKB(), 24);
        EXPECT_EQ(occupant.GetSEPOSN(), "25");
        EXPECT_EQ(occupant.GetHIC(), 32);
        EXPECT_EQ(occupant.GetPELVG(), 42.0);
        EXPECT_EQ(occupant.GetOCCCOM(), "43");
        EXPECT_EQ(test->GetRestraints()[0]->GetRSTNO(), 2);
        EXPECT_EQ(test->GetRestraints()[0]->GetRSTCOM(), "6");
        const yq::veh::CInstrumentation& channel = *test->GetInstrumentationList()[0];
        EXPECT_EQ(channel.GetCURNO(), 5);
        EXPECT_EQ(channel.GetSENLOC(), "3");
        EXPECT_EQ(channel.GetPREFIL(), 8);
        // February, as tm months count from 0; the date itself was put into field 10.
        EXPECT_EQ(channel.GetCALDAT().tm_mon, 1);
        EXPECT_EQ(channel.GetDELT(), 16.0);
        EXPECT_EQ(channel.GetINSCOM(), "19");
        EXPECT_EQ(test->GetOccupantCount(), 1);
        // The test line holds 18 in this place, but the one channel line that was read counts.
        EXPECT_EQ(test->GetTOTCRV(), 1);
    }
    {
        SCOPED_TRACE("extension: what the empty fields hold is passed over");
        // The fields set to "x" are those the writer leaves empty between the used ones. An "x" is
        // no number, so a reader that tried to convert one would fail the whole read. Fields 20
        // and 41 are emptied because their index is no date, and field 40 gets a real one.
        const auto test = ReadBack<yq::CEV5VehExt>(
            "----- TEST -----\n" + NumberedLine(32, {{4, ""}}) + "\n" + "----- BARRIER -----\n" + NumberedLine(7) +
            "\n" + "----- OCCUPANT -----\n" +
            NumberedLine(64, {{45, "x"}, {47, "x"}, {49, "x"}, {51, "x"}, {53, "x"}, {55, "x"}, {60, "x"}, {62, "x"}}) +
            "\n" + "----- RESTRAINT -----\n" + NumberedLine(11) + "\n" + "----- INSTRUMENTATION -----\n" +
            NumberedLine(45, {{1, "5"},
                              {17, "x"},
                              {18, "x"},
                              {20, ""},
                              {33, "x"},
                              {34, "x"},
                              {37, "x"},
                              {38, "x"},
                              {40, "01/FEB/2010"},
                              {41, ""}}) +
            "\n");
        EXPECT_EQ(test->GetTestNumber(), 0);
        EXPECT_EQ(test->GetTSTPRFD(), "6");
        EXPECT_EQ(test->GetMEASUR(), "26");
        EXPECT_EQ(test->GetMEASURD(), "27");
        EXPECT_EQ(test->GetTSTCOM(), "29");
        EXPECT_EQ(test->GetBarrier()->GetBARSHPD(), "3");
        EXPECT_EQ(test->GetBarrier()->GetBARCOM(), "6");
        const yq::veh::COccupant& occupant = *test->GetOccupants()[0];
        // HIC is field 44 here but 32 in the plain line, so the two forms need position tables of
        // their own.
        EXPECT_EQ(occupant.GetHIC(), 44);
        EXPECT_EQ(occupant.GetT1(), 46.0);
        EXPECT_EQ(occupant.GetRFEM(), 54);
        EXPECT_EQ(occupant.GetCSI(), 56);
        EXPECT_EQ(occupant.GetTTI(), 59.0);
        EXPECT_EQ(occupant.GetPELVG(), 61.0);
        EXPECT_EQ(occupant.GetOCCCOM(), "63");
        EXPECT_EQ(test->GetRestraints()[0]->GetDEPLOYD(), "9");
        const yq::veh::CInstrumentation& channel = *test->GetInstrumentationList()[0];
        EXPECT_EQ(channel.GetPREMIN(), 16.0);
        EXPECT_EQ(channel.GetINSMAN(), "19");
        EXPECT_EQ(channel.GetSCFCTR(), 29.0);
        EXPECT_EQ(channel.GetINSCOM(), "32");
        EXPECT_EQ(channel.GetXTYPE(), "35");
        EXPECT_EQ(channel.GetYTYPE(), "36");
        EXPECT_EQ(channel.GetSIGNALNAME(), "39");
        EXPECT_EQ(channel.GetSIGCREDATE().tm_mon, 1);
        EXPECT_EQ(channel.GetBIASHISTORY(), 44.0);
        // The counts of the test line give way to the lines read after it.
        EXPECT_EQ(test->GetVehicleCount(), 30);
        EXPECT_EQ(test->GetOccupantCount(), 1);
        EXPECT_EQ(test->GetTOTCRV(), 1);
    }
}

// The caller's number comes first, then the field, else the number is 0. Unlike other int columns,
// a field that is no number does not fail the read: "12x" gives 0, neither 12 nor an error.
TEST(EV5VehTest, TestNumberOfTheExtensionTestLine)
{
    const std::string text = "----- TEST -----\n" + NumberedLine(32, {{0, "42"}, {4, ""}}) +
                             "\n----- OCCUPANT -----\n" + NumberedLine(64) + "\n";
    // The number of the test line is handed on to the records of the later sections, whose own
    // lines do not carry it.
    const auto fromLine = ReadBack<yq::CEV5VehExt>(text);
    EXPECT_EQ(fromLine->GetTestNumber(), 42);
    EXPECT_EQ(fromLine->GetOccupants()[0]->GetTestNumber(), 42);
    const auto fromCaller = ReadBack<yq::CEV5VehExt>(text, 1234);
    EXPECT_EQ(fromCaller->GetTestNumber(), 1234);
    EXPECT_EQ(fromCaller->GetOccupants()[0]->GetTestNumber(), 1234);
    // With a number from the caller the field is not looked at.
    EXPECT_EQ(
        ReadBack<yq::CEV5VehExt>("----- TEST -----\n" + NumberedLine(32, {{0, "abc"}, {4, ""}}), 7)->GetTestNumber(),
        7);
    // Without one, a field that is empty or no number gives none, and the read goes on.
    for (const char* field : {"", "abc", "12x"})
        EXPECT_EQ(
            ReadBack<yq::CEV5VehExt>("----- TEST -----\n" + NumberedLine(32, {{0, field}, {4, ""}}))->GetTestNumber(),
            0)
            << field;
}

TEST(EV5VehTest, LinesThatAreNoRecords)
{
    // Header, comment, blank and stray lines and unknown markers are passed over;
    // a comment ends a list section; the second line of a single section and
    // everything after the end line are not read; a marker directly followed
    // by another leaves its section empty.
    const std::string text = "# Source: anything\n\nstray|line\n----- COMPONENT -----\n1|2|3\n"
                             "----- TEST -----\n" +
                             kTestLine + "\n" + NumberedLine(20) +
                             "\n"
                             "----- BARRIER -----\n----- RESTRAINT -----\n" +
                             NumberedLine(7) + "\n# comment\n" + NumberedLine(7) +
                             "\n----- END -----\n----- RESTRAINT -----\n" + NumberedLine(7) + "\n";
    // The second test line still has "3" as its date, which would be refused. That the read
    // succeeds shows the line was not looked at.
    const auto test = ReadBack<yq::CEV5Veh>(text);
    EXPECT_EQ(test->GetTSTCOM(), "19");
    // The marker alone makes no record: the barrier stays null and is not a default one.
    EXPECT_EQ(test->GetBarrier(), nullptr);
    // The text has three restraint lines, but one comes after the comment that closed the section
    // and one after the end marker.
    EXPECT_EQ(test->GetRestraints().size(), 1u);
    // A text whose last line has no line end is read to its end.
    EXPECT_EQ(ReadBack<yq::CEV5Veh>("----- TEST -----\n" + kTestLine)->GetTSTCOM(), "19");
    EXPECT_EQ(ReadBack<yq::CEV5Veh>("----- TEST -----\n" + kTestLine + "\n----- RESTRAINT -----\n" + NumberedLine(7))
                  ->GetRestraints()
                  .size(),
              1u);
    // A marker that ends the text, without a line end or any lines, leaves an empty list and is no
    // failure.
    EXPECT_EQ(
        ReadBack<yq::CEV5Veh>("----- TEST -----\n" + kTestLine + "\n----- RESTRAINT -----")->GetRestraints().size(),
        0u);
}

// The same text is read with each of the three line ends. Bare CR is the case that goes wrong most
// easily, as there is no line feed to search for.
TEST(EV5VehTest, LineEndsLfCrLfAndCrReadAlike)
{
    const auto original = yq::test::SampleTest(3);
    for (const bool extension : {false, true}) {
        SCOPED_TRACE(extension ? "extension" : "plain");
        const std::string lf = extension ? Written<yq::CEV5VehExt>(original) : Written<yq::CEV5Veh>(original);
        std::string crlf, cr;
        for (const char c : lf) {
            crlf += c == '\n' ? "\r\n" : std::string(1, c);
            cr += c == '\n' ? '\r' : c;
        }
        for (const std::string& text : {crlf, cr}) {
            const auto test = extension ? ReadBack<yq::CEV5VehExt>(text) : ReadBack<yq::CEV5Veh>(text);
            // Compared with the LF text as read back, not with the original. Both sides have then
            // lost the same columns, so the plain form too is checked with the Extension's short
            // list of exceptions. The expected number is 0 for plain, as no caller gave one and
            // the line has none.
            ExpectTestCarried(*test, *(extension ? ReadBack<yq::CEV5VehExt>(lf) : ReadBack<yq::CEV5Veh>(lf)),
                              extension ? 4711 : 0, true);
        }
    }
}

// Line ends differ by target: Write gives LF, WriteFile puts CR LF on disk. Apart from that and
// the header date the two must be the same text.
TEST(EV5VehTest, FilesAreWrittenWithCrLfThroughATemporaryFile)
{
    const platform::test::STempDir temporary("ev5test");
    const std::filesystem::path& folder = temporary.path;
    const auto original = yq::test::SampleTest(2);
    for (const bool extension : {false, true}) {
        SCOPED_TRACE(extension ? "extension" : "plain");
        std::unique_ptr<yq::CEV5Veh> file =
            extension ? std::make_unique<yq::CEV5VehExt>() : std::make_unique<yq::CEV5Veh>();
        file->SetTest(original);
        // The reader does not depend on this name; the extension only keeps the two forms apart in
        // the folder.
        const std::filesystem::path path = folder / ("test." + std::string(file->GetFileExtension()));
        ASSERT_TRUE(file->WriteFile(path)) << file->GetErrorText();
        // The carriage returns must still be in these bytes, or the comparison below could not
        // hold.
        const std::string bytes = platform::ReadFileText(path);
        std::string text;
        ASSERT_TRUE(file->Write(text));
        std::string crlf;
        for (const char c : text)
            crlf += c == '\n' ? "\r\n" : std::string(1, c);
        EXPECT_EQ(WithoutDate(bytes), WithoutDate(crlf));

        std::unique_ptr<yq::CEV5Veh> reader =
            extension ? std::make_unique<yq::CEV5VehExt>() : std::make_unique<yq::CEV5Veh>();
        // An aggregate without records, so everything compared afterwards must come from the file.
        auto test = std::make_shared<yq::CVehicleTest>();
        reader->SetTest(test);
        ASSERT_TRUE(reader->ReadFile(path)) << reader->GetErrorText();
        ExpectTestCarried(*test, *original, extension ? 4711 : 0, extension);

        // Writing into a folder that does not exist fails with the path in the message, and the
        // folder is not created on the way.
        EXPECT_FALSE(file->WriteFile(folder / "missing" / "test.ev5"));
        EXPECT_THAT(file->GetErrorText(), testing::HasSubstr("missing"));
        EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
        EXPECT_FALSE(reader->ReadFile(folder / "none.ev5"));
        EXPECT_THAT(reader->GetErrorText(), testing::HasSubstr("none.ev5"));

        // A sparse file just above what any test's text needs: refused by its size, the test as it was.
        std::filesystem::resize_file(path, yq::CFile::kMaxTextBytes + 1);
        // The file still begins with the valid text written above, so only its length, one byte
        // over the limit, can be what is refused.
        EXPECT_FALSE(reader->ReadFile(path));
        EXPECT_EQ(reader->GetErrorText(), "File \"" + path.string() + "\" is larger than " +
                                              std::to_string(yq::CFile::kMaxTextBytes) + " bytes");
        // After two failed reads the aggregate still holds what the successful one put there.
        ExpectTestCarried(*test, *original, extension ? 4711 : 0, extension);
    }
}

} // namespace

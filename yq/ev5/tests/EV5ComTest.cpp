// Component tests as EV5 and EV5 Extension texts: rollover tests, the written lines, field positions, messages.
#include "yq/ev5/EV5Com.h"

#include "yq/ev5/tests/BioComSample.h"
#include "yq/model/PipeText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using yq::test::ExpectFieldsInOrder;
using yq::test::Lines;
using yq::test::NumberedLine;
using yq::test::ReadBack;
using yq::test::Repeated;
using yq::test::SectionText;
using yq::test::WithoutDate;
using yq::test::Written;

// A small rollover test whose every line is written out here by hand.
std::shared_ptr<yq::CComTest> SmallTest()
{
    // The record and number are set here, but the plain form has no column for the number. 4242
    // therefore appears only at the start of the Extension's test line.
    auto test = std::make_shared<yq::CComTest>();
    test->SetTest(std::make_shared<yq::com::CTest>());
    test->SetTestNumber(4242);
    test->SetVERNO("V2");
    test->SetTITLE("Door");
    // The date goes in through CheckDate in the DD/MMM/CCYY form and must come out of both writers
    // as the same text.
    test->SetTSTDAT(yq::CEV5::CheckDate("05/MAR/2010"));
    test->SetTSTTYP("ROV");
    test->SetTSTTYPD("Rollover");
    test->SetTEMP(22);
    test->SetTOTCRV(1);
    test->SetTSTCOM("c");
    auto vehicle = std::make_shared<yq::com::CVehicle>();
    vehicle->SetVEHNO(1);
    vehicle->SetMAKE("Ford");
    // The description has a column of its own in the Extension line only. The plain line carries
    // just "Ford", so a mix-up of MAKE and MAKED shows in the expected texts. CMPNTD, TSTDEVD and
    // TSTTYPD work the same way.
    vehicle->SetMAKED("Ford Motor");
    vehicle->SetYEAR(2009);
    // These three belong to the long plain vehicle line, fields 9, 12 and 15 counted from 0. The
    // Extension's vehicle line has no column for them, so they are missing from its expected text.
    vehicle->VIMFNO = 7;
    vehicle->ENGDSP = 2.5;
    vehicle->EQUIP = "ABS";
    test->AddVehicle(vehicle);
    auto component = std::make_shared<yq::com::CComponent>();
    component->SetVEHNO(1);
    component->SetCMPNO(2);
    component->SetCMPNT("DR");
    component->SetCMPNTD("Door");
    component->SetCMPWGT(12.5);
    test->AddComponent(component);
    // Only fields 0, 2, 6 and 55 of the 56 rollover columns are filled. Both ends and the start of
    // the row are thus pinned, while the others show how unset values are written: texts as
    // nothing, numbers as 0.
    auto rollover = std::make_shared<yq::com::CRollover>();
    rollover->TITYPF = "P";
    rollover->TIPRSF = 35;
    rollover->TRACK = 1.5;
    rollover->STAR = 4;
    test->SetRollover(rollover);
    auto configuration = std::make_shared<yq::com::CConfiguration>();
    configuration->SetVEHNO(1);
    configuration->SetCMPNO(2);
    configuration->SetCNFNO(3);
    configuration->SetTSTDEV("PEN");
    configuration->SetTSTDEVD("Pendulum");
    configuration->SetDEVSPD(4.5);
    configuration->SetCNTANG(90);
    test->AddConfiguration(configuration);
    auto channel = std::make_shared<yq::com::CInstrumentation>();
    channel->SetVEHNO(1);
    channel->SetCMPNO(2);
    channel->SetCNFNO(3);
    channel->SetCURNO(7);
    channel->SetSENTYP("AC");
    // INSRAT, CHLMAX and INIVEL get different values because the two forms order them differently:
    // 2000|100|5.5 in the plain line, 5.5|2000|100 in the Extension line.
    channel->SetINSRAT(2000);
    channel->SetCHLMAX(100);
    channel->SetINIVEL(5.5);
    channel->SetNLP(999);
    channel->SetDELT(0.0001);
    // XTYPE has a column only in the Extension's channel line, where it follows the two unnamed
    // columns after INSCOM.
    channel->SetXTYPE("TIME");
    test->AddInstrumentation(channel);
    return test;
}

// Compares the whole text of both writers with literals, so a changed column order, an extra pipe
// or a moved section fails here even if the readers were changed in step with the writers.
TEST(EV5ComTest, WritesTheLinesOfEachForm)
{
    // One literal serves both forms, as their rollover columns are identical. Seven fields up to
    // TRACK, 48 zeros from TRACKF to RRS and the final STAR make 56 fields, which is the 55 pipes
    // the readers ask for.
    const std::string rollover = "----- ROLLOVER -----\nP||35|||0|1.5" + Repeated("|0", 48) + "|4\n";
    EXPECT_EQ(WithoutDate(Written<yq::CEV5Com>(SmallTest())), "# Source: EV5\n"
                                                              "----- EV5 -----\n"
                                                              "----- TEST -----\n"
                                                              "V2|Door||05/MAR/2010||||ROV|22|1|c\n"
                                                              "----- VEHICLE -----\n"
                                                              "1|Ford||2009||||||7|||2.5|||ABS\n"
                                                              "----- COMPONENT -----\n"
                                                              "1|2|DR||12.5||||||\n" +
                                                                  rollover +
                                                                  "----- CONFIGURATION -----\n"
                                                                  "1|2|3|PEN|4.5|||0|90|0|0||\n"
                                                                  "----- INSTRUMENTATION -----\n"
                                                                  "1|2|3|7|AC|||||0|||2000|100|5.5|0|999|0.0001|||\n"
                                                                  "----- END -----\n");
    // The Extension puts the test number first and adds description columns, so its test line has
    // 14 fields against the plain 11. Its vehicle line has 13 fields although this is a rollover
    // test.
    EXPECT_EQ(WithoutDate(Written<yq::CEV5ComExt>(SmallTest())),
              "# Source: EV5 Extension\n"
              "----- EV5 Extension -----\n"
              "----- TEST -----\n"
              "4242|V2|Door||05/MAR/2010|||||ROV|Rollover|22|1|c\n"
              "----- VEHICLE -----\n"
              "1|Ford|Ford Motor|||2009|||||||\n"
              "----- COMPONENT -----\n"
              "1|2|DR|Door|||12.5|||||||||\n" +
                  rollover +
                  "----- CONFIGURATION -----\n"
                  "1|2|3|PEN|Pendulum|4.5||||0|90|0|0||\n"
                  "----- INSTRUMENTATION -----\n"
                  "1|2|3|7|AC||||||||||0|0|0|||||5.5|2000|100|0|999|0.0001|||0||||||TIME|||||||0|0|0\n"
                  "----- END -----\n");
}

// The fields of the first vehicle line of text, or none.
std::vector<std::string> VehicleFields(const std::string& text)
{
    // The views point into text, so the return statement copies them into strings that the caller
    // can keep.
    std::vector<std::string_view> fields;
    const auto marker = text.find("----- VEHICLE -----\n");
    if (marker != std::string::npos) {
        // 20 is the length of the marker with its line break: 19 characters and the newline. If no
        // further newline follows, the count becomes huge and substr simply takes the rest of the
        // text.
        const auto start = marker + 20;
        yq::SplitPipeFields(std::string_view(text).substr(start, text.find('\n', start) - start), fields,
                            std::string::npos);
    }
    return {fields.begin(), fields.end()};
}

TEST(EV5ComTest, RolloverTestsOnlyGetTheLongVehicleLinesAndTheRolloverSection)
{
    // The type must match exactly: lower case or a trailing blank does not make a rollover test.
    // Only the first element names std::pair, since it fixes the element type of the list and lets
    // the others be bare braces.
    for (const auto& [type, rollover] : {std::pair{"ROV", true}, {"rov", false}, {"ROV ", false}, {"", false}}) {
        SCOPED_TRACE(std::string("\"") + type + "\"");
        // SmallTest holds a rollover record in every case, so a missing section means that the
        // writer left it out because of the test type, not because there was nothing to write.
        auto test = SmallTest();
        test->SetTSTTYP(type);
        const std::string plain = Written<yq::CEV5Com>(test);
        const std::string extension = Written<yq::CEV5ComExt>(test);
        EXPECT_EQ(plain.find("----- ROLLOVER -----") != std::string::npos, rollover);
        EXPECT_EQ(extension.find("----- ROLLOVER -----") != std::string::npos, rollover);
        // The plain vehicle line stops after VEHCOM, at 9 fields, unless the test is a rollover
        // test, which adds the seven fields from VIMFNO to EQUIP. The Extension has one length for
        // all tests.
        EXPECT_EQ(VehicleFields(plain).size(), rollover ? 16u : 9u);
        EXPECT_EQ(VehicleFields(extension).size(), 13u);
        EXPECT_EQ(ReadBack<yq::CEV5ComExt>(extension)->GetRollover() != nullptr, rollover);
        EXPECT_EQ(ReadBack<yq::CEV5Com>(plain)->GetRollover() != nullptr, rollover);
    }
}

// A shortest valid beginning for the plain reader. Each field of a numbered line holds its own
// index from 0, so field 3, the test date, is emptied because "3" would not read as a date.
const std::string kTest = "----- TEST -----\n" + NumberedLine(11, {{3, ""}}) + "\n";
const std::string kTestExt = "----- TEST -----\n" + NumberedLine(14, {{4, ""}}) + "\n";

TEST(EV5ComTest, PlainVehicleLinesOfBothLengths)
{
    // Nine fields end at VEHCOM, index 8, which therefore reads as "8". The fields of the long
    // line keep their defaults, 0 and an empty text.
    const auto shortLine = ReadBack<yq::CEV5Com>(kTest + Lines("VEHICLE", NumberedLine(9)));
    const yq::com::CVehicle& vehicle = *shortLine->GetVehicles().at(0);
    EXPECT_EQ(vehicle.GetVEHCOM(), "8");
    EXPECT_EQ(vehicle.VIMFNO, 0);
    EXPECT_EQ(vehicle.EQUIP, "");
    // The test type in kTest is "7", not "ROV", yet the 16 fields are read. When reading, the
    // number of pipes decides between the two lengths, while the writer goes by the test type.
    const auto longLine = ReadBack<yq::CEV5Com>(kTest + Lines("VEHICLE", NumberedLine(16)));
    EXPECT_EQ(longLine->GetVehicles().at(0)->VIMFNO, 9);
    EXPECT_EQ(longLine->GetVehicles().at(0)->ENGDSP, 12.0);
    EXPECT_EQ(longLine->GetVehicles().at(0)->EQUIP, "15");
}

// Each of these tables names a section and lists its column codes, first for the plain line and
// then for the Extension. The place of a code in its list is the field position under test, so the
// order must not be tidied.
const yq::test::SSectionLines kTestLines{
    yq::CEV5::kTest, "VERNO TITLE TSTOBJ TSTDAT TSTPRF CONNO TSTREF TSTTYP TEMP TOTCRV TSTCOM",
    "TSTNO VERNO TITLE TSTOBJ TSTDAT TSTPRF TSTPRFD CONNO TSTREF TSTTYP TSTTYPD TEMP TOTCRV TSTCOM"};
const yq::test::SSectionLines kVehicleLines{
    yq::CEV5::kVehicle,
    "VEHNO MAKE MODEL YEAR ZORVANO BODY VIN CRTEST VEHCOM VIMFNO LOAD ENGINE ENGDSP TRANSM FUEL EQUIP",
    "VEHNO MAKE MAKED MODEL MODELD YEAR ZORVANO BODY BODYD VIN CRTEST CRTESTD VEHCOM"};
const yq::test::SSectionLines kComponentLines{
    yq::CEV5::kComponent, "VEHNO CMPNO CMPNT CMPTYP CMPWGT MODIND MODDSC OCCTYP DUMSIZ DUMMAN CMPCOM",
    "VEHNO CMPNO CMPNT CMPNTD CMPTYP CMPTYPD CMPWGT MODIND MODINDD MODDSC OCCTYP OCCTYPD "
    "DUMSIZ DUMSIZD DUMMAN CMPCOM"};
// 56 codes, one per rollover column. The same list is passed twice below because both forms share
// it.
const std::string kRollover =
    "TITYPF TISIZF TIPRSF TITYPR TISIZR TIPRSR TRACK TRACKF TRACKR TRACKFA TRACKFB TRACKFC TRACKFD TRACKRE TRACKRF "
    "TRACKRG TRACKRH WHLBAS WHLBASL WHLBASR ROOFHT GVWR GAWRF GAWRR WT WTLF WTRF WTLR WTRR CGLONG CGLATE CGHT CGWT1 "
    "CGANGLE1 CGMOTION1 CGHT1 CGWT2 CGANGLE2 CGMOTION2 CGHT2 CGWT3 CGANGLE3 CGMOTION3 CGHT3 CGWT4 CGANGLE4 CGMOTION4 "
    "CGHT4 CGWT5 CGANGLE5 CGMOTION5 CGHT5 SSF POSS RRS STAR";
const yq::test::SSectionLines kRolloverLines{yq::CEV5::kRollover, kRollover, kRollover};
const yq::test::SSectionLines kConfigurationLines{
    yq::CEV5::kConfiguration,
    "VEHNO CMPNO CNFNO TSTDEV DEVSPD DEVCOM CONFIG CMPSPD CNTANG CNTLOC1 CNTLOC2 CNTCOM CNFCOM",
    "VEHNO CMPNO CNFNO TSTDEV TSTDEVD DEVSPD DEVCOM CONFIG CONFIGD CMPSPD CNTANG CNTLOC1 CNTLOC2 CNTCOM CNFCOM"};
// A "-" holds the place of a column that has no code to check. Without the six dashes every later
// code of the Extension would be compared with the wrong one of the 45 fields.
const yq::test::SSectionLines kChannelLines{
    yq::CEV5::kInstrumentation,
    "VEHNO CMPNO CNFNO CURNO SENTYP SENATT AXIS XUNITS YUNITS PREFIL INSMAN CALDAT INSRAT CHLMAX INIVEL NFP NLP DELT "
    "DASTAT CHSTAT INSCOM",
    "VEHNO CMPNO CNFNO CURNO SENTYP SENTYPD SENATT SENATTD AXIS AXISD XUNITS XUNITSD YUNITS YUNITSD PREFIL PREMAX "
    "PREMIN - - INSMAN CALDAT INIVEL INSRAT CHLMAX NFP NLP DELT DASTAT DASTATD SCFCTR CHSTAT CHSTATD INSCOM - - XTYPE "
    "YTYPE - - SIGNALNAME SIGCREDATE SIGREVDATE SCALEHISTORY BIAS BIASHISTORY"};

TEST(EV5ComTest, FieldPositionsOfEverySection)
{
    namespace com = yq::com;
    // Both forms run through the same checks; only the code lists and the reader differ. The test
    // section comes first in the text because the later records take their test number from it.
    for (const bool extension : {false, true}) {
        SCOPED_TRACE(extension ? "extension" : "plain");
        const std::string text = SectionText<com::CTest>(kTestLines, extension) +
                                 SectionText<com::CVehicle>(kVehicleLines, extension) +
                                 SectionText<com::CComponent>(kComponentLines, extension) +
                                 SectionText<com::CRollover>(kRolloverLines, extension) +
                                 SectionText<com::CConfiguration>(kConfigurationLines, extension) +
                                 SectionText<com::CInstrumentation>(kChannelLines, extension);
        const auto test = extension ? ReadBack<yq::CEV5ComExt>(text) : ReadBack<yq::CEV5Com>(text);
        const auto codes = [&](const yq::test::SSectionLines& lines) {
            return extension ? lines.extension : lines.plain;
        };
        ExpectFieldsInOrder(*test->GetTest(), codes(kTestLines));
        ExpectFieldsInOrder(*test->GetVehicles().at(0), codes(kVehicleLines));
        ExpectFieldsInOrder(*test->GetComponents().at(0), codes(kComponentLines));
        // ASSERT ends the test here, as the next line would otherwise dereference a null pointer.
        ASSERT_NE(test->GetRollover(), nullptr);
        ExpectFieldsInOrder(*test->GetRollover(), codes(kRolloverLines));
        ExpectFieldsInOrder(*test->GetConfigurations().at(0), codes(kConfigurationLines));
        ExpectFieldsInOrder(*test->GetInstrumentationList().at(0), codes(kChannelLines));
        // The Extension test line's number (1 here) is the test number of every record.
        EXPECT_EQ(test->GetRollover()->TSTNO, extension ? 1 : 0);
        // The plain test line has no number and the reader is given none, so the plain pass
        // expects 0.
        EXPECT_EQ(test->GetInstrumentationList()[0]->GetTestNumber(), extension ? 1 : 0);
    }
}

TEST(EV5ComTest, RolloverRecordsGetTheTestNumberOfTheRead)
{
    const std::string line = NumberedLine(56);
    // The plain text carries no test number, so 77 can only come from the reader. It lands in
    // TSTNO, while the record's own GetTestNumber stays 0. VEHNO becomes 1 although the rollover
    // line has no such column.
    const auto test = ReadBack<yq::CEV5Com>(kTest + Lines("ROLLOVER", line), 77);
    EXPECT_EQ(test->GetTestNumber(), 77);
    EXPECT_EQ(test->GetRollover()->TSTNO, 77);
    EXPECT_EQ(test->GetRollover()->VEHNO, 1);
    EXPECT_EQ(test->GetRollover()->GetTestNumber(), 0);
    // Before the test section: read without a test number, refused with one.
    EXPECT_EQ(ReadBack<yq::CEV5Com>(Lines("ROLLOVER", line) + kTest)->GetRollover()->TSTNO, 0);
    // Set up by hand because this read has to fail and its error text is checked. The same
    // sections in the same order are read in the line above, so the test number alone makes the
    // difference.
    yq::CEV5Com file;
    file.SetTest(std::make_shared<yq::CComTest>());
    file.SetTestNumber(77);
    EXPECT_FALSE(file.Read(Lines("ROLLOVER", line) + kTest));
    EXPECT_EQ(file.GetErrorText(), "Invalid Component Test");
}

TEST(EV5ComTest, AWeightEndingInItsPointIsAWholeNumber)
{    // A weight that ends in its point reads as the whole number.
    // Field 4 of the plain component line is CMPWGT, a number that may have a fraction.
    EXPECT_EQ(ReadBack<yq::CEV5Com>(kTest + Lines("COMPONENT", NumberedLine(11, {{4, "12."}})))
                  ->GetComponents()
                  .at(0)
                  ->GetCMPWGT(),
              12.0);
}

TEST(EV5ComTest, WritingNeedsATestRecordAndTextsTheLinesCanCarry)
{
    auto test = yq::test::SampleComTest();
    // Keeps the record alive while the test is without it, so that it can be put back for the
    // second failure and for the next pass.
    const auto record = test->GetTest();
    for (const bool extension : {false, true}) {
        // The Extension writer is used through the plain base class, so a single body covers both
        // forms, and both must give the same two messages.
        std::unique_ptr<yq::CEV5Com> file =
            extension ? std::make_unique<yq::CEV5ComExt>() : std::make_unique<yq::CEV5Com>();
        file->SetTest(test);
        // The file shares the test, so taking the record away after SetTest still reaches the
        // writer.
        test->SetTest(nullptr);
        // A failed write must leave the caller's text as it was; the marker value would show
        // partial output or a cleared string.
        std::string text = "kept";
        EXPECT_FALSE(file->Write(text));
        EXPECT_EQ(file->GetErrorText(), "Invalid Component Test");
        EXPECT_EQ(text, "kept");

        test->SetTest(record);
        test->GetRollover()->TITYPF = "line\nbreak";
        EXPECT_FALSE(file->Write(text));
        EXPECT_EQ(file->GetErrorText(), "Component: Rollover Table: Column TITYPF holds a \"|\" or a line break, "
                                        "which the file cannot carry.");
        EXPECT_EQ(text, "kept");
        // Gives the next pass a text that a line can carry, so that its first failure comes from
        // the missing test record alone.
        test->GetRollover()->TITYPF = "";
    }
}

} // namespace

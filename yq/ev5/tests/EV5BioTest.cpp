// Biomechanics tests as EV5 and EV5 Extension texts: the written lines, field positions and messages.
#include "yq/ev5/EV5Bio.h"

#include "yq/ev5/tests/BioComSample.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

using yq::test::ExpectFieldsInOrder;
using yq::test::Lines;
using yq::test::NumberedLine;
using yq::test::ReadBack;
using yq::test::Repeated;
using yq::test::SectionText;
using yq::test::WithoutDate;
using yq::test::Written;

// A small test whose every line is written out here by hand.
std::shared_ptr<yq::CBioTest> SmallTest()
{
    // Columns not set here keep their defaults, which the expected lines show as an empty field
    // for a text and 0 for a number. Codes set with a description, such as SLD and Sled, show that
    // the description goes only into the Extension line.
    auto test = std::make_shared<yq::CBioTest>();
    test->SetTest(std::make_shared<yq::bio::CTest>());
    test->SetTestNumber(815);
    test->SetVERNO("V1");
    test->SetTITLE("Sled 30");
    test->SetTSTDAT(yq::CEV5::CheckDate("05/MAR/2010"));
    test->SetTSTCFN("SLD");
    test->SetTSTCFND("Sled");
    test->SetTEMP(20);
    test->SetCLSSPD(30.5);
    test->SetOCCTYP("HU");
    test->SetOCCTYPD("Human");
    test->SetTSTCOM("Comment");
    auto dummy = std::make_shared<yq::bio::CDummyOccupant>();
    dummy->SetDOCCLOC("01");
    dummy->SetHIC(512);
    dummy->SetNIJ(0.25);
    dummy->SetDUMSIZ("50");
    dummy->SetDUMSIZD("50th");
    test->SetDummyOccupant(dummy);
    auto restraint = std::make_shared<yq::bio::CRestraint>();
    restraint->SetRSTNO(1);
    restraint->SetRSTTYP("3PT");
    restraint->SetRSTTYPD("3 point");
    // DEPLOYD stays unset, but the Extension line must still hold its empty field: NA is followed
    // by two pipes, one before DEPLOYD and one before RSTCOM.
    restraint->SetDEPLOY("NA");
    test->AddRestraint(restraint);
    auto body = std::make_shared<yq::bio::CAnthropometric>();
    body->SetSTATUR(1750);
    // STATUR is the first of 38 anthropometric columns; the other 37 stay 0 and make up the 37
    // repeats of "|0" in the expected line.
    test->SetAnthropometric(body);
    auto gauge = std::make_shared<yq::bio::CChestBandGauge>();
    gauge->SetBANDNO(1);
    gauge->SetGAGENO(2);
    gauge->SetGAGDIS(30);
    gauge->SetCURNO(7);
    gauge->SetGAGCOM("g");
    test->AddChestBandGauge(gauge);
    return test;
}

TEST(EV5BioTest, WritesTheLinesOfEachForm)
{
    // Sections without records are left out, their markers too.
    const std::string anthropometry = "----- ANTHROPOMETRY -----\n1750" + Repeated("|0", 37) + "\n";
    const std::string gauges = "----- CHEST BAND GAUGE -----\n1|2|30|7|g\n";
    // The 16 fields of the plain test line have 15 pipes between them. TSTPRF, CONNO and TSTREF
    // are empty, so four pipes stand between 05/MAR/2010 and SLD. A line whose last field is empty
    // still ends with its pipe, as the dummy and restraint lines show.
    EXPECT_EQ(WithoutDate(Written<yq::CEV5Bio>(SmallTest())),
              "# Source: EV5\n"
              "----- EV5 -----\n"
              "----- TEST -----\n"
              "V1|Sled 30||05/MAR/2010||||SLD|20|||30.5|0|0|HU|Comment\n"
              "----- DUMMY OCCUPANT -----\n"
              "01|||512|0|0|0|0|0|0|0|0|0|0|0|0|0|0.25||50||||0|\n"
              "----- RESTRAINT -----\n"
              "1|3PT||NA|\n" +
                  anthropometry + gauges + "----- END -----\n");
    // Here 815 leads the test line, and the dummy line has gap fields besides the descriptions:
    // "512||0" is HIC, a gap and T1. The four pipes between 0.25 and 50 enclose the gap after NIJ
    // and the empty MTHCAL and MTHCALD.
    EXPECT_EQ(WithoutDate(Written<yq::CEV5BioExt>(SmallTest())),
              "# Source: EV5 Extension\n"
              "----- EV5 Extension -----\n"
              "----- TEST -----\n"
              "815|V1|Sled 30||05/MAR/2010|||||SLD|Sled|20|||||30.5|0|0|HU|Human|Comment\n"
              "----- DUMMY OCCUPANT -----\n"
              "01||||||512||0||0||0||0||0||0|0|0|0||0||0||0||0||0.25||||50|50th||||0|\n"
              "----- RESTRAINT -----\n"
              "1|3PT|3 point|||NA||\n" +
                  anthropometry + gauges + "----- END -----\n");
}

// Holds the section, then the plain and the Extension codes in field order. They are typed out
// rather than taken from Columns(), so a moved column or a changed layout rule fails the test.
// Here the Extension line adds TSTNO in front and five descriptions: 16 fields grow to 22.
const yq::test::SSectionLines kTestLines{
    yq::CEV5::kTest,
    "VERNO TITLE TSTOBJ TSTDAT TSTPRF CONNO TSTREF TSTCFN TEMP RECTYP LINK CLSSPD IMPANG TOTCRV "
    "OCCTYP TSTCOM",
    "TSTNO VERNO TITLE TSTOBJ TSTDAT TSTPRF TSTPRFD CONNO TSTREF TSTCFN TSTCFND TEMP RECTYP RECTYPD "
    "LINK LINKD CLSSPD IMPANG TOTCRV OCCTYP OCCTYPD TSTCOM"};
const yq::test::SSectionLines kBiologicalLines{
    yq::CEV5::kBioOccupant,
    "BOCCLOC BOCCSEX BSEPOSN OCCAGE OCCWT BCOMPWT FRCTRB RBFRCT OCCREF NOTEST DTEDTH CSEDTH CADAPP BEDCON CADAN "
    "AORPRE CERPRE PULPRE BMC BMCLOC BMCUNITS BMCMETHOD BMCCOM BOCCOM",
    "BOCCLOC BOCCLOCD BOCCSEX BOCCSEXD BSEPOSN BSEPOSND OCCAGE OCCWT BCOMPWT FRCTRB RBFRCT OCCREF NOTEST DTEDTH "
    "CSEDTH CADAPP BEDCON CADAN AORPRE CERPRE PULPRE BMC BMCLOC BMCUNITS BMCMETHOD BMCCOM BOCCOM"};
// A "-" is an empty gap field. The Extension line has twelve, one after each column from HIC to
// RFEM and from TTI to NIJ, but none after CSI, LBELT and SBELT; with five descriptions, 25 fields
// grow to 42.
const yq::test::SSectionLines kDummyLines{
    yq::CEV5::kDummyOccupant,
    "DOCCLOC DOCCSEX DSEPOSN HIC T1 T2 CLIP3M LFEM RFEM CSI LBELT SBELT TTI PELVG CTI VC CMAX NIJ "
    "MTHCAL DUMSIZ DUMMAN DUMMOD DUMDSC DCOMPWT DOCCOM",
    "DOCCLOC DOCCLOCD DOCCSEX DOCCSEXD DSEPOSN DSEPOSND HIC - T1 - T2 - CLIP3M - LFEM - RFEM - CSI "
    "LBELT SBELT TTI - PELVG - CTI - VC - CMAX - NIJ - MTHCAL MTHCALD DUMSIZ DUMSIZD DUMMAN DUMMOD "
    "DUMDSC DCOMPWT DOCCOM"};
// Both forms share these 38 columns. Codes such as SHLDBD and HIPBD end in D, but there is no
// SHLDB or HIPB beside them, so they do not count as descriptions.
const std::string kAnthropometry =
    "STATUR SHLDHT VRTSYM WASTHT SHLDBD CHSTBD WASTBD HIPBD SHLDEL FARMHD TIBLHT ANKLHT "
    "FOOTBD FOOTLN HDTROC SEATHT KNEEHT HEADLN HEADBD HEADCH BICPCR ELBWCR FARMCR WRSTCR "
    "THGHCR LTGHCR KNEECR CALFCR ANKLCR NECKCR SCYECR CHSTCR WASTCR BUTTCR CHSTDP WASTDP "
    "BUTTDP INSCYE";
const yq::test::SSectionLines kAnthropometryLines{yq::CEV5::kAnthropometry, kAnthropometry, kAnthropometry};
const yq::test::SSectionLines kRestraintLines{yq::CEV5::kRestraint, "RSTNO RSTTYP RSTMNT DEPLOY RSTCOM",
                                              "RSTNO RSTTYP RSTTYPD RSTMNT RSTMNTD DEPLOY DEPLOYD RSTCOM"};
const yq::test::SSectionLines kRibLines{yq::CEV5::kRib, "RIBNO RIBLOC RIBIN NADIS SPLEN DEFL LOAD BRKLD ARMAR RAREA",
                                        "RIBNO RIBLOC RIBLOCD RIBIN NADIS SPLEN DEFL LOAD BRKLD ARMAR RAREA"};
const yq::test::SSectionLines kInjuryLines{
    yq::CEV5::kOccupantInjury, "INJNO BODYRG ASPECT LESION SYSORG AIS AIS90 INJCOM",
    "INJNO BODYRG BODYRGD ASPECT ASPECTD LESION LESIOND SYSORG SYSORGD AIS AISD AIS90 INJCOM"};
// Descriptions are not the only difference: PREMAX, PREMIN, SCFCTR and the columns from XTYPE on
// are missing from the plain line too. The six gaps come in pairs, after PREMIN, INSCOM and YTYPE;
// the last pair is split over two adjacent literals, which the language joins.
const yq::test::SSectionLines kChannelLines{
    yq::CEV5::kInstrumentation,
    "CURNO SENTYP SENLOC SENATT AXIS XUNITS YUNITS PREFIL INSMAN CALDAT INSRAT CHLMAX INIVEL NFP NLP DELT DASTAT "
    "CHSTAT INSCOM",
    "CURNO SENTYP SENTYPD SENLOC SENLOCD SENATT SENATTD AXIS AXISD XUNITS XUNITSD YUNITS YUNITSD PREFIL PREMAX PREMIN "
    "- - INSMAN CALDAT INSRAT CHLMAX INIVEL NFP NLP DELT DASTAT DASTATD SCFCTR CHSTAT CHSTATD INSCOM - - XTYPE YTYPE - "
    "- SIGNALNAME SIGCREDATE SIGREVDATE SCALEHISTORY BIAS BIASHISTORY"};
const std::string kChestBand = "BANDNO CHSDPT CHSBRD BANLEN ANTLOC POSLOC GAGSTR DISSTR GAGSPN DISSPN TOTGAG CHBCOM";
const yq::test::SSectionLines kChestBandLines{yq::CEV5::kChestBand, kChestBand, kChestBand};
const yq::test::SSectionLines kGaugeLines{yq::CEV5::kChestBandGauge, "BANDNO GAGENO GAGDIS CURNO GAGCOM",
                                          "BANDNO GAGENO GAGDIS CURNO GAGCOM"};

TEST(EV5BioTest, FieldPositionsOfEverySection)
{
    namespace bio = yq::bio;
    for (const bool extension : {false, true}) {
        SCOPED_TRACE(extension ? "extension" : "plain");
        const std::string text = SectionText<bio::CTest>(kTestLines, extension) +
                                 SectionText<bio::CBiologicalOccupant>(kBiologicalLines, extension) +
                                 SectionText<bio::CDummyOccupant>(kDummyLines, extension) +
                                 SectionText<bio::CAnthropometric>(kAnthropometryLines, extension) +
                                 SectionText<bio::CRestraint>(kRestraintLines, extension) +
                                 SectionText<bio::CRibBending>(kRibLines, extension) +
                                 SectionText<bio::COccupantInjury>(kInjuryLines, extension) +
                                 SectionText<bio::CInstrumentation>(kChannelLines, extension) +
                                 SectionText<bio::CChestBandOccupant>(kChestBandLines, extension) +
                                 SectionText<bio::CChestBandGauge>(kGaugeLines, extension);
        // No test number is passed, so the Extension read takes the 1 from its first field and the
        // plain read stays at 0, which the last check relies on.
        const auto test = extension ? ReadBack<yq::CEV5BioExt>(text) : ReadBack<yq::CEV5Bio>(text);
        const auto codes = [&](const yq::test::SSectionLines& lines) {
            return extension ? lines.extension : lines.plain;
        };
        ExpectFieldsInOrder(*test->GetTest(), codes(kTestLines));
        ExpectFieldsInOrder(*test->GetBiologicalOccupant(), codes(kBiologicalLines));
        ExpectFieldsInOrder(*test->GetDummyOccupant(), codes(kDummyLines));
        ExpectFieldsInOrder(*test->GetAnthropometric(), codes(kAnthropometryLines));
        // For the lists, at(0) throws when a section gave no record, which fails the test instead
        // of reading past an empty list.
        ExpectFieldsInOrder(*test->GetRestraints().at(0), codes(kRestraintLines));
        ExpectFieldsInOrder(*test->GetRibBendings().at(0), codes(kRibLines));
        ExpectFieldsInOrder(*test->GetOccupantInjuries().at(0), codes(kInjuryLines));
        ExpectFieldsInOrder(*test->GetInstrumentationList().at(0), codes(kChannelLines));
        ExpectFieldsInOrder(*test->GetChestBandOccupants().at(0), codes(kChestBandLines));
        ExpectFieldsInOrder(*test->GetChestBandGauges().at(0), codes(kGaugeLines));
        // The Extension test line's number (1 here) is the test number of every record.
        EXPECT_EQ(test->GetChestBandGauges()[0]->GetTestNumber(), extension ? 1 : 0);
    }
}

const std::string kTest = "----- TEST -----\n" + NumberedLine(16, {{3, ""}}) + "\n";
const std::string kTestExt = "----- TEST -----\n" + NumberedLine(22, {{4, ""}}) + "\n";

TEST(EV5BioTest, WritingNeedsATestRecordAndTextsTheLinesCanCarry)
{
    auto test = yq::test::SampleBioTest();
    // Kept to be put back later: the sample is complete but for this record, so its absence alone
    // causes the first failure.
    const auto record = test->GetTest();
    test->SetTest(nullptr);
    for (const bool extension : {false, true}) {
        // The Extension class is used through a pointer to its base CEV5Bio, so the same body runs
        // for both forms.
        std::unique_ptr<yq::CEV5Bio> file =
            extension ? std::make_unique<yq::CEV5BioExt>() : std::make_unique<yq::CEV5Bio>();
        file->SetTest(test);
        std::string text = "kept";
        EXPECT_FALSE(file->Write(text));
        EXPECT_EQ(file->GetErrorText(), "Invalid Biomechanics Test");
        EXPECT_EQ(text, "kept");

        test->SetTest(record);
        // The second restraint is the bad one: the first has a valid line, and still nothing of it
        // may reach text.
        test->GetRestraints()[1]->SetRSTCOM("a|b");
        EXPECT_FALSE(file->Write(text));
        // The part up to "Table: " is the context handed to AppendLine; the rest, with the
        // column's code, comes from AppendValue.
        EXPECT_EQ(file->GetErrorText(), "Biomechanics: Restraint Table: Column RSTCOM holds a \"|\" or a line break, "
                                        "which the file cannot carry.");
        EXPECT_EQ(text, "kept");
        // Puts the aggregate back as the loop found it; with the record still set, the first Write
        // of the Extension pass would succeed.
        test->GetRestraints()[1]->SetRSTCOM("");
        test->SetTest(nullptr);
    }
}

} // namespace

// The automatic criteria on the sample archive's vehicle tests through the file agent, against their computations.
#include "criteria/auto/AutoBric.h"
#include "criteria/auto/AutoChestAcc.h"
#include "criteria/auto/AutoChestDisp.h"
#include "criteria/auto/AutoHeadResultantAcc.h"
#include "criteria/auto/AutoHic.h"
#include "criteria/auto/AutoNeck208.h"
#include "criteria/auto/AutoNij.h"
#include "criteria/auto/AutoSkullFractureCorrelate.h"
#include "criteria/auto/AutoTTI.h"
#include "criteria/auto/AutoVc.h"
#include "criteria/auto/tests/ArchiveTestData.h"
#include "criteria/auto/tests/AutoTestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using criteria::autotest::Colour;
using criteria::autotest::G6;
using testing::ElementsAre;

// The tests follow one pattern. Load reads an archive test, Compute runs a criterion for a seat,
// and Channels hands back the signals that the criterion chose so that the plain computation can
// repeat the work. Record looks up the instrumentation entry of a seat directly, which checks the
// choice of channel independently of the criterion. Some tests change the loaded records, so the
// order of the steps within a test matters.
class ArchiveCriteriaTest : public criteria::autotest::CArchiveTest {};

TEST_F(ArchiveCriteriaTest, HeadCriteriaOfTheFrontalTest)
{
    Load(101);
    YqAutoHic hic;
    ASSERT_TRUE(Compute(hic, "01"));
    EXPECT_TRUE(hic.GetMessages().empty()) << hic.GetMessages().front();
    std::vector<yq::CNSignal> s = Channels(hic);
    YqHicCriteria direct;
    direct.Reset();
    ASSERT_TRUE(direct.ComputeHic36(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(hic.GetHic36(), direct.GetResult());
    // The same object is used again and holds only its latest result. From here on it is the 15 ms
    // value, which column 5 and the limit of 700 are compared with below.
    ASSERT_TRUE(direct.ComputeHic15(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(hic.GetHic15(), direct.GetResult());
    EXPECT_GT(hic.GetHic15(), 0.0);
    EXPECT_EQ(hic.GetColumnText(0), "101");
    EXPECT_EQ(hic.GetColumnText(3), "H3");
    EXPECT_EQ(hic.GetColumnText(4), "50");
    EXPECT_EQ(hic.GetColumnText(5), G6(direct.GetResult()));
    EXPECT_EQ(Colour(hic, 5), YqBelvantis::GetLimitColour(direct.GetResult(), 700.0));
    const std::vector<std::string> arguments = hic.GetCommandArguments(0);
    // Three files, the filter class and the critical value. The size is asserted first because the
    // lines below index into the list.
    ASSERT_EQ(arguments.size(), 5u);
    EXPECT_EQ(arguments[0], UdsPath(Record("01", "HDCG", "AC", "XL")->GetSIGNALNAME()));
    EXPECT_EQ(arguments[2], UdsPath(Record("01", "HDCG", "AC", "ZL")->GetSIGNALNAME()));
    EXPECT_THAT(std::vector<std::string>(arguments.begin() + 3, arguments.end()),
                ElementsAre("/CFC1000", "/CRITICAL_VALUE700"));

    YqAutoSkullFractureCorrelate sfc;
    ASSERT_TRUE(Compute(sfc, "01"));
    s = Channels(sfc);
    YqSkullFractureCorrelate directSfc;
    directSfc.Reset();
    // The direct computation needs the window that the criterion uses, and column 9 of the
    // criterion shows it.
    directSfc.SetWindow(36.0);
    ASSERT_TRUE(directSfc.Compute(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(sfc.GetValue(), directSfc.GetResult());
    EXPECT_EQ(sfc.GetColumnText(9), "36");

    YqAutoHeadResultantAcc resultant;
    ASSERT_TRUE(Compute(resultant, "01"));
    s = Channels(resultant);
    YqHeadResultantAcceleration directResultant;
    directResultant.Reset();
    ASSERT_TRUE(directResultant.Compute(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(resultant.GetValue(), directResultant.GetResult());

    // BrIC applies to the 5th percentile passenger, not to the 50th percentile driver.
    YqAutoBric bric;
    ASSERT_TRUE(Compute(bric, "03"));
    s = Channels(bric);
    YqBric directBric;
    directBric.Reset();
    ASSERT_TRUE(directBric.Compute(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(bric.GetValue(), directBric.GetResult());
    EXPECT_EQ(bric.GetCriticalValue(), 1.05);
    // A dummy the criterion does not apply to is no failure. The answer is true, a message
    // explains it and the result cell stays blank, although the object has just held the
    // passenger's result.
    ASSERT_TRUE(Compute(bric, "01"));
    EXPECT_THAT(bric.GetMessages(), ElementsAre("BRIC - Unknown/NonApplicable Dummy Type"));
    EXPECT_EQ(bric.GetColumnText(5), "");
}

TEST_F(ArchiveCriteriaTest, NeckCriteriaOfTheFrontalTest)
{
    Load(101);
    YqAutoNij nij;
    ASSERT_TRUE(Compute(nij, "01"));
    std::vector<yq::CNSignal> s = Channels(nij);
    // The neck forces and moments share the attachment and the sensor type, so axis and unit
    // together tell them apart. The order is X force, Y moment, Z force.
    EXPECT_EQ(nij.GetSignal(0)->GetFileName(), Record("01", "NEKU", "LC", "XL", "NWT")->GetSIGNALNAME());
    EXPECT_EQ(nij.GetSignal(1)->GetFileName(), Record("01", "NEKU", "LC", "YL", "NWM")->GetSIGNALNAME());
    EXPECT_EQ(nij.GetSignal(2)->GetFileName(), Record("01", "NEKU", "LC", "ZL", "NWT")->GetSIGNALNAME());
    YqNij direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(nij.GetValue(), direct.GetResult());
    EXPECT_GT(nij.GetValue(), 0.0);
    EXPECT_EQ(nij.GetColumnText(7), G6(direct.GetResult()));
    EXPECT_THAT(nij.GetCommandArguments(0), testing::Contains("/CRITICAL_VALUE1"));

    YqAutoNeck208 neck;
    ASSERT_TRUE(Compute(neck, "01"));
    s = Channels(neck);
    YqNeckForwardShear forward;
    YqNeckRearShear rear;
    YqNeckFlexion flexion;
    YqNeckExtension extension;
    // The four loads are separate types with a common base, which lets one loop reset them all.
    for (YqNeck208* load : std::initializer_list<YqNeck208*>{&forward, &rear, &flexion, &extension})
        load->Reset();
    // Forward and rear shear are read from the same X force. Extension takes the moment alone,
    // while flexion takes the moment together with the shear for its correction.
    ASSERT_TRUE(forward.Compute(s[0]));
    ASSERT_TRUE(rear.Compute(s[0]));
    ASSERT_TRUE(flexion.ComputeCorrected(s[1], s[0]));
    ASSERT_TRUE(extension.Compute(s[1]));
    EXPECT_DOUBLE_EQ(neck.GetLoad(YqAutoNeck208::kFlexion), flexion.GetResult());
    EXPECT_DOUBLE_EQ(neck.GetLoad(YqAutoNeck208::kExtension), extension.GetResult());
    EXPECT_EQ(neck.GetColumnText(8), G6(flexion.GetIarv()));
    // This text reflects the default options, with advanced values on and out of position off.
    EXPECT_EQ(neck.GetColumnText(17), "Advanced, in position Criteria");

    YqAutoNeckTension tension;
    ASSERT_TRUE(Compute(tension, "01"));
    EXPECT_EQ(tension.GetColumnText(7), Record("01", "NEKU", "LC", "ZL", "NWT")->GetSIGNALNAME());
    YqNeckTension directTension;
    directTension.Reset();
    // These are still the channels of the neck loads above, and the third is the Z force. The
    // check on column 7 shows that the tension criterion chose the same record.
    ASSERT_TRUE(directTension.Compute(s[2]));
    EXPECT_DOUBLE_EQ(tension.GetValue(), directTension.GetResult());
}

TEST_F(ArchiveCriteriaTest, ChestCriteriaOfTheFrontalTest)
{
    Load(101);
    YqAutoChestAcc clip;
    ASSERT_TRUE(Compute(clip, "01"));
    std::vector<yq::CNSignal> s = Channels(clip);
    YqChestAccCriteria direct;
    direct.SetTruncateMin(0.0);
    ASSERT_TRUE(direct.Compute(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(clip.GetValue(), direct.GetResult());
    // The limit comes from the direct computation and is not written out, so this checks the
    // colour rule and not the number.
    EXPECT_EQ(Colour(clip, 5), YqBelvantis::GetLimitColour(direct.GetResult(), direct.GetIarv()));

    YqAutoChestDisp deflection;
    ASSERT_TRUE(Compute(deflection, "01"));
    s = Channels(deflection);
    YqChestDispCriteria directDeflection;
    ASSERT_TRUE(directDeflection.Compute(s[0]));
    EXPECT_DOUBLE_EQ(deflection.GetValue(), directDeflection.GetResult());
    EXPECT_EQ(deflection.GetColumnText(7), Record("01", "CHST", "DS", "XL")->GetSIGNALNAME());

    YqAutoVc vc;
    ASSERT_TRUE(Compute(vc, "01"));
    // The configuration is not set here. It comes from the test's impact angle, and the side test
    // below gets the opposite answer the same way.
    EXPECT_TRUE(vc.IsFrontal());
    s = Channels(vc);
    // The default method is the one by displacement, so this is the matching computation.
    YqVcDisplacement directVc;
    ASSERT_TRUE(directVc.Compute(s[0]));
    EXPECT_DOUBLE_EQ(vc.GetValue(), directVc.GetResult());
}

TEST_F(ArchiveCriteriaTest, SideCriteriaOfTheSideTests)
{
    Load(102);
    YqAutoTTI tti;
    ASSERT_TRUE(Compute(tti, "01"));
    EXPECT_TRUE(tti.IsLeftSide());
    std::vector<yq::CNSignal> s = Channels(tti);
    YqThoracicTraumaIndex direct;
    // Bias removal off and a mass of 0 are the defaults of the criterion's options, set here so
    // that both sides compute alike.
    direct.SetBiasRemoval(false);
    direct.SetMass(0.0);
    ASSERT_TRUE(direct.Compute(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(tti.GetValue(), direct.GetResult());
    EXPECT_EQ(tti.GetSignal(0)->GetFileName(), Record("01", "RBLU", "AC", "YL")->GetSIGNALNAME());
    EXPECT_EQ(tti.GetColumnText(6), "");
    // Only the switch for the right side is looked for, and a strike on the left must not pass it.
    EXPECT_THAT(tti.GetCommandArguments(0), testing::Not(testing::Contains("/RightSide")));

    YqAutoVc vc;
    ASSERT_TRUE(Compute(vc, "01"));
    EXPECT_FALSE(vc.IsFrontal());
    // In a side test the criterion takes rib deflections along Y and no longer the chest channel
    // of the frontal test.
    EXPECT_EQ(vc.GetSignal(1)->GetFileName(), Record("01", "RBLM", "DS", "YL")->GetSIGNALNAME());

    // The WorldSID of the pole test has no rib accelerometers: no TTI, and no message.
    Load(103);
    // The object still holds test 102, struck on the left. The side must change to the right even
    // though the computation fails for want of channels.
    EXPECT_FALSE(Compute(tti, "03"));
    EXPECT_FALSE(tti.IsLeftSide());
    EXPECT_TRUE(tti.GetMessages().empty());
}

TEST_F(ArchiveCriteriaTest, HeadAndNeckOfTheSledTest)
{
    Load(0, yq::CDatabase::kBiomechanics);
    // Kept in a variable for the whole test, because the criteria get only a plain pointer to it
    // and its instrumentation list is read afterwards.
    const auto sled = m_agent->GetBioTest();
    YqAutoHic hic;
    hic.SetTestNumber(m_written->testNumber);
    ASSERT_TRUE(hic.ComputeBioTest(m_agent.get(), sled.get()));
    EXPECT_TRUE(hic.GetMessages().empty()) << hic.GetMessages().front();
    EXPECT_EQ(hic.GetColumnText(3), "H3");
    EXPECT_EQ(hic.GetColumnText(4), "50");
    // The list is passed explicitly so that the channels are looked up in the sled test's own
    // records.
    std::vector<yq::CNSignal> s = Channels(hic, sled->GetInstrumentationList());
    YqHicCriteria direct;
    direct.Reset();
    ASSERT_TRUE(direct.ComputeHic36(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(hic.GetHic36(), direct.GetResult());
    // The biomechanics database has no vehicle and location in its query.
    hic.SetDatabaseKind(1);
    EXPECT_EQ(hic.GetSignalQuery(0).find("vehno"), std::string::npos);

    YqAutoNij nij;
    ASSERT_TRUE(nij.ComputeBioTest(m_agent.get(), sled.get()));
    s = Channels(nij, sled->GetInstrumentationList());
    YqNij directNij;
    directNij.Reset();
    ASSERT_TRUE(directNij.Compute(s[0], s[1], s[2]));
    EXPECT_DOUBLE_EQ(nij.GetValue(), directNij.GetResult());
}

TEST_F(ArchiveCriteriaTest, MissingDuplicatedAndQuestionableChannels)
{
    Load(101);
    YqAutoHic hic;

    // A seat without an occupant and without channels.
    EXPECT_FALSE(Compute(hic, "02"));
    // Both messages appear, the missing occupant first and then the missing signals. The search
    // for channels goes on without an occupant.
    EXPECT_THAT(hic.GetMessages(),
                ElementsAre("Vehicle Number: 1 and Occupant Location: 02 could not be found in the Occupant object.",
                            "Head Injury Criteria - Error test: 101,  found 0 signals / UDS files, need 3"));

    // A questionable channel is left out unless questionable data is allowed.
    ASSERT_TRUE(Compute(hic, "01"));
    // The reference for the rest of the test. Allowing the questionable channel and adding a
    // duplicate must both lead back to this value.
    const double hic15 = hic.GetHic15();
    // This changes the loaded record itself, and it stays questionable until its status is set
    // again further down.
    Record("01", "HDCG", "AC", "ZL")->SetDASTAT("QD");
    EXPECT_FALSE(Compute(hic, "01"));
    EXPECT_THAT(hic.GetMessages(),
                ElementsAre("Head Injury Criteria - Error test: 101,  found 2 signals / UDS files, need 3"));
    // The permission is given after Reset and before the computation, so it is in force when the
    // channels are chosen.
    hic.Reset();
    hic.SetExcludeQuestionable(false);
    hic.SetTestNumber(101);
    EXPECT_TRUE(hic.ComputeVehicleTest(m_agent.get(), m_test.get()));
    EXPECT_DOUBLE_EQ(hic.GetHic15(), hic15);
    // Back to leaving questionable channels out, so the duplicate case below runs under the usual
    // rule.
    hic.SetExcludeQuestionable(true);

    // A second record of the same channel under another curve number.
    auto copy = std::make_shared<yq::veh::CInstrumentation>(*Record("01", "HDCG", "AC", "XL"));
    // One more than the number of records, so a list of 60 gives the copy number 61.
    copy->SetCURNO(static_cast<int>(m_test->GetInstrumentationList().size()) + 1);
    // XG counts as the X axis just as XL does, so the finder now has two candidates for one slot.
    copy->SetAXIS("XG");
    m_test->AddInstrumentation(copy);
    // Makes the Z channel usable again. Otherwise the criterion would fail with two signals before
    // the duplicate mattered.
    Record("01", "HDCG", "AC", "ZL")->SetDASTAT("AM");
    ASSERT_TRUE(Compute(hic, "01"));
    EXPECT_THAT(hic.GetMessages(),
                ElementsAre("Warning Head Injury Criteria - Multiple signals found for HDCG, X axis"));
    // The first channel of the axis stays, so the duplicate brings a warning but leaves the value
    // unchanged.
    EXPECT_DOUBLE_EQ(hic.GetHic15(), hic15);
    YqAutoSkullFractureCorrelate sfc;
    ASSERT_TRUE(Compute(sfc, "01"));
    // The skull fracture criterion meets the same duplicate but gives no warning about it.
    EXPECT_TRUE(sfc.GetMessages().empty());
}

} // namespace

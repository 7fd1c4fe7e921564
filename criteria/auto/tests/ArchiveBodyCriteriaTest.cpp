// The automatic spine, abdomen, pelvis and leg criteria on the sample archive's tests through the file agent, against
// their computations.
#include "criteria/auto/AutoAbdominalPC.h"
#include "criteria/auto/AutoAcetabulumIlliacForce.h"
#include "criteria/auto/AutoFemurForce.h"
#include "criteria/auto/AutoKneeDisp.h"
#include "criteria/auto/AutoLowerSpineAcc.h"
#include "criteria/auto/AutoPelvicAcc.h"
#include "criteria/auto/AutoResultantPeak.h"
#include "criteria/auto/AutoTibiaForce.h"
#include "criteria/auto/AutoTibiaIndex.h"
#include "criteria/auto/AutoTibiaMoment.h"
#include "criteria/auto/tests/ArchiveTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace criteria::autotest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test loads an archive test, lets a criterion find its channels and compute, then runs the
// bare computation on those same channels and compares the two. An error in choosing or ordering
// channels, in the limit for the dummy or in the column layout therefore shows up, while the
// formulas themselves are taken as given. The limits are written out as text because that is how
// the columns and command lines carry them.
class ArchiveBodyCriteriaTest : public CArchiveTest {};

// The computation of a compression peak run directly on a channel.
template <class C>
C Peak(yq::CNSignal channel)
{
    C computation;
    computation.Reset();
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_TRUE(computation.Compute(channel));
    return computation;
}

TEST_F(ArchiveBodyCriteriaTest, LegsOfTheFrontalTestsDummies)
{
    Load(101);
    // One row per seat with the limits expected for its dummy. Seat 03 holds the smaller dummy, so
    // its limits are lower throughout, for example 6805 against 10008 for the femur.
    struct {
        const char* location;
        const char* knee;
        const char* femur;
        const char* tibia;
        const char* criticalForce;
        const char* criticalMoment;
    } const seats[] = {{"01", "15", "10008", "8000", "35.9", "225"}, {"03", "12", "6805", "5104", "22.9", "115"}};
    for (const auto& seat : seats) {
        SCOPED_TRACE(seat.location);
        YqAutoKneeDisp knee;
        ASSERT_TRUE(Compute(knee, seat.location));
        EXPECT_THAT(knee.GetMessages(), IsEmpty());
        auto k = Channels(knee);
        // Channel 0 is the left knee and channel 1 the right, the same order as the result columns
        // 5 and 6.
        const auto kl = Peak<YqKneeDisplacement>(k[0]), kr = Peak<YqKneeDisplacement>(k[1]);
        EXPECT_THAT(ResultTexts(knee), ElementsAre(G6(kl.GetResult()), G6(kr.GetResult()), seat.knee));
        // The limit in the last result column is also the one passed on to the program, so a
        // single expected text serves both checks.
        EXPECT_EQ(knee.GetCommandLine(0),
                  UdsPath(knee, 0) + " " + UdsPath(knee, 1) + " /CFC180 /CRITICAL_VALUE" + seat.knee);

        YqAutoFemurForce femur;
        ASSERT_TRUE(Compute(femur, seat.location));
        EXPECT_THAT(femur.GetMessages(), IsEmpty());
        auto f = Channels(femur);
        const auto fl = Peak<YqFemurForce>(f[0]), fr = Peak<YqFemurForce>(f[1]);
        EXPECT_THAT(ResultTexts(femur), ElementsAre(G6(fl.GetResult()), G6(fr.GetResult()), seat.femur,
                                                    G6(fl.GetTimeOfPeak()), G6(fr.GetTimeOfPeak())));
        // With two legs the criterion's value is the larger of the two peaks, and the limit is
        // held against the worse leg.
        EXPECT_DOUBLE_EQ(femur.GetValue(), std::max(fl.GetResult(), fr.GetResult()));

        YqAutoTibiaForce force;
        ASSERT_TRUE(Compute(force, seat.location));
        auto t = Channels(force);
        // Channels 0 and 1 are the upper forces, left then right, and channels 2 and 3 the lower
        // ones. Each pair is followed by its limit, so the same number appears twice in the row.
        EXPECT_THAT(ResultTexts(force),
                    ElementsAre(G6(Peak<YqTibiaUpperForce>(t[0]).GetResult()),
                                G6(Peak<YqTibiaUpperForce>(t[1]).GetResult()), seat.tibia,
                                G6(Peak<YqTibiaLowerForce>(t[2]).GetResult()),
                                G6(Peak<YqTibiaLowerForce>(t[3]).GetResult()), seat.tibia));

        YqAutoTibiaIndex index;
        ASSERT_TRUE(Compute(index, seat.location));
        EXPECT_THAT(index.GetMessages(), IsEmpty());
        auto c = Channels(index);
        std::vector<std::string> results, times;
        // Each cell takes three channels in a row, so cell n starts at channel 3n. Cell 1 reads
        // channels 3 to 5 and cell 3 reads channels 9 to 11.
        for (std::size_t cell = 0; cell < 4; ++cell) {
            YqTibiaIndex direct;
            direct.Reset();
            // The critical force and moment depend on the dummy's size, 35.9 and 225 at seat 01
            // against 22.9 and 115 at seat 03. The direct computation needs the same size as the
            // criterion to give the same index.
            direct.SetDummySize(index.GetDummySize());
            ASSERT_TRUE(direct.ComputeWithResultantMoment(c[3 * cell], c[3 * cell + 1], c[3 * cell + 2]));
            results.push_back(G6(direct.GetResult()));
            times.push_back(G6(direct.GetTimeOfPeak()));
        }
        // The row holds four results, then the four times in the same cell order, then the
        // critical force and moment the index was computed with.
        EXPECT_THAT(ResultTexts(index),
                    ElementsAre(results[0], results[1], results[2], results[3], times[0], times[1], times[2],
                                times[3], seat.criticalForce, seat.criticalMoment));
        // The limit of the index is the same for both dummies. Their size enters through the
        // critical force and moment instead.
        EXPECT_EQ(index.GetCriticalValue(), 1.3);

        // The archive has no THOR dummy, the only one with a tibia moment limit.
        YqAutoTibiaMoment moment;
        EXPECT_FALSE(Compute(moment, seat.location));
        // Eight signals were found, so the failure comes from the dummy without a limit and not
        // from missing channels.
        EXPECT_EQ(moment.CountSignals(), 8);
        EXPECT_THAT(moment.GetMessages(), Contains("Tibia Moment - Unknown Occupant Type "));
    }
}

TEST_F(ArchiveBodyCriteriaTest, OneLegCriteriaShowTheirLegOfTheBothLegsRow)
{
    Load(101);
    YqAutoKneeDisp knee;
    YqAutoKneeRight kneeRight;
    YqAutoFemurForce femur;
    YqAutoFemurLeft femurLeft;
    YqAutoTibiaForce force;
    YqAutoTibiaForceRight forceRight;
    YqAutoTibiaIndex index;
    YqAutoTibiaIndexLL indexLL;
    const std::initializer_list<YqBelvantis*> criteria = {&knee,  &kneeRight,  &femur, &femurLeft,
                                                          &force, &forceRight, &index, &indexLL};
    for (YqBelvantis* criterion : criteria)
        ASSERT_TRUE(Compute(*criterion)) << criterion->GetCriterionName();
    // A one-leg criterion puts its leg in column 5 whichever side it is. For the right knee that
    // is column 6 of the row for both legs, fed by signal 1.
    EXPECT_EQ(kneeRight.GetColumnText(5), knee.GetColumnText(6));
    EXPECT_EQ(kneeRight.GetColumnText(7), knee.GetSignal(1)->GetFileName());
    EXPECT_EQ(femurLeft.GetColumnText(5), femur.GetColumnText(5));
    // The both-legs row has the limit in column 7, so the left leg's time stands in column 8 there
    // and in column 7 of the one-leg row.
    EXPECT_EQ(femurLeft.GetColumnText(7), femur.GetColumnText(8));
    EXPECT_EQ(forceRight.GetColumnText(5), force.GetColumnText(6));
    // In the both-legs row columns 5 and 6 are the upper forces, 7 is the limit and 8 and 9 are
    // the lower forces. Column 9 is therefore the lower right.
    EXPECT_EQ(forceRight.GetColumnText(7), force.GetColumnText(9));
    EXPECT_EQ(indexLL.GetColumnText(5), index.GetColumnText(6));
    // Columns 5 to 8 are the results of the four cells and 9 to 12 their times, so cell 1 has its
    // time in column 10.
    EXPECT_EQ(indexLL.GetColumnText(6), index.GetColumnText(10));
    // The argument is the column that is asked about. Column 6 is cell 1, so its three files are
    // signals 3 to 5. The criterion for one cell passes its files without any switches.
    EXPECT_EQ(index.GetCommandLine(6), UdsPath(index, 3) + " " + UdsPath(index, 4) + " " + UdsPath(index, 5) +
                                           " /CFC600 /CRITICAL_VALUE1.3");
    EXPECT_EQ(indexLL.GetCommandLine(0), UdsPath(indexLL, 0) + " " + UdsPath(indexLL, 1) + " " + UdsPath(indexLL, 2));
}

TEST_F(ArchiveBodyCriteriaTest, TheSledTestsDummy)
{
    Load(0, yq::CDatabase::kBiomechanics);
    YqAutoFemurForce femur;
    ASSERT_TRUE(Compute(femur));
    auto f = Channels(femur);
    EXPECT_EQ(femur.GetColumnText(5), G6(Peak<YqFemurForce>(f[0]).GetResult()));
    // The limits in this test, 10008, 35.9 and 15, are those of seat 01 in the frontal test, so
    // the sled's dummy is treated as the same size.
    EXPECT_EQ(femur.GetColumnText(7), "10008");
    YqAutoTibiaIndexRU index;
    ASSERT_TRUE(Compute(index));
    EXPECT_EQ(index.GetColumnText(7), "35.9");
    YqAutoKneeLeft knee;
    ASSERT_TRUE(Compute(knee));
    EXPECT_EQ(knee.GetColumnText(6), "15");
}

TEST_F(ArchiveBodyCriteriaTest, SpineAbdomenAndPelvisOfTheSideImpactDummies)
{
    // 102 strikes the left side (ES-2 driver at 01, SID-IIs at 04), 103 the right side (WorldSID at 03, SID-IIs at 06).
    struct {
        int test;
        const char* location;
        bool left;
        const char* spine;
        // Null where the criterion must fail for this dummy. The filter below is then null as well
        // and is not read.
        const char* abdomen;
        const char* abdomenFilter;
        const char* acetabulum;
    } const seats[] = {
        {102, "01", true, "82", nullptr, nullptr, nullptr},
        {102, "04", true, "66", "45", "/CFC600", "PVAL"},
        {103, "03", false, "78", "53", "/CFC180", nullptr},
        {103, "06", false, "66", "45", "/CFC600", "PVAR"},
    };
    for (const auto& seat : seats) {
        SCOPED_TRACE(testing::Message() << seat.test << " " << seat.location);
        Load(seat.test);
        YqAutoLowerSpineAcc spine;
        ASSERT_TRUE(Compute(spine, seat.location));
        // The side is not set by the test. The criterion works it out while computing, and the
        // direct computation is then given the expected one.
        EXPECT_EQ(spine.IsLeftSide(), seat.left);
        YqLowerSpineAcceleration direct;
        direct.Reset();
        direct.SetImpactSide(seat.left);
        ASSERT_TRUE(direct.Compute(Channels(spine)[0]));
        EXPECT_THAT(ResultTexts(spine), ElementsAre(G6(direct.GetPeak()), G6(direct.GetTimeOfPeak()), seat.spine));
        // The peak is positive for a strike from the left and from the right.
        EXPECT_GT(direct.GetPeak(), 0.0);

        YqAutoLowerSpineResultant resultant;
        ASSERT_TRUE(Compute(resultant, seat.location));
        // The resultant has its own limit for the SID-IIs, 82 instead of 66. The other dummies
        // keep the limit of the lateral criterion. The std::string makes this a comparison of text
        // and not of pointers.
        EXPECT_EQ(resultant.GetColumnText(7), seat.spine == std::string("66") ? "82" : seat.spine);

        YqAutoAbdomenDeflection deflection;
        // The answer itself is checked, so a dummy that should have no abdomen result fails the
        // test if it gets one.
        EXPECT_EQ(Compute(deflection, seat.location), seat.abdomen != nullptr);
        if (seat.abdomen) {
            auto ribs = Channels(deflection);
            YqAbdomenDeflection d;
            ASSERT_TRUE(d.Compute(ribs[0], ribs[1]));
            EXPECT_EQ(deflection.GetColumnText(5), G6(d.GetResult()));
            EXPECT_EQ(deflection.GetCommandLine(0), UdsPath(deflection, 0) + " " + UdsPath(deflection, 1) + " " +
                                                        seat.abdomenFilter + " /CRITICAL_VALUE" + seat.abdomen);
        }

        YqAutoAcetabulumIlliacForce acetabulum;
        EXPECT_EQ(Compute(acetabulum, seat.location), seat.acetabulum != nullptr);
        if (seat.acetabulum) {
            // The channels' headers name the attachments as the computation knows them: no warning.
            EXPECT_THAT(acetabulum.GetMessages(), IsEmpty());
            auto forces = Channels(acetabulum);
            YqAcetabulumIlliacForce d;
            d.Reset();
            d.SetImpactSide(seat.left);
            ASSERT_TRUE(d.Compute(forces[0], forces[1]));
            // The peak of the summed force comes first, with its limit and time. The peaks of the
            // two single forces follow, each with its own time, and these need not fall at the
            // same moment as the sum's.
            EXPECT_THAT(ResultTexts(acetabulum),
                        ElementsAre(G6(d.GetResult()), "5525", G6(d.GetTimeOfMaxSum()), G6(d.GetMaxIlliac()),
                                    G6(d.GetTimeOfMaxIlliac()), G6(d.GetMaxAcetabulum()),
                                    G6(d.GetTimeOfMaxAcetabulum())));
            // The struck side outlives Reset, and the query still asks for that side's attachment,
            // PVAL on the left and PVAR on the right.
            acetabulum.Reset();
            ExpectSignalQuery(acetabulum, 0,
                              std::string(" and SenAtt = '") + seat.acetabulum +
                                  "'  and sentyp ='LC' and yunits = 'NWT' and axis like 'Y_' ");
        }
    }
}

TEST_F(ArchiveBodyCriteriaTest, TheEs2DriversAbdomenAndPelvis)
{
    Load(102);
    YqAutoAbdominalPC apc;
    ASSERT_TRUE(Compute(apc));
    EXPECT_THAT(apc.GetMessages(), IsEmpty());
    auto cells = Channels(apc);
    YqAbdominalPC direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(cells[0], cells[1], cells[2]));
    EXPECT_EQ(apc.GetColumnText(5), G6(direct.GetResult()));
    EXPECT_EQ(apc.GetColumnText(6), "2400");
    // Three load cells go into one result, so the files of all three precede the switches.
    EXPECT_EQ(apc.GetCommandLine(0),
              UdsPath(apc, 0) + " " + UdsPath(apc, 1) + " " + UdsPath(apc, 2) + " /CFC600 /CRITICAL_VALUE2400");

    YqAutoPelvicAcc pelvis;
    ASSERT_TRUE(Compute(pelvis));
    YqPelvicAcc primary;
    // Test 102 strikes the left side.
    primary.SetImpactSide(true);
    ASSERT_TRUE(primary.Compute(Channels(pelvis)[0]));
    EXPECT_THAT(ResultTexts(pelvis), ElementsAre(G6(primary.GetResult()), G6(primary.GetTimeOfPeak()), "", ""));
    // The ES-2 has no pelvis acceleration limit: nothing to colour, no critical value.
    EXPECT_FALSE(pelvis.HasCriticalValue());
    // Without a limit the command line is the file alone, with neither a filter class nor a
    // critical value.
    EXPECT_EQ(pelvis.GetCommandLine(0), UdsPath(pelvis, 0));

    YqAutoPubicSymphysis pubic;
    ASSERT_TRUE(Compute(pubic));
    YqPubicSymphysis symphysis;
    ASSERT_TRUE(symphysis.Compute(Channels(pubic)[0]));
    EXPECT_THAT(ResultTexts(pubic), ElementsAre(G6(symphysis.GetResult()), "6000", G6(symphysis.GetTimeOfPeak()),
                                                pubic.GetSignal(0)->GetFileName()));

    YqAutoPelvicResultant resultant;
    ASSERT_TRUE(Compute(resultant));
    // The limit column stays blank for a dummy without one, and the result beside it keeps a white
    // background.
    EXPECT_EQ(resultant.GetColumnText(7), "");
    EXPECT_EQ(Colour(resultant, 5), kWhite);

    // The archive has no sacro-iliac load cell.
    YqAutoSacroIlliacForce sacroIliac;
    // Missing channels make the computation fail, unlike the missing pelvis limit above, which
    // leaves the result in place.
    EXPECT_FALSE(Compute(sacroIliac));
    EXPECT_THAT(sacroIliac.GetMessages(),
                ElementsAre("Sacro Illiac Force - Error test: 102,  found 0 signals / UDS files, need 3"));
}

} // namespace

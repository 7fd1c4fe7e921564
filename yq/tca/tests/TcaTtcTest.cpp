// Tests of the time-to-collision series: channel classes, G'S conversion, combinations and the three formulas.
#include "yq/tca/TcaTtc.h"

#include "yq/tca/TcaData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

using namespace yq;
using ::testing::ElementsAre;

namespace {

// Builds channels with chosen type, dependent variable, unit and samples, and runs the
// time-to-collision steps on them. Channels are first sorted into index lists by role, then the
// lists are combined into pairs, triples and quintuples, and ComputeTtc turns one such combination
// into a series. Combinations hold positions in the channel vector, so the order in which a test
// lists its channels decides the expected numbers.
CTcaInstInfo Channel(const char* chantyp, const char* depvar, const char* yunits, std::vector<double> samples)
{
    CTcaInstInfo c;
    c.CHANTYP = chantyp;
    c.DEPVAR = depvar;
    c.YUNITS = yunits;
    c.Samples = std::move(samples);
    return c;
}

} // namespace

TEST(TcaTtc, ChannelClassesAndConversion)
{
    CTcaData d;
    // The number goes into the signal name that the conversion rebuilds, "t00007" below.
    d.SetTestNumber(7);
    d.GetInsts() = {Channel("HDW", "SS", "MET", {100}),       // range and subject speed at once
                    Channel("hdw", "", "MET", {1}),           // lower case joins nothing
                    Channel("XXX", "HY", "G'S", {1}),         // a range in G'S stays as it is
                    Channel("SVA", "", "G'S", {1.0, -0.5}),   // converted
                    Channel("PVA", "", "g's", {2.0}),         // not exactly G'S
                    Channel("OTH", "PA", "MS2", {3.0}),
                    Channel("PVS", "", "MPS", {10})};
    d.BuildTtcCombinations();
    EXPECT_THAT(d.GetHdwIndexes(), ElementsAre(0, 2));
    EXPECT_THAT(d.GetSvsIndexes(), ElementsAre(0));
    EXPECT_THAT(d.GetPvsIndexes(), ElementsAre(6));
    EXPECT_THAT(d.GetSvaIndexes(), ElementsAre(3));
    EXPECT_THAT(d.GetPvaIndexes(), ElementsAre(4, 5));
    // 1 G is 9.80665 m/s2, so -0.5 becomes -4.903325; unit and signal name change along with the
    // samples.
    EXPECT_THAT(d.GetInsts()[3].Samples, ElementsAre(9.80665, -4.903325));
    EXPECT_EQ(d.GetInsts()[3].YUNITS, "MS2");
    EXPECT_EQ(d.GetInsts()[3].SIGNALNAME, "t00007____SVAms2.000");
    EXPECT_THAT(d.GetInsts()[2].Samples, ElementsAre(1.0));
    EXPECT_THAT(d.GetInsts()[4].Samples, ElementsAre(2.0));
    // The counts are products of the list lengths: 2 ranges * 1 subject speed = 2, * 1 lead speed
    // = 2, * 1 * 2 accelerations = 4.
    EXPECT_EQ(d.GetPairCombinations().size(), 2u);
    EXPECT_EQ(d.GetThreeChannelCombinations().size(), 2u);
    EXPECT_EQ(d.GetFiveChannelCombinations().size(), 4u);
    // The last role varies fastest, so entry 1 differs from entry 0 just in its last channel, 5
    // instead of 4.
    EXPECT_THAT(d.GetFiveChannelCombinations()[1], ElementsAre(0, 0, 6, 3, 5));
    // A second classification converts nothing again.
    d.ClassifyTtcChannels();
    EXPECT_THAT(d.GetInsts()[3].Samples, ElementsAre(9.80665, -4.903325));
    // An empty list and an index past the channels are answered with false.
    EXPECT_FALSE(d.ConvertAccelerationList({}));
    EXPECT_FALSE(d.ConvertGsToMs2(99));

    // One empty role empties the combinations that need it: pairs remain, triples and quintuples
    // do not.
    CTcaData noPvs;
    noPvs.GetInsts() = {Channel("HDW", "", "", {}), Channel("HDW", "", "", {}), Channel("SVS", "", "", {})};
    noPvs.BuildTtcCombinations();
    EXPECT_EQ(noPvs.GetPairCombinations().size(), 2u);
    EXPECT_TRUE(noPvs.GetThreeChannelCombinations().empty());
    EXPECT_TRUE(noPvs.GetFiveChannelCombinations().empty());
}

TEST(TcaTtc, Formulas)
{
    CTcaData d;
    d.GetInsts() = {Channel("HDW", "", "", {10, 20, 30}), Channel("SVS", "", "", {5, 0})};
    // 10 / 5 = 2, then 20 / 0 is taken as 20 / 0.0001 = 200000. The third range has no speed
    // beside it, so the series ends at the shorter channel.
    EXPECT_THAT(d.ComputeTtc({0, 1}), ElementsAre(2.0, 200000.0));
    // Four channels fit none of the formulas, and index 7 names no channel; both give an empty
    // series.
    EXPECT_TRUE(d.ComputeTtc({0, 1, 1, 0}).empty());
    EXPECT_TRUE(d.ComputeTtc({0, 7}).empty());
    EXPECT_EQ(tca::GuardedDivide(1, 0.0001), 10000.0);
    // A divisor this close to zero becomes +0.0001 whatever its sign, while -0.001 is used as it
    // is.
    EXPECT_EQ(tca::GuardedDivide(1, -0.0001), 10000.0);
    EXPECT_EQ(tca::GuardedDivide(1, -0.001), -1000.0);
    EXPECT_EQ(tca::ClosingSpeedTtc(100, 20, 10), 10.0);
    // Without a relative acceleration there is nothing quadratic to solve, and the result is 0.
    EXPECT_EQ(tca::QuadraticTtc(100, 20, 10, 0, 0), 0.0);
    // Closing speed -10 and closing acceleration -2 give 10 * 10 - 2 * 2 * 100 = -300 under the
    // root, hence no real time.
    EXPECT_TRUE(std::isnan(tca::QuadraticTtc(100, 10, 20, -2, 0)));

    CTcaData five;
    five.GetInsts() = {Channel("HDW", "", "", {100, 100}), Channel("SVS", "", "", {20, 10}),
                       Channel("PVS", "", "", {10, 20, 30}), Channel("SVA", "", "", {0, -2}),
                       Channel("PVA", "", "", {0, 0})};
    const std::vector<double>& series = five.ComputeTtc({0, 1, 2, 3, 4});
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0], 0.0);
    EXPECT_TRUE(std::isnan(series[1]));
    // 100 / (20 - 10) = 10 and 100 / (10 - 20) = -10: an opening gap gives a negative time.
    EXPECT_THAT(five.ComputeTtc({0, 1, 2}), ElementsAre(10.0, -10.0));
}

// Channel descriptors: their order and equality for the three databases, and the grouping of a batch into kinds.
#include "DB APP/Gilvarro/core/SignalDescriptor.h"
#include "DB APP/Gilvarro/core/SignalKinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

using gilvarro::CompareSignals;
using testing::ElementsAre;
using yq::bio::CInstrumentation;

// A record change by a small function, so that a table row names what differs.
template <class Record>
using Change = std::function<void(Record&)>;

// One row of an order table. ExpectOrder applies left to record a and right to record b, so order
// is the sign expected when a is compared with b.
template <class Record>
struct SPair {
    const char* name;
    Change<Record> left;
    Change<Record> right;
    int order; // -1 left first, 0 the same signal, 1 right first
};

// Runs each row through the comparison in both directions and through the equal and less
// functions, so that the three cannot disagree about a pair. The functions are passed in because
// each database has its own; CompareSignals is chosen by the record type.
template <class Record, class Equal, class Less>
void ExpectOrder(const std::vector<SPair<Record>>& pairs, Equal equal, Less less)
{
    for (const SPair<Record>& pair : pairs) {
        SCOPED_TRACE(pair.name);
        Record a, b;
        // Test and curve numbers differ in each pair before the row's changes run, so a row
        // expecting 0 also proves that neither number takes part in the comparison.
        a.SetTestNumber(101);
        b.SetTestNumber(102);
        a.SetCURNO(1);
        b.SetCURNO(2);
        pair.left(a);
        pair.right(b);
        EXPECT_EQ(CompareSignals(a, b), pair.order);
        // Swapping the arguments must negate the result. The comparison with an int also demands
        // exactly -1, 0 or 1, not just any negative or positive value.
        EXPECT_EQ(CompareSignals(b, a), -pair.order);
        EXPECT_EQ(equal(a, b), pair.order == 0);
        EXPECT_EQ(less(a, b), pair.order < 0);
        EXPECT_EQ(less(b, a), pair.order > 0);
        // A record is never less than itself; sorting algorithms of the standard library need this
        // of their ordering.
        EXPECT_FALSE(less(a, a));
        EXPECT_EQ(CompareSignals(*gilvarro::DescriptorOf(a), a), 0) << "the descriptor copy is the same signal";
    }
}

TEST(SignalDescriptorTest, VehicleDescriptorsInOrder)
{
    using R = yq::veh::CInstrumentation;
    const auto none = [](R&) {};
    // Several rows let a later field point the other way to prove which field decides: SENLOC "02"
    // against "03" gives -1 although SENATT "AA" against "A" alone would give 1. VEHNO 9 sorts
    // before 10, where text order would put "10" first. The byte 0xC9 is 201 and must follow 'Z'
    // at 90; read as a signed char it would be -55 and come first.
    ExpectOrder<R>(
        {
            {"test and curve numbers alone", none, none, 0},
            {"VEHNO numerically", [](R& r) { r.SetVEHNO(9); }, [](R& r) { r.SetVEHNO(10); }, -1},
            {"VEHNO before the texts", [](R& r) { r.SetVEHNO(1); r.SetSENATT("ZZ"); },
             [](R& r) { r.SetVEHNO(2); r.SetSENATT("AA"); }, -1},
            {"SENLOC before SENATT", [](R& r) { r.SetSENLOC("02"); r.SetSENATT("AA"); },
             [](R& r) { r.SetSENLOC("03"); r.SetSENATT("A"); }, -1},
            {"HEAD and HEAD with a blank", [](R& r) { r.SetSENATT("HEAD"); }, [](R& r) { r.SetSENATT("HEAD "); }, -1},
            {"a prefix first", [](R& r) { r.SetSENATT("HDCG"); }, [](R& r) { r.SetSENATT("HD"); }, 1},
            {"case counts", [](R& r) { r.SetSENATT("HEAD"); }, [](R& r) { r.SetSENATT("head"); }, -1},
            {"bytes above 127 after the letters", [](R& r) { r.SetSENATT("\xC9TAT"); },
             [](R& r) { r.SetSENATT("ZONE"); }, 1},
            {"SENTYP", [](R& r) { r.SetSENTYP("AC"); }, [](R& r) { r.SetSENTYP("AV"); }, -1},
            {"YUNITS", [](R& r) { r.SetYUNITS("N"); }, [](R& r) { r.SetYUNITS("G'S"); }, 1},
            {"AXIS", [](R& r) { r.SetAXIS("XG"); }, [](R& r) { r.SetAXIS("YG"); }, -1},
            {"CHSTAT", [](R& r) { r.SetCHSTAT("P"); }, [](R& r) { r.SetCHSTAT("S"); }, -1},
            {"DASTAT questionable data apart", [](R& r) { r.SetDASTAT("QD"); }, [](R& r) { r.SetDASTAT("AM"); }, 1},
            {"XUNITS last", [](R& r) { r.SetXUNITS("SEC"); }, [](R& r) { r.SetXUNITS("MSEC"); }, 1},
            {"not the description", [](R& r) { r.SetSENATTD("head cg"); }, [](R& r) { r.SetSENATTD("other"); }, 0},
        },
        gilvarro::IsVehSignalEqual, gilvarro::IsVehSignalLess);
}

TEST(SignalDescriptorTest, ComponentAndBiomechanicsDescriptorsInOrder)
{
    using C = yq::com::CInstrumentation;
    // In the first row CMPNO 2 against 1 decides for the right record, although CNFNO 1 against 9
    // points to the left. VEHNO, which leads the vehicle order, must leave component records
    // equal.
    ExpectOrder<C>(
        {
            {"CMPNO first", [](C& r) { r.SetCMPNO(2); r.SetCNFNO(1); }, [](C& r) { r.SetCMPNO(1); r.SetCNFNO(9); }, 1},
            {"CNFNO alone", [](C& r) { r.SetCNFNO(1); }, [](C& r) { r.SetCNFNO(2); }, -1},
            {"VEHNO is no part", [](C& r) { r.SetVEHNO(1); }, [](C& r) { r.SetVEHNO(2); }, 0},
            {"SENATT", [](C& r) { r.SetSENATT("IP"); }, [](C& r) { r.SetSENATT("IPX"); }, -1},
        },
        gilvarro::IsComSignalEqual, gilvarro::IsComSignalLess);
    using B = yq::bio::CInstrumentation;
    // "HEAD" precedes "HEAE" at the last letter, and this outweighs AXIS, where "ZL" follows "XL".
    // A trailing blank counts in XUNITS too, so "SEC" and "SEC " are different signals.
    ExpectOrder<B>(
        {
            {"SENATT first", [](B& r) { r.SetSENATT("HEAD"); r.SetAXIS("ZL"); },
             [](B& r) { r.SetSENATT("HEAE"); r.SetAXIS("XL"); }, -1},
            {"SENLOC is no part", [](B& r) { r.SetSENLOC("01"); }, [](B& r) { r.SetSENLOC("02"); }, 0},
            {"XUNITS", [](B& r) { r.SetXUNITS("SEC"); }, [](B& r) { r.SetXUNITS("SEC "); }, -1},
        },
        gilvarro::IsBioSignalEqual, gilvarro::IsBioSignalLess);
}

// Sets only the fields these tests vary. The other descriptor fields keep the same initial values
// in each record, so vehicle, attachment and axis alone decide the kind.
std::shared_ptr<yq::veh::CInstrumentation> Channel(int test, int curve, int vehicle, const char* attachment,
                                                   const char* axis = "XG")
{
    auto record = std::make_shared<yq::veh::CInstrumentation>();
    record->SetTestNumber(test);
    record->SetCURNO(curve);
    record->SetVEHNO(vehicle);
    record->SetSENATT(attachment);
    record->SetAXIS(axis);
    return record;
}

TEST(SignalKindsTest, KindsAreTheFirstOfEachRunAndCountEveryRecord)
{
    // Test 101 carries HEAD XG twice; 102 HEAD XG once and a second vehicle.
    const gilvarro::Records<yq::veh::CInstrumentation> batch{
        Channel(101, 1, 1, "HEAD"), Channel(101, 2, 1, "CHST"), Channel(101, 3, 1, "HEAD"),
        Channel(102, 1, 2, "HEAD"), Channel(102, 2, 1, "HEAD"),  Channel(102, 3, 1, "HEAD", "YG"),
        nullptr,
    };
    // The null entry at the end of the batch must be skipped: the expected counts 1, 3, 1 and 1
    // add up to the six real channels.
    const auto grouped = gilvarro::GroupSignalKinds(batch);
    std::vector<std::string> kinds, channels;
    // Each label joins vehicle, attachment and axis with the test and curve of the record that
    // stands for the kind, as in "1HEADXG@101/1". This shows both the order of the kinds and which
    // record was chosen.
    for (const auto& kind : grouped.kinds)
        kinds.push_back(std::to_string(kind->GetVEHNO()) + kind->GetSENATT() + kind->GetAXIS() + "@" +
                        std::to_string(kind->GetTestNumber()) + "/" + std::to_string(kind->GetCURNO()));
    for (const auto& channel : grouped.channels)
        channels.push_back(std::to_string(channel->GetTestNumber()) + "/" + std::to_string(channel->GetCURNO()));
    // Vehicle 1 with HEAD and XG occurs at 101/1, 101/3 and 102/2, and the earliest in the batch
    // represents it. Vehicle 2 comes last because VEHNO is compared before SENATT.
    EXPECT_THAT(kinds, ElementsAre("1CHSTXG@101/2", "1HEADXG@101/1", "1HEADYG@102/3", "2HEADXG@102/1"));
    EXPECT_THAT(grouped.counts, ElementsAre(1, 3, 1, 1));
    EXPECT_THAT(channels, ElementsAre("101/2", "101/1", "101/3", "102/2", "102/3", "102/1")) << "stable: batch order";

    // Kind 1 is HEAD XG of vehicle 1. Its run starts at index 1, after the single CHST channel,
    // and the end iterator lies one past its third record.
    const auto [first, last] = gilvarro::ChannelsOfKind(grouped.channels, *gilvarro::DescriptorOf(*grouped.kinds[1]));
    EXPECT_EQ(last - first, 3);
    EXPECT_EQ(first - grouped.channels.begin(), 1);

    const auto empty = gilvarro::GroupSignalKinds(gilvarro::Records<yq::veh::CInstrumentation>{});
    EXPECT_TRUE(empty.kinds.empty());
    EXPECT_TRUE(empty.counts.empty());
}

// Checks the grouped counts against an independent count that walks the whole batch with the
// equality function for each kind.
TEST(SignalKindsTest, CountsOfTheRunsAreThoseOfAWalkPerKind)
{
    // A fixed seed repeats the same number sequence on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    const char* attachments[] = {"HEAD", "HEAD ", "CHST", "PELV", "FEMR"};
    const char* axes[] = {"XG", "YG", "ZG"};
    gilvarro::Records<yq::veh::CInstrumentation> batch;
    for (int test = 1; test <= 8; ++test)
        for (int curve = 1; curve <= 60; ++curve)
            batch.push_back(Channel(test, curve, 1 + random() % 2, attachments[random() % 5], axes[random() % 3]));
    const auto grouped = gilvarro::GroupSignalKinds(batch);
    ASSERT_EQ(grouped.kinds.size(), grouped.counts.size());
    // 2 vehicles, 5 attachments and 3 axes give 30 kinds, with "HEAD" and "HEAD " counted apart.
    // The 480 channels average 16 per kind, enough for each combination to turn up.
    EXPECT_EQ(grouped.kinds.size(), 30u);
    for (std::size_t k = 0; k < grouped.kinds.size(); ++k) {
        const auto walked = std::count_if(batch.begin(), batch.end(), [&](const auto& record) {
            return gilvarro::IsVehSignalEqual(*record, *grouped.kinds[k]);
        });
        EXPECT_EQ(grouped.counts[k], walked) << k;
        // Strictly ascending neighbours prove both the sort order and that no kind is listed
        // twice.
        if (k > 0) {
            EXPECT_TRUE(gilvarro::IsVehSignalLess(*grouped.kinds[k - 1], *grouped.kinds[k]));
        }
    }
}

} // namespace

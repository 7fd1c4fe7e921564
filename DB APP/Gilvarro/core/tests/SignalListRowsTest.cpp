// The summary's counts over hand-made batches, and the rows and cells of the signal list and the summary.
#include "DB APP/Gilvarro/core/SignalListRows.h"

#include "yq/model/veh/Test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace gilvarro;
using testing::ElementsAre;
using testing::ElementsAreArray;
using Tests = std::vector<std::shared_ptr<yq::CVehicleTest>>;

// A vehicle test of that number whose channels carry the descriptors named by
// the letters (SENATT), one channel per letter, curves numbered from 1.
std::shared_ptr<yq::CVehicleTest> MakeTest(int number, const std::string& letters)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(std::make_shared<yq::veh::CTest>());
    if (number != 0) {
        EXPECT_TRUE(test->SetTestNumber(number));
    }
    int curve = 0;
    for (const char letter : letters) {
        auto record = std::make_shared<yq::veh::CInstrumentation>();
        record->SetTestNumber(number == 0 ? 1 : number);
        record->SetCURNO(++curve);
        record->SetVEHNO(1);
        record->SetSENATT(std::string(1, letter));
        record->SetDASTAT("AM");
        test->AddInstrumentation(record);
    }
    return test;
}

TEST(SignalCountsTest, CountsOfHandMadeBatches)
{
    struct SCase {
        const char* name;
        std::vector<std::pair<int, const char*>> tests; // test number, descriptors
        int common;
        std::vector<int> shared; // per test, in list order
        std::vector<int> unique;
    };
    const SCase cases[] = {
        {"A (x y z), B (y z w)", {{1, "xyz"}, {2, "yzw"}}, 2, {2, 2}, {1, 1}},
        // y is missing from C although A has it: B's y is unique.
        {"A (x y), B (x y), C (x)", {{1, "xy"}, {2, "xy"}, {3, "x"}}, 1, {2, 2, 1}, {1, 1, 0}},
        // The empty intersection of A with B gives way to that with C.
        {"A and B share nothing, A and C four", {{1, "pqrs"}, {2, "t"}, {3, "pqrsu"}}, 4, {4, 0, 4}, {4, 1, 5}},
        // A holds x twice, B once: x is shared and unique in A.
        {"a descriptor twice in one test", {{1, "xxy"}, {2, "xy"}}, 2, {2, 2}, {1, 0}},
        {"one test: its records, duplicates included", {{1, "xxy"}}, 3, {3}, {3}},
        // The same test twice is never compared with itself.
        {"a test listed twice", {{1, "xy"}, {1, "xy"}, {2, "y"}}, 1, {1, 1, 1}, {1, 1, 0}},
        {"tests without channels", {{1, ""}, {2, "x"}}, 0, {0, 0}, {0, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tests tests;
        for (const auto& [number, letters] : c.tests)
            tests.push_back(MakeTest(number, letters));
        EXPECT_EQ(CountCommonVehSignals(tests), c.common);
        std::vector<int> shared, unique;
        for (const auto& test : tests) {
            shared.push_back(CountSharedVehSignals(tests, *test));
            unique.push_back(CountUniqueVehSignals(tests, *test));
        }
        EXPECT_EQ(shared, c.shared);
        EXPECT_EQ(unique, c.unique);
    }
    EXPECT_EQ(CountCommonVehSignals({}), 0);
    const auto lone = MakeTest(5, "ab");
    EXPECT_EQ(CountSharedVehSignals({}, *lone), 0) << "no test in the list: nothing to share with";
}

TEST(SignalCountsTest, IntersectionAndDifferenceAreMultisetOperations)
{
    const auto a = SortedByDescriptor(MakeTest(1, "zxxyx")->GetInstrumentationList());
    const auto b = SortedByDescriptor(MakeTest(2, "wxy")->GetInstrumentationList());
    const auto senatt = [](const auto& records) {
        std::string letters;
        for (const auto& r : records)
            letters += r->GetSENATT();
        return letters;
    };
    EXPECT_EQ(senatt(a), "xxxyz") << "sorted stably";
    EXPECT_EQ(senatt(Intersection(a, b)), "xy");
    EXPECT_EQ(senatt(Difference(a, b)), "xxz");
    EXPECT_EQ(senatt(Difference(b, a)), "w");
    EXPECT_EQ(Intersection(a, b).front(), a.front()) << "the records of the first list";
    EXPECT_EQ(DistinctCount(a), 3);
}

TEST(SignalCountsTest, SummaryRowsOfABatch)
{
    Tests tests{MakeTest(1234, "xyz"), MakeTest(0, "yz"), MakeTest(77, "")};
    tests[1]->SetTSTREF("REF-9");
    const auto rows = SummaryRows(tests);
    ASSERT_EQ(rows.size(), 3u);
    // TEST, TOTAL, AM, OTHER, UNIQUE, COMMON, SHARED; nothing is common once
    // the last test, without channels, meets the first.
    EXPECT_THAT(rows[0].Cells(), ElementsAre("01234", "3", "3", "0", "3", "0", "2"));
    EXPECT_THAT(rows[1].Cells(), ElementsAre("REF-9", "2", "2", "0", "2", "0", "2"));
    EXPECT_THAT(rows[2].Cells(), ElementsAre("00077", "0", "0", "0", "0", "0", "0"));
    EXPECT_EQ(SummaryRows(Tests{tests[0], tests[1]})[0].common, 2);

    // Only "AM" exactly is AM status; "AM " and the empty status are other.
    const auto statuses = MakeTest(5, "abcd");
    const char* dastat[] = {"AM", "AM ", "", "QD"};
    for (std::size_t i = 0; i < 4; ++i)
        statuses->GetInstrumentationList()[i]->SetDASTAT(dastat[i]);
    const SSummaryRow row = SummaryRows(Tests{statuses}).front();
    EXPECT_EQ(row.am, 1);
    EXPECT_EQ(row.other, 3);
    EXPECT_THAT(row.Cells(), ElementsAre("00005", "4", "1", "3", "4", "4", "4")) << "one test: its records everywhere";
}

TEST(SignalListRowsTest, RecordsOfTheSelectionKindByKindInBatchOrder)
{
    // Tests 3, 1, 2 of the batch; test 1 carries x twice, test 2 has no x.
    const Tests tests{MakeTest(3, "xy"), MakeTest(1, "xxy"), MakeTest(2, "y")};
    Records<yq::veh::CInstrumentation> all;
    for (const auto& test : tests)
        for (const auto& r : test->GetInstrumentationList())
            all.push_back(r);
    const auto kinds = GroupSignalKinds(all);
    std::tm created{};
    created.tm_year = 99;
    tests[0]->GetInstrumentationList()[0]->SetSIGCREDATE(created);
    tests[0]->GetInstrumentationList()[0]->SetINSCOM("first x");

    // The selection: y, then x.
    const Records<yq::veh::CInstrumentation> selection{DescriptorOf(*kinds.kinds[1]), DescriptorOf(*kinds.kinds[0])};
    const auto list = SignalListRecords(selection, kinds.channels);
    std::vector<std::pair<int, int>> rows;
    for (const auto& r : list)
        rows.emplace_back(r->GetTestNumber(), r->GetCURNO());
    EXPECT_THAT(rows, ElementsAre(std::pair(3, 2), std::pair(1, 3), std::pair(2, 1), std::pair(3, 1),
                                  std::pair(1, 1), std::pair(1, 2)));
    // Copies of the channels: every column but the signal dates.
    EXPECT_NE(list[3], tests[0]->GetInstrumentationList()[0]);
    EXPECT_EQ(list[3]->GetINSCOM(), "first x");
    EXPECT_EQ(list[3]->GetSIGCREDATE().tm_year, std::tm{}.tm_year);
    EXPECT_TRUE(SignalListRecords(Records<yq::veh::CInstrumentation>{}, kinds.channels).empty());
}

TEST(SignalListRowsTest, CellsOfAChannelAndOfTheDescriptorRow)
{
    yq::veh::CInstrumentation r;
    r.SetTestNumber(1234);
    r.SetCURNO(7);
    r.SetNFP(-100);
    r.SetNLP(4000);
    r.SetDELT(0.0001);
    r.SetPREFIL(3000);
    r.SetPREMAX(12.0);
    r.SetPREMIN(-12.25);
    r.SetINSRAT(500);
    r.SetCHLMAX(200);
    r.SetINIVEL(56.04);
    r.SetSIGNALNAME("HEAD X");
    r.SetINSCOM("comment");
    r.SetINSMAN("maker");
    // DELT shows its value, not the whole number 0 below it.
    EXPECT_THAT(SignalListCells(r), ElementsAre("01234", "7", "-100", "4000", "0.0001", "3000", "12.0", "-12.2", "500",
                                                "200", "56.0", "HEAD X", "comment", "maker"));
    for (const auto& [delt, text] : {std::pair(5e-05, "5e-05"), std::pair(1.0, "1"), std::pair(2.5, "2.5")}) {
        r.SetDELT(delt);
        EXPECT_EQ(SignalListCells(r)[4], text);
    }

    r.SetVEHNO(2);
    r.SetSENLOC("03");
    r.SetSENLOCD("Passenger");
    r.SetSENTYP("AC");
    r.SetSENATT("HDCG");
    r.SetAXIS("XG");
    r.SetXUNITS("SEC");
    r.SetXTYPE("TIME");
    r.SetYUNITS("G'S");
    r.SetYTYPE("ACCELERATION");
    r.SetDASTAT("AM");
    r.SetDASTATD("As measured");
    r.SetCHSTAT("PR");
    const std::vector<std::string> sensor{"AC", "", "HDCG", "", "XG", "", "SEC", "", "TIME", "G'S", "", "ACCELERATION",
                                          "AM", "As measured", "PR", ""};
    std::vector<std::string> vehicle{"2", "", "", "03", "Passenger"};
    vehicle.insert(vehicle.end(), sensor.begin(), sensor.end());
    EXPECT_THAT(SignalTitleCells(r), ElementsAreArray(vehicle));

    yq::com::CInstrumentation c;
    c.SetCMPNO(4);
    c.SetCNFNO(9);
    c.SetSENATT("HDCG");
    const auto component = SignalTitleCells(c);
    ASSERT_EQ(component.size(), 21u);
    EXPECT_THAT(std::vector(component.begin(), component.begin() + 5), ElementsAre("", "4", "9", "", ""));
    EXPECT_EQ(component[7], "HDCG");

    yq::bio::CInstrumentation b;
    b.SetSENLOC("LE");
    b.SetSENTYP("LC");
    const auto bio = SignalTitleCells(b);
    ASSERT_EQ(bio.size(), 21u);
    EXPECT_THAT(std::vector(bio.begin(), bio.begin() + 6), ElementsAre("", "", "", "LE", "", "LC"));
}

} // namespace

// Batches of the sample archive read through the database agent on the embedded database (and the PostgreSQL service
// where it runs): kinds, counts and the loaded signals against what the archive tool wrote; plot arrays and titles.
#include "DB APP/Gilvarro/core/GilvarroBatch.h"

#include "platform/base/DriveMap.h"
#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <map>

namespace {

using gilvarro::CGilvarroBatch;
using platform::db::Backend;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using yq::CDatabase;
using yq::tools::SSampleTest;

// Runs each test against one database backend, the test parameter. The sample archive is written
// once for the suite and serves two purposes: its rows and curve files are what the agent reads,
// and the in-memory SSampleTest list is what the results are compared with.
class GilvarroBatchTest : public yq::test::CAgentDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        // Kept in static pointers because this runs before a fixture object exists; the tests only
        // read the list.
        s_dir = new platform::test::STempDir("gilvarro");
        s_tests = new std::vector<SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    void SetUp() override
    {
        // The base class prepares the database and the agent, so it goes first.
        CAgentDatabaseTest::SetUp();
        // A skip raised in the base SetUp only leaves that function. Without this return the lines
        // below would go on to use a database that may not be there.
        if (IsSkipped())
            return;
        yq::tools::StoreSampleArchive(m_db->Admin(), *s_tests);
        // The agent's archive root is the path Q:\, which the drive map leads to the temporary
        // folder, so no real drive Q is needed.
        m_drives.SetFolder('Q', s_dir->path);
        m_agent.SetArchiveRoot("Q:\\");
        m_agent.SetDriveMap(m_drives);
        Logon();
    }

    // The tests of the numbers as the batch dialog's OK loads them, one after the other.
    template <class Test>
    std::vector<std::shared_ptr<Test>> Load(int database, std::initializer_list<int> numbers)
    {
        // The order of the numbers becomes the order of the returned list, and so the batch order
        // the tests below expect. Test has to fit the database code: the code decides what the
        // agent loads, the type which getter is asked for it.
        std::vector<std::shared_ptr<Test>> tests;
        for (const int number : numbers) {
            // The agent works on one current test at a time, so each one is fetched before the
            // next number is set.
            EXPECT_TRUE(m_agent.SetTestNumber(number));
            EXPECT_TRUE(m_agent.LoadDatabaseTest(database)) << m_agent.GetErrorText();
            // The branch has to be chosen at compile time: the getters return pointers to
            // different classes, and pushing the wrong one into this vector would not compile.
            if constexpr (std::is_same_v<Test, yq::CVehicleTest>)
                tests.push_back(m_agent.GetVehicleTest());
            else if constexpr (std::is_same_v<Test, yq::CComTest>)
                tests.push_back(m_agent.GetComTest());
            else
                tests.push_back(m_agent.GetBioTest());
        }
        return tests;
    }

    static const SSampleTest& Sample(int number)
    {
        for (const SSampleTest& test : *s_tests)
            if (test.testNumber == number)
                return test;
        // Throws because a reference must be returned; a wrong number in a test then ends it with
        // a clear failure.
        throw std::logic_error("no sample test");
    }
    static const yq::tools::SSampleChannel& SampleChannel(int test, int curve)
    {
        for (const auto& channel : Sample(test).channels)
            if (channel.curveNumber == curve)
                return channel;
        throw std::logic_error("no sample channel");
    }

    // The channels the archive tool wrote for the tests, grouped by a walk over
    // all of them: descriptor of each kind (its first channel) and its count.
    template <class Record, class Test>
    static std::vector<std::pair<std::shared_ptr<Record>, int>> WrittenKinds(std::initializer_list<int> numbers)
    {
        // Finds the kinds by comparing each record with all others, without the sorted runs of
        // GroupSignalKinds, so that a mistake in the grouping does not appear on both sides. Only
        // CompareSignals is common to both. The numbers must be given in batch order, since the
        // first record met stands for its kind.
        std::vector<std::shared_ptr<Record>> all;
        for (const int number : numbers)
            for (const auto& record : static_cast<const Test&>(*Sample(number).records).GetInstrumentationList())
                all.push_back(record);
        std::vector<std::pair<std::shared_ptr<Record>, int>> kinds;
        for (const auto& record : all) {
            const bool known = std::any_of(kinds.begin(), kinds.end(), [&](const auto& kind) {
                return gilvarro::CompareSignals(*kind.first, *record) == 0;
            });
            // The count runs over the whole list and includes the record itself, so it is at least
            // 1.
            if (!known)
                kinds.emplace_back(record, static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& other) {
                                       return gilvarro::CompareSignals(*other, *record) == 0;
                                   })));
        }
        // An unstable sort is enough here, as no two entries have equal descriptors any more.
        std::sort(kinds.begin(), kinds.end(),
                  [](const auto& a, const auto& b) { return gilvarro::CompareSignals(*a.first, *b.first) < 0; });
        return kinds;
    }

    template <class Record>
    static void ExpectKinds(const CGilvarroBatch& batch, const gilvarro::Records<Record>& kinds,
                            const std::vector<std::pair<std::shared_ptr<Record>, int>>& written)
    {
        // The sizes are asserted before the loop because it indexes all three lists with the same
        // k. A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(kinds.size(), written.size());
        ASSERT_EQ(batch.GetKindCounts().size(), written.size());
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            EXPECT_EQ(gilvarro::CompareSignals(*kinds[k], *written[k].first), 0) << k;
            // Equal descriptors say nothing about which test a record came from. This line checks
            // that the sort was stable: for tests 103, 101 and 102 a kind found in all three must
            // be represented by 103.
            EXPECT_EQ(kinds[k]->GetTestNumber(), written[k].first->GetTestNumber()) << "the earliest test's record";
            EXPECT_EQ(batch.GetKindCounts()[k], written[k].second) << k;
        }
    }

    // Each signal is the channel the archive wrote for its test and curve.
    static void ExpectSignalsAreTheArchives(const CGilvarroBatch& batch, const std::vector<std::pair<int, int>>& expected)
    {
        std::vector<std::pair<int, int>> loaded;
        for (const auto& signal : batch.GetSignals()) {
            loaded.emplace_back(signal->GetTestNumber(), signal->GetCurveNumber());
            // The expected channel is looked up by the numbers the signal itself carries, so a
            // signal with numbers unknown to the archive throws here.
            const auto& channel = SampleChannel(signal->GetTestNumber(), signal->GetCurveNumber());
            ASSERT_EQ(signal->GetYData().size(), channel.y.size());
            // Samples 0, 97, 194 and so on are compared, to float precision; the length was
            // checked in full above.
            for (std::size_t i = 0; i < channel.y.size(); i += 97)
                EXPECT_FLOAT_EQ(signal->GetYData()[i], channel.y[i]);
        }
        // Comparing the whole list of pairs covers order, missing signals and surplus ones at
        // once.
        EXPECT_EQ(loaded, expected);
    }

    static platform::test::STempDir* s_dir;
    static std::vector<SSampleTest>* s_tests;
    platform::CDriveMap m_drives;
};

platform::test::STempDir* GilvarroBatchTest::s_dir = nullptr;
std::vector<SSampleTest>* GilvarroBatchTest::s_tests = nullptr;

TEST_P(GilvarroBatchTest, AVehicleBatchIsGroupedCountedAndAKindLoadedInBatchOrder)
{
    CGilvarroBatch batch;
    EXPECT_EQ(batch.GetDatabaseCode(), CGilvarroBatch::kNoDatabase);
    // The numbers are not ascending, so batch order can be told apart from order by test number.
    const auto tests = Load<yq::CVehicleTest>(CDatabase::kVehicle, {103, 101, 102});
    ASSERT_TRUE(batch.Open(CDatabase::kVehicle, {}, {}, tests));
    EXPECT_EQ(batch.GetDatabaseCode(), CDatabase::kVehicle);
    std::size_t channels = 0;
    for (const int number : {101, 102, 103})
        channels += Sample(number).channels.size();
    // Every record must be kept, including those that share a descriptor.
    EXPECT_EQ(batch.GetVehChannels().size(), channels);
    const auto written = WrittenKinds<yq::veh::CInstrumentation, yq::CVehicleTest>({103, 101, 102});
    ExpectKinds(batch, batch.GetVehKinds(), written);

    // The kind with the most channels, then one more: the signals kind by kind, each in batch order.
    const auto most = std::max_element(written.begin(), written.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    // The checks of signal 1 further down rely on at least two signals being loaded.
    ASSERT_GE(most->second, 2) << "the sample has channels that several tests share";
    // Takes the last kind if the largest is the first one, otherwise the first. When it is the
    // first, the selection below runs against descriptor order, so the load has to follow the
    // selection and not the sorted kinds.
    const auto other = written.begin() == most ? written.end() - 1 : written.begin();
    // These descriptors carry no test or curve number, so the load must find the channels in the
    // batch.
    batch.SetVehSelection({gilvarro::DescriptorOf(*most->first), gilvarro::DescriptorOf(*other->first)});
    batch.LoadVehSignals(&m_agent);
    EXPECT_THAT(batch.GetLoadMessages(), IsEmpty());
    // Built in the order the load promises: by selected kind, then by test in batch order, then by
    // record within the test. The index expression maps 103, 101 and 102 to places 0, 1 and 2 of
    // the loaded list.
    std::vector<std::pair<int, int>> expected;
    for (const auto& kind : {most, other})
        for (const int number : {103, 101, 102})
            for (const auto& record : tests[number == 103 ? 0 : number == 101 ? 1 : 2]->GetInstrumentationList())
                if (gilvarro::IsVehSignalEqual(*record, *kind->first))
                    expected.emplace_back(number, record->GetCURNO());
    ExpectSignalsAreTheArchives(batch, expected);
    EXPECT_TRUE(batch.HasSignals());

    // Plot arrays: one block per signal, as long as the longest, padded with 2^-52.
    batch.BuildPlotArrays();
    const yqres::CPlotArrays& arrays = batch.GetPlotArrays();
    ASSERT_EQ(arrays.curveCount, static_cast<int>(expected.size()));
    std::size_t longest = 0;
    for (const auto& signal : batch.GetSignals())
        longest = std::max(longest, signal->GetYData().size());
    EXPECT_EQ(arrays.pointCount, static_cast<int>(longest));
    // The bits are compared, so the value must match exactly. The exponent field 0x3CB is 971, and
    // 971 - 1023 = -52 with a zero mantissa gives 2^-52.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(arrays.nullValue), 0x3CB0000000000000u);
    EXPECT_EQ(arrays.y[arrays.Index(1, 0)], batch.GetSignals()[1]->GetYData()[0]);
    batch.UpdateTitles();
    // Several signals leave the title empty; the component test below covers the title of a single
    // one.
    EXPECT_EQ(batch.GetTitles().title, "");
    const bool mixed = std::any_of(batch.GetSignals().begin(), batch.GetSignals().end(), [&](const auto& signal) {
        return signal->GetYUnits() != batch.GetSignals()[0]->GetYUnits();
    });
    EXPECT_EQ(batch.GetTitles().yLabel, mixed ? "Mixed Y Axis Units" : batch.GetSignals()[0]->GetYUnits());

    // A new batch of the same database starts anew.
    ASSERT_TRUE(batch.Open(CDatabase::kVehicle, {}, {}, {}));
    EXPECT_THAT(batch.GetVehKinds(), IsEmpty());
    EXPECT_THAT(batch.GetKindCounts(), IsEmpty());
    EXPECT_FALSE(batch.HasSignals());
    EXPECT_EQ(batch.GetPlotArrays().curveCount, 0);
}

TEST_P(GilvarroBatchTest, ComponentAndBiomechanicsBatchesAndAnotherCodeChangeNothingElse)
{
    CGilvarroBatch batch;
    const auto vehicles = Load<yq::CVehicleTest>(CDatabase::kVehicle, {101});
    ASSERT_TRUE(batch.Open(CDatabase::kVehicle, {}, {}, vehicles));
    // Remembered to show later that opening a component batch leaves the vehicle kinds alone.
    const std::size_t vehicleKinds = batch.GetVehKinds().size();

    const auto components = Load<yq::CComTest>(CDatabase::kComponent, {301});
    // The vehicle tests are passed along too, but the component code makes Open take only the
    // component list.
    ASSERT_TRUE(batch.Open(CDatabase::kComponent, {}, components, vehicles));
    ExpectKinds(batch, batch.GetComKinds(), WrittenKinds<yq::com::CInstrumentation, yq::CComTest>({301}));
    EXPECT_EQ(batch.GetVehKinds().size(), vehicleKinds) << "the vehicle lists stay as they were";
    batch.SetComSelection({gilvarro::DescriptorOf(*batch.GetComKinds().back())});
    batch.LoadComSignals(&m_agent);
    // Holds only while the last kind of test 301 has a single channel; the title check below also
    // depends on there being one signal.
    ASSERT_EQ(batch.GetSignals().size(), 1u);
    ExpectSignalsAreTheArchives(batch, {{301, batch.GetComKinds().back()->GetCURNO()}});
    batch.UpdateTitles();
    EXPECT_EQ(batch.GetTitles().title, "Test: 301 - Curve Number: " +
                                           std::to_string(batch.GetComKinds().back()->GetCURNO()) + " - " +
                                           batch.GetSignals()[0]->GetSensorAttachment());

    const auto bio = Load<yq::CBioTest>(CDatabase::kBiomechanics, {201});
    ASSERT_TRUE(batch.Open(CDatabase::kBiomechanics, bio, {}, {}));
    ExpectKinds(batch, batch.GetBioKinds(), WrittenKinds<yq::bio::CInstrumentation, yq::CBioTest>({201}));
    // The component signal loaded before is gone, because the signal list is shared by all
    // databases.
    EXPECT_FALSE(batch.HasSignals());
    gilvarro::CGilvarroBatch::BioRecords all;
    // With every kind selected, each channel belongs to exactly one entry, so the load must give
    // as many signals as the test has channels.
    for (const auto& kind : batch.GetBioKinds())
        all.push_back(gilvarro::DescriptorOf(*kind));
    batch.SetBioSelection(all);
    batch.LoadBioSignals(&m_agent);
    EXPECT_EQ(batch.GetSignals().size(), Sample(201).channels.size());

    // Without an agent nothing is read; a crash-avoidance code rebuilds nothing.
    batch.LoadBioSignals(nullptr);
    EXPECT_FALSE(batch.HasSignals());
    // Open answers false yet stores the code, while the biomechanics kinds of the batch before
    // remain.
    EXPECT_FALSE(batch.Open(CDatabase::kCrashAvoidance, bio, components, vehicles));
    EXPECT_EQ(batch.GetDatabaseCode(), CDatabase::kCrashAvoidance);
    EXPECT_EQ(batch.GetBioKinds().size(), all.size());
}

// A test object of a class the agent does not know: SetTest refuses it.
class COtherVehicleTest : public yq::CVehicleTest {};

TEST_P(GilvarroBatchTest, ChannelsThatCannotBeReadAreSkippedWithAMessageEach)
{
    auto tests = Load<yq::CVehicleTest>(CDatabase::kVehicle, {101, 102});
    // A kind both tests carry, and a record of it in test 102 whose curve has no file.
    std::shared_ptr<yq::veh::CInstrumentation> model;
    // Keeps the first match only. The record comes from test 102, so a copy of it fits into that
    // test's list.
    for (const auto& record : tests[1]->GetInstrumentationList())
        for (const auto& first : tests[0]->GetInstrumentationList())
            if (!model && gilvarro::IsVehSignalEqual(*record, *first))
                model = record;
    ASSERT_TRUE(model);
    auto missing = std::make_shared<yq::veh::CInstrumentation>(*model);
    // Neither the curve number nor the signal name is a descriptor column, so the changed copy
    // still belongs to the model's kind and the load will try it.
    missing->SetCURNO(998);
    missing->SetSIGNALNAME(""); // the database knows no file of it
    // Has to happen before Open, which collects the records. As the last record of the last test
    // it also comes last within its kind.
    tests[1]->GetInstrumentationList().push_back(missing);
    // Test 101 as an object the agent refuses: without the check its channels
    // would read the curves of the test the agent held before.
    auto other = std::make_shared<COtherVehicleTest>();
    // Assigning through the base class copies the data of test 101, while the object keeps its own
    // derived class.
    static_cast<yq::CVehicleTest&>(*other) = *tests[0];
    tests[0] = other;
    CGilvarroBatch batch;
    ASSERT_TRUE(batch.Open(CDatabase::kVehicle, {}, {}, tests));
    batch.SetVehSelection({gilvarro::DescriptorOf(*model)});
    batch.LoadVehSignals(&m_agent);
    std::vector<std::string> expectedMessages;
    std::vector<std::pair<int, int>> expected;
    for (const auto& test : tests)
        for (const auto& record : test->GetInstrumentationList())
            if (gilvarro::IsVehSignalEqual(*record, *model)) {
                // The pointer now in tests[0] is the refused object, so each of its matching
                // channels gives a message and no signal. Test 102 gives signals for all its
                // matching channels except curve 998.
                if (test == tests[0])
                    expectedMessages.push_back("Test: 101 - Curve Number: " + std::to_string(record->GetCURNO()) +
                                               " - Failure to determine the correct database.");
                else if (record->GetCURNO() != 998)
                    expected.emplace_back(102, record->GetCURNO());
            }
    // Without an expected refusal the comparison loop below would pass without checking anything.
    ASSERT_FALSE(expectedMessages.empty());
    // One message per refused channel of test 101, plus one for curve 998.
    ASSERT_EQ(batch.GetLoadMessages().size(), expectedMessages.size() + 1);
    for (std::size_t i = 0; i < expectedMessages.size(); ++i)
        EXPECT_EQ(batch.GetLoadMessages()[i], expectedMessages[i]);
    // The message of test 102 comes last because the load follows batch order.
    EXPECT_THAT(batch.GetLoadMessages().back(), HasSubstr("Test: 102 - Curve Number: 998 - Curve Number: 998 has empty signal name."));
    // Shows that the load carried on after the refusals and read the curves of test 102 correctly.
    ExpectSignalsAreTheArchives(batch, expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, GilvarroBatchTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             // The names become part of the test names and must be unique. Another
                             // backend added to the values needs a case of its own here, or it
                             // would be called Postgres as well.
                             return std::string(info.param == Backend::Sqlite ? "Sqlite" : "Postgres");
                         });

} // namespace

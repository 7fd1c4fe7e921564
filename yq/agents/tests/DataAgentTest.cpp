// The data agent's defaults: test preparation, curve dispatch and wrappers, media checks, held tests, lists and errors.
#include "yq/agents/DataAgent.h"

#include "yq/signal/Data.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

const char kTestNumberRange[] = "Test Number: 0 is out of range.  Range 1 to 99999";
const char kUnknownKind[] = "Failure to determine the correct database.";

// A source whose curve operations note which one ran and, for the vehicle
// database, put three samples under the header the interface filled; the
// protected helpers of the derived agents are reached through it.
class CProbeAgent : public yq::CDataAgent {
public:
    std::vector<std::string> calls;
    std::string failWith;

    bool LoadTest(yq::CTestType& test) override
    {
        calls.push_back("LoadTest");
        return CDataAgent::LoadTest(test);
    }
    void LoadBioCurve(yq::CUDSFile& file) override { Curve("bio", file); }
    void LoadComCurve(yq::CUDSFile& file) override { Curve("com", file); }
    void LoadVehCurve(yq::CUDSFile& file) override { Curve("veh", file); }

    using CDataAgent::AddListRow;
    using CDataAgent::CopyHeldTest;
    using CDataAgent::PrepareTest;
    using CDataAgent::ReplaceTestList;
    using CDataAgent::SetDatabaseCode;

private:
    void Curve(const char* which, yq::CUDSFile& file)
    {
        calls.push_back(which);
        if (!failWith.empty())
            throw std::range_error(failWith);
        file.SetNFP(0);
        file.SetNLP(2);
        file.SetDEL(0.001f);
        file.SetYUnits("G'S");
        file.SetSamples({0.0, 0.001, 0.002}, {1.0, 5.0, 2.0});
        file.SetFileName("v00042_007aa0.uds");
        file.SetSignalLabel("HEAD");
    }
};

// A vehicle test of another class than the three the interface knows.
class CDerivedVehicleTest : public yq::CVehicleTest {};

TEST(DataAgentTest, NewAgent)
{
    yq::CDataAgent agent;
    EXPECT_EQ(agent.GetTitle(), "ASCII DATA");
    EXPECT_EQ(agent.GetErrorText(), "");
    EXPECT_EQ(agent.GetMediaLocation(), "");
    EXPECT_EQ(agent.GetPointCount(), 0u);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 256);
    EXPECT_EQ(agent.GetTestNumber().GetTestNumber(), 0);
    EXPECT_EQ(agent.GetCurveNumber().GetCurveNumber(), 0);
    EXPECT_EQ(agent.GetBioTest(), nullptr);
    EXPECT_EQ(agent.GetComTest(), nullptr);
    EXPECT_EQ(agent.GetVehicleTest(), nullptr);
    EXPECT_TRUE(agent.GetCodes().empty());
    EXPECT_EQ(agent.GetValues(), nullptr);

    // The defaults that do nothing and succeed.
    EXPECT_TRUE(agent.SupportsTestList());
    EXPECT_TRUE(agent.LoadTestList(256));
    EXPECT_TRUE(agent.LoadCodes(62, 256));
    EXPECT_TRUE(agent.GetVehTestList().empty());
    EXPECT_EQ(agent.GetErrorText(), "");
}

// The exact class of the caller's aggregate names the database; a new empty
// aggregate replaces the held one of that database and leaves the others.
TEST(DataAgentTest, LoadTestPreparesAnEmptyTestOfTheAggregatesDatabase)
{
    CProbeAgent agent;
    auto keptBio = std::make_shared<yq::CBioTest>();
    agent.SetBioTest(keptBio);

    yq::CVehicleTest vehicle;
    EXPECT_TRUE(agent.LoadTest(vehicle));
    const auto held = agent.GetVehicleTest();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetTest(), nullptr);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 256);
    EXPECT_EQ(agent.GetBioTest(), keptBio);

    yq::CComTest component;
    EXPECT_TRUE(agent.LoadTest(component));
    EXPECT_NE(agent.GetComTest(), nullptr);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 16);
    yq::CBioTest bio;
    EXPECT_TRUE(agent.LoadTest(bio));
    EXPECT_NE(agent.GetBioTest(), keptBio);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 4);
    EXPECT_EQ(agent.GetVehicleTest(), held);

    // Another class, even one derived from a known one, is refused; the
    // holders and the database stay.
    CDerivedVehicleTest derived;
    EXPECT_FALSE(agent.LoadTest(derived));
    EXPECT_EQ(agent.GetErrorText(), kUnknownKind);
    EXPECT_EQ(agent.GetVehicleTest(), held);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 4);

    // Only the loads clear the error text: a later success elsewhere keeps it.
    EXPECT_TRUE(agent.SetTestNumber(5));
    EXPECT_EQ(agent.GetErrorText(), kUnknownKind);
    EXPECT_TRUE(agent.LoadTest(vehicle));
    EXPECT_EQ(agent.GetErrorText(), "");
}

TEST(DataAgentTest, LoadSetsTheTestNumberFirst)
{
    CProbeAgent agent;
    yq::CVehicleTest test;
    EXPECT_FALSE(agent.Load(0, test));
    EXPECT_EQ(agent.GetErrorText(), kTestNumberRange);
    EXPECT_TRUE(agent.calls.empty());

    EXPECT_TRUE(agent.Load(42, test));
    EXPECT_EQ(agent.GetTestNumber().GetTestNumber(), 42);
    EXPECT_EQ(agent.calls, std::vector<std::string>{"LoadTest"});
}

TEST(DataAgentTest, LoadDatabaseTestByCode)
{
    struct SCase {
        int code;
        bool result;
        int database;
        bool bio, com, veh;
    };
    const SCase cases[] = {
        {4, true, 4, true, false, false},
        {16, true, 16, false, true, false},
        {256, true, 256, false, false, true},
        {65536, true, 256, false, false, false},
        {1, false, 4, false, false, false},
        {65537, false, 4, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        yq::CDataAgent agent;
        const auto bio = std::make_shared<yq::CBioTest>();
        const auto com = std::make_shared<yq::CComTest>();
        const auto veh = std::make_shared<yq::CVehicleTest>();
        agent.SetComTest(com);
        agent.SetVehicleTest(veh);
        agent.SetBioTest(bio);
        agent.SetCurveNumber(0);  // an error text that the load clears
        EXPECT_EQ(agent.LoadDatabaseTest(c.code), c.result);
        EXPECT_EQ(agent.GetErrorText(), "");
        EXPECT_EQ(agent.GetDatabase().GetDatabase(), c.database);
        EXPECT_EQ(agent.GetBioTest() != bio, c.bio);
        EXPECT_EQ(agent.GetComTest() != com, c.com);
        EXPECT_EQ(agent.GetVehicleTest() != veh, c.veh);
    }
}

// LoadCurve runs the curve operation of the current database and turns its
// exception into the error text.
TEST(DataAgentTest, LoadCurveDispatchesByDatabase)
{
    CProbeAgent agent;
    yq::CUDSFile file;
    EXPECT_TRUE(agent.LoadCurve(file));
    agent.SetBioTest(nullptr);
    EXPECT_TRUE(agent.LoadCurve(file));
    agent.SetComTest(nullptr);
    EXPECT_TRUE(agent.LoadCurve(file));
    EXPECT_EQ(agent.calls, (std::vector<std::string>{"veh", "bio", "com"}));

    agent.failWith = "Curve Number: 0 was not found";
    EXPECT_FALSE(agent.LoadCurve(file));
    EXPECT_EQ(agent.GetErrorText(), agent.failWith);

    agent.SetDatabaseCode(65536);
    EXPECT_FALSE(agent.LoadCurve(file));
    EXPECT_EQ(agent.GetErrorText(), "Invalid Database");
    EXPECT_EQ(agent.calls.size(), 4u);
}

// Without a source of samples the interface fills the header from the held
// test: a new agent has none, and a held test without the curve names it.
TEST(DataAgentTest, InterfaceCurveOperationsNeedAHeldTest)
{
    yq::CDataAgent agent;
    yq::CUDSFile file;
    EXPECT_FALSE(agent.LoadCurve(file));
    EXPECT_EQ(agent.GetErrorText(), "Invalid Vehicle Test");
    agent.SetBioTest(nullptr);
    EXPECT_FALSE(agent.LoadCurve(file));
    EXPECT_EQ(agent.GetErrorText(), "Invalid Biomechanics Test");
    agent.SetComTest(nullptr);
    EXPECT_FALSE(agent.LoadCurve(file));
    EXPECT_EQ(agent.GetErrorText(), "Invalid Component Test");

    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(std::make_shared<yq::veh::CTest>());
    agent.SetVehicleTest(test);
    agent.SetCurveNumber(7);
    EXPECT_FALSE(agent.LoadCurve(file));
    EXPECT_EQ(agent.GetErrorText(), "Curve Number: 7 could not be found in the Intrumentation.");

    // With the record the header is filled, but no samples came: the channel refuses.
    auto channel = std::make_shared<yq::veh::CInstrumentation>();
    channel->SetCURNO(7);
    test->AddInstrumentation(channel);
    EXPECT_TRUE(agent.LoadCurve(file));
    EXPECT_EQ(file.GetCurveName(), "007");
    yq::CData data;
    EXPECT_FALSE(agent.ReadCurve(data));
    EXPECT_EQ(agent.GetErrorText(), "No Information.");
}

// The channel takes the loaded file; a failed load or a refused curve number
// leaves it as it was.
TEST(DataAgentTest, ReadCurveAndItsWrappers)
{
    CProbeAgent agent;
    yq::CData channel;
    EXPECT_TRUE(agent.ReadCurve(channel));
    EXPECT_EQ(channel.GetYData(), (std::vector<double>{1.0, 5.0, 2.0}));
    EXPECT_EQ(channel.GetNumberOfPoints(), 3);
    EXPECT_EQ(channel.GetYUnits(), "G'S");
    EXPECT_EQ(channel.GetYMax(), 5.0);
    EXPECT_EQ(channel.GetFileName(), "v00042_007aa0.uds");
    EXPECT_EQ(channel.GetSignalLabel(), "HEAD");

    const auto unchanged = [](const yq::CData& c) { return c.GetYData().empty() && c.GetYUnits().empty(); };
    agent.failWith = "no samples";
    yq::CData other;
    EXPECT_FALSE(agent.ReadCurve(other));
    EXPECT_EQ(agent.GetErrorText(), "no samples");
    EXPECT_TRUE(unchanged(other));

    // A refused curve number stops before any load.
    agent.failWith.clear();
    agent.calls.clear();
    for (const int curve : {0, 1000}) {
        SCOPED_TRACE(curve);
        const std::string range = "Curve Number: " + std::to_string(curve) + " is out of range.";
        EXPECT_FALSE(agent.ReadSignal(curve, other));
        EXPECT_THAT(agent.GetErrorText(), HasSubstr(range));
        EXPECT_FALSE(agent.LoadCurve(curve, std::make_shared<yq::CData>()));
        EXPECT_FALSE(agent.LoadCurveSignal(curve, &other));
        EXPECT_THAT(agent.GetErrorText(), HasSubstr(range));
    }
    EXPECT_TRUE(agent.calls.empty());
    EXPECT_TRUE(unchanged(other));

    EXPECT_TRUE(agent.ReadSignal(9, other));
    EXPECT_EQ(agent.GetCurveNumber().GetCurveNumber(), 9);
    EXPECT_EQ(other.GetYData().size(), 3u);
    auto shared = std::make_shared<yq::CData>();
    EXPECT_TRUE(agent.LoadCurve(12, shared));
    EXPECT_EQ(shared->GetYData().size(), 3u);
    EXPECT_EQ(agent.GetCurveNumber().GetCurveNumber(), 12);
    yq::CData third;
    EXPECT_TRUE(agent.LoadCurveSignal(13, &third));
    EXPECT_TRUE(agent.ReadSignal(third));
    EXPECT_EQ(agent.calls.size(), 4u);

    // No channel to read into is an error, not a crash.
    EXPECT_FALSE(agent.ReadCurve(std::shared_ptr<yq::CData>()));
    EXPECT_EQ(agent.GetErrorText(), "No signal to read the curve into.");
    EXPECT_FALSE(agent.LoadCurveSignal(14, nullptr));
    EXPECT_EQ(agent.calls.size(), 4u);
}

// MakeSignal and LoadSignal give the caller's pointer a new signal; a refused
// curve number leaves the pointer, a failed read leaves it on the new, empty signal.
TEST(DataAgentTest, NewSignalsForTheCaller)
{
    CProbeAgent agent;
    const auto old = std::make_shared<yq::CNSignal>();
    auto signal = old;
    EXPECT_FALSE(agent.LoadSignal(0, signal));
    EXPECT_EQ(signal, old);

    EXPECT_TRUE(agent.LoadSignal(7, signal));
    EXPECT_NE(signal, old);
    EXPECT_EQ(signal->GetYData(), (std::vector<double>{1.0, 5.0, 2.0}));
    EXPECT_TRUE(old->GetYData().empty());

    agent.failWith = "no samples";
    auto before = signal;
    EXPECT_FALSE(agent.MakeSignal(signal));
    EXPECT_EQ(agent.GetErrorText(), "no samples");
    ASSERT_NE(signal, nullptr);
    EXPECT_NE(signal, before);
    EXPECT_TRUE(signal->GetYData().empty());
    EXPECT_EQ(before->GetYData().size(), 3u);

    // The channel forms take signals as they are.
    agent.failWith.clear();
    yq::CNSignal plain;
    EXPECT_TRUE(agent.ReadSignal(8, plain));
    EXPECT_TRUE(agent.LoadCurve(9, signal));
    EXPECT_EQ(signal->GetYData().size(), 3u);
}

TEST(DataAgentTest, LoadMediaChecksInOrder)
{
    struct SCase {
        int database, kind, test, sequence;
        const char* message;
    };
    const SCase cases[] = {
        {2, 2, 0, 0, "Unknown Database"},
        {256, 2, 0, 0, "Unknown Media"},
        {256, 4, 0, 0, kTestNumberRange},
        {256, 4, 100, 0, "Invalid Sequence Number"},
        {4, 256, 100000, 1, "Test Number: 100000 is out of range.  Range 1 to 99999"},
    };
    yq::CDataAgent agent;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_THAT([&] { agent.LoadMedia(c.database, c.kind, c.test, c.sequence); },
                    ThrowsMessage<std::logic_error>(StrEq(c.message)));
    }
    EXPECT_NO_THROW(agent.LoadMedia(16, 16, 100, 1));
    EXPECT_EQ(agent.GetMediaLocation(), "");
    EXPECT_EQ(agent.GetTestNumber().GetTestNumber(), 0);
    EXPECT_EQ(agent.GetErrorText(), "");
}

TEST(DataAgentTest, CreateValuesKeepsTheFirstHolder)
{
    yq::CDataAgent agent;
    EXPECT_TRUE(agent.CreateValues(3));
    const auto values = agent.GetValues();
    ASSERT_NE(values, nullptr);
    values->SetValues({std::make_shared<yq::zorvadb::CFilterClass>()});
    EXPECT_TRUE(agent.CreateValues(3));
    EXPECT_EQ(agent.GetValues(), values);
    EXPECT_EQ(agent.GetValues()->GetValues().size(), 1u);
}

// SetBioTest and its twins share the test; SetTest holds a new aggregate that
// shares the records. Both select the database and leave the other holders.
TEST(DataAgentTest, HandingTestsToTheAgent)
{
    yq::CDataAgent agent;
    auto vehicle = std::make_shared<yq::CVehicleTest>();
    agent.SetVehicleTest(vehicle);
    EXPECT_EQ(agent.GetVehicleTest(), vehicle);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 256);

    auto bio = std::make_shared<yq::CBioTest>();
    bio->SetTest(std::make_shared<yq::bio::CTest>());
    agent.SetBioTest(bio);
    EXPECT_EQ(agent.GetBioTest(), bio);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 4);
    EXPECT_EQ(agent.GetVehicleTest(), vehicle);

    auto com = std::make_shared<yq::CComTest>();
    com->SetTest(std::make_shared<yq::com::CTest>());
    com->AddVehicle(std::make_shared<yq::com::CVehicle>());
    EXPECT_TRUE(agent.SetTest(com));
    const auto held = agent.GetComTest();
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, com);
    EXPECT_EQ(held->GetTest(), com->GetTest());
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 16);
    EXPECT_EQ(agent.GetBioTest(), bio);
    EXPECT_EQ(agent.GetVehicleTest(), vehicle);
    // The copy has lists of its own.
    com->AddVehicle(std::make_shared<yq::com::CVehicle>());
    EXPECT_EQ(held->GetVehicles().size(), 1u);

    EXPECT_TRUE(agent.SetTest(vehicle));
    EXPECT_NE(agent.GetVehicleTest(), vehicle);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 256);

    EXPECT_FALSE(agent.SetTest(std::make_shared<CDerivedVehicleTest>()));
    EXPECT_EQ(agent.GetErrorText(), kUnknownKind);
    EXPECT_FALSE(agent.SetTest(nullptr));
    EXPECT_EQ(agent.GetErrorText(), kUnknownKind);
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 256);

    agent.ReleaseTests();
    EXPECT_EQ(agent.GetBioTest(), nullptr);
    EXPECT_EQ(agent.GetComTest(), nullptr);
    EXPECT_EQ(agent.GetVehicleTest(), nullptr);
    EXPECT_NE(bio->GetTest(), nullptr);  // the caller's test lives on
}

// The protected helpers of the agents: preparing a test, copying it to the
// caller, and rows entering a list through its filter.
TEST(DataAgentTest, HelpersOfTheDerivedAgents)
{
    CProbeAgent agent;
    EXPECT_EQ(agent.PrepareTest(65536), nullptr);
    EXPECT_EQ(agent.GetVehicleTest(), nullptr);
    const auto prepared = agent.PrepareTest(4);
    EXPECT_EQ(prepared, agent.GetBioTest());
    EXPECT_EQ(agent.GetDatabase().GetDatabase(), 4);

    agent.GetBioTest()->SetTest(std::make_shared<yq::bio::CTest>());
    yq::CBioTest callers;
    EXPECT_TRUE(agent.CopyHeldTest(callers));
    EXPECT_EQ(callers.GetTest(), agent.GetBioTest()->GetTest());
    yq::CVehicleTest wrongKind;
    EXPECT_FALSE(agent.CopyHeldTest(wrongKind));
    agent.SetDatabaseCode(256);
    EXPECT_FALSE(agent.CopyHeldTest(wrongKind));  // none held

    const auto row = [](int n) {
        auto r = std::make_shared<yq::veh::CSelection>();
        r->SetTestNumber(n);
        return r;
    };
    agent.AddListRow(row(1));
    agent.AddListRow(std::shared_ptr<yq::veh::CSelection>());
    agent.SetVehListFilter([](const std::shared_ptr<yq::veh::CSelection>& r) { return r->GetTestNumber() > 10; });
    agent.AddListRow(row(2));
    agent.AddListRow(row(20));
    agent.SetVehListFilter({});
    agent.AddListRow(row(3));
    std::vector<int> numbers;
    for (const auto& r : agent.GetVehicleTestList())
        numbers.push_back(r->GetTestNumber());
    EXPECT_EQ(numbers, (std::vector<int>{1, 20, 3}));
    EXPECT_EQ(&agent.GetVehicleTestList(), &agent.GetVehTestList());
    EXPECT_TRUE(agent.GetBioTestList().empty());
    EXPECT_TRUE(agent.GetComTestList().empty());
}

TEST(DataAgentTest, ReplacedListsHoldEachEntryOnce)
{
    CProbeAgent agent;
    const auto vehicle = [](int tstno, int vehno) {
        auto r = std::make_shared<yq::veh::CSelection>();
        r->SetTestNumber(tstno);
        r->SetVEHNO(vehno);
        return r;
    };
    agent.AddListRow(vehicle(9, 1));
    agent.ReplaceTestList({vehicle(5, 1), vehicle(5, 2), nullptr, vehicle(5, 1), vehicle(4, 1)});
    std::vector<std::pair<int, int>> entries;
    for (const auto& r : agent.GetVehTestList())
        entries.emplace_back(r->GetTestNumber(), r->GetVEHNO());
    EXPECT_EQ(entries, (std::vector<std::pair<int, int>>{{5, 1}, {5, 2}, {4, 1}}));

    // A component test is one entry, whatever its other columns say.
    auto first = std::make_shared<yq::com::CSelection>();
    first->SetTestNumber(7);
    auto again = std::make_shared<yq::com::CSelection>();
    again->SetTestNumber(7);
    again->SetTSTREF("other");
    agent.ReplaceTestList({first, again});
    ASSERT_EQ(agent.GetComTestList().size(), 1u);
    EXPECT_EQ(agent.GetComTestList()[0], first);

    // A filter that fails leaves the list as it was.
    agent.SetVehListFilter([](const std::shared_ptr<yq::veh::CSelection>& r) -> bool {
        if (r->GetTestNumber() == 6)
            throw std::runtime_error("filter failed");
        return true;
    });
    EXPECT_THROW(agent.ReplaceTestList({vehicle(1, 1), vehicle(6, 1)}), std::runtime_error);
    EXPECT_EQ(agent.GetVehTestList().size(), 3u);
}

} // namespace

// The web agent against a stand-in service on loopback: requests, lists, curves, values, media, and every fault.
#include "yq/agents/DataAgentWeb.h"

#include "Compress.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/DriveMap.h"
#include "platform/base/FileIO.h"
#include "platform/base/Profile.h"
#include "platform/net/DownloadLimits.h"
#include "platform/net/testserver/TestServer.h"
#include "yq/ev5/EV5Bio.h"
#include "yq/ev5/EV5Com.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/ev5/tests/BioComSample.h"
#include "yq/ev5/tests/VehicleSample.h"
#include "yq/model/tests/ListLine.h"
#include "yq/signal/tests/HeapBytes.h"
#include "yq/signal/UDSFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

using platform::net::CTestAnswer;
using platform::net::CTestServer;
using platform::net::CTestServerOptions;
using platform::net::EAnswerFault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Whole request targets, used both to set answers and to compare with what the server received, so
// parameter order and case count. Lists and curves name the database in lower case, test
// information in upper case.
const std::string kVehList = "/database/QWT/transfer.aspx?DATABASE=vehdb&FORMAT=DFL";
const std::string kBioList = "/database/QWT/transfer.aspx?DATABASE=biodb&FORMAT=DFL";
const std::string kComList = "/database/QWT/transfer.aspx?DATABASE=comdb&FORMAT=DFL";
const std::string kTcaList = "/database/QWT/transfer.aspx?DATABASE=tcadb&FORMAT=DFL";
const std::string kVehInfo = "/database/QWT/transfer.aspx?TSTNO=12345&CURNO=1&DATABASE=VEHDB&FORMAT=EXT";
const std::string kBioInfo = "/database/QWT/transfer.aspx?TSTNO=12345&CURNO=1&DATABASE=BIODB&FORMAT=EXT";
const std::string kComInfo = "/database/QWT/transfer.aspx?TSTNO=12345&CURNO=1&DATABASE=COMDB&FORMAT=EXT";
const std::string kVehCurve = "/database/QWT/transfer.aspx?DATABASE=vehdb&TSTNO=12345&CURNO=7&FORMAT=UDS_SINGLE";
const std::string kFilterClasses = "/database/QWT/values.asmx/getfilterclass";
const std::string kUds = "APPLICATION/X-VND.ZORVA.UDS1992";

// The weight of 1650.5 has an exact binary form, so a test can compare it with EXPECT_EQ after its
// way through the list text.
std::shared_ptr<yq::veh::CSelection> Vehicle(int tstno, int vehno, const std::string& make)
{
    auto row = std::make_shared<yq::veh::CSelection>();
    row->SetTestNumber(tstno);
    row->SetTSTTYP("NCAP");
    row->SetVEHNO(vehno);
    row->SetYEAR(2004);
    row->SetMAKED(make);
    row->SetMODELD("CAMRY");
    row->SetVEHTWT(1650.5);
    return row;
}

// The last line ends with CR LF too, and no lines give an empty text.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The vehicle list of the service: test 12345 with two vehicles, its first
// vehicle listed a second time, and test 12346.
std::string VehicleList()
{
    // The repeated vehicle does not follow its first row directly, so comparing each row with just
    // the one before would not find it.
    return Lines({yq::test::ListLine(*Vehicle(12345, 1, "TOYOTA")), yq::test::ListLine(*Vehicle(12345, 2, "FORD")),
                  yq::test::ListLine(*Vehicle(12345, 1, "TOYOTA")), yq::test::ListLine(*Vehicle(12346, 1, "HONDA"))});
}

// Reduces rows to test number and vehicle number in list order, so comparing the result checks
// order as well as content.
std::vector<std::pair<int, int>> Entries(const yq::CDataAgent::Rows<yq::veh::CSelection>& rows)
{
    std::vector<std::pair<int, int>> entries;
    for (const auto& row : rows)
        entries.emplace_back(row->GetTestNumber(), row->GetVEHNO());
    return entries;
}

// A channel as the service sends it: a UDS-1992 image.
std::string CurveImage(std::size_t points = 3)
{
    // The header has to agree with the samples: the first point is 0, so the last is points - 1,
    // and DEL equals the step in x. With the default of 3 points NLP is 2, x runs 0, 0.0001,
    // 0.0002 and y runs 0, 2.5, 5.
    yq::CUDSFile file;
    file.SetTestNumber(12345);
    file.SetCurveNumber(7);
    file.SetYUnits("G'S");
    file.SetStatus("AS MEASURED");
    file.SetFCUT(1000.0f);
    file.SetSensorAttachment("HEAD");
    file.SetNFP(0);
    file.SetNLP(static_cast<int>(points) - 1);
    file.SetDEL(0.0001f);
    std::vector<double> x, y;
    for (std::size_t i = 0; i < points; ++i) {
        x.push_back(static_cast<double>(i) * 0.0001);
        y.push_back(static_cast<double>(i) * 2.5);
    }
    file.SetSamples(x, y);
    // Encode comes after the header fields and the samples, as its image is what the server sends.
    file.Encode();
    return std::string(file.GetImage().begin(), file.GetImage().end());
}

// Gives each test its own server, work folder and connected agent. Tests that need other settings
// change a copy from Settings and pass it to Connected, which uses the same work folder, so
// TearDown checks those agents too.
class WebAgentTest : public testing::Test {
protected:
    yq::CWebSettings Settings(const CTestServer& server) const
    {
        yq::CWebSettings settings;
        settings.m_baseAddress = server.GetBaseAddress();
        settings.m_http.m_caFile = server.GetAuthorityFile();
        // One second keeps the cases with a stalled or absent answer short; they end only by
        // running into a time limit.
        settings.m_http.m_receiveTimeout = std::chrono::seconds(1);
        return settings;
    }
    std::unique_ptr<yq::CDataAgentWeb> Connected(yq::CWebSettings settings) const
    {
        auto agent = std::make_unique<yq::CDataAgentWeb>(std::move(settings));
        // The work file path is set before any load, since the agent inflates lists and test
        // information in that folder.
        agent->SetWorkFilePath((m_work.path / "vostrane_temp").string());
        agent->Connect();
        return agent;
    }
    void SetUp() override { m_agent = Connected(Settings(m_server)); }

    // After every exchange, whatever its outcome, the work folder is empty again.
    void TearDown() override { EXPECT_TRUE(std::filesystem::is_empty(m_work.path)); }

    // Lists travel compressed. The type is a parameter so that a test can also send it in lower
    // case, which the agent accepts.
    void AnswerList(const std::string& target, const std::string& text, const std::string& type = "TEXT/PLAIN")
    {
        m_server.SetAnswer(target, CTestAnswer().ContentType(type).Body(yq::test::Compress(text)));
    }

    // The agent is declared last and so destroyed first, while the server and the work folder
    // still exist.
    CTestServer m_server;
    platform::test::STempDir m_work;
    std::unique_ptr<yq::CDataAgentWeb> m_agent;
};

// LoadTestList takes a database code: 256 asks for vehdb, 4 for biodb and 16 for comdb. A repeated
// row is dropped and the first one kept, in the order of the list.
TEST_F(WebAgentTest, TestListsOfTheThreeDatabasesHoldEachEntryOnce)
{
    AnswerList(kVehList, VehicleList(), "text/plain");
    auto biological = yq::bio::CSelection();
    biological.SetTestNumber(200);
    biological.SetOCCAGE(41);
    // Biomechanics rows begin with a flag that counts as part of the entry: TRUE, FALSE, TRUE
    // around the same record give two entries, not one and not three.
    AnswerList(kBioList, Lines({"TRUE|" + yq::test::ListLine(biological), "FALSE|" + yq::test::ListLine(biological),
                                "TRUE|" + yq::test::ListLine(biological)}));
    yq::com::CSelection component;
    component.SetTestNumber(300);
    AnswerList(kComList, Lines({yq::test::ListLine(component), yq::test::ListLine(component)}));

    ASSERT_TRUE(m_agent->LoadTestList(256)) << m_agent->GetErrorText();
    const std::vector<std::pair<int, int>> all{{12345, 1}, {12345, 2}, {12346, 1}};
    EXPECT_EQ(Entries(m_agent->GetVehTestList()), all);
    EXPECT_EQ(m_agent->GetVehTestList()[0]->GetMAKED(), "TOYOTA");
    EXPECT_EQ(m_agent->GetVehTestList()[0]->GetVEHTWT(), 1650.5);
    // A second load replaces the list: still each vehicle once.
    ASSERT_TRUE(m_agent->LoadTestList(256));
    EXPECT_EQ(Entries(m_agent->GetVehTestList()), all);

    // Each list by its own filter only.
    m_agent->SetVehListFilter([](const auto& row) { return row->GetMAKED() != "FORD"; });
    ASSERT_TRUE(m_agent->LoadTestList(16));
    // The component list held the same row twice. The dropped repeat is not counted as skipped;
    // that count is for rows that cannot be read.
    EXPECT_EQ(m_agent->GetSkippedListRows(), 0u);
    ASSERT_EQ(m_agent->GetComTestList().size(), 1u);
    EXPECT_EQ(m_agent->GetComTestList()[0]->GetTestNumber(), 300);
    ASSERT_TRUE(m_agent->LoadTestList(4));
    ASSERT_EQ(m_agent->GetBioTestList().size(), 2u);
    EXPECT_TRUE(m_agent->GetBioTestList()[0]->GetListFlag());
    EXPECT_FALSE(m_agent->GetBioTestList()[1]->GetListFlag());
    // A code of no database keeps the vehicle database.
    ASSERT_TRUE(m_agent->LoadTestList(1));
    // This is the first vehicle load since the filter was set, so the FORD, vehicle 2 of test
    // 12345, is now missing.
    EXPECT_EQ(Entries(m_agent->GetVehTestList()), (std::vector<std::pair<int, int>>{{12345, 1}, {12346, 1}}));

    // A row that cannot be read is left out and counted; the others stay.
    AnswerList(kComList, Lines({yq::test::ListLine(component), "abc|A|B|C|D|E"}));
    // The load succeeds in spite of the bad row: "abc" stands where the test number belongs.
    ASSERT_TRUE(m_agent->LoadTestList(16)) << m_agent->GetErrorText();
    EXPECT_EQ(m_agent->GetComTestList().size(), 1u);
    EXPECT_EQ(m_agent->GetSkippedListRows(), 1u);

    // Six loads make six requests, so no list is served from an earlier load. The fifth, with code
    // 1, went to the vehicle list.
    EXPECT_THAT(m_server.GetTargets(), ElementsAre(kVehList, kVehList, kComList, kBioList, kVehList, kComList));
}

// A list of many repeated rows compresses far beyond 64 to 1 and still loads,
// each entry once; one that inflates past the floor is refused.
TEST_F(WebAgentTest, ListsThatCompressFarLoadUpToTheFloor)
{
    std::string repeated;
    // Stops at the first size of 4 MiB or more, always after a whole list, so no row is cut.
    while (repeated.size() < (std::size_t{4} << 20))
        repeated += VehicleList();
    const std::string stream = yq::test::Compress(repeated);
    // Makes sure the case is a real one: the ratio alone would allow less than the text holds, so
    // only the floor lets it load.
    ASSERT_LT(stream.size() * platform::net::kMaxInflationRatio, repeated.size());
    m_server.SetAnswer(kVehList, CTestAnswer().Body(stream));
    ASSERT_TRUE(m_agent->LoadTestList(256)) << m_agent->GetErrorText();
    EXPECT_EQ(Entries(m_agent->GetVehTestList()),
              (std::vector<std::pair<int, int>>{{12345, 1}, {12345, 2}, {12346, 1}}));

    // One byte more than the floor, all spaces, gives a stream so small that the ratio allows less
    // than the floor. The floor is then the limit that the error text names.
    const std::string past = yq::test::Compress(std::string(platform::net::kInflationFloorBytes + 1, ' '));
    m_server.SetAnswer(kVehList, CTestAnswer().Body(past));
    EXPECT_FALSE(m_agent->LoadTestList(256));
    EXPECT_THAT(m_agent->GetErrorText(),
                HasSubstr("the inflated data exceeds the limit of " +
                          std::to_string(platform::net::kInflationFloorBytes) + " bytes"));
    // The refused list leaves the three entries of the load before in place.
    EXPECT_EQ(m_agent->GetVehTestList().size(), 3u);
}

TEST_F(WebAgentTest, CrashAvoidanceListIsAskedForAndRefused)
{
    AnswerList(kVehList, VehicleList());
    // The answer is a well-formed vehicle list, so the refusal comes from the database code and
    // not from a failed exchange.
    AnswerList(kTcaList, VehicleList());
    ASSERT_TRUE(m_agent->LoadTestList(256));
    EXPECT_FALSE(m_agent->LoadTestList(65536));
    EXPECT_EQ(m_agent->GetErrorText(), "Unknown Database");
    EXPECT_EQ(m_agent->GetVehTestList().size(), 3u);
    // The request is still sent; the refusal follows it.
    EXPECT_EQ(m_server.GetTargets().back(), kTcaList);
}

TEST_F(WebAgentTest, FaultyAnswersLoadNothing)
{
    AnswerList(kVehList, VehicleList());
    ASSERT_TRUE(m_agent->LoadTestList(256));
    // A copy of the rows from a good load, against which the list is compared after each fault.
    const auto before = m_agent->GetVehTestList();

    const std::string list = yq::test::Compress(VehicleList());
    const std::string size = std::to_string(list.size());
    struct Case {
        const char* name;
        CTestAnswer answer;
        std::string text;
        bool whole; // the text is the whole error text, not a part of it
    };
    // Where the body is the good compressed list, only the altered status, header or transfer can
    // be the reason for the failure. The report type is matched in its exact case: "ERROR" makes
    // the body the error text, while "Error" is a wrong type, though it is shown in upper case.
    // The announced 1099511627776 bytes are 2 to the power 40, beyond 32 bits, and are refused
    // against the limit of 268435456, which is 256 MiB.
    const Case cases[] = {
        {"404", CTestAnswer().Status(404).Body(list), "Server has not found anything matching request: code 404 ", true},
        {"500", CTestAnswer().Status(500).Body(list), "Server encountered an unexpected condition.", true},
        {"201", CTestAnswer().Status(201).Body(list), "Unknown Status Code.", true},
        {"wrong type", CTestAnswer().ContentType("text/html").Body(list), "Invalid Content Type: TEXT/HTML", true},
        {"Error is no report", CTestAnswer().ContentType("Error").Body("x"), "Invalid Content Type: ERROR", true},
        {"failure report", CTestAnswer().ContentType("ERROR").Body("Database VEHDB is offline\r\n"),
         "Database VEHDB is offline\r\n", true},
        {"no type", CTestAnswer().ContentType("").Body(list), "FAILURE: Query for HTTP_QUERY_CONTENT_TYPE", true},
        {"no Content-Length", CTestAnswer().Body(list).OmitContentLength(),
         "FAILURE: Query for HTTP_QUERY_CONTENT_LENGTH", true},
        {"short body", CTestAnswer().Body(list).ContentLength(std::to_string(list.size() + 100)),
         "Error: (18) The answer ended after " + size + " of its", false},
        {"long body", CTestAnswer().Body(list).ContentLength(std::to_string(list.size() - 5)),
         "Error: (8) The answer is longer than its Content-Length of " + std::to_string(list.size() - 5) + " bytes",
         true},
        {"far above the limit", CTestAnswer().Body(list).ContentLength("1099511627776"),
         "Error: (63) The answer of 1099511627776 bytes exceeds the limit of 268435456 bytes", true},
        {"connection cut", CTestAnswer().Body(list).Fault(EAnswerFault::CutConnection), "Error: (18) ", false},
        {"body stalls", CTestAnswer().Body(list).Fault(EAnswerFault::StallBody), "Error: (28) ", false},
        {"no answer", CTestAnswer().Fault(EAnswerFault::NoAnswer), "Error: (28) ", false},
        {"not compressed", CTestAnswer().Body(VehicleList()),
         "The download could not be inflated: Vostrane ended with exit status 1: vostrane: ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the answer of the case before; the target stays the same.
        m_server.SetAnswer(kVehList, c.answer);
        EXPECT_FALSE(m_agent->LoadTestList(256));
        // Texts that go on with details the test does not fix, such as those of a timeout, are
        // compared by their beginning only.
        if (c.whole)
            EXPECT_EQ(m_agent->GetErrorText(), c.text);
        else
            EXPECT_THAT(m_agent->GetErrorText(), StartsWith(c.text));
        // A failed load neither clears nor partly fills the list.
        EXPECT_EQ(m_agent->GetVehTestList(), before);
    }
}

TEST_F(WebAgentTest, OnlyTheServiceItselfIsSpokenTo)
{
    // A certificate for another name, from the trusted authority.
    CTestServer otherName(CTestServerOptions().CertificateNames({"data.example.org"}));
    AnswerList(kVehList, VehicleList());
    // This agent trusts the authority, so the name in the certificate is the only thing wrong.
    auto agent = Connected(Settings(otherName));
    EXPECT_FALSE(agent->LoadTestList(256));
    EXPECT_THAT(agent->GetErrorText(), StartsWith("Error: (60) "));
    // The right name from an authority the agent does not trust.
    yq::CWebSettings systemStore = Settings(m_server);
    // Without an authority file the test server's own authority is unknown to the agent, while the
    // address and name are right.
    systemStore.m_http.m_caFile.clear();
    agent = Connected(systemStore);
    EXPECT_FALSE(agent->LoadTestList(256));
    EXPECT_THAT(agent->GetErrorText(), StartsWith("Error: (60) "));
    // Neither server saw a request: the check of the certificate ends the exchange before the
    // target is sent.
    EXPECT_TRUE(otherName.GetTargets().empty());
    EXPECT_TRUE(m_server.GetTargets().empty());

    // An https address of a plain service is never tried as http; an http address is.
    CTestServer plain(CTestServerOptions().PlainHttp());
    plain.SetAnswer(kVehList, CTestAnswer().Body(yq::test::Compress(VehicleList())));
    yq::CWebSettings https = Settings(plain);
    // The port speaks plain HTTP, so the TLS handshake cannot succeed. The empty target list below
    // shows that no second try without TLS was made.
    https.m_baseAddress = "https://127.0.0.1:" + std::to_string(plain.GetPort());
    agent = Connected(https);
    EXPECT_FALSE(agent->LoadTestList(256));
    EXPECT_THAT(agent->GetErrorText(), StartsWith("Error: (35) "));
    EXPECT_TRUE(plain.GetTargets().empty());
    // The same server, asked by its own http address, answers, so the failure before came from the
    // scheme alone.
    agent = Connected(Settings(plain));
    EXPECT_TRUE(agent->LoadTestList(256)) << agent->GetErrorText();

    // A bad address shows in Connect, which throws. "data host" has no scheme and gets the same
    // text as an empty address; ftp has one, but not a supported one.
    for (const auto& [address, text] : std::vector<std::pair<std::string, std::string>>{
             {"", "URL is empty or does not contain a known internet service type"},
             {"data host", "URL is empty or does not contain a known internet service type"},
             {"ftp://127.0.0.1", "Unknown internet service type"}}) {
        SCOPED_TRACE(address);
        yq::CWebSettings settings;
        settings.m_baseAddress = address;
        // Built directly and not by Connected, which would call Connect outside the check for the
        // exception.
        yq::CDataAgentWeb unconnected(settings);
        EXPECT_THAT([&] { unconnected.Connect(); }, testing::ThrowsMessage<std::logic_error>(testing::StrEq(text)));
        // Without a connection a load does not throw; it returns false and sets an error text.
        EXPECT_FALSE(unconnected.LoadTestList(256));
        EXPECT_EQ(unconnected.GetErrorText(), "File Pointer is Null");
    }
}

TEST_F(WebAgentTest, CurvesAreDecodedAndNamed)
{
    m_server.SetAnswer(kVehCurve, CTestAnswer().ContentType(kUds).Body(CurveImage()));
    // LoadCurve takes neither number as an argument: the test and the curve in the request come
    // from these two calls.
    ASSERT_TRUE(m_agent->SetTestNumber(12345));
    ASSERT_TRUE(m_agent->SetCurveNumber(7));

    // No test held: the name from the header's fields, the label its sensor attachment.
    yq::CUDSFile file;
    // A path left from earlier use must not survive the load; it is expected to be empty below.
    file.SetPath("/old/folder");
    ASSERT_TRUE(m_agent->LoadCurve(file)) << m_agent->GetErrorText();
    // The name holds the test number and the curve number filled up to three digits, 7 as 007.
    EXPECT_EQ(file.GetFileName(), "v12345_007aag.uds");
    EXPECT_EQ(file.GetSignalLabel(), "HEAD");
    EXPECT_EQ(file.GetPath(), "");
    EXPECT_EQ(file.GetPointCount(), 3u);
    EXPECT_EQ(m_agent->GetPointCount(), 3u);
    // The third point has index 2, so y is 2 * 2.5 = 5.
    EXPECT_DOUBLE_EQ(file.GetPointsRef()[2]->GetY(), 5.0);

    // A held test that lists the channel names it.
    auto test = std::make_shared<yq::CVehicleTest>();
    auto channel = std::make_shared<yq::veh::CInstrumentation>();
    // The channel is found by its curve number, which must equal the 7 set on the agent.
    channel->SetCURNO(7);
    channel->SetSIGNALNAME("v12345_007aag_head.uds");
    channel->SetSENATT("HEAD CG");
    test->AddInstrumentation(channel);
    m_agent->SetVehicleTest(test);
    yq::CUDSFile named;
    ASSERT_TRUE(m_agent->LoadCurve(named)) << m_agent->GetErrorText();
    EXPECT_EQ(named.GetFileName(), "v12345_007aag_head.uds");
    EXPECT_EQ(named.GetSignalLabel(), "HEAD CG");

    // A record whose name reaches into another folder does not name the channel.
    channel->SetSIGNALNAME("../../etc/v12345_007aag_head.uds");
    // The held test shares the channel record, so the new name counts without setting the test
    // again. Only the file name part would be harmless, yet the whole name is passed over and the
    // header's fields are used.
    ASSERT_TRUE(m_agent->LoadCurve(named));
    EXPECT_EQ(named.GetFileName(), "v12345_007aag.uds");

    // A held test without the channel: named after the header again.
    m_agent->SetVehicleTest(std::make_shared<yq::CVehicleTest>());
    ASSERT_TRUE(m_agent->LoadCurve(named));
    EXPECT_EQ(named.GetFileName(), "v12345_007aag.uds");
    // Four loads, four requests: a curve is fetched again even when the numbers have not changed.
    EXPECT_THAT(m_server.GetTargets(), ElementsAre(kVehCurve, kVehCurve, kVehCurve, kVehCurve));
}

TEST_F(WebAgentTest, FaultyCurvesLeaveTheChannelAsItWas)
{
    ASSERT_TRUE(m_agent->SetTestNumber(12345));
    ASSERT_TRUE(m_agent->SetCurveNumber(7));
    const std::string image = CurveImage();
    // The three cases fail at different stages: in decoding, at the content type and during the
    // transfer. 700 bytes are one block of 512 and 188 more, so the image is refused by its size.
    for (const auto& [answer, text] : std::vector<std::pair<CTestAnswer, std::string>>{
             {CTestAnswer().ContentType(kUds).Body(image.substr(0, 700)), "File size not a multiple of 512 bytes."},
             {CTestAnswer().Body(image), "Invalid Content Type: TEXT/PLAIN"},
             {CTestAnswer().ContentType(kUds).Body(image).Fault(EAnswerFault::CutConnection), "Error: (18) "}}) {
        SCOPED_TRACE(text);
        m_server.SetAnswer(kVehCurve, answer);
        yq::CUDSFile file;
        // The file gets a name before the load, so the checks can tell an untouched file from one
        // that was reset.
        file.SetFileName("kept.uds");
        EXPECT_FALSE(m_agent->LoadCurve(file));
        EXPECT_THAT(m_agent->GetErrorText(), StartsWith(text));
        EXPECT_EQ(file.GetFileName(), "kept.uds");
        EXPECT_EQ(file.GetPointCount(), 0u);
    }
}

TEST_F(WebAgentTest, TestsFromTheirTestInformation)
{
    const auto original = yq::test::SampleTest(3);
    // The second channel takes curve number 7, the one CurveImage carries, so the curve loaded
    // later finds its record.
    original->GetInstrumentationList()[1]->SetCURNO(7);
    yq::CEV5VehExt writer;
    writer.SetTest(original);
    std::string text;
    // The test information is written by the EV5 writer, so what the agent reads back can be
    // compared with the original.
    ASSERT_TRUE(writer.Write(text)) << writer.GetErrorText();
    m_server.SetAnswer(kVehInfo, CTestAnswer().Body(yq::test::Compress(text)));

    yq::CVehicleTest callers;
    ASSERT_TRUE(m_agent->Load(12345, callers)) << m_agent->GetErrorText();
    const auto held = m_agent->GetVehicleTest();
    ASSERT_TRUE(held);
    // The held test carries the number that was asked for, and so do its channel records.
    EXPECT_EQ(held->GetTestNumber(), 12345);
    EXPECT_EQ(held->GetTITLE(), original->GetTITLE());
    ASSERT_EQ(held->GetInstrumentationList().size(), 3u);
    EXPECT_EQ(held->GetInstrumentationList()[1]->GetTestNumber(), 12345);
    EXPECT_EQ(held->GetVehicles().size(), 2u);
    // The caller's aggregate shares the records of the held test.
    EXPECT_EQ(callers.GetTest(), held->GetTest());
    // Equal lists of pointers mean the same records, not copies: a change through one aggregate is
    // seen in the other.
    EXPECT_EQ(callers.GetInstrumentationList(), held->GetInstrumentationList());

    // Its channels are named after their records.
    m_server.SetAnswer(kVehCurve, CTestAnswer().ContentType(kUds).Body(CurveImage()));
    // Only the curve number is set here; the test number for the request comes from the Load
    // above.
    ASSERT_TRUE(m_agent->SetCurveNumber(7));
    yq::CUDSFile file;
    ASSERT_TRUE(m_agent->LoadCurve(file)) << m_agent->GetErrorText();
    EXPECT_EQ(file.GetFileName(), held->GetInstrumentationList()[1]->GetSIGNALNAME());
    EXPECT_EQ(file.GetSignalLabel(), held->GetInstrumentationList()[1]->GetSENATT());

    // A text that is no test leaves an empty held test, and the caller's as it was.
    m_server.SetAnswer(kVehInfo, CTestAnswer().Body(yq::test::Compress("----- TEST -----\n1|2\n")));
    // The line "1|2" has one separator, which is the count the error text reports.
    EXPECT_FALSE(m_agent->Load(12345, callers));
    EXPECT_THAT(m_agent->GetErrorText(), StartsWith("Failure to load for test: 12345\nTest pipe count is 1 and not"));
    // held still owns the earlier test, so the caller's records can be compared although the agent
    // now holds an empty one.
    EXPECT_EQ(callers.GetTest(), held->GetTest());
    ASSERT_TRUE(m_agent->GetVehicleTest());
    EXPECT_TRUE(m_agent->GetVehicleTest()->GetInstrumentationList().empty());
}

// The temporary folder that the source selection sets, on a drive or off it: lists and tests are inflated in
// work folders made there, beneath the drive for a drive path, and none is left.
TEST_F(WebAgentTest, ListsAndTestsAreInflatedInTheTemporaryFolderOnADriveAndOffIt)
{
    const auto original = yq::test::SampleTest(3);
    yq::CEV5VehExt writer;
    writer.SetTest(original);
    std::string text;
    ASSERT_TRUE(writer.Write(text)) << writer.GetErrorText();
    m_server.SetAnswer(kVehInfo, CTestAnswer().Body(yq::test::Compress(text)));
    AnswerList(kVehList, VehicleList());
    // An ordinary folder plays the drive. It lies outside m_work, so TearDown does not look into
    // it and each case checks its own folder.
    platform::test::STempDir drive("webdrive");
    std::filesystem::create_directories(drive.path / "tmp");
    platform::CDriveMap drives;
    // Paths that begin with T: are looked up beneath this folder. The map is handed to
    // SetWorkFilePath, so no drive has to exist on the machine.
    drives.SetFolder('T', drive.path);
    // The second case writes both the letter and the folder in another case and must still reach
    // tmp. The third is a plain path given with the same map, which must leave it alone.
    const struct {
        const char* name;
        std::string workFile;
        std::filesystem::path folder;
    } cases[] = {
        {"on a drive", "T:\\tmp\\vostrane_temp", drive.path / "tmp"},
        {"on a drive, named in another case", "t:\\TMP\\vostrane_temp", drive.path / "tmp"},
        {"off a drive", (m_work.path / "vostrane_temp").string(), m_work.path},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The agent is used again for all cases, so a later path has to replace the one before.
        m_agent->SetWorkFilePath(c.workFile, drives);
        ASSERT_TRUE(m_agent->LoadTestList(256)) << m_agent->GetErrorText();
        EXPECT_EQ(Entries(m_agent->GetVehTestList()), (std::vector<std::pair<int, int>>{{12345, 1}, {12345, 2}, {12346, 1}}));
        yq::CVehicleTest callers;
        ASSERT_TRUE(m_agent->Load(12345, callers)) << m_agent->GetErrorText();
        ASSERT_TRUE(m_agent->GetVehicleTest());
        EXPECT_EQ(m_agent->GetVehicleTest()->GetTITLE(), original->GetTITLE());
        EXPECT_EQ(m_agent->GetVehicleTest()->GetInstrumentationList().size(), 3u);
        // Both loads, the list and the test, have inflated their answers by now.
        EXPECT_TRUE(std::filesystem::is_empty(c.folder));
    }
}

TEST_F(WebAgentTest, BiomechanicsAndComponentTestsFromTheirTestInformation)
{
    // Set once for both databases: LoadDatabaseTest reads the number from the agent, and the load
    // of one database leaves it for the next.
    ASSERT_TRUE(m_agent->SetTestNumber(12345));
    const auto bio = yq::test::SampleBioTest();
    m_server.SetAnswer(kBioInfo, CTestAnswer().Body(yq::test::Compress(yq::test::Written<yq::CEV5BioExt>(bio))));
    ASSERT_TRUE(m_agent->LoadDatabaseTest(4)) << m_agent->GetErrorText();
    ASSERT_TRUE(m_agent->GetBioTest());
    // 12345 is the number the records are expected to carry after the load, the one asked for.
    yq::test::ExpectBioCarried(*m_agent->GetBioTest(), *bio, 12345, true);

    // A rollover test keeps its rollover record.
    const auto com = yq::test::SampleComTest("ROV");
    m_server.SetAnswer(kComInfo, CTestAnswer().Body(yq::test::Compress(yq::test::Written<yq::CEV5ComExt>(com))));
    ASSERT_TRUE(m_agent->LoadDatabaseTest(16)) << m_agent->GetErrorText();
    ASSERT_TRUE(m_agent->GetComTest());
    yq::test::ExpectComCarried(*m_agent->GetComTest(), *com, 12345, true);
}

// The two ways to load word their failures differently: LoadDatabaseTest begins with "Failure to
// load test number", Load with "Failure to load for test". The reason follows on the next line in
// both.
TEST_F(WebAgentTest, TestInformationFailures)
{
    ASSERT_TRUE(m_agent->SetTestNumber(12345));
    m_server.SetAnswer(kVehInfo, CTestAnswer().ContentType("ERROR").Body("Test 12345 is held back"));
    EXPECT_FALSE(m_agent->LoadDatabaseTest(256));
    EXPECT_EQ(m_agent->GetErrorText(), "Failure to load test number: 12345. \nTest 12345 is held back");

    // For test information an answer without a content type is reported as a test not found,
    // whereas a list reports the failed header query itself.
    m_server.SetAnswer(kVehInfo, CTestAnswer().ContentType("").Body("x"));
    EXPECT_FALSE(m_agent->LoadDatabaseTest(256));
    EXPECT_EQ(m_agent->GetErrorText(), "Failure to load test number: 12345. \nTest Not Found in Production Database");

    m_server.SetAnswer(kVehInfo, CTestAnswer().Status(404));
    yq::CVehicleTest test;
    EXPECT_FALSE(m_agent->Load(12345, test));
    EXPECT_EQ(m_agent->GetErrorText(),
              "Failure to load for test: 12345\nServer has not found anything matching request: code 404 ");

    // A text that cannot be inflated is the reason, not an empty test.
    m_server.SetAnswer(kVehInfo, CTestAnswer().Body("not compressed"));
    // The answer has a good status and type, so the failure comes only when the body is inflated.
    EXPECT_FALSE(m_agent->Load(12345, test));
    EXPECT_THAT(m_agent->GetErrorText(),
                StartsWith("Failure to load for test: 12345\nThe download could not be inflated: "));
    EXPECT_THAT(m_server.GetTargets(), testing::Each(kVehInfo));
}

TEST_F(WebAgentTest, FilterClassesMediaAndCodes)
{
    // The values are sent as plain XML, not compressed, and are handed on unchanged as the
    // response text.
    m_server.SetAnswer(kFilterClasses, CTestAnswer().ContentType("text/xml").Body("<classes>60 180</classes>"));
    EXPECT_TRUE(m_agent->CreateValues(3)) << m_agent->GetErrorText();
    EXPECT_EQ(m_agent->GetResponseText(), "<classes>60 180</classes>");
    ASSERT_TRUE(m_agent->GetValues());
    EXPECT_FALSE(m_agent->CreateValues(1));
    EXPECT_EQ(m_agent->GetErrorText(), "Invalid value or values is not supported.");
    // One target only: the unsupported code 1 was turned down without a request.
    EXPECT_THAT(m_server.GetTargets(), ElementsAre(kFilterClasses));

    EXPECT_FALSE(m_agent->LoadCodes(1, 256));
    EXPECT_EQ(m_agent->GetErrorText(), "Invalid value or values is not supported.");

    const std::string base = m_server.GetBaseAddress();
    // LoadMedia composes an address that is read back through GetMediaLocation. The database
    // becomes a letter, v, b or c, and the kind becomes P, R or V.
    m_agent->LoadMedia(256, yq::CDataAgent::kPhoto, 123, 2);
    EXPECT_EQ(m_agent->GetMediaLocation(), base + "/database/QWT/getmedia.aspx?tstno=123&index=2&database=v&type=P");
    m_agent->LoadMedia(4, yq::CDataAgent::kReport, 7, 1);
    EXPECT_EQ(m_agent->GetMediaLocation(), base + "/database/QWT/getmedia.aspx?tstno=7&index=1&database=b&type=R");
    m_agent->LoadMedia(65536, yq::CDataAgent::kVideo, 7, 3);
    // Code 65536 has no letter, so the database parameter is left out; the kind 8 further down
    // drops the type parameter in the same way.
    EXPECT_EQ(m_agent->GetMediaLocation(), base + "/database/QWT/getmedia.aspx?tstno=7&index=3&type=V");
    m_agent->LoadMedia(16, 8, 7, 3);
    EXPECT_EQ(m_agent->GetMediaLocation(), base + "/database/QWT/getmedia.aspx?tstno=7&index=3&database=c");
    // Index 0 is refused with an exception, and the location of the call before stays.
    EXPECT_THROW(m_agent->LoadMedia(256, yq::CDataAgent::kPhoto, 7, 0), std::logic_error);
    EXPECT_EQ(m_agent->GetMediaLocation(), base + "/database/QWT/getmedia.aspx?tstno=7&index=3&database=c");
}

using yq::test::PeakGrowthKiB;

TEST_F(WebAgentTest, AnAnswerAtTheSizeLimitIsHeldOnceOnItsWayToTheReader)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps freed buffers (the exchange's own) in quarantine, which the peak then holds";
#endif
#endif
    // 64 MiB is large against the other memory the exchange needs, so a second copy of the answer
    // stands out in the peak.
    constexpr std::uint64_t kLimit = std::uint64_t{64} << 20;
    yq::CWebSettings settings = Settings(m_server);
    // The limit equals the size of the answer, so this also shows that a body of exactly the limit
    // is accepted.
    settings.m_http.m_maxBodyBytes = kLimit;
    const auto agent = Connected(settings);
    m_server.SetAnswer(kFilterClasses, CTestAnswer().ContentType("text/xml").Body(std::string(kLimit, 'x')));
    // Inside the measured call a failure ends the process with status 2; _exit does so at once,
    // without running exit handlers.
    const std::uint64_t growth = PeakGrowthKiB([&] {
        if (!agent->CreateValues(3) || agent->GetResponseText().size() != kLimit)
            ::_exit(2);
    });
    // One copy and the exchange's own buffers; two copies would be twice the answer.
    EXPECT_LT(growth, (kLimit + kLimit / 2) >> 10);
}

// A list inflated to the limit reaches the list reader as one text: read into
// one buffer of its size and handed over, not copied. Its lines are no rows,
// so that only the text counts.
TEST_F(WebAgentTest, AListInflatedToTheLimitIsHeldOnceOnItsWayToTheReader)
{
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer keeps freed buffers (the exchange's own) in quarantine, which the peak then holds";
#endif
#endif
    constexpr std::size_t kLimit = std::size_t{64} << 20;
    // The line is 31 bytes long, so 2164802 of them make 67108862 bytes, 2 short of the 64 MiB
    // limit.
    const std::string line = "12345|NOT A ROW OF ANY LIST|1\r\n";
    std::string text;
    // Reserved in full at the start, so the text does not move to larger buffers while it grows.
    text.reserve(kLimit);
    while (text.size() + line.size() <= kLimit)
        text += line;
    // Stored in part, so that the stream is large enough to inflate to the limit (InflationLimit).
    const std::string stream = yq::test::CompressStoringFirst(text, kLimit / platform::net::kMaxInflationRatio);
    // The limit in force also depends on the size of the stream. Were it below the size of the
    // text, the load would be refused and nothing measured.
    ASSERT_GE(platform::net::InflationLimit(stream.size(), kLimit), text.size());
    yq::CWebSettings settings = Settings(m_server);
    settings.m_inflate.m_maxInflatedBytes = kLimit;
    const auto agent = Connected(settings);
    m_server.SetAnswer(kVehList, CTestAnswer().Body(stream));
    // The size is kept for the bound below, as the text itself is given up next.
    const std::size_t inflated = text.size();
    // Swapping with an empty string releases the memory, which clear() need not do. Otherwise the
    // 64 MiB would still be held while the growth is measured.
    std::string().swap(text);
    const std::uint64_t growth = PeakGrowthKiB([&] {
        // These lines are passed over without being counted, unlike a row that has the form of the
        // list but cannot be read.
        if (!agent->LoadTestList(256) || agent->GetSkippedListRows() != 0)
            ::_exit(2);
    });
    // One copy and the compressed answer; two copies would be twice the text.
    EXPECT_LT(growth, (inflated + inflated / 4 + stream.size()) >> 10);
}

TEST_F(WebAgentTest, SettingsFromTheProfile)
{
    ::setenv("XDG_CONFIG_HOME", (m_work.path / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (m_work.path / "etc").c_str(), 1);
    // The two variables above point into the work folder, so the settings of the user who runs the
    // test play no part.
    platform::CProfile profile("Quorlex");
    // With nothing written yet the defaults show: no address and a limit of 256 MiB.
    EXPECT_EQ(yq::CWebSettings::FromProfile(profile).m_baseAddress, "");
    EXPECT_EQ(yq::CWebSettings::FromProfile(profile).m_http.m_maxBodyBytes, std::uint64_t{256} << 20);
    // The blanks around the address are there to be trimmed; the value read back has none.
    profile.WriteProfileString("WebService", "Address", " " + m_server.GetBaseAddress() + " ");
    profile.WriteProfileString("WebService", "MaxAnswerMB", "1");
    profile.WriteProfileString("WebService", "ConnectTimeout", "5");
    // "soon" is no number and the -3 below is no valid time. Neither is taken over: the settings
    // read 60 and 30 seconds instead.
    profile.WriteProfileString("WebService", "ReceiveTimeout", "soon");
    profile.WriteProfileString("WebService", "RequestTimeout", "90");
    profile.WriteProfileString("WebService", "LowSpeedBytes", "512");
    profile.WriteProfileString("WebService", "LowSpeedTime", "-3");
    profile.WriteProfileString("WebService", "MaxInflatedMB", "64");
    // The authority is the installation's, in the machine-wide file.
    std::filesystem::create_directories(m_work.path / "etc" / "ZORVA Vazuderizuzuroz");
    // The file lies under the folder of XDG_CONFIG_DIRS, while the values above go through the
    // profile, so the settings are gathered from both places.
    platform::WriteFileAtomic(m_work.path / "etc" / "ZORVA Vazuderizuzuroz" / "Quorlex.ini",
                              "[WebService]\nAuthorityFile=" + m_server.GetAuthorityFile().string() + "\n");
    // Read while the variables still point to the test's folders; the checks below use this copy.
    const yq::CWebSettings settings = yq::CWebSettings::FromProfile(profile);
    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_CONFIG_DIRS");
    // Both folders must go before the test ends, because TearDown expects an empty work folder.
    std::filesystem::remove_all(m_work.path / "home");
    std::filesystem::remove_all(m_work.path / "etc");

    EXPECT_EQ(settings.m_baseAddress, m_server.GetBaseAddress());
    EXPECT_EQ(settings.m_http.m_caFile, m_server.GetAuthorityFile());
    EXPECT_EQ(settings.m_http.m_connectTimeout, std::chrono::seconds(5));
    EXPECT_EQ(settings.m_http.m_receiveTimeout, std::chrono::seconds(60));
    EXPECT_EQ(settings.m_http.m_requestTimeout, std::chrono::seconds(90));
    EXPECT_EQ(settings.m_http.m_lowSpeedBytes, 512);
    EXPECT_EQ(settings.m_http.m_lowSpeedTime, std::chrono::seconds(30));
    EXPECT_EQ(settings.m_inflate.m_maxInflatedBytes, std::uint64_t{64} << 20);
    // The agent keeps to the limit it was given.
    m_server.SetAnswer(kVehList, CTestAnswer().Body("x").ContentLength("2000000"));
    auto agent = Connected(settings);
    EXPECT_FALSE(agent->LoadTestList(256));
    // MaxAnswerMB of 1 is 1 << 20 = 1048576 bytes, so the announced 2000000 are refused although
    // the body is a single byte.
    EXPECT_EQ(agent->GetErrorText(), "Error: (63) The answer of 2000000 bytes exceeds the limit of 1048576 bytes");
}

TEST_F(WebAgentTest, StatusNotificationsAsTexts)
{
    // The listener collects the texts in order; the notifications are made by direct calls, with
    // no exchange and no server involved.
    std::vector<std::string> texts;
    m_agent->SetStatusListener([&](const std::string& text) { texts.push_back(text); });
    // The data holds a text and a number, and the status decides which is used: status 10 takes
    // the name, 31 and 100 take the number.
    const yq::CInternetStatusData name{"data.example.org", 0};
    const yq::CInternetStatusData count{"", 512};
    m_agent->OnStatusCallback(600, 10, &name);
    m_agent->OnStatusCallback(600, 10, nullptr);
    m_agent->OnStatusCallback(600, 31, &count);
    m_agent->OnStatusCallback(600, 41, nullptr);
    m_agent->OnStatusCallback(500, 60, nullptr);
    m_agent->OnStatusCallback(600, 70, nullptr);
    m_agent->OnStatusCallback(600, 100, &count);
    m_agent->OnStatusCallback(600, 200, &count);
    // A status without a text of its own still notifies the listener, so no call passes in
    // silence.
    m_agent->OnStatusCallback(600, 999, nullptr);
    // Nine calls give nine texts, one for each and in the order of the calls.
    EXPECT_THAT(texts, ElementsAre("Resolving Name: data.example.org", "Resolving Name: Unavalable",
                                   "Request Sent! - Size: 512", "Response Received: - Size: 0",
                                   "Created Session Handle.", "Closing Open Request Handle.",
                                   "Request Complete. Error: 512", "Status State Changed: Network requests are being made.",
                                   "No Callback Message:"));
}

} // namespace

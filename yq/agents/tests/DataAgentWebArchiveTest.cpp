// The web agent against a stand-in service that answers from the sample archive: the vehicle list, each test's
// information and its channels, the same as the file agent reads them from the archive's files.
#include "yq/agents/DataAgentWeb.h"

#include "Compress.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/testserver/TestServer.h"
#include "yq/agents/tests/ArchiveAgents.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/tests/ListLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::net::CTestAnswer;
using yq::CDatabase;
using yq::tools::SSampleTest;

// The server answers by the whole target, so the queries added to this prefix must match the
// agent's requests in parameter order and letter case. The list and curve queries start with
// DATABASE, the test information query with TSTNO.
const std::string kTransfer = "/database/QWT/transfer.aspx?";

// The columns of a list row that the test or vehicle record has under the same code.
template <class Record>
void CopyColumns(const Record& record, yq::veh::CSelection& row)
{
    // A list column whose code the record lacks keeps the value it had in the row, so several
    // records can fill one row in turn.
    for (const auto& column : yq::veh::CSelection::Columns())
        if (const auto* from = yq::FindColumn<Record>(column.GetCode()))
            column.Set(row, from->Get(record));
}

// The service's vehicle list of the archive: a row per vehicle of each vehicle test.
std::string VehicleList(const std::vector<SSampleTest>& tests)
{
    std::string text;
    for (const SSampleTest& test : tests) {
        if (test.database != CDatabase::kVehicle)
            continue;
        // The cast is unchecked; it holds because tests of other databases were skipped just
        // above.
        const auto& records = static_cast<const yq::CVehicleTest&>(*test.records);
        for (const auto& vehicle : records.GetVehicles()) {
            yq::veh::CSelection row;
            // The test's columns go first, so where test and vehicle share a code the vehicle's
            // value stays in the row.
            CopyColumns(*records.GetTest(), row);
            CopyColumns(*vehicle, row);
            text += yq::test::ListLine(row) + "\r\n";
        }
    }
    return text;
}

std::string Bytes(const std::filesystem::path& file)
{
    // The curve file is binary. Building the string from the byte range keeps zero bytes, which a
    // C string would end at.
    const std::vector<std::uint8_t> bytes = platform::ReadFileBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

class DataAgentWebArchiveTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The archive comes first: the answers below are built from its records and files, so both
        // agents read the same data.
        m_tests = yq::tools::WriteSampleArchive(m_archive.path);
        m_server.SetAnswer(kTransfer + "DATABASE=vehdb&FORMAT=DFL",
                           CTestAnswer().Body(yq::test::Compress(VehicleList(m_tests))));
        for (const SSampleTest& test : m_tests) {
            CDatabase database;
            database.SetByCode(test.database);
            const std::string tstno = std::to_string(test.testNumber);
            // The text is taken from the archive's own file, not written anew from the records, so
            // a difference found later lies in the agents.
            const std::string information = platform::ReadFileText(test.evdataFolder / test.extensionFile);
            m_server.SetAnswer(kTransfer + "TSTNO=" + tstno + "&CURNO=1&DATABASE=" + database.GetSchema() +
                                   "&FORMAT=EXT",
                               CTestAnswer().Body(yq::test::Compress(information)));
            // Curves are sent as they are on disk, not compressed like the list and the test
            // information, and under their own content type.
            for (const yq::tools::SSampleChannel& channel : test.channels)
                m_server.SetAnswer(kTransfer + "DATABASE=" + database.GetName() + "&TSTNO=" + tstno +
                                       "&CURNO=" + std::to_string(channel.curveNumber) + "&FORMAT=UDS_SINGLE",
                                   CTestAnswer()
                                       .ContentType("APPLICATION/X-VND.ZORVA.UDS1992")
                                       .Body(Bytes(test.udsFolder / channel.udsFile)));
        }
        yq::CWebSettings settings;
        settings.m_baseAddress = m_server.GetBaseAddress();
        // The agent checks the server's certificate against this authority.
        settings.m_http.m_caFile = m_server.GetAuthorityFile();
        m_agent = std::make_unique<yq::CDataAgentWeb>(std::move(settings));
        m_agent->SetWorkFilePath((m_work.path / "vostrane_temp").string());
        m_agent->Connect();
    }

    // The archive and the work folder are separate, so the final check for an empty work folder
    // does not see the archive's files. Members are destroyed in reverse order: the agent goes
    // first, then the server, then the folders.
    platform::test::STempDir m_archive;
    platform::test::STempDir m_work;
    std::vector<SSampleTest> m_tests;
    platform::net::CTestServer m_server;
    std::unique_ptr<yq::CDataAgentWeb> m_agent;
};

TEST_F(DataAgentWebArchiveTest, ListTestsAndCurvesAreTheArchives)
{
    ASSERT_TRUE(m_agent->LoadTestList(CDatabase::kVehicle)) << m_agent->GetErrorText();
    std::vector<std::pair<int, int>> listed, written;
    for (const auto& row : m_agent->GetVehTestList())
        listed.emplace_back(row->GetTestNumber(), row->GetVEHNO());
    for (const SSampleTest& test : m_tests)
        if (test.database == CDatabase::kVehicle)
            for (const auto& vehicle : static_cast<const yq::CVehicleTest&>(*test.records).GetVehicles())
                written.emplace_back(test.testNumber, vehicle->GetVEHNO());
    // The order of the rows is left open, but a missing, extra or repeated vehicle fails.
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(written));

    for (const SSampleTest& test : m_tests) {
        SCOPED_TRACE(test.testNumber);
        const auto files = yq::test::ArchiveFileAgent(test, yq::CDataAgentFile::kEv5ExtensionType);
        // LoadDatabaseTest takes only the database code; the test number must be set on the agent
        // before it.
        ASSERT_TRUE(m_agent->SetTestNumber(test.testNumber));
        ASSERT_TRUE(m_agent->LoadDatabaseTest(test.database)) << m_agent->GetErrorText();
        yq::test::ExpectSameTest(test, *files, *m_agent);
        yq::test::ExpectSameCurves(test, *files, *m_agent);
    }
    // Checked after all loads, so a work file left by the list or by one of the tests shows here.
    EXPECT_TRUE(std::filesystem::is_empty(m_work.path));
}

} // namespace

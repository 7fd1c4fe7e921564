// The sample archive's tests from the database on both back ends against the same tests from their files.
#include "yq/agents/DataAgentOtl.h"

#include "platform/base/AsciiText.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/SystemCalls.h"
#include "platform/base/tests/TempDir.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/agents/tests/ArchiveAgents.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

using platform::db::Backend;
using yq::CDatabase;
using yq::tools::SSampleTest;

class DataAgentOtlArchiveTest : public yq::test::CAgentDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir;
        s_tests = new std::vector<SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    void SetUp() override
    {
        CAgentDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        yq::tools::StoreSampleArchive(m_db->Admin(), *s_tests);
        m_drives.SetFolder('Q', s_dir->path);
        m_agent.SetArchiveRoot("Q:\\");
        m_agent.SetDriveMap(m_drives);
        Logon();
    }

    static platform::test::STempDir* s_dir;
    static std::vector<SSampleTest>* s_tests;
    platform::CDriveMap m_drives;
};

platform::test::STempDir* DataAgentOtlArchiveTest::s_dir = nullptr;
std::vector<SSampleTest>* DataAgentOtlArchiveTest::s_tests = nullptr;

TEST_P(DataAgentOtlArchiveTest, TestsAndCurvesAreTheSameAsFromTheirFiles)
{
    ASSERT_FALSE(s_tests->empty());
    for (const SSampleTest& test : *s_tests) {
        SCOPED_TRACE(test.testNumber);
        // The Extension file carries every column but the intrusions, which only
        // the IP5 file holds, with their points but not their texts: those the
        // database gives are the records the archive was written from.
        const auto files = yq::test::ArchiveFileAgent(test, yq::CDataAgentFile::kEv5ExtensionType);
        if (test.database == CDatabase::kVehicle) {
            ASSERT_TRUE(files->GetVehicleTest());
            files->GetVehicleTest()->SetIntrusions(static_cast<const yq::CVehicleTest&>(*test.records).GetIntrusions());
        }
        ASSERT_TRUE(m_agent.SetTestNumber(test.testNumber));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(test.database)) << m_agent.GetErrorText();
        yq::test::ExpectSameTest(test, *files, m_agent);
        yq::test::ExpectSameCurves(test, *files, m_agent);
    }
}

// The cases where a list or a load could lose what the archive holds, each on
// one sample test and compared with what the file agent reads from its files.
TEST_P(DataAgentOtlArchiveTest, OneTestsOddCasesAgreeWithItsFiles)
{
    const SSampleTest& test = s_tests->front();
    ASSERT_EQ(test.database, CDatabase::kVehicle);
    const int n = test.testNumber;
    const std::string tstno = std::to_string(n);
    const auto& stored = static_cast<const yq::CVehicleTest&>(*test.records);
    // The archive's tests are stored as released unless their track says otherwise.
    const bool held =
        stored.GetTrack() && yq::TableModeOfStatus(stored.GetTrack()->GetSTATUS()) == yq::ETableMode::Holding;
    const std::string tables = held ? "VEHDB.H_" : "VEHDB.";
    const std::string others = held ? "VEHDB." : "VEHDB.H_";
    const auto files = yq::test::ArchiveFileAgent(test, yq::CDataAgentFile::kEv5ExtensionType);
    files->GetVehicleTest()->SetIntrusions(stored.GetIntrusions());

    // A real number in an integer column (the embedded database keeps it) reads as its integer part.
    if (GetParam() == Backend::Sqlite)
        Run("UPDATE " + tables + "VEH SET VEHLEN = VEHLEN + 0.5 WHERE TSTNO = " + tstno);
    // A copy left behind in the other table set, with other values.
    Run("INSERT INTO " + others + "TEST (TSTNO) VALUES (" + tstno + ")");
    Run("INSERT INTO " + others + "VEH (TSTNO, VEHNO, MAKED) VALUES (" + tstno + ", 9, 'OTHER COPY')");
    // A stored channel name with a folder part.
    const yq::tools::SSampleChannel& channel = test.channels.front();
    Run("UPDATE " + tables + "INST SET SIGNALNAME = 'old\\" + channel.udsFile + "' WHERE TSTNO = " + tstno +
        " AND CURNO = " + std::to_string(channel.curveNumber));

    // The list shows the vehicles that the files and the load hold.
    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kVehicle)) << m_agent.GetErrorText();
    std::vector<std::pair<int, int>> listed; // VEHNO, VEHLEN
    for (const auto& row : m_agent.GetVehTestList())
        if (row->GetTestNumber() == n)
            listed.emplace_back(row->GetVEHNO(), row->GetVEHLEN());
    std::vector<std::pair<int, int>> inFiles;
    for (const auto& vehicle : files->GetVehicleTest()->GetVehicles())
        inFiles.emplace_back(vehicle->GetVEHNO(), vehicle->GetVEHLEN());
    EXPECT_THAT(listed, testing::UnorderedElementsAreArray(inFiles));
    EXPECT_EQ(m_agent.GetSkippedListRows(), 0u);

    ASSERT_TRUE(m_agent.SetTestNumber(n));
    ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle)) << m_agent.GetErrorText();
    const std::string signalName = m_agent.GetVehicleTest()->GetInstrumentation(channel.curveNumber)->GetSIGNALNAME();
    EXPECT_EQ(signalName, "old\\" + channel.udsFile);
    files->GetVehicleTest()->GetInstrumentation(channel.curveNumber)->SetSIGNALNAME(signalName);
    yq::test::ExpectSameTest(test, *files, m_agent);
    // Both agents find the channel by its curve number, under its real name.
    yq::test::ExpectSameCurves(test, *files, m_agent);

    // Without its TEST row the test still loads its other records from the
    // database; its EV5 file without TEST section fails, as that file's reader says.
    Run("DELETE FROM " + tables + "TEST WHERE TSTNO = " + tstno);
    ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle)) << m_agent.GetErrorText();
    const auto loaded = m_agent.GetVehicleTest();
    EXPECT_EQ(loaded->GetTest(), nullptr);
    const auto& fromFiles = *files->GetVehicleTest();
    using yq::test::ESecurity;
    yq::test::ExpectSameRows(fromFiles.GetVehicles(), loaded->GetVehicles(), ESecurity::Ignored, "VEH");
    yq::test::ExpectSameRows(fromFiles.GetOccupants(), loaded->GetOccupants(), ESecurity::Ignored, "OCC");
    yq::test::ExpectSameRows(fromFiles.GetInstrumentationList(), loaded->GetInstrumentationList(), ESecurity::Ignored,
                             "INST");
    ASSERT_TRUE(loaded->GetTrack());
    EXPECT_EQ(loaded->GetTrack()->GetTestNumber(), n);

    platform::test::STempDir folder;
    std::string text = platform::ReadFileText(test.evdataFolder / test.extensionFile);
    const std::size_t from = text.find("----- TEST -----");
    ASSERT_NE(from, std::string::npos);
    text.erase(from, text.find("-----", from + 16) - from);
    platform::WriteFileAtomic(folder.path / test.extensionFile, text);
    yq::CDataAgentFile noTest;
    ASSERT_TRUE(noTest.SetInputFolder(folder.path.string(), yq::CDataAgentFile::kEv5ExtensionType));
    ASSERT_TRUE(noTest.SetTestNumber(n));
    EXPECT_FALSE(noTest.LoadDatabaseTest(CDatabase::kVehicle));
    EXPECT_EQ(noTest.GetErrorText(), "Failure to load test number: " + tstno + "\nFailure to parse the file: " +
                                         (folder.path / test.extensionFile).string() +
                                         " for reading.\nThe EV5 file has an invalid TEST section.");
    EXPECT_EQ(noTest.GetVehicleTest(), nullptr);
}

// A test's channels read through the drive cost one open a channel file, as reading the same files plainly does,
// also where every name on the disk differs in case from the one the database gives (drive R).
TEST_P(DataAgentOtlArchiveTest, AChannelFileCostsOneOpenOnTheDrive)
{
    const SSampleTest& test = s_tests->front();
    ASSERT_EQ(test.database, CDatabase::kVehicle);
    ASSERT_GT(test.channels.size(), 10u);
    const platform::test::STempDir capitals("capitals");
    fs::path folder = capitals.path;
    for (const fs::path& name : test.udsFolder.lexically_relative(s_dir->path))
        folder /= platform::ToUpperAsciiCopy(name.string());
    fs::create_directories(folder);
    for (const yq::tools::SSampleChannel& channel : test.channels)
        fs::copy_file(test.udsFolder / channel.udsFile, folder / platform::ToUpperAsciiCopy(channel.udsFile));
    m_drives.SetFolder('R', capitals.path);
    for (const char* root : {"Q:\\", "R:\\"}) {
        SCOPED_TRACE(root);
        m_agent.SetArchiveRoot(root);
        m_agent.SetDriveMap(m_drives);
        ASSERT_TRUE(m_agent.SetTestNumber(test.testNumber));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(test.database)) << m_agent.GetErrorText();
        const auto read = [&] {
            for (const yq::tools::SSampleChannel& channel : test.channels) {
                yq::CNSignal signal;
                if (!m_agent.ReadSignal(channel.curveNumber, signal))
                    throw std::runtime_error(m_agent.GetErrorText());
            }
        };
        // Once as the test's first reader, so that its folder is held, then counted.
        ASSERT_NO_THROW(read());
        const std::optional<platform::test::SCalls> calls = platform::test::SystemCalls(read);
        if (!calls)
            GTEST_SKIP() << "this process cannot trace a child";
        EXPECT_LE(calls->opens, static_cast<double>(test.channels.size() + 1));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DataAgentOtlArchiveTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return platform::db::BackendName(info.param);
                         });

} // namespace

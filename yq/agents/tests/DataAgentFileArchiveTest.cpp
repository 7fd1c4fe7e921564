// The sample archive's tests loaded by the file agent from their folders, as the source selection does it for
// local files: with no test number asked, the same test as loaded by its number.
#include "yq/agents/DataAgentFile.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/tests/ArchiveAgents.h"
#include "yq/model/Database.h"
#include "yq/signal/File.h"
#include "yq/signal/UDSFile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using yq::CDataAgentFile;
using yq::tools::SSampleTest;

class DataAgentFileArchiveTest : public testing::Test {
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

    // The agent of the chosen folder: the test file and the point channels there, intrusions for vehicle
    // tests; the test loaded with the number, or without one as the source selection loads it.
    static std::unique_ptr<CDataAgentFile> FolderAgent(const SSampleTest& test, int testFileType, int testNumber = 0)
    {
        auto agent = std::make_unique<CDataAgentFile>();
        if (testNumber != 0) {
            EXPECT_TRUE(agent->SetTestNumber(testNumber));
        }
        const std::string folder = test.evdataFolder.string();
        EXPECT_TRUE(agent->SetInputFolder(folder, testFileType));
        EXPECT_TRUE(agent->SetOutputFolder(folder, yq::CFile::kEv5Type));
        if (test.database == yq::CDatabase::kVehicle && testFileType == yq::CFile::kEv5Type) {
            EXPECT_TRUE(agent->SetEv5Folder(folder));
        }
        EXPECT_TRUE(agent->LoadDatabaseTest(test.database)) << agent->GetErrorText();
        return agent;
    }

    static int LoadedNumber(const SSampleTest& test, const CDataAgentFile& agent)
    {
        switch (test.database) {
        case yq::CDatabase::kBiomechanics: return agent.GetBioTest()->GetTestNumber();
        case yq::CDatabase::kComponent: return agent.GetComTest()->GetTestNumber();
        default: return agent.GetVehicleTest()->GetTestNumber();
        }
    }

    static platform::test::STempDir* s_dir;
    static std::vector<SSampleTest>* s_tests;
};

platform::test::STempDir* DataAgentFileArchiveTest::s_dir = nullptr;
std::vector<SSampleTest>* DataAgentFileArchiveTest::s_tests = nullptr;

TEST_F(DataAgentFileArchiveTest, ATestLoadedFromItsFolderHasItsNumber)
{
    for (const SSampleTest& test : *s_tests) {
        for (const int type : {yq::CFile::kEv5Type, CDataAgentFile::kEv5ExtensionType}) {
            SCOPED_TRACE(testing::Message() << "test " << test.testNumber << ", file type " << type);
            const auto byFolder = FolderAgent(test, type);
            EXPECT_EQ(byFolder->GetTestNumber().GetTestNumber(), test.testNumber);
            EXPECT_EQ(LoadedNumber(test, *byFolder), test.testNumber);

            // Every record as the load by number gives it: the test number and the channels' names.
            const auto byNumber = FolderAgent(test, type, test.testNumber);
            yq::test::ExpectSameTest(test, *byFolder, *byNumber);
        }
    }
}

TEST_F(DataAgentFileArchiveTest, PlainTestFromItsFolderFindsItsUdsChannels)
{
    // The channels of a plain EV5 file are named by the test's number, which finds their stored UDS files.
    for (const SSampleTest& test : *s_tests) {
        SCOPED_TRACE(test.testNumber);
        CDataAgentFile agent;
        ASSERT_TRUE(agent.SetInputFolder(test.evdataFolder.string(), yq::CFile::kEv5Type));
        ASSERT_TRUE(agent.SetOutputFolder(test.udsFolder.string(), CDataAgentFile::kUdsType));
        ASSERT_TRUE(agent.LoadDatabaseTest(test.database)) << agent.GetErrorText();
        const yq::tools::SSampleChannel& channel = test.channels.front();
        yq::CUDSFile file;
        ASSERT_TRUE(agent.SetCurveNumber(channel.curveNumber));
        ASSERT_TRUE(agent.LoadCurve(file)) << agent.GetErrorText();
        EXPECT_EQ(file.GetFileName(), channel.udsFile);
        EXPECT_EQ(agent.GetPointCount(), channel.y.size());
    }
}

} // namespace

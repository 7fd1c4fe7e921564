// The sample archive's tests through the file agent, and curves compared between two agents.
#pragma once

#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/tests/RecordComparison.h"
#include "yq/model/Database.h"
#include "yq/signal/UDSFile.h"

#include <gtest/gtest.h>

#include <memory>

namespace yq::test {

// The file agent on the test's file of that type and its UDS channels, the test loaded.
inline std::unique_ptr<CDataAgentFile> ArchiveFileAgent(const tools::SSampleTest& test, int testFileType)
{
    auto agent = std::make_unique<CDataAgentFile>();
    EXPECT_TRUE(agent->SetInputFolder(test.evdataFolder.string(), testFileType));
    EXPECT_TRUE(agent->SetOutputFolder(test.udsFolder.string(), CDataAgentFile::kUdsType));
    EXPECT_TRUE(agent->SetTestNumber(test.testNumber));
    EXPECT_TRUE(agent->LoadDatabaseTest(test.database)) << agent->GetErrorText();
    return agent;
}

// The test both agents hold, record by record; the test files carry no SECURITY.
inline void ExpectSameTest(const tools::SSampleTest& test, const CDataAgent& files, const CDataAgent& other)
{
    const ESecurity security = ESecurity::Ignored;
    switch (test.database) {
    case CDatabase::kBiomechanics:
        ExpectSameRecords(*files.GetBioTest(), *other.GetBioTest(), security);
        break;
    case CDatabase::kComponent:
        ExpectSameRecords(*files.GetComTest(), *other.GetComTest(), security);
        break;
    default:
        ExpectSameRecords(*files.GetVehicleTest(), *other.GetVehicleTest(), security);
        break;
    }
}

// Each curve of the test as both agents load it: the same header, samples and names.
inline void ExpectSameCurves(const tools::SSampleTest& test, CDataAgent& files, CDataAgent& other)
{
    for (const tools::SSampleChannel& channel : test.channels) {
        SCOPED_TRACE(channel.curveNumber);
        CUDSFile fromFile, fromOther;
        ASSERT_TRUE(files.SetCurveNumber(channel.curveNumber) && files.LoadCurve(fromFile)) << files.GetErrorText();
        ASSERT_TRUE(other.SetCurveNumber(channel.curveNumber) && other.LoadCurve(fromOther)) << other.GetErrorText();
        fromFile.Encode();
        fromOther.Encode();
        EXPECT_TRUE(fromFile.GetImage() == fromOther.GetImage());
        EXPECT_EQ(fromOther.GetFileName(), channel.udsFile);
        EXPECT_EQ(fromOther.GetFileName(), fromFile.GetFileName());
        EXPECT_EQ(fromOther.GetSignalLabel(), fromFile.GetSignalLabel());
        EXPECT_EQ(other.GetPointCount(), channel.y.size());
    }
}

} // namespace yq::test

// The submarining tests of the sample archive written once per test program, and their evaluation through the file
// agent; the demo data's component test.
#pragma once

#include "DB APP/Kelvadra/core/KelvadraEvaluation.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/Database.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kelvadra::test {

inline const std::vector<yq::tools::SSampleTest>& SubmariningTests()
{
    // Removed when the test program ends.
    static const platform::test::STempDir dir("kelvadra-archive");
    static const auto* tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSubmariningTests(dir.path));
    return *tests;
}

inline const yq::tools::SSampleTest& SubmariningTest(int number)
{
    for (const auto& t : SubmariningTests())
        if (t.testNumber == number)
            return t;
    throw std::logic_error("no submarining test " + std::to_string(number));
}

inline std::shared_ptr<yq::CDataAgentFile> LoadSubmariningTest(int number)
{
    const auto& t = SubmariningTest(number);
    auto agent = std::make_shared<yq::CDataAgentFile>();
    EXPECT_TRUE(agent->SetInputFolder(t.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
    EXPECT_TRUE(agent->SetOutputFolder(t.udsFolder.string(), yq::CDataAgentFile::kUdsType));
    EXPECT_TRUE(agent->SetTestNumber(number));
    EXPECT_TRUE(agent->LoadDatabaseTest(yq::CDatabase::kVehicle)) << agent->GetErrorText();
    return agent;
}

// The demo data's component test, the roof strength test 302, written once per test program and loaded through
// the file agent.
inline std::shared_ptr<yq::CDataAgentFile> LoadComponentTest()
{
    static const platform::test::STempDir dir("kelvadra-component");
    static const auto* roof = new yq::tools::SSampleTest(yq::tools::WriteRoofTest(dir.path));
    auto agent = std::make_shared<yq::CDataAgentFile>();
    EXPECT_TRUE(agent->SetInputFolder(roof->evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
    EXPECT_TRUE(agent->SetOutputFolder(roof->udsFolder.string(), yq::CDataAgentFile::kUdsType));
    EXPECT_TRUE(agent->SetTestNumber(roof->testNumber));
    EXPECT_TRUE(agent->LoadDatabaseTest(yq::CDatabase::kComponent)) << agent->GetErrorText();
    return agent;
}

// The vehicle test loaded and evaluated as File Open does it.
inline std::shared_ptr<yq::CDataAgentFile> Evaluate(CKelvadraEvaluation& evaluation, int number)
{
    auto agent = LoadSubmariningTest(number);
    evaluation.Evaluate(yq::CDatabase::kVehicle, agent.get(), agent->GetVehicleTest(), nullptr, number);
    return agent;
}

} // namespace kelvadra::test

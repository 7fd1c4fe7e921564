// The ankle tests of the sample archive written once per test program, and an evaluation of one loaded through the file agent.
#pragma once

#include "DB APP/Jervaine/evaluation/AnkleEvaluation.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/Database.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace jervaine::test {

inline const std::vector<yq::tools::SSampleTest>& AnkleTests()
{
    static platform::test::STempDir* dir = new platform::test::STempDir("jervaine-archive");
    static const auto* tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteAnkleTests(dir->path));
    return *tests;
}

inline std::shared_ptr<yq::CDataAgentFile> LoadAnkleTest(int number)
{
    for (const auto& t : AnkleTests()) {
        if (t.testNumber != number)
            continue;
        auto agent = std::make_shared<yq::CDataAgentFile>();
        EXPECT_TRUE(agent->SetInputFolder(t.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        EXPECT_TRUE(agent->SetOutputFolder(t.udsFolder.string(), yq::CDataAgentFile::kUdsType));
        EXPECT_TRUE(agent->SetTestNumber(number));
        EXPECT_TRUE(agent->LoadDatabaseTest(yq::CDatabase::kVehicle)) << agent->GetErrorText();
        return agent;
    }
    ADD_FAILURE() << "no ankle test " << number;
    return nullptr;
}

// The vehicle test taken and evaluated for the occupant at the location; answers the evaluation's message.
inline std::string OpenAndEvaluate(CAnkleEvaluation& evaluation, int number, const std::string& location = "01")
{
    auto agent = LoadAnkleTest(number);
    if (!agent)
        return "no test";
    const std::string taken = evaluation.TakeTest(yq::CDatabase::kVehicle, agent, agent->GetVehicleTest(), nullptr);
    if (!taken.empty())
        return taken;
    evaluation.SetOccupantLocation(location);
    return evaluation.Evaluate();
}

} // namespace jervaine::test

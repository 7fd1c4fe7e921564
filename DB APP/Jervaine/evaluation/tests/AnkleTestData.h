// The ankle tests of the sample archive written once per test program, also with another dummy, and an evaluation
// of one loaded through the file agent.
#pragma once

#include "DB APP/Jervaine/evaluation/AnkleEvaluation.h"

#include "criteria/compute/InjuryCriteria.h"
#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Occupant.h"
#include "yq/signal/UDSFile.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace jervaine::test {

inline const std::vector<yq::tools::SSampleTest>& AnkleTests()
{
    // Removed when the test program ends.
    static const platform::test::STempDir dir("jervaine-archive");
    static const auto* tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteAnkleTests(dir.path));
    return *tests;
}

// The ankle tests written once more in a folder of their own with their
// occupants recorded as another dummy: the occupant type and size of the
// occupant records (EV5 and EV5 Extension files, which the channels read
// from point files take) and of the ankle channels' UDS headers (which the
// channels read from UDS files keep). Written once per test program and dummy.
inline const std::vector<yq::tools::SSampleTest>& AnkleTestsOf(const std::string& type, const std::string& size)
{
    struct SWritten {
        platform::test::STempDir dir{"jervaine-archive-dummy"};
        std::vector<yq::tools::SSampleTest> tests;
    };
    static std::map<std::string, std::unique_ptr<SWritten>> written;
    auto& entry = written[type + "/" + size];
    if (entry)
        return entry->tests;
    entry = std::make_unique<SWritten>();
    entry->tests = yq::tools::WriteAnkleTests(entry->dir.path);
    for (const auto& t : entry->tests) {
        auto records = std::static_pointer_cast<yq::CVehicleTest>(t.records);
        for (const auto& occupant : records->GetOccupants()) {
            occupant->SetOCCTYP(type);
            occupant->SetOCCTYPD("");
            occupant->SetDUMSIZ(size);
            occupant->SetDUMSIZD("");
        }
        yq::CEV5Veh plain;
        plain.SetTest(records);
        EXPECT_TRUE(plain.WriteFile(t.evdataFolder / t.ev5File)) << plain.GetErrorText();
        yq::CEV5VehExt extension;
        extension.SetTest(records);
        EXPECT_TRUE(extension.WriteFile(t.evdataFolder / t.extensionFile)) << extension.GetErrorText();
        for (const auto& channel : t.channels) {
            const std::string path = (t.udsFolder / channel.udsFile).string();
            yq::CUDSFile file;
            file.Read(path);
            if (!YqInjuryCriteria::IsLeftAnkle(file.GetSensorAttachment()) &&
                !YqInjuryCriteria::IsRightAnkle(file.GetSensorAttachment()))
                continue;
            file.SetOccupantType1(type);
            file.SetOccupantSize1(size);
            file.Write(path);
        }
    }
    return entry->tests;
}

inline std::shared_ptr<yq::CDataAgentFile> LoadAnkleTest(int number,
                                                         const std::vector<yq::tools::SSampleTest>& tests = AnkleTests())
{
    for (const auto& t : tests) {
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
inline std::string OpenAndEvaluate(CAnkleEvaluation& evaluation, int number, const std::string& location = "01",
                                   const std::vector<yq::tools::SSampleTest>& tests = AnkleTests())
{
    auto agent = LoadAnkleTest(number, tests);
    if (!agent)
        return "no test";
    const std::string taken = evaluation.TakeTest(yq::CDatabase::kVehicle, agent, agent->GetVehicleTest(), nullptr);
    if (!taken.empty())
        return taken;
    evaluation.SetOccupantLocation(location);
    return evaluation.Evaluate();
}

} // namespace jervaine::test

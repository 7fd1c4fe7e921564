// Tests of the automatic criteria on the sample archive: the archive written once per suite and its tests loaded
// through the file agent.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace criteria::autotest {

// The fixture of a suite of archive tests; a suite derives its own class of it.
class CArchiveTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<platform::test::STempDir>();
        s_tests = yq::tools::WriteSampleArchive(s_dir->path / "archive");
        for (yq::tools::SSampleTest& test : yq::tools::WriteAnkleTests(s_dir->path / "archive"))
            s_tests.push_back(std::move(test));
    }
    static void TearDownTestSuite()
    {
        s_tests.clear();
        s_dir.reset();
    }

    // Loads a test of the archive (the vehicle test of that number, or else
    // the first of the database) from its EV5 Extension file, its channels
    // from their UDS files.
    void Load(int testNumber, int database = yq::CDatabase::kVehicle)
    {
        m_written = nullptr;
        for (const yq::tools::SSampleTest& t : s_tests)
            if (t.database == database && (t.testNumber == testNumber || database != yq::CDatabase::kVehicle))
                m_written = &t;
        ASSERT_NE(m_written, nullptr);
        m_agent = std::make_unique<yq::CDataAgentFile>();
        ASSERT_TRUE(m_agent->SetInputFolder(m_written->evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        ASSERT_TRUE(m_agent->SetOutputFolder(m_written->udsFolder.string(), yq::CDataAgentFile::kUdsType));
        ASSERT_TRUE(m_agent->SetTestNumber(m_written->testNumber));
        ASSERT_TRUE(m_agent->LoadDatabaseTest(database)) << m_agent->GetErrorText();
        m_test = m_agent->GetVehicleTest();
    }

    // Reset, test number, occupant location and UDS folder set, then the
    // computation on the loaded vehicle or biomechanics test; answers the computed flag.
    bool Compute(YqBelvantis& criterion, const std::string& location = "01")
    {
        criterion.Reset();
        criterion.SetTestNumber(m_written->testNumber);
        criterion.SetOccupantLocation(location);
        criterion.SetUdsFolder(m_written->udsFolder.string());
        if (m_written->database == yq::CDatabase::kBiomechanics)
            return criterion.ComputeBioTest(m_agent.get(), m_agent->GetBioTest().get());
        return criterion.ComputeVehicleTest(m_agent.get(), m_test.get());
    }

    // The channels of the criterion's slots read afresh through the agent, for
    // computing directly; an empty slot gives an empty channel.
    std::vector<yq::CNSignal> Channels(const YqBelvantis& criterion)
    {
        std::vector<yq::CNSignal> channels(criterion.GetSignals().size());
        for (std::size_t slot = 0; slot < channels.size(); ++slot) {
            const auto signal = criterion.GetSignal(slot);
            for (const yq::tools::SSampleChannel& c : m_written->channels) {
                if (signal && c.udsFile == signal->GetFileName()) {
                    EXPECT_TRUE(m_agent->ReadSignal(c.curveNumber, channels[slot])) << m_agent->GetErrorText();
                    break;
                }
            }
        }
        return channels;
    }

    // The same by the records given.
    template <class Records>
    std::vector<yq::CNSignal> Channels(const YqBelvantis& criterion, const Records& records)
    {
        std::vector<yq::CNSignal> channels;
        for (const auto& slot : criterion.GetSignals()) {
            channels.emplace_back();
            if (!slot)
                continue;
            for (const auto& record : records) {
                if (record->GetSIGNALNAME() == slot->GetFileName()) {
                    EXPECT_TRUE(m_agent->ReadSignal(record->GetCURNO(), channels.back())) << m_agent->GetErrorText();
                    break;
                }
            }
        }
        return channels;
    }

    // The record of the occupant's channel.
    std::shared_ptr<yq::veh::CInstrumentation> Record(const std::string& location, const std::string& senatt,
                                                      const std::string& sentyp, const std::string& axis,
                                                      const std::string& units = "")
    {
        for (const auto& record : m_test->GetInstrumentationList())
            if (record->GetSENLOC() == location && record->GetSENATT() == senatt && record->GetSENTYP() == sentyp &&
                record->GetAXIS() == axis && (units.empty() || record->GetYUNITS() == units))
                return record;
        ADD_FAILURE() << "no " << senatt << " " << sentyp << " " << axis << " at " << location;
        return std::make_shared<yq::veh::CInstrumentation>();
    }

    std::string UdsPath(const std::string& file) const { return (m_written->udsFolder / file).string(); }
    // The UDS file of the criterion's slot, with its folder.
    std::string UdsPath(const YqBelvantis& criterion, std::size_t slot) const
    {
        return UdsPath(criterion.GetSignal(slot)->GetFileName());
    }

    static inline std::unique_ptr<platform::test::STempDir> s_dir;
    static inline std::vector<yq::tools::SSampleTest> s_tests;
    const yq::tools::SSampleTest* m_written{nullptr};
    std::unique_ptr<yq::CDataAgentFile> m_agent;
    std::shared_ptr<yq::CVehicleTest> m_test;
};

} // namespace criteria::autotest

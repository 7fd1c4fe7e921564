// The chest displacement section and the criteria channel listing on sample tests read through the file agent.
#include "DB APP/Hostrel/rules/Verification.h"

#include "DB APP/Hostrel/rules/tests/Records.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

using namespace hostrel;
using hostrel::test::Record;
using testing::HasSubstr;
using testing::Not;

class CriteriaChannelsTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir("hostrel-criteria");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path / "archive"));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    // The sample test loaded by a file agent of its own.
    std::shared_ptr<yq::CVehicleTest> Load(int testNumber)
    {
        const auto test = std::find_if(s_tests->begin(), s_tests->end(),
                                       [&](const auto& t) { return t.testNumber == testNumber; });
        m_sample = &*test;
        m_agent = std::make_shared<yq::CDataAgentFile>();
        EXPECT_TRUE(m_agent->SetInputFolder(test->evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        EXPECT_TRUE(m_agent->SetOutputFolder(test->udsFolder.string(), yq::CDataAgentFile::kUdsType));
        EXPECT_TRUE(m_agent->SetTestNumber(testNumber));
        EXPECT_TRUE(m_agent->LoadDatabaseTest(test->database)) << m_agent->GetErrorText();
        return m_agent->GetVehicleTest();
    }
    std::vector<std::string> Run(const std::shared_ptr<yq::CVehicleTest>& test, bool (CVerification::*group)())
    {
        CVerification verification(test, m_agent);
        (verification.*group)();
        return verification.GetReportTexts();
    }

    static platform::test::STempDir* s_dir;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    const yq::tools::SSampleTest* m_sample{nullptr};
    std::shared_ptr<yq::CDataAgentFile> m_agent;
};

platform::test::STempDir* CriteriaChannelsTest::s_dir = nullptr;
std::vector<yq::tools::SSampleTest>* CriteriaChannelsTest::s_tests = nullptr;

TEST(ChannelListingTest, HeadingAndLinesInTheirWidths)
{
    std::ostringstream out;
    WriteChannelListingHeader(out);
    auto channel = Record<yq::veh::CInstrumentation>({{"CURNO", 12}, {"VEHNO", 1}, {"SENTYP", "AC"}, {"SENLOC", "01"},
                                                      {"SENATT", "HDCG"}, {"AXIS", "XL"}, {"DASTAT", "AM"},
                                                      {"CHSTAT", "P"}, {"SIGNALNAME", "HEAD X"}});
    WriteChannelLine(out, channel);
    // Longer than its width: written whole.
    channel->SetSIGNALNAME("A SIGNAL NAME OF TWENTY-SIX");
    channel->SetAXIS("R");
    WriteChannelLine(out, channel);
    // A resultant stored in lower case is a resultant too.
    channel->SetAXIS("r");
    WriteChannelLine(out, channel);
    EXPECT_EQ(out.str(), "CURNO VEHNO SENTYP SENLOC SENATT AXIS DASTAT CHSTAT          SIGNALNAME\n"
                         "   12     1     AC     01   HDCG   XL     AM      P              HEAD X\n"
                         "    0     1     AC     01   HDCG    R     AM      PA SIGNAL NAME OF TWENTY-SIX\n"
                         "    0     1     AC     01   HDCG    r     AM      PA SIGNAL NAME OF TWENTY-SIX\n");
    // The stream's own flags do not leak into the fields.
    std::ostringstream hex;
    hex << std::hex << std::left;
    WriteChannelLine(hex, Record<yq::veh::CInstrumentation>({{"CURNO", 255}, {"VEHNO", 10}}));
    EXPECT_EQ(hex.str().substr(0, 11), "  255    10");
}

TEST_F(CriteriaChannelsTest, ChestDisplacementMinimumAfterCfc600)
{
    const auto test = Load(101);
    const auto texts = Run(test, &CVerification::CalculateChestDisplacement);
    ASSERT_EQ(texts.size(), 1u);
    const std::string& text = texts.front();
    EXPECT_EQ(text.rfind("\n\nChest Displacement Calculation\nCurve Number: 16 Calculate Value - Filter at CFC 600: ", 0),
              0u)
        << text;
    // The channel is a 75 ms half-sine of -31 mm (6.7 Hz): CFC 600 leaves its minimum within the noise.
    const std::string value = text.substr(text.find("CFC 600: ") + 9);
    EXPECT_NEAR(std::stod(value), -31.0, 0.1);
    // Against the written samples' own minimum.
    const auto& samples = std::find_if(m_sample->channels.begin(), m_sample->channels.end(),
                                       [](const auto& c) { return c.curveNumber == 16; })->y;
    EXPECT_NEAR(std::stod(value), *std::min_element(samples.begin(), samples.end()), 0.1);

    // "NO" channels are not read; a channel that cannot be read is a finding with the agent's text and no value.
    for (const auto& channel : test->GetInstrumentationList())
        if (channel->GetCURNO() == 51)
            channel->SetDASTAT("no");
    test->AddInstrumentation(Record<yq::veh::CInstrumentation>(
        {{"CURNO", 998}, {"VEHNO", 1}, {"SENLOC", "01"}, {"SENATT", "chst"}, {"SENTYP", "DS"}, {"AXIS", "XL"}}));
    const std::string again = Run(test, &CVerification::CalculateChestDisplacement).front();
    EXPECT_THAT(again, Not(HasSubstr("Curve Number: 51")));
    EXPECT_THAT(again, HasSubstr("Curve Number: 16 Calculate Value"));
    EXPECT_THAT(again, HasSubstr("\nCurve Number: Error: "));
    EXPECT_THAT(again, Not(HasSubstr("Curve Number: 998 Calculate")));
}

TEST_F(CriteriaChannelsTest, CriteriaListingOfAHybridIIIDriver)
{
    const auto test = Load(101);
    // Only the driver; a moved-out channel (status N) and a lower-case femur code are not listed.
    auto& occupants = test->GetOccupants();
    occupants.erase(occupants.begin() + 1, occupants.end());
    for (const auto& channel : test->GetInstrumentationList()) {
        if (channel->GetCURNO() == 17)
            channel->SetCHSTAT("N");
        if (channel->GetCURNO() == 21)
            channel->SetSENATT("fmrr");
    }
    const auto texts = Run(test, &CVerification::ListCriteriaChannels);
    ASSERT_EQ(texts.size(), 1u);
    const std::string heading = "CURNO VEHNO SENTYP SENLOC SENATT AXIS DASTAT CHSTAT          SIGNALNAME\n";
    // The angular velocities of the head follow its accelerations and replace them.
    const std::string head = "\n\nVehicle Number: 1 Occupant Location: 01\n\n\n" + heading +
                             "    4     1     AV     01   HDCG   XL     AM      P   v00101_004va0.uds\n" + heading +
                             "    5     1     AV     01   HDCG   YL     AM      P   v00101_005va0.uds\n";
    EXPECT_EQ(texts.front().substr(0, head.size()), head);
    EXPECT_THAT(texts.front(), HasSubstr(heading + "    0     1     AV     01   HDCG    R             P           Resultant\n"
                                                   "\n" + heading +
                                         "   13     1     AC     01   CHST   XL     AM      P   v00101_013aa0.uds\n"));
    EXPECT_THAT(texts.front(), HasSubstr("\nNo FMRR found in the test.\n\n" + heading + "   20     1     LC     01   FMRL"));
    EXPECT_THAT(texts.front(), HasSubstr("\nTTI error: "));
    // The first pelvis channel (17) is moved out: the next one is listed.
    EXPECT_THAT(texts.front(), HasSubstr(heading + "   18     1     AC     01   PVCN   YL     AM      P"));
    EXPECT_THAT(texts.front(), Not(HasSubstr("   17     1")));
    // The loaded test is unchanged: the resultant marked a working copy.
    for (const auto& channel : test->GetInstrumentationList())
        EXPECT_NE(channel->GetAXIS(), "R") << channel->GetCURNO();
}

} // namespace

// The roof test as Morvatch opens it: the sample archive's roof strength test
// through the file agent, and the reading rules on hand-made records.
#include "DB APP/Morvatch/core/RoofTest.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/Database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace yq::morvatch;

TEST(MorvatchRoofTestTest, TheSampleRoofTest)
{
    platform::test::STempDir dir;
    const auto written = yq::tools::WriteRoofTest(dir.path);
    auto agent = std::make_shared<yq::CDataAgentFile>();
    ASSERT_TRUE(agent->SetInputFolder(written.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
    ASSERT_TRUE(agent->SetOutputFolder(written.udsFolder.string(), yq::CDataAgentFile::kUdsType));
    ASSERT_TRUE(agent->SetTestNumber(302));
    ASSERT_TRUE(agent->LoadDatabaseTest(yq::CDatabase::kComponent)) << agent->GetErrorText();

    CRoofTest roof;
    roof.Open(agent, agent->GetComTest());
    EXPECT_TRUE(roof.GetMessages().empty());
    EXPECT_EQ(roof.GetVehicleWeight(), 1500.0);
    ASSERT_EQ(roof.GetDisplacementCurves().size(), 4u);
    ASSERT_EQ(roof.GetForceCurves().size(), 4u);
    // IMCG, TSTD and RRLF count; the spare XYZ1 does not.
    std::vector<bool> included;
    for (const Curve& curve : roof.GetDisplacementCurves())
        included.push_back(curve->IsSelected());
    EXPECT_EQ(included, (std::vector<bool>{true, true, true, false}));
    std::vector<std::string> texts;
    for (const SPlotChoice& choice : roof.GetPlotChoices())
        texts.push_back(choice.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Displacement", "Total Force", "Individual Forces",
                                               "Force-Displacement", "SWR-Displacement", "Work", "Work-Displacement",
                                               "Individual Work-Displacement"}));

    // Every kind computes on the sample; the SWR plot peaks near 24000 / (1500 x 9.816) = 1.63.
    for (const SPlotChoice& choice : roof.GetPlotChoices()) {
        SCOPED_TRACE(choice.text);
        roof.SelectPlot(choice.kind);
        ASSERT_TRUE(roof.FillPlotData());
        EXPECT_EQ(roof.GetTitle(), "Test: 00302, 2022, ALDERA, SERENO");
        EXPECT_FALSE(roof.GetSubtitle().empty());
        ASSERT_GT(roof.GetSeriesCount(), 0);
        EXPECT_EQ(roof.GetXTable().size(),
                  static_cast<std::size_t>(roof.GetSeriesCount()) * roof.GetPointsPerSeries());
    }
    roof.SelectPlot(kSwrDisplacement);
    ASSERT_TRUE(roof.FillPlotData());
    double peak = 0.0, at = 0.0;
    ASSERT_TRUE(FindPeak(*roof.GetPlottedSeries()[0], peak, at));
    EXPECT_NEAR(peak, 24000.0 / (1500.0 * 9.816), 0.03);
    EXPECT_EQ(roof.GetPlot()->GetLineCount(), 1);
    // The averaged platen reaches about 180 mm: the subtitle has its window within 127 mm.
    EXPECT_NE(roof.GetSubtitle().find(" for first 127 mm)"), std::string::npos) << roof.GetSubtitle();
    // The three counted transducers averaged: their plan peaks 180, 176 and 184 mm.
    roof.SelectPlot(kDisplacement);
    ASSERT_TRUE(roof.FillPlotData());
    EXPECT_EQ(roof.GetPlottedSeries().size(), 3u);
    EXPECT_EQ(roof.GetPlottedSeries()[0]->GetLegend().rfind("IMCG, ", 0), 0u);
}

// Records only (no agent): what is read, what is reported, what is skipped.
TEST(MorvatchRoofTestTest, ReadingRulesAndTheWeight)
{
    struct SRecord {
        const char* sentyp;
        const char* senatt;
        const char* yunits;
    };
    const SRecord records[] = {{"ds", "IMCG", "mm"}, {"DS", "TSTD", "IN"}, {"LC", "LCFL", "Nwt"},
                               {"LC", "neku", "NWM"}, {"LC", "LCFR", "NWM"}, {"AC", "HDCG", "G'S"}};
    auto test = std::make_shared<yq::CComTest>();
    int curve = 0;
    for (const SRecord& r : records) {
        auto record = std::make_shared<yq::com::CInstrumentation>();
        record->SetCURNO(++curve);
        record->SetSENTYP(r.sentyp);
        record->SetSENATT(r.senatt);
        record->SetYUNITS(r.yunits);
        test->AddInstrumentation(record);
    }
    CRoofTest roof;
    roof.Open(nullptr, test);
    EXPECT_EQ(roof.GetDisplacementCurves().size(), 1u);
    EXPECT_EQ(roof.GetForceCurves().size(), 1u);
    EXPECT_EQ(roof.GetMessages(), (std::vector<std::string>{"Displacement Curve Number: 2 does not have units MM (IN)",
                                                            "Force Curve Number: 5 does not have units NWT (NWM)( LCFR )"}));
    // A curve without a platen label: the rule includes every one.
    EXPECT_TRUE(roof.GetDisplacementCurves()[0]->IsSelected());
    std::vector<int> kinds;
    for (const SPlotChoice& choice : roof.GetPlotChoices())
        kinds.push_back(choice.kind);
    EXPECT_EQ(kinds, (std::vector<int>{kDisplacement, kTotalForce, kForceDisplacement, kSwrDisplacement, kWork,
                                       kWorkDisplacement}));

    // The weight comes only from a single component with CMPWGT > 0.
    struct SWeights {
        std::vector<double> components;
        double expected;
    };
    for (const SWeights& w : {SWeights{{}, 1.0}, SWeights{{0.0}, 1.0}, SWeights{{1200.0, 900.0}, 1.0},
                              SWeights{{1500.0}, 1500.0}}) {
        auto weighed = std::make_shared<yq::CComTest>();
        for (const double kg : w.components) {
            auto component = std::make_shared<yq::com::CComponent>();
            component->SetCMPWGT(kg);
            weighed->AddComponent(component);
        }
        CRoofTest fresh;
        fresh.Open(nullptr, weighed);
        EXPECT_EQ(fresh.GetVehicleWeight(), w.expected);
        EXPECT_TRUE(fresh.GetPlotChoices().empty());
    }
}

} // namespace

// Farzenko's document on the sample barrier tests, opened through the test selection with local files
// as a user opens them: the plot list, every plot computed and compared with the channels, the
// messages and boxes of the openings that stop early, the options and the specification commands.
#include "DB APP/Farzenko/document/FarzenkoDoc.h"

#include "DB APP/Farzenko/dialogs/BarrierDialogs.h"
#include "DB APP/Farzenko/dialogs/Resource.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/net/Connection.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Resource.h"
#include "yqres/uds/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using farzenko::CFarzenkoDoc;
using testing::ElementsAre;
using testing::IsEmpty;

// The sample archive with the barrier tests, written once per test program.
const std::vector<yq::tools::SSampleTest>& Archive()
{
    static const auto* tests = [] {
        static platform::test::STempDir dir("farzenko-archive");
        auto* all = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(dir.path / "archive"));
        for (auto& test : yq::tools::WriteBarrierTests(dir.path / "archive"))
            all->push_back(test);
        return all;
    }();
    return *tests;
}

fs::path Folder(int testNumber)
{
    for (const auto& test : Archive())
        if (test.testNumber == testNumber)
            return test.evdataFolder;
    ADD_FAILURE() << "no sample test " << testNumber;
    return {};
}

// The trapezoid integral of the samples from time zero (index -nfp) on.
double IntegralFromZero(const yq::CNSignal& signal)
{
    const auto& x = signal.GetXData();
    const auto& y = signal.GetYData();
    double sum = 0.0;
    for (std::size_t i = static_cast<std::size_t>(std::max(0, -signal.GetNFP())) + 1; i < y.size(); ++i)
        sum += (x[i] - x[i - 1]) * (y[i] + y[i - 1]) / 2.0;
    return sum;
}

class FarzenkoDocTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ui::test::Application();
        Archive();
        Profile().WriteProfileString("Settings", "Selection", "SS_FILE");
        m_internet = platform::net::IsConnected();
        farzenko::RegisterBarrierLayoutEditor();
        m_doc = std::make_unique<CFarzenkoDoc>();
    }
    void TearDown() override { EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty()); }

    static platform::CProfile& Profile() { return ui::test::Application().GetProfile(); }

    // The source selection of the next File Open takes the sample test's folder of the database.
    void PushFiles(int testNumber, int database) { PushFolder(Folder(testNumber), database); }
    void PushFolder(const fs::path& folder, int database)
    {
        Profile().WriteProfileString("Settings", "Database",
                                     database == 4 ? "biodb" : database == 16 ? "comdb" : "vehdb");
        if (!m_internet)
            m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // no connection to the web service
        m_driver.Push([folder](ui::CModalRun& run) {
            ui::CDialog* source = run.GetDialog();
            ASSERT_NE(source, nullptr);
            ASSERT_EQ(source->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
            run.Press(ui::IDOK);
        });
    }
    // The error dialog of the opening: its text kept, then closed.
    void PushErrors(std::string& text)
    {
        m_driver.Push([&text](ui::CModalRun& run) {
            ASSERT_NE(run.GetDialog(), nullptr);
            EXPECT_EQ(run.GetDialog()->GetTemplate().id, yqres::IDD_ERROR_DIALOG);
            text = run.GetDialog()->GetDlgItemText(yqres::IDC_ERROR_MESSAGES);
            run.Press(ui::IDOK);
        });
    }
    void Open(int testNumber, int database = yq::CDatabase::kVehicle)
    {
        PushFiles(testNumber, database);
        m_doc->OnFileOpen();
        EXPECT_EQ(m_driver.GetPendingCount(), 0u) << testNumber;
    }
    std::vector<int> PlotIds() const
    {
        std::vector<int> ids;
        for (const auto& choice : m_doc->GetPlotChoices())
            ids.push_back(choice.m_Index);
        return ids;
    }
    // Creates and computes the plot; its series and legends.
    const farzenko::PlotSeries& Compute(int id)
    {
        m_doc->CreatePlot(id);
        m_doc->ComputePlot();
        EXPECT_EQ(m_doc->GetLegends().size(), m_doc->GetSeries().size()) << id;
        return m_doc->GetSeries();
    }

    platform::test::STempDir m_home{"farzenko-doc"};
    bool m_internet{true};
    std::unique_ptr<CFarzenkoDoc> m_doc;
    ui::CModalDriver m_driver;
};

TEST_F(FarzenkoDocTest, TheFourByNineTestOffersNinePlotsAndEachIsComputedFromItsChannels)
{
    Open(401);
    EXPECT_EQ(m_doc->GetDatabase(), yq::CDatabase::kVehicle);
    EXPECT_THAT(PlotIds(), ElementsAre(6, 7, 8, 9, 10, 11, 4, 5, 1));
    EXPECT_EQ(m_doc->GetPlotIndex(), 1);
    const auto& info = *m_doc->GetTestInfo();
    ASSERT_EQ(info.m_LoadCells.size(), 36u);
    ASSERT_FALSE(info.m_Accelerometers.empty());
    EXPECT_EQ(info.m_DisplacementCurve, info.m_Accelerometers.front()->m_Channel->GetCURNO());
    EXPECT_TRUE(info.m_Kw400Computed);
    EXPECT_GT(info.m_Kw400, 0.0);
    const auto& vehicle = *m_doc->GetVehicleTest()->GetVehicle(1);
    const std::string subtitle = "Test 401 " + std::to_string(vehicle.GetYEAR()) + " " + vehicle.GetMAKED() + " " +
                                 vehicle.GetMODELD();

    // Total force: the sum of the 36 cells as read.
    const auto& total = Compute(farzenko::plotid::kTotalForce);
    ASSERT_EQ(total.size(), 1u);
    const auto& y = total[0]->GetYData();
    for (const std::size_t k : {std::size_t{0}, y.size() / 3, y.size() - 1}) {
        double sum = 0.0;
        for (const auto& cell : info.m_LoadCells)
            sum += cell->m_Signal->GetYData()[k];
        EXPECT_NEAR(y[k], sum, 1e-6 * (1.0 + std::fabs(sum))) << k;
    }
    EXPECT_THAT(m_doc->GetLegends(), ElementsAre("Total Force"));
    EXPECT_EQ(m_doc->GetPlot()->GetTitle(), "Barrier Force");
    EXPECT_EQ(m_doc->GetPlot()->GetSubtitle(), subtitle);
    // One curve of as many points as the force in the chart arrays.
    EXPECT_EQ(m_doc->GetArrays().curveCount, 1);
    EXPECT_EQ(m_doc->GetArrays().pointCount, static_cast<int>(y.size()));

    // Velocity: the force estimate from CLSSPD, 3.6 / VEHTWT x integral F dt against the speed.
    const auto& velocity = Compute(farzenko::plotid::kVelocity);
    ASSERT_EQ(velocity.size(), 1 + info.m_Accelerometers.size());
    EXPECT_EQ(m_doc->GetLegends().front(), "Force Estimate");
    const double impulse = IntegralFromZero(*info.m_Barrier->m_TotalForce);
    const double speed = info.m_Test->GetCLSSPD();
    const double change = 3.6 / info.m_Vehicle->GetVEHTWT() * std::fabs(impulse);
    EXPECT_NEAR(velocity[0]->GetYData().back(), speed - change, 1e-6 * speed);
    EXPECT_GT(change, 10.0) << "the barrier slows the vehicle";
    for (std::size_t i = 1; i < velocity.size(); ++i)
        EXPECT_THAT(m_doc->GetLegends()[i],
                    testing::MatchesRegex(info.m_Accelerometers[i - 1]->m_Channel->GetSENATT() + " \\(-?[0-9]+\\.[0-9]\\)"));

    // Acceleration, displacement: one curve per selected accelerometer, and the estimate.
    EXPECT_EQ(Compute(farzenko::plotid::kAcceleration).size(), info.m_Accelerometers.size());
    info.m_Accelerometers.front()->m_Selected = false;
    EXPECT_EQ(Compute(farzenko::plotid::kAcceleration).size(), info.m_Accelerometers.size() - 1);
    info.m_Accelerometers.front()->m_Selected = true;
    const auto& displacement = Compute(farzenko::plotid::kDisplacement);
    EXPECT_EQ(displacement.size(), 1 + info.m_Accelerometers.size());
    EXPECT_EQ(m_doc->GetLegends().front(), "LC Estimate");

    // Force against displacement: the title of the sensor and the Kw400 of the opening.
    ASSERT_EQ(Compute(farzenko::plotid::kForceDeflection).size(), 1u);
    EXPECT_EQ(m_doc->GetPlot()->GetTitle(),
              "Force Deflection (curno " + std::to_string(info.m_DisplacementCurve) + "), time shift (0)");
    EXPECT_THAT(m_doc->GetPlot()->GetSubtitle(), testing::StartsWith("Kw400 = "));

    // Energy: work, kinetic and their sum; the kinetic energy at time zero of CLSSPD and VEHTWT.
    const auto& energy = Compute(farzenko::plotid::kEnergy);
    EXPECT_THAT(m_doc->GetLegends(), ElementsAre("Work", "Kinetic", "Total"));
    const double kinetic = 0.5 * info.m_Vehicle->GetVEHTWT() * std::pow(speed / 3.6, 2);
    const auto& kineticX = energy[1]->GetXData();
    const std::size_t zero = static_cast<std::size_t>(std::max(0, -energy[1]->GetNFP()));
    ASSERT_LT(zero, kineticX.size());
    EXPECT_NEAR(energy[1]->GetYData()[zero], kinetic, 1e-3 * kinetic);
    // The total lies on the grid of the work; the kinetic energy keeps its own start.
    const int workNfp = energy[0]->GetNFP(), kineticNfp = energy[1]->GetNFP();
    for (int n = energy[2]->GetNFP(); n <= energy[2]->GetNLP(); n += 25) {
        const auto at = [n](const yq::CNSignal& s, int nfp) { return s.GetYData()[static_cast<std::size_t>(n - nfp)]; };
        EXPECT_NEAR(at(*energy[2], energy[2]->GetNFP()), at(*energy[0], workNfp) + at(*energy[1], kineticNfp),
                    1e-6 * kinetic)
            << n;
    }

    // The displacement plots: work, AHOF(d) and ACOF(d) over the region, one curve each.
    ASSERT_EQ(Compute(farzenko::plotid::kEnergyDisplacement).size(), 1u);
    EXPECT_THAT(m_doc->GetPlot()->GetSubtitle(), testing::HasSubstr(", Work = "));
    for (const int id : {farzenko::plotid::kAhofDisp, farzenko::plotid::kAcof}) {
        const auto& height = Compute(id);
        ASSERT_EQ(height.size(), 1u) << id << testing::PrintToString(m_doc->GetMessages());
        EXPECT_THAT(m_doc->GetLegends(), ElementsAre("HOF(d)"));
        // Within the barrier face: between the lowest and the highest row centre.
        for (const double h : height[0]->GetYData()) {
            EXPECT_GE(h, 180.975 - 1e-9);
            EXPECT_LE(h, 923.925 + 1e-9);
        }
        EXPECT_THAT(m_doc->GetPlot()->GetSubtitle(), testing::StartsWith(subtitle + ", A"));
    }
}

TEST_F(FarzenkoDocTest, ACancelledSelectionChangesNothing)
{
    Open(401);
    Compute(farzenko::plotid::kVelocity);
    const auto info = m_doc->GetTestInfo();
    const auto series = m_doc->GetSeries();
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    m_doc->OnFileOpen();
    EXPECT_EQ(m_doc->GetTestInfo(), info);
    EXPECT_EQ(m_doc->GetSeries(), series);
    EXPECT_EQ(m_doc->GetPlotIndex(), farzenko::plotid::kVelocity);
    EXPECT_EQ(m_doc->GetPlotChoices().size(), 9u);
}

TEST_F(FarzenkoDocTest, OpeningsThatStopEarlyTellWhyAndOfferNoPlotsOfTheTestBefore)
{
    Open(401);
    Compute(farzenko::plotid::kTotalForce);
    ASSERT_EQ(m_doc->GetPlotChoices().size(), 9u);

    // A copy of 401 without its barrier record: the box with its number.
    const fs::path copy = m_home.path / "nobarrier" / "v00401";
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(Folder(401))) {
        if (entry.path().extension() != ".ev5") {
            fs::copy(entry.path(), copy / entry.path().filename());
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ofstream out(copy / entry.path().filename(), std::ios::binary);
        bool barrier = false;
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("-----", 0) == 0)
                barrier = line.find("BARRIER") != std::string::npos;
            if (!barrier)
                out << line << '\n';
        }
    }
    std::string box;
    PushFolder(copy, yq::CDatabase::kVehicle);
    m_driver.Push([&box](ui::CModalRun& run) {
        box = run.GetText();
        EXPECT_EQ(run.GetType() & ui::MB_ICONINFORMATION, ui::MB_ICONINFORMATION);
        run.Press(ui::IDOK);
    });
    m_doc->OnFileOpen();
    EXPECT_FALSE(m_doc->GetVehicleTest()->GetBarrier());
    EXPECT_EQ(box, "Test Number: 401 has no barrier information.");
    EXPECT_TRUE(m_doc->GetPlotChoices().empty());
    EXPECT_FALSE(m_doc->GetPlot());
    EXPECT_EQ(m_doc->GetPlotIndex(), 0);
    EXPECT_TRUE(m_doc->GetSeries().empty());
    EXPECT_TRUE(m_doc->GetTestInfo()->m_LoadCells.empty());

    // A component test is not a vehicle test: nothing read.
    std::string errors;
    PushFiles(301, yq::CDatabase::kComponent);
    PushErrors(errors);
    m_doc->OnFileOpen();
    EXPECT_EQ(m_doc->GetDatabase(), yq::CDatabase::kComponent);
    EXPECT_EQ(errors, "No Vehicle Information\r\n");
    EXPECT_FALSE(m_doc->GetVehicleTest());
    EXPECT_TRUE(m_doc->GetPlotChoices().empty());
    EXPECT_THAT(m_doc->GetMessages(), ElementsAre("No Vehicle Information"));

    // 403's performer has no layout of its own: the parameters dialog asks, Cancel stops the reading.
    PushFiles(403, yq::CDatabase::kVehicle);
    m_driver.Push([](ui::CModalRun& run) {
        ASSERT_NE(run.GetDialog(), nullptr);
        EXPECT_EQ(run.GetDialog()->GetTemplate().id, farzenko::IDD_BARRIER_LAYOUT);
        run.Press(ui::IDCANCEL);
    });
    m_doc->OnFileOpen();
    EXPECT_TRUE(m_doc->GetPlotChoices().empty());
    EXPECT_EQ(m_doc->GetTestInfo()->m_Barrier->m_TotalForce->GetYCount(), 0) << "nothing summed";

    // With OK the layout is the user's and the test is read.
    PushFiles(403, yq::CDatabase::kVehicle);
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    m_doc->OnFileOpen();
    EXPECT_EQ(m_doc->GetTestInfo()->m_Barrier->m_LayoutKind, farzenko::CBarrier::kUser);
    EXPECT_EQ(m_doc->GetPlotChoices().size(), 9u);
}

TEST_F(FarzenkoDocTest, OptionsShowTheInverseOfSkippingQuestionableCells)
{
    EXPECT_FALSE(m_doc->GetSkipQdData());
    m_driver.Push([](ui::CModalRun& run) {
        ASSERT_NE(run.GetDialog(), nullptr);
        EXPECT_EQ(run.GetCaption(), "Options for Farzenko");
        EXPECT_EQ(run.GetDialog()->IsDlgButtonChecked(farzenko::IDC_INCLUDE_QUESTIONABLE), 1);
        ui::test::SavePicture(run.GetWindow(), "FarzenkoOptions");
        run.GetDialog()->CheckDlgButton(farzenko::IDC_INCLUDE_QUESTIONABLE, 0);
        run.Press(ui::IDOK);
    });
    m_doc->OnOptions();
    EXPECT_TRUE(m_doc->GetSkipQdData());
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->IsDlgButtonChecked(farzenko::IDC_INCLUDE_QUESTIONABLE), 0);
        run.GetDialog()->CheckDlgButton(farzenko::IDC_INCLUDE_QUESTIONABLE, 1);
        run.Press(ui::IDCANCEL);
    });
    m_doc->OnOptions();
    EXPECT_TRUE(m_doc->GetSkipQdData()) << "Cancel keeps it";

    // A profile that skips them is read when the document is made.
    Profile().WriteProfileInt("Settings", "SkipQdData", 1);
    EXPECT_TRUE(CFarzenkoDoc().GetSkipQdData());
    Profile().WriteProfileInt("Settings", "SkipQdData", 0);
}

TEST_F(FarzenkoDocTest, TheSpecificationsAndTheBarrierLayoutOfTheOpenTest)
{
    EXPECT_FALSE(m_doc->OnUpdateTestSpecification());
    Open(401);
    EXPECT_TRUE(m_doc->OnUpdateTestSpecification());
    m_driver.Push([](ui::CModalRun& run) {
        ASSERT_NE(run.GetDialog(), nullptr);
        EXPECT_EQ(run.GetDialog()->GetTemplate().id, farzenko::IDD_BARRIER_PREVIEW);
        ui::test::SavePicture(run.GetWindow(), "FarzenkoDocBarrierLayout");
        run.Press(ui::IDOK);
    });
    m_doc->OnBarrierLayout();
    Compute(farzenko::plotid::kEnergy);
    m_driver.Push([](ui::CModalRun& run) {
        ui::test::SavePicture(run.GetWindow(), "FarzenkoDocUdsSpecification");
        run.Press(yqres::IDC_UDS_CANCEL);
    });
    m_doc->OnUdsSpecification();
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Vehicle Test Specification");
        run.Press(ui::IDOK);
    });
    m_doc->OnTestSpecification();
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
}

} // namespace

// Morvatch's main frame, view and document driven offscreen as a user drives them: the sample roof test 302
// opened through the test selection, plots chosen in the Select Plot band, the setting bands each plot asks for,
// the setting dialogs and the recomputation after them, the saves, copies and chart commands; pictures of the
// main window.
#include "DB APP/Morvatch/MainFrm.h"
#include "DB APP/Morvatch/MorvatchApp.h"
#include "DB APP/Morvatch/MorvatchDoc.h"
#include "DB APP/Morvatch/MorvatchView.h"
#include "DB APP/Morvatch/Resource.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartApi.h"
#include "platform/net/Connection.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yqres/common/Resource.h"
#include "yqres/export/CurveExport.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
namespace chart = platform::chart;
using namespace morvatch;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The sample archive's roof test 302, and its headform test 301 (one transducer, no load cell), written once.
fs::path Folder(int testNumber)
{
    // Function-local statics, so the archives are written at the first request and shared by the
    // tests after it; the folder lives until the program ends. Writing per test would only repeat
    // the same files.
    static platform::test::STempDir dir("morvatch-frame-archive");
    if (testNumber == 302) {
        static const fs::path roof = yq::tools::WriteRoofTest(dir.path / "archive").evdataFolder;
        return roof;
    }
    // Written only when a number other than 302 is first asked for, beside the roof test in the
    // same archive folder.
    static const std::vector<yq::tools::SSampleTest> tests = yq::tools::WriteSampleArchive(dir.path / "archive");
    for (const auto& test : tests)
        if (test.testNumber == testNumber)
            return test.evdataFolder;
    // ADD_FAILURE and not an ASSERT, which cannot be used in a function that returns a value. The
    // caller goes on with an empty path and the test is marked failed.
    ADD_FAILURE() << "no sample test " << testNumber;
    return {};
}

// Binary mode keeps the CR LF pairs as they are on disk, which the line-format check depends on. A
// file that cannot be opened gives an empty text.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every test gets a settings folder, document and frame of its own. Dialogs block the command that
// opens them, so their answers are pushed to m_driver beforehand, in the order in which the
// dialogs will appear. TearDown then fails a test whose dialogs and answers do not match one to
// one.
class MorvatchFrameTest : public testing::Test {
protected:
    // The configuration folder is redirected before the application is touched and the profile
    // written, and the profile is filled before the template creates document and frame. Keep that
    // order when adding steps.
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ui::test::Application();
        AddMorvatchResources();
        // Called for its effect alone: the roof test is on disk before any window exists.
        Folder(302);
        Profile().WriteProfileString("Settings", "Selection", "SS_FILE");
        Profile().WriteProfileString("Settings", "Database", "comdb");
        m_internet = platform::net::IsConnected();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CMorvatchDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CMorvatchView>());
        // No path is given, so each test starts from a document that holds no component test.
        m_doc = dynamic_cast<CMorvatchDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        m_frame->GetFrameWindow()->resize(1200, 760);
        Pump();
    }
    // googletest runs this even after a failed ASSERT in SetUp. A dialog nobody expected and an
    // answer nobody used are both failures, so a test that wants no dialog needs no check of its
    // own.
    void TearDown() override
    {
        EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty());
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        m_template.reset();
        // The application outlives the frame, so the pointer is cleared and the next test cannot
        // meet a window of this one.
        ui::test::Application().m_pMainWnd = nullptr;
    }

    static platform::CProfile& Profile() { return ui::test::Application().GetProfile(); }
    // Several rounds, since handling one event may post the next. The number is fixed and not a
    // wait for quiet: a longer chain of posted requests would need more rounds.
    static void Pump()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }

    // Opens a sample test through the File Open command, as a user does. A failed ASSERT in here
    // leaves only this helper, and the calling test runs on.
    void Open(int testNumber)
    {
        // Without a network connection one more box comes up before the selection dialog, so its
        // OK has to be queued first. The state is the one taken in SetUp.
        if (!m_internet)
            m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
        const fs::path folder = Folder(testNumber);
        m_driver.Push([folder](ui::CModalRun& run) {
            ui::CDialog* source = run.GetDialog();
            ASSERT_NE(source, nullptr);
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        Pump();
    }
    ui::CComboBox& Plots() { return *m_frame->GetBar(1).GetDlgItemAs<ui::CComboBox>(IDC_PLOT_COMBO); }
    // Chooses the plot as the user does, and lets the posted requests run.
    void Choose(const std::string& text)
    {
        auto* box = qobject_cast<QComboBox*>(m_frame->GetBar(1).GetDlgItem(IDC_PLOT_COMBO)->GetWidget());
        ASSERT_NE(box, nullptr);
        // The whole text has to match: "Work" is also the beginning of "Work-Displacement", and a
        // search by beginning could hide that an entry is absent.
        const int index = Plots().FindStringExact(-1, text);
        ASSERT_GE(index, 0) << text;
        // Setting the index of a QComboBox does not emit activated, which Qt reserves for a choice
        // by the user. It is therefore emitted by hand, or the frame would not hear of the new
        // plot.
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
        Pump();
    }
    // The answer to the dialog which the button leads to must be pushed before this call, because
    // the dialog runs before Click returns.
    void Click(int band, int id)
    {
        m_frame->GetBar(band).GetDlgItemAs<ui::CButton>(id)->Click();
        Pump();
    }
    // Element 0 of the result is band 1, the one with the plot list, so the expected values in the
    // tests read in band order.
    std::vector<bool> Bands()
    {
        std::vector<bool> visible;
        for (int band = 1; band <= 5; ++band)
            visible.push_back(m_frame->GetReBar().IsBandVisible(band));
        return visible;
    }
    const chart::ChartModel& Model()
    {
        chart::CChart* c = chart::ChartFromHandle(m_doc->m_hChart);
        EXPECT_NE(c, nullptr);
        // Gives the function something to refer to when there is no chart: the failure is recorded
        // above and the caller sees a model without series.
        static const chart::ChartModel empty;
        return c != nullptr ? c->GetModel() : empty;
    }
    // Asks by the same update route that sets the state of menus and buttons. A command whose
    // state no handler sets counts as disabled.
    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        ui::CCmdTarget::DoUpdate(*m_frame, state);
        return state.m_enabled.value_or(false);
    }
    // The idle update is run by hand before the picture is taken, so that buttons and menus show
    // the state that belongs to the current plot.
    void Picture(const std::string& name)
    {
        m_frame->OnIdleUpdateCmdUI();
        Pump();
        ui::test::SavePicture(m_frame->GetFrameWindow(), name);
    }
    // Looks at the first plotted series only; at(0) throws when nothing is plotted, which
    // googletest reports as a failure.
    double Peak()
    {
        double peak = 0.0, at = 0.0;
        EXPECT_TRUE(yq::morvatch::FindPeak(*m_doc->GetPlottedSeries().at(0), peak, at));
        return peak;
    }

    // Declared before the template and therefore destroyed after it: the settings folder is still
    // there while the windows go.
    platform::test::STempDir m_home{"morvatch-frame"};
    bool m_internet{true};
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CMorvatchDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
    ui::CModalDriver m_driver;
};

// A curve whose samples are numbered from 0, so three values give NFP 0 and NLP 2. x and y are
// expected to have the same length.
std::shared_ptr<yq::CNSignal> Curve(int number, const std::string& fileName, const std::string& legend,
                                     std::vector<double> x, std::vector<double> y)
{
    auto curve = std::make_shared<yq::CNSignal>();
    curve->SetCurveNumber(number);
    curve->SetFileName(fileName);
    curve->SetLegend(legend);
    curve->SetNFP(0);
    curve->SetNLP(static_cast<int>(y.size()) - 1);
    curve->SetXYData(x, y);
    return curve;
}

TEST(MorvatchExportRulesTest, FileNamesAndTheCopiedText)
{
    struct SCase {
        const char* fileName;
        const char* legend;
        const char* ascii;
        const char* uds;
    };
    // For the text name each lower-case ".uds" goes, the dots left become "_" and ".txt" is added:
    // "a.uds.b.uds" gives "a.b" and then "a_b.txt". Upper-case ".UDS" is not removed, hence
    // "roof_v2_UDS.txt". The UDS name is the file name unchanged. The last curve goes by its
    // legend, with no extension added.
    const SCase cases[] = {
        {"00302_005.uds", "LCFL, 005", "00302_005.txt", "00302_005.uds"},
        {"roof.v2.UDS", "x", "roof_v2_UDS.txt", "roof.v2.UDS"},
        {"a.uds.b.uds", "x", "a_b.txt", "a.uds.b.uds"},
        {"", "Total Force", "Total Force", "Total Force"},
    };
    const yqres::CCurveExportRules rules = MorvatchExportRules();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.fileName);
        const auto curve = Curve(1, c.fileName, c.legend, {0}, {0});
        EXPECT_EQ(rules.asciiName(*curve), c.ascii);
        EXPECT_EQ(rules.udsName(*curve), c.uds);
    }
    // Three and two points: a header line and three lines, the last one with two TABs for the shorter curve.
    const yqres::CurveList curves{Curve(4, "a", "", {0, 0.5, 1}, {10, 20, 30}), Curve(7, "b", "", {0, 0.5}, {1, 2.5})};
    // Each curve takes two columns, X and Y, so the number in the header is followed by an empty
    // cell.
    EXPECT_EQ(yqres::CCurveExport(rules).CopyDataText(curves), "Curve Number: 4\t\tCurve Number: 7\t\r\n"
                                                               "0\t10\t0\t1\r\n"
                                                               "0.5\t20\t0.5\t2.5\r\n"
                                                               "1\t30\t\t\r\n");
}

// The commands that need a plot: disabled before a test is opened, enabled together afterwards.
// The specification and message commands are checked apart, because the message command stays
// disabled when there is nothing to report.
constexpr int kChartCommands[] = {ID_SAVE_ASCII, ID_SAVE_UDS,   ID_COPY_DATA,      ID_SAVE_GRAPH,
                                  ID_PRINT_CHART, ID_COPY_PLOT, ID_CUSTOMIZE_GRAPH};

TEST_F(MorvatchFrameTest, TheSortedPlotListAndTheBandsEachPlotAsksFor)
{
    // Before a test is opened only the band with the plot list shows; the setting bands wait for a
    // plot that uses them.
    EXPECT_THAT(Bands(), ElementsAre(true, false, false, false, false));
    for (const int id : kChartCommands)
        EXPECT_FALSE(Enabled(id)) << id;
    for (const int id : {ID_UDS_SPECIFICATION, ID_TEST_SPECIFICATION, ID_ERROR_MESSAGES})
        EXPECT_FALSE(Enabled(id)) << id;

    Open(302);
    std::vector<std::string> texts;
    for (int i = 0; i < Plots().GetCount(); ++i)
        texts.push_back(Plots().GetLBText(i));
    // Sorted by text, while CRoofTest hands out its choices in another order (Displacement, Total
    // Force, Individual Forces and so on). A row number in the list is therefore not a plot kind.
    EXPECT_THAT(texts, ElementsAre("Displacement", "Force-Displacement", "Individual Forces",
                                   "Individual Work-Displacement", "SWR-Displacement", "Total Force", "Work",
                                   "Work-Displacement"));
    EXPECT_EQ(Plots().GetLBText(Plots().GetCurSel()), "Displacement");
    EXPECT_EQ(m_frame->GetStatusBar().GetPaneText(0), "Ready");
    // The three platen transducers of the default choice, against time.
    EXPECT_THAT(Bands(), ElementsAre(true, true, false, false, false));
    ASSERT_EQ(Model().series.size(), 3u);
    EXPECT_THAT(Model().title, testing::StartsWith("Test: 00302, 2022, "));
    EXPECT_EQ(Model().xLabel, "Time(seconds)");
    EXPECT_THAT(Model().subtitle, testing::StartsWith("Peak Displacement "));
    EXPECT_THAT(Model().series[0].label, testing::StartsWith("IMCG, "));
    EXPECT_TRUE(Model().lines.empty());
    for (const int id : kChartCommands)
        EXPECT_TRUE(Enabled(id)) << id;
    for (const int id : {ID_UDS_SPECIFICATION, ID_TEST_SPECIFICATION})
        EXPECT_TRUE(Enabled(id)) << id;
    // The sample roof test opens without messages, so there is nothing for this command to show.
    EXPECT_FALSE(Enabled(ID_ERROR_MESSAGES));

    // SWR against displacement: all four settings, SWR = F / (1500 kg x 9.816) and the red line at 1.5.
    Choose("SWR-Displacement");
    EXPECT_THAT(Bands(), ElementsAre(true, true, true, true, true));
    ASSERT_EQ(Model().series.size(), 1u);
    EXPECT_EQ(Model().series[0].label, "Strength to Weight Ratio");
    EXPECT_EQ(Model().xLabel, "Average Displacement (mm)");
    ASSERT_EQ(Model().lines.size(), 1u);
    EXPECT_TRUE(Model().lines[0].horizontal);
    EXPECT_EQ(Model().lines[0].position, 1.5);
    // The red component is the low byte, as in a Windows COLORREF, so this value is red and not
    // blue.
    EXPECT_EQ(Model().lines[0].colour, 0x0000FFu);
    // The part in parentheses appears only because the averaged platen travels beyond 127 mm; it
    // gives the peak within that first stretch. The expression must match the whole subtitle,
    // while the figures are left open.
    EXPECT_THAT(Model().subtitle, testing::MatchesRegex("Peak SWR [0-9.]+ at [0-9.]+ mm, \\([0-9.]+ at [0-9.]+ for "
                                                        "first 127 mm\\)"));
    Picture("MorvatchSwrDisplacement");

    Choose("Total Force");
    EXPECT_THAT(Bands(), ElementsAre(true, false, true, false, false));
    EXPECT_EQ(Model().series[0].label, "Total Force");
    EXPECT_TRUE(Model().lines.empty());
    Choose("Individual Work-Displacement");
    EXPECT_THAT(Bands(), ElementsAre(true, true, true, false, true));
    // One series for each of the four load cells. The individual plots draw every force curve,
    // whether or not it is included in the total.
    EXPECT_EQ(Model().series.size(), 4u);
    EXPECT_THAT(Model().subtitle, testing::StartsWith("Maximum Work within 127 mm, "));
    Picture("MorvatchIndividualWork");

    // A second opening offers the list again and keeps the kind shown.
    Open(302);
    EXPECT_EQ(Plots().GetLBText(Plots().GetCurSel()), "Individual Work-Displacement");
    // The selection in the list and the kind kept by the document are separate states, so both are
    // checked after the second opening.
    EXPECT_EQ(m_doc->GetPlotKind(), yq::morvatch::kIndividualWorkDisplacement);
}

// Each step queues the answer, clicks the button of a setting band and looks at the recomputed
// plot. The steps build on one another: the 50 mm set midway stays in force for the plots after
// it.
TEST_F(MorvatchFrameTest, TheSettingDialogsChangeThePlotAndItIsComputedAgain)
{
    Open(302);
    Choose("SWR-Displacement");
    const double at1500 = Peak();
    // 24000 / 14724 is about 1.63. The sample only comes near it, so the measured peak, and not
    // this figure, is the base for the exact halving below.
    EXPECT_NEAR(at1500, 24000.0 / (1500.0 * 9.816), 0.05);

    // The weight is the plot's: 3000 kg halves the SWR; a new SWR plot starts again from the test's.
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->GetDlgItemText(IDC_VEHICLE_WEIGHT), "1500");
        run.GetDialog()->SetDlgItemText(IDC_VEHICLE_WEIGHT, "3000");
        run.Press(ui::IDOK);
    });
    Click(kWeightBand, IDC_SET_VEHICLE_WEIGHT);
    EXPECT_NEAR(Peak(), at1500 / 2.0, 1e-9);
    EXPECT_EQ(m_doc->GetRoofTest().GetVehicleWeight(), 1500.0);
    // Cancel has to keep the 3000 kg already set on the plot, neither taking a new value nor
    // falling back to the 1500 kg of the test.
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    Click(kWeightBand, IDC_SET_VEHICLE_WEIGHT);
    EXPECT_NEAR(Peak(), at1500 / 2.0, 1e-9);

    // The critical displacement goes to the document too: the next plot's window is 50 mm.
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->GetDlgItemText(IDC_CRITICAL_DISPLACEMENT), "127");
        run.GetDialog()->SetDlgItemText(IDC_CRITICAL_DISPLACEMENT, "50");
        run.Press(ui::IDOK);
    });
    Click(kCriticalBand, IDC_SET_CRITICAL_DISPLACEMENT);
    EXPECT_THAT(Model().subtitle, HasSubstr(" for first 50 mm)"));
    Choose("Force-Displacement");
    EXPECT_THAT(Model().subtitle, HasSubstr(" for first 50 mm)"));

    // Two of the four load cells: the total force is their sum, sample by sample.
    Choose("Total Force");
    // Refers to the roof test's own curves, so the choice made in the dialog shows through it.
    // Opening a test again would read new curves, and the reference should then be taken anew.
    const auto& forces = m_doc->GetRoofTest().GetForceCurves();
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Select the Forces included in Total Force");
        auto* list = run.GetDialog()->GetDlgItemAs<ui::CListBox>(IDC_SIGNAL_LIST);
        // The list comes up with the included curves already selected, so everything is cleared
        // before the two wanted ones are set.
        list->SelItemRange(false, 0, list->GetCount() - 1);
        // Rows are found by signal label and not by index, since list order need not be curve
        // order. The comma in the search text makes sure that the label ends there.
        list->SetSel(list->FindString(-1, "LCFL, "), true);
        list->SetSel(list->FindString(-1, "LCRR, "), true);
        run.Press(ui::IDOK);
    });
    Click(kForceBand, IDC_SELECT_FORCES);
    std::vector<bool> included;
    for (const auto& curve : forces)
        included.push_back(curve->IsSelected());
    EXPECT_THAT(included, ElementsAre(true, false, false, true));
    const auto& total = m_doc->GetPlottedSeries().at(0)->GetYData();
    const auto& fl = forces[0]->GetYData();
    const auto& rr = forces[3]->GetYData();
    ASSERT_EQ(total.size(), fl.size());
    // The first, middle and last samples stand for the whole curve; the size check above makes the
    // same indexes valid for the total.
    for (const std::size_t i : {std::size_t{0}, fl.size() / 2, fl.size() - 1})
        EXPECT_DOUBLE_EQ(total[i], fl[i] + rr[i]) << i;

    // The displacements: the spare XYZ1 added to the three platen transducers.
    Choose("Displacement");
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Select Deflection Signals to Average");
        auto* list = run.GetDialog()->GetDlgItemAs<ui::CListBox>(IDC_SIGNAL_LIST);
        list->SelItemRange(true, 0, list->GetCount() - 1);
        run.Press(ui::IDOK);
    });
    Click(kDisplacementBand, IDC_SELECT_DISPLACEMENTS);
    EXPECT_EQ(Model().series.size(), 4u);
}

// A save first runs the folder browser and then asks one name for each plotted series, so the
// pushed answers follow that order.
TEST_F(MorvatchFrameTest, CopyDataAndTheSavesWithTheNameQuestion)
{
    Open(302);
    Choose("Individual Forces");
    const auto series = m_doc->GetPlottedSeries();
    ASSERT_EQ(series.size(), 4u);

    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_DATA));
    const std::string copied = ui::GetClipboardText();
    EXPECT_THAT(copied, testing::StartsWith("Curve Number: " + std::to_string(series[0]->GetCurveNumber()) +
                                            "\t\tCurve Number: " + std::to_string(series[1]->GetCurveNumber()) +
                                            "\t"));
    // One header line and one line for each sample, each closed by a line feed.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 1 + m_doc->GetRoofTest().GetPointsPerSeries());

    platform::test::STempDir out{"morvatch-save"};
    const auto chooseFolder = [&](ui::CModalRun& browser) {
        dynamic_cast<ui::CFolderDialog*>(browser.GetDialog())->SetSelection(out.path);
        browser.Press(ui::IDOK);
    };
    // Save ASCII: each name asked, proposed from the file name; Cancel ends the save.
    std::vector<std::string> proposed;
    m_driver.Push(chooseFolder);
    // The counter is captured by value: the answers run only when the command is executed, after
    // this loop has ended.
    for (int i = 0; i < 3; ++i)
        m_driver.Push([&, i](ui::CModalRun& run) {
            EXPECT_EQ(run.GetDialog()->GetDlgItemText(yqres::IDC_QUESTION_TEXT), "Please enter a file name.");
            proposed.push_back(run.GetDialog()->GetDlgItemText(yqres::IDC_QUESTION_ANSWER));
            // Three answers for four series: Cancel at the third has to end the save, and a fourth
            // question would be an unexpected dialog in TearDown.
            if (i == 2) {
                run.Press(ui::IDCANCEL);
                return;
            }
            if (i == 1)
                run.GetDialog()->SetDlgItemText(yqres::IDC_QUESTION_ANSWER, "second.txt");
            run.Press(ui::IDOK);
        });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_ASCII));
    ASSERT_EQ(proposed.size(), 3u);
    EXPECT_EQ(proposed[0], yqres::AsciiNameWithoutDots(series[0]->GetFileName()));
    EXPECT_THAT(proposed[0], testing::EndsWith(".txt"));
    // The only dot left is the one of the extension.
    EXPECT_EQ(std::count(proposed[0].begin(), proposed[0].end(), '.'), 1);
    // X and Y with six decimals, a TAB between them and CR LF after each pair. The expression
    // covers the whole file, so an empty one fails too.
    EXPECT_THAT(Bytes(out.path / proposed[0]), testing::MatchesRegex("(-?[0-9]+\\.[0-9]{6}\t-?[0-9]+\\.[0-9]{6}\r\n)+"));
    EXPECT_TRUE(fs::exists(out.path / "second.txt"));
    EXPECT_FALSE(fs::exists(out.path / proposed[2]));

    // A text file that cannot be written is told with its path.
    fs::create_directories(out.path / "blocked.txt" / "inside");
    std::string told;
    m_driver.Push(chooseFolder);
    // A directory of this name was just made in the chosen folder, so it cannot be opened as a
    // file.
    m_driver.Push([](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(yqres::IDC_QUESTION_ANSWER, "blocked.txt");
        run.Press(ui::IDOK);
    });
    // The other three series are still asked for and keep their proposed names. The message box is
    // queued after them, so the failure is told once all the names have been given.
    for (int i = 0; i < 3; ++i)
        m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    m_driver.Push([&](ui::CModalRun& box) {
        told = box.GetText();
        box.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_ASCII));
    EXPECT_THAT(told, HasSubstr((out.path / "blocked.txt").string()));

    // Save UDS: a computed curve without a file name proposes its legend.
    Choose("Total Force");
    const auto total = m_doc->GetPlottedSeries().at(0);
    // The document holds the same curve object, so the name changed here is the one the save looks
    // at.
    total->SetFileName("");
    m_driver.Push([&](ui::CModalRun& browser) {
        dynamic_cast<ui::CFolderDialog*>(browser.GetDialog())->SetSelection(out.path);
        browser.Press(ui::IDOK);
    });
    std::string answer;
    m_driver.Push([&](ui::CModalRun& run) {
        answer = run.GetDialog()->GetDlgItemText(yqres::IDC_QUESTION_ANSWER);
        run.GetDialog()->SetDlgItemText(yqres::IDC_QUESTION_ANSWER, "total.uds");
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_UDS));
    EXPECT_EQ(answer, "Total Force");
    // Reading the file back through CUDSFile shows that it is a readable UDS file and belongs to
    // the plotted curve.
    yq::CUDSFile uds;
    uds.Read((out.path / "total.uds").string());
    EXPECT_EQ(uds.GetCurveNumber(), total->GetCurveNumber());
}

TEST_F(MorvatchFrameTest, WithoutAPlotTheCommandsAndSettingRequestsDoNothing)
{
    // Before any test: no plot, no chart, no dialog from any request, every chart command a no-op.
    CMorvatchView* view = dynamic_cast<CMorvatchView*>(m_doc->GetViews().front());
    ASSERT_NE(view, nullptr);
    // Sent straight to the view, past the hidden bands. No answer is queued, so any dialog opened
    // by a request fails the test in TearDown.
    for (const ui::UINT request :
         {WM_SELECT_DISPLACEMENTS, WM_SELECT_FORCES, WM_SET_VEHICLE_WEIGHT, WM_SET_CRITICAL_DISPLACEMENT})
        view->SendMessage(request, 0, 0);
    // The command must be refused by the frame and not merely look disabled: ExecuteCommand
    // returns false.
    for (const int id : kChartCommands) {
        EXPECT_FALSE(Enabled(id)) << id;
        EXPECT_FALSE(m_frame->ExecuteCommand(id)) << id;
    }
    // Reached another way (an accelerator, a toolbar button), the handlers do nothing either.
    for (void (CMainFrame::*handler)() :
         {&CMainFrame::OnSaveAscii, &CMainFrame::OnSaveUds, &CMainFrame::OnCopyData, &CMainFrame::OnSaveGraph,
          &CMainFrame::OnPrintChart, &CMainFrame::OnCopyPlot, &CMainFrame::OnCustomizeGraph,
          &CMainFrame::OnUdsSpecification, &CMainFrame::OnTestSpecification, &CMainFrame::OnErrorMessages})
        (m_frame->*handler)();
    // A zero handle means that none of the calls above created a chart.
    EXPECT_EQ(m_doc->m_hChart, 0u);

    // Nothing to retrieve: said so, and the document stays empty.
    std::string told;
    m_driver.Push([&](ui::CModalRun& box) {
        told = box.GetText();
        box.Press(ui::IDOK);
    });
    m_doc->OpenSelectedTest();
    EXPECT_EQ(told, "Failure to retrieve the component test.");
    EXPECT_EQ(Plots().GetCount(), 0);
    Picture("MorvatchNoPlot");

    // The headform test has one transducer and no load cell: Displacement alone.
    Open(301);
    // ASSERT, because the lines after it read the first entry. Without load cells, the plots that
    // need a force are not offered.
    ASSERT_EQ(Plots().GetCount(), 1);
    EXPECT_EQ(Plots().GetLBText(0), "Displacement");
    EXPECT_THAT(Bands(), ElementsAre(true, true, false, false, false));
    ASSERT_EQ(Model().series.size(), 1u);
    EXPECT_THAT(Model().series[0].label, testing::StartsWith("HDFM, "));

    // The specifications of the test and of the plotted curve.
    std::vector<std::string> captions;
    // Both dialogs get the same answer, which notes the caption and ends the run without pressing
    // a button. The captions therefore stand in the order of the two commands below.
    for (int i = 0; i < 2; ++i)
        m_driver.Push([&](ui::CModalRun& run) {
            captions.push_back(run.GetCaption());
            run.End();
        });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_TEST_SPECIFICATION));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_UDS_SPECIFICATION));
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_THAT(captions[0], HasSubstr("Test Specification"));
    EXPECT_THAT(captions[1], HasSubstr("UDS"));
}

TEST_F(MorvatchFrameTest, AboutBoxAndUsageTrackedAtCloseOnADataEntryWorkstation)
{
    std::string caption, title, description;
    m_driver.Push([&](ui::CModalRun& run) {
        caption = run.GetCaption();
        title = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_TITLE);
        description = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_DESCRIPTION);
        // The picture is taken inside the answer, because the box is on the screen only while its
        // modal run lasts.
        ui::test::SavePicture(run.GetWindow(), "MorvatchAbout");
        run.Press(ui::IDOK);
    });
    ShowMorvatchAbout();
    EXPECT_EQ(caption, "About: Morvatch");
    EXPECT_EQ(title, "Morvatch");
    EXPECT_EQ(description, "Plotting tool for evaluating FMVSS 216 Test Data");

    // The marker is looked for in the current folder, which belongs to the whole process. The old
    // one is kept so that it can be restored for the tests that follow.
    const fs::path before = fs::current_path();
    fs::create_directories(m_home.path / "work");
    fs::current_path(m_home.path / "work");
    std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
    // The frame is still asked about the tracking after this message, so the object has to outlive
    // the closing of its window.
    m_frame->SendMessage(ui::WM_CLOSE);
    EXPECT_TRUE(m_frame->WasUsageTracked());
    // Put back before the fixture's temporary folder, which contains the work folder, is removed.
    fs::current_path(before);
}

} // namespace

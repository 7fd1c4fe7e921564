// Farzenko's main frame, view and document driven offscreen as a user drives them: the sample barrier test opened
// through the test selection, plots chosen in the Plot Type band, the bands each plot asks for, the sensor, region,
// time shift and accelerometer requests, the saves, copies and chart commands; pictures of the main window.
#include "DB APP/Farzenko/app/FarzenkoView.h"
#include "DB APP/Farzenko/app/MainFrm.h"
#include "DB APP/Farzenko/app/Resource.h"
#include "DB APP/Farzenko/dialogs/BarrierDialogs.h"
#include "DB APP/Farzenko/dialogs/Resource.h"
#include "DB APP/Farzenko/document/FarzenkoDoc.h"
#include "DB APP/Farzenko/plots/EnergyPlots.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/net/Connection.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/model/Database.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yqres/export/CurveExport.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
namespace chart = platform::chart;
using namespace farzenko;
using testing::ElementsAre;
using testing::IsEmpty;

// The sample files are written once, on the first call, and later calls get the same list. The
// barrier tests are appended to the general samples, so Folder finds both kinds by number. The
// vector is never deleted, so the reference stays valid to the end of the program.
const std::vector<yq::tools::SSampleTest>& Archive()
{
    static const auto* tests = [] {
        // Static, because the evdataFolder paths in the list are used long after this lambda has
        // returned; a plain local directory would end with it.
        static platform::test::STempDir dir("farzenko-frame-archive");
        auto* all = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(dir.path / "archive"));
        for (auto& test : yq::tools::WriteBarrierTests(dir.path / "archive"))
            all->push_back(test);
        return all;
    }();
    return *tests;
}

// Takes the first sample with this number. An unknown number records a failure but does not stop
// the test: the caller gets an empty path and goes on.
fs::path Folder(int testNumber)
{
    for (const auto& test : Archive())
        if (test.testNumber == testNumber)
            return test.evdataFolder;
    ADD_FAILURE() << "no sample test " << testNumber;
    return {};
}

// Binary mode leaves the \r\n line ends as they are in the file, which the check of the saved
// ASCII relies on. A file that cannot be opened gives an empty string, and the comparison then
// fails.
std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test its own settings folder, document, frame and queue of dialog answers. The
// helpers work through the frame's commands and bands, and the tests then look at the document,
// the chart model and the band visibility.
class MainFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        // Runs after XDG_CONFIG_HOME is set, so that settings looked up through it lie below this
        // test's own folder. The last argument of setenv replaces the value left by the previous
        // test.
        ui::test::Application();
        AddFarzenkoResources();
        // Gives the barrier model its dialog for asking the layout; the test that cancels this
        // dialog depends on it.
        RegisterBarrierLayoutEditor();
        Archive();
        Profile().WriteProfileString("Settings", "Selection", "SS_FILE");
        // Without a connection the program shows one more message box on opening, so the openings
        // below first queue an OK for it.
        m_internet = platform::net::IsConnected();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CFarzenkoDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CFarzenkoView>());
        // The empty path gives a document with its frame and view but no test loaded. The first
        // test checks the bands and commands in just this state.
        m_doc = dynamic_cast<CFarzenkoDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        // A set size keeps the saved pictures alike from run to run.
        m_frame->GetFrameWindow()->resize(1200, 760);
        Pump();
    }
    void TearDown() override
    {
        // A dialog that no queued answer was meant for fails the test here, even if all its other
        // checks passed.
        EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty());
        m_template.reset();
        // The application object outlives the test, so it must not keep a pointer to the frame
        // that went with the template.
        ui::test::Application().m_pMainWnd = nullptr;
    }

    static platform::CProfile& Profile() { return ui::test::Application().GetProfile(); }
    // Handling one event can post another, so the queue is worked through several times before a
    // test looks at the result.
    static void Pump()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }

    // Opens a sample test through the File Open command. The answers are queued first, because the
    // dialogs run inside ExecuteCommand; their order is the connection box if offline, the test
    // selection, then the layout dialog if it is to be cancelled. A failed ASSERT here leaves only
    // this helper, not the calling test.
    void Open(int testNumber, int database = yq::CDatabase::kVehicle, bool cancelLayout = false)
    {
        // Database number 16 selects "comdb" and any other number "vehdb".
        Profile().WriteProfileString("Settings", "Database", database == 16 ? "comdb" : "vehdb");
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
        if (cancelLayout)
            m_driver.Push([](ui::CModalRun& run) {
                EXPECT_EQ(run.GetDialog()->GetTemplate().id, IDD_BARRIER_LAYOUT);
                run.Press(ui::IDCANCEL);
            });
        ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        Pump();
    }
    ui::CComboBox& Combo(int band, int id) { return *m_frame->GetBar(band).GetDlgItemAs<ui::CComboBox>(id); }
    // Chooses the item as the user does, and lets the posted requests run.
    void Choose(int band, int id, const std::string& text)
    {
        // The item is looked up through the wrapper but chosen on the Qt widget. An item missing
        // from the list ends the helper before anything is chosen.
        auto* box = qobject_cast<QComboBox*>(m_frame->GetBar(band).GetDlgItem(id)->GetWidget());
        ASSERT_NE(box, nullptr);
        const int index = Combo(band, id).FindStringExact(-1, text);
        ASSERT_GE(index, 0) << text;
        box->setCurrentIndex(index);
        // Qt emits activated only when a user picks an item, not on setCurrentIndex, so the signal
        // is sent by hand; without it the choice would not look like the user's.
        Q_EMIT box->activated(index);
        Pump();
    }
    void Click(int band, int id)
    {
        m_frame->GetBar(band).GetDlgItemAs<ui::CButton>(id)->Click();
        Pump();
    }
    // Element 0 stands for band 1, so {true, false, false, true, false} means that bands 1 and 4
    // are shown.
    std::vector<bool> Bands()
    {
        std::vector<bool> visible;
        for (int band = 1; band <= 5; ++band)
            visible.push_back(m_frame->GetReBar().IsBandVisible(band));
        return visible;
    }
    // The chart is looked up from the document's handle at each call, so a test sees the present
    // chart after another plot was chosen. Without a chart the check fails and an empty model is
    // returned instead of following a null pointer.
    const chart::ChartModel& Model()
    {
        chart::CChart* c = chart::ChartFromHandle(m_doc->m_hChart);
        EXPECT_NE(c, nullptr);
        static const chart::ChartModel empty;
        return c != nullptr ? c->GetModel() : empty;
    }
    // Asks the frame's command targets as a menu or toolbar update would. A command whose state
    // nobody sets counts as disabled.
    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        ui::CCmdTarget::DoUpdate(*m_frame, state);
        return state.m_enabled.value_or(false);
    }
    void Picture(const std::string& name)
    {
        // The idle update brings the command states up to date before the picture is taken.
        m_frame->OnIdleUpdateCmdUI();
        Pump();
        ui::test::SavePicture(m_frame->GetFrameWindow(), name);
    }

    // Declared first, so it is destroyed last, after the members below it.
    platform::test::STempDir m_home{"farzenko-frame"};
    bool m_internet{true};
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    // The document and frame pointers come from the template and are not deleted here; they must
    // not be used after TearDown resets it.
    CFarzenkoDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
    // Answers are used in the order they were pushed, one for each modal window.
    ui::CModalDriver m_driver;
};

// Takes one opened test through several plot types and checks after each choice which bands are
// shown and what the chart holds.
TEST_F(MainFrameTest, ThePlotTypeBandAndTheBandsEachPlotAsksFor)
{
    EXPECT_THAT(Bands(), ElementsAre(true, false, false, false, false));
    // With no test loaded there is nothing to save, copy, print or show. The same list is checked
    // again after the opening, except for ID_ERROR_MESSAGES.
    for (const int id : {ID_SAVE_ASCII, ID_SAVE_UDS, ID_COPY_DATA, ID_UDS_SPECIFICATION, ID_SAVE_GRAPH,
                         ID_PRINT_CHART, ID_COPY_PLOT, ID_CUSTOMIZE_GRAPH, ID_ERROR_MESSAGES})
        EXPECT_FALSE(Enabled(id)) << id;

    Open(401);
    ui::CComboBox& plots = Combo(1, IDC_PLOT_TYPE);
    ASSERT_EQ(plots.GetCount(), 9);
    // The item data holds the plot's number. The list is not in numeric order: 6 to 11 come first,
    // then 4, 5 and 1, so a list position must not be taken for a plot number.
    std::vector<int> ids;
    for (int i = 0; i < plots.GetCount(); ++i)
        ids.push_back(static_cast<int>(plots.GetItemData(i)));
    EXPECT_THAT(ids, ElementsAre(6, 7, 8, 9, 10, 11, 4, 5, 1));
    EXPECT_EQ(m_frame->GetStatusBar().GetPaneText(0), "Ready");
    // Opening the test selects this plot by itself; nothing has been chosen in the band yet.
    EXPECT_EQ(plots.GetLBText(plots.GetCurSel()), "Total Force");
    // Total Force: one curve and the time shift band.
    EXPECT_THAT(Bands(), ElementsAre(true, false, false, true, false));
    EXPECT_EQ(m_frame->GetBar(kTimeShiftBand).GetDlgItem(IDC_TIME_SHIFT)->GetWindowText(), "0.0");
    ASSERT_EQ(Model().series.size(), 1u);
    EXPECT_EQ(Model().title, "Barrier Force");
    // The space after the number keeps a longer one such as 4010 from matching.
    EXPECT_THAT(Model().subtitle, testing::StartsWith("Test 401 "));
    EXPECT_EQ(Model().xLabel, "Time (Seconds)");
    EXPECT_EQ(Model().series[0].label, "Total Force");
    EXPECT_TRUE(Model().segments.empty());
    for (const int id : {ID_SAVE_ASCII, ID_SAVE_UDS, ID_COPY_DATA, ID_UDS_SPECIFICATION, ID_SAVE_GRAPH,
                         ID_PRINT_CHART, ID_COPY_PLOT, ID_CUSTOMIZE_GRAPH})
        EXPECT_TRUE(Enabled(id)) << id;

    Choose(1, IDC_PLOT_TYPE, "Velocity");
    EXPECT_THAT(Bands(), ElementsAre(true, false, false, false, true));
    const auto& info = *m_doc->GetTestInfo();
    // One curve is the force estimate and the others are one per accelerometer: three
    // accelerometers would give four series.
    ASSERT_EQ(Model().series.size(), 1 + info.m_Accelerometers.size());
    EXPECT_EQ(Model().series[0].label, "Force Estimate");
    EXPECT_EQ(Model().title, "Velocity");
    Picture("FarzenkoVelocity");

    // Force against displacement: the sensor band of "SENATT - curve" items and the two red Kw400 segments.
    Choose(1, IDC_PLOT_TYPE, "Force Displacement");
    EXPECT_THAT(Bands(), ElementsAre(true, true, false, false, false));
    ui::CComboBox& sensors = Combo(kSensorBand, IDC_DISPLACEMENT_SENSOR);
    ASSERT_EQ(sensors.GetCount(), static_cast<int>(info.m_Accelerometers.size()));
    const auto& first = *info.m_Accelerometers.front()->m_Channel;
    EXPECT_EQ(sensors.GetLBText(0), first.GetSENATT() + " - " + std::to_string(first.GetCURNO()));
    EXPECT_EQ(sensors.GetCurSel(), 0);
    ASSERT_EQ(Model().segments.size(), 2u);
    const auto& plot = *m_doc->GetPlot();
    // The annotation points are taken in order along the segments: points 0 and 1 are the ends of
    // the first segment, and point 2 starts the second.
    EXPECT_DOUBLE_EQ(Model().segments[0].x1, plot.GetAnnotationX(0));
    EXPECT_DOUBLE_EQ(Model().segments[0].y2, plot.GetAnnotationY(1));
    EXPECT_DOUBLE_EQ(Model().segments[1].y1, plot.GetAnnotationY(2));
    // Red is the lowest byte of the colour value (0x00BBGGRR).
    EXPECT_EQ(Model().segments[0].colour, 0x0000FFu);
    EXPECT_THAT(Model().title, testing::StartsWith("Force Deflection (curno "));
    Picture("FarzenkoForceDeflection");

    Choose(1, IDC_PLOT_TYPE, "Energy");
    EXPECT_THAT(Bands(), ElementsAre(true, true, false, false, false));
    ASSERT_EQ(Model().series.size(), 3u);
    EXPECT_EQ(Model().series[2].label, "Total");
    // The Kw400 segments of the previous plot must not remain on this one.
    EXPECT_TRUE(Model().segments.empty());
    Picture("FarzenkoEnergy");

    Choose(1, IDC_PLOT_TYPE, "Height of Force - Displacement");
    // This plot depends on a sensor and on a displacement region, so both bands are shown beside
    // the plot type.
    EXPECT_THAT(Bands(), ElementsAre(true, true, true, false, false));
    ASSERT_EQ(Model().series.size(), 1u);
    EXPECT_EQ(Model().series[0].label, "HOF(d)");
    ASSERT_EQ(Model().segments.size(), 1u);
    // Equal heights at both ends make a level line; the subtitle gives the AHOF(d) value as text.
    EXPECT_DOUBLE_EQ(Model().segments[0].y1, Model().segments[0].y2);
    EXPECT_THAT(Model().subtitle, testing::HasSubstr(", AHOF(d) = "));
    Picture("FarzenkoAhofDisplacement");
}

// Follows a value from the band's controls into the test record and on to the chart, first for the
// time shift and then for the displacement sensor.
TEST_F(MainFrameTest, TheTimeShiftIsAppliedInMillisecondsAndASensorBringsItsOwnStiffness)
{
    Open(401);
    const auto& info = *m_doc->GetTestInfo();
    // Kept as a plain number, since the chart's model changes when the shift is applied.
    const double firstX = Model().series[0].x.front();
    m_frame->GetBar(kTimeShiftBand).GetDlgItem(IDC_TIME_SHIFT)->SetWindowText("2.5");
    Click(kTimeShiftBand, IDC_APPLY_TIME_SHIFT);
    // The band takes milliseconds and the record holds seconds: 2.5 becomes 0.0025, and the
    // curve's first time moves by the same amount.
    EXPECT_DOUBLE_EQ(info.m_TimeShift, 0.0025);
    EXPECT_TRUE(info.m_TimeShiftOn);
    EXPECT_NEAR(Model().series[0].x.front(), firstX + 0.0025, 1e-9);
    // An empty field means no shift: the value goes back to zero and the flag is cleared.
    m_frame->GetBar(kTimeShiftBand).GetDlgItem(IDC_TIME_SHIFT)->SetWindowText("");
    Click(kTimeShiftBand, IDC_APPLY_TIME_SHIFT);
    EXPECT_EQ(info.m_TimeShift, 0.0);
    EXPECT_FALSE(info.m_TimeShiftOn);

    // Another displacement sensor: the plot and its Kw400 are the new sensor's.
    Choose(1, IDC_PLOT_TYPE, "Force Displacement");
    // A second accelerometer is needed, because choosing the first again would show no change.
    ASSERT_GE(info.m_Accelerometers.size(), 2u);
    const auto& second = *info.m_Accelerometers[1]->m_Channel;
    // The expected stiffness is worked out on a copy, so the document's own record still holds the
    // first sensor's curve until the band changes it.
    CTestInfo copy = info;
    copy.m_DisplacementCurve = second.GetCURNO();
    farzenko::Messages messages;
    ComputeStiffness(copy, messages);
    Choose(kSensorBand, IDC_DISPLACEMENT_SENSOR, second.GetSENATT() + " - " + std::to_string(second.GetCURNO()));
    EXPECT_EQ(info.m_DisplacementCurve, second.GetCURNO());
    EXPECT_DOUBLE_EQ(info.m_Kw400, copy.m_Kw400);
    // A stream writes a double with six significant digits by default, so 1234.567 appears as
    // 1234.57; the subtitle must use the same form to match.
    std::ostringstream kw400;
    kw400 << "Kw400 = " << copy.m_Kw400 << " from ";
    EXPECT_THAT(Model().subtitle, testing::StartsWith(kw400.str()));
    EXPECT_THAT(Model().title, testing::StartsWith("Force Deflection (curno " + std::to_string(second.GetCURNO())));
}

TEST_F(MainFrameTest, TheRegionAndAccelerometerButtonsAskAndComputeAgain)
{
    Open(401);
    Choose(1, IDC_PLOT_TYPE, "Energy Displacement");
    EXPECT_THAT(Bands(), ElementsAre(true, true, true, false, false));
    // The end is copied out before the region changes, and the plot is fetched again after the
    // click rather than kept by reference.
    const double before = dynamic_cast<const CPlotEnergyDisplacement&>(*m_doc->GetPlot()).m_EndDisplacement;
    // Queued before the click, because the dialog opens while the click is being handled.
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "AHOF Displacement Region");
        // The start lies below the end, as the dialog demands before it closes with OK.
        run.GetDialog()->SetDlgItemText(IDC_START_DISTANCE, "50");
        run.GetDialog()->SetDlgItemText(IDC_END_DISTANCE, "200");
        run.Press(ui::IDOK);
    });
    Click(kRegionBand, IDC_CHANGE_DISPLACEMENT);
    const auto& info = *m_doc->GetTestInfo();
    EXPECT_EQ(info.m_StartDistance, 50.0);
    EXPECT_EQ(info.m_EndDistance, 200.0);
    const auto& work = dynamic_cast<const CPlotEnergyDisplacement&>(*m_doc->GetPlot());
    EXPECT_LT(work.m_EndDisplacement, before);
    // The end need not fall exactly on the 200 mm asked for; 175 to 225 is accepted, as long as it
    // is below the end found before.
    EXPECT_NEAR(work.m_EndDisplacement, 200.0, 25.0);

    Choose(1, IDC_PLOT_TYPE, "Acceleration");
    const std::size_t all = Model().series.size();
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Select Accelerometers");
        // Cancel must leave the selection as it was, so the same number of curves is expected
        // afterwards.
        run.Press(ui::IDCANCEL);
    });
    Click(kAccelerometerBand, IDC_SELECT_ACCELEROMETERS);
    EXPECT_EQ(Model().series.size(), all);
}

// Runs the save, copy and print commands on the Velocity plot, writing to a temporary folder, and
// reads the results back from the files and the clipboard.
TEST_F(MainFrameTest, SavesCopiesAndTheChartCommands)
{
    Open(401);
    Choose(1, IDC_PLOT_TYPE, "Velocity");
    const auto series = m_doc->GetSeries();
    ASSERT_GE(series.size(), 3u);
    platform::test::STempDir out{"farzenko-save"};
    // Shared by the ASCII and UDS saves; it is pushed once for each, since an answer serves a
    // single dialog.
    const auto chooseFolder = [&](ui::CModalRun& browser) {
        dynamic_cast<ui::CFolderDialog*>(browser.GetDialog())->SetSelection(out.path);
        browser.Press(ui::IDOK);
    };
    // The force estimate has no file name of its own; the accelerometers' curves keep theirs.
    m_driver.Push(chooseFolder);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_ASCII));
    const fs::path ascii = out.path / yqres::AsciiNameWithoutDots(series[1]->GetFileName());
    // The whole file must match: one or more lines of two numbers with six decimals, a tab between
    // them and \r\n at the end, such as "0.000100\t-12.500000\r\n".
    EXPECT_THAT(Bytes(ascii), testing::MatchesRegex("(-?[0-9]+\\.[0-9]{6}\t-?[0-9]+\\.[0-9]{6}\r\n)+"));

    // Save UDS: one file window per curve, titled with its number; Cancel skips only that curve.
    std::vector<std::string> titles;
    m_driver.Push(chooseFolder);
    // The index is captured by value, because the loop has finished before the first of these
    // answers runs. The titles are captured by reference so that they can be read after the
    // command.
    for (std::size_t i = 0; i < series.size(); ++i)
        m_driver.Push([&, i](ui::CModalRun& run) {
            titles.push_back(run.GetCaption());
            auto* dialog = dynamic_cast<ui::CFileDialog*>(run.GetDialog());
            ASSERT_NE(dialog, nullptr);
            // The second curve is refused. The third must still be asked for, so the number of
            // titles equals the number of curves.
            if (i == 1) {
                run.Press(ui::IDCANCEL);
                return;
            }
            dialog->SetDlgItemText(ui::IDC_FILE_NAME, "curve" + std::to_string(i + 1) + ".uds");
            run.Press(ui::IDOK);
        });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_UDS));
    EXPECT_EQ(titles.front(), "Save UDS file 1 as");
    EXPECT_EQ(titles.size(), series.size());
    EXPECT_TRUE(fs::exists(out.path / "curve1.uds"));
    EXPECT_FALSE(fs::exists(out.path / "curve2.uds"));
    EXPECT_TRUE(fs::exists(out.path / "curve3.uds"));
    yq::CUDSFile uds;
    // Reading the third file back shows that the skipped curve did not shift the others: file 3
    // still holds series[2].
    uds.Read((out.path / "curve3.uds").string());
    EXPECT_EQ(uds.GetCurveNumber(), series[2]->GetCurveNumber());

    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_DATA));
    const std::string copied = ui::GetClipboardText();
    // The curves stand side by side, and the two tabs between the headings leave two columns for
    // each curve.
    EXPECT_THAT(copied, testing::StartsWith("Curve Number: " + std::to_string(series[0]->GetCurveNumber()) +
                                            "\t\tCurve Number: " + std::to_string(series[1]->GetCurveNumber())));
    // One heading line and one line per point: 1000 points give 1001 line ends.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), 1 + m_doc->GetArrays().pointCount);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_PLOT));

    // The chart's print to a PDF file; its save cancelled tells nothing, a file that cannot be written tells so.
    std::optional<fs::path> answer;
    // Both chart questions are answered by functions instead of windows. The first returns
    // whatever answer holds at the time of the call, empty meaning cancelled; the second sends the
    // print to a PDF file and agrees.
    chart::SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&,
                                const std::string&) { return answer; },
                            [&](ui::CWnd*, platform::print::DEVMODE& settings) {
                                settings.output = out.path / "chart.pdf";
                                return true;
                            }});
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_PRINT_CHART));
    QFile pdf(QString::fromStdString((out.path / "chart.pdf").string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    // The count is compared before and after the cancelled save, so a message box shown by that
    // save would be noticed at this point.
    const std::size_t unexpected = m_driver.GetUnexpectedRuns().size();
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    EXPECT_EQ(m_driver.GetUnexpectedRuns().size(), unexpected);
    // The folder does not exist, so the file cannot be created and the message carries the
    // system's reason.
    answer = out.path / "no-such-folder" / "graph.png";
    std::string told;
    m_driver.Push([&](ui::CModalRun& box) {
        told = box.GetText();
        box.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    EXPECT_EQ(told, "Failure to save the graph.\nCannot write \"" + answer->string() + "\": No such file or directory");
    // The two functions refer to local variables of this test, so they are taken out before those
    // variables end.
    chart::SetChartDialogs({});
}

// A good test is opened first, so the checks after the cancelled layout also show that its bands,
// plot list and chart were cleared away.
TEST_F(MainFrameTest, ACancelledLayoutIsToldInTheStatusBarAndOffersNoPlots)
{
    Open(401);
    EXPECT_THAT(Bands(), ElementsAre(true, false, false, true, false));
    Open(403, yq::CDatabase::kVehicle, true);
    EXPECT_THAT(Bands(), ElementsAre(true, false, false, false, false));
    EXPECT_EQ(m_frame->GetStatusBar().GetPaneText(0), "Critical Error - Unable to Determine Barrier Layout");
    EXPECT_EQ(Combo(1, IDC_PLOT_TYPE).GetCount(), 0);
    EXPECT_EQ(m_doc->m_hChart, 0u);
}

// Opens the test step by step instead of through Open, because this opening shows a messages
// window after the test selection and its text has to be read.
TEST_F(MainFrameTest, ErrorMessagesShowTheOpeningsMessagesAgain)
{
    std::string first, again;
    Profile().WriteProfileString("Settings", "Database", "comdb");
    if (!m_internet)
        m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    const fs::path folder = Folder(301);
    m_driver.Push([folder](ui::CModalRun& run) {
        run.GetDialog()->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
        run.GetDialog()->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
        run.Press(ui::IDOK);
    });
    // Two answers are queued, each writing to its own string. The first is used during the
    // opening; the second waits until the command shows the messages again.
    for (std::string* text : {&first, &again})
        m_driver.Push([text](ui::CModalRun& run) {
            *text = run.GetDialog()->GetDlgItemText(yqres::IDC_ERROR_MESSAGES);
            run.Press(ui::IDOK);
        });
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
    Pump();
    EXPECT_EQ(first, "No Vehicle Information\r\n");
    // The messages can be shown again although the opening offers no plots.
    EXPECT_TRUE(Enabled(ID_ERROR_MESSAGES));
    EXPECT_EQ(Combo(1, IDC_PLOT_TYPE).GetCount(), 0);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_ERROR_MESSAGES));
    EXPECT_EQ(again, first);
}

// Closes one frame without the data-entry marker and another with it, and compares whether usage
// was tracked.
TEST_F(MainFrameTest, UsageIsTrackedWhenTheFrameClosesOnADataEntryWorkstation)
{
    const fs::path before = fs::current_path();
    fs::create_directories(m_home.path / "work");
    // The marker is looked for in the current directory, so the test moves to a new, empty folder
    // where it is certainly missing.
    fs::current_path(m_home.path / "work");
    EXPECT_TRUE(yqres::IsDataEntryMarkerMissing());
    m_frame->SendMessage(ui::WM_CLOSE);
    EXPECT_FALSE(m_frame->WasUsageTracked());

    // A second program window on a data-entry workstation.
    std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
    // The first frame has already been closed, so the second case gets a template, document and
    // frame of its own, created after the marker file.
    ui::CSingleDocTemplate other(IDR_MAINFRAME, ui::RuntimeClass<CFarzenkoDoc>(), ui::RuntimeClass<CMainFrame>(),
                                 ui::RuntimeClass<CFarzenkoView>());
    ui::CDocument* document = other.OpenDocumentFile({});
    ASSERT_NE(document, nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(document->GetFrames().front());
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(ui::WM_CLOSE);
    EXPECT_TRUE(frame->WasUsageTracked());
    // The current directory belongs to the whole process; it is put back so that later tests do
    // not start in this test's temporary folder.
    fs::current_path(before);
}

} // namespace

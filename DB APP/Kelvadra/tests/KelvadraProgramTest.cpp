// Kelvadra's frame, document and view on the sample archive's submarining tests through the file source: the bar
// chart after every open, the curve plots with their reference lines, the messages, copies, saves and their failures.
#include "DB APP/Kelvadra/KelvadraApp.h"
#include "DB APP/Kelvadra/KelvadraDoc.h"
#include "DB APP/Kelvadra/KelvadraView.h"
#include "DB APP/Kelvadra/MainFrm.h"
#include "DB APP/Kelvadra/Resource.h"
#include "DB APP/Kelvadra/core/tests/SubmariningTestData.h"

#include "platform/base/FileIO.h"
#include "platform/chart/ChartApi.h"
#include "platform/net/Connection.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yqres/common/Resource.h"
#include "yqres/export/CurveExport.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
namespace chart = platform::chart;
using namespace kelvadra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Drives the real frame, document and view by commands and by the plot list's signal, then reads
// the outcome back from the document and its chart model. A command that opens a dialog does not
// return until the dialog is answered, so the answers are queued in a modal driver before the
// command runs. The document, frame and view pointers are not owned here; they are taken from what
// the template opened in SetUp and are not to be used after TearDown has reset it.
class KelvadraProgramTest : public testing::Test {
protected:
    // Runs before each test and builds a new document, frame and view. The XDG variables are set
    // before the Application() call below, so that configuration looked up by that standard lands
    // in the temporary home and not in the user's own.
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        ui::test::Application();
        AddKelvadraResources();
        // Both settings are written for every test, so a test that changes the database, as the
        // component test does, leaves nothing behind for the next one.
        ui::test::Application().GetProfile().WriteProfileString("Settings", "Selection", "SS_FILE");
        ui::test::Application().GetProfile().WriteProfileString("Settings", "Database", "vehdb");
        // Open needs this to know whether a notice about the missing connection comes before the
        // source selection.
        m_internet = platform::net::IsConnected();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CKelvadraDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CKelvadraView>());
        // The document comes first because the frame is taken from its list and the view from the
        // frame. Each ASSERT ends the set-up before a null pointer is followed, and googletest
        // then skips the test body.
        m_doc = dynamic_cast<CKelvadraDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        m_view = dynamic_cast<CKelvadraView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        // A fixed size keeps the pictures comparable between runs; the events are processed so
        // that the new size is in effect before the test starts.
        m_frame->GetFrameWindow()->resize(1000, 700);
        QApplication::processEvents();
    }
    // The application object is shared by the tests and outlives the window, so its main window
    // pointer is cleared once the template is gone.
    void TearDown() override
    {
        m_template.reset();
        ui::test::Application().m_pMainWnd = nullptr;
    }

    // File Open through the source selection on the test's folder; the
    // messages, when the test has any, are answered in the error dialog.
    std::vector<std::string> Open(int number) { return Open(number, test::SubmariningTest(number).evdataFolder); }
    // Queues the answers in the order in which the dialogs appear, runs File Open and returns the
    // captions of what followed the source selection. An empty result therefore means that the
    // test opened without a message.
    std::vector<std::string> Open(int number, const fs::path& folder)
    {
        ui::CModalDriver driver;
        // Queued only when offline. With a connection this answer would be used up by the source
        // selection, and the answers behind it would each meet the wrong dialog.
        if (!m_internet)
            driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // no connection to the web service
        // The folder is captured by value. A failed ASSERT in here leaves the lambda only, not
        // Open.
        driver.Push([folder](ui::CModalRun& run) {
            ui::CDialog* source = run.GetDialog();
            ASSERT_NE(source, nullptr);
            ASSERT_EQ(source->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
            run.Press(ui::IDOK);
        });
        std::vector<std::string> dialogs;
        // This answer may stay unused, which is the normal case for a test without messages.
        driver.Push([&dialogs, number](ui::CModalRun& run) {
            dialogs.push_back(run.GetCaption());
            // A run need not have a dialog object, so the pointer is tested before the template is
            // read.
            if (run.GetDialog() != nullptr && run.GetDialog()->GetTemplate().id == yqres::IDD_ERROR_DIALOG)
                ui::test::SavePicture(run.GetWindow(), "kelvadra-messages-" + std::to_string(number));
            run.End();
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        Settle();
        EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
        return dialogs;
    }
    // Handling one event can post further ones, so a single pass might leave the window half
    // updated.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    ui::CComboBox* Combo() { return m_frame->GetPlotTypeBar().GetDlgItemAs<ui::CComboBox>(IDC_PLOT_TYPE); }
    // Gives an empty text when no entry is selected, so that the list is not asked for the text of
    // a negative index.
    std::string Selected() { return Combo()->GetCurSel() < 0 ? "" : Combo()->GetLBText(Combo()->GetCurSel()); }
    // The user picks the entry: the list's own selection signal reaches the frame.
    void Choose(const std::string& text)
    {
        // The search starts at -1 to include the first entry. A failed ASSERT leaves Choose, while
        // the calling test goes on with the plot it had.
        const int index = Combo()->FindStringExact(-1, text);
        ASSERT_GE(index, 0) << text;
        auto* box = qobject_cast<QComboBox*>(Combo()->GetWidget());
        // Qt emits activated for a user's choice, not for setCurrentIndex, so the signal is sent
        // by hand. The index is set first, because a handler that reads the selection must find
        // the new entry.
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
        Settle();
    }
    // Looks the chart up by the document's current handle at every call and gives null when there
    // is none. Opening a test or choosing a plot can change the chart, so call this again
    // afterwards instead of keeping the pointer.
    const chart::ChartModel* Model()
    {
        chart::CChart* c = chart::ChartFromHandle(m_doc->m_hChart);
        return c != nullptr ? &c->GetModel() : nullptr;
    }
    // The idle update runs first so that the picture shows buttons and menus in the state that
    // fits the current document.
    void Picture(const std::string& name)
    {
        m_frame->OnIdleUpdateCmdUI();
        Settle();
        ui::test::SavePicture(m_frame->GetFrameWindow(), name);
    }
    // Pictures of the main window as it fills a laptop's 1366 x 768 screen and a 1920 x 1080 one.
    void Pictures(const std::string& name)
    {
        ui::test::SaveScreenSizePictures(m_frame->GetFrameWindow(), name, [this] {
            m_frame->OnIdleUpdateCmdUI();
            Settle();
        });
    }
    // The command run with its folder chooser answered by the folder; answers the texts of the message boxes that follow.
    std::vector<std::string> RunWithFolder(int command, const fs::path& folder)
    {
        ui::CModalDriver driver;
        driver.Push([folder](ui::CModalRun& run) {
            auto* chooser = dynamic_cast<ui::CFolderDialog*>(run.GetDialog());
            ASSERT_NE(chooser, nullptr);
            chooser->SetSelection(folder);
            run.Press(ui::IDOK);
        });
        std::vector<std::string> told;
        // The number of failures is not known beforehand, so eight answers are queued; those left
        // over go away with the local driver. A caller that expects success checks that the
        // returned list is empty.
        for (int i = 0; i < 8; ++i)
            driver.Push([&told](ui::CModalRun& run) {
                told.push_back(run.GetText());
                run.Press(ui::IDOK);
            });
        EXPECT_TRUE(m_frame->ExecuteCommand(command)) << command;
        return told;
    }

    // Declared first and so destroyed last: the folder still exists while the members below are
    // torn down.
    platform::test::STempDir m_home{"kelvadra-program"};
    // For tests that run a dialog command themselves; Open and RunWithFolder use a driver of their
    // own for the length of one call.
    ui::CModalDriver m_driver;
    bool m_internet{true};
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CKelvadraDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
    CKelvadraView* m_view{nullptr};
};

// The plots are chosen in an order that would expose leftovers: the five labelled force curves
// come before the single ratio curve, and the two ratio lines before a plot that has none.
TEST_F(KelvadraProgramTest, TheChildTestOpensOnTheBarChartAndEachPlotDrawsItsCurves)
{
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_COPY_DATA)) << "disabled before a test";
    EXPECT_THAT(Open(106), IsEmpty()) << "no messages, no error dialog";
    EXPECT_EQ(Selected(), "Bar Chart");
    EXPECT_EQ(Combo()->GetCount(), 7);
    EXPECT_EQ(m_view->GetChartKind(), CKelvadraView::kBar);
    ASSERT_NE(Model(), nullptr);
    const YqAutoAbdominalImpulseRatio& c = m_doc->GetCriterion();
    EXPECT_EQ(Model()->objectType, chart::CHART_GRAPH);
    EXPECT_EQ(Model()->title, "Submarine Indicator Values");
    EXPECT_EQ(Model()->axes.front().label, "Ratio to Reference Value");
    EXPECT_THAT(Model()->pointLabels, ElementsAre("AIR", "Lumbar Moment", "Lumbar Force"));
    ASSERT_EQ(Model()->series.size(), 1u);
    ASSERT_EQ(Model()->series[0].y.size(), 3u);
    // Compared as float, where EXPECT_FLOAT_EQ allows 4 units in the last place, so rounding to
    // single precision does not matter. The expected side takes no magnitude although the bars do,
    // so this holds only for a test whose ratio and shear are not negative.
    EXPECT_FLOAT_EQ(static_cast<float>(Model()->series[0].y[0]), static_cast<float>(c.GetAbdominalImpulseRatio() / 2.0));
    EXPECT_FLOAT_EQ(static_cast<float>(Model()->series[0].y[2]), static_cast<float>(c.GetMaxLumbarShear() / 2500.0));
    EXPECT_EQ(Model()->series[0].label, "Value/Reference");
    Picture("kelvadra-bar-chart");

    Choose("Force (all)");
    EXPECT_EQ(m_doc->GetCurrentPlotKind(), kForce);
    EXPECT_EQ(m_view->GetChartKind(), CKelvadraView::kXY);
    ASSERT_NE(Model(), nullptr);
    ASSERT_EQ(Model()->series.size(), 5u);
    EXPECT_EQ(Model()->series[0].label, "Left Upper");
    EXPECT_EQ(Model()->series[4].label, "Lumbar Shear");
    // The full vectors are compared, so the chart has to carry every sample and not a thinned
    // curve.
    EXPECT_EQ(Model()->series[4].y, c.GetLumbarShearSignal()->GetYData());
    EXPECT_EQ(Model()->title, "");
    EXPECT_TRUE(Model()->lines.empty());
    // The value depends on the plot: 10 for these five curves, 3 for the lumbar moment further
    // down.
    EXPECT_EQ(chart::ChartGetInt(m_doc->m_hChart, 3104), 10) << "more than 10000 values";
    Picture("kelvadra-force");

    Choose("Lumbar Moment");
    ASSERT_NE(Model(), nullptr);
    ASSERT_EQ(Model()->lines.size(), 1u);
    EXPECT_EQ(Model()->lines[0].position, -125.0);
    EXPECT_EQ(Model()->lines[0].colour, 0x0000FFu);
    EXPECT_THAT(Model()->title, StartsWith("Test: 106 - Curve Number: "));
    EXPECT_EQ(chart::ChartGetInt(m_doc->m_hChart, 3104), 3);
    Choose("Abdominal Impulse Ratio");
    ASSERT_NE(Model(), nullptr);
    ASSERT_EQ(Model()->lines.size(), 2u);
    EXPECT_EQ(Model()->lines[1].position, -2.0);
    ASSERT_EQ(Model()->series.size(), 1u);
    EXPECT_EQ(Model()->series[0].label, "AIR") << "no label of the force plot before stays";
    Picture("kelvadra-ratio");
    Choose("Upper / Lower Iliac Force");
    ASSERT_NE(Model(), nullptr);
    EXPECT_TRUE(Model()->lines.empty()) << "the lines of the ratio plot are cleared";
    EXPECT_EQ(Model()->series.size(), 2u);

    // Copy Data: "Curve Number: n" over each curve's two columns, one row per point.
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_COPY_DATA));
    const std::string copied = ui::GetClipboardText();
    const auto& signals = m_doc->GetPlotSignals();
    EXPECT_THAT(copied, StartsWith("Curve Number: " + std::to_string(signals[0]->GetCurveNumber()) +
                                   "\t\tCurve Number: " + std::to_string(signals[1]->GetCurveNumber()) + "\t\r\n"));
    // One line end for the header and one per point, so a curve of 3 points would give 4.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\n'), signals[0]->GetYCount() + 1);
    std::istringstream lines(copied);
    std::string header, first;
    // std::getline removes the line feed but leaves the carriage return, which is why the expected
    // row ends in one. Unlike the header, a data row has no tab at its end.
    std::getline(lines, header);
    std::getline(lines, first);
    std::ostringstream expected;
    expected << signals[0]->GetXData()[0] << '\t' << signals[0]->GetYData()[0] << '\t' << signals[1]->GetXData()[0]
             << '\t' << signals[1]->GetYData()[0] << '\r';
    EXPECT_EQ(first, expected.str());
    // Emptied first, so that an image found afterwards can only come from Copy Plot.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_COPY_PLOT));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());

    // A second open while the bar chart is shown: the bar chart anew, with its three bars.
    Choose("Bar Chart");
    EXPECT_THAT(Open(106), IsEmpty());
    EXPECT_EQ(Selected(), "Bar Chart");
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->objectType, chart::CHART_GRAPH);
    EXPECT_EQ(Model()->pointLabels.size(), 3u);
}

// Opens two tests one after the other in the same frame, the first without references for moment
// and force, the second with a channel missing. The second half thus also shows that messages,
// bars and subtitle of the first are replaced.
TEST_F(KelvadraProgramTest, AnAdultDummyAndAMissingChannelAreToldWithTheirBars)
{
    EXPECT_THAT(Open(107), ElementsAre("Error and Warning Messages"));
    ASSERT_EQ(m_doc->GetMessages().size(), 1u);
    EXPECT_THAT(m_doc->GetMessages()[0], HasSubstr("found Occtyp H3 size 50"));
    {
        ui::CModalDriver driver;
        std::string caption;
        driver.Push([&](ui::CModalRun& run) {
            caption = run.GetCaption();
            run.End();
        });
        // The command shows the stored messages again, under the same caption as the dialog that
        // came up during the open.
        EXPECT_TRUE(m_frame->ExecuteCommand(ID_ERROR_MESSAGES));
        EXPECT_EQ(caption, "Error and Warning Messages");
    }
    ASSERT_NE(Model(), nullptr);
    // Moment and force have values but no reference for this dummy, so their bars are left out. In
    // the next test nothing is computed and all three bars stay, at 0.
    EXPECT_THAT(Model()->pointLabels, ElementsAre("AIR"));
    EXPECT_EQ(Model()->subtitle, CPlotBarChart::kReferencesUnknown);
    Picture("kelvadra-bar-chart-adult");

    EXPECT_THAT(Open(108), ElementsAre("Error and Warning Messages"));
    // Exactly one element: the message of test 107 must not be left in the list.
    EXPECT_THAT(m_doc->GetMessages(), ElementsAre(HasSubstr("found 5 signals / UDS files, need 6")));
    EXPECT_EQ(Selected(), "Bar Chart");
    ASSERT_NE(Model(), nullptr);
    EXPECT_THAT(Model()->pointLabels, ElementsAre("AIR", "Lumbar Moment", "Lumbar Force"));
    ASSERT_EQ(Model()->series.size(), 1u);
    EXPECT_EQ(Model()->series[0].y, (std::vector<double>{0.0, 0.0, 0.0})) << "nothing computed: every bar at 0";
    EXPECT_EQ(Model()->subtitle, CPlotBarChart::kNothingEvaluated);
    Picture("kelvadra-bar-chart-nothing");
    Choose("Force (all)");
    ASSERT_NE(Model(), nullptr);
    // One force curve fewer than the five of test 106, because the missing channel is one of them;
    // the others are still drawn.
    EXPECT_EQ(Model()->series.size(), 4u);
    // No impulse curves: the plot finds nothing and the force chart stays.
    const chart::HCHART before = m_doc->m_hChart;
    Choose("Impulse");
    // The handle is compared as well as the count, because a new chart with the same four curves
    // would pass the count alone.
    EXPECT_EQ(m_doc->m_hChart, before);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->series.size(), 4u);
    // No ratio curve: the chart shows no curve rather than the forces before.
    Choose("Abdominal Impulse Ratio");
    ASSERT_NE(Model(), nullptr);
    EXPECT_TRUE(Model()->series.empty());
    EXPECT_TRUE(Model()->lines.empty());
}

TEST_F(KelvadraProgramTest, TheDemoComponentTestOpensWithoutAMessageOnTheBarChartAtZero)
{
    // The folder and the roof test are static, so they are made once per program run, the folder
    // first because the test is written into it.
    static platform::test::STempDir dir("kelvadra-program-component");
    static const fs::path roof = yq::tools::WriteRoofTest(dir.path).evdataFolder;
    // Replaces the vehicle database written in SetUp and has to come before Open, which loads from
    // the kind of database set here.
    ui::test::Application().GetProfile().WriteProfileString("Settings", "Database", "comdb");
    EXPECT_THAT(Open(302, roof), IsEmpty()) << "no messages, no error dialog";
    EXPECT_EQ(m_doc->GetDatabaseKind(), 16);
    EXPECT_THAT(m_doc->GetMessages(), IsEmpty());
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_ERROR_MESSAGES)) << "no messages";
    EXPECT_EQ(Selected(), "Bar Chart");
    EXPECT_EQ(m_view->GetChartKind(), CKelvadraView::kBar);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->title, "Submarine Indicator Values");
    EXPECT_EQ(Model()->subtitle, CPlotBarChart::kNothingEvaluated);
    EXPECT_THAT(Model()->pointLabels, ElementsAre("AIR", "Lumbar Moment", "Lumbar Force"));
    ASSERT_EQ(Model()->series.size(), 1u);
    EXPECT_EQ(Model()->series[0].y, (std::vector<double>{0.0, 0.0, 0.0}));
    Pictures("kelvadra-bar-chart-component");
    // The channel plots have no data: an empty chart.
    Choose("Force (all)");
    ASSERT_NE(Model(), nullptr);
    EXPECT_TRUE(Model()->series.empty());
}

TEST_F(KelvadraProgramTest, SavesWriteEverySignalAndTellEachFailure)
{
    // Only a final lower-case ".uds" is dropped, then each remaining dot becomes an underscore and
    // ".txt" is added: "A.B.uds" gives "A.B" and then "A_B.txt", while "V00106.UDS" keeps its
    // ending as "_UDS". An empty name stays empty and does not become ".txt", which the bar
    // chart's save at the end relies on.
    const struct {
        const char* file;
        const char* ascii;
    } names[] = {{"AVG.uds", "AVG.txt"}, {"A.B.uds", "A_B.txt"}, {"V00106.UDS", "V00106_UDS.txt"},
                 {"a.uds.uds", "a_uds.txt"}, {"NOEXT", "NOEXT.txt"}, {"", ""}};
    for (const auto& n : names)
        EXPECT_EQ(AsciiFileName(n.file), n.ascii) << n.file;

    Open(106);
    Choose("Force (all)");
    // A copy of the list, so the signals stay at hand for the comparisons whatever plot the
    // document shows later.
    const auto signals = m_doc->GetPlotSignals();
    ASSERT_EQ(signals.size(), 5u);
    const fs::path out = m_home.path / "out";
    fs::create_directories(out);
    // A folder in the way of the second signal's file: that write fails, the others are saved.
    const std::string blocked = AsciiFileName(signals[1]->GetFileName());
    fs::create_directories(out / blocked);
    // One message for one blocked file: the four other signals are saved without a box. The text
    // names the failed path first and then the cause.
    EXPECT_THAT(RunWithFolder(ID_SAVE_ASCII, out),
                ElementsAre("Failure to open: " + (out / blocked).string() + "\nCannot replace \"" +
                            (out / blocked).string() + "\": Is a directory"));
    const std::string first = platform::ReadFileText(out / AsciiFileName(signals[0]->GetFileName()));
    char line[96];
    // Six decimals, so an x of 0.001 is written as 0.001000, with a tab between the values and a
    // carriage return and line feed at the end.
    std::snprintf(line, sizeof line, "%.6f\t%.6f\r\n", signals[0]->GetXData()[0], signals[0]->GetYData()[0]);
    EXPECT_THAT(first, StartsWith(line));
    // As many line ends as points: unlike Copy Data, the file has no header row.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), signals[0]->GetYCount());
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(out))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files.size(), 5u) << "four files and the folder in the way, no temporary file left";

    // UDS files under the channels' own names, read back.
    const fs::path uds = m_home.path / "uds";
    fs::create_directories(uds);
    // Here the signals' file names are used as they are, without AsciiFileName, so the file is
    // found again under GetFileName.
    EXPECT_THAT(RunWithFolder(ID_SAVE_UDS, uds), IsEmpty());
    yq::CUDSFile back;
    back.Read((uds / signals[4]->GetFileName()).string());
    EXPECT_EQ(back.GetCurveNumber(), signals[4]->GetCurveNumber());

    // The bar chart's signal has no file name: both saves tell it and write nothing.
    Choose("Bar Chart");
    const fs::path bars = m_home.path / "bars";
    fs::create_directories(bars);
    // Joining an empty name to a folder gives the folder's path with a separator at its end, and
    // the message shows it that way. The UDS save puts the reason before the path, the ASCII save
    // after it.
    EXPECT_THAT(RunWithFolder(ID_SAVE_UDS, bars), ElementsAre("File Name is empty.\n" + (bars / "").string()));
    EXPECT_THAT(RunWithFolder(ID_SAVE_ASCII, bars),
                ElementsAre("Failure to open: " + (bars / "").string() + "\nFile Name is empty."));
    EXPECT_TRUE(fs::is_empty(bars));
}

TEST_F(KelvadraProgramTest, ChartCommandsAndSpecificationsFollowTheOpenedTest)
{
    for (const int id : {ID_SAVE_GRAPH, ID_PRINT_GRAPH, ID_CUSTOMIZE_GRAPH, ID_SAVE_UDS, ID_UDS_SPECIFICATION,
                         ID_TEST_SPECIFICATION, ID_ERROR_MESSAGES})
        EXPECT_FALSE(m_frame->ExecuteCommand(id)) << id << " before a test";
    Open(106);
    const fs::path file = m_home.path / "graph.png";
    // The chooser below captures this variable by reference, so assigning a new path changes what
    // the next save is given.
    fs::path answer = file;
    chart::SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&, const std::string&) {
                                return std::optional<fs::path>(answer);
                            },
                            {}});
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    EXPECT_FALSE(QImage(QString::fromStdString(file.string())).isNull());
    // The folder "none" is never created, so the file cannot be opened and the save has to report
    // it.
    answer = m_home.path / "none" / "graph.png";
    std::vector<std::string> told;
    m_driver.Push([&](ui::CModalRun& run) {
        told.push_back(run.GetText());
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    // The chooser refers to local variables of this test and is installed for all charts, so it
    // must be taken out before they go out of scope.
    chart::SetChartDialogs({});
    EXPECT_THAT(told, ElementsAre("Failure to save the graph.\nCannot write \"" + answer.string() +
                                  "\": No such file or directory"));

    std::vector<std::string> captions;
    // One answer for each of the two commands below. The caption is added before the size is
    // tested, so only the second dialog, the UDS specification, is pictured.
    for (int i = 0; i < 2; ++i)
        m_driver.Push([&](ui::CModalRun& run) {
            captions.push_back(run.GetCaption());
            if (captions.size() == 2)
                ui::test::SavePicture(run.GetWindow(), "kelvadra-uds-specification");
            run.End();
        });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_TEST_SPECIFICATION_BUTTON));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_UDS_SPECIFICATION));
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Vehicle Test Specification");
    EXPECT_THAT(captions[1], HasSubstr("UDS"));
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_ERROR_MESSAGES)) << "no messages";

    // Path Options keeps the folder chosen, and Cancel keeps the one before.
    m_driver.Push([&](ui::CModalRun& run) {
        ui::test::SavePicture(run.GetWindow(), "kelvadra-path-options");
        run.Press(ui::IDCANCEL);
    });
    const std::string before = m_frame->GetSpawnPath();
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_PATH_OPTIONS));
    EXPECT_EQ(m_frame->GetSpawnPath(), before);
    // Checked last, because m_driver has been in place for the whole test.
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(KelvadraProgramTest, AboutBoxAndUsageTrackedAtCloseOnADataEntryWorkstation)
{
    std::string caption, title, description, version;
    m_driver.Push([&](ui::CModalRun& run) {
        caption = run.GetCaption();
        title = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_TITLE);
        description = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_DESCRIPTION);
        version = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_VERSION);
        ui::test::SavePicture(run.GetWindow(), "kelvadra-about");
        run.Press(ui::IDOK);
    });
    ShowKelvadraAbout();
    EXPECT_EQ(caption, "About: Kelvadra");
    EXPECT_EQ(title, "Kelvadra");
    EXPECT_EQ(description, "Probability of belt submarining for 10 year Hybrid III");
    EXPECT_EQ(version, "Version: 3,2,0,4");

    // The current folder belongs to the whole process, so it is remembered here and restored right
    // after the close, before the temporary home is removed.
    const fs::path before = fs::current_path();
    fs::create_directories(m_home.path / "work");
    fs::current_path(m_home.path / "work");
    // The temporary stream creates the empty marker and closes it within this statement, so the
    // file is there when the frame handles the close message.
    std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
    // Taken before the close, to show that it is the closing that sets the flag.
    EXPECT_FALSE(m_frame->WasUsageTracked());
    m_frame->SendMessage(ui::WM_CLOSE);
    fs::current_path(before);
    EXPECT_TRUE(m_frame->WasUsageTracked());
}

} // namespace

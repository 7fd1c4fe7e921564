// The Dremholt program in the test's process, driven as a user drives it: the start, File Open of a sample
// barrier test through the test selection, each force plot chosen in the plot list and drawn as a line chart
// (a picture of the main window each), the bars a plot asks for, and the chart commands.
#include "DB APP/Dremholt/app/DremholtApp.h"
#include "DB APP/Dremholt/app/DremholtView.h"
#include "DB APP/Dremholt/app/MainFrm.h"
#include "DB APP/Dremholt/app/Resource.h"
#include "DB APP/Dremholt/dialogs/Resource.h"
#include "DB APP/Dremholt/document/DremholtDoc.h"
#include "DB APP/Dremholt/document/Resource.h"
#include "DB APP/Dremholt/model/TestInfo.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartModel.h"
#include "platform/net/Connection.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/ui/testing/MenuChoice.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yqres/common/Resource.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
namespace chart = platform::chart;
using namespace dremholt;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// Runs the event loop for a while and then a number of passes more, so that
// messages posted by handlers of posted messages also run on a busy machine.
void ProcessEventsFor(int milliseconds)
{
    // Keeps going for the full time even when the queue is empty, which gives timers such as the
    // animation's a chance to fire.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    for (int pass = 0; pass < 20; ++pass)
        QApplication::processEvents(QEventLoop::AllEvents);
}

// Removed when the test program ends; the application that keeps its profile there is never torn down.
platform::test::STempDir& Home()
{
    // Created on first use and shared by the profile, the sample archive and the files the tests
    // write.
    static platform::test::STempDir home("dremholt-home");
    return home;
}

// Clicks the middle of a cell. The rectangle is relative to the list widget, but the click goes to
// the viewport, which starts below the header, so the point is mapped first. A failed assertion
// here leaves only this helper, not the calling test.
void ClickCell(ui::CListCtrl& list, int item, int subItem)
{
    ui::CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(item, subItem, ui::LVIR_BOUNDS, &cell));
    auto* view = static_cast<QTreeView*>(list.GetWidget());
    const QPoint point = view->viewport()->mapFrom(view, QPoint(cell.CenterPoint().x, cell.CenterPoint().y));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
}

// A message box answered with OK, a dialog with Cancel.
void CancelRun(ui::CModalRun& run)
{
    run.Press(run.GetDialog() != nullptr ? ui::IDCANCEL : ui::IDOK);
}

// The program as it starts: its profile in a home of its own, local files as
// the source, the test selection of the posted File Open cancelled.
CDremholtApp& App()
{
    // The lambda runs once, on the first call. The environment variables are set before the
    // application object exists, so that its profile is already looked up in the temporary home.
    static CDremholtApp* app = [] {
        ::setenv("XDG_CONFIG_HOME", (Home().path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (Home().path / "etc").c_str(), 1);
        // Static because Qt's application object keeps using argc and argv for as long as it
        // lives.
        static int argc = 1;
        static char name[] = "Dremholt";
        static char* argv[] = {name, nullptr};
        auto* created = new CDremholtApp(argc, argv);
        // Written before InitInstance, which then finds local files as the configured source.
        created->GetProfile().WriteProfileString("Settings", "Selection", "SS_FILE");
        ui::CModalDriver driver;
        int asked = 0;
        // Only runs with a dialog are counted, so a message box that appears first does not end
        // the wait below.
        const auto cancel = [&](ui::CModalRun& run) {
            asked += run.GetDialog() != nullptr ? 1 : 0;
            CancelRun(run);
        };
        // Two answers are queued because a message box may come before the test selection; each
        // run takes one.
        driver.Push(cancel);
        driver.Push(cancel);
        EXPECT_TRUE(created->InitInstance());
        // File Open is posted, so the dialog can appear only once events run. The loop gives up
        // after 200 passes of at most 20 ms each, about 4 s, instead of hanging.
        for (int i = 0; i < 200 && asked == 0; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(asked, 1) << "the program opens with the test selection";
        return created;
    }();
    return *app;
}

// Shared ground of the program tests. Application, frame, view and document are the same objects
// in each test, so plots, bands and selections carry over from one to the next; a test opens its
// sample first or allows for what is already loaded. The modal driver is new for each test, and
// its answers must be queued before the action that opens the dialog.
class DremholtProgramTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The application comes first so that it exists before any test body runs. The list of
        // samples is kept until the process ends.
        App();
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteBarrierTests(Home().path / "archive"));
    }

    void SetUp() override
    {
        // Looked up again for each test; the assertions stop a test before it uses a null pointer.
        m_frame = dynamic_cast<CMainFrame*>(App().m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        m_view = dynamic_cast<CDremholtView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        ASSERT_NE(m_doc, nullptr);
    }
    // A dialog or message box that nobody queued an answer for fails the test here, even if its
    // body passed.
    void TearDown() override { EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty()); }

    // File Open with the sample test's folder as local files; the posted messages run.
    void Open(int number)
    {
        // The number must be one of the written sample tests, as 401 and 402 are; the loop picks
        // that test's folder.
        fs::path folder;
        for (const auto& test : *s_tests)
            if (test.testNumber == number)
                folder = test.evdataFolder;
        // Answers are used in the order they were pushed, so the one for the connection message
        // must go in before the one for the source dialog.
        if (!platform::net::IsConnected())
            m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // no connection to the web service
        // The folder is captured by value, and the checks inside end only this answer when they
        // fail, not Open itself.
        m_driver.Push([folder](ui::CModalRun& run) {
            ui::CDialog* source = run.GetDialog();
            ASSERT_NE(source, nullptr);
            ASSERT_EQ(source->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        ProcessEventsFor(150);
        // Nothing left in the queue shows that each expected dialog really appeared.
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    }

    QComboBox* PlotList() const
    {
        return qobject_cast<QComboBox*>(m_frame->GetDialogBar(0).GetDlgItem(IDC_PLOT_TYPE)->GetWidget());
    }
    // Chooses the entry of the plot list as the user does; the posted messages run.
    void Choose(int kind)
    {
        // Looks the entry up by its item data, the plot kind, so a test does not depend on
        // positions in the list. A kind missing from the catalogue fails with its number.
        QComboBox* box = PlotList();
        const int index = box->findData(kind);
        ASSERT_GE(index, 0) << kind;
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user, so
        // the signal is raised by hand to reach the frame's notification.
        Q_EMIT box->activated(index);
        ProcessEventsFor(100);
    }

    // The reference points into the live chart. Fetch it again after Choose, because some plot
    // kinds replace the chart with a new one.
    const chart::ChartModel& Model() const
    {
        const chart::CChart* c = chart::ChartFromHandle(m_view->GetChart());
        EXPECT_NE(c, nullptr);
        return c->GetModel();
    }

    // The index in the result is the band number, so the third value belongs to the animation bar
    // and the sixth to the sensor list.
    std::vector<bool> VisibleBands()
    {
        std::vector<bool> bands;
        for (int i = 0; i < m_frame->GetReBar().GetBandCount(); ++i)
            bands.push_back(m_frame->GetReBar().IsBandVisible(i));
        return bands;
    }

    static std::vector<yq::tools::SSampleTest>* s_tests;
    ui::CModalDriver m_driver;
    CMainFrame* m_frame{nullptr};
    CDremholtView* m_view{nullptr};
    CDremholtDoc* m_doc{nullptr};
};

std::vector<yq::tools::SSampleTest>* DremholtProgramTest::s_tests = nullptr;

TEST_F(DremholtProgramTest, StartsWithThePlotBarAloneAndTheAnimationTooltips)
{
    // Cancelled at the start: an empty frame titled "Dremholt" with bands 0 and 1.
    EXPECT_EQ(m_frame->GetWindowText(), "Dremholt");
    EXPECT_EQ(m_frame->GetReBar().GetBandCount(), 7);
    // The document is shared, so an earlier test may have loaded data already. The empty start is
    // checked only while the catalogue is still empty.
    if (m_doc->GetCatalogue().empty()) {
        EXPECT_THAT(VisibleBands(), ElementsAre(true, true, false, false, false, false, false));
        EXPECT_EQ(PlotList()->count(), 0);
        EXPECT_EQ(m_view->GetChart(), 0u);
    }
    // The animation bar as a plot with animation shows it: the AVI button has no handler and stays disabled.
    m_frame->SendMessage(WM_SHOW_BAND, kBandAnimation);
    // Command states are normally refreshed when the program is idle; the call forces that pass
    // before the button is examined.
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(m_frame->GetCommandAction(ID_ANIMATION_AVI)->isEnabled());
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-animation-bar");

    QToolBar* bar = m_frame->GetAnimationBar().GetHost();
    // Samples the first, a middle and the last row of the frame's tooltip table.
    const struct {
        int command;
        const char* text;
    } tips[] = {{ID_ANIMATION_BEGIN, "<ct=0x0000FF>Go To Biginning</ct>"},
                {ID_ANIMATION_RUN, "<ct=0x0000FF>Start/Stop Animation</ct>"},
                {ID_ANIMATION_AVI, "<ct=0x0000FF>Save Animation As AVI File</ct>"}};
    for (const auto& tip : tips) {
        SCOPED_TRACE(tip.command);
        QWidget* button = bar->widgetForAction(m_frame->GetCommandAction(tip.command));
        ASSERT_NE(button, nullptr);
        // Mapped to the bar's widget, the same coordinates in which the frame registered the
        // rectangles, so the middle of a button must hit its own tip.
        const QPoint middle = button->mapTo(m_frame->GetAnimationBar().GetWidget(), button->rect().center());
        EXPECT_EQ(m_frame->GetToolTip().GetToolText(&m_frame->GetAnimationBar(), {middle.x(), middle.y()}),
                  tip.text);
    }
    // Hides the band again because the following tests use the same frame and compare the visible
    // bands.
    m_frame->SendMessage(WM_HIDE_BAND, kBandAnimation);
}

TEST_F(DremholtProgramTest, EachForcePlotOfTheBarrierTestIsALineChartWithItsBars)
{
    Open(401);
    // The plot list is the catalogue, kinds as item data, the first plot chosen and drawn.
    QComboBox* list = PlotList();
    // An assertion, because the loop below indexes the catalogue with the positions of the list.
    ASSERT_EQ(list->count(), static_cast<int>(m_doc->GetCatalogue().size()));
    ASSERT_EQ(list->count(), 22);
    for (int i = 0; i < list->count(); ++i) {
        EXPECT_EQ(list->itemText(i).toStdString(), m_doc->GetCatalogue()[static_cast<std::size_t>(i)].m_text);
        EXPECT_EQ(list->itemData(i).toInt(), m_doc->GetCatalogue()[static_cast<std::size_t>(i)].m_kind);
    }
    EXPECT_EQ(list->currentData().toInt(), plotkind::kTotalForce);
    ASSERT_EQ(m_view->GetChartKind(), kLineChart);
    // Kept to tell a refilled chart from a new one: the same handle later means that the line
    // chart was reused.
    const chart::HCHART first = m_view->GetChart();
    {
        const chart::ChartModel& model = Model();
        EXPECT_EQ(model.title, "Barrier Force");
        EXPECT_EQ(model.subtitle, m_doc->GetPlot()->m_subtitle);
        ASSERT_EQ(model.series.size(), 1u);
        const auto& total = *m_doc->GetTestInfo()->m_barrier->GetTotalForce();
        // The sizes must agree before single samples are compared; index 10 then stands as a spot
        // check for the curve.
        ASSERT_EQ(model.series[0].y.size(), total.GetYData().size());
        EXPECT_DOUBLE_EQ(model.series[0].y[10], total.GetYData()[10]);
        EXPECT_EQ(model.series[0].lineType, 6); // thick lines by default
    }
    EXPECT_THAT(VisibleBands(), ElementsAre(true, true, false, false, false, false, false));
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-total-force");

    // Rows: four series, their legends; the chart is refilled, not made anew.
    Choose(plotkind::kRowForce);
    {
        const chart::ChartModel& model = Model();
        // The handle of the total force plot is still in use although the number of series changed
        // from one to four.
        EXPECT_EQ(m_view->GetChart(), first);
        ASSERT_EQ(model.series.size(), 4u);
        std::vector<std::string> labels;
        for (const auto& s : model.series)
            labels.push_back(s.label);
        // The labels must match the document's legends in order as well as in content.
        EXPECT_THAT(labels, ElementsAreArray(m_doc->GetLegends()));
        EXPECT_EQ(model.title, m_doc->GetPlot()->m_title);
    }
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-row-force");
    Choose(plotkind::kColForce);
    EXPECT_EQ(Model().series.size(), 9u);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-column-force");

    // A plot of chosen cells shows the load-cell bar and asks for the cells at once when none is chosen.
    m_doc->GetTestInfo()->m_barrier->GetSelectedCells().clear();
    // Queued before Choose because the dialog opens while Choose is still running events. With the
    // selection cleared above, the plot has to ask for cells.
    m_driver.Push([](ui::CModalRun& run) {
        ASSERT_NE(run.GetDialog(), nullptr);
        EXPECT_EQ(run.GetDialog()->GetTemplate().id, IDD_SELECT_LOAD_CELLS);
        auto* list = run.GetDialog()->GetDlgItemAs<ui::CListCtrl>(IDC_CELL_LIST);
        // Three clicks in one row of the list pick three cells, which is why the selection, the
        // plot series and the chart series all count three below.
        for (const int column : {3, 4, 5})
            ClickCell(*list, 2, column);
        ui::test::SavePicture(run.GetWindow(), "dremholt-select-load-cells");
        run.Press(ui::IDOK);
    });
    Choose(plotkind::kSelectForces);
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    // Band 4 is the load-cell bar; the accelerometer, sensor and time-span bars stay hidden for
    // this kind.
    EXPECT_THAT(VisibleBands(), ElementsAre(true, true, false, false, true, false, false));
    EXPECT_EQ(m_doc->GetTestInfo()->m_barrier->GetSelectedCells().size(), 3u);
    EXPECT_EQ(m_doc->GetPlotSeries().size(), 3u);
    EXPECT_EQ(Model().series.size(), 3u);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-selected-forces");

    // "Select Loadcells" opens the choice again; Cancel leaves the plot.
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    // Dialog bar 2 sits in band 4, since the dialog bars are numbered without the toolbars. The
    // click only posts a request to the view, so events must run before the result is checked.
    m_frame->GetDialogBar(2).GetDlgItemAs<ui::CButton>(IDC_SELECT_LOAD_CELLS)->Click();
    ProcessEventsFor(100);
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);

    Choose(plotkind::kGroupForce);
    EXPECT_FALSE(Model().series.empty());
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-group-force");

    // Back to the total force: the load-cell bar goes.
    Choose(plotkind::kTotalForce);
    EXPECT_THAT(VisibleBands(), ElementsAre(true, true, false, false, false, false, false));

    // Individual forces with no cell chosen compute nothing: the chart keeps the total force.
    m_doc->GetTestInfo()->m_barrier->GetSelectedCells().clear();
    // Cancelling leaves the selection empty, so the plot has no cells to work with.
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    Choose(plotkind::kSelectForces);
    EXPECT_EQ(m_view->GetChart(), first);
    ASSERT_EQ(Model().series.size(), 1u);
    // The label proves that the old content survived, not merely that the chart object did.
    EXPECT_EQ(Model().series[0].label, "Total Force");
}

TEST_F(DremholtProgramTest, LineTypesFollowTheLineStyle)
{
    // Twelve series pass the wrap: i = 7, 8 and 9 give 9, 10 and 11, and i = 10 starts again at 0.
    EXPECT_THAT(LineTypes(0, 12), ElementsAre(0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 0, 1));
    EXPECT_THAT(LineTypes(1, 3), ElementsAre(0, 0, 0));
    EXPECT_THAT(LineTypes(2, 2), ElementsAre(5, 5));
    EXPECT_THAT(LineTypes(3, 2), ElementsAre(6, 6));
    // No series gives an empty list, whatever the style.
    EXPECT_THAT(LineTypes(3, 0), IsEmpty());
}

TEST_F(DremholtProgramTest, ChartCommandsCopyPrintSaveAndEditTheLayout)
{
    Open(402);
    ASSERT_TRUE(chart::IsChart(m_view->GetChart()));
    // Refreshes the command states after loading, so that the checks below do not depend on an
    // idle pass having happened.
    m_frame->OnIdleUpdateCmdUI();
    for (const int id : {ui::ID_EDIT_COPY, ID_SAVE_GRAPH, ID_CUSTOMIZE_GRAPH, ID_EDIT_BARRIER_LAYOUT,
                         ID_UDS_SPECIFICATION_BUTTON, ID_TEST_SPECIFICATION_BUTTON}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(m_frame->GetCommandAction(id)->isEnabled());
    }

    // Copy puts the chart's picture on the clipboard.
    QApplication::clipboard()->clear();
    // The clipboard was emptied just before, so an image left by someone else cannot satisfy the
    // check.
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_EDIT_COPY));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());

    // Print goes through the print window into a PDF file.
    const fs::path pdf = Home().path / "chart.pdf";
    m_driver.Push([pdf](ui::CModalRun& run) {
        ASSERT_NE(run.GetDialog(), nullptr);
        run.GetDialog()->SetDlgItemText(ui::IDC_PRINT_PDFFILE, pdf.string());
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT));
    ASSERT_TRUE(fs::exists(pdf));
    // The size bound rejects a PDF file that was created but holds next to nothing.
    EXPECT_GT(fs::file_size(pdf), 1000u);

    // Save Graph: a chosen file is written; a cancel tells nothing; a file that cannot be written is a failure told.
    std::optional<fs::path> answer = Home().path / "graph.png";
    // The callback captures the answer by reference, so each later assignment changes what the
    // next save is told: a path is a chosen file, an empty value is a cancel.
    chart::SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&,
                                const std::string&) { return answer; },
                            nullptr});
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    EXPECT_FALSE(QImage(QString::fromStdString(answer->string())).isNull());
    answer.reset();
    // Counted before and after the cancelled save, so that a message box at this point is noticed
    // right here.
    const std::size_t unexpected = m_driver.GetUnexpectedRuns().size();
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    EXPECT_EQ(m_driver.GetUnexpectedRuns().size(), unexpected);
    // The parent folder does not exist, so opening the file for writing fails.
    answer = Home().path / "no-such-folder" / "graph.png";
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    // The message has two parts: the program's own sentence, then the path with the system's
    // reason on a second line.
    EXPECT_EQ(told, "Failure to save the graph.\nCannot write \"" + answer->string() + "\": No such file or directory");
    // Must happen before the test ends, because the installed callback refers to a local variable.
    chart::SetChartDialogs({});

    // Edit Barrier Layout: the barrier's values shown, the edited ones kept as a user layout.
    const auto& barrier = *m_doc->GetTestInfo()->m_barrier;
    m_driver.Push([&](ui::CModalRun& run) {
        // The current row count is compared before it is overwritten, which shows that the dialog
        // was filled from the barrier.
        ui::CDialog& d = *run.GetDialog();
        EXPECT_EQ(d.GetTemplate().id, IDD_BARRIER_LAYOUT);
        EXPECT_EQ(d.GetDlgItemText(IDC_ROWS), std::to_string(barrier.GetLayoutValues().rows));
        ui::test::SavePicture(run.GetWindow(), "dremholt-edit-barrier-layout");
        d.SetDlgItemText(IDC_ROWS, "5");
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_EDIT_BARRIER_LAYOUT));
    // The barrier is held by reference, so the value typed into the dialog is visible here without
    // fetching it again.
    EXPECT_EQ(barrier.GetLayoutValues().rows, 5);
    EXPECT_EQ(barrier.GetLayoutKind(), 13);
}

TEST_F(DremholtProgramTest, MotionStiffnessEnergyAndHeightPlotsOfTheBarrierTest)
{
    Open(401);
    // Velocity: the accelerometer and time-span bars, the momentum curve first.
    Choose(plotkind::kVelocity);
    // Bands 3 and 6 come on together for the velocity plot; the load-cell and sensor bands stay
    // off.
    EXPECT_THAT(VisibleBands(), ElementsAre(true, true, false, true, false, false, true));
    ASSERT_FALSE(Model().series.empty());
    EXPECT_EQ(Model().series[0].label, "Momentum");
    EXPECT_EQ(Model().title, "Velocity");
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-velocity");
    Choose(plotkind::kAcceleration);
    // One series per accelerometer, without the momentum curve that leads the velocity plot.
    EXPECT_EQ(Model().series.size(), m_doc->GetTestInfo()->m_accelerometers.size());
    Choose(plotkind::kDisplacement);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-displacement");

    // Force against displacement: the sensor list fills, chooses its first entry and the plot follows it.
    Choose(plotkind::kForceDeflection);
    // Dialog bar 3 is the sensor bar, shown in band 5.
    auto* sensors = qobject_cast<QComboBox*>(m_frame->GetDialogBar(3).GetDlgItem(IDC_DISPLACEMENT_SENSOR)->GetWidget());
    // Asserted because entry 0 is read next.
    ASSERT_GT(sensors->count(), 0);
    EXPECT_THAT(VisibleBands(), ElementsAre(true, true, false, false, false, true, false));
    const auto& first = *m_doc->GetTestInfo()->m_accelerometers.front()->m_record;
    EXPECT_EQ(sensors->itemText(0).toStdString(), first.GetSENATT() + " - " + std::to_string(first.GetCURNO()));
    // Closes the circle between frame and view: the frame fills the list and posts the selected
    // entry's curve number, and the document then holds that number.
    EXPECT_EQ(m_doc->GetTestInfo()->m_displacementSensor, first.GetCURNO());
    EXPECT_EQ(Model().series.size(), 1u);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-force-deflection");

    // The initial stiffness with its fitted line as a marker segment.
    Choose(plotkind::kInitialStiffness);
    // Only the beginning is compared, because the title goes on with the computed value.
    EXPECT_THAT(Model().title, testing::StartsWith("Initial Stiffness = "));
    EXPECT_EQ(Model().segments.size(), 1u);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-initial-stiffness");
    Choose(plotkind::kEnergy);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-energy");

    // The heights of force of a barrier with Y-moment cells, the average as a line across the span.
    Choose(plotkind::kMomAhof);
    EXPECT_EQ(Model().series.size(), 2u);
    // Two curves and one segment: the average is drawn as a marker line and does not count as a
    // series.
    EXPECT_EQ(Model().segments.size(), 1u);
    EXPECT_THAT(Model().subtitle, testing::HasSubstr(", AHOF = "));
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-moment-ahof");
    Choose(plotkind::kMomAhofDisp);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-moment-ahof-displacement");
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty());
}

// Calls two free functions directly, so it needs neither the fixture nor a running program.
TEST(DremholtLevels, StepCountAndColoursByTheLargestMagnitude)
{
    struct SCase {
        double zMin, zMax, step;
        int count;
    };
    // Worked cases: 0 to 3 has step 1 / 8 = 0.125 and 3 / 0.125 + 1 = 25 levels. For -1 to 0.5 the
    // magnitude 1 counts, with step 1 / 40 and 41 levels. A maximum of 0.05 with step 0.025 would
    // give 3 levels and is raised to 4.
    for (const SCase& c : {SCase{0, 3, 0.125, 25}, SCase{-1, 0.5, 0.025, 41}, SCase{0, 7, 0.25, 29},
                           SCase{0, 600000, 25000, 25}, SCase{0, 0.05, 0.025, 4}, SCase{0, 0, 1.0, 1}}) {
        const SLevels levels = ComputeLevels(c.zMin, c.zMax);
        EXPECT_DOUBLE_EQ(levels.step, c.step) << c.zMax;
        EXPECT_EQ(levels.count, c.count) << c.zMax;
    }
    // Blue at the bottom, green in the middle, red at the top; the first and the last two have no green.
    const auto colours = LevelColours(25);
    ASSERT_EQ(colours.size(), 25u);
    // The low byte is red, the next green and the third blue, the reverse of the usual web
    // notation.
    const auto red = [](chart::COLORREF c) { return static_cast<int>(c & 0xFF); };
    const auto green = [](chart::COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); };
    const auto blue = [](chart::COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); };
    EXPECT_GT(blue(colours.front()), red(colours.front()));
    EXPECT_GT(red(colours.back()), blue(colours.back()));
    EXPECT_EQ(green(colours[0]), 0);
    EXPECT_EQ(green(colours[23]), 0);
    // Index 12 is the exact middle of 25 levels, where green reaches its peak of 240.
    EXPECT_EQ(green(colours[12]), 240);
    // Three levels or fewer still give a ramp of four (the rule divides by n - 3).
    EXPECT_EQ(LevelColours(3).size(), 4u);
    EXPECT_EQ(LevelColours(1).size(), 4u);
}

TEST_F(DremholtProgramTest, TheFaceChartsOfTheBarrierTest)
{
    Open(401);
    // Taken from the barrier rather than written as numbers, so the grid checks below follow the
    // sample's layout.
    const int rows = m_doc->GetTestInfo()->m_barrier->GetRowCount();
    const int columns = m_doc->GetTestInfo()->m_barrier->GetColumnCount();
    // 3-D bars of the impulse: one row of bars per barrier row, no animation bar.
    Choose(plotkind::kBarImpulse);
    EXPECT_EQ(m_view->GetChartKind(), kBar3DChart);
    // An assertion, since the optional scene is dereferenced right after it.
    ASSERT_TRUE(Model().scene.has_value());
    EXPECT_EQ(Model().scene->kind, chart::Scene3D::Kind::Bars);
    EXPECT_EQ(Model().scene->grid.rows, rows);
    EXPECT_EQ(Model().scene->grid.columns, columns);
    EXPECT_EQ(Model().scene->angle, 135);
    EXPECT_EQ(Model().title, "Impulse");
    // The impulse is one value per cell over the whole event, so there are no frames to step
    // through.
    EXPECT_FALSE(VisibleBands()[2]);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-bar-impulse");

    // The contour of the impulse: made anew, with the average height red first and the cell edges after it.
    Choose(plotkind::kContourImpulse);
    EXPECT_EQ(m_view->GetChartKind(), kStillContourChart);
    ASSERT_TRUE(Model().contour.has_value());
    EXPECT_EQ(Model().contour->rows, rows);
    EXPECT_THAT(Model().title, testing::StartsWith("Impulse, computed from "));
    const auto& plot = *m_doc->GetPlot();
    // One line for the average height plus rows + 1 cell edges: a face of four rows has five edges
    // and so six lines.
    ASSERT_EQ(plot.GetHorizontalLineCount(), rows + 2);
    EXPECT_FALSE(Model().contourLevels.levels.empty());
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-contour-impulse");
    Choose(plotkind::kContourPeak);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-contour-peak");

    // A still surface: 60 levels.
    Choose(plotkind::kSurfacePeakForce);
    // The kind of scene is checked as well as the view's chart kind, because bars and surfaces are
    // both kept as a 3-D scene in the model.
    EXPECT_EQ(m_view->GetChartKind(), kSurfaceChart);
    ASSERT_TRUE(Model().scene.has_value());
    EXPECT_EQ(Model().scene->kind, chart::Scene3D::Kind::Surface);
    EXPECT_EQ(Model().title, "Barrier Force");
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-surface-peak");
    Choose(plotkind::kSurfaceImpulse);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-surface-impulse");
    Choose(plotkind::kBarPeakForce);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-bar-peak");
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty());
}

TEST_F(DremholtProgramTest, TheAnimatedChartsStepThroughTheFrames)
{
    Open(401);
    // The same object the view steps through, held by reference, so its indices can be read after
    // each command.
    CAnimate& animate = m_doc->GetTestInfo()->m_animate;
    const auto& total = *m_doc->GetTestInfo()->m_barrier->GetTotalForce();
    // Builds the expected title from the frame that is current when it is called. Times are stored
    // in seconds: 0.0125 becomes "12.5 ms".
    const auto title = [&](const char* plotTitle) {
        char text[96];
        std::snprintf(text, sizeof text, "%s - %.1f ms", plotTitle,
                      total.GetXData()[static_cast<std::size_t>(animate.m_currentIndex)] * 1000.0);
        return std::string(text);
    };
    Choose(plotkind::kBarForce);
    EXPECT_TRUE(VisibleBands()[2]);
    EXPECT_EQ(m_view->GetChartKind(), kBar3DChart);
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_END));
    // End goes to the stop index itself, unlike the step backwards over the start further down.
    EXPECT_EQ(animate.m_currentIndex, animate.m_stopIndex);
    EXPECT_EQ(Model().title, title("Barrier Force"));
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_BEGIN));
    // Moves away from the first frame, so that the scale check and the picture are taken in the
    // course of the event.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_NEXT));
    // The maximum is taken over the whole animation; a scale fitted to each frame would hide how
    // the force grows and falls.
    EXPECT_EQ(Model().scene->yRange.max, animate.m_maxForceMagnitude) << "the same scale in every frame";
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-bar-force");
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_BEGIN));
    EXPECT_EQ(animate.m_currentIndex, animate.m_startIndex);
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_NEXT));
    EXPECT_EQ(animate.m_currentIndex, animate.m_startIndex + animate.m_step);
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_PREVIOUS));
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_PREVIOUS));
    // The first Previous returns to the start, the second wraps round to the end and lands one
    // before the stop index.
    EXPECT_EQ(animate.m_currentIndex, animate.m_stopIndex - 1);

    // The animated contour is made once and refilled by the timer's frames.
    Choose(plotkind::kContourForce);
    EXPECT_EQ(m_view->GetChartKind(), kAnimatedContourChart);
    // Kept for the comparison after the animation has run: frames must refill this chart, not
    // create another.
    const chart::HCHART contour = m_view->GetChart();
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_BEGIN));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_NEXT));
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-contour-force");
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_BEGIN));
    // The waiting time below depends on this value: 400 ms leave room for about five ticks of 75
    // ms.
    ASSERT_EQ(animate.m_timerInterval, 75);
    // Start/Stop clicked on its toolbar button: the button is ticked while the animation runs.
    ASSERT_TRUE(ui::test::ClickToolbarButton(*m_frame, ID_ANIMATION_RUN));
    EXPECT_TRUE(m_view->IsAnimationRunning());
    // Asks for the command's state directly, the way an update pass does, before looking at the
    // toolbar button itself.
    ui::CCmdUI state(ID_ANIMATION_RUN);
    m_frame->OnCmdMsg(ID_ANIMATION_RUN, ui::CmdMsg::Update, &state);
    EXPECT_EQ(state.m_check, 1);
    EXPECT_TRUE(ui::test::ToolbarButton(*m_frame, ID_ANIMATION_RUN)->isChecked());
    ProcessEventsFor(400);
    // Only a lower bound is checked, because the number of ticks depends on how busy the machine
    // is.
    EXPECT_GT(animate.m_currentIndex, animate.m_startIndex) << "the timer moved the frame";
    EXPECT_EQ(Model().title, title("Barrier Force"));
    EXPECT_EQ(m_view->GetChart(), contour);
    ASSERT_TRUE(ui::test::ClickToolbarButton(*m_frame, ID_ANIMATION_RUN));
    EXPECT_FALSE(m_view->IsAnimationRunning());
    EXPECT_FALSE(ui::test::ToolbarButton(*m_frame, ID_ANIMATION_RUN)->isChecked());
    const int stopped = animate.m_currentIndex;
    // More than two timer intervals pass, so a timer that was still alive would have moved the
    // frame.
    ProcessEventsFor(200);
    EXPECT_EQ(animate.m_currentIndex, stopped);

    // A surface of the instant; choosing a plot stops a running animation.
    Choose(plotkind::kSurfaceForce);
    EXPECT_EQ(m_view->GetChartKind(), kSurfaceChart);
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_BEGIN));
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_NEXT));
    ui::test::SavePicture(m_frame->GetFrameWindow(), "dremholt-surface-force");
    // Left running on purpose: the plot chosen next must end it.
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_RUN));
    Choose(plotkind::kTotalForce);
    EXPECT_FALSE(m_view->IsAnimationRunning());
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty());
}

TEST_F(DremholtProgramTest, TheMovieWritesOneBitmapPerFrameAndStopsAtAFileItCannotWrite)
{
    Open(401);
    Choose(plotkind::kBarForce);
    CAnimate& animate = m_doc->GetTestInfo()->m_animate;
    platform::test::STempDir dir{"dremholt-movie"};
    // Queues the answer to the file dialog, so it has to be called before the movie command. The
    // name is captured as a pointer, which is fine for the string literals passed here.
    const auto chooseFile = [&](const char* name) {
        m_driver.Push([&dir, name](ui::CModalRun& run) {
            ASSERT_NE(run.GetDialog(), nullptr);
            EXPECT_EQ(run.GetCaption(), "Enter Base Filename for Image Sequence");
            run.GetDialog()->SetDlgItemText(ui::IDC_FILE_NAME, (dir.path / name).string());
            run.Press(ui::IDOK);
        });
    };
    chooseFile("movie.bmp");
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_MOVIE));
    // Also makes sure that the loop below checks more than one file.
    ASSERT_GT(animate.m_frameCount, 1);
    // The frame number is put between base name and extension with three digits, starting at zero:
    // movie.bmp becomes movie000.bmp, movie001.bmp and so on.
    for (int i = 0; i < animate.m_frameCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "movie%.3d.bmp", i);
        ASSERT_TRUE(fs::exists(dir.path / name)) << name;
    }
    char past[32];
    std::snprintf(past, sizeof past, "movie%.3d.bmp", animate.m_frameCount);
    // The first number after the last frame must not exist, which shows that no extra frame was
    // written.
    EXPECT_FALSE(fs::exists(dir.path / past));
    const QImage first(QString::fromStdString((dir.path / "movie000.bmp").string()));
    EXPECT_EQ(first.size(), QSize(640, 480));
    // The frames differ: the force moves over the face.
    const QImage middle(QString::fromStdString((dir.path / "movie005.bmp").string()));
    EXPECT_NE(first, middle);

    // A frame whose file cannot be written is told and ends the sequence.
    fs::create_directory(dir.path / "stuck001.bmp");
    // A folder already occupies the name of the second frame, so frame 0 is written and frame 1
    // fails.
    chooseFile("stuck.bmp");
    std::string message;
    // Pushed after the answer for the file dialog, because the failure message comes second.
    m_driver.Push([&message](ui::CModalRun& run) {
        message = run.GetText();
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_MOVIE));
    const std::string stuck = (dir.path / "stuck001.bmp").string();
    EXPECT_EQ(message,
              "Failure to write the image file: " + stuck + "\nCannot replace \"" + stuck + "\": Is a directory");
    EXPECT_TRUE(fs::exists(dir.path / "stuck000.bmp"));
    // Together with the file of frame 0, this shows that the sequence ended at the failure and did
    // not skip over it.
    EXPECT_FALSE(fs::exists(dir.path / "stuck002.bmp"));

    // A base name typed in the program's code page is told as typed.
    fs::create_directory(dir.path / "r\xc3\xa9sum\xc3\xa9" "000.bmp");
    // The typed name holds the single byte E9, while the folder made above has the same letter as
    // the UTF-8 bytes C3 A9. The collision at frame 0 happens only if the program converts the
    // name for the file system. The literals are split before the digits, because a hex escape
    // would otherwise swallow them.
    chooseFile("r\xe9sum\xe9.bmp");
    m_driver.Push([&message](ui::CModalRun& run) {
        message = run.GetText();
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANIMATION_MOVIE));
    const std::string typed = (dir.path / "r\xe9sum\xe9" "000.bmp").string();
    // The message must repeat the single-byte spelling, not the converted one used on disk.
    EXPECT_EQ(message,
              "Failure to write the image file: " + typed + "\nCannot replace \"" + typed + "\": Is a directory");
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty());
}

TEST_F(DremholtProgramTest, SaveAsciiAndSaveUdsWriteThePlottedSeries)
{
    Open(401);
    Choose(plotkind::kRowForce);
    const PlotSeries& series = m_doc->GetPlotSeries();
    // At least three are needed further down: the second UDS question is cancelled, and one after
    // it must still be asked.
    ASSERT_GE(series.size(), 3u);
    platform::test::STempDir dir{"dremholt-save"};
    // The title is copied into the answer, which runs only when the folder dialog opens; the check
    // on it tells the two save commands apart.
    const auto chooseFolder = [&](const std::string& title) {
        m_driver.Push([&dir, title](ui::CModalRun& run) {
            auto* chooser = dynamic_cast<ui::CFolderDialog*>(run.GetDialog());
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->GetDlgItemText(ui::IDC_FOLDER_TITLE), title);
            chooser->SetSelection(dir.path);
            run.Press(ui::IDOK);
        });
    };
    ui::CCmdUI save(ID_SAVE_ASCII);
    m_frame->OnCmdMsg(ID_SAVE_ASCII, ui::CmdMsg::Update, &save);
    // The value is optional, so this also shows that a handler set the state and did not merely
    // leave it alone.
    EXPECT_EQ(save.m_enabled, std::optional<bool>(true));

    // ASCII: the test's letter and number, the series numbered from 001, "%.6f\t%.6f" lines ended by CR LF.
    chooseFolder("Select a Folder: To Save ASCII Data - EV5 Format");
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_ASCII));
    for (std::size_t i = 0; i < series.size(); ++i) {
        char name[32];
        // The extension is the series number, not a file type: the first series goes to
        // v00401.001.
        std::snprintf(name, sizeof name, "v00401.%03zu", i + 1);
        // Opened in binary mode so that the CR LF line ends are compared byte for byte.
        std::ifstream file(dir.path / name, std::ios::binary);
        ASSERT_TRUE(file) << name;
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto& x = series[i]->GetXData();
        const auto& y = series[i]->GetYData();
        std::string expected;
        for (std::size_t k = 0; k < y.size(); ++k) {
            char line[96];
            std::snprintf(line, sizeof line, "%.6f\t%.6f\r\n", x[k], y[k]);
            expected += line;
        }
        // The whole file is compared, so a missing last line or an additional header would be
        // found as well.
        EXPECT_EQ(text, expected) << name;
    }

    // UDS: one question per series with its legend; Cancel skips the second only.
    chooseFolder("Select a Folder: To Save UDS Data");
    std::vector<std::string> questions;
    // One answer per series, queued in series order; the index is captured by value because the
    // answers run after the loop has finished.
    for (std::size_t i = 0; i < series.size(); ++i)
        m_driver.Push([&questions, i](ui::CModalRun& run) {
            ASSERT_NE(run.GetDialog(), nullptr);
            questions.push_back(run.GetDialog()->GetDlgItemText(yqres::IDC_QUESTION_TEXT));
            // The question is recorded before the cancel, so the count below includes the skipped
            // series.
            if (i == 1) {
                run.Press(ui::IDCANCEL);
                return;
            }
            run.GetDialog()->SetDlgItemText(yqres::IDC_QUESTION_ANSWER, "row" + std::to_string(i + 1) + ".uds");
            run.Press(ui::IDOK);
        });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_UDS));
    // As many questions as series shows that the cancel did not end the command.
    ASSERT_EQ(questions.size(), series.size());
    EXPECT_EQ(questions[0], "Please enter a file name for the signal labeled: \"" + m_doc->GetLegends()[0] + "\"");
    EXPECT_FALSE(fs::exists(dir.path / "row2.uds"));
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (i == 1)
            continue;
        // Reads the file back through the library's own reader, so the test does not depend on the
        // byte layout.
        yq::CUDSFile uds;
        uds.Read((dir.path / ("row" + std::to_string(i + 1) + ".uds")).string());
        yq::CNSignal back;
        back.SetFromUDSFile(uds);
        ASSERT_EQ(back.GetYData().size(), series[i]->GetYData().size()) << i;
        // The tolerance is a thousandth of the value plus 0.001, so that samples near zero have
        // some room too: 50000 may differ by 50.001.
        EXPECT_NEAR(back.GetYData()[10], series[i]->GetYData()[10], 1e-3 * std::fabs(series[i]->GetYData()[10]) + 1e-3);
    }
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty());
}

TEST_F(DremholtProgramTest, UsageIsTrackedWhenAFrameClosesOnADataEntryWorkstation)
{
    // Frames of a template of their own, in a working folder with and without the marker.
    const fs::path before = fs::current_path();
    fs::create_directories(Home().path / "work");
    // The marker is looked for in the working folder, so the test moves to a folder of its own.
    fs::current_path(Home().path / "work");
    // Uses a separate template, so that a second frame is opened and closed while the program's
    // main window stays for the other tests.
    const auto closeNewFrame = [] {
        ui::CSingleDocTemplate other(IDR_MAINFRAME, ui::RuntimeClass<CDremholtDoc>(), ui::RuntimeClass<CMainFrame>(),
                                     ui::RuntimeClass<CDremholtView>());
        ui::CDocument* document = other.OpenDocumentFile({});
        EXPECT_NE(document, nullptr);
        auto* frame = document != nullptr ? dynamic_cast<CMainFrame*>(document->GetFrames().front()) : nullptr;
        EXPECT_NE(frame, nullptr);
        if (frame == nullptr)
            return false;
        // Sent rather than posted: the close has been handled when the call returns, and the flag
        // can be read at once.
        frame->SendMessage(ui::WM_CLOSE);
        return frame->WasUsageTracked();
    };
    EXPECT_TRUE(yqres::IsDataEntryMarkerMissing());
    // Without the marker the frame closes as usual, but nothing is tracked.
    EXPECT_FALSE(closeNewFrame());
    // The temporary stream is closed at the end of the statement, so the empty file exists before
    // the next frame closes. Its presence is enough; no content is written.
    std::ofstream(Home().path / "work" / yqres::kDataEntryMarker) << "";
    EXPECT_TRUE(closeNewFrame());
    fs::remove(Home().path / "work" / yqres::kDataEntryMarker);
    // Lets what the closed frames left in the event queue run before the test ends.
    ProcessEventsFor(50);
    // The working folder belongs to the whole process, so it is put back for the tests that
    // follow.
    fs::current_path(before);
}

} // namespace

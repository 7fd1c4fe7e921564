// Jervaine's frame, document, view and results dialog on the sample archive's ankle tests through the file source:
// the plots and their bars, re-evaluation, copies, the results dialog, saves and failures.
#include "DB APP/Jervaine/app/JervaineApp.h"
#include "DB APP/Jervaine/app/MainFrm.h"
#include "DB APP/Jervaine/evaluation/AnklePlots.h"
#include "DB APP/Jervaine/evaluation/tests/AnkleTestData.h"
#include "DB APP/Jervaine/ui/AnkleResults.h"
#include "DB APP/Jervaine/ui/JervaineDoc.h"
#include "DB APP/Jervaine/ui/JervaineView.h"
#include "DB APP/Jervaine/ui/Resource.h"

#include "platform/chart/ChartApi.h"
#include "platform/net/Connection.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/common/Resource.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>

#include <cmath>
#include <fstream>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
namespace chart = platform::chart;
using namespace jervaine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using S = YqAutoJervaine;

// Takes the first entry with this number. A number that isn't in the list gives an empty path,
// which Open() would then type into the source dialog as an empty folder.
fs::path SampleFolder(int number, const std::vector<yq::tools::SSampleTest>& tests = jervaine::test::AnkleTests())
{
    for (const auto& t : tests)
        if (t.testNumber == number)
            return t.evdataFolder;
    return {};
}

// Runs the program's own template, document, frame and view in a temporary home folder, with modal
// dialogs answered by hooks. A test usually goes Open(), Choose(), then looks at Model() or the
// document. m_doc and m_frame are plain pointers obtained through m_template, so they must not be
// used once TearDown() has reset it.
class JervaineProgramTest : public testing::Test {
protected:
    // The order matters. The XDG variables are set before this test's first Application() call so
    // that the profile entries land in the temporary folder and not in the user's own settings,
    // and the entries are written before the document opens.
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        ui::test::Application();
        AddJervaineResources();
        ui::test::Application().GetProfile().WriteProfileString("Settings", "Selection", "SS_FILE");
        ui::test::Application().GetProfile().WriteProfileString("Settings", "Database", "vehdb");
        // Asked once per test. Open() needs the answer to know whether the message about the
        // missing connection will come before the source selection.
        m_internet = platform::net::IsConnected();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CJervaineDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CJervaineView>());
        // Opened with an empty path, so the document holds no test yet. The tests of disabled
        // commands rely on this state before they call Open().
        m_doc = dynamic_cast<CJervaineDoc*>(m_template->OpenDocumentFile({}));
        // A fatal failure in SetUp() keeps the test body from running, so the tests can use m_doc
        // and m_frame without checking them again.
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        m_frame->GetFrameWindow()->resize(1200, 820);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The main window pointer is cleared as well, so that the application, which lives on into
        // the next test, does not keep naming this test's frame.
        m_template.reset();
        ui::test::Application().m_pMainWnd = nullptr;
    }

    // File Open through the source selection on the test's folder; the message
    // boxes and dialogs that follow are answered by the hooks pushed before.
    void Open(int number, const std::vector<yq::tools::SSampleTest>& tests = jervaine::test::AnkleTests())
    {
        // Hooks are queued in the order in which the dialogs appear, so the answer to the
        // connection message has to be pushed before the one for the source selection.
        if (!m_internet)
            m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // no connection to the web service
        const fs::path folder = SampleFolder(number, tests);
        // The hook runs later, inside ExecuteCommand(). An ASSERT in it leaves only the hook and
        // not the test around it.
        m_driver.Push([folder](ui::CModalRun& run) {
            ui::CDialog* source = run.GetDialog();
            ASSERT_NE(source, nullptr);
            // Makes sure that the hook has met the source selection. If another dialog came first,
            // the steps below would look for controls that it does not have.
            ASSERT_EQ(source->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
            run.Press(ui::IDOK);
        });
        // An ASSERT here returns from Open() alone and the calling test goes on. That is why the
        // tests assert Model() themselves before they read from it.
        ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        Settle();
        // The two checks complement each other: nothing pending means that each expected dialog
        // came, and no unexpected run means that no further one did. With a connection one hook is
        // used up here, without one two.
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    }
    // The posted refills done.
    static void Settle()
    {
        // One round may not be enough, because handling a posted message can post another. The
        // fixed number of rounds keeps the wait bounded.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    ui::CComboBox* Combo(int id) { return m_frame->GetSelectionBar().GetDlgItemAs<ui::CComboBox>(id); }
    std::vector<std::string> Entries(int id)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < Combo(id)->GetCount(); ++i)
            entries.push_back(Combo(id)->GetLBText(i));
        return entries;
    }
    // A list without a selection gives an empty text instead of asking for entry -1.
    std::string Selected(int id) { return Combo(id)->GetCurSel() < 0 ? "" : Combo(id)->GetLBText(Combo(id)->GetCurSel()); }
    // The user picks the entry: the list's own selection signal reaches the frame.
    void Choose(int id, const std::string& text)
    {
        // The match must be exact: a search by beginning could take "11" for "1". An entry that is
        // missing fails here with its text and leaves only Choose().
        const int index = Combo(id)->FindStringExact(-1, text);
        ASSERT_GE(index, 0) << text;
        auto* box = qobject_cast<QComboBox*>(Combo(id)->GetWidget());
        // Qt sends activated() only for a user's choice and not for setCurrentIndex(), so the
        // signal is emitted by hand after the index is set. This also works when the entry was
        // already selected.
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
        Settle();
    }
    // Looks the chart up by its handle at each call, because a new choice may replace the chart.
    // Null means that the document has no chart now. Don't keep the pointer across a Choose() or a
    // click.
    const chart::ChartModel* Model()
    {
        chart::CChart* c = chart::ChartFromHandle(m_doc->m_hChart);
        return c != nullptr ? &c->GetModel() : nullptr;
    }
    void Picture(const std::string& name)
    {
        // The test has no idle loop of its own, so the command states are updated by hand;
        // otherwise the picture could show buttons in the state they had earlier.
        m_frame->OnIdleUpdateCmdUI();
        Settle();
        ui::test::SavePicture(m_frame->GetFrameWindow(), name);
    }

    // Whether the view shows text of its own: dark pixels where no chart covers it.
    bool ViewHasText()
    {
        Settle();
        QWidget* view = m_frame->GetActiveView()->GetWidget();
        // A chart draws dark labels and lines of its own, which the pixel search below would take
        // for the view's text.
        if (chart::IsChart(m_doc->m_hChart))
            return false;
        const QImage shown = view->grab().toImage();
        // qGray runs from 0 for black to 255 for white, so black text counts and a light
        // background does not. The search ends at the first dark pixel, and only an empty view is
        // scanned to its end.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 128)
                    return true;
        return false;
    }

    // Pictures of the main window as it fills a laptop's 1366 x 768 screen and a 1920 x 1080 one.
    void Pictures(const std::string& name)
    {
        // The callback repeats the preparation of Picture(), so the command states and the layout
        // are up to date for these pictures too.
        ui::test::SaveScreenSizePictures(m_frame->GetFrameWindow(), name, [this] {
            m_frame->OnIdleUpdateCmdUI();
            Settle();
        });
    }

    // Declared first and therefore destroyed last, so the folder outlasts the other members that
    // may still use files in it.
    platform::test::STempDir m_home{"jervaine-program"};
    ui::CModalDriver m_driver;
    bool m_internet{true};
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CJervaineDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
};

// Follows one session on a test with both feet: the first plot, a time history with its axes
// switched off one by one, a change of occupant and the two copies. The steps build on each other,
// so a step moved or removed changes what the later ones start from.
TEST_F(JervaineProgramTest, ATHORTestOpensOnTheLeftAndRightPlotAndItsBarsChooseAgain)
{
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_ANGLE_RESULTS)) << "disabled before a test";
    Open(104);
    EXPECT_EQ(m_doc->GetPlotKind(), kLeftRight);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->title, "Left and Right Jervaine");
    // Each foot adds two cross curves, so both feet give four. Test 105, which has one foot, gives
    // two.
    ASSERT_EQ(Model()->series.size(), 4u);
    EXPECT_EQ(Model()->series[1].colour, 0xC6C600u);
    // A cross curve plots one rotation against another: its horizontal values are the measured
    // values of the left X signal, not its times.
    EXPECT_EQ(Model()->series[0].x, m_doc->GetSignal(S::kLeftX)->GetYData());
    EXPECT_EQ(Model()->markers.size(), 12u);
    // Marker 6 opens the second half of the twelve and belongs to the second axis, since axes
    // count from 0.
    EXPECT_EQ(Model()->markers[6].axis, 1);
    EXPECT_EQ(Model()->axes.size(), 2u);
    EXPECT_EQ(Model()->axes[1].label, "Dorsiflexion (Y Axis)");
    EXPECT_EQ(Model()->lines.size(), 4u);
    EXPECT_EQ(Selected(IDC_PLOT_TYPE), "Left - Right Ankle Plot");
    EXPECT_EQ(Entries(IDC_PLOT_TYPE).size(), 6u);
    EXPECT_THAT(Entries(IDC_VEHICLE), ElementsAre("1"));
    EXPECT_THAT(Entries(IDC_OCCUPANT), ElementsAre("01", "03"));
    EXPECT_EQ(Selected(IDC_OCCUPANT), "01");
    EXPECT_FALSE(m_frame->GetReBar().IsBandVisible(2)) << "the axis bar shows for time histories only";
    EXPECT_EQ(m_frame->GetToolTip().GetToolText(m_frame->GetSelectionBar().GetDlgItem(IDC_PLOT_TYPE)),
              "<ct=0x0000FF>Plot Types</ct>");
    Picture("jervaine-left-right");
    Pictures("jervaine-left-right");

    // A time history: the axis bar with all boxes checked; a cleared box drops its curve.
    Choose(IDC_PLOT_TYPE, "Left Ankle - Time History");
    EXPECT_EQ(m_doc->GetPlotKind(), kLeftTimeHistory);
    EXPECT_TRUE(m_frame->GetReBar().IsBandVisible(2));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->series.size(), 3u);
    EXPECT_EQ(Model()->series[1].label, "Dorsiflexion (Y-Axis)");
    // This dummy has limits, and the first line stands at 35 degrees. Dummies without limits get
    // no lines, which a later test checks.
    EXPECT_EQ(Model()->lines[0].position, 35.0);
    Picture("jervaine-left-time-history");
    auto* yBox = m_frame->GetAxisBar().GetDlgItemAs<ui::CButton>(IDC_AXIS_Y);
    EXPECT_EQ(yBox->GetCheck(), ui::BST_CHECKED);
    // One box serves both feet. Clearing Y hides the left and the right Y curve although only the
    // left foot is plotted, and the visible plot goes from three curves to two.
    yBox->Click();
    Settle();
    EXPECT_FALSE(m_doc->GetShow(S::kLeftY));
    EXPECT_FALSE(m_doc->GetShow(S::kRightY));
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->series.size(), 2u);
    // With Y already cleared, these two clicks take away the last curves, which leads to the state
    // without a chart.
    for (const int box : {IDC_AXIS_X, IDC_AXIS_Z})
        m_frame->GetAxisBar().GetDlgItemAs<ui::CButton>(box)->Click();
    Settle();
    EXPECT_EQ(m_doc->m_hChart, 0u) << "no axis shown, no chart";
    EXPECT_TRUE(ViewHasText()) << "the view says that no axis is checked";
    Picture("jervaine-no-axis-checked");
    // Copying needs a plot, so the command is refused while no axis is shown.
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_COPY_DATA));

    // Another occupant is evaluated at once and shown on the left and right plot.
    Choose(IDC_OCCUPANT, "03");
    // The choice starts from a time history with its three axes cleared. The new occupant still
    // gets a drawn left and right plot, so the earlier plot type and the cleared boxes do not
    // carry over to it.
    EXPECT_EQ(m_doc->GetOccupantLocation(), "03");
    EXPECT_EQ(m_doc->GetPlotKind(), kLeftRight);
    EXPECT_EQ(Selected(IDC_PLOT_TYPE), "Left - Right Ankle Plot");
    EXPECT_EQ(Selected(IDC_OCCUPANT), "03");
    EXPECT_FALSE(m_frame->GetReBar().IsBandVisible(2));
    ASSERT_NE(Model(), nullptr);
    EXPECT_THAT(Model()->subtitle, HasSubstr("Occupant Location: 03 - Vehicle Number: 1"));

    // Copies: the plotted data as text, the plot as a picture.
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_COPY_DATA));
    EXPECT_EQ(ui::GetClipboardText(), PlotDataText(*m_doc, kLeftRight));
    // The heading row spans six columns: "Right Ankle" stands over the first, three tabs lead to
    // "Left Ankle" over the fourth, and two more tabs reach the sixth.
    EXPECT_THAT(ui::GetClipboardText(), StartsWith("Right Ankle\t\t\tLeft Ankle\t\t\n"));
    // The copied text is removed first, so an image found afterwards can only come from the plot
    // copy.
    QApplication::clipboard()->clear();
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_COPY_PLOT));
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
}

// The checks run in the hook while the dialog is open, and ExecuteCommand() returns after it has
// closed. The locals captured by reference are therefore still alive when the hook uses them.
TEST_F(JervaineProgramTest, TheResultsDialogShowsAndCopiesThePeaks)
{
    Open(104);
    // The expected texts are taken from the document's own rotation, so the test checks how the
    // dialog shows the peaks and not how they are computed. The reference relies on no evaluation
    // taking place in between.
    const YqJervaine& rightY = *m_doc->GetRotation(S::kRightY);
    std::string copied;
    m_driver.Push([&](ui::CModalRun& run) {
        auto* dialog = dynamic_cast<CAnkleResults*>(run.GetDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(run.GetCaption(), "Ankle Results");
        EXPECT_EQ(dialog->GetDlgItem(IDC_TEST_NUMBER)->GetWindowText(), "104");
        EXPECT_EQ(dialog->GetDlgItem(IDC_REFERENCE)->GetWindowText(), "ZR-23-104");
        EXPECT_EQ(dialog->GetDlgItem(IDC_VEHICLE_NUMBER)->GetWindowText(), "1");
        // The test's EV5 file has no descriptions: the codes stand in for them.
        EXPECT_EQ(dialog->GetDlgItem(IDC_OCCUPANT_LOCATION)->GetWindowText(), "01");
        EXPECT_EQ(dialog->GetDlgItem(IDC_OCCUPANT_TYPE)->GetWindowText(), "TH");
        EXPECT_EQ(dialog->GetDlgItem(IDC_DUMMY_SIZE)->GetWindowText(), "50");
        // The boxes are found by adding offsets: the left box plus the right offset is the same
        // value of the right foot, and the time offset added to that gives the box with its time.
        const int rightMaxY = IDC_LEFT_MAX_Y + IDC_RIGHT_OFFSET;
        EXPECT_EQ(dialog->GetDlgItem(rightMaxY)->GetWindowText(), ToFixedString(rightY.GetMaximum()));
        char time[32];
        std::snprintf(time, sizeof time, "%.2f", rightY.GetTimeOfMaximum());
        EXPECT_EQ(dialog->GetDlgItem(rightMaxY + IDC_TIME_OFFSET)->GetWindowText(), time);
        // The right foot's dorsiflexion passes 35 degrees: written all the same, and shown invalid.
        EXPECT_GT(rightY.GetMaximum(), 35.0);
        EXPECT_FALSE(dialog->Edit(rightMaxY).IsValid());
        EXPECT_TRUE(dialog->Edit(IDC_LEFT_MAX_Y).IsValid());
        for (const int id : {IDC_INITIAL_LX, IDC_INITIAL_RZ})
            EXPECT_EQ(dialog->GetDlgItem(id)->GetWindowText(), "0");
        EXPECT_EQ(dialog->GetToolTip().GetToolText(dialog->GetDlgItem(IDC_INITIAL_RY)), "Initial Angle FOTR YL: ");
        ui::test::SavePicture(run.GetWindow(), "jervaine-ankle-results");
        dialog->GetDlgItemAs<ui::CButton>(IDC_COPY)->Click();
        // Kept at once, because the second copy below replaces the clipboard. That second text,
        // with labels, is still there after the dialog has closed and is compared then.
        copied = ui::GetClipboardText();
        dialog->GetDlgItemAs<ui::CButton>(IDC_INCLUDE_LABELS)->Click();
        EXPECT_TRUE(dialog->GetIncludeLabels());
        dialog->GetDlgItemAs<ui::CButton>(IDC_COPY)->Click();
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANGLE_RESULTS));
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    // The same six values that the dialog's boxes showed: test number, reference, vehicle,
    // location, occupant type and size.
    const SResultsLine fields{"104", "ZR-23-104", 1, "01", "TH", "50"};
    EXPECT_EQ(copied, ResultsCopyText(fields, *m_doc, false));
    EXPECT_EQ(ui::GetClipboardText(), ResultsCopyText(fields, *m_doc, true));
    // Counts the separators of the text without labels, so a column added to or taken from the
    // results has to change this number.
    EXPECT_EQ(std::count(copied.begin(), copied.end(), '\t'), 26);
}

// Runs two other dummies, each with one foot and with both, through the same document. A missing
// limit must remove the limit lines without removing curves, and must not change how the results
// dialog marks its boxes.
TEST_F(JervaineProgramTest, ADummyWithoutLimitsHasNoLimitLinesAndItsPeaksAreMarkedAsAnyDummys)
{
    // The table holds the test lists by reference, so they have to live as long as the table. Test
    // 105 stands for one foot and test 104 for both.
    const struct {
        const char* name;
        int test;
        const std::vector<yq::tools::SSampleTest>& tests;
        bool bothFeet;
    } cases[] = {{"hybrid-one-foot", 105, jervaine::test::AnkleTests(), false},
                 {"hybrid-both-feet", 104, jervaine::test::AnkleTestsOf("H3", "50"), true},
                 {"thor95-one-foot", 105, jervaine::test::AnkleTestsOf("TH", "95"), false},
                 {"thor95-both-feet", 104, jervaine::test::AnkleTestsOf("TH", "95"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each turn opens its test in the same frame, over the test of the turn before, so a
        // result left from the earlier dummy would show up here.
        Open(c.test, c.tests);
        ASSERT_TRUE(m_doc->HasRotations());
        // A limit of 0 stands for "no limit" and not for a limit at zero degrees, which is why no
        // line is expected below.
        EXPECT_EQ(m_doc->GetRotation(S::kLeftX)->GetIarv(), 0.0);
        Choose(IDC_PLOT_TYPE, "Left Ankle - Time History");
        ASSERT_NE(Model(), nullptr);
        EXPECT_EQ(Model()->series.size(), 3u);
        EXPECT_TRUE(Model()->lines.empty()) << "no limit, no limit line";
        Pictures(std::string("jervaine-") + c.name + "-left-time-history");
        Choose(IDC_PLOT_TYPE, "Right Ankle - Time History");
        if (c.bothFeet) {
            ASSERT_NE(Model(), nullptr);
            EXPECT_EQ(Model()->series.size(), 3u);
            EXPECT_TRUE(Model()->lines.empty());
        } else {
            // The right foot has no curve in these tests, so there is no chart, where both feet
            // give three curves.
            EXPECT_EQ(m_doc->m_hChart, 0u);
        }

        // The results dialog marks only a peak beyond its boxes' 35 degrees, as for any dummy; zeros stand unmarked.
        int marked = 0;
        // Reads the shown text back as a number and derives the expected mark from it. 35.0 itself
        // counts as inside, and the sign does not matter: -36 would be outside just as 36 is. The
        // validity flag and the background colour must agree.
        m_driver.Push([&](ui::CModalRun& run) {
            auto* dialog = dynamic_cast<CAnkleResults*>(run.GetDialog());
            ASSERT_NE(dialog, nullptr);
            for (const int left : {IDC_LEFT_MAX_X, IDC_LEFT_MAX_Y, IDC_LEFT_MAX_Z, IDC_LEFT_MIN_X, IDC_LEFT_MIN_Z}) {
                for (const int id : {left, left + IDC_RIGHT_OFFSET}) {
                    const double value = std::stod(dialog->GetDlgItem(id)->GetWindowText());
                    const bool inside = std::fabs(value) <= 35.0;
                    EXPECT_EQ(dialog->Edit(id).IsValid(), inside) << id;
                    EXPECT_EQ(dialog->Edit(id).GetBackgroundColour(),
                              inside ? yqres::CNEdit::kValidBackground : yqres::CNEdit::kInvalidBackground)
                        << id;
                    marked += inside ? 0 : 1;
                }
            }
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(m_frame->ExecuteCommand(ID_ANGLE_RESULTS));
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        // Ten boxes are looked at in each case. With both feet exactly one of them, the right Y
        // maximum, is marked; with one foot the right boxes show values inside the range and none
        // is.
        EXPECT_EQ(marked, c.bothFeet ? 1 : 0) << "the right dorsiflexion of test 104 passes 35 degrees";
    }
}

// Goes from a plot that exists, over plots with nothing to draw, to an evaluation that fails, and
// then back to one that works. It keeps apart three kinds of empty view: missing channels are
// explained in the view, while a chosen "No Plot" and a failure already told leave it blank.
TEST_F(JervaineProgramTest, OneFootOnlyAndFailuresLeaveNoPlot)
{
    Open(105);
    // Three signals are the X, Y and Z rotations of the left foot.
    EXPECT_EQ(m_doc->GetPresentSignals().size(), 3u);
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->series.size(), 2u) << "the left foot's two cross curves";
    Picture("jervaine-one-foot");
    EXPECT_FALSE(ViewHasText()) << "the chart covers the view";
    // The right foot has no channels: the view says so in the place of the plot.
    Choose(IDC_PLOT_TYPE, "Right Ankle - Time History");
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_THAT(EmptyPlotText(*m_doc, kRightTimeHistory), HasSubstr("There are no right ankle channels."));
    EXPECT_TRUE(ViewHasText());
    Pictures("jervaine-one-foot-right-time-history");
    Choose(IDC_PLOT_TYPE, "Right Ankle - Y-Z Plot");
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_TRUE(ViewHasText());
    // "No Plot" is the user's choice: nothing to say.
    Choose(IDC_PLOT_TYPE, "No Plot");
    EXPECT_FALSE(ViewHasText());
    Choose(IDC_PLOT_TYPE, "Left Ankle - Y-Z Plot");
    ASSERT_NE(Model(), nullptr);
    EXPECT_EQ(Model()->markers.size(), 3u);
    Pictures("jervaine-one-foot-left-yz");

    // An occupant without ankle channels: the criterion's messages, no plot, "No Plot" chosen, no criterion.
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        // The type also carries the buttons of the message box, so only the icon bits are
        // compared.
        EXPECT_EQ(run.GetType() & ui::MB_ICONERROR, ui::MB_ICONERROR);
        run.Press(ui::IDOK);
    });
    // The location is set on the document itself and not through the list. The hook has to be
    // pushed before the evaluation, because the message box opens inside EvaluateAndUpdate().
    m_doc->SetOccupantLocation("09");
    EXPECT_FALSE(m_doc->EvaluateAndUpdate());
    EXPECT_THAT(told, StartsWith("Error Proccessing Vehicle Test\n"));
    EXPECT_THAT(told, HasSubstr("found 0 signals / UDS files, need 6\n"));
    EXPECT_FALSE(m_doc->HasCriterion());
    EXPECT_EQ(m_doc->GetPlotKind(), kNoPlot);
    EXPECT_EQ(m_doc->m_hChart, 0u);
    // A plot type chosen without a criterion snaps back to "No Plot"; the failure was told, the view says nothing.
    Choose(IDC_PLOT_TYPE, "Left Ankle - Y-Z Plot");
    EXPECT_EQ(Selected(IDC_PLOT_TYPE), "No Plot");
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_FALSE(ViewHasText());
    // The driver's occupant evaluates again with a new criterion.
    Choose(IDC_OCCUPANT, "01");
    // The failure left no criterion, and Evaluate() makes a new one when it finds none. A failed
    // occupant therefore does not block the next choice.
    EXPECT_TRUE(m_doc->HasCriterion());
    EXPECT_NE(m_doc->m_hChart, 0u);
}

// An entry is skipped when its text begins one that is already listed, so the order counts. After
// "11" the location "1" is dropped, but after "1" the location "11" is kept, because "11" does not
// begin "1". The second "03" is dropped as a repetition.
TEST_F(JervaineProgramTest, TheOccupantListTakesNoLocationThatBeginsAnEntry)
{
    const struct {
        std::vector<std::string> locations;
        std::vector<std::string> entries;
    } cases[] = {{{"11", "1"}, {"11"}}, {{"1", "11"}, {"1", "11"}}, {{"03", "01", "03"}, {"03", "01"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locations.front());
        auto test = std::make_shared<yq::CVehicleTest>();
        test->SetTest(std::make_shared<yq::veh::CTest>());
        // The vehicle is needed although only the occupants are checked: without one, TakeTest()
        // stops with "There are no vehicles".
        auto vehicle = std::make_shared<yq::veh::CVehicle>();
        vehicle->SetVEHNO(1);
        test->AddVehicle(vehicle);
        for (const std::string& location : c.locations) {
            auto occupant = std::make_shared<yq::veh::COccupant>();
            occupant->SetVEHNO(1);
            occupant->SetOCCLOC(location);
            test->AddOccupant(occupant);
        }
        // No agent is passed, because nothing is evaluated here: taking the test just fills the
        // lists. An empty text means that the test was accepted.
        ASSERT_EQ(m_doc->TakeTest(yq::CDatabase::kVehicle, nullptr, test, nullptr), "");
        Combo(IDC_OCCUPANT)->ResetContent();
        // Called directly instead of being posted, so the lists can be read at once without
        // Settle().
        m_frame->OnRefillSelectionBar(kNoPlot, 0);
        EXPECT_EQ(Entries(IDC_OCCUPANT), c.entries);
        EXPECT_EQ(Selected(IDC_PLOT_TYPE), "No Plot");
    }
}

TEST_F(JervaineProgramTest, SaveWritesTheGraphAndAFailureIsTold)
{
    Open(104);
    const fs::path file = m_home.path / "graph.png";
    fs::path answer = file;
    chart::SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&, const std::string&) {
                                return std::optional<fs::path>(answer);
                            },
                            {}});
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    // Reading the file back as an image shows that a real picture was written; a file that merely
    // exists would not pass.
    EXPECT_FALSE(QImage(QString::fromStdString(file.string())).isNull());
    // The folder "none" was never created, so the file cannot be opened and the system's own
    // reason ends up in the message.
    answer = m_home.path / "none" / "graph.png";
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(ID_SAVE_GRAPH));
    // The function set above refers to locals of this test and must not stay installed after they
    // are gone.
    chart::SetChartDialogs({});
    EXPECT_EQ(told, "Failure to save the graph.\nCannot write \"" + answer.string() + "\": No such file or directory");
}

// The commands are refused while there is no test, no signal and no chart, and open their dialogs
// once a test is there.
TEST_F(JervaineProgramTest, SpecificationCommandsFollowTheOpenedTest)
{
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_TEST_SPECIFICATION)) << "no test yet";
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_UDS_SPECIFICATION_BUTTON)) << "no signals yet";
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_SAVE_GRAPH)) << "no chart yet";
    Open(105);
    std::vector<std::string> captions;
    // One hook for each of the two commands below. The captions are collected in the order of the
    // commands, and End() closes a dialog without pressing one of its buttons.
    for (int i = 0; i < 2; ++i)
        m_driver.Push([&](ui::CModalRun& run) {
            captions.push_back(run.GetCaption());
            run.End();
        });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_TEST_SPECIFICATION_BUTTON));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_UDS_SPECIFICATION));
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Vehicle Test Specification");
    EXPECT_THAT(captions[1], HasSubstr("UDS"));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// The first half reads the About box from within its hook; the second closes the frame in a
// working folder that holds the data-entry marker.
TEST_F(JervaineProgramTest, AboutBoxAndUsageTrackedAtCloseOnADataEntryWorkstation)
{
    std::string caption, title, description, version;
    m_driver.Push([&](ui::CModalRun& run) {
        caption = run.GetCaption();
        title = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_TITLE);
        description = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_DESCRIPTION);
        version = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_VERSION);
        run.Press(ui::IDOK);
    });
    ShowJervaineAbout();
    EXPECT_EQ(caption, "About: Jervaine");
    EXPECT_EQ(title, "Jervaine");
    EXPECT_EQ(description, "Utility Program for Jervaine");
    EXPECT_EQ(version, "Version: 6,17,12,8");

    // The marker is looked for in the working folder, which belongs to the whole process. It is
    // therefore switched just for the close and put back before the check, so that later tests
    // don't run in this temporary folder.
    const fs::path before = fs::current_path();
    fs::create_directories(m_home.path / "work");
    fs::current_path(m_home.path / "work");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the frame looks for it.
    std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
    EXPECT_FALSE(m_frame->WasUsageTracked());
    // SendMessage() returns after the close has been handled, so the flag can be read right away.
    // The test relies on the frame object outlasting the close.
    m_frame->SendMessage(ui::WM_CLOSE);
    fs::current_path(before);
    EXPECT_TRUE(m_frame->WasUsageTracked());
}

} // namespace

// The Quorlex document with its tree and chart views in a frame, on the sample tests loaded by the file and database agents.
#include "DB APP/Quorlex/app/CheckStates.h"
#include "DB APP/Quorlex/app/MainFrm.h"
#include "DB APP/Quorlex/app/PlotView.h"
#include "DB APP/Quorlex/app/QuorlexDoc.h"
#include "DB APP/Quorlex/app/QuorlexView.h"
#include "DB APP/Quorlex/app/Resource.h"

#include "platform/base/DriveMap.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/testing/MenuChoice.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Database.h"
#include "yq/signal/NSignal.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

namespace ui = platform::ui;
namespace chart = platform::chart;
using namespace quorlex;
using testing::ElementsAre;
using testing::HasSubstr;

// SetUp registers the document string under this number and gives the same number to the template.
constexpr int IDR_TEST_FRAME = 128;

// The frame the program's main frame will be: the tree in the left third, the chart in the rest.
class CTestFrame : public ui::CFrameWnd {
public:
    // Public so that the fixture can take the two views from its panes.
    ui::CSplitterWnd m_wndSplitter;

protected:
    bool PreCreateWindow(ui::CREATESTRUCT& cs) override
    {
        // Without this style the document's title is not added to the frame's own title.
        cs.style &= ~ui::FWS_ADDTOTITLE;
        // A fixed size makes the split and the saved pictures repeatable. The base class is called
        // last so that it sees the changed values.
        cs.cx = 1080;
        cs.cy = 560;
        return CFrameWnd::PreCreateWindow(cs);
    }
    // The chain stops at the first step that fails and returns false, which makes the creation of
    // the frame fail. The split has to exist before its panes can be filled. The widths use whole
    // numbers: a client area 1000 wide gives 333 for the tree and 666 for the chart.
    bool OnCreateClient(ui::CREATESTRUCT*, ui::CCreateContext* context) override
    {
        const ui::CRect client = GetClientRect();
        return m_wndSplitter.CreateStatic(this, 1, 2) &&
               m_wndSplitter.CreateView(0, 0, ui::RuntimeClass<CQuorlexView>(), {client.Width() / 3, client.Height()},
                                        context) &&
               m_wndSplitter.CreateView(0, 1, ui::RuntimeClass<CPlotView>(),
                                        {2 * (client.Width() / 3), client.Height()}, context);
    }
};

// Written once, at the first call, and shared by the fixtures below, including the one that stores
// it in a database. The folder must be made before the writer is given its path. Tests that need a
// missing or empty channel file use a folder of their own instead of changing this one.
const std::vector<yq::tools::SSampleTest>& Archive()
{
    static const platform::test::STempDir folder("quorlex-doc");
    static const std::vector<yq::tools::SSampleTest> written = yq::tools::WriteSampleArchive(folder.path);
    return written;
}

const std::filesystem::path& ArchiveRoot()
{
    // Worked out once by the lambda and then kept. The database fixture maps its drive letter to
    // this folder.
    static const std::filesystem::path root = [] {
        // Every test's folders lie below the root the archive was written to.
        std::filesystem::path folder = Archive().front().udsFolder;
        // Climbs from the first test's UDS folder to the one named "uds", whose parent is the
        // root. From root/uds/a/b it goes over root/uds/a to root/uds and returns root. It relies
        // on the writer having such a folder in the path.
        while (folder.has_parent_path() && folder.filename() != "uds")
            folder = folder.parent_path();
        return folder.parent_path();
    }();
    return root;
}

// Returns a reference into the static archive, so callers may keep it. An unknown number throws
// instead of giving back something to compare against.
const yq::tools::SSampleTest& Sample(int number)
{
    for (const auto& test : Archive())
        if (test.testNumber == number)
            return test;
    throw std::logic_error("no sample test " + std::to_string(number));
}

// What the test selection hands over after the user chose a test of the folder.
CChosenTest FromFiles(int number)
{
    const auto& sample = Sample(number);
    // The agent is shared, not copied: a test that keeps the chosen test can still change the
    // agent's folders after the document has opened it. The folders and the number are set before
    // the load, which uses them.
    auto agent = std::make_shared<yq::CDataAgentFile>();
    EXPECT_TRUE(agent->SetInputFolder(sample.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
    EXPECT_TRUE(agent->SetOutputFolder(sample.udsFolder.string(), yq::CDataAgentFile::kUdsType));
    EXPECT_TRUE(agent->SetTestNumber(number));
    EXPECT_TRUE(agent->LoadDatabaseTest(sample.database)) << agent->GetErrorText();
    CChosenTest chosen;
    chosen.selection = 3;
    chosen.agent = agent;
    chosen.databaseCode = sample.database;
    chosen.testNumber = number;
    return chosen;
}

// Puts the document and both views into a small frame without the program's menus and bars, so the
// tests reach the views directly through the splitter. Each test gets a new document and frame;
// the archive and the string resource last for the whole process.
class QuorlexDocTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::test::Application();
        // SetUp runs for each test, but the resources belong to the process, so a static
        // initialiser adds the string just once. The string holds seven parts separated by
        // newlines, some of them empty, as a document template expects.
        static const bool added = [] {
            ui::CResources::Get().AddString(IDR_TEST_FRAME, "Quorlex\n\nQuorlex\n\n\nQuorlex.Document\nQuorlex.Document");
            return true;
        }();
        (void)added;
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_TEST_FRAME, ui::RuntimeClass<CQuorlexDoc>(),
                                                              ui::RuntimeClass<CTestFrame>(),
                                                              ui::RuntimeClass<CQuorlexView>());
        m_doc = dynamic_cast<CQuorlexDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        // The static casts rely on the classes named in the template and in OnCreateClient.
        // Whoever changes those must change these lines too, as a wrong type would not be noticed
        // here.
        m_frame = static_cast<CTestFrame*>(m_doc->GetFrames().front());
        m_tree = static_cast<CQuorlexView*>(m_frame->m_wndSplitter.GetPane(0, 0));
        m_plot = static_cast<CPlotView*>(m_frame->m_wndSplitter.GetPane(0, 1));
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may use these
        // pointers unchecked.
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_plot, nullptr);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Reset while the application still exists. Afterwards the application's main window
        // pointer is cleared, as it would otherwise refer to the frame of a finished test.
        m_template.reset();
        if (ui::CWinApp::Get() != nullptr)
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
    }

    ui::CTreeCtrl& Tree() { return m_tree->GetTreeCtrl(); }

    // Goes over the siblings from first on and calls itself for the children of each item that has
    // some. A null item ends the loop at once, so an empty tree is allowed. Tests call it before
    // they walk the visible items, since items below a closed parent are not visible.
    void ExpandAll(ui::HTREEITEM first)
    {
        for (ui::HTREEITEM item = first; item != nullptr; item = Tree().GetNextSiblingItem(item))
            if (Tree().ItemHasChildren(item)) {
                Tree().Expand(item, ui::TVE_EXPAND);
                ExpandAll(Tree().GetChildItem(item));
            }
    }

    // Clicks the item's state image with the mouse, as the user does.
    void ClickCheckBox(ui::HTREEITEM item)
    {
        // The item is scrolled into view and the events are processed before its rectangle is
        // asked for; otherwise the click could go to an old position.
        Tree().EnsureVisible(item);
        QApplication::processEvents();
        ui::CRect label;
        // The last argument asks for the rectangle of the text alone, because the check box is
        // found relative to the start of the text.
        ASSERT_TRUE(Tree().GetItemRect(item, &label, true));
        auto* widget = static_cast<QTreeWidget*>(Tree().GetWidget());
        // The click goes 8 pixels left of the text, onto the check box: a label starting at 60 is
        // clicked at 52. The viewport receives the mouse events of a tree widget, so the point is
        // converted from the widget's coordinates to the viewport's.
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, Qt::NoModifier,
                          widget->viewport()->mapFrom(widget, QPoint(label.left - 8, label.CenterPoint().y)));
    }

    ui::HTREEITEM Channel(int number)
    {
        // A missing channel is reported with its number, and the null item is still returned,
        // because ASSERT cannot be used in a function with a result.
        const ui::HTREEITEM item = m_tree->FindChannel(number);
        EXPECT_NE(item, nullptr) << number;
        return item;
    }

    // The document's arrays hold the sample's channels in the order given.
    void ExpectArraysOf(const yq::tools::SSampleTest& sample, const std::vector<int>& numbers)
    {
        const yqres::CPlotArrays& plot = m_doc->m_plot;
        ASSERT_EQ(plot.curveCount, static_cast<int>(numbers.size()));
        // The document gives each curve as many places as the longest one needs, so that length is
        // worked out first from the sample.
        std::size_t longest = 0;
        for (const int n : numbers)
            for (const auto& c : sample.channels)
                if (c.curveNumber == n)
                    longest = std::max(longest, c.y.size());
        ASSERT_EQ(plot.pointCount, static_cast<int>(longest));
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const auto channel = std::find_if(sample.channels.begin(), sample.channels.end(),
                                              [&](const auto& c) { return c.curveNumber == numbers[i]; });
            ASSERT_NE(channel, sample.channels.end());
            for (std::size_t k = 0; k < longest; ++k) {
                // Index turns curve and point into one position in the flat arrays, so this check
                // does not depend on how they are laid out.
                const std::size_t at = plot.Index(static_cast<int>(i), static_cast<int>(k));
                if (k < channel->y.size()) {
                    // Times may differ by 1e-7, while the values must be equal.
                    ASSERT_NEAR(plot.x[at], channel->x[k], 1e-7) << numbers[i] << " " << k;
                    ASSERT_EQ(plot.y[at], channel->y[k]) << numbers[i] << " " << k;
                } else {
                    // Past the end of a shorter curve the places hold the null value. With curves
                    // of 3 and 5 points, the first one has it at points 3 and 4.
                    ASSERT_EQ(plot.y[at], yqres::kPlotNullValue);
                }
            }
        }
    }

    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    // These pointers are borrowed: they are valid from SetUp until TearDown resets the template.
    CQuorlexDoc* m_doc{nullptr};
    CTestFrame* m_frame{nullptr};
    CQuorlexView* m_tree{nullptr};
    CPlotView* m_plot{nullptr};
};

TEST_F(QuorlexDocTest, ANewDocumentHasNoTestNoTreeAndNoChart)
{
    EXPECT_EQ(m_doc->m_databaseCode, 2);
    EXPECT_EQ(m_doc->m_titles.title, "Quorlex - VUX");
    EXPECT_EQ(m_doc->m_titles.subtitle, "ZORVA");
    EXPECT_EQ(m_doc->m_titles.yLabel, "Y-Axis");
    EXPECT_EQ(m_doc->m_titles.xLabel, "X-Axis");
    // The gap test below finds the same number at the points past the end of a shorter curve.
    EXPECT_EQ(m_doc->m_plot.nullValue, 2.220446049250313e-16);
    EXPECT_EQ(Tree().GetCount(), 0u);
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_FALSE(m_doc->HasCurves());
    EXPECT_FALSE(m_doc->HasTestSpecification());
    // The driver is in place before the call, so a dialog that opened against expectation would be
    // recorded and fail the check.
    ui::CModalDriver driver;
    m_doc->ShowTestSpecification(); // database code 2: no dialog
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

// Test 101 from its files: the tree, checking channels by mouse, the arrays, the titles and the chart.
TEST_F(QuorlexDocTest, CheckedChannelsOfATestFromItsFilesAreDrawn)
{
    // The expected values come from what the archive writer was given, not from the agent, so the
    // comparison covers the whole way through the files.
    const auto& sample = Sample(101);
    m_doc->OpenChosenTest(FromFiles(101));
    EXPECT_FALSE(m_doc->m_showDescriptions) << "files show codes";
    ASSERT_GT(Tree().GetCount(), 0u);
    // The tree is opened fully because the walk over visible items further down must meet each
    // checked channel.
    ExpandAll(Tree().GetRootItem());
    const auto& test = *m_doc->GetDataAgent()->GetVehicleTest();
    std::vector<int> numbers;
    // Channels marked "NO" are left out here, as they are in the main frame tests; three of the
    // others are needed below.
    for (const auto& channel : test.GetInstrumentationList())
        if (channel->GetDASTAT() != "NO")
            numbers.push_back(channel->GetCURNO());
    ASSERT_GE(numbers.size(), 3u);
    for (const int n : numbers)
        EXPECT_EQ(m_tree->GetCheckState(Channel(n)), kUnchecked);

    // One channel: its title, peaks and axis labels.
    const int first = numbers[0];
    ClickCheckBox(Channel(first));
    EXPECT_EQ(m_tree->GetCheckState(Channel(first)), kChecked);
    EXPECT_THAT(m_doc->m_checkedNumbers, ElementsAre(first));
    ASSERT_EQ(m_doc->m_curves.size(), 1u);
    ExpectArraysOf(sample, {first});
    const auto& signal = *m_doc->m_curves[0];
    EXPECT_EQ(m_doc->m_titles.title, "Test: 101 - Curve Number: " + std::to_string(first) + " - " +
                                         signal.GetSensorAttachment());
    EXPECT_THAT(m_doc->m_titles.subtitle, testing::StartsWith("Ymin "));
    // The handle is kept to show later that a change in the number of curves ends the old chart.
    const chart::HCHART h = m_doc->m_hChart;
    ASSERT_TRUE(chart::IsChart(h));
    EXPECT_EQ(chart::ChartGetInt(h, chart::prop::CurveCount), 1);
    EXPECT_EQ(chart::ChartGetText(h, chart::prop::Title), m_doc->m_titles.title);
    EXPECT_EQ(chart::ChartGetText(h, chart::prop::Subtitle), m_doc->m_titles.subtitle);
    EXPECT_EQ(chart::ChartGetText(h, chart::prop::YAxisLabel), m_doc->m_titles.yLabel);

    // Three channels, clicked out of order: tree order, a new chart with the curve labels.
    ClickCheckBox(Channel(numbers[2]));
    ClickCheckBox(Channel(numbers[1]));
    // The checked numbers in tree order, the signals (and blocks) in loading order.
    std::vector<int> shownOrder;
    // Rebuilds the expected order from the screen: items without children are the channels, and
    // their item data is the curve number.
    for (ui::HTREEITEM item = Tree().GetFirstVisibleItem(); item != nullptr; item = Tree().GetNextVisibleItem(item))
        if (!Tree().ItemHasChildren(item) && m_tree->GetCheckState(item) == kChecked)
            shownOrder.push_back(static_cast<int>(Tree().GetItemData(item)));
    EXPECT_EQ(m_doc->m_checkedNumbers, shownOrder);
    EXPECT_EQ(m_doc->m_checkedNumbers.size(), 3u);
    // The channels were clicked as first, third, second, and the arrays keep that order, while
    // m_checkedNumbers follows the tree. A place in one list must therefore not be used as an
    // index into the other.
    ExpectArraysOf(sample, {numbers[0], numbers[2], numbers[1]});
    EXPECT_NE(m_doc->m_hChart, h) << "made anew";
    // The old handle is dead after the change, so code that draws or copies has to read m_hChart
    // anew and not keep it.
    EXPECT_FALSE(chart::IsChart(h));
    const chart::HCHART h3 = m_doc->m_hChart;
    EXPECT_EQ(chart::ChartGetInt(h3, chart::prop::CurveCount), 3);
    // The chart carries the document's title for a single curve; with three it has none and the
    // curves are told apart by their labels.
    EXPECT_EQ(chart::ChartGetText(h3, chart::prop::Title), "");
    const chart::CChart* drawn = chart::ChartFromHandle(h3);
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->GetModel().series.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(drawn->GetModel().series[i].label, m_doc->m_curves[i]->GetFileName());
    EXPECT_THAT(m_doc->m_titles.subtitle, HasSubstr(m_doc->m_curves[0]->GetFileName() + "\t"));
    ui::test::SavePicture(m_frame->GetFrameWindow(), "quorlex-tree-and-chart-files");

    // Unchecking all: default texts, no chart.
    for (const int n : std::vector<int>(m_doc->m_checkedNumbers))
        ClickCheckBox(Channel(n));
    // The loop above walks a copy of the numbers, since each click changes the document's vector.
    EXPECT_TRUE(m_doc->m_checkedNumbers.empty());
    EXPECT_FALSE(m_doc->HasCurves());
    EXPECT_EQ(m_doc->m_titles.title, "Quorlex - VUX");
    EXPECT_EQ(m_doc->m_titles.xLabel, "X-Axis");
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_FALSE(chart::IsChart(h3));
}

// Makes a signal in memory, without files. Point k lies at 0.0001 * k seconds with the value k %
// 100, so point 123 is at 0.0123 with the value 23, and a test can work out what to expect at any
// point.
std::shared_ptr<yq::CNSignal> Ramp(int curve, int points, const char* yunits)
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetCurveNumber(curve);
    signal->SetYUnits(yunits);
    signal->SetXUnits("SEC");
    for (int k = 0; k < points; ++k) {
        signal->GetXData().push_back(0.0001 * k);
        signal->GetYData().push_back(k % 100);
    }
    return signal;
}

// The chart's speed switch and the gaps where a shorter curve has ended.
TEST_F(QuorlexDocTest, TheChartSwitchesModeAboveTenThousandValuesAndShowsNullsAsGaps)
{
    // One case gives the length of each curve and the value that chart property 3104 must then
    // have.
    struct SCase {
        std::vector<int> points;
        int mode;
    };
    // The limit counts the values of the curves together and lies above 10000: one curve of 10000
    // stays at 3, while two of 5001 make 10002 and give 10. The last case is small and is there
    // for the gap.
    for (const SCase& c : {SCase{{10000}, 3}, SCase{{5001, 5001}, 10}, SCase{{3, 5}, 3}}) {
        SCOPED_TRACE(c.points.size());
        m_doc->m_curves.clear();
        // The first curve gets another unit than the second, which is what leads to the mixed axis
        // label below.
        for (std::size_t i = 0; i < c.points.size(); ++i)
            m_doc->m_curves.push_back(Ramp(static_cast<int>(i) + 1, c.points[i], i == 0 ? "G'S" : "N"));
        // The curves are put in by hand, so the test does the follow-up work itself. Arrays and
        // titles come before the views are told, because the chart is drawn from them.
        m_doc->BuildPlotArrays();
        m_doc->UpdateTitles();
        m_doc->UpdateAllViews(nullptr, kHintCurves);
        const chart::HCHART h = m_doc->m_hChart;
        ASSERT_TRUE(chart::IsChart(h));
        EXPECT_EQ(chart::ChartGetInt(h, 3104), c.mode);
        // The point count of the chart is that of the longest curve, not the sum.
        EXPECT_EQ(chart::ChartGetInt(h, chart::prop::PointCount), *std::max_element(c.points.begin(), c.points.end()));
        if (c.points.size() == 2) {
            EXPECT_EQ(m_doc->m_titles.yLabel, "Mixed Y Axis Units");
            EXPECT_EQ(m_doc->m_titles.xLabel, "SEC");
        }
        if (c.points == std::vector<int>{3, 5}) {
            // Two curves with five places each make ten values. The first curve takes places 0 to
            // 4, so place 3 is the first one past its three points.
            EXPECT_EQ(m_doc->m_plot.y.size(), 10u);
            EXPECT_EQ(m_doc->m_plot.y[3], 2.220446049250313e-16);
            const auto& series = chart::ChartFromHandle(h)->GetModel().series;
            ASSERT_EQ(series.size(), 2u);
            ASSERT_EQ(series[0].y.size(), 5u);
            // The chart keeps a null as a value that is not a number, in either coordinate, and so
            // breaks the line there.
            EXPECT_TRUE(std::isnan(series[0].y[3]) || std::isnan(series[0].x[3])) << "a gap";
            // The longer curve is not shortened by the other: its point 4 still has the ramp's
            // value 4.
            EXPECT_EQ(series[1].y[4], 4.0);
            ui::test::SavePicture(m_frame->GetFrameWindow(), "quorlex-chart-with-gap");
        }
    }
    // This hint takes the chart away although the signals are still in the document; the table
    // hint after it makes a chart again.
    m_doc->UpdateAllViews(nullptr, kHintNewTest);
    EXPECT_EQ(m_doc->m_hChart, 0u);
    m_doc->UpdateAllViews(nullptr, kHintTable);
    EXPECT_TRUE(chart::IsChart(m_doc->m_hChart));
    EXPECT_EQ(m_plot->m_columnLetters.size(), 25u);
    EXPECT_EQ(m_plot->m_rowLabels.size(), 14u);
    m_doc->UpdateAllViews(nullptr, kHintNoCurves);
    EXPECT_EQ(m_doc->m_hChart, 0u);
}

// A channel whose file is missing or empty: the agent's text once, the item unchecked, no empty signal.
TEST_F(QuorlexDocTest, AChannelThatCannotBeReadIsToldAndUnchecked)
{
    const platform::test::STempDir empty("quorlex-no-uds");
    CChosenTest chosen = FromFiles(101);
    m_doc->OpenChosenTest(chosen);
    ExpandAll(Tree().GetRootItem());
    const auto& test = *m_doc->GetDataAgent()->GetVehicleTest();
    // The first two channels of the list are used; the first is loaded while its file can still be
    // read.
    const int good = test.GetInstrumentationList()[0]->GetCURNO();
    const int bad = test.GetInstrumentationList()[1]->GetCURNO();
    ClickCheckBox(Channel(good));
    ASSERT_EQ(m_doc->m_curves.size(), 1u);
    // The document works with this same agent, so pointing it to the empty folder makes later
    // loads fail. The good channel is already in memory and stays.
    auto* agent = dynamic_cast<yq::CDataAgentFile*>(chosen.agent.get());
    ASSERT_TRUE(agent->SetOutputFolder(empty.path.string(), yq::CDataAgentFile::kUdsType));

    ui::CModalDriver driver;
    std::string told;
    // The answer has to be queued before the click, because the message box holds up the click
    // until it is closed.
    driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    ClickCheckBox(Channel(bad));
    // Nothing pending means that the message box did open and was answered.
    EXPECT_EQ(driver.GetPendingCount(), 0u);
    EXPECT_THAT(told, testing::StartsWith("Curve Number: " + std::to_string(bad) + ": "));
    // The text before the agent's message has 17 characters for a curve number of one digit, so
    // anything longer than 18 must contain words of the agent.
    EXPECT_GT(told.size(), std::string("Curve Number: 1: ").size() + 1) << "the agent's text";
    EXPECT_EQ(m_tree->GetCheckState(Channel(bad)), kUnchecked);
    EXPECT_THAT(m_doc->m_checkedNumbers, ElementsAre(good));
    ASSERT_EQ(m_doc->m_curves.size(), 1u);
    EXPECT_EQ(m_doc->m_curves[0]->GetCurveNumber(), good);
    EXPECT_EQ(chart::ChartGetInt(m_doc->m_hChart, chart::prop::CurveCount), 1);

    // An empty channel file is told as empty, by its name.
    const std::filesystem::path emptyFile = empty.path / test.GetInstrumentationList()[1]->GetSIGNALNAME();
    // The unnamed stream creates the file with no content and closes it in the same statement.
    std::ofstream{emptyFile};
    driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    ClickCheckBox(Channel(bad));
    EXPECT_EQ(told, "Curve Number: " + std::to_string(bad) + ": The channel file is empty: " + emptyFile.string());
    EXPECT_EQ(m_tree->GetCheckState(Channel(bad)), kUnchecked);

    // Only unreadable channels left: nothing drawn, the defaults back.
    ClickCheckBox(Channel(good));
    // The good channel has just been unchecked, so the failing click must end with no curve at all
    // and not with the old one drawn again.
    driver.Push([&](ui::CModalRun& run) { run.Press(ui::IDOK); });
    ClickCheckBox(Channel(bad));
    EXPECT_EQ(driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_doc->m_checkedNumbers.empty());
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_EQ(m_doc->m_titles.title, "Quorlex - VUX");
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

// The context menu: its commands enabled by what the document holds, and each reaching its dialog.
TEST_F(QuorlexDocTest, TheTreesContextMenuOpensTheSpecificationDialogs)
{
    m_doc->OpenChosenTest(FromFiles(101));
    ExpandAll(Tree().GetRootItem());
    const int first = m_doc->GetDataAgent()->GetVehicleTest()->GetInstrumentationList()[0]->GetCURNO();
    // An open menu runs its own event loop, so the mouse click does not return until the menu
    // closes. The timer set beforehand fires inside that loop and hands the menu to choose.
    // Capturing by reference is fine because the locals live until the click has returned.
    const auto rightClick = [&](std::function<void(QMenu&)> choose) {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // The ASSERT leaves just this lambda, not the test. That is why shown is checked
            // separately after the click.
            ASSERT_NE(menu, nullptr);
            shown = true;
            choose(*menu);
        });
        ui::CRect label;
        Tree().GetItemRect(Tree().GetRootItem(), &label, true);
        auto* widget = static_cast<QTreeWidget*>(Tree().GetWidget());
        QTest::mouseClick(widget->viewport(), Qt::RightButton, Qt::NoModifier,
                          widget->viewport()->mapFrom(widget, QPoint(label.CenterPoint().x, label.CenterPoint().y)));
        EXPECT_TRUE(shown);
    };
    // Compares the full text including the ampersand of the shortcut, and gives null when the menu
    // has no such entry.
    const auto action = [](QMenu& menu, const char* text) -> QAction* {
        for (QAction* a : menu.actions())
            if (a->text() == text)
                return a;
        return nullptr;
    };

    ui::CModalDriver driver;
    rightClick([&](QMenu& menu) {
        ASSERT_NE(action(menu, "&UDS Specification"), nullptr);
        EXPECT_FALSE(action(menu, "&UDS Specification")->isEnabled()) << "no channel checked";
        EXPECT_TRUE(action(menu, "Test Specification")->isEnabled());
        // Queued before the entry is chosen, so that the dialog finds its answer waiting.
        driver.Push([&](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Vehicle Test Specification");
            ui::test::SavePicture(run.GetWindow(), "quorlex-test-specification");
            run.Press(ui::IDOK);
        });
        // Choosing by Return also closes the menu, without which the right click would not come
        // back.
        menu.setActiveAction(action(menu, "Test Specification"));
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    // Lets outstanding events run before the check that the dialog has appeared and used up its
    // answer.
    QApplication::processEvents();
    EXPECT_EQ(driver.GetPendingCount(), 0u);

    ClickCheckBox(Channel(first));
    rightClick([&](QMenu& menu) {
        EXPECT_TRUE(action(menu, "&UDS Specification")->isEnabled());
        driver.Push([&](ui::CModalRun& run) {
            EXPECT_THAT(run.GetCaption(), HasSubstr(m_doc->m_curves[0]->GetFileName()));
            // Ends the dialog directly instead of pressing one of its buttons.
            run.End();
        });
        menu.setActiveAction(action(menu, "&UDS Specification"));
        QTest::keyClick(&menu, Qt::Key_Return);
    });
    QApplication::processEvents();
    EXPECT_EQ(driver.GetPendingCount(), 0u);
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

// A second test: the signals and arrays go, the old texts stay until the next check change.
TEST_F(QuorlexDocTest, OpeningAnotherTestEmptiesTheSignalsAndRebuildsTheTree)
{
    m_doc->OpenChosenTest(FromFiles(101));
    ExpandAll(Tree().GetRootItem());
    ClickCheckBox(Channel(m_doc->GetDataAgent()->GetVehicleTest()->GetInstrumentationList()[0]->GetCURNO()));
    // Kept to show that opening the next test leaves the title alone, although the curves it
    // describes are gone.
    const std::string title = m_doc->m_titles.title;
    ASSERT_TRUE(m_doc->HasCurves());
    m_doc->OpenChosenTest(FromFiles(201));
    // The code follows the newly chosen test: 201 belongs to another database than 101.
    EXPECT_EQ(m_doc->m_databaseCode, yq::CDatabase::kBiomechanics);
    EXPECT_FALSE(m_doc->HasCurves());
    EXPECT_TRUE(m_doc->m_plot.x.empty());
    EXPECT_EQ(m_doc->m_titles.title, title);
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_TRUE(m_doc->HasTestSpecification());
    const ui::HTREEITEM root = Tree().GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Tree().GetNextSiblingItem(root), nullptr) << "one occupant type";
}

// The same archive in the embedded database, read by the database agent: codes give way to descriptions.
class QuorlexDatabaseTest : public QuorlexDocTest {
protected:
    static constexpr const char* kPassword = "Reader-pw1";

    void SetUp() override
    {
        // The base fixture comes first and provides the application, the document and the frame.
        QuorlexDocTest::SetUp();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(platform::db::Backend::Sqlite);
        // The order matters: the schemas must exist before rights on them can be granted, and the
        // account before it can receive them. The archive is stored by the administrator; the
        // agent later logs on with the other account.
        yq::tools::CreateTestSchemas(m_db->Admin());
        const std::string user = m_db->AddAccount("quorlex", kPassword);
        yq::tools::GrantTestSchemas(m_db->Admin(), user);
        yq::tools::StoreSampleArchive(m_db->Admin(), Archive());
        m_agent = std::make_shared<yq::CDataAgentOtl>();
        m_agent->SetServiceDirectory(m_db->Services());
        m_agent->SetTnsName("TESTDB");
        // The agent is given a root on drive R, and the map leads that drive to the folder where
        // the archive was written, so its files are found on this machine.
        platform::CDriveMap drives;
        drives.SetFolder('R', ArchiveRoot());
        m_agent->SetDriveMap(drives);
        m_agent->SetArchiveRoot("R:\\");
        // Without a logon none of these tests can work, so the failure stops here and shows the
        // agent's text.
        ASSERT_TRUE(m_agent->Logon(user, kPassword)) << m_agent->GetErrorText();
        m_login = yqres::CLoginValues(user, kPassword, "TESTDB");
    }

    // Loads the test into the one agent of the fixture, so each call replaces what the previous
    // one had loaded. Call it right before OpenChosenTest.
    CChosenTest Choose(int number, int database)
    {
        EXPECT_TRUE(m_agent->SetTestNumber(number));
        EXPECT_TRUE(m_agent->LoadDatabaseTest(database)) << m_agent->GetErrorText();
        CChosenTest chosen;
        chosen.selection = 1;
        chosen.agent = m_agent;
        chosen.databaseCode = database;
        chosen.testNumber = number;
        chosen.login = m_login;
        return chosen;
    }

    // Declared before the agent and so destroyed after it: the database is still there when the
    // fixture lets go of the agent.
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::shared_ptr<yq::CDataAgentOtl> m_agent;
    yqres::CLoginValues m_login;
};

TEST_F(QuorlexDatabaseTest, TestsOfEachDatabaseAreListedAndTheirChannelsDrawn)
{
    struct SCase {
        int number;
        int database;
        const char* picture;
    };
    // The three tests run one after another in the same document, which also shows that each one
    // replaces the tree and curves of the one before.
    for (const SCase& c : {SCase{101, yq::CDatabase::kVehicle, "quorlex-tree-and-chart-vehicle-database"},
                           SCase{201, yq::CDatabase::kBiomechanics, "quorlex-tree-and-chart-biomechanics-database"},
                           SCase{301, yq::CDatabase::kComponent, "quorlex-tree-and-chart-component-database"}}) {
        SCOPED_TRACE(c.number);
        m_doc->OpenChosenTest(Choose(c.number, c.database));
        EXPECT_TRUE(m_doc->m_showDescriptions);
        EXPECT_EQ(m_doc->m_databaseCode, c.database);
        ASSERT_GT(Tree().GetCount(), 1u);
        ExpandAll(Tree().GetRootItem());
        // Check the first group of channels at once.
        ui::HTREEITEM group = Tree().GetChildItem(Tree().GetRootItem());
        ASSERT_NE(group, nullptr);
        // Goes down while the group still has grandchildren through its first child, and so stops
        // at the group directly above the channels. For root, A, B, channel it starts at A, moves
        // to B and stays there.
        while (Tree().GetChildItem(group) != nullptr && Tree().GetChildItem(Tree().GetChildItem(group)) != nullptr)
            group = Tree().GetChildItem(group);
        // A click on a group's check box checks the channels below it.
        ClickCheckBox(group);
        ASSERT_FALSE(m_doc->m_checkedNumbers.empty());
        EXPECT_EQ(m_doc->m_curves.size(), m_doc->m_checkedNumbers.size());
        // Here the checked numbers may serve as the loading order too, because the group's
        // channels are loaded in one go and not clicked out of order.
        ExpectArraysOf(Sample(c.number), m_doc->m_checkedNumbers);
        EXPECT_TRUE(chart::IsChart(m_doc->m_hChart));
        ui::test::SavePicture(m_frame->GetFrameWindow(), c.picture);
    }
}

// In the program's own window, a test of the database shows descriptions; Edit > View Description, chosen by the
// mouse or by the keys, switches the tree to codes and back each time, its tick following.
TEST_F(QuorlexDatabaseTest, ViewDescriptionSwitchesTheTreeEachTimeItIsChosen)
{
    // The fixture's own frame has no menus, so this test opens a second document in the program's
    // frame, which needs the program's resources first.
    AddQuorlexProgramResources();
    ui::CSingleDocTemplate program(IDR_MAINFRAME, ui::RuntimeClass<CQuorlexDoc>(), ui::RuntimeClass<CMainFrame>(),
                                   ui::RuntimeClass<CQuorlexView>());
    auto* doc = dynamic_cast<CQuorlexDoc*>(program.OpenDocumentFile({}));
    ASSERT_NE(doc, nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(doc->GetFrames().front());
    ASSERT_NE(frame, nullptr);
    doc->OpenChosenTest(Choose(101, yq::CDatabase::kVehicle));
    QApplication::processEvents();
    ASSERT_TRUE(doc->m_showDescriptions);
    ui::CTreeCtrl& tree = frame->GetTreeView()->GetTreeCtrl();
    // The root's text while descriptions are shown is the measure for the comparisons below.
    const std::string descriptions = tree.GetItemText(tree.GetRootItem());
    // Reports the document's state and checks that the tree agrees with it: the root has the saved
    // text exactly when descriptions are on. A flag that changed without the tree being rebuilt
    // would fail here.
    const auto shown = [&] {
        const std::string root = tree.GetItemText(tree.GetRootItem());
        EXPECT_EQ(root == descriptions, doc->m_showDescriptions) << "the tree shows " << root;
        return doc->m_showDescriptions;
    };
    ui::test::ExpectTicksFollowTheChoices(
        *frame, {{"View Description", ID_VIEW_DESCRIPTION, shown},
                 {"Toolbar", ui::ID_VIEW_TOOLBAR, [&] { return ui::test::BarShown(*frame, ui::ID_VIEW_TOOLBAR); }},
                 {"Status Bar", ui::ID_VIEW_STATUS_BAR, [&] { return ui::test::BarShown(*frame, ui::ID_VIEW_STATUS_BAR); }}});
    // The local template ends with the test body, before TearDown runs, so a main window pointer
    // to this frame is cleared here.
    if (ui::CWinApp::Get()->m_pMainWnd == frame)
        ui::CWinApp::Get()->m_pMainWnd = nullptr;
}

} // namespace

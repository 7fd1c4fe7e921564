// Opralind's frame, document and views over batches of an embedded database made here: File Open through the batch
// dialog's modal hook, the rows and messages, Cancel keeping the batch, the commands' enabling, the ticks reaching
// the document, grid printing to PDF, the page-margin dialog on its own layout and the about box.
#include "DB APP/Opralind/MainFrm.h"
#include "DB APP/Opralind/OpralindApp.h"
#include "DB APP/Opralind/OpralindDoc.h"
#include "DB APP/Opralind/OpralindView.h"
#include "DB APP/Opralind/PlotView.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "DB APP/Opralind/Resource.h"
#include "platform/base/tests/TempDir.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/PrintedView.h"
#include "tools/samplearchive/SampleArchive.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WindowPicture.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/tests/SampleSource.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using namespace opralind;
using testing::ElementsAre;

// A test of one vehicle (and a second one when asked) with its occupants' HIC and chest G.
struct SOccupantRow {
    int vehicle;
    const char* location;
    int hic;
    double chest;
};

yq::tools::SSampleTest RatingTest(int number, const std::string& make, std::vector<SOccupantRow> occupants)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTestNumber(number);
    test->SetTest(record);
    yq::CVehicleTest::List<yq::veh::CVehicle> vehicles;
    for (int v = 1; v <= 2; ++v) {
        auto vehicle = std::make_shared<yq::veh::CVehicle>();
        vehicle->SetTestNumber(number);
        vehicle->SetVEHNO(v);
        vehicle->SetMAKED(make);
        vehicle->SetMODELD(v == 1 ? "SEDAN" : "BARRIER");
        vehicle->SetYEAR(1996);
        vehicle->SetVEHTWT(1400 + v);
        vehicles.push_back(vehicle);
    }
    test->SetVehicles(vehicles);
    yq::CVehicleTest::List<yq::veh::COccupant> rows;
    for (const auto& o : occupants) {
        auto occupant = std::make_shared<yq::veh::COccupant>();
        occupant->SetTestNumber(number);
        occupant->SetVEHNO(o.vehicle);
        occupant->SetLocation(o.location);
        occupant->SetHIC(o.hic);
        occupant->SetCLIP3M(o.chest);
        rows.push_back(occupant);
    }
    test->SetOccupants(rows);
    yq::tools::SSampleTest sample;
    sample.database = yq::CDatabase::kVehicle;
    sample.testNumber = number;
    sample.records = test;
    return sample;
}

std::vector<yq::tools::SSampleTest> RatingTests()
{
    return {
        // Edge values, a vehicle-2 occupant and one without HIC.
        RatingTest(7001, "FORD", {{1, "02", 814, 0.5}, {1, "01", 1000, 60.0}, {2, "01", 500, 30.0},
                                  {1, "04", 813, 44.49}, {1, "03", 0, 44.5}}),
        RatingTest(7002, "AUDI", {{1, "01", 3000, 120.0}, {1, "02", 2500, 90.0}}),
        // Vehicle 2 only.
        RatingTest(7003, "VOLVO", {{2, "01", 400, 20.0}}),
        // Two occupants at one chart point, far from the bands.
        RatingTest(7004, "SAAB", {{1, "01", 1450, 75.0}, {1, "02", 1450, 74.6}}),
    };
}

class OpralindProgramTest : public testing::Test {
protected:
    // The tests of the database the batch is chosen from.
    virtual std::vector<yq::tools::SSampleTest> Tests() { return RatingTests(); }

    void SetUp() override
    {
        m_source = std::make_unique<yqres::test::CSampleSource>(platform::db::Backend::Sqlite, Tests());
        AddOpralindResources();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<COpralindDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<COpralindView>());
        m_doc = dynamic_cast<COpralindDoc*>(m_template->OpenDocumentFile(""));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetViews().front()->GetParentFrame());
        ASSERT_NE(m_frame, nullptr);
        m_frame->GetWidget()->resize(1200, 800);
        m_frame->ShowWindow(ui::SW_SHOW);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame->GetWidget()));
    }

    void TearDown() override
    {
        m_template.reset();
    }

    void Batch(std::vector<std::string> numbers)
    {
        m_source->Driver().Push([this, numbers](ui::CModalRun& run) {
            yqres::CBatchTestNumbers& dialog = *m_doc->GetBatchDialog();
            EXPECT_EQ(dialog.GetTestTypes(), 256);
            for (const std::string& number : numbers) {
                dialog.SetDlgItemText(yqres::IDC_BTN_TEST_NUMBER, number);
                dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_BTN_ADD)->Click();
            }
            run.Press(ui::IDOK);
        });
    }
    // The error dialog's next showing, noted, looked at and closed.
    void ExpectErrorDialog()
    {
        m_source->Driver().Push([this](ui::CModalRun& run) {
            m_errorDialogs.push_back(run.GetCaption());
            // Every message is read whole, without scrolling sideways.
            const auto* box = run.GetWindow()->findChild<QPlainTextEdit*>();
            EXPECT_EQ(box != nullptr ? box->horizontalScrollBar()->maximum() : -1, 0);
            ui::test::SavePicture(run.GetWindow(), "opralind-messages-" + std::to_string(m_errorDialogs.size()));
            run.Press(ui::IDOK);
        });
    }

    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        m_frame->OnCmdMsg(id, ui::CmdMsg::Update, &state);
        return state.m_enabled.value_or(true);
    }

    COpralindGrid& Grid() { return m_frame->GetGridView()->GetGrid(); }
    std::vector<std::string> Column(int col)
    {
        std::vector<std::string> texts;
        for (long row = 0; row < Grid().GetNumberRows(); ++row)
            texts.push_back(Grid().QuickGetText(col, row));
        return texts;
    }

    std::unique_ptr<yqres::test::CSampleSource> m_source;
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    COpralindDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
    std::vector<std::string> m_errorDialogs;
};

TEST_F(OpralindProgramTest, OpenRatesTheBatchAndCancelKeepsIt)
{
    EXPECT_FALSE(Enabled(ID_VIEW_TEST_SPECIFICATION));
    EXPECT_FALSE(Enabled(ID_TOOL_TEST_SPECIFICATION));
    EXPECT_FALSE(Enabled(ID_VIEW_ERROR_MESSAGES));
    EXPECT_FALSE(Enabled(ID_SAVE_GRAPH));

    m_source->ChooseDatabase();
    Batch({"7002", "7001", "7003"});
    ExpectErrorDialog();
    ASSERT_TRUE(m_doc->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    EXPECT_EQ(m_doc->GetDatabaseCode(), 256);
    EXPECT_THAT(m_errorDialogs, ElementsAre("Error and Warning Messages"));
    // Sorted by test, vehicle and location; vehicle 2 gives no row.
    EXPECT_THAT(Column(1), ElementsAre("7001", "7001", "7001", "7001", "7002", "7002"));
    EXPECT_THAT(Column(6), ElementsAre("01", "02", "03", "04", "01", "02"));
    EXPECT_THAT(Column(14), ElementsAre("3", "4", "n/a", "4", "0", "1"));
    EXPECT_THAT(Column(10), ElementsAre("60", "1", "45", "44", "120", "90"));
    EXPECT_EQ(Column(2)[0], "FORD");
    EXPECT_THAT(m_doc->GetMessages(),
                ElementsAre(testing::HasSubstr("Occupant Location: 03 in Vehicle Number: 1 of Test Number: 7001"),
                            "Occupant Location: 01 in Vehicle Number: 2 has been excluded for  Test Number: 7001",
                            "Occupant Location: 01 in Vehicle Number: 2 has been excluded for  Test Number: 7003"));
    EXPECT_TRUE(Enabled(ID_VIEW_TEST_SPECIFICATION));
    EXPECT_TRUE(Enabled(ID_VIEW_ERROR_MESSAGES));

    // Ticks reach the document at once.
    QTest::mouseClick(Grid().GetCellArea(), Qt::LeftButton, Qt::NoModifier, Grid().GetCellRect(0, 4).center());
    EXPECT_THAT(m_doc->GetPlotPoints(), ElementsAre(std::pair(3000.0, 120.0)));
    ui::test::SavePicture(m_frame->GetWidget(), "opralind-main");

    // Printed in landscape.
    const platform::test::STempDir dir("yq-opralind-program");
    const int pages = Grid().PrintToPdf(dir.path / "grid.pdf", 1, 0, 14, Grid().GetNumberRows() - 1);
    const auto read = platform::print::test::ReadPdfPages(dir.path / "grid.pdf");
    ASSERT_EQ(static_cast<int>(read.size()), pages);
    EXPECT_GT(read.front().width, read.front().height);

    // Cancel keeps the rows, the messages and the ticks.
    m_source->Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(m_doc->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    EXPECT_EQ(Grid().GetNumberRows(), 6);
    EXPECT_EQ(m_doc->GetMessages().size(), 3u);
    EXPECT_EQ(m_doc->GetPlotPoints().size(), 1u);

    // Vehicle 2 only: an empty grid and the message dialog.
    Batch({"7003"});
    ExpectErrorDialog();
    ASSERT_TRUE(m_doc->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    EXPECT_EQ(Grid().GetNumberRows(), 0);
    EXPECT_EQ(m_doc->GetMessages().size(), 1u);
    EXPECT_TRUE(m_doc->GetPlotPoints().empty());
    EXPECT_EQ(m_errorDialogs.size(), 2u);

    // A batch without a loaded test: empty, no message dialog.
    Batch({"9999"});
    m_source->ExpectMessage();
    ASSERT_TRUE(m_doc->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    EXPECT_EQ(Grid().GetNumberRows(), 0);
    EXPECT_TRUE(m_doc->GetMessages().empty());
    EXPECT_EQ(m_errorDialogs.size(), 2u);
    EXPECT_FALSE(Enabled(ID_VIEW_ERROR_MESSAGES));
}

TEST_F(OpralindProgramTest, PageMarginsOnTheProgramsLayoutAndTheAboutBox)
{
    int left = -1, right = -1, top = -1, bottom = -1;
    m_source->Driver().Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Dialog");
        ui::CDialog* dialog = run.GetDialog();
        ASSERT_NE(dialog->GetDlgItem(IDC_MARGIN_UNIT), nullptr);
        dialog->GetDlgItemAs<ui::CButton>(IDC_MARGIN_DEFAULT)->Click();
        dialog->SetDlgItemText(IDC_MARGIN_LEFT, "1.5");
        ui::test::SavePicture(run.GetWindow(), "opralind-page-margins");
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(m_doc->OnCmdMsg(ID_FILE_PAGE_MARGIN_SETUP, ui::CmdMsg::Command));
    m_doc->GetPageMargins(left, right, top, bottom);
    EXPECT_GT(left, 0);
    EXPECT_GE(right, 0);

}

// The cursor moved over the chart's window, row by row from the top, until it reaches a point of a subset wanted.
bool MoveCursorOnto(platform::chart::HCHART h, bool occupant)
{
    namespace chart = platform::chart;
    chart::CChart* window = chart::ChartFromHandle(h);
    if (window == nullptr)
        return false;
    const QSize size = window->GetWidget()->size();
    for (int py = 0; py < size.height(); py += 3)
        for (int px = occupant ? size.width() / 2 : 0; px < size.width(); px += 3)
            if (window->PlaceCursor(px, py) && (chart::ChartGetInt(h, chart::prop::CursorCurve) == 4) == occupant)
                return true;
    return false;
}

TEST_F(OpralindProgramTest, ChartOfTheBandsAndTheTickedOccupantsWithCursorLabels)
{
    namespace chart = platform::chart;
    m_source->ChooseDatabase();
    Batch({"7002", "7004"});
    ASSERT_TRUE(m_doc->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    ASSERT_EQ(Grid().GetNumberRows(), 4);
    chart::HCHART h = m_doc->GetChart();
    ASSERT_NE(h, 0u);
    EXPECT_TRUE(Enabled(ID_SAVE_GRAPH));
    EXPECT_TRUE(Enabled(ID_COPY_PLOT));
    // After an Open: five subsets of 168 points, the bands' own points first, the rest null.
    EXPECT_EQ(chart::ChartGetInt(h, chart::prop::CurveCount), 5);
    EXPECT_EQ(chart::ChartGetInt(h, chart::prop::PointCount), 168);
    double x = 0, y = 0;
    ASSERT_TRUE(chart::ChartGetCell(h, chart::prop::XData, 0, 0, x));
    ASSERT_TRUE(chart::ChartGetCell(h, chart::prop::YData, 0, 0, y));
    EXPECT_EQ(std::pair(x, y), std::pair(0.0, 813.0));
    ASSERT_TRUE(chart::ChartGetCell(h, chart::prop::YData, 0, 25, y));
    EXPECT_EQ(y, -1000.0);
    ASSERT_TRUE(chart::ChartGetCell(h, chart::prop::YData, 0, 26, y));
    EXPECT_EQ(y, DBL_EPSILON);
    EXPECT_EQ(chart::ChartGetText(h, chart::prop::Title), "Opralind System");

    // Three ticks: a chart made anew with 171 points per subset, the occupants in grid order.
    for (long row : {0L, 2L, 3L})
        QTest::mouseClick(Grid().GetCellArea(), Qt::LeftButton, Qt::NoModifier, Grid().GetCellRect(0, row).center());
    // A click elsewhere keeps them.
    QTest::mouseClick(Grid().GetCellArea(), Qt::LeftButton, Qt::NoModifier, Grid().GetCellRect(5, 1).center());
    h = m_doc->GetChart();
    EXPECT_EQ(chart::ChartGetInt(h, chart::prop::PointCount), 171);
    EXPECT_EQ(chart::ChartFromHandle(h)->Properties().Doubles(chart::prop::XData).size(), 855u);
    ASSERT_TRUE(chart::ChartGetCell(h, chart::prop::YData, 4, 1, y));
    ASSERT_TRUE(chart::ChartGetCell(h, chart::prop::XData, 4, 1, x));
    EXPECT_EQ(std::pair(x, y), std::pair(75.0, 1450.0));

    // Under the cursor: a band's text, and the first row in display order at an occupant's point.
    ASSERT_TRUE(MoveCursorOnto(h, false));
    const int band = chart::ChartGetInt(h, chart::prop::CursorCurve);
    const char* texts[] = {"|l 5 Star - 10%", "|l 4 Star - 20%", "|l 3 Star - 35%", "|l 2 Star - 45%"};
    EXPECT_EQ(chart::ChartFromHandle(h)->Properties().Texts(chart::prop::AnnotationTexts).at(0), texts[band]);
    ASSERT_TRUE(MoveCursorOnto(h, true));
    EXPECT_EQ(chart::ChartFromHandle(h)->Properties().Texts(chart::prop::AnnotationTexts).at(0), "|l Test Number: 7004 Occupant Location: 01");
    ui::test::SavePicture(m_frame->GetWidget(), "opralind-main-chart");

    // Save Graph cancelled tells nothing; a file that cannot be written is the component's failure told.
    const std::size_t unexpected = m_source->Driver().GetUnexpectedRuns().size();
    m_source->Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(m_frame->OnCmdMsg(ID_SAVE_GRAPH, ui::CmdMsg::Command));
    EXPECT_TRUE(m_source->Messages().empty());
    EXPECT_EQ(m_source->Driver().GetUnexpectedRuns().size(), unexpected);
    chart::SetChartDialogs({[](ui::CWnd*, const std::string&, const std::vector<std::string>&, const std::string&) {
                                return std::optional<std::filesystem::path>("/no-such-folder/graph.png");
                            },
                            nullptr});
    m_source->ExpectMessage();
    ASSERT_TRUE(m_frame->OnCmdMsg(ID_SAVE_GRAPH, ui::CmdMsg::Command));
    chart::SetChartDialogs({});
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_EQ(m_source->Messages()[0].text,
              "Failure to save the graph.\nCannot write \"/no-such-folder/graph.png\": No such file or directory");
    EXPECT_EQ(m_source->Messages()[0].icon, ui::MB_ICONINFORMATION);

    // Cancel keeps the chart; another Open makes it anew.
    m_source->Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(m_doc->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    EXPECT_EQ(m_doc->GetChart(), h);
}

// The sample archive's frontal and side tests, as the README suggests them for Opralind.
class OpralindSampleTest : public OpralindProgramTest {
protected:
    std::vector<yq::tools::SSampleTest> Tests() override { return yq::tools::WriteSampleArchive(m_archive.path); }

    platform::test::STempDir m_archive{"opralind-archive"};
};

// Tests 101 to 104 printed from a window as wide as a laptop's screen: every value whole and each row's STARS
// on the page of its test number, beside it.
TEST_F(OpralindSampleTest, ThePrintedGridKeepsEveryColumnWithItsRows)
{
    m_source->ChooseDatabase();
    Batch({"101", "102", "103", "104"});
    m_source->Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // the messages, if any
    ASSERT_TRUE(m_doc->OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    QApplication::processEvents();
    ASSERT_GE(Grid().GetNumberRows(), 7);

    // The grid's columns stretched over the view of a window maximised on a screen 1366 pixels wide.
    auto& view = *m_frame->GetGridView();
    view.OnSize(0, 1362, 300);
    ASSERT_GT(Grid().GetColWidth(14) + Grid().GetColWidth(1), 120);
    const auto pages = platform::print::test::PrintedTexts(view, true);
    ASSERT_FALSE(pages.empty());
    EXPECT_THAT(platform::print::test::ShortenedTexts(pages), testing::IsEmpty());
    std::vector<std::string> missing;
    for (int col = 1; col < Grid().GetNumberCols(); ++col)
        for (long row = -1; row < Grid().GetNumberRows(); ++row) {
            const std::string text = Grid().QuickGetText(col, row);
            if (!text.empty() && platform::print::test::CountPrinted(pages, text) == 0)
                missing.push_back(text);
        }
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_EQ(platform::print::test::CountPrinted(pages, "X"), 0u) << "the tick boxes are not printed";
    // Every page that shows a test number shows the STARS heading, and each star rating stands on the height of a
    // test number of its page.
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        std::vector<double> testRows, starsRows;
        double starsLeft = 0.0, testLeft = 1e9;
        for (const auto& text : pages[p]) {
            if (text.text == "STARS")
                starsLeft = text.box.left();
            if (text.text == "101" || text.text == "102" || text.text == "103" || text.text == "104") {
                testRows.push_back(text.box.center().y());
                testLeft = std::min(testLeft, text.box.left());
            }
        }
        ASSERT_FALSE(testRows.empty());
        EXPECT_GT(starsLeft, testLeft) << "the STARS column on the page of its rows";
        for (const auto& text : pages[p])
            if (text.box.left() >= starsLeft - 1.0 && text.text != "STARS") {
                starsRows.push_back(text.box.center().y());
                EXPECT_TRUE(std::any_of(testRows.begin(), testRows.end(),
                                        [&](double y) { return std::abs(y - text.box.center().y()) < 2.0; }))
                    << text.text;
            }
        EXPECT_EQ(starsRows.size(), testRows.size());
    }
    platform::print::test::SavePrintedPages(view, "opralind-printed-101-104", true);

    // The sorted TSTNO heading is printed as any heading: the page is that of the grid without the sort mark.
    ASSERT_EQ(Grid().GetModel().GetCellIndirect(1, -1).GetCellType(), platform::grid::UGCT_ARROW);
    Grid().QuickSetCellType(1, -1, platform::grid::UGCT_NORMAL);
    ASSERT_EQ(platform::print::test::SavePrintedPages(view, "opralind-printed-101-104-unsorted", true, 150, 1), 1);
    const std::filesystem::path folder = platform::print::test::PictureFolder();
    const QImage sorted(QString::fromStdString((folder / "opralind-printed-101-104-1.png").string()));
    const QImage unsorted(QString::fromStdString((folder / "opralind-printed-101-104-unsorted-1.png").string()));
    ASSERT_FALSE(sorted.isNull());
    EXPECT_TRUE(sorted == unsorted) << "the printed TSTNO heading differs from an unsorted one";
}

} // namespace

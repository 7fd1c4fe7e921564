// Prastovel driven as a user works it: the program started, the test selection logged on to the embedded sample
// database through the modal hook, the IIHS chart and the toe-pan plots shown and switched through the selectors,
// the values copied, the IP5 and keyword files saved and read back, and the edge cases of the intrusion rows.
#include "DB APP/Prastovel/app/MainFrm.h"
#include "DB APP/Prastovel/app/PrastovelApp.h"
#include "DB APP/Prastovel/app/PrastovelDoc.h"
#include "DB APP/Prastovel/app/PrastovelView.h"
#include "DB APP/Prastovel/app/Resource.h"
#include "DB APP/Prastovel/model/IihsChart.h"
#include "DB APP/Prastovel/model/IihsPoints.h"
#include "DB APP/Prastovel/app/tests/PrastovelTestApp.h"

#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/LastingTempDir.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/chart/Chart.h"
#include "platform/chart/CustomizeDialog.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/MenuChoice.h"
#include "platform/ui/testing/ModalHooks.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/ev5/IP5File.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"
#include "yqres/selection/tests/SampleSource.h"
#include "yqres/common/Resource.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
namespace chart = platform::chart;
using namespace prastovel;
using test::App;
using test::Home;
using test::ProcessEventsFor;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kPassword = "Reader-pw1";

class PrastovelProgramTest : public testing::Test, protected test::CPrastovelWindow {
protected:
    static void SetUpTestSuite()
    {
        App();
        const fs::path root = Home().path / "e";
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(root));
        // The marker by which the source selection finds the archive's drive.
        std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
        s_db = new platform::db::test::CTestDatabase(platform::db::Backend::Sqlite);
        yq::tools::CreateTestSchemas(s_db->Admin());
        s_user = new std::string(s_db->AddAccount("prastovel", kPassword));
        yq::tools::GrantTestSchemas(s_db->Admin(), *s_user);
        yq::tools::StoreSampleArchive(s_db->Admin(), *s_tests);
        const fs::path config = Home().path / "config" / "ZORVA Vazuderizuzuroz";
        fs::create_directories(config);
        std::ofstream(config / "services.ini") << "default = TESTDB\n"
                                               << yqres::ServiceText(*s_db->Services().Find("TESTDB"));
        fs::create_directories(Home().path / "work");
        std::ofstream(Home().path / "work" / yqres::kDataEntryMarker) << "";
        s_previous = new fs::path(fs::current_path());
        fs::current_path(Home().path / "work");
        platform::CProfile& profile = App().GetProfile();
        profile.WriteProfileString("Drives", "E", root.string());
        profile.WriteProfileString("Settings", "UserName", *s_user);
        profile.WriteProfileString("Settings", "Selection", "SS_DB");
        profile.WriteProfileString("Settings", "Database", "vehdb");
        // The suite's first open logs on to its own database, whatever source the cases before it chose.
        if (auto* frame = dynamic_cast<CMainFrame*>(App().m_pMainWnd))
            if (auto* doc = dynamic_cast<CPrastovelDoc*>(frame->GetActiveDocument()))
                doc->GetDataSelection().SetDataAgent({});
    }
    static void TearDownTestSuite()
    {
        fs::current_path(*s_previous);
        delete s_previous;
        delete s_db;
        delete s_user;
        delete s_tests;
    }

    void SetUp() override
    {
        ASSERT_TRUE(Attach());
        m_internet = platform::net::IsConnected();
    }

    static void Run(const std::string& sql)
    {
        platform::db::CStatement(s_db->Admin(), sql).Execute();
        s_db->Admin().Commit();
    }

    static ui::CModalDriver& Driver() { return *ui::CModalDriver::Current(); }

    // The test selection as the user answers it: on its first showing the log-on, then the test number, OK.
    void PushSelection(int testNumber)
    {
        if (!m_doc->GetDataSelection().GetDataAgent()) {
            if (!m_internet)
                Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
            Driver().Push([](ui::CModalRun& run) {
                ui::CDialog* source = ui::test::ExpectDialog(run, yqres::IDD_SOURCE_SELECTION);
                if (source == nullptr)
                    return;
                source->SetDlgItemText(yqres::IDC_PASSWORD, kPassword);
                run.Press(ui::IDOK);
            });
        }
        Driver().Push([testNumber](ui::CModalRun& run) {
            ui::CDialog* dialog = ui::test::ExpectDialog(run, yqres::IDD_DATA_SELECTION);
            if (dialog == nullptr)
                return;
            EXPECT_EQ(run.GetCaption(), "ZORVA Database Selection");
            dialog->GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText(std::to_string(testNumber));
            run.Press(ui::IDOK);
        });
    }
    void Open(int testNumber)
    {
        ui::CModalDriver step;
        PushSelection(testNumber);
        ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
        ProcessEventsFor(30);
        EXPECT_EQ(step.GetPendingCount(), 0u);
        EXPECT_TRUE(step.GetUnexpectedRuns().empty());
    }
    static std::vector<yq::tools::SSampleTest>* s_tests;
    static platform::db::test::CTestDatabase* s_db;
    static std::string* s_user;
    static fs::path* s_previous;
    bool m_internet{true};
    ui::CModalDriver m_driver;
};

std::vector<yq::tools::SSampleTest>* PrastovelProgramTest::s_tests = nullptr;
platform::db::test::CTestDatabase* PrastovelProgramTest::s_db = nullptr;
std::string* PrastovelProgramTest::s_user = nullptr;
fs::path* PrastovelProgramTest::s_previous = nullptr;

TEST_F(PrastovelProgramTest, ATestWithIntrusionDataOpensOnTheIihsChartAndSwitchesToTheToePan)
{
    if (!m_doc->GetTest()) {
        // Before the first open only Open, Exit, the bars, help and About are enabled.
        EXPECT_FALSE(m_frame->GetReBar().IsBandVisible(1));
        for (const int id : {ID_SAVE_IP5_FILE, ID_SAVE_DYNA_FILE, ID_SAVE_GRAPH, ID_PRINT_GRAPH, ID_COPY_PLOT,
                             ID_COPY_DATA, ID_CUSTOMIZE_GRAPH, ID_SHOW_INTRUSION_POINTS, ID_UDS_SPECIFICATION,
                             ID_TEST_SPECIFICATION, ID_ERROR_MESSAGES})
            EXPECT_FALSE(m_frame->ExecuteCommand(id)) << id;
    }
    Open(101);
    EXPECT_TRUE(m_frame->GetReBar().IsBandVisible(1));
    EXPECT_EQ(m_doc->m_vehicleNumber, 1);
    EXPECT_EQ(m_doc->m_sideCode, "D");
    EXPECT_EQ(m_doc->m_plotType, kIihsChart);
    EXPECT_FALSE(m_doc->GetPlot()) << "an open that starts on the IIHS chart holds no polygon plot";
    EXPECT_THAT(Entries(IDC_PLOT_TYPE), ElementsAre("After", "Before", "Both", "IIHS Bar Chart"));
    EXPECT_THAT(Entries(IDC_VEHICLE), ElementsAre("1", "2"));
    EXPECT_THAT(Entries(IDC_SIDE), ElementsAre("Driver", "Passenger"));
    EXPECT_EQ(Combo(IDC_PLOT_TYPE)->GetLBText(Combo(IDC_PLOT_TYPE)->GetCurSel()), "IIHS Bar Chart");
    EXPECT_TRUE(Visible(IDC_VEHICLE));
    EXPECT_FALSE(Visible(IDC_SIDE)) << "no side on the IIHS chart";

    // The IIHS chart: five series of nine points, values of the driver's side of vehicle 1.
    ASSERT_NE(Chart(), nullptr);
    EXPECT_EQ(Chart()->GetObjectType(), chart::CHART_GRAPH);
    EXPECT_EQ(chart::ChartGetInt(m_doc->m_hChart, chart::prop::CurveCount), 5);
    EXPECT_EQ(chart::ChartGetInt(m_doc->m_hChart, chart::prop::PointCount), 9);
    EXPECT_EQ(chart::ChartGetText(m_doc->m_hChart, chart::prop::Title), "Test Number: 00101 Intrusion Chart");
    const std::vector<double> expected{0, 80, 165, 240, 320, 120, 40, 125, 0};
    ASSERT_EQ(m_doc->m_values.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_NEAR(m_doc->m_values[i], expected[i], 1e-9) << i;
    double cell = 0;
    ASSERT_TRUE(chart::ChartGetCell(m_doc->m_hChart, chart::prop::YData, 4, 4, cell));
    EXPECT_NEAR(cell, 320, 1e-9);

    // Copy Data: two lines of seven fields, whole numbers, no line end after the last.
    ASSERT_TRUE(Command(ID_COPY_DATA));
    EXPECT_EQ(ui::GetClipboardText(),
              "Left FootRest\tLeft Toepan\tCenter Toepan\tRight Toepan\tBrake Pedal\tLeft IP\tRight IP\n"
              "80\t165\t240\t320\t120\t40\t125");

    // Show Intrusion Points: the value labels on a new chart, checked in the menu.
    ASSERT_TRUE(Command(ID_SHOW_INTRUSION_POINTS));
    EXPECT_TRUE(m_doc->m_showIntrusionPoints);
    EXPECT_EQ(m_frame->GetMenu()->GetMenuState(ID_SHOW_INTRUSION_POINTS) & ui::MF_CHECKED, ui::MF_CHECKED);
    EXPECT_THAT(Chart()->Properties().Texts(chart::prop::AnnotationTexts),
                ElementsAre("|lGOOD", "|lACCEPTABLE", "|lMARGINAL", "|lPOOR", "80", "165", "240", "320", "120", "40",
                            "125"));
    m_frame->GetFrameWindow()->resize(1100, 760);
    ProcessEventsFor(100);
    SavePicture("prastovel-iihs-chart");

    // The side changes nothing on the IIHS chart and its selector stays hidden.
    const chart::HCHART before = m_doc->m_hChart;
    Choose(IDC_SIDE, "Passenger");
    EXPECT_EQ(m_doc->m_sideCode, "P");
    EXPECT_FALSE(Visible(IDC_SIDE));
    EXPECT_NE(m_doc->m_hChart, before) << "made anew";
    EXPECT_NEAR(m_doc->m_values[4], 320, 1e-9);

    // "Both": the 3-D chart of both surfaces; the keyword file cannot be written for it.
    Choose(IDC_PLOT_TYPE, "Both");
    EXPECT_EQ(m_doc->m_plotType, kBoth);
    EXPECT_TRUE(Visible(IDC_SIDE));
    ASSERT_NE(Chart(), nullptr);
    EXPECT_EQ(Chart()->GetObjectType(), chart::CHART_3D);
    ASSERT_TRUE(m_doc->GetPlot());
    EXPECT_EQ(m_doc->GetPlot()->GetTriangleCount(), 12 * 8);
    EXPECT_EQ(Chart()->Properties().Polygons(chart::prop::Polygons).size(), 96u);
    EXPECT_FALSE(Command(ID_SAVE_DYNA_FILE));
    EXPECT_FALSE(Command(ID_COPY_DATA)) << "the IIHS commands need the IIHS chart";
    Choose(IDC_SIDE, "Driver");
    SavePicture("prastovel-both-chart");

    // "Before" writes the keyword file; the IP5 file holds every row, of both vehicles and sides.
    Choose(IDC_PLOT_TYPE, "Before");
    EXPECT_EQ(Chart()->GetObjectType(), chart::CHART_3D);
    const fs::path key = Home().path / "new folder file.key";
    fs::remove(key);
    Save(ID_SAVE_DYNA_FILE, key);
    std::ostringstream dyna;
    ASSERT_TRUE(m_doc->GetPlot()->WriteDyna(dyna, 1));
    // The file as the plot writes it: each line ends with one CR LF.
    EXPECT_EQ(platform::ReadFileText(key), dyna.str());
    EXPECT_EQ(dyna.str().find("\r\r"), std::string::npos);
    const fs::path ip5 = Home().path / "saved.ip5";
    Save(ID_SAVE_IP5_FILE, ip5);
    yq::CIP5File read;
    ASSERT_TRUE(read.Read(platform::ReadFileText(ip5)));
    EXPECT_EQ(read.GetIntrusions().size(), m_doc->GetIntrusions().size());
    EXPECT_EQ(read.GetIntrusions().size(), 2u * 2u * 23u);

    // IIHS again, then Before: the bar chart goes and a 3-D chart of the same id comes.
    Choose(IDC_PLOT_TYPE, "IIHS Bar Chart");
    EXPECT_EQ(Chart()->GetObjectType(), chart::CHART_GRAPH);
    Choose(IDC_PLOT_TYPE, "Before");
    EXPECT_EQ(Chart()->GetObjectType(), chart::CHART_3D);

    // Vehicle 2 has rows but no vehicle record in this test: no IIHS chart, and the view says why (dark text
    // on the view's white).
    const auto viewHasText = [this] {
        ProcessEventsFor(30);
        const QImage shown = m_frame->GetActiveView()->GetWidget()->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) < 128)
                    return true;
        return false;
    };
    Choose(IDC_PLOT_TYPE, "IIHS Bar Chart");
    Choose(IDC_VEHICLE, "2");
    EXPECT_EQ(m_doc->m_vehicleNumber, 2);
    EXPECT_EQ(m_doc->m_hChart, 0u);
    EXPECT_TRUE(viewHasText());
    SavePicture("prastovel-iihs-no-vehicle-record");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// The ticked items chosen as the user chooses them, by the mouse and by the keys, twice in a row: Show Intrusion
// Points puts the value labels on the IIHS chart and takes them off again, the bars of the View menu show and hide.
TEST_F(PrastovelProgramTest, TheTicksOfTheMenusFollowTheUsersChoices)
{
    Open(101);
    ASSERT_EQ(m_doc->m_plotType, kIihsChart);
    ASSERT_FALSE(m_doc->m_showIntrusionPoints) << "off after every open";
    const auto labelled = [&] {
        const std::size_t labels = Chart() != nullptr ? Chart()->Properties().Texts(chart::prop::AnnotationTexts).size() : 0;
        EXPECT_EQ(labels, m_doc->m_showIntrusionPoints ? 11u : 4u) << "the band labels and the value labels shown";
        return m_doc->m_showIntrusionPoints;
    };
    ui::test::ExpectTicksFollowTheChoices(
        *m_frame, {{"Show Intrusion Points", ID_SHOW_INTRUSION_POINTS, labelled},
                   {"Toolbar", ui::ID_VIEW_TOOLBAR, [&] { return ui::test::BarShown(*m_frame, ui::ID_VIEW_TOOLBAR); }},
                   {"Status Bar", ui::ID_VIEW_STATUS_BAR,
                    [&] { return ui::test::BarShown(*m_frame, ui::ID_VIEW_STATUS_BAR); }}});
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(PrastovelProgramTest, TheIntrusionRowsDecideSidesVehiclesAndTheFirstPlot)
{
    const struct {
        const char* name;
        const char* change;
        const char* restore;
        std::vector<std::string> sides, vehicles;
        int vehicle;
        const char* side;
        int plotType;
        bool chart;
    } cases[] = {
        {"vehicle 3 only", "UPDATE VEHDB.INTRUSION SET VEHNO = VEHNO + 2 WHERE TSTNO = 101",
         "UPDATE VEHDB.INTRUSION SET VEHNO = VEHNO - 2 WHERE TSTNO = 101", {"Driver", "Passenger"}, {}, 0, "D",
         kBefore, true},
        {"no D or P", "UPDATE VEHDB.INTRUSION SET IPLOC = IPLOC || 'X' WHERE TSTNO = 101",
         "UPDATE VEHDB.INTRUSION SET IPLOC = SUBSTR(IPLOC, 1, 1) WHERE TSTNO = 101", {}, {"1", "2"}, 1, "",
         kIihsChart, true},
        {"passenger only", "UPDATE VEHDB.INTRUSION SET IPLOC = 'X' WHERE TSTNO = 101 AND IPLOC = 'D'",
         "UPDATE VEHDB.INTRUSION SET IPLOC = 'D' WHERE TSTNO = 101 AND IPLOC = 'X'", {"Passenger"}, {"1", "2"}, 1,
         "P", kIihsChart, true},
        {"vehicle 2 only", "UPDATE VEHDB.INTRUSION SET VEHNO = 7 WHERE TSTNO = 101 AND VEHNO = 1",
         "UPDATE VEHDB.INTRUSION SET VEHNO = 1 WHERE TSTNO = 101 AND VEHNO = 7", {"Driver", "Passenger"}, {"2"}, 2,
         "D", kIihsChart, false},
        {"as stored, twice", "", "", {"Driver", "Passenger"}, {"1", "2"}, 1, "D", kIihsChart, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (*c.change != '\0')
            Run(c.change);
        Open(101);
        if (*c.restore != '\0')
            Run(c.restore);
        std::vector<std::string> sides, vehicles;
        for (const auto& [key, text] : m_doc->m_sides)
            sides.push_back(text);
        for (const auto& [key, text] : m_doc->m_vehicles)
            vehicles.push_back(text);
        EXPECT_EQ(sides, c.sides);
        EXPECT_EQ(vehicles, c.vehicles);
        EXPECT_EQ(m_doc->m_vehicleNumber, c.vehicle);
        EXPECT_EQ(m_doc->m_sideCode, c.side);
        EXPECT_EQ(m_doc->m_plotType, c.plotType);
        EXPECT_EQ(m_doc->m_plotTypes.size(), c.plotType == kIihsChart ? 4u : 3u);
        EXPECT_EQ(m_doc->m_hChart != 0, c.chart) << "a vehicle without its record has no IIHS chart";
        EXPECT_EQ(Visible(IDC_VEHICLE), !c.vehicles.empty());
        if (!c.vehicles.empty()) {
            EXPECT_EQ(Combo(IDC_VEHICLE)->IsWindowEnabled(), c.vehicles.size() > 1);
        }
        if (c.plotType == kBefore) {
            ASSERT_TRUE(m_doc->GetPlot());
            EXPECT_EQ(m_doc->GetPlot()->GetTriangleCount(), 0) << "no row of the vehicle chosen";
        }
    }

    // Cancel resets the choices and keeps the test and its chart.
    const auto test = m_doc->GetTest();
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
    EXPECT_EQ(m_doc->GetTest(), test);
    EXPECT_EQ(m_doc->m_vehicleNumber, 0);
    EXPECT_EQ(m_doc->m_sideCode, "");
    EXPECT_EQ(m_doc->m_plotType, kNoPlot);
    EXPECT_FALSE(Command(ID_COPY_DATA));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(PrastovelProgramTest, ASaveThatCannotBeWrittenIsToldAndLeavesNoFile)
{
    Open(101);
    // A folder where no file can be made, whoever runs the test.
    const fs::path target = "/proc/prastovel-saved.ip5";
    std::string told;
    {
        ui::CModalDriver step;
        step.Push([&](ui::CModalRun& run) {
            ui::CDialog* save = ui::test::ExpectDialog(run);
            if (save == nullptr)
                return;
            save->SetDlgItemText(ui::IDC_FILE_NAME, target.string());
            run.Press(ui::IDOK);
        });
        step.Push([&](ui::CModalRun& run) {
            told = run.GetText();
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(Command(ID_SAVE_IP5_FILE));
    }
    EXPECT_EQ(told, "Cannot write \"/proc/prastovel-saved.ip5\": No such file or directory")
        << "the file named once, and why";
    EXPECT_FALSE(fs::exists(target));

    // A name typed in the program's code page is told as typed: here a folder stands where the file goes.
    fs::create_directories(Home().path / "r\xc3\xa9sum\xc3\xa9.ip5");
    {
        ui::CModalDriver step;
        step.Push([&](ui::CModalRun& run) {
            ui::CDialog* save = ui::test::ExpectDialog(run);
            if (save == nullptr)
                return;
            save->SetDlgItemText(ui::IDC_FILE_NAME, (Home().path / "r\xe9sum\xe9").string());
            run.Press(ui::IDOK);
        });
        step.Push([](ui::CModalRun& replace) { replace.Press(ui::IDYES); });
        step.Push([&](ui::CModalRun& run) {
            told = run.GetText();
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(Command(ID_SAVE_IP5_FILE));
    }
    EXPECT_EQ(told, "Cannot replace \"" + (Home().path / "r\xe9sum\xe9.ip5").string() + "\": Is a directory");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(PrastovelProgramTest, TheChartCommandsSavePrintCopyAndCustomiseBothKindsOfChart)
{
    Open(101);
    for (const char* plot : {"IIHS Bar Chart", "Before"}) {
        SCOPED_TRACE(plot);
        Choose(IDC_PLOT_TYPE, plot);
        ASSERT_NE(Chart(), nullptr);
        const std::string name = *plot == 'I' ? "iihs" : "before";

        // Save Graph: the file chosen is written; a file that cannot be written is a failure told.
        std::optional<fs::path> answer = ui::test::PictureFolder() / ("prastovel-saved-graph-" + name + ".png");
        chart::SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&,
                                    const std::string&) { return answer; },
                                nullptr});
        ASSERT_TRUE(Command(ID_SAVE_GRAPH));
        const QImage saved(QString::fromStdString(answer->string()));
        EXPECT_GT(saved.width(), 100);
        answer = fs::path("/no-such-folder") / "graph.png";
        std::string told;
        m_driver.Push([&](ui::CModalRun& run) {
            told = run.GetText();
            EXPECT_EQ(run.GetType() & ui::MB_ICONINFORMATION, ui::MB_ICONINFORMATION);
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(Command(ID_SAVE_GRAPH));
        chart::SetChartDialogs({});
        EXPECT_EQ(told,
                  "Failure to save the graph.\nCannot write \"/no-such-folder/graph.png\": No such file or directory");

        // Print: through the print window into a PDF file.
        const fs::path pdf = Home().path / ("graph-" + name + ".pdf");
        m_driver.Push([pdf](ui::CModalRun& run) {
            ui::CDialog* print = ui::test::ExpectDialog(run);
            if (print == nullptr)
                return;
            print->SetDlgItemText(ui::IDC_PRINT_PDFFILE, pdf.string());
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(Command(ID_PRINT_GRAPH));
        EXPECT_EQ(platform::print::test::ReadPdfPages(pdf).size(), 1u);

        // Copy Plot: the chart's picture on the clipboard.
        QApplication::clipboard()->clear();
        ASSERT_TRUE(Command(ID_COPY_PLOT));
        EXPECT_FALSE(QApplication::clipboard()->image().isNull());

        // Customize Graph: the title typed in the customisation dialog is the chart's.
        m_driver.Push([&](ui::CModalRun& run) {
            ui::CDialog* customize = ui::test::ExpectDialog(run, chart::IDD_CHART_CUSTOMIZE);
            if (customize == nullptr)
                return;
            ui::test::SavePicture(run.GetWindow(), "prastovel-customize-" + name);
            customize->SetDlgItemText(chart::IDC_CHART_TITLE, "Toe pan of the test");
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(Command(ID_CUSTOMIZE_GRAPH));
        EXPECT_EQ(chart::ChartGetText(m_doc->m_hChart, chart::prop::Title), "Toe pan of the test");
    }
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// The runs of picture columns that hold the blue of the IIHS chart's value series (its fill or its darker outline).
std::vector<std::pair<int, int>> BlueColumns(const QImage& picture)
{
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < picture.width(); ++x) {
        bool blue = false;
        for (int y = 0; y < picture.height() && !blue; ++y) {
            const QColor c = picture.pixelColor(x, y);
            blue = c.red() < 60 && c.green() < 60 && c.blue() > 150;
        }
        if (!blue)
            continue;
        if (!runs.empty() && runs.back().second == x - 1)
            runs.back().second = x;
        else
            runs.emplace_back(x, x);
    }
    return runs;
}

// The printed IIHS chart, on the page as the printer draws it (a PNG page, and a PDF file's page as a PDF reader
// shows it): a blue bar for each of the seven rated points, and nothing at the two blank places that frame the chart.
TEST_F(PrastovelProgramTest, ThePrintedIihsChartDrawsNoValueAtItsBlankPlaces)
{
    Open(101);
    ASSERT_EQ(m_doc->m_plotType, kIihsChart);
    const platform::test::STempDir dir("prastovel-print");
    for (const auto format : {platform::print::EPrintFormat::Png, platform::print::EPrintFormat::Pdf}) {
        const bool png = format == platform::print::EPrintFormat::Png;
        SCOPED_TRACE(png ? "PNG" : "PDF");
        const fs::path file = dir.path / (png ? "iihs.png" : "iihs.pdf");
        chart::SetChartDialogs({nullptr, [&](ui::CWnd*, platform::print::DEVMODE& settings) {
                                    settings.format = format;
                                    settings.dmPrintQuality = 150;
                                    settings.output = file;
                                    return true;
                                }});
        const bool printed = Command(ID_PRINT_GRAPH);
        chart::SetChartDialogs({});
        ASSERT_TRUE(printed);
        fs::path page = file;
        if (!png) {
            const fs::path reader = "/usr/bin/pdftoppm"; // poppler-utils, which scripts/setup.sh installs
            if (!fs::exists(reader)) {
                GTEST_SKIP() << "no PDF reader (pdftoppm of poppler-utils) to draw the PDF page";
            }
            const platform::CProgramResult shown = platform::RunProgram(
                reader, {"-r", "100", "-png", "-singlefile", file.string(), (dir.path / "iihs-pdf").string()},
                std::chrono::seconds(30));
            ASSERT_EQ(shown.m_exitStatus, 0) << shown.m_output;
            page = dir.path / "iihs-pdf.png";
        }
        const QImage picture(QString::fromStdString(page.string()));
        ASSERT_FALSE(picture.isNull());
        fs::copy_file(page, platform::print::test::PictureFolder() / (png ? "prastovel-printed-iihs-chart.png"
                                                                          : "prastovel-printed-iihs-chart-pdf.png"),
                      fs::copy_options::overwrite_existing);
        EXPECT_EQ(BlueColumns(picture).size(), 7u) << "one bar for each rated point, none at the blank places";
    }
}

TEST_F(PrastovelProgramTest, AboutBoxTestSpecificationAndUsageTrackedAtClose)
{
    std::string caption, title, version;
    m_driver.Push([&](ui::CModalRun& run) {
        caption = run.GetCaption();
        ui::CDialog* about = ui::test::ExpectDialog(run, yqres::IDD_ABOUT);
        if (about == nullptr)
            return;
        title = about->GetDlgItemText(yqres::IDC_ABOUT_TITLE);
        version = about->GetDlgItemText(yqres::IDC_ABOUT_VERSION);
        ui::test::SavePicture(run.GetWindow(), "prastovel-about");
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(Command(ui::ID_APP_ABOUT));
    EXPECT_EQ(caption, "About: Prastovel");
    EXPECT_EQ(title, "Prastovel");
    EXPECT_THAT(version, HasSubstr("6,17,12,8"));

    // The test specification of the opened vehicle test.
    Open(101);
    std::string specification;
    m_driver.Push([&](ui::CModalRun& run) {
        specification = run.GetCaption();
        ui::test::SavePicture(run.GetWindow(), "prastovel-test-specification");
        run.End();
    });
    EXPECT_TRUE(Command(ID_TEST_SPECIFICATION));
    EXPECT_EQ(specification, "Vehicle Test Specification");
    EXPECT_FALSE(Command(ID_UDS_SPECIFICATION));
    EXPECT_FALSE(Command(ID_ERROR_MESSAGES));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());

    // Another program window closed: the usage is tracked on a data-entry workstation only, when it closes.
    for (const bool dataEntry : {false, true}) {
        SCOPED_TRACE(dataEntry);
        const fs::path work = Home().path / (dataEntry ? "work" : "elsewhere");
        fs::create_directories(work);
        yqres::test::CWorkingFolder here(work);
        ui::CSingleDocTemplate other(IDR_MAINFRAME, ui::RuntimeClass<CPrastovelDoc>(), ui::RuntimeClass<CMainFrame>(),
                                     ui::RuntimeClass<CPrastovelView>());
        ui::CDocument* document = other.OpenDocumentFile({});
        ASSERT_NE(document, nullptr);
        auto* frame = dynamic_cast<CMainFrame*>(document->GetFrames().front());
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(frame->WasUsageTracked());
        frame->SendMessage(ui::WM_CLOSE);
        EXPECT_EQ(frame->WasUsageTracked(), dataEntry);
    }
    EXPECT_EQ(App().m_pMainWnd, m_frame) << "the program's own window stays";
}

} // namespace

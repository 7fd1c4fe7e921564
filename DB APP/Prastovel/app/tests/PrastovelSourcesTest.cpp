// Prastovel on each source a user can choose: the sample test's folder with its IP5 file through the file agent,
// and the sample database on SQLite and on PostgreSQL (skipped with the reason when no server is running). The
// intrusion rows of test 101 are changed for each case in the file or the table the source reads.
#include "DB APP/Prastovel/app/Resource.h"
#include "DB APP/Prastovel/app/tests/PrastovelTestApp.h"

#include "platform/base/FileIO.h"
#include "platform/base/Profile.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartProperties.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ModalHooks.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/ev5/IP5File.h"
#include "yq/model/VehicleTest.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/tests/SampleSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <sstream>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
using namespace prastovel;
using platform::db::Backend;
using prastovel::test::App;
using prastovel::test::Home;
using prastovel::test::ProcessEventsFor;

enum class ESource { Files, Sqlite, Postgres };

constexpr const char* kPassword = "Sources-pw1";
constexpr int kTest = 101;

std::string SourceName(ESource source)
{
    return source == ESource::Files ? "Files" : source == ESource::Sqlite ? "Sqlite" : "Postgres";
}

void PrintTo(ESource source, std::ostream* out)
{
    *out << SourceName(source);
}

// A change of one intrusion row; empty: the rows as written.
using RowChange = std::function<void(yq::veh::CIntrusion&)>;

// The row's six coordinates, before and after the test, set to the number.
void SetCoordinates(yq::veh::CIntrusion& row, double number)
{
    for (auto set : {&yq::veh::CIntrusion::SetBIX, &yq::veh::CIntrusion::SetBIY, &yq::veh::CIntrusion::SetBIZ,
                     &yq::veh::CIntrusion::SetAIX, &yq::veh::CIntrusion::SetAIY, &yq::veh::CIntrusion::SetAIZ})
        (row.*set)(number);
}

class PrastovelSourcesTest : public testing::TestWithParam<ESource>, protected test::CPrastovelWindow {
protected:
    static void SetUpTestSuite()
    {
        App();
        const fs::path root = Home().path / "sources";
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(root));
        std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
        const auto& sample = yqres::test::SampleTest(*s_tests, kTest);
        s_ip5 = new fs::path(sample.evdataFolder / sample.ip5File);
        s_ip5Text = new std::string(platform::ReadFileText(*s_ip5));
    }
    static void TearDownTestSuite()
    {
        delete s_ip5Text;
        delete s_ip5;
        delete s_tests;
    }

    void SetUp() override
    {
        ASSERT_TRUE(Attach());
        const Backend backend = GetParam() == ESource::Postgres ? Backend::Postgres : Backend::Sqlite;
        if (GetParam() != ESource::Files) {
            if (const std::string why = platform::db::test::CTestDatabase::Unavailable(backend); !why.empty())
                GTEST_SKIP() << why;
            m_db = std::make_unique<platform::db::test::CTestDatabase>(backend);
            yq::tools::CreateTestSchemas(m_db->Admin());
            const std::string user = m_db->AddAccount("prastovel", kPassword);
            yq::tools::GrantTestSchemas(m_db->Admin(), user);
            yq::tools::StoreSampleArchive(m_db->Admin(), *s_tests);
            const fs::path config = Home().path / "config" / "ZORVA Vazuderizuzuroz";
            fs::create_directories(config);
            std::ofstream(config / "services.ini") << "default = TESTDB\n"
                                                   << yqres::ServiceText(*m_db->Services().Find("TESTDB"));
            platform::CProfile& profile = App().GetProfile();
            profile.WriteProfileString("Settings", "UserName", user);
            profile.WriteProfileString("Settings", "Database", "vehdb");
        }
        App().GetProfile().WriteProfileString("Drives", "E", (Home().path / "sources").string());
        // A data-entry workstation offers the database; a new source is chosen at the first open.
        m_working = std::make_unique<yqres::test::CWorkingFolder>(Home().path / "work");
        std::ofstream(Home().path / "work" / yqres::kDataEntryMarker) << "";
        m_doc->GetDataSelection().SetDataAgent({});
        m_internet = platform::net::IsConnected();
    }
    void TearDown() override
    {
        platform::WriteFileAtomic(*s_ip5, *s_ip5Text);
        m_working.reset();
    }

    // The rows of the test as the sample archive wrote them.
    static const yq::CVehicleTest& Written()
    {
        return *std::dynamic_pointer_cast<yq::CVehicleTest>(yqres::test::SampleTest(*s_tests, kTest).records);
    }
    // The written rows, each changed, in the file or the table the source reads.
    void StoreRows(const RowChange& change)
    {
        IntrusionList rows;
        for (const auto& row : Written().GetIntrusions()) {
            rows.push_back(std::make_shared<yq::veh::CIntrusion>(*row));
            if (change)
                change(*rows.back());
        }
        if (GetParam() == ESource::Files) {
            yq::CIP5File file;
            file.SetIntrusions(rows);
            std::string text;
            ASSERT_TRUE(file.Write(text));
            platform::WriteTextFileAtomic(*s_ip5, text);
            return;
        }
        platform::db::CConnection& admin = m_db->Admin();
        platform::db::CStatement(admin, "DELETE FROM VEHDB.INTRUSION WHERE TSTNO = " + std::to_string(kTest)).Execute();
        yq::tools::CTableWriter writer(admin, "VEHDB", "INTRUSION");
        for (const auto& row : rows)
            writer.Write(*row);
        admin.Commit();
    }

    // The test's IP5 file without a row.
    static void WriteIp5WithoutRows()
    {
        yq::CIP5File none;
        std::string text;
        ASSERT_TRUE(none.Write(text));
        platform::WriteTextFileAtomic(*s_ip5, text);
    }
    // What the user is told of rows without a measured coordinate: the IP5 file, or the test of the database.
    static std::string NoValuesTold()
    {
        return GetParam() == ESource::Files ? "No intrusion values in the IP5 file: " + s_ip5->string() +
                                                  "\n(every coordinate in it is 0, -1 or 2147483647)"
                                            : "No intrusion values for Test Number: 00101\n"
                                              "(every coordinate of its intrusion rows is 0, -1 or 2147483647)";
    }

    // Runs the statement on test 101's intrusion rows in the database, as its administrator, and commits it.
    void ChangeTable(const std::string& sql)
    {
        platform::db::CStatement(m_db->Admin(), sql).Execute();
        m_db->Admin().Commit();
    }

    // File Open as the user answers it: the test's folder in the source selection, or the log-on at the first
    // showing and then the test number in the test selection, cancelled when it refuses the test. The message
    // box that follows, if any, is answered by the hook.
    void Open(const ui::CModalDriver::Hook& message = {})
    {
        ui::CModalDriver step;
        const bool files = GetParam() == ESource::Files;
        if (files || !m_doc->GetDataSelection().GetDataAgent()) {
            if (!m_internet)
                step.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
            const fs::path folder = yqres::test::SampleTest(*s_tests, kTest).evdataFolder;
            step.Push([files, folder](ui::CModalRun& run) {
                ui::CDialog* source = ui::test::ExpectDialog(run, yqres::IDD_SOURCE_SELECTION);
                if (source == nullptr)
                    return;
                if (files) {
                    source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
                    source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
                } else {
                    source->GetDlgItemAs<ui::CButton>(yqres::IDC_DATABASE_SOURCE)->Click();
                    source->SetDlgItemText(yqres::IDC_PASSWORD, kPassword);
                }
                run.Press(ui::IDOK);
            });
        }
        if (!files)
            step.Push([](ui::CModalRun& run) {
                ui::CDialog* selection = ui::test::ExpectDialog(run, yqres::IDD_DATA_SELECTION);
                if (selection == nullptr)
                    return;
                selection->GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText(std::to_string(kTest));
                run.Press(ui::IDOK);
                if (run.IsRunning())
                    run.Press(ui::IDCANCEL);
            });
        if (message)
            step.Push(message);
        ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
        ProcessEventsFor(30);
        EXPECT_EQ(step.GetPendingCount(), 0u);
        for (const auto& run : step.GetUnexpectedRuns())
            ADD_FAILURE() << "unexpected window: " << run;
    }
    // Notes a message box and presses OK.
    static ui::CModalDriver::Hook NoteMessage(std::string& text, unsigned& icon)
    {
        return [&text, &icon](ui::CModalRun& run) {
            text = run.GetText();
            icon = run.GetType() & 0xF0;
            run.Press(ui::IDOK);
        };
    }

    static std::vector<yq::tools::SSampleTest>* s_tests;
    static fs::path* s_ip5;
    static std::string* s_ip5Text;
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::unique_ptr<yqres::test::CWorkingFolder> m_working;
    bool m_internet{true};
    ui::CModalDriver m_driver;
};

std::vector<yq::tools::SSampleTest>* PrastovelSourcesTest::s_tests = nullptr;
fs::path* PrastovelSourcesTest::s_ip5 = nullptr;
std::string* PrastovelSourcesTest::s_ip5Text = nullptr;

TEST_P(PrastovelSourcesTest, TheRowsDecideSidesVehiclesAndTheFirstPlot)
{
    const struct {
        const char* name;
        RowChange change;
        std::vector<std::string> sides, vehicles;
        int vehicle;
        const char* side;
        int plotType;
        bool chart;
    } cases[] = {
        {"vehicle 3 only", [](auto& row) { row.SetVEHNO(row.GetVEHNO() + 2); }, {"Driver", "Passenger"}, {}, 0, "D",
         kBefore, true},
        {"no D or P", [](auto& row) { row.SetIPLOC(row.GetIPLOC() + "X"); }, {}, {"1", "2"}, 1, "", kIihsChart, true},
        {"passenger only",
         [](auto& row) {
             if (row.GetIPLOC() == "D")
                 row.SetIPLOC("X");
         },
         {"Passenger"}, {"1", "2"}, 1, "P", kIihsChart, true},
        {"vehicle 2 only",
         [](auto& row) {
             if (row.GetVEHNO() == 1)
                 row.SetVEHNO(7);
         },
         {"Driver", "Passenger"}, {"2"}, 2, "D", kIihsChart, false},
        {"as written", {}, {"Driver", "Passenger"}, {"1", "2"}, 1, "D", kIihsChart, true},
        {"as written, again", {}, {"Driver", "Passenger"}, {"1", "2"}, 1, "D", kIihsChart, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreRows(c.change);
        Open();
        std::vector<std::string> sides, vehicles;
        for (const auto& [key, text] : m_doc->m_sides)
            sides.push_back(text);
        for (const auto& [key, text] : m_doc->m_vehicles)
            vehicles.push_back(text);
        EXPECT_EQ(m_doc->GetIntrusions().size(), Written().GetIntrusions().size());
        EXPECT_EQ(sides, c.sides);
        EXPECT_EQ(vehicles, c.vehicles);
        EXPECT_EQ(m_doc->m_vehicleNumber, c.vehicle);
        EXPECT_EQ(m_doc->m_sideCode, c.side);
        EXPECT_EQ(m_doc->m_plotType, c.plotType);
        EXPECT_EQ(m_doc->m_plotTypes.size(), c.plotType == kIihsChart ? 4u : 3u);
        EXPECT_EQ(m_doc->m_hChart != 0, c.chart);
        EXPECT_EQ(Visible(IDC_VEHICLE), !c.vehicles.empty());
        if (!c.vehicles.empty()) {
            EXPECT_EQ(Combo(IDC_VEHICLE)->IsWindowEnabled(), c.vehicles.size() > 1);
        }
    }

    // Cancel resets the choices and keeps the test; the IIHS commands are then disabled.
    const auto test = m_doc->GetTest();
    if (GetParam() == ESource::Files && !m_internet)
        m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // the source selection's warning
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
    EXPECT_EQ(m_doc->GetTest(), test);
    EXPECT_EQ(m_doc->m_plotType, kNoPlot);
    EXPECT_EQ(m_doc->m_vehicleNumber, 0);
    EXPECT_FALSE(Command(ID_COPY_DATA));
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_P(PrastovelSourcesTest, ValuesCopiedRowsSavedAndAVehicleWithoutMovementTold)
{
    // Vehicle 2 measured but not moved: its IIHS chart is not available.
    StoreRows([](yq::veh::CIntrusion& row) {
        if (row.GetVEHNO() == 2) {
            row.SetAIX(row.GetBIX());
            row.SetAIY(row.GetBIY());
            row.SetAIZ(row.GetBIZ());
        }
    });
    Open();
    ASSERT_EQ(m_doc->m_plotType, kIihsChart);
    ASSERT_TRUE(Command(ID_COPY_DATA));
    EXPECT_EQ(ui::GetClipboardText(),
              "Left FootRest\tLeft Toepan\tCenter Toepan\tRight Toepan\tBrake Pedal\tLeft IP\tRight IP\n"
              "80\t165\t240\t320\t120\t40\t125");

    // Save IP5 File: every row of the test, both vehicles and sides, as the source holds them.
    const fs::path saved = Home().path / ("saved-" + SourceName(GetParam()) + ".ip5");
    Save(ID_SAVE_IP5_FILE, saved);
    yq::CIP5File read;
    ASSERT_TRUE(read.Read(platform::ReadFileText(saved)));
    const IntrusionList& rows = m_doc->GetIntrusions();
    ASSERT_EQ(read.GetIntrusions().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& a = *read.GetIntrusions()[i];
        const auto& b = *rows[i];
        EXPECT_EQ(a.GetVEHNO(), b.GetVEHNO());
        EXPECT_EQ(a.GetIPNO(), b.GetIPNO());
        EXPECT_EQ(a.GetIPLOC(), b.GetIPLOC());
        EXPECT_DOUBLE_EQ(a.GetBIX(), b.GetBIX());
        EXPECT_DOUBLE_EQ(a.GetAIZ(), b.GetAIZ());
    }

    const platform::chart::HCHART shown = m_doc->m_hChart;
    std::string told;
    unsigned icon = 0;
    m_driver.Push(NoteMessage(told, icon));
    Choose(IDC_VEHICLE, "2");
    EXPECT_EQ(told, "The IIHS Chart is not available for \nVehicle Number: 2");
    EXPECT_EQ(icon, static_cast<unsigned>(ui::MB_ICONINFORMATION));
    EXPECT_EQ(m_doc->m_plotType, kIihsChart);
    EXPECT_EQ(m_doc->m_hChart, shown) << "the chart on screen stays";
    m_frame->OnIdleUpdateCmdUI();
    ui::CCmdUI copy(ID_COPY_DATA), points(ID_SHOW_INTRUSION_POINTS);
    ui::CCmdTarget::DoUpdate(*m_frame, copy);
    ui::CCmdTarget::DoUpdate(*m_frame, points);
    EXPECT_TRUE(copy.m_enabled.value_or(false));
    EXPECT_TRUE(points.m_enabled.value_or(false));
    // Copy Data follows the vehicle chosen, not the chart left on screen.
    ASSERT_TRUE(Command(ID_COPY_DATA));
    EXPECT_THAT(ui::GetClipboardText(), testing::EndsWith("\n0\t0\t0\t0\t0\t0\t0"));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_P(PrastovelSourcesTest, ATestWithoutIntrusionRowsIsToldAndNothingOpens)
{
    if (GetParam() == ESource::Files)
        WriteIp5WithoutRows();
    else
        ChangeTable("DELETE FROM VEHDB.INTRUSION WHERE TSTNO = 101");
    std::string told;
    unsigned icon = 0;
    Open(NoteMessage(told, icon));
    // The test selection of the database refuses the test itself; the folder's test is told by the program.
    EXPECT_EQ(told, GetParam() == ESource::Files ? "No valid Intrusion data for Test Number: 00101"
                                                 : "There is no intrusion data available for \nTest Number: 00101");
    EXPECT_EQ(icon, static_cast<unsigned>(ui::MB_ICONERROR));
    EXPECT_EQ(m_doc->m_plotType, kNoPlot);
    EXPECT_FALSE(m_doc->GetPlot());
    EXPECT_FALSE(Command(ID_COPY_DATA));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_P(PrastovelSourcesTest, RowsWithoutValuesAreToldNamingTheFileOrTheTest)
{
    constexpr double kNone = 2147483647.0;
    const auto markCoordinates = [](yq::veh::CIntrusion& row) {
        row.SetBIX(-1);
        row.SetBIY(kNone);
        row.SetBIZ(-1);
        row.SetAIX(kNone);
        row.SetAIY(-1);
        row.SetAIZ(kNone);
    };
    const struct {
        const char* name;
        RowChange change;
        // For the database: its coordinate columns set to NULL after the rows are stored.
        bool nullColumns;
    } cases[] = {
        // Real vehicle and point numbers, as a user's file has them: the coordinates alone are not measured.
        {"markers in the coordinates", markCoordinates, false},
        {"markers everywhere",
         [&](yq::veh::CIntrusion& row) {
             row.SetVEHNO(2147483647);
             row.SetIPNO(-1);
             markCoordinates(row);
         },
         false},
        {"no coordinates: zeros in the file, NULL in the table",
         [](yq::veh::CIntrusion& row) { SetCoordinates(row, 0.0); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.nullColumns && GetParam() != ESource::Files) {
            StoreRows({});
            ChangeTable("UPDATE VEHDB.INTRUSION SET BIX = NULL, BIY = NULL, BIZ = NULL, AIX = NULL, AIY = NULL, "
                        "AIZ = NULL WHERE TSTNO = 101");
        } else {
            StoreRows(c.change);
        }
        std::string told;
        unsigned icon = 0;
        Open([&](ui::CModalRun& run) {
            ui::test::SavePicture(run.GetWindow(), "prastovel-no-values-" + SourceName(GetParam()));
            NoteMessage(told, icon)(run);
        });
        EXPECT_EQ(told, NoValuesTold());
        EXPECT_EQ(icon, static_cast<unsigned>(ui::MB_ICONERROR));
        EXPECT_EQ(m_doc->m_plotType, kNoPlot);
        EXPECT_EQ(m_doc->m_hChart, 0);
        EXPECT_FALSE(m_doc->GetPlot());
        EXPECT_FALSE(Command(ID_COPY_DATA));
        EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    }
}

// Rows of test 101 with markers (2147483647, -1) or a 0 (a NULL column in the table) in some coordinates beside
// measured ones: a marker's axis counts as not measured, as a 0 does, the measured axes count, and no bar or
// rating comes from a marker.
TEST_P(PrastovelSourcesTest, RowsWithSomeMarkedCoordinatesChartTheirMeasuredAxes)
{
    constexpr double kNone = 2147483647.0;
    // Of vehicle 1, on both sides.
    StoreRows([&](yq::veh::CIntrusion& row) {
        if (row.GetVEHNO() != 1)
            return;
        switch (row.GetIPNO()) {
        case 5:
            row.SetAIX(kNone);
            break;
        case 6:
            row.SetBIZ(-1);
            break;
        case 7:
            row.SetAIX(0.0); // as a NULL column reads
            break;
        case 21:
            row.SetAIX(kNone);
            row.SetAIY(-1);
            row.SetAIZ(kNone);
            break;
        case 22:
            row.SetBIX(-1);
            row.SetAIZ(kNone);
            break;
        default:
            break;
        }
    });
    if (GetParam() != ESource::Files) {
        ChangeTable("UPDATE VEHDB.INTRUSION SET AIX = NULL WHERE TSTNO = 101 AND VEHNO = 1 AND IPNO = 7");
    }
    Open();
    ASSERT_EQ(m_doc->m_plotType, kIihsChart);
    // The sample's points move 0.8 of their intrusion back along X and 0.6 of it up along Z: point 5 keeps its Z,
    // 6 and 7 their X and Z alone, 21 and 22 nothing; 8 and 23 are measured in full.
    EXPECT_THAT(m_doc->m_values, testing::Pointwise(testing::DoubleNear(1e-9), std::vector<double>{
                                                             0, 0.6 * 80, 0.8 * 165, 0.6 * 240, 320, 0, 0, 125, 0}));
    ASSERT_TRUE(Command(ID_COPY_DATA));
    EXPECT_THAT(ui::GetClipboardText(), testing::EndsWith("\n48\t132\t144\t320\t0\t0\t125"));
    SavePicture("prastovel-marked-coordinates-" + SourceName(GetParam()));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Corners of test 101's toe pan with a marker in a coordinate of one surface: 2147483647 after the test at point 6,
// -1 before it at point 11, not a number before it at point 17 (NULL in SQLite), 0 after it at point 20 (a NULL
// column in the table). Each is a missing point of that surface: its elements leave a gap, the rest of the surface
// is drawn in the cube as a measured one is, the other surface keeps the point, and the keyword file has no node
// and no element of it.
TEST_P(PrastovelSourcesTest, MarkedCornersAreGapsOfThePolygonPlotsAndTheKeywordFile)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    StoreRows([&](yq::veh::CIntrusion& row) {
        if (row.GetVEHNO() != 1 || row.GetIPLOC() != "D")
            return;
        switch (row.GetIPNO()) {
        case 6: row.SetAIX(2147483647.0); break;
        case 11: row.SetBIY(-1); break;
        case 17: row.SetBIX(nan); break;
        case 20: row.SetAIZ(0.0); break;
        default: break;
        }
    });
    if (GetParam() != ESource::Files) {
        ChangeTable("UPDATE VEHDB.INTRUSION SET AIZ = NULL WHERE TSTNO = 101 AND VEHNO = 1 AND IPLOC = 'D' AND "
                    "IPNO = 20");
    }
    Open();
    ASSERT_EQ(m_doc->m_plotType, kIihsChart);
    const struct {
        const char* type;
        const char* side;
        int triangles; // of the twelve elements' 48 triangles a surface
        const char* picture;
    } cases[] = {
        // Before: point 11 takes four elements, 17 one; after: 6 four, 20 one.
        {"Before", "Driver", 28, "before"},
        {"After", "Driver", 28, "after"},
        {"Both", "Driver", 56, "both"},
        {"Both", "Passenger", 96, nullptr}, // the other side has no marker
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.side);
        Choose(IDC_PLOT_TYPE, c.type);
        Choose(IDC_SIDE, c.side);
        ASSERT_TRUE(m_doc->GetPlot());
        ASSERT_NE(Chart(), nullptr);
        const auto polygons = Chart()->Properties().Polygons(platform::chart::prop::Polygons);
        EXPECT_EQ(m_doc->GetPlot()->GetTriangleCount(), c.triangles);
        EXPECT_EQ(polygons.size(), static_cast<std::size_t>(c.triangles));
        double largest = 0.0;
        int notFinite = 0;
        for (const auto& polygon : polygons)
            for (int v = 0; v < 3; ++v)
                for (const float coordinate : polygon.vertices[v]) {
                    notFinite += std::isfinite(coordinate) ? 0 : 1;
                    largest = std::max(largest, std::fabs(double(coordinate)));
                }
        EXPECT_EQ(notFinite, 0);
        EXPECT_NEAR(largest, 9.9, 1e-5) << "the measured surface fills the cube";
        if (c.picture != nullptr)
            ui::test::SaveScreenSizePictures(m_frame->GetFrameWindow(),
                                             std::string("prastovel-marked-corners-") + c.picture + "-" +
                                                 SourceName(GetParam()),
                                             [this] {
                                                 m_frame->OnIdleUpdateCmdUI();
                                                 ProcessEventsFor(60);
                                             });
    }

    // The keyword file of each surface: every measured point of vehicle 1's driver side a node, each line ended by
    // one CR LF; the marked points and their elements are not in it.
    Choose(IDC_SIDE, "Driver");
    for (const bool before : {true, false}) {
        SCOPED_TRACE(before ? "Before" : "After");
        Choose(IDC_PLOT_TYPE, before ? "Before" : "After");
        const fs::path key = Home().path / (std::string("marked-") + (before ? "before-" : "after-") +
                                            SourceName(GetParam()) + ".key");
        Save(ID_SAVE_DYNA_FILE, key);
        const std::string text = platform::ReadFileText(key);
        std::vector<int> nodes;
        int elements = 0;
        std::istringstream lines(text);
        std::string section;
        for (std::string line; std::getline(lines, line);) {
            ASSERT_TRUE(line.size() >= 2 && line.back() == '\r' && line[line.size() - 2] != '\r')
                << "a line that does not end with one CR LF: " << line;
            line.pop_back();
            if (!line.empty() && line.front() == '*')
                section = line;
            else if (section == "*NODE")
                nodes.push_back(std::stoi(line));
            else if (section == "*ELEMENT_SHELL")
                ++elements;
        }
        std::vector<int> expected;
        for (int ipno = 1; ipno <= 23; ++ipno)
            if (before ? ipno != 11 && ipno != 17 : ipno != 6 && ipno != 20)
                expected.push_back(ipno);
        std::sort(nodes.begin(), nodes.end()); // in the order the source gives the rows
        EXPECT_EQ(nodes, expected);
        EXPECT_EQ(elements, 7);
        EXPECT_EQ(text.find("e+09"), std::string::npos);
        EXPECT_EQ(text.find("nan"), std::string::npos);
    }
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// An open that takes a test it cannot show (no intrusion rows, rows without a measured coordinate) after one that
// showed test 101: the previous chart goes before the message, and nothing shows, prints, saves or copies it for
// the new test; the selectors are hidden; the next open shows its test again.
TEST_P(PrastovelSourcesTest, AFailedOpenClearsThePreviousTestsChart)
{
    const auto enabled = [this](int id) {
        m_frame->OnIdleUpdateCmdUI();
        ui::CCmdUI command(id);
        ui::CCmdTarget::DoUpdate(*m_frame, command);
        return command.m_enabled.value_or(true);
    };
    const int chartCommands[] = {ID_SAVE_GRAPH,      ID_PRINT_GRAPH, ID_COPY_PLOT,     ID_CUSTOMIZE_GRAPH,
                                 ID_COPY_DATA,       ID_SAVE_DYNA_FILE, ID_SHOW_INTRUSION_POINTS};
    const struct {
        const char* name;
        std::function<void()> store;
        std::string told;
        bool rows;      // the new test's rows, which Save IP5 File writes
        bool filesOnly; // the database's test selection refuses the test itself, and the previous test stays
    } cases[] = {
        {"rows without values",
         [this] { StoreRows([](yq::veh::CIntrusion& row) { SetCoordinates(row, 2147483647.0); }); }, NoValuesTold(),
         true, false},
        {"no intrusion rows", WriteIp5WithoutRows, "No valid Intrusion data for Test Number: 00101", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.filesOnly && GetParam() != ESource::Files)
            continue;
        StoreRows({});
        Open();
        ASSERT_EQ(m_doc->m_plotType, kIihsChart);
        ASSERT_NE(m_doc->m_hChart, 0);
        const auto shown = m_doc->GetTest();
        c.store();
        std::string told;
        bool chartWhileTold = true;
        Open([&](ui::CModalRun& run) {
            chartWhileTold = m_doc->m_hChart != 0;
            SavePicture(std::string("prastovel-failed-open-") + (c.rows ? "values-" : "rows-") + SourceName(GetParam()));
            told = run.GetText();
            run.Press(ui::IDOK);
        });
        EXPECT_EQ(told, c.told);
        EXPECT_FALSE(chartWhileTold) << "the previous chart is gone when the message shows";
        EXPECT_EQ(m_doc->m_hChart, 0);
        EXPECT_EQ(Chart(), nullptr);
        EXPECT_EQ(m_doc->m_plotType, kNoPlot);
        EXPECT_FALSE(m_doc->GetPlot());
        ASSERT_TRUE(m_doc->GetTest());
        EXPECT_NE(m_doc->GetTest(), shown) << "the document holds the new test";
        EXPECT_TRUE(m_doc->m_plotTypes.empty());
        EXPECT_TRUE(m_doc->m_vehicles.empty());
        EXPECT_TRUE(m_doc->m_sides.empty());
        EXPECT_TRUE(m_doc->m_values.empty());
        for (const int id : {IDC_PLOT_TYPE, IDC_VEHICLE, IDC_SIDE})
            EXPECT_FALSE(Visible(id)) << id;
        for (const int id : chartCommands)
            EXPECT_FALSE(enabled(id)) << id;
        EXPECT_EQ(enabled(ID_SAVE_IP5_FILE), c.rows);
        EXPECT_EQ(m_doc->GetIntrusions().empty(), !c.rows);
    }
    // The next open that can show its test shows it.
    StoreRows({});
    Open();
    EXPECT_EQ(m_doc->m_plotType, kIihsChart);
    EXPECT_NE(m_doc->m_hChart, 0);
    EXPECT_TRUE(Visible(IDC_PLOT_TYPE));
    EXPECT_TRUE(enabled(ID_PRINT_GRAPH));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

INSTANTIATE_TEST_SUITE_P(Sources, PrastovelSourcesTest,
                         testing::Values(ESource::Files, ESource::Sqlite, ESource::Postgres),
                         [](const auto& info) { return SourceName(info.param); });

} // namespace

// Dremholt's document on the sample barrier tests: Open with its messages, the force plots filled, the options and the copies.
#include "DB APP/Dremholt/document/DremholtDoc.h"

#include "DB APP/Dremholt/dialogs/Resource.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/FileIO.h"
#include "platform/net/Connection.h"
#include "platform/net/testserver/TestServer.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentWeb.h"
#include "yq/agents/tests/Compress.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Resource.h"

#include <QApplication>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform::ui;
using dremholt::CDremholtDoc;
using dremholt::SSelectedTest;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs the document against sample barrier tests without a user at the screen. The samples are
// written once per suite into a temporary directory; Select loads one through a file agent and
// hands over what a test passes to OpenSelectedTest. Modal dialogs are answered by handlers pushed
// onto m_driver beforehand, because the call that opens a dialog does not return until the dialog
// is closed. Handlers therefore have to be queued in the order in which the dialogs will appear,
// and before the call that raises them.
class DremholtDocTest : public testing::Test {
protected:
    // Writing the samples is done once for the suite; the directory has to exist first because its
    // path is where they go.
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir();
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteBarrierTests(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        // Torn down in the reverse order of creation, as the sample entries hold folders that
        // belong to the directory.
        delete s_tests;
        delete s_dir;
    }
    void SetUp() override { test::Application(); }
    // Checked after each test, so a dialog that no handler was queued for fails the test even when
    // its own expectations hold.
    void TearDown() override { EXPECT_THAT(m_driver.GetUnexpectedRuns(), IsEmpty()); }

    // What the test selection hands over after the file agent loaded the test.
    SSelectedTest Select(int number)
    {
        for (const auto& t : *s_tests)
            if (t.testNumber == number) {
                // A new agent and database per call: a test may change the records it gets without
                // affecting what another Select returns.
                auto agent = std::make_shared<yq::CDataAgentFile>();
                EXPECT_TRUE(agent->SetInputFolder(t.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
                EXPECT_TRUE(agent->SetOutputFolder(t.udsFolder.string(), yq::CDataAgentFile::kUdsType));
                EXPECT_TRUE(agent->SetTestNumber(t.testNumber));
                // Input folder, output folder and test number are set before this load; the
                // agent's error text goes into the failure message.
                EXPECT_TRUE(agent->LoadDatabaseTest(t.database)) << agent->GetErrorText();
                auto database = std::make_shared<yq::CDatabase>();
                database->SetByCode(t.database);
                return {agent, database, agent->GetVehicleTest()};
            }
        // ADD_FAILURE does not stop the caller, so an unknown number also yields an empty
        // selection to go on with.
        ADD_FAILURE() << number;
        return {};
    }

    static const yq::tools::SSampleTest& Sample(int number)
    {
        for (const auto& t : *s_tests)
            if (t.testNumber == number)
                return t;
        // A reference has to refer to something, so an unknown number throws, which the test
        // framework reports as a failure.
        throw std::out_of_range(std::to_string(number));
    }

    // The next modal run: its caption and text kept, then OK.
    void ExpectRun(std::string& caption, std::string& text)
    {
        // Both strings are captured by reference and filled only when the dialog runs, so they
        // must outlive that run; a second call with the same strings overwrites them.
        m_driver.Push([&](CModalRun& run) {
            caption = run.GetCaption();
            // A run with a dialog behind it keeps its text in a control; a run without one, such
            // as a plain message box, carries the text itself.
            text = run.GetDialog() ? run.GetDialog()->GetDlgItemText(IDC_ERROR_TEXT) : run.GetText();
            run.Press(IDOK);
        });
    }

    static platform::test::STempDir* s_dir;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    CModalDriver m_driver;
};

platform::test::STempDir* DremholtDocTest::s_dir = nullptr;
std::vector<yq::tools::SSampleTest>* DremholtDocTest::s_tests = nullptr;

// Follows one test from opening to copying. The ASSERTs stand where later lines would otherwise
// dereference a missing plot or index an empty list of series.
TEST_F(DremholtDocTest, OpeningTheFourByNineTestListsItsPlotsAndFillsTheForces)
{
    CDremholtDoc doc;
    const SSelectedTest selected = Select(401);
    doc.OpenSelectedTest(selected);
    const auto& info = *doc.GetTestInfo();
    // Four rows of nine cells give 36.
    EXPECT_EQ(info.m_loadCells.size(), 36u);
    EXPECT_EQ(doc.GetCatalogue().size(), 22u);
    EXPECT_EQ(doc.GetCatalogue()[6].m_text, "Moment Height of Force - Displacement");
    EXPECT_EQ(doc.GetCurrentKind(), 1);

    ASSERT_TRUE(doc.CreatePlot(doc.GetCurrentKind()));
    doc.FillPlot(false);
    const auto& vehicle = *info.m_vehicle;
    EXPECT_EQ(doc.GetPlot()->m_subtitle, "Test 401, " + std::to_string(vehicle.GetYEAR()) + " " +
                                             vehicle.GetMAKED() + " " + vehicle.GetMODELD());
    EXPECT_EQ(doc.GetPlot()->m_title, "Barrier Force");
    ASSERT_EQ(doc.GetPlotSeries().size(), 1u);
    // Compares pointers, not samples: without truncation the plot shows the barrier's own total
    // force rather than a copy.
    EXPECT_EQ(doc.GetPlotSeries()[0], info.m_barrier->GetTotalForce());
    EXPECT_EQ(doc.GetArrays().SeriesCount(), 1);

    // Rows: each the sum of its nine cells' filtered forces, worked out here; Row 1 the bottom row "A".
    ASSERT_TRUE(doc.CreatePlot(5));
    doc.FillPlot(false);
    EXPECT_THAT(doc.GetLegends(), ElementsAre("Row 4", "Row 3", "Row 2", "Row 1"));
    EXPECT_THAT(doc.GetPlot()->m_subtitle, HasSubstr(", Rows numbered from Ground"));
    // The legends run from the top row down, so index 3 is Row 1, the bottom row.
    const auto& bottom = doc.GetPlotSeries()[3]->GetYData();
    // Three positions stand for the whole curve: the first sample, a quarter of the way and the
    // middle.
    for (std::size_t k : {std::size_t{0}, bottom.size() / 4, bottom.size() / 2}) {
        double sum = 0.0;
        // The third character of the name is the row letter, so "LCA" picks the nine cells of the
        // bottom row.
        for (const auto& cell : info.m_loadCells)
            if (cell->m_record->GetSENATT().substr(0, 3) == "LCA")
                sum += cell->m_signal->GetYData()[k];
        // The tolerance grows with the force: a sum of 100000 may be off by about 0.1, a sum near
        // zero by about 1e-6.
        EXPECT_NEAR(bottom[k], sum, 1e-6 * (1.0 + std::abs(sum)));
    }

    // Copy Data: per point the four rows' time and force.
    doc.OnCopyData();
    const std::string text = GetClipboardText();
    const std::string first = text.substr(0, text.find("\r\n"));
    // Four rows with a time and a force each make eight columns, hence seven tabs in a line.
    EXPECT_EQ(std::count(first.begin(), first.end(), '\t'), 7);
    // One line end per sample, so the text has no heading line and its last line is terminated
    // too.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(bottom.size()));

    EXPECT_TRUE(doc.CanShowTestSpecification());
    EXPECT_TRUE(doc.CanShowBarrierLayout());
}

TEST_F(DremholtDocTest, InvalidTestsAndTestsWithoutVehicleOrBarrierAreTold)
{
    CDremholtDoc doc;
    std::string caption;
    std::string text;
    ExpectRun(caption, text);
    // An empty selection has neither agent, database nor test, and still has to end in a message
    // rather than a crash.
    doc.OpenSelectedTest({});
    EXPECT_EQ(text, "Invalid Test");

    SSelectedTest noRecord = Select(401);
    // The test record is removed from a copy, so the vehicle test held by the agent keeps its own.
    auto copy = std::make_shared<yq::CVehicleTest>(*noRecord.test);
    copy->SetTest(nullptr);
    noRecord.test = copy;
    ExpectRun(caption, text);
    doc.OpenSelectedTest(noRecord);
    EXPECT_EQ(text, "Invalid Test");

    SSelectedTest noVehicle = Select(401);
    noVehicle.test->SetVehicles({});
    ExpectRun(caption, text);
    doc.OpenSelectedTest(noVehicle);
    EXPECT_EQ(caption, "Errors and Warnings");
    // The collected messages are shown in one dialog, each ended by a line break, which is why the
    // expected text has one too.
    EXPECT_EQ(text, "No Vehicle Information\r\n");
    EXPECT_THAT(doc.GetCatalogue(), IsEmpty());

    SSelectedTest noBarrier = Select(402);
    // Rebuilt from the record, vehicles and instrumentation of test 402, leaving the barrier as
    // the part that is not handed on.
    yq::CVehicleTest without;
    without.SetTest(noBarrier.test->GetTest());
    without.SetVehicles(noBarrier.test->GetVehicles());
    without.SetInstrumentation(noBarrier.test->GetInstrumentationList());
    noBarrier.test = std::make_shared<yq::CVehicleTest>(without);
    ExpectRun(caption, text);
    doc.OpenSelectedTest(noBarrier);
    EXPECT_EQ(text, "Test Number: 402 has no barrier information.");
    EXPECT_THAT(doc.GetCatalogue(), IsEmpty());
    // The instrumentation was passed along, yet no cells are collected when there is no barrier to
    // place them on.
    EXPECT_TRUE(doc.GetTestInfo()->m_loadCells.empty());
}

TEST_F(DremholtDocTest, QuestionableCellsAreShownOrSkippedAsTheProfileSays)
{
    for (const int skip : {0, 1}) {
        SCOPED_TRACE(skip);
        // The settings are written before the document is constructed and deleted right after it,
        // so the checks below show that the constructor has already read them.
        test::Application().GetProfile().WriteProfileInt("Settings", "SkipQdData", skip);
        test::Application().GetProfile().WriteProfileInt("Settings", "LineStyle", 1);
        CDremholtDoc doc;
        test::Application().GetProfile().DeleteProfileSection("Settings");
        EXPECT_EQ(doc.GetLineStyle(), 1);
        // This value was not written to the profile, so the default is expected.
        EXPECT_EQ(doc.GetBackgroundStyle(), 0);
        SSelectedTest selected = Select(401);
        // Only the force channel of cell LCB3 is marked questionable; the unit test keeps other
        // channels at the same location out.
        for (const auto& record : selected.test->GetInstrumentationList())
            if (record->GetSENATT() == "LCB3" && record->GetYUNITS() == "NWT")
                record->SetDASTAT("QD");
        std::string caption;
        std::string text;
        ExpectRun(caption, text);
        doc.OpenSelectedTest(selected);
        EXPECT_EQ(text, skip ? "Ignoring Questionable data channel for LCB3\r\n"
                             : "Questionable data channel for LCB3\r\n");
        // Skipping drops just the marked cell, 36 - 1 = 35; otherwise it stays among the cells and
        // is merely reported.
        EXPECT_EQ(doc.GetTestInfo()->m_loadCells.size(), skip ? 35u : 36u);
        // The messages are gone once the dialog has shown them, so they do not turn up again with
        // the next test.
        EXPECT_THAT(doc.GetMessages(), IsEmpty());
    }
}

TEST_F(DremholtDocTest, OptionsEnableTheirTimesInAChainAndTruncateCopiesOfTheSeries)
{
    CDremholtDoc doc;
    doc.OpenSelectedTest(Select(401));
    ASSERT_TRUE(doc.CreatePlot(1));
    doc.FillPlot(false);
    // The signal is held here by pointer and its length noted before the options change, to tell
    // later whether the original was replaced or shortened.
    const auto total = doc.GetTestInfo()->m_barrier->GetTotalForce();
    const std::size_t samples = total->GetYData().size();

    // Queued before OnOptions, which runs the dialog. The handler walks the chain: truncation
    // enables the two check boxes, and each check box enables its own time field.
    m_driver.Push([&](CModalRun& run) {
        CDialog& d = *run.GetDialog();
        const auto enabled = [&d](int id) { return d.GetDlgItem(id)->IsWindowEnabled(); };
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_THICK_LINES), BST_CHECKED);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_EVALUATE_QUESTIONABLE), BST_CHECKED);
        EXPECT_FALSE(enabled(IDC_USE_MIN_TIME) || enabled(IDC_USE_MAX_TIME) || enabled(IDC_MIN_TIME) ||
                     enabled(IDC_MAX_TIME));
        run.Press(IDC_TRUNCATE_ALL);
        EXPECT_TRUE(enabled(IDC_USE_MIN_TIME) && enabled(IDC_USE_MAX_TIME));
        EXPECT_FALSE(enabled(IDC_MIN_TIME));
        // The focus follows each step to the control that has just become usable.
        EXPECT_EQ(run.GetWindow()->focusWidget(), d.GetDlgItem(IDC_USE_MIN_TIME)->GetWidget());
        run.Press(IDC_USE_MIN_TIME);
        EXPECT_TRUE(enabled(IDC_MIN_TIME));
        EXPECT_EQ(run.GetWindow()->focusWidget(), d.GetDlgItem(IDC_MIN_TIME)->GetWidget());
        run.Press(IDC_USE_MAX_TIME);
        EXPECT_EQ(run.GetWindow()->focusWidget(), d.GetDlgItem(IDC_MAX_TIME)->GetWidget());
        // Off again: both times unchecked and greyed.
        run.Press(IDC_TRUNCATE_ALL);
        EXPECT_EQ(d.IsDlgButtonChecked(IDC_USE_MIN_TIME), BST_UNCHECKED);
        EXPECT_FALSE(enabled(IDC_USE_MAX_TIME) || enabled(IDC_MIN_TIME) || enabled(IDC_MAX_TIME));
        // Switching truncation off cleared both check boxes, so they have to be ticked again
        // before the times are entered.
        run.Press(IDC_TRUNCATE_ALL);
        run.Press(IDC_USE_MIN_TIME);
        run.Press(IDC_USE_MAX_TIME);
        d.SetDlgItemText(IDC_MIN_TIME, "0");
        d.SetDlgItemText(IDC_MAX_TIME, "0.05");
        run.Press(IDC_ALTERNATE_LINES);
        // The picture is taken before OK, while the dialog is still open with its final values.
        test::SavePicture(run.GetWindow(), "DremholtOptions");
        run.Press(IDOK);
    });
    doc.OnOptions();
    // Alternate lines were chosen in the dialog, which is line style 0.
    EXPECT_EQ(doc.GetLineStyle(), 0);
    EXPECT_TRUE(doc.GetTestInfo()->m_truncateAll);
    ASSERT_EQ(doc.GetPlotSeries().size(), 1u);
    // The plot shows a truncated copy; the barrier's own total force keeps every sample.
    EXPECT_NE(doc.GetPlotSeries()[0], total);
    // The small margin allows for rounding in the time of the last sample.
    EXPECT_LE(doc.GetPlotSeries()[0]->GetXMax(), 0.05 + 1e-9);
    EXPECT_EQ(total->GetYData().size(), samples);
    EXPECT_EQ(doc.GetTestInfo()->m_barrier->GetTotalForce(), total);

    // The truncation options go on to the next test; the rest starts fresh.
    doc.GetTestInfo()->m_displacementSensor = 5;
    doc.GetTestInfo()->m_spanStartIndex = 3;
    doc.OpenSelectedTest(Select(402));
    const auto& next = *doc.GetTestInfo();
    EXPECT_TRUE(next.m_truncateAll && next.m_useMinTime && next.m_useMaxTime);
    EXPECT_DOUBLE_EQ(next.m_maxTime, 0.05);
    EXPECT_EQ(next.m_displacementSensor, -1);
    EXPECT_EQ(next.m_spanStartIndex, 0);
    // In the test opened after the options were set, the cells' own signals already end at the
    // maximum time, not just the plotted copy.
    EXPECT_LE(next.m_loadCells.front()->m_signal->GetXMax(), 0.05 + 1e-9);
    // Nothing is written back to the profile.
    EXPECT_FALSE(test::Application().GetProfile().HasProfileValue("Settings", "LineStyle"));
}

TEST_F(DremholtDocTest, FileOpenOffersVehicleTestsAndOpensTheTestTheSelectionLoaded)
{
    // Written before the document exists, so that its selection starts out with local files as the
    // source.
    test::Application().GetProfile().WriteProfileString("Settings", "Selection", "SS_FILE");
    CDremholtDoc doc;
    // Cancelled at the source selection: nothing opened, nothing told.
    if (!platform::net::IsConnected())
        m_driver.Push([](CModalRun& run) { run.Press(IDOK); }); // no connection to the web service
    // Without a connection a message box comes first, so its OK is queued ahead of the cancel;
    // with one, that extra handler would answer the wrong dialog.
    m_driver.Push([](CModalRun& run) { run.Press(IDCANCEL); });
    ASSERT_TRUE(doc.OnCmdMsg(ID_FILE_OPEN, CmdMsg::Command));
    EXPECT_EQ(doc.GetDataSelection().GetTestTypes(), 256);
    EXPECT_EQ(doc.GetVehicleTest(), nullptr);
    EXPECT_THAT(doc.GetCatalogue(), IsEmpty());

    // The sample folder of test 402 as local files.
    if (!platform::net::IsConnected())
        m_driver.Push([](CModalRun& run) { run.Press(IDOK); });
    const std::string folder = Sample(402).evdataFolder.string();
    // The folder is captured by value. A failed ASSERT in here leaves only the handler, not the
    // test around it.
    m_driver.Push([folder](CModalRun& run) {
        CDialog* source = run.GetDialog();
        ASSERT_NE(source, nullptr);
        ASSERT_EQ(source->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
        // The file source is chosen before its folder is entered and the dialog confirmed.
        source->GetDlgItemAs<CButton>(yqres::IDC_FILE_SOURCE)->Click();
        source->SetDlgItemText(yqres::IDC_FOLDER, folder);
        run.Press(IDOK);
    });
    ASSERT_TRUE(doc.OnCmdMsg(ID_FILE_OPEN, CmdMsg::Command));
    // Nothing left in the queue means that each expected dialog really came up.
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    ASSERT_NE(doc.GetVehicleTest(), nullptr);
    EXPECT_EQ(doc.GetVehicleTest()->GetTestNumber(), 402);
    // The document works with the very agent the selection loaded the test with, not with one of
    // its own.
    EXPECT_EQ(doc.GetDataAgent(), doc.GetDataSelection().GetDataAgent());
    EXPECT_EQ(doc.GetTestInfo()->m_loadCells.size(), 32u);
    EXPECT_FALSE(doc.GetCatalogue().empty());
}

TEST_F(DremholtDocTest, ATestOfTheWebServiceOpensAsTheSameTestFromFiles)
{
    // A stand-in web service that answers test 401's information and channels from its files.
    const yq::tools::SSampleTest& sample = Sample(401);
    const std::string transfer = "/database/QWT/transfer.aspx?";
    auto database = std::make_shared<yq::CDatabase>();
    database->SetByCode(yq::CDatabase::kVehicle);
    platform::net::CTestServer server;
    // The answers are keyed by the whole query, so the order and spelling of the parameters must
    // match what the web agent requests.
    server.SetAnswer(transfer + "TSTNO=401&CURNO=1&DATABASE=" + database->GetSchema() + "&FORMAT=EXT",
                     platform::net::CTestAnswer().Body(
                         yq::test::Compress(platform::ReadFileText(sample.evdataFolder / sample.extensionFile))));
    // Each channel gets its own answer under its curve number, with the raw bytes of its file;
    // building the string from iterators keeps zero bytes.
    for (const auto& channel : sample.channels) {
        const auto bytes = platform::ReadFileBytes(sample.udsFolder / channel.udsFile);
        server.SetAnswer(transfer + "DATABASE=" + database->GetName() + "&TSTNO=401&CURNO=" + std::to_string(channel.curveNumber) +
                             "&FORMAT=UDS_SINGLE",
                         platform::net::CTestAnswer()
                             .ContentType("APPLICATION/X-VND.ZORVA.UDS1992")
                             .Body(std::string(bytes.begin(), bytes.end())));
    }
    yq::CWebSettings settings;
    settings.m_baseAddress = server.GetBaseAddress();
    settings.m_http.m_caFile = server.GetAuthorityFile();
    auto web = std::make_shared<yq::CDataAgentWeb>(std::move(settings));
    platform::test::STempDir work;
    web->SetWorkFilePath((work.path / "vostrane_temp").string());
    web->Connect();
    ASSERT_TRUE(web->SetTestNumber(401));
    ASSERT_TRUE(web->LoadDatabaseTest(yq::CDatabase::kVehicle)) << web->GetErrorText();

    CDremholtDoc fromWeb;
    fromWeb.OpenSelectedTest({web, database, web->GetVehicleTest()});
    CDremholtDoc fromFiles;
    fromFiles.OpenSelectedTest(Select(401));
    const auto& a = *fromWeb.GetTestInfo();
    const auto& b = *fromFiles.GetTestInfo();
    // The count is fixed first, so that two documents that both failed to find cells cannot pass
    // as equal.
    ASSERT_EQ(a.m_loadCells.size(), 36u);
    EXPECT_EQ(a.m_loadCells.size(), b.m_loadCells.size());
    EXPECT_EQ(a.m_accelerometers.size(), b.m_accelerometers.size());
    EXPECT_EQ(fromWeb.GetCatalogue().size(), fromFiles.GetCatalogue().size());
    // Exact equality without a tolerance: both sums are formed in the same way from the same
    // channel files.
    EXPECT_EQ(a.m_barrier->GetTotalForce()->GetYData(), b.m_barrier->GetTotalForce()->GetYData());
}

} // namespace

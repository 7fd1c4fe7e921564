// Quorlex's main frame on test 101 of the sample archive: layout, enabling, the signal operations, saves, copies, chart commands and injury programs.
#include "DB APP/Quorlex/app/MainFrm.h"
#include "DB APP/Quorlex/app/PlotView.h"
#include "DB APP/Quorlex/app/QuorlexDoc.h"
#include "DB APP/Quorlex/app/QuorlexView.h"
#include "DB APP/Quorlex/app/Resource.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/Chart.h"
#include "platform/chart/ChartApi.h"
#include "platform/print/DevMode.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/signal/File.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yqres/common/Resource.h"
#include "yqres/export/CurveExport.h"

#include <QApplication>
#include <QFile>
#include <QTreeWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;

// The bytes are copied unchanged into the string, so a test can match exact line ends such as
// "\r\n".
std::string Bytes(const fs::path& file)
{
    const auto bytes = platform::ReadFileBytes(file);
    return {bytes.begin(), bytes.end()};
}
using namespace quorlex;
using testing::ElementsAre;
using testing::HasSubstr;

// The archive is written at the first call and shared by the tests of the process. The folder is
// declared first because its path must exist before the writer runs. The returned reference stays
// good until the process ends, and the files below it must not be changed by a test, since later
// tests read them too.
const std::vector<yq::tools::SSampleTest>& Archive()
{
    static const platform::test::STempDir folder("quorlex-frame");
    static const std::vector<yq::tools::SSampleTest> written = yq::tools::WriteSampleArchive(folder.path);
    return written;
}

// Searches the archive by test number and returns a reference into its static vector. An unknown
// number throws, so a mistyped number fails the test at once instead of running it on the wrong
// data.
const yq::tools::SSampleTest& Sample(int number)
{
    for (const auto& test : Archive())
        if (test.testNumber == number)
            return test;
    throw std::logic_error("no sample test " + std::to_string(number));
}

// The test from its files: the channels from its UDS files, or else from its point files.
CChosenTest FromFiles(int number, bool pointFiles = false)
{
    const auto& sample = Sample(number);
    auto agent = std::make_shared<yq::CDataAgentFile>();
    // The checks here are EXPECT and not ASSERT, because ASSERT may only stand in a function that
    // returns void. After a failure the function runs on and still returns a chosen test.
    EXPECT_TRUE(agent->SetInputFolder(sample.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
    // The output folder decides where the channels are read from: the evdata folder again for
    // point files, the UDS folder otherwise. It is set before the test is loaded.
    if (pointFiles)
        EXPECT_TRUE(agent->SetOutputFolder(sample.evdataFolder.string(), yq::CFile::kEv5Type));
    else
        EXPECT_TRUE(agent->SetOutputFolder(sample.udsFolder.string(), yq::CDataAgentFile::kUdsType));
    EXPECT_TRUE(agent->SetTestNumber(number));
    EXPECT_TRUE(agent->LoadDatabaseTest(sample.database)) << agent->GetErrorText();
    CChosenTest chosen;
    // Selection 3 goes with a file agent, here and in QuorlexDocTest.cpp; the database tests there
    // hand over 1 together with their agent.
    chosen.selection = 3;
    chosen.agent = agent;
    chosen.databaseCode = sample.database;
    chosen.testNumber = number;
    return chosen;
}

// The recording stand-in for an injury program: its arguments, one a line, in args.txt beside it.
void WriteStandIn(const fs::path& folder, const std::string& name)
{
    const fs::path program = folder / name;
    // The script finds its folder from $0, so args.txt lands beside it whatever the working
    // directory is. Quoting "$@" keeps an argument with spaces on one line, which lets the tests
    // count arguments by counting newlines.
    platform::WriteFileAtomic(program, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n");
    // Without the execute right the script could not be started as a program.
    fs::permissions(program, fs::perms::owner_all);
}

// Polls for args.txt up to 200 times with 10 ms between, so about two seconds at most, because the
// program runs as a process of its own. Gives an empty string if the file does not appear. The
// file is removed after reading, so the next call sees the arguments of the next start and not old
// ones.
std::string WaitForArguments(const fs::path& folder)
{
    const fs::path args = folder / "args.txt";
    for (int i = 0; i < 200 && !fs::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The shell creates args.txt when it opens the redirection, before the loop has printed
    // anything. The pause gives it time to finish writing.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::string text = fs::exists(args) ? Bytes(args) : std::string();
    fs::remove(args);
    return text;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own document, frame
// and empty spawn folder. The archive on disk is what they share.
class MainFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        // This must come first: the next line uses CWinApp::Get(), and the widgets need a running
        // QApplication.
        ui::test::Application();
        // The spawn folder is written to the profile before the frame exists. The trailing slash
        // belongs to the value; the injury test expects GetSpawnPath() to give back the same
        // string.
        ui::CWinApp::Get()->GetProfile().WriteProfileString("Setting", "SpawnPath", m_spawn.path.string() + "/");
        // The resources are added before the template that refers to them by IDR_MAINFRAME.
        AddQuorlexProgramResources();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CQuorlexDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CQuorlexView>());
        // An empty path asks for a new document. The cast gives null for a failed open as well as
        // for a wrong type, so one ASSERT covers both.
        m_doc = dynamic_cast<CQuorlexDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        // A fixed size keeps the layout check and the pictures independent of the screen. The
        // events are processed so that the panes have their widths before a test measures them.
        m_frame->GetFrameWindow()->resize(1200, 700);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The template goes first, then the main window pointer is cleared, as the application
        // object outlives the test and would otherwise keep pointing to this test's frame.
        m_template.reset();
        if (ui::CWinApp::Get() != nullptr)
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
    }

    ui::CTreeCtrl& Tree() { return m_frame->GetTreeView()->GetTreeCtrl(); }

    // Test 101 from its files with the channels checked, as the user clicks them.
    std::vector<int> OpenAndCheck(std::size_t count, bool pointFiles = false)
    {
        m_doc->OpenChosenTest(FromFiles(101, pointFiles));
        // Takes the first channels of the instrumentation list that are not marked "NO", at most
        // count of them. With fewer usable channels the result is shorter, so tests check the
        // number of curves before they index them.
        std::vector<int> numbers;
        for (const auto& channel : m_doc->GetDataAgent()->GetVehicleTest()->GetInstrumentationList())
            if (channel->GetDASTAT() != "NO" && numbers.size() < count)
                numbers.push_back(channel->GetCURNO());
        // The numbers are collected before the first click, so the clicks cannot disturb the walk
        // over the list.
        for (const int n : numbers)
            m_frame->GetTreeView()->ClickItem(m_frame->GetTreeView()->FindChannel(n));
        QApplication::processEvents();
        return numbers;
    }

    // Asks the frame for the command's state by an update message. A state that no handler has set
    // counts as enabled, hence the value_or(true).
    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        m_frame->OnCmdMsg(id, ui::CmdMsg::Update, &state);
        return state.m_enabled.value_or(true);
    }

    // Returns a copy, so a test can keep the samples from before an operation and compare them
    // afterwards. There must be at least one curve, since front() of an empty vector is undefined.
    std::vector<double> FirstY() const { return m_doc->m_curves.front()->GetYData(); }

    platform::test::STempDir m_spawn{"quorlex-spawn"};
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    // Neither pointer owns its object. They are set in SetUp and must not be used once TearDown
    // has reset the template.
    CQuorlexDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
};

TEST_F(MainFrameTest, TheTreeTakesAThirdAndTheChartCommandsWaitForAChart)
{
    EXPECT_EQ(m_frame->GetActiveView(), m_frame->GetTreeView());
    ASSERT_NE(m_frame->GetPlotView(), nullptr);
    const int tree = m_frame->GetTreeView()->GetWidget()->width();
    const int plot = m_frame->GetPlotView()->GetWidget()->width();
    // For a 1200 wide frame this means roughly 400 for the tree and 800 for the chart; the 20
    // pixels leave room for the splitter bar and rounding.
    EXPECT_NEAR(tree * 2.0, plot, 20.0);
    // No test is open yet, so commands that need a curve or a test specification have nothing to
    // work on.
    for (const int id : {ID_SAVE_ASCII, ID_SAVE_GRAPH, ID_SAVE_UDS, ID_PRINT_GRAPH, ID_COPY_PLOT, ID_COPY_DATA,
                         ID_CUSTOMIZE_GRAPH, ID_INJURY_HIC, ID_INJURY_TTC, ID_FILTER_CFC60, ID_RESULTANT, ID_RELOAD,
                         ID_VIEW_UDS_SPECIFICATION, ID_VIEW_TEST_SPECIFICATION}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(id));
    }
    EXPECT_TRUE(Enabled(ID_OPTIONS));
    EXPECT_EQ(m_frame->GetStatusBar().GetCount(), 4);

    // Two channels: Resultant yes, the injury programs of one or three channels no.
    const std::vector<int> checked = OpenAndCheck(2);
    ASSERT_EQ(m_doc->m_curves.size(), 2u);
    EXPECT_TRUE(Enabled(ID_RESULTANT));
    EXPECT_TRUE(Enabled(ID_SAVE_ASCII));
    EXPECT_TRUE(Enabled(ID_VIEW_TEST_SPECIFICATION));
    for (const int id : {ID_INJURY_NIJ, ID_INJURY_TIBIA, ID_INJURY_NECK208, ID_INJURY_VC, ID_INJURY_CLIP3MS, ID_INJURY_HIC})
        EXPECT_FALSE(Enabled(id)) << id;
    // Local files show codes only: View Description is off and disabled.
    EXPECT_FALSE(Enabled(ID_VIEW_DESCRIPTION));
    // Scrolls the checked channels into view so that the picture shows their ticks.
    for (const int n : checked)
        Tree().EnsureVisible(m_frame->GetTreeView()->FindChannel(n));
    QApplication::processEvents();
    ui::test::SavePicture(m_frame->GetFrameWindow(), "quorlex-main-frame-two-channels");
}

// Without a mouse: Space on the selected channel checks it and draws it, Space again takes it off.
TEST_F(MainFrameTest, SpaceOnTheSelectedChannelPlotsIt)
{
    m_doc->OpenChosenTest(FromFiles(101));
    QApplication::processEvents();
    // Zero means that no usable channel has been found yet; the ASSERT below stops the test if it
    // stays so.
    int number = 0;
    for (const auto& channel : m_doc->GetDataAgent()->GetVehicleTest()->GetInstrumentationList())
        if (channel->GetDASTAT() != "NO" && number == 0)
            number = channel->GetCURNO();
    ASSERT_NE(number, 0);
    const ui::HTREEITEM item = m_frame->GetTreeView()->FindChannel(number);
    // The key acts on the selected item, so selection has to come first. Selecting alone must not
    // check the channel.
    ASSERT_TRUE(Tree().EnsureVisible(item) && Tree().SelectItem(item));
    QWidget* tree = Tree().GetWidget();
    QTest::keyClick(tree, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_THAT(m_doc->m_checkedNumbers, testing::ElementsAre(number));
    EXPECT_EQ(m_doc->m_curves.size(), 1u);
    ui::test::SavePicture(m_frame->GetFrameWindow(), "quorlex-space-checks-a-channel");
    QTest::keyClick(tree, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(m_doc->m_checkedNumbers.empty());
    EXPECT_TRUE(m_doc->m_curves.empty());
}

TEST_F(MainFrameTest, SignalOperationsChangeEveryChannelOrNone)
{
    OpenAndCheck(2);
    // Both channels are kept from the start. The steps below build on each other, and these copies
    // are what the reload, the average and the resultant are measured against.
    const std::vector<double> before = FirstY();
    const std::vector<double> second = m_doc->m_curves[1]->GetYData();
    ui::CModalDriver driver;
    // The answer is queued before the command is given, because a modal dialog holds
    // ExecuteCommand until it closes. The value is captured by copy, as the handler runs after
    // this call has returned.
    const auto constant = [&](const std::string& value) {
        driver.Push([value](ui::CModalRun& run) {
            EXPECT_EQ(run.GetDialog()->GetDlgItemText(yqres::IDC_CONSTANT_VALUE), "1.000000");
            run.GetDialog()->SetDlgItemText(yqres::IDC_CONSTANT_VALUE, value);
            run.Press(ui::IDOK);
        });
    };
    constant("2");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SCALE_Y));
    ASSERT_EQ(FirstY().size(), before.size());
    // Every 97th sample is enough, and keeps the loop cheap because FirstY() copies the whole
    // vector at each call.
    for (std::size_t i = 0; i < before.size(); i += 97)
        EXPECT_DOUBLE_EQ(FirstY()[i], 2 * before[i]);
    EXPECT_TRUE(m_doc->m_curves[0]->IsModified());
    double y = 0;
    // Reads point 5 of curve 0 back from the chart itself, which shows that the operation reached
    // the drawing and not just the document's signal.
    ASSERT_TRUE(platform::chart::ChartGetCell(m_doc->m_hChart, platform::chart::prop::YData, 0, 5, y));
    EXPECT_DOUBLE_EQ(y, 2 * before[5]) << "the chart shows the new values";

    // A failing operation on the second channel leaves the first as it was and tells why.
    m_doc->m_curves[1]->GetYData().clear();
    // With both arrays empty the second channel has nothing to integrate, so the command fails
    // there after the first channel could have been done.
    m_doc->m_curves[1]->GetXData().clear();
    const std::vector<double> scaled = FirstY();
    std::string told;
    driver.Push([&](ui::CModalRun& box) {
        told = box.GetText();
        box.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_INTEGRATE));
    EXPECT_FALSE(told.empty());
    EXPECT_EQ(FirstY(), scaled);

    // Reload reads both channels again, undoing every operation; Average leaves one channel.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_RELOAD));
    EXPECT_EQ(FirstY(), before);
    EXPECT_EQ(m_doc->m_curves[1]->GetYData(), second);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_AVERAGE));
    ASSERT_EQ(m_doc->m_curves.size(), 1u);
    EXPECT_EQ(m_doc->m_curves[0]->GetFileName(), "AVG.uds");
    // The average is taken point by point: samples 4 and 6 would give 5.
    EXPECT_DOUBLE_EQ(FirstY()[7], (before[7] + second[7]) / 2);
    EXPECT_EQ(platform::chart::ChartGetInt(m_doc->m_hChart, platform::chart::prop::CurveCount), 1);

    // Truncate opens on the first channel's span with both bounds on.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_RELOAD));
    // The handler inspects the dialog and then cancels, so the curves must still equal the
    // reloaded ones.
    driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->IsDlgButtonChecked(yqres::IDC_MIN_TIME_CHECK), 1u);
        EXPECT_FALSE(run.GetDialog()->GetDlgItemText(yqres::IDC_MIN_TIME).empty());
        ui::test::SavePicture(run.GetWindow(), "quorlex-truncate");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_TRUNCATE));
    EXPECT_EQ(FirstY(), before) << "Cancel changes nothing";
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_RESULTANT));
    ASSERT_EQ(m_doc->m_curves.size(), 1u);
    // The resultant of two channels is the root of the sum of squares at each point: 3 and 4 would
    // give 5.
    EXPECT_DOUBLE_EQ(FirstY()[3], std::hypot(before[3], second[3]));
    // A dialog for which no answer was queued would be listed here, so a stray message box in the
    // steps above fails the test.
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

TEST_F(MainFrameTest, SavesCopiesAndTheChartsCommands)
{
    const std::vector<int> numbers = OpenAndCheck(2);
    ui::CModalDriver driver;
    platform::test::STempDir out{"quorlex-save"};
    driver.Push([&](ui::CModalRun& browser) {
        dynamic_cast<ui::CFolderDialog*>(browser.GetDialog())->SetSelection(out.path);
        browser.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_ASCII));
    const std::string name = yqres::AsciiNameWithoutDots(m_doc->m_curves[0]->GetFileName());
    const std::string text = Bytes(out.path / name);
    // MatchesRegex has to match the whole text, so one malformed line fails it. A line looks like
    // "0.000100", a tab, "1.500000" and a carriage return with line feed.
    EXPECT_THAT(text, testing::MatchesRegex("(-?[0-9]+\\.[0-9]{6}\t-?[0-9]+\\.[0-9]{6}\r\n)+"));

    driver.Push([&](ui::CModalRun& browser) {
        dynamic_cast<ui::CFolderDialog*>(browser.GetDialog())->SetSelection(out.path);
        browser.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_SAVE_UDS));
    yq::CUDSFile uds;
    // Reading back the second channel's file shows that the command saved more than the first
    // curve.
    uds.Read((out.path / m_doc->m_curves[1]->GetFileName()).string());
    EXPECT_EQ(uds.GetCurveNumber(), numbers[1]);

    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_DATA));
    // For curves 1 and 2 the header is "Curve Number: 1", an empty cell, "Curve Number: 2" and an
    // empty cell, split by tabs.
    EXPECT_THAT(ui::GetClipboardText(), testing::StartsWith("Curve Number: " + std::to_string(numbers[0]) +
                                                            "\t\tCurve Number: " + std::to_string(numbers[1]) + "\t\r\n"));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_COPY_PLOT));

    // Print goes to the suite's printer, a PDF file.
    platform::chart::SetChartDialogs({nullptr, [&](ui::CWnd*, platform::print::DEVMODE& settings) {
                                          // The lambda refers to the local folder out, so it must
                                          // be replaced before the test ends.
                                          settings.output = out.path / "chart.pdf";
                                          return true;
                                      }});
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_PRINT_GRAPH));
    // Puts the standard dialogs back; the setting is not bound to this fixture and would reach
    // later tests.
    platform::chart::SetChartDialogs({});
    QFile pdf(QString::fromStdString((out.path / "chart.pdf").string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

TEST_F(MainFrameTest, InjuryProgramsGetTheChannelFilesAsAnArgumentList)
{
    WriteStandIn(m_spawn.path, "Jurnak");
    const std::vector<int> numbers = OpenAndCheck(1);
    ASSERT_EQ(m_frame->GetSpawnPath(), m_spawn.path.string() + "/");
    // This reference follows the document's first signal through the bias operation. It ends when
    // m_curves is given its three copies below, so it must not be used after that.
    const auto& curve = *m_doc->m_curves.front();
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_INJURY_HIC));
    // An unchanged channel goes as its own file, a path of this machine.
    const fs::path own = Sample(101).udsFolder / curve.GetFileName();
    EXPECT_TRUE(fs::is_regular_file(own));
    EXPECT_EQ(WaitForArguments(m_spawn.path), own.string() + "\n");

    // A changed channel goes as a private temporary UDS file with the changed samples.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_BIAS_AUTO));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_INJURY_HIC));
    const std::string argument = WaitForArguments(m_spawn.path);
    ASSERT_FALSE(argument.empty());
    const fs::path temporary = argument.substr(0, argument.size() - 1);
    EXPECT_NE(temporary.parent_path(), fs::path(curve.GetPath()));
    EXPECT_THAT(m_frame->GetStatusBar().GetPaneText(0), HasSubstr("Created Temporary File: " + temporary.string()));
    // Masks out the owner's rights and expects nothing to remain: a folder with mode 0700 passes,
    // 0750 does not.
    EXPECT_EQ(fs::status(temporary.parent_path()).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    yq::CUDSFile uds;
    uds.Read(temporary.string());
    yq::CNSignal back;
    back.SetFromUDSFile(uds);
    // The samples went through a file and back, so they are compared within a tolerance and not
    // exactly.
    EXPECT_NEAR(back.GetYData()[10], curve.GetYData()[10], 1e-3);

    // Three channels need X, Y and Z; a missing axis is told and nothing starts.
    m_doc->m_curves = {std::make_shared<yq::CNSignal>(curve), std::make_shared<yq::CNSignal>(curve),
                       std::make_shared<yq::CNSignal>(curve)};
    // The axes are given out of order, so the command has to go by each signal's axis and not by
    // its place.
    const char* axes[] = {"Z", "X", "Y"};
    for (int i = 0; i < 3; ++i)
        m_doc->m_curves[i]->SetAxis(axes[i]);
    WriteStandIn(m_spawn.path, "Kastrel");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_INJURY_NIJ));
    const std::string three = WaitForArguments(m_spawn.path);
    EXPECT_EQ(std::count(three.begin(), three.end(), '\n'), 3);
    // The third signal was the Y one. Now Z, X and XG are left, and the message must name the axis
    // that is missing.
    m_doc->m_curves[2]->SetAxis("XG");
    ui::CModalDriver driver;
    std::string told;
    driver.Push([&](ui::CModalRun& box) {
        told = box.GetText();
        box.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_INJURY_NIJ));
    EXPECT_EQ(told, "Failure to find an Y Axis file.");

    // A program missing from the spawn folder is told, not looked for elsewhere.
    m_doc->m_curves.resize(1);
    driver.Push([&](ui::CModalRun& box) {
        told = box.GetText();
        box.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_INJURY_VC));
    EXPECT_THAT(told, HasSubstr("Ostrand"));
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

TEST_F(MainFrameTest, AChannelReadFromItsPointFileGoesToInjuryProgramsAsATemporaryUdsFile)
{
    WriteStandIn(m_spawn.path, "Jurnak");
    OpenAndCheck(1, true);
    const auto& curve = *m_doc->m_curves.front();
    // The channel is unchanged, so the temporary file asked for below can only come from the kind
    // of its own file.
    ASSERT_FALSE(curve.IsModified());
    const fs::path own = Sample(101).evdataFolder / curve.GetFileName();
    ASSERT_TRUE(fs::is_regular_file(own)) << "the channel's own file is its point file";
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_INJURY_HIC));
    const std::string argument = WaitForArguments(m_spawn.path);
    ASSERT_FALSE(argument.empty());
    const fs::path temporary = argument.substr(0, argument.size() - 1);
    EXPECT_NE(temporary, own);
    EXPECT_THAT(m_frame->GetStatusBar().GetPaneText(0), HasSubstr("Created Temporary File: " + temporary.string()));
    yq::CUDSFile uds;
    uds.Read(temporary.string());
    yq::CNSignal back;
    back.SetFromUDSFile(uds);
    // Equal sizes are required first, since the next check indexes both arrays.
    ASSERT_EQ(back.GetYData().size(), curve.GetYData().size());
    EXPECT_NEAR(back.GetYData()[150], curve.GetYData()[150], 1e-3);
    EXPECT_EQ(back.GetCurveNumber(), curve.GetCurveNumber());
}

} // namespace

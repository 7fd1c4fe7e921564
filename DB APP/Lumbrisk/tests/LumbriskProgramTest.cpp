// Lumbrisk as a user works it: batches of sample tests opened through the batch dialog's modal hook on the embedded
// database, the result list, Copy Data, the saved list and curves, the printed list and the main window's picture.
#include "DB APP/Lumbrisk/LumbriskDoc.h"
#include "DB APP/Lumbrisk/LumbriskView.h"
#include "DB APP/Lumbrisk/MainFrm.h"
#include "DB APP/Lumbrisk/Resource.h"
#include "platform/base/FileIO.h"
#include "platform/print/PreviewView.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/PrintedView.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/tests/SampleSource.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QComboBox>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdio>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
using namespace lumbrisk;
using platform::db::Backend;
using testing::HasSubstr;

constexpr int kRearTest = 501;
// The tests read rows 4 and 6 as cells with special curves, so there must be at least seven.
constexpr int kRearCells = 7;
// A test whose list runs over several printed pages.
constexpr int kLongTest = 503;
constexpr int kLongCells = 90;

// Two-cell rear-impact tests changed for the ways a batch gives no row: without its load cells, with sensor
// types that are LC only nearly, without channels, with its curve files gone, without its TEST record.
constexpr int kNoLoadCells = 601;
constexpr int kNearlyLoadCells = 602;
constexpr int kNoChannels = 603;
constexpr int kNoCurveFiles = 604;
constexpr int kNoTestRecord = 605;

// Writes a sound two-cell test first and then changes its records or its files according to the
// number. The sample source is built from these records later, so the changes are what the program
// finds in its database.
yq::tools::SSampleTest ChangedRearImpactTest(const fs::path& archive, int number)
{
    yq::tools::SSampleTest test = yq::tools::WriteRearImpactTest(archive, number, 2);
    // The cast to a reference throws std::bad_cast if the records are not those of a vehicle test,
    // which stops the suite's setup at once.
    auto& records = dynamic_cast<yq::CVehicleTest&>(*test.records);
    // A copy of the list, but its entries point to the records' own instruments. Removing entries
    // therefore needs SetInstrumentation afterwards, while a changed sensor type takes effect
    // directly.
    auto channels = records.GetInstrumentationList();
    const auto isLoadCell = [](const auto& channel) { return channel->GetSENTYP() == "LC"; };
    switch (number) {
    case kNoLoadCells:
        std::erase_if(channels, isLoadCell);
        records.SetInstrumentation(channels);
        break;
    case kNearlyLoadCells: {
        const char* types[] = {"lc", "LCX"};
        // Counts the load cells only, so the first becomes "lc" and the second "LCX", whatever
        // other channels lie between them.
        int k = 0;
        for (const auto& channel : channels)
            if (isLoadCell(channel))
                channel->SetSENTYP(types[k++ % 2]);
        break;
    }
    case kNoChannels: records.SetInstrumentation({}); break;
    // The instruments stay in the records, so the load cells are still found and each read fails:
    // the test gives error rows, not an empty list.
    case kNoCurveFiles:
        for (const auto& channel : test.channels)
            fs::remove(test.udsFolder / channel.udsFile);
        break;
    // The test number then has to come from the track, and the rows are still expected to carry
    // 605.
    case kNoTestRecord: records.SetTest(nullptr); break;
    default: break;
    }
    return test;
}

// The sample archive is written once for the suite and shared; the source, document and frame are
// new for each test. A test queues the answers to the coming dialogs first and then runs the
// command that opens them.
class LumbriskProgramTest : public testing::Test {
protected:
    // Builds all sample tests before the first case runs. They are shared through static pointers,
    // so a case must not change them.
    static void SetUpTestSuite()
    {
        s_archive = new platform::test::STempDir("lumbrisk-archive");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_archive->path));
        s_tests->push_back(yq::tools::WriteRearImpactTest(s_archive->path, kRearTest, kRearCells));
        s_tests->push_back(yq::tools::WriteRearImpactTest(s_archive->path, kLongTest, kLongCells));
        for (auto& barrier : yq::tools::WriteBarrierTests(s_archive->path))
            s_tests->push_back(std::move(barrier));
        for (const int number : {kNoLoadCells, kNearlyLoadCells, kNoChannels, kNoCurveFiles, kNoTestRecord})
            s_tests->push_back(ChangedRearImpactTest(s_archive->path, number));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_archive;
    }
    void SetUp() override
    {
        // The source exists before the document is opened and outlives it, because TearDown
        // releases the template first and the source goes with the fixture.
        m_source = std::make_unique<yqres::test::CSampleSource>(Backend::Sqlite, *s_tests, s_archive->path);
        AddLumbriskResources();
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_MAINFRAME, ui::RuntimeClass<CLumbriskDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CLumbriskView>());
        // No path is given, so the program starts without a batch, the state in which the first
        // test checks the disabled commands.
        m_doc = dynamic_cast<CLumbriskDoc*>(m_template->OpenDocumentFile({}));
        // A failed check ends SetUp before the pointer is used, and the test body is then not run.
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        // A fixed size keeps the saved pictures comparable. The pending events are handled next,
        // so that the layout is done before a test begins.
        m_frame->GetFrameWindow()->resize(1150, 520);
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // Released while the source is still there. After this m_doc and m_frame must not be used
        // any more.
        m_template.reset();
        // The application object can still exist here; clearing its main window keeps it from
        // pointing to the frame of a finished test.
        if (ui::CWinApp::Get() != nullptr)
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
    }

    // The batch dialog's next showing: the database chosen in its combo, the numbers typed, OK.
    void Batch(const std::string& database, std::vector<std::string> numbers)
    {
        // Only queues the answer, so Batch must be called before Open. The database and the
        // numbers are captured by value because the handler runs after this method has returned.
        m_source->Driver().Push([this, database, numbers](ui::CModalRun& run) {
            yqres::CBatchTestNumbers& dialog = *m_doc->GetBatchDialog();
            auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(yqres::IDC_BTN_DATABASE)->GetWidget());
            // The search from -1 covers the whole combo and needs the exact name; Batch is called
            // with "Vehicle" or "Component".
            const int index = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BTN_DATABASE)->FindStringExact(-1, database);
            box->setCurrentIndex(index);
            // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so
            // it is sent by hand for the dialog to notice the new database.
            Q_EMIT box->activated(index);
            for (const std::string& number : numbers) {
                dialog.SetDlgItemText(yqres::IDC_BTN_TEST_NUMBER, number);
                dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_BTN_ADD)->Click();
            }
            run.Press(ui::IDOK);
        });
    }
    // The command runs the queued dialog answers before it returns. The events are handled
    // afterwards, so that the list can be read at once.
    void Open()
    {
        EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        QApplication::processEvents();
    }
    // Asks the frame for the command's state in the way a menu does, without running it. A command
    // for which no handler sets a state counts as enabled.
    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        m_frame->OnCmdMsg(id, ui::CmdMsg::Update, &state);
        return state.m_enabled.value_or(true);
    }
    // Looks up the active view at each call, so no test holds on to a view across a batch or a
    // preview.
    CLumbriskView& View() { return *dynamic_cast<CLumbriskView*>(m_frame->GetActiveView()); }
    // File Print answered with a PDF file; its pages.
    std::size_t PrintToPdf(const fs::path& pdf)
    {
        // The path is captured by value, and the answer must be queued before the print command,
        // which opens the dialog.
        m_source->Driver().Push([pdf](ui::CModalRun& run) {
            run.GetDialog()->SetDlgItemText(ui::IDC_PRINT_PDFFILE, pdf.string());
            run.Press(ui::IDOK);
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT));
        // The count comes from the written file, so it also shows that the PDF can be read.
        return platform::print::test::ReadPdfPages(pdf).size();
    }
    // The curve numbers of a sample test's "LC" instruments, in instrumentation order.
    static std::vector<int> LoadCells(int number)
    {
        // The expected curve numbers come from the sample records and not from the program, so
        // they check its reading and its order independently.
        std::vector<int> curves;
        const auto& test = yqres::test::SampleTest(*s_tests, number);
        // The cast pointer is only a temporary, but test.records owns the same object, so the list
        // stays valid during the loop.
        for (const auto& channel : std::dynamic_pointer_cast<yq::CVehicleTest>(test.records)->GetInstrumentationList())
            if (channel->GetSENTYP() == "LC")
                curves.push_back(channel->GetCURNO());
        return curves;
    }
    // The folder chooser's next showing answered with the folder.
    void ChooseFolder(const fs::path& folder, const std::string& title)
    {
        m_source->Driver().Push([folder, title](ui::CModalRun& run) {
            auto* chooser = dynamic_cast<ui::CFolderDialog*>(run.GetDialog());
            // A failed ASSERT inside the lambda leaves only the handler, not the test that queued
            // it.
            ASSERT_NE(chooser, nullptr);
            // The title tells the ASCII chooser from the UDS one, so a command that opens the
            // wrong chooser is noticed.
            EXPECT_EQ(chooser->GetDlgItemText(ui::IDC_FOLDER_TITLE), title);
            chooser->SetSelection(folder);
            run.Press(ui::IDOK);
        });
    }

    static platform::test::STempDir* s_archive;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    std::unique_ptr<yqres::test::CSampleSource> m_source;
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    // Neither pointer owns its object: both are taken from what the template opened and are set
    // anew in each SetUp.
    CLumbriskDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
    // A folder for each test, so files saved by one test never make another ask about overwriting.
    platform::test::STempDir m_out{"lumbrisk-out"};
};

platform::test::STempDir* LumbriskProgramTest::s_archive = nullptr;
std::vector<yq::tools::SSampleTest>* LumbriskProgramTest::s_tests = nullptr;

TEST_F(LumbriskProgramTest, ABatchIsListedCopiedSavedAndPrinted)
{
    for (const int id : {ID_EDIT_COPY_DATA, ID_FILE_SAVE_LIST_VIEW, ID_FILE_SAVE_ASCII, ID_FILE_SAVE_UDS,
                         ID_VIEW_UDS_SPECIFICATION, ID_VIEW_TEST_SPECIFICATION, ID_VIEW_ERROR_MESSAGES})
        EXPECT_FALSE(Enabled(id)) << id;

    // Called once, before the first batch is opened, also in the tests that open several batches.
    m_source->ChooseDatabase();
    Batch("Vehicle", {std::to_string(kRearTest), "101"});
    Open();
    // "Vehicle" gives 256, as "Component" gives 16 in the cancel test. Both are parts of
    // kLumbriskTestTypes, 276 = 256 + 16 + 4.
    EXPECT_EQ(m_doc->GetDatabaseKind(), 256);

    // Rows: the rear-impact test's cells in instrumentation order, then 101's load cells.
    std::vector<int> expected = LoadCells(kRearTest);
    // Checked first because the loop below takes rows 0 to 6 as those of test 501 and the rest as
    // those of 101.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kRearCells));
    for (const int curve : LoadCells(101))
        expected.push_back(curve);
    const auto& rows = m_doc->GetRows();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].m_testNumber, i < kRearCells ? kRearTest : 101);
        EXPECT_EQ(rows[i].m_curveNumber, expected[i]);
        EXPECT_THAT(rows[i].m_comment, testing::Not(HasSubstr("ERROR")));
    }
    // Cell 5 is mounted the other way round; cell 7 stays above both thresholds.
    EXPECT_EQ(rows[4].m_comment, "Signal was inverted");
    // The minimum is that of the curve after inversion. Had the positive pulse stayed, the value
    // could not lie below -4600.
    EXPECT_LT(rows[4].m_minimumForce, -4600.0);
    EXPECT_LT(rows[0].m_minimumForce, -4600.0);
    EXPECT_LT(rows[0].m_impulse35, 0.0);
    // Of the two thresholds -4340 is the higher, no, the one nearer to 0, so a minimum above it is
    // above -4600 as well and both windows fall back to 0.
    EXPECT_GT(rows[6].m_minimumForce, -4340.0);
    EXPECT_EQ(rows[6].m_impulse25, rows[6].m_impulse35) << "both windows at threshold 0";
    for (const int id : {ID_EDIT_COPY_DATA, ID_FILE_SAVE_LIST_VIEW, ID_FILE_SAVE_ASCII, ID_FILE_SAVE_UDS,
                         ID_VIEW_UDS_SPECIFICATION, ID_VIEW_TEST_SPECIFICATION})
        EXPECT_TRUE(Enabled(id)) << id;
    // No curve of this batch failed, so there is nothing to show and the command stays disabled.
    EXPECT_FALSE(Enabled(ID_VIEW_ERROR_MESSAGES));

    // The list: 13 columns, one line per row; Copy Data gives the list text.
    ui::CListCtrl& list = View().GetListCtrl();
    EXPECT_EQ(list.GetColumnCount(), 13);
    EXPECT_EQ(list.GetItemCount(), static_cast<int>(rows.size()));
    EXPECT_EQ(list.GetItemText(4, 12), "Signal was inverted");
    // Brings the command states up to date, so that the picture shows the buttons as they are with
    // a loaded batch.
    m_frame->OnIdleUpdateCmdUI();
    ui::test::SavePicture(m_frame->GetFrameWindow(), "lumbrisk-main-frame");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_EDIT_COPY_DATA));
    // Kept as the reference for the saved file too, which must hold the same text byte for byte.
    const std::string clip = ui::GetClipboardText();
    EXPECT_EQ(clip, local_app::ListText(m_doc->GetColumnTitles(), rows));

    // Save List View: the same bytes; a second save over it asks first.
    const fs::path listFile = m_out.path / "list.txt";
    m_source->ChooseFile(listFile, "Save As", "Save List Data (*.*)");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILE_SAVE_LIST_VIEW));
    EXPECT_EQ(platform::ReadFileText(listFile), clip);
    m_source->ChooseFile(listFile, "Save As", "Save List Data (*.*)");
    // The answer is queued before the command, as the question is modal. The first save queued
    // none, so it must not ask.
    m_source->ExpectMessage(ui::IDYES);
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILE_SAVE_LIST_VIEW));
    // Exactly one message after two saves: only the second one found the file already there.
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_THAT(m_source->Messages()[0].text, HasSubstr("list.txt"));
    EXPECT_EQ(platform::ReadFileText(listFile), clip);

    // Save ASCII and Save UDS: the processed curves under Lumbrisk's names.
    const auto& first = *m_doc->GetCurves().front();
    ChooseFolder(m_out.path, "Select a Folder: To Save ASCII Data: X-Y Format");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILE_SAVE_ASCII));
    const fs::path ascii = m_out.path / local_app::AsciiFileName(first.GetFileName());
    ASSERT_TRUE(fs::exists(ascii)) << ascii;
    EXPECT_THAT(platform::ReadFileText(ascii), HasSubstr("\r\n"));
    ChooseFolder(m_out.path, "Select a Folder: To Save UDS Data");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILE_SAVE_UDS));
    // The saved file is read back with the signal library, so the check covers its content and not
    // merely its presence.
    yq::CUDSFile uds;
    uds.Read((m_out.path / first.GetFileName()).string());
    std::vector<double> x, y, z;
    uds.CopySamples(x, y, z);
    ASSERT_EQ(y.size(), first.GetYData().size());
    // A sample a third of the way in.
    const std::size_t k = y.size() / 3;
    // The listed curve was processed in place and is the reference here. The tolerance grows with
    // the value: 0.01 plus a millionth, so 0.016 for 6000.
    EXPECT_NEAR(y[k], first.GetYData()[k], 0.01 + 1e-6 * std::abs(first.GetYData()[k])) << "the processed curve";

    // Print: the list on pages of a PDF file.
    EXPECT_GE(PrintToPdf(m_out.path / "list.pdf"), 1u);
    EXPECT_EQ(View().GetListPrinter().GetLines().size(), rows.size());
    EXPECT_EQ(View().GetListPrinter().GetTitle(), ui::CWinApp::Get()->GetAppTitle());
    // A window without a queued answer is a failure of its own, even if all the values above were
    // right.
    for (const auto& run : m_source->Driver().GetUnexpectedRuns())
        ADD_FAILURE() << "unexpected window: " << run;
}

// The barrier test's list as Print List View prints it: every heading and value whole, the two impulse headings
// told apart, every line on one page across.
TEST_F(LumbriskProgramTest, ThePrintedListShowsEveryValueWholeUnderItsHeading)
{
    m_source->ChooseDatabase();
    Batch("Vehicle", {"401"});
    Open();
    const ui::CListCtrl& list = View().GetListCtrl();
    ASSERT_EQ(list.GetColumnCount(), 13);
    ASSERT_GT(list.GetItemCount(), 30);
    const auto pages = platform::print::test::PrintedTexts(View());
    ASSERT_FALSE(pages.empty());
    // Shortened texts are looked for separately, since a cell cut to fit its column would still
    // look printed.
    EXPECT_THAT(platform::print::test::ShortenedTexts(pages), testing::IsEmpty());
    // Collected instead of checked one by one, so that a failure names all the lost texts at once.
    std::vector<std::string> missing;
    for (int c = 0; c < list.GetColumnCount(); ++c) {
        if (platform::print::test::CountPrinted(pages, list.GetColumnHeading(c)) == 0)
            missing.push_back(list.GetColumnHeading(c));
        // Empty cells are passed over, such as the comment of a curve evaluated without trouble,
        // because there is nothing to find on the page.
        for (int item = 0; item < list.GetItemCount(); ++item)
            if (!list.GetItemText(item, c).empty() &&
                platform::print::test::CountPrinted(pages, list.GetItemText(item, c)) == 0)
                missing.push_back(list.GetItemText(item, c));
    }
    EXPECT_THAT(missing, testing::IsEmpty());
    // The count must equal the number of pages: each heading once a page, and neither of the two
    // cut down to the same "Impulse".
    for (const char* heading : {"Impulse 25%", "Impulse 35%"})
        EXPECT_EQ(platform::print::test::CountPrinted(pages, heading), pages.size()) << heading << " on every page";
    platform::print::test::SavePrintedPages(View(), "lumbrisk-printed-401");
}

// Whatever leaves the list without lines, the list says why in their place; a batch with lines shows no such
// text, also after one without; tests whose curves cannot be read keep their rows, named.
TEST_F(LumbriskProgramTest, AListWithoutLinesSaysWhy)
{
    // One batch and what it must leave behind: the tests of its rows, the text in their place and
    // the message box, where an empty message means that no box may appear.
    struct SCase {
        const char* name;
        std::string database;
        std::vector<int> numbers;
        std::vector<int> rowTests; // the test number of each row
        std::string text;          // in the place of the lines
        std::string message;       // what the test selection or Lumbrisk told in a box
    };
    // Used three times: as the expected text of the first case, to choose the cases with pictures,
    // and after Cancel at the end.
    const std::string noLoadCells = "Test 601 has no load-cell curves (sensor type LC).";
    // The order matters. The second case must show that a batch with rows clears the text of the
    // one before, and its rows are the reference for the later cases with unreadable curves.
    const std::vector<SCase> cases = {
        {"a vehicle test without load cells", "Vehicle", {kNoLoadCells}, {}, noLoadCells, ""},
        {"a batch with rows after one without", "Vehicle", {kRearTest}, std::vector<int>(kRearCells, kRearTest), "", ""},
        {"sensor types that are LC only nearly", "Vehicle", {kNearlyLoadCells}, {},
         "Test 602 has no load-cell curves (sensor type LC).", ""},
        {"a test without channels", "Vehicle", {kNoChannels}, {}, "Test 603 has no channels.", ""},
        {"a test the database does not hold", "Vehicle", {999}, {}, "Test 999 could not be loaded.",
         "Failure to load test number: 999"},
        {"every reason at once",
         "Vehicle",
         {kNoLoadCells, 999, kNoChannels, kNearlyLoadCells, 998, 997},
         {},
         "Tests 601 and 602 have no load-cell curves (sensor type LC).\nTest 603 has no channels.\n"
         "Tests 999, 998 and 997 could not be loaded.",
         "Failure to load test number: 998"},
        {"a component test", "Component", {301}, {},
         "Lumbrisk evaluates the load-cell curves of vehicle tests only: the tests of this batch are not read.",
         "vehicle tests only"},
        {"load cells whose curves cannot be read", "Vehicle", {kNoCurveFiles}, {kNoCurveFiles, kNoCurveFiles}, "", ""},
        {"load cells of a test without its TEST record", "Vehicle", {kNoTestRecord}, {kNoTestRecord, kNoTestRecord},
         "", ""},
        {"tests with rows beside tests without", "Vehicle", {kNoLoadCells, kNoCurveFiles, 999},
         {kNoCurveFiles, kNoCurveFiles}, "", "Failure to load test number: 999"},
    };
    m_frame->GetFrameWindow()->resize(1366, 740);
    m_source->ChooseDatabase();
    // Lives outside the loop because it is filled by the case with test 501 and compared in later
    // ones.
    local_app::RowList read;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> numbers;
        for (const int number : c.numbers)
            numbers.push_back(std::to_string(number));
        Batch(c.database, numbers);
        // Emptied for each case, so that the count below covers this batch only.
        m_source->Messages().clear();
        if (!c.message.empty())
            m_source->ExpectMessage();
        Open();
        EXPECT_TRUE(m_source->Driver().GetUnexpectedRuns().empty()) << "only the boxes of the case";
        // One box at most, even if several numbers fail: 999, 998 and 997 in one batch give a
        // single message, which is searched for 998.
        ASSERT_EQ(m_source->Messages().size(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_THAT(m_source->Messages()[0].text, HasSubstr(c.message));
        }

        std::vector<int> rowTests;
        for (const auto& row : m_doc->GetRows())
            rowTests.push_back(row.m_testNumber);
        EXPECT_EQ(rowTests, c.rowTests);
        const ui::CListCtrl& list = View().GetListCtrl();
        EXPECT_EQ(list.GetColumnCount(), 13);
        EXPECT_EQ(list.GetItemCount(), static_cast<int>(c.rowTests.size()));
        // The view and the document must agree, so that the text on the screen is not left over
        // from an earlier batch.
        EXPECT_EQ(View().GetNoRowsText(), c.text);
        EXPECT_EQ(m_doc->GetNoRowsText(), c.text);
        // A row of a curve that could not be read names its test, curve, location and attachment as the row of
        // the same cell read in the rear-impact test does, and tells the error.
        if (!c.rowTests.empty() && c.rowTests.front() == kRearTest)
            read = m_doc->GetRows();
        // Empty for a case without rows and for the reference case itself, so the loop below
        // compares only batches with unreadable curves.
        const auto loadCells = c.rowTests.empty() || c.rowTests.front() == kRearTest ? std::vector<int>()
                                                                                     : LoadCells(c.rowTests.front());
        // The changed tests have two cells and the reference seven, so the first two reference
        // rows are compared. In the last case the rows belong to test 604, as 601 adds none.
        for (std::size_t i = 0; i < loadCells.size() && i < read.size(); ++i) {
            const local_app::CData& row = m_doc->GetRows()[i];
            EXPECT_EQ(row.m_curveNumber, loadCells[i]);
            EXPECT_EQ(row.m_sensorLocation, read[i].m_sensorLocation);
            EXPECT_EQ(row.m_sensorAttachment, read[i].m_sensorAttachment);
            EXPECT_THAT(row.m_comment, testing::StartsWith("ERROR: "));
        }
        // What the user sees: the text in dark grey on the white below the headings, nothing over lines.
        QApplication::processEvents();
        auto* area = qobject_cast<QAbstractScrollArea*>(list.GetWidget());
        ASSERT_NE(area, nullptr);
        const QImage shown = area->viewport()->grab().toImage();
        // Counts pixels darker than middle grey, which shows that something is drawn without
        // depending on the font.
        int dark = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                dark += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
        // Checked only where there are no rows, since list lines would bring dark pixels of their
        // own.
        if (c.rowTests.empty()) {
            EXPECT_GT(dark, 200) << "the text is drawn";
        }
        // Chooses four cases for pictures. The number count and the first number make their names
        // differ: 1-601, 6-601, 1-301 and 3-601.
        if (c.text == noLoadCells || c.database == "Component" || c.numbers.size() > 2)
            ui::test::SaveScreenSizePictures(m_frame->GetFrameWindow(),
                                             "lumbrisk-no-rows-" + std::to_string(c.numbers.size()) + "-" +
                                                 std::to_string(c.numbers.front()),
                                             [this] {
                                                 m_frame->OnIdleUpdateCmdUI();
                                                 QApplication::processEvents();
                                             });
    }

    // Cancel keeps the list and its text.
    Batch("Vehicle", {std::to_string(kNoLoadCells)});
    // The last case left rows behind, so a batch without any is opened again before Cancel is
    // tried on its text.
    Open();
    m_source->Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    Open();
    EXPECT_EQ(View().GetNoRowsText(), noLoadCells);
    EXPECT_TRUE(m_source->Driver().GetUnexpectedRuns().empty());
}

TEST_F(LumbriskProgramTest, CancelKeepsTheListAndAnotherDatabaseIsTold)
{
    m_source->ChooseDatabase();
    Batch("Vehicle", {std::to_string(kRearTest)});
    Open();
    ASSERT_EQ(m_doc->GetRows().size(), static_cast<std::size_t>(kRearCells));
    // This answer only presses Cancel; the batch dialog still opens, but the document must not
    // take anything from it.
    m_source->Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    Open();
    EXPECT_EQ(m_doc->GetRows().size(), static_cast<std::size_t>(kRearCells));
    // The document and the list control are checked separately, as either could be emptied without
    // the other.
    EXPECT_EQ(View().GetListCtrl().GetItemCount(), kRearCells);

    Batch("Component", {"301"});
    m_source->ExpectMessage();
    Open();
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_THAT(m_source->Messages()[0].text, HasSubstr("vehicle tests only"));
    for (const auto& run : m_source->Driver().GetUnexpectedRuns())
        ADD_FAILURE() << "unexpected window: " << run;
    // The kind follows the new batch although Lumbrisk reads none of its tests.
    EXPECT_EQ(m_doc->GetDatabaseKind(), 16);
    EXPECT_TRUE(m_doc->GetRows().empty());
    // The headings stay when the lines go, so only the item count falls to 0.
    EXPECT_EQ(View().GetListCtrl().GetColumnCount(), 13);
    EXPECT_EQ(View().GetListCtrl().GetItemCount(), 0);
    EXPECT_FALSE(Enabled(ID_EDIT_COPY_DATA));
    EXPECT_FALSE(Enabled(ID_FILE_SAVE_ASCII));
    // The specification belongs to the chosen tests and not to the rows, so it stays available
    // while copying and saving are disabled.
    EXPECT_TRUE(Enabled(ID_VIEW_TEST_SPECIFICATION));
}

// The user logs on and types the test number at once: the keys reach the number, Enter adds it, and OK loads the
// batch; OK before any number was added says so and leaves the batch dialog open.
TEST_F(LumbriskProgramTest, TheBatchIsTypedAtOnceAndOkWithoutATestSaysSo)
{
    // This test types into the dialog itself and does not choose a database in the combo as Batch
    // does, so the setting is written before the dialog opens.
    yqres::test::CSampleSource::Profile().WriteProfileString("Settings", "Database", "vehdb");
    m_source->ChooseDatabase();
    m_source->Driver().Push([this](ui::CModalRun& run) {
        QWidget* window = run.GetWindow();
        window->activateWindow();
        // Key presses go to the focus widget, which is only reliable once the window is active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // Queued inside the running dialog, because the message box opens on top of it during the
        // next press.
        m_source->ExpectMessage();
        run.Press(ui::IDOK);
        // The refused OK must leave the dialog running, or the keys below would have no target.
        ASSERT_TRUE(run.IsRunning());
        yqres::test::TypeKeys(window, std::to_string(kRearTest));
        // Enter goes to the widget with the focus and must add the number; the check after it
        // shows that it did not close the dialog instead.
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        ASSERT_TRUE(run.IsRunning());
        run.Press(ui::IDOK);
    });
    Open();
    // One message in all: the first OK was refused and the second, with a number added, was not.
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_EQ(m_source->Messages()[0].text, "Please choose a Test to Process.");
    EXPECT_EQ(m_doc->GetRows().size(), static_cast<std::size_t>(kRearCells));
    EXPECT_EQ(View().GetListCtrl().GetItemCount(), kRearCells);
    EXPECT_TRUE(m_source->Driver().GetUnexpectedRuns().empty());
}

TEST_F(LumbriskProgramTest, ThePreviewShowsThePagesThePrintHasAndGivesTheListBack)
{
    m_source->ChooseDatabase();
    Batch("Vehicle", {std::to_string(kLongTest)});
    Open();
    ASSERT_EQ(m_doc->GetRows().size(), static_cast<std::size_t>(kLongCells));
    // Printed first, because the page count of the PDF is the measure for the preview.
    const std::size_t pages = PrintToPdf(m_out.path / "long.pdf");
    ASSERT_GE(pages, 2u) << "the list runs over pages";

    // The preview from page 1 to the last; Next stops there.
    std::vector<std::string> shown;
    // Shows that the handler ran at all; without it a preview that never opened would only be seen
    // as missing status texts.
    bool previewed = false;
    // Capturing by reference is possible here because the handler runs inside the preview command
    // below, while these variables still exist.
    m_source->Driver().Push([&](ui::CModalRun& run) {
        previewed = true;
        // Gives a readable text if the label is missing, so the comparison fails with a message
        // instead of the test crashing on a null pointer.
        const auto status = [&] {
            const auto* label = run.GetWindow()->findChild<QLabel*>(QStringLiteral("PreviewStatus"));
            return label != nullptr ? label->text().toStdString() : std::string("no status line");
        };
        shown.push_back(status());
        // Presses Next once more than there are pages to turn. With three pages the texts are Page
        // 1, 2, 3 and 3 again, four in all.
        for (std::size_t page = 0; page < pages; ++page) {
            run.Press(platform::print::AFX_ID_PREVIEW_NEXT);
            shown.push_back(status());
        }
        ui::test::SavePicture(run.GetWindow(), "lumbrisk-print-preview");
        run.Press(platform::print::AFX_ID_PREVIEW_CLOSE);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT_PREVIEW));
    ASSERT_TRUE(previewed);
    ASSERT_EQ(shown.size(), pages + 1);
    EXPECT_EQ(shown.front(), "Page 1");
    EXPECT_EQ(shown[pages - 1], "Page " + std::to_string(pages));
    EXPECT_EQ(shown.back(), shown[pages - 1]) << "no page after the last";

    // The main window is back with its list.
    EXPECT_TRUE(m_frame->GetFrameWindow()->isVisible());
    EXPECT_EQ(View().GetListCtrl().GetItemCount(), kLongCells);
    for (const auto& run : m_source->Driver().GetUnexpectedRuns())
        ADD_FAILURE() << "unexpected window: " << run;
}

TEST_F(LumbriskProgramTest, SpecificationsOfTheBatchAndUsageTrackedAtClose)
{
    m_source->ChooseDatabase();
    Batch("Vehicle", {std::to_string(kRearTest), "101"});
    Open();
    std::vector<std::string> captions;
    // Two answers are queued, one for each specification window. They are used in order, so
    // captions[0] belongs to the first command run below.
    for (int i = 0; i < 2; ++i)
        m_source->Driver().Push([&](ui::CModalRun& run) {
            captions.push_back(run.GetCaption());
            if (captions.size() == 1)
                ui::test::SavePicture(run.GetWindow(), "lumbrisk-test-specification");
            // The window is closed from the handler; otherwise the command that opened it would
            // not return.
            run.End();
        });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_VIEW_TEST_SPECIFICATION));
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_VIEW_UDS_SPECIFICATION));
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "Vehicle Test Specification");
    EXPECT_THAT(captions[1], HasSubstr("UDS"));
    for (const auto& run : m_source->Driver().GetUnexpectedRuns())
        ADD_FAILURE() << "unexpected window: " << run;

    // The working folder holds the data-entry marker: closing tracks the usage, once.
    ASSERT_FALSE(yqres::IsDataEntryMarkerMissing());
    // Checked before closing as well, so the flag is known to be set by the close and not by
    // loading the batch.
    EXPECT_FALSE(m_frame->WasUsageTracked());
    m_frame->SendMessage(ui::WM_CLOSE);
    EXPECT_TRUE(m_frame->WasUsageTracked());
}

TEST_F(LumbriskProgramTest, FailedSavesAreToldWithTheirPathAndTheOtherCurvesAreSaved)
{
    m_source->ChooseDatabase();
    Batch("Vehicle", {std::to_string(kRearTest)});
    Open();
    const auto& curves = m_doc->GetCurves();
    ASSERT_EQ(curves.size(), static_cast<std::size_t>(kRearCells));

    // The list into a folder where no file can be made, whoever runs the test: told with the path, nothing made.
    const fs::path list = "/proc/lumbrisk-list.txt";
    m_source->ChooseFile(list, "Save As", "Save List Data (*.*)");
    m_source->ExpectMessage();
    // The command counts as carried out even though the file cannot be made; the failure shows
    // only in the message.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILE_SAVE_LIST_VIEW));
    ASSERT_EQ(m_source->Messages().size(), 1u);
    EXPECT_THAT(m_source->Messages()[0].text, HasSubstr("Failure to open: " + list.string()));
    EXPECT_FALSE(fs::exists(list));

    // A folder in the place of the second curve's X-Y file: that curve is told, the others are written,
    // each point as X TAB Y with six decimals and CR LF.
    const fs::path blocked = m_out.path / local_app::AsciiFileName(curves[1]->GetFileName());
    // A file cannot be opened for writing where a folder has its name, so exactly this one curve
    // fails, whatever rights the user has.
    fs::create_directories(blocked);
    ChooseFolder(m_out.path, "Select a Folder: To Save ASCII Data: X-Y Format");
    m_source->ExpectMessage();
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILE_SAVE_ASCII));
    // The list's message is still counted, so the one for the blocked curve is the second, at
    // index 1.
    ASSERT_EQ(m_source->Messages().size(), 2u);
    EXPECT_THAT(m_source->Messages()[1].text, HasSubstr(blocked.string()));
    for (std::size_t i = 0; i < curves.size(); ++i) {
        SCOPED_TRACE(i);
        const fs::path file = m_out.path / local_app::AsciiFileName(curves[i]->GetFileName());
        if (i == 1) {
            // The folder must still be there: the failed save has neither replaced nor removed it.
            EXPECT_TRUE(fs::is_directory(file));
            continue;
        }
        const std::string text = platform::ReadFileText(file);
        char first[64];
        // Formats the first point independently of the program, from the processed curve the
        // document holds.
        std::snprintf(first, sizeof first, "%.6f\t%.6f\r\n", curves[i]->GetXData().front(),
                      curves[i]->GetYData().front());
        EXPECT_EQ(text.substr(0, text.find('\n') + 1), first);
        // Each sample ends in one line feed, so the count shows that no point is missing and no
        // heading line was added.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), static_cast<long>(curves[i]->GetYData().size()));
    }
    for (const auto& run : m_source->Driver().GetUnexpectedRuns())
        ADD_FAILURE() << "unexpected window: " << run;
}

TEST_F(LumbriskProgramTest, CtrlCRunsCopyDataAndCtrlDNothing)
{
    const auto* table = ui::CResources::Get().FindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(table, nullptr);
    int copy = 0;
    bool ctrlD = false;
    for (const auto& entry : *table) {
        // Any key other than Ctrl+C adds 100, so the sum is 1 only if Copy Data has exactly one
        // entry and that is Ctrl+C. A second key beside it would give 101.
        if (entry.command == ID_EDIT_COPY_DATA)
            copy += entry.key == "Ctrl+C" ? 1 : 100;
        ctrlD = ctrlD || entry.key == "Ctrl+D";
    }
    EXPECT_EQ(copy, 1);
    EXPECT_FALSE(ctrlD);
}

} // namespace

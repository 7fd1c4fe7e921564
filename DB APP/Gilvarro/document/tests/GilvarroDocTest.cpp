// Gilvarro's document opening batches of the sample archive through the batch dialog's modal hook on the
// file-backed embedded database: kinds and counts, a kind's signals, the load messages and the test specification.
#include "DB APP/Gilvarro/document/GilvarroDoc.h"

#include "platform/ui/CmdTarget.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/View.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/tests/SampleSource.h"

#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using gilvarro::CGilvarroDoc;
using platform::db::Backend;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using yq::CDatabase;

// A view that notes the hints it hears.
class CHintView : public ui::CView {
public:
    // Hints are kept in order of arrival, so a test can check which ones came and, from the size
    // of the list, that an action sent none.
    void OnUpdate(ui::CView*, ui::LPARAM hint, ui::CObject*) override { hints.push_back(static_cast<int>(hint)); }
    std::vector<int> hints;
};

// The sample archive is shared by the whole suite, while source, document and view are new for
// each test. Members are destroyed in reverse order: the view first, then the document, then the
// source.
class GilvarroDocTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The directory must exist before the next line, which writes the sample tests into its
        // path and keeps their descriptions as expected values.
        s_archive = new platform::test::STempDir("gilvarrodoc");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_archive->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_archive;
    }
    void SetUp() override
    {
        // Built here and not as a plain member initializer list, because it needs the two suite
        // objects; the document and the view already exist at this point.
        m_source = std::make_unique<yqres::test::CSampleSource>(Backend::Sqlite, *s_tests, s_archive->path);
        m_doc.AddView(&m_view);
    }
    // The view is destroyed before the document, so it leaves the document's view list first.
    void TearDown() override { m_doc.RemoveView(&m_view); }

    // The batch dialog's next showing: the database chosen in its combo, the numbers typed, OK.
    void Batch(const std::string& database, std::vector<std::string> numbers)
    {
        // Push only queues the handler, which runs when the next File Open shows the dialog; Batch
        // must therefore be called before the command. The database and numbers are captured by
        // value because the parameters are gone by then.
        m_source->Driver().Push([this, database, numbers](ui::CModalRun& run) {
            yqres::CBatchTestNumbers& dialog = *m_doc.GetBatchDialog();
            auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(yqres::IDC_BTN_DATABASE)->GetWidget());
            const int index = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_BTN_DATABASE)->FindStringExact(-1, database);
            box->setCurrentIndex(index);
            // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is
            // sent by hand to let the dialog react to the database.
            Q_EMIT box->activated(index);
            for (const std::string& number : numbers) {
                dialog.SetDlgItemText(yqres::IDC_BTN_TEST_NUMBER, number);
                dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_BTN_ADD)->Click();
            }
            run.Press(ui::IDOK);
        });
    }

    // Adds up the channels of the separate kinds: counts of 3, 1 and 2 give 6. The tests compare
    // this with SampleChannels, which counts the same channels test by test.
    static int KindChannels(const std::vector<int>& counts)
    {
        int sum = 0;
        for (const int count : counts)
            sum += count;
        return sum;
    }
    static std::size_t SampleChannels(std::initializer_list<int> numbers)
    {
        std::size_t channels = 0;
        for (const int number : numbers)
            channels += yqres::test::SampleTest(*s_tests, number).channels.size();
        return channels;
    }
    // Asks the document the way a menu does. A handler that never calls Enable leaves m_enabled
    // empty, which counts as disabled here.
    bool TestSpecificationEnabled()
    {
        ui::CCmdUI state(32772);
        m_doc.OnUpdateTestSpecification(&state);
        return state.m_enabled.value_or(false);
    }

    static platform::test::STempDir* s_archive;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    std::unique_ptr<yqres::test::CSampleSource> m_source;
    CGilvarroDoc m_doc;
    CHintView m_view;
};

platform::test::STempDir* GilvarroDocTest::s_archive = nullptr;
std::vector<yq::tools::SSampleTest>* GilvarroDocTest::s_tests = nullptr;

TEST_F(GilvarroDocTest, BatchesOfTheThreeDatabasesOpenedThroughTheBatchDialog)
{
    EXPECT_EQ(m_doc.GetDatabaseCode(), 2);
    EXPECT_FALSE(TestSpecificationEnabled()) << "no batch yet";

    // Vehicle: the source chosen at the first opening; the unknown number is reported by the dialog.
    m_source->ChooseDatabase();
    // The unknown number stands before 103 to show that the dialog goes on after reporting it:
    // four numbers typed, three tests opened.
    Batch("Vehicle", {"101", "102", "4711", "103"});
    m_source->ExpectMessage();
    // This opening goes through command routing, so it also proves that the document handles
    // ID_FILE_OPEN; the later ones call OnFileOpen directly.
    ASSERT_TRUE(m_doc.OnCmdMsg(ui::ID_FILE_OPEN, ui::CmdMsg::Command));
    EXPECT_THAT(m_view.hints, ElementsAre(CGilvarroDoc::kHintBatchOpened));
    // The batch is a member of the document, so this reference stays valid and shows the new state
    // after each later opening.
    const gilvarro::CGilvarroBatch& batch = m_doc.GetBatch();
    ASSERT_EQ(m_doc.GetDatabaseCode(), CDatabase::kVehicle);
    EXPECT_EQ(batch.GetVehicleTests().size(), 3u);
    EXPECT_EQ(static_cast<std::size_t>(KindChannels(batch.GetKindCounts())), SampleChannels({101, 102, 103}));
    // The two lists run in parallel: the position of a count is the position of its kind. The
    // lookup of the largest kind below depends on it.
    EXPECT_EQ(batch.GetVehKinds().size(), batch.GetKindCounts().size());
    EXPECT_TRUE(TestSpecificationEnabled());

    // The kind with the most channels: its signals in batch order, read from the archive's UDS files.
    const auto most = std::max_element(batch.GetKindCounts().begin(), batch.GetKindCounts().end());
    const auto& kind = batch.GetVehKinds()[static_cast<std::size_t>(most - batch.GetKindCounts().begin())];
    m_doc.GetBatch().SetVehSelection({gilvarro::DescriptorOf(*kind)});
    m_doc.LoadVehSignals();
    ASSERT_EQ(static_cast<int>(batch.GetSignals().size()), *most);
    int previous = 0;
    for (const auto& signal : batch.GetSignals()) {
        // Equal numbers are allowed because one test can have several channels of the same kind.
        EXPECT_GE(signal->GetTestNumber(), previous) << "batch order";
        previous = signal->GetTestNumber();
        EXPECT_FALSE(signal->GetYData().empty());
    }
    m_doc.BuildPlotArrays();
    m_doc.UpdateTitles();
    EXPECT_EQ(batch.GetPlotArrays().curveCount, *most);
    EXPECT_TRUE(m_doc.HasSignals());

    // A cancelled dialog changes nothing and sends no hint.
    m_source->Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    m_doc.OnFileOpen();
    EXPECT_EQ(m_view.hints.size(), 1u);
    EXPECT_TRUE(m_doc.HasSignals());

    // A channel of the kind whose curve is not there: the others load, and the list of left-out channels shows.
    auto extra = std::make_shared<yq::veh::CInstrumentation>(*kind);
    extra->SetCURNO(997);
    extra->SetSIGNALNAME("");
    const auto tests = m_doc.GetBatchDialog()->GetVehicleTests();
    tests.front()->GetInstrumentationList().push_back(extra);
    // Opening the batch directly makes it take in the added channel without showing the dialog,
    // and it sends the view no hint.
    ASSERT_TRUE(m_doc.GetBatch().Open(CDatabase::kVehicle, {}, {}, tests));
    m_doc.GetBatch().SetVehSelection({gilvarro::DescriptorOf(*kind)});
    std::string shown;
    m_source->Driver().Push([&shown](ui::CModalRun& run) {
        // The text has to be read while the dialog is up. The handler runs inside LoadVehSignals,
        // so the captured local is still alive.
        shown = run.GetDialog()->GetDlgItemText(yqres::IDC_ERROR_MESSAGES);
        EXPECT_EQ(run.GetCaption(), "Error and Warning Messages");
        run.Press(ui::IDOK);
    });
    m_doc.LoadVehSignals();
    EXPECT_THAT(shown, HasSubstr("Test: 101 - Curve Number: 997 - "));
    // The kind now has one channel more, but the number of signals is as before: only the added
    // channel was left out.
    EXPECT_EQ(static_cast<int>(batch.GetSignals().size()), *most);

    // Component, then biomechanics: the same dialog, no new source selection.
    Batch("Component", {"301"});
    m_doc.OnFileOpen();
    ASSERT_EQ(m_doc.GetDatabaseCode(), CDatabase::kComponent);
    EXPECT_EQ(static_cast<std::size_t>(KindChannels(batch.GetKindCounts())), SampleChannels({301}));
    EXPECT_FALSE(m_doc.HasSignals());
    EXPECT_FALSE(batch.GetVehKinds().empty()) << "the vehicle lists wait for the next vehicle batch";
    Batch("Biomechanics", {"201"});
    m_doc.OnFileOpen();
    ASSERT_EQ(m_doc.GetDatabaseCode(), CDatabase::kBiomechanics);
    EXPECT_EQ(static_cast<std::size_t>(KindChannels(batch.GetKindCounts())), SampleChannels({201}));
    // One source selection served all four showings of the dialog, the cancelled one included.
    EXPECT_EQ(m_source->Selections(), 1);
    // One hint each for the vehicle, component and biomechanics batches; the cancelled dialog and
    // the direct Open added none.
    EXPECT_EQ(m_view.hints.size(), 3u);
}

} // namespace

// Gilvarro's Signal List and Summary over batches of the sample archive opened through the batch dialog:
// their commands and enabling, the rows and cells they show, sorting by a heading, their pictures.
#include "DB APP/Gilvarro/app/GilvarroGrid.h"
#include "DB APP/Gilvarro/app/GilvarroView.h"
#include "DB APP/Gilvarro/app/MainFrm.h"
#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/app/SignalList.h"
#include "DB APP/Gilvarro/app/Summary.h"
#include "DB APP/Gilvarro/app/tests/GilvarroFrameTest.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"

#include "platform/grid/GridDefs.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/tests/SampleSource.h"

#include <QApplication>
#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace {

namespace ui = platform::ui;
namespace grid = platform::grid;
using namespace gilvarro;
using testing::ElementsAre;

// Checks the two dialogs through scripted runs: a test queues a function on the modal driver, then
// sends the command that opens the dialog, and the function inspects the grids and presses OK so
// that the command returns. Expected rows and counts are worked out from the batch's own records
// and compared with the cell texts. The frame, batch and driver come from the base fixture; the
// title row test does without them, with its own driver and hand-made records.
class GilvarroListsTest : public test::GilvarroFrameTest {
protected:
    void TearDown() override
    {
        // A queued function that never ran would take its expectations with it unnoticed, so the
        // queue has to be empty. Checked before the base class takes the frame down.
        EXPECT_EQ(m_source->Driver().GetPendingCount(), 0u) << "every dialog expected was shown";
        EXPECT_TRUE(m_source->Driver().GetUnexpectedRuns().empty());
        GilvarroFrameTest::TearDown();
    }

    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        m_frame->OnCmdMsg(id, ui::CmdMsg::Update, &state);
        // A state that no handler set counts as enabled, so false means that the command was
        // disabled explicitly.
        return state.m_enabled.value_or(true);
    }

    static std::vector<std::string> Column(const grid::CUGCtrl& g, int col)
    {
        std::vector<std::string> texts;
        // Starts at row 0, which leaves out the heading in row -1, and follows the order the grid
        // shows at the moment.
        for (long row = 0; row < g.GetNumberRows(); ++row)
            texts.push_back(g.QuickGetText(col, row));
        return texts;
    }
    static std::vector<double> Numbers(const grid::CUGCtrl& g, int col)
    {
        std::vector<double> numbers;
        // atof reads the number a text starts with: "00103" gives 103, and a text without a number
        // gives 0.
        for (const std::string& text : Column(g, col))
            numbers.push_back(std::atof(text.c_str()));
        return numbers;
    }
    // The sum of the widths of the columns shown equals the grid's cell area.
    static void ExpectStretched(const grid::CUGCtrl& g)
    {
        int sum = 0;
        for (int col = 0; col < g.GetNumberCols(); ++col)
            sum += g.GetColWidth(col);
        // Hidden columns add 0. The match is exact, so pixels lost to rounding when the columns
        // are stretched have to turn up in one of them.
        EXPECT_EQ(sum, g.GetGridAreaWidth());
    }

};

TEST_F(GilvarroListsTest, SignalListOfTheChosenKindFromTheGridsMenu)
{
    EXPECT_FALSE(Enabled(ID_VIEW_SIGNAL_LIST)) << "no batch";
    // 103, 101, 102 is neither ascending nor descending, so batch order and an order sorted by
    // test number can be told apart below.
    OpenVehicleBatch({"103", "101", "102"});
    ASSERT_EQ(m_doc->GetBatch().GetVehicleTests().size(), 3u);
    EXPECT_FALSE(Enabled(ID_VIEW_SIGNAL_LIST)) << "no kind chosen";

    // The kind with the most channels, found in more than one test.
    Grid().SortByHeading(0);
    // Column 0 was the ascending sort column already, so the one press turned it descending and
    // row 0 holds the largest count.
    const long count = std::atol(Grid().QuickGetText(0, 0).c_str());
    // With a single channel the sort checks further down would hold for any order.
    ASSERT_GT(count, 1);
    Grid().OnLClicked(2, 0, 1, {}, {}, false);
    EXPECT_TRUE(Enabled(ID_VIEW_SIGNAL_LIST));
    // The first chosen channel serves as the pattern that the hand count below compares each
    // channel with.
    const auto& kind = *m_doc->GetBatch().GetVehSelection().front();

    // The channels of that kind, in batch order, each with its own record's columns.
    std::vector<std::shared_ptr<yq::veh::CInstrumentation>> expected;
    for (const auto& test : m_doc->GetBatch().GetVehicleTests())
        for (const auto& r : test->GetInstrumentationList())
            if (IsVehSignalEqual(*r, kind))
                expected.push_back(r);
    // Besides checking the count the grid shows, this keeps expected[row] in range in the loop
    // over the list's rows.
    ASSERT_EQ(static_cast<long>(expected.size()), count);

    bool shown = false;
    // Capturing by reference works because the function runs inside the OnMenuCommand call below,
    // while these locals are alive. A failed ASSERT in it ends the function alone, before OK is
    // pressed.
    m_source->Driver().Push([&](ui::CModalRun& run) {
        shown = true;
        EXPECT_EQ(run.GetCaption(), "Signal List");
        auto* dialog = dynamic_cast<CSignalList*>(run.GetDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDatabaseCode(), yq::CDatabase::kVehicle);
        CSignalTitleGrid& title = dialog->GetTitleGrid();
        CSignalListGrid& list = dialog->GetListGrid();

        // The descriptor row: VEHNO, SENLOC, then the sensor columns; CMPNO and CNFNO hidden.
        ASSERT_EQ(title.GetNumberRows(), 1);
        ASSERT_EQ(title.GetNumberCols(), 21);
        EXPECT_EQ(title.QuickGetText(0, -1), "VEHNO");
        EXPECT_EQ(title.QuickGetText(0, 0), std::to_string(kind.GetVEHNO()));
        EXPECT_EQ(title.QuickGetText(3, 0), kind.GetSENLOC());
        EXPECT_EQ(title.QuickGetText(7, 0), kind.GetSENATT());
        EXPECT_EQ(title.QuickGetText(17, 0), kind.GetDASTAT());
        // Column 1 is CMPNO for a component batch; for vehicles its heading is empty as well as
        // its width 0.
        EXPECT_EQ(title.QuickGetText(1, -1), "");
        for (const int hidden : {1, 2, 4, 6, 8, 10, 12, 15, 18, 20})
            EXPECT_EQ(title.GetColWidth(hidden), 0) << hidden;
        EXPECT_GT(title.GetColWidth(0), 0);
        ExpectStretched(title);

        // One row per channel in batch order (103, 101, 102), 14 columns, the last two hidden.
        ASSERT_EQ(list.GetNumberRows(), count);
        ASSERT_EQ(list.GetNumberCols(), 14);
        EXPECT_EQ(list.QuickGetText(4, -1), "DELT");
        EXPECT_EQ(list.GetColWidth(12), 0);
        EXPECT_EQ(list.GetColWidth(13), 0);
        ExpectStretched(list);
        for (long row = 0; row < count; ++row) {
            const auto& r = *expected[static_cast<std::size_t>(row)];
            EXPECT_EQ(list.QuickGetText(0, row), r.GetTestNumberPadded());
            EXPECT_EQ(list.QuickGetText(1, row), std::to_string(r.GetCURNO()));
            // Compared without tolerance, so the text must carry enough digits to read back as the
            // same double. A step of 0.00005 rounded to "0.0001" or "0" would fail.
            EXPECT_EQ(std::atof(list.QuickGetText(4, row).c_str()), r.GetDELT()) << "DELT shows its value";
            EXPECT_GT(r.GetDELT(), 0.0);
            EXPECT_NE(list.QuickGetText(4, row), "0");
            EXPECT_EQ(list.QuickGetText(11, row), r.GetSIGNALNAME());
        }
        ui::test::SavePicture(run.GetWindow(), "gilvarro-signal-list");

        // TSTNO is the sort column from the start: its first press sorts descending.
        const auto before = Column(list, 1);
        // Row -1 is the heading; the third argument is 1 for a press and 0 for a release.
        list.OnTH_LClicked(0, -1, 1, {}, {}, false);
        auto numbers = Numbers(list, 0);
        // Sorted when read backwards means descending, and equal neighbours are allowed, as
        // several channels can share a test number.
        EXPECT_TRUE(std::is_sorted(numbers.rbegin(), numbers.rend()));
        EXPECT_EQ(numbers.front(), 103);
        // CURNO ascending, then descending; a release does nothing.
        list.OnTH_LClicked(1, -1, 1, {}, {}, false);
        numbers = Numbers(list, 1);
        // A newly pressed column starts ascending even though the column before it was left
        // descending.
        EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
        list.OnTH_LClicked(1, -1, 0, {}, {}, false);
        // Had the release counted as a press, the order would have turned to descending here.
        EXPECT_EQ(Numbers(list, 1), numbers);
        list.OnTH_LClicked(1, -1, 1, {}, {}, false);
        numbers = Numbers(list, 1);
        EXPECT_TRUE(std::is_sorted(numbers.rbegin(), numbers.rend()));
        // NLP and NAME are marked but keep the order.
        const auto sorted = Column(list, 1);
        for (const int unsortable : {3, 11}) {
            list.OnTH_LClicked(unsortable, -1, 1, {}, {}, false);
            // The sort column moves although no row does, so another press on CURNO would begin
            // ascending again.
            EXPECT_EQ(list.GetSortColumn(), unsortable);
            EXPECT_EQ(Column(list, 1), sorted);
        }
        // Without this the checks could pass on a batch whose CURNO values stood in descending
        // order from the start.
        EXPECT_NE(before, Column(list, 1)) << "the sorts moved rows";

        // A wider dialog: both grids stretched again.
        const int width = list.GetColWidth(0);
        run.GetWindow()->resize(run.GetWindow()->width() + 200, run.GetWindow()->height() + 50);
        // The dialog's size reaches the grids through events, which have to run before the new
        // widths are read.
        QApplication::processEvents();
        EXPECT_GT(list.GetColWidth(0), width);
        ExpectStretched(list);
        ExpectStretched(title);
        // Ends the modal run; until then the menu command that opened the dialog does not return.
        run.Press(ui::IDOK);
    });
    // The grid's menu item sends message 102 to the frame.
    Grid().OnMenuCommand(1, 0, grid::UG_GRID, ID_VIEW_SELECTED_SIGNALS);
    // Proves that the menu command opened the dialog and that the checks above ran before it
    // returned.
    EXPECT_TRUE(shown);

    // The command shows the same list; the records are the dialog's copies.
    m_source->Driver().Push([&](ui::CModalRun& run) {
        auto* dialog = dynamic_cast<CSignalList*>(run.GetDialog());
        ASSERT_NE(dialog, nullptr);
        // The list is built anew for this dialog, so sorting the first one has not changed how
        // many rows it gets.
        EXPECT_EQ(dialog->GetListGrid().GetNumberRows(), count);
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->OnCmdMsg(ID_VIEW_SIGNAL_LIST, ui::CmdMsg::Command));
}

TEST_F(GilvarroListsTest, SummaryOfABatch)
{
    EXPECT_FALSE(Enabled(ID_VIEW_SUMMARY)) << "no batch";
    OpenVehicleBatch({"101", "102", "103"});
    EXPECT_TRUE(Enabled(ID_VIEW_SUMMARY));
    // The loop below pairs row and test by index, which holds as long as the summary keeps the
    // batch order.
    const auto& tests = m_doc->GetBatch().GetVehicleTests();

    // Descriptors by hand: the vehicle descriptor of every channel of a test.
    using Key = std::tuple<int, std::string, std::string, std::string, std::string, std::string, std::string,
                           std::string, std::string>;
    const auto keys = [](const yq::CVehicleTest& test) {
        // A multiset, because a test can hold several channels with the same descriptor and their
        // number matters for the unique count.
        std::multiset<Key> k;
        for (const auto& r : test.GetInstrumentationList())
            k.insert({r->GetVEHNO(), r->GetSENLOC(), r->GetSENATT(), r->GetSENTYP(), r->GetYUNITS(), r->GetAXIS(),
                      r->GetCHSTAT(), r->GetDASTAT(), r->GetXUNITS()});
        return k;
    };

    m_source->Driver().Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Summary");
        auto* dialog = dynamic_cast<CSummary*>(run.GetDialog());
        ASSERT_NE(dialog, nullptr);
        CSummaryGrid& g = dialog->GetGrid();
        ASSERT_EQ(g.GetNumberCols(), 7);
        EXPECT_EQ(g.QuickGetText(0, -1), "TEST\nNUMBER");
        EXPECT_EQ(g.QuickGetText(6, -1), "SHARED\nSIGNALS");
        ASSERT_EQ(g.GetNumberRows(), 3);
        ExpectStretched(g);
        // Test numbers show padded to five digits. This order is checked before any heading is
        // pressed.
        EXPECT_THAT(Column(g, 0), ElementsAre("00101", "00102", "00103"));
        for (long row = 0; row < 3; ++row) {
            const yq::CVehicleTest& test = *tests[static_cast<std::size_t>(row)];
            const std::multiset<Key> mine = keys(test);
            const int total = static_cast<int>(test.GetInstrumentationList().size());
            EXPECT_EQ(g.QuickGetText(1, row), std::to_string(total));
            // Each channel falls under exactly one of AM STATUS and OTHER STATUS, so the two add
            // up to the total.
            EXPECT_EQ(std::atoi(g.QuickGetText(2, row).c_str()) + std::atoi(g.QuickGetText(3, row).c_str()), total);
            // Shared: descriptors of this test found in another; unique: missing from another.
            std::set<Key> shared, unique;
            for (const auto& other : tests) {
                // A test is not compared with itself, as each of its descriptors would then count
                // as shared.
                if (other.get() == &test)
                    continue;
                const std::multiset<Key> theirs = keys(*other);
                // Goes through each different descriptor once, while the counts still come from
                // the multisets.
                for (const Key& key : std::set<Key>(mine.begin(), mine.end())) {
                    // A descriptor can land in both sets. With two channels here and one in the
                    // other test, 1 > 0 makes it shared and 2 > 1 makes it unique, so the two
                    // counts need not add up to the total.
                    if (theirs.count(key) > 0)
                        shared.insert(key);
                    // One other test with fewer copies is enough: a descriptor held once here,
                    // once in the second test and not at all in the third is unique through the
                    // third and shared through the second.
                    if (mine.count(key) > theirs.count(key))
                        unique.insert(key);
                }
            }
            // The sets hold a descriptor once however many other tests put it there, so this
            // counts descriptors, not channels.
            EXPECT_EQ(g.QuickGetText(4, row), std::to_string(unique.size())) << row;
            EXPECT_EQ(g.QuickGetText(5, row), g.QuickGetText(5, 0)) << "the same common count in every row";
            EXPECT_EQ(g.QuickGetText(6, row), std::to_string(shared.size())) << row;
        }
        ui::test::SavePicture(run.GetWindow(), "gilvarro-summary");

        // TOTAL sorts ascending by value; OTHER STATUS keeps the order.
        g.OnTH_LClicked(1, -1, 1, {}, {}, false);
        const auto totals = Numbers(g, 1);
        // Column 0 was the sort column before, so the first press on TOTAL SIGNALS starts
        // ascending.
        EXPECT_TRUE(std::is_sorted(totals.begin(), totals.end()));
        const auto order = Column(g, 0);
        g.OnTH_LClicked(3, -1, 1, {}, {}, false);
        // The test numbers all differ, so any row that moved would show in this column.
        EXPECT_EQ(Column(g, 0), order);
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->OnCmdMsg(ID_VIEW_SUMMARY, ui::CmdMsg::Command));
}

// With no other test to compare with, the set counting of the batch test would give 0 for unique
// and shared. The summary shows the number of records there instead, repeated descriptors
// included.
TEST_F(GilvarroListsTest, SummaryOfOneTestGivesItsRecordCountEverywhere)
{
    OpenVehicleBatch({"102"});
    ASSERT_EQ(m_doc->GetBatch().GetVehicleTests().size(), 1u);
    m_source->Driver().Push([&](ui::CModalRun& run) {
        auto* dialog = dynamic_cast<CSummary*>(run.GetDialog());
        ASSERT_NE(dialog, nullptr);
        CSummaryGrid& g = dialog->GetGrid();
        ASSERT_EQ(g.GetNumberRows(), 1);
        const std::string total =
            std::to_string(m_doc->GetBatch().GetVehicleTests().front()->GetInstrumentationList().size());
        // Columns 2 and 3 are left out because they split the total between them by data status.
        for (const int col : {1, 4, 5, 6})
            EXPECT_EQ(g.QuickGetText(col, 0), total) << col;
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->OnCmdMsg(ID_VIEW_SUMMARY, ui::CmdMsg::Command));
}

// The descriptor row by database: the columns shown, all stretched alike over the grid.
TEST(SignalListDialogTest, TitleRowOfEachDatabase)
{
    // Qt needs its application object before the first widget is made.
    ui::test::Application();
    ui::CModalDriver driver;
    struct SCase {
        int database;
        std::vector<int> shown; // of columns 0 to 5
        const char* first;      // the heading of the first column shown
    };
    const SCase cases[] = {
        {yq::CDatabase::kVehicle, {0, 3, 5}, "VEHNO"},
        {yq::CDatabase::kComponent, {1, 2, 5}, "CMPNO"},
        {yq::CDatabase::kBiomechanics, {5}, "SENTYP"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.database);
        CSignalList dialog;
        // Generic over the record type: it sets the fields that all three databases' records have
        // and hands the pointer back, so that each branch adds its own or passes it straight on.
        auto record = [](auto r) {
            r->SetTestNumber(201);
            r->SetCURNO(3);
            r->SetSENTYP("LC");
            r->SetSENATT("FEMRLE");
            r->SetDELT(5e-05);
            return r;
        };
        if (c.database == yq::CDatabase::kVehicle) {
            auto r = record(std::make_shared<yq::veh::CInstrumentation>());
            r->SetVEHNO(2);
            dialog.SetVehSignals({r});
        } else if (c.database == yq::CDatabase::kComponent) {
            auto r = record(std::make_shared<yq::com::CInstrumentation>());
            r->SetCMPNO(4);
            // A component record fills two columns of its own, CMPNO and CNFNO, which is why
            // columns 1 and 2 are both expected.
            r->SetCNFNO(9);
            dialog.SetComSignals({r});
        } else {
            dialog.SetBioSignals({record(std::make_shared<yq::bio::CInstrumentation>())});
        }
        // The function runs inside DoModal in the same pass of the loop, so the references to c
        // and dialog are still good.
        driver.Push([&](ui::CModalRun& run) {
            CSignalTitleGrid& title = dialog.GetTitleGrid();
            std::vector<int> shown;
            for (int col = 0; col <= 5; ++col)
                if (title.GetColWidth(col) > 0)
                    shown.push_back(col);
            EXPECT_EQ(shown, c.shown);
            EXPECT_EQ(title.QuickGetText(c.shown.front(), -1), c.first);
            // Both columns are shown for every database, so equal widths are expected whichever of
            // the others are hidden.
            EXPECT_EQ(title.GetColWidth(5), title.GetColWidth(7)) << "SENTYP stretched as SENATT";
            EXPECT_EQ(title.QuickGetText(7, 0), "FEMRLE");
            // The step set above as 5e-05 appears in the shortest form, not cut to 0.
            EXPECT_EQ(dialog.GetListGrid().QuickGetText(4, 0), "5e-05");
            // ExpectStretched belongs to the fixture, which this plain TEST does not derive from,
            // so the sum is taken here again.
            int sum = 0;
            for (int col = 0; col < title.GetNumberCols(); ++col)
                sum += title.GetColWidth(col);
            EXPECT_EQ(sum, title.GetGridAreaWidth());
            if (c.database == yq::CDatabase::kBiomechanics)
                ui::test::SavePicture(run.GetWindow(), "gilvarro-signal-list-biomechanics");
            run.Press(ui::IDOK);
        });
        // IDOK as the result shows that the dialog was closed by the press in the queued function.
        EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    }

    // Without records: two empty grids.
    CSignalList empty;
    // No setter was called on this dialog, so neither grid has a record to show, and it still has
    // to open and close normally.
    driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(empty.GetTitleGrid().GetNumberRows(), 0);
        EXPECT_EQ(empty.GetListGrid().GetNumberRows(), 0);
        run.Press(ui::IDOK);
    });
    empty.DoModal();
}

} // namespace

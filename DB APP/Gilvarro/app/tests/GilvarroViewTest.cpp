// Gilvarro's main frame over a vehicle batch of the sample archive opened through the batch dialog:
// the grid of kinds (cells, colours, sorting), choosing a kind by click and keys, the chart it draws.
#include "DB APP/Gilvarro/app/GilvarroGrid.h"
#include "DB APP/Gilvarro/app/tests/GilvarroFrameTest.h"
#include "DB APP/Gilvarro/app/GilvarroView.h"
#include "DB APP/Gilvarro/app/MainFrm.h"
#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"

#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "platform/grid/GridDefs.h"
#include "platform/grid/UGCell.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/model/Database.h"
#include "yqres/plot/view/PlotView.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/tests/SampleSource.h"

#include <QApplication>
#include <QComboBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

namespace ui = platform::ui;
namespace grid = platform::grid;
using namespace gilvarro;
using platform::db::Backend;

TEST(GilvarroGridTest, TextColumnsSortEmptyCellsLastAndNumbersByValue)
{
    CGilvarroGrid g;
    g.SetNumberCols(10);
    g.SetDatabaseCode(256);
    grid::CUGCell a, b;
    struct SCase {
        int column; // 0 the count, 1 VEHNO (numbers), 3 SENATT (text)
        const char* first;
        const char* second;
        int ascending;
        int descending;
    };
    const SCase cases[] = {
        {0, "10", "9", 1, -1},     {0, "2", "2", 0, 0},         {1, "1", "2", -1, 1},
        {3, "HEAD", "NECK", -1, 1}, {3, "", "HEAD", 1, 1},       {3, "HEAD", "", -1, -1},
        {3, "", "", 0, 0},          {3, "HEAD", "HEAD ", -1, 1},
    };
    for (const SCase& c : cases) {
        a.SetText(c.first);
        b.SetText(c.second);
        // The sort column is chosen through the heading click the user makes (no rows: only the state moves).
        while (g.GetSortColumn() != c.column)
            g.SortByHeading(c.column);
        const auto sign = [](int v) { return (v > 0) - (v < 0); };
        EXPECT_EQ(sign(g.OnSortEvaluate(&a, &b, grid::UG_SORT_ASCENDING)), c.ascending)
            << c.column << " '" << c.first << "' '" << c.second << "'";
        EXPECT_EQ(sign(g.OnSortEvaluate(&a, &b, grid::UG_SORT_DESCENDING)), c.descending)
            << c.column << " '" << c.first << "' '" << c.second << "'";
    }
    g.SetDatabaseCode(2);
    EXPECT_EQ(g.OnSortEvaluate(&a, &b, grid::UG_SORT_ASCENDING), 0) << "no database: all equal";

    EXPECT_EQ(CGilvarroGrid::StatusColour("QD"), grid::RGB(255, 255, 0));
    EXPECT_EQ(CGilvarroGrid::StatusColour("CF"), grid::RGB(240, 110, 90));
    EXPECT_EQ(CGilvarroGrid::StatusColour("MN"), grid::RGB(240, 110, 90));
    EXPECT_EQ(CGilvarroGrid::StatusColour("NO"), grid::RGB(0, 225, 0));
    EXPECT_EQ(CGilvarroGrid::StatusColour("CM"), grid::RGB(0, 0, 225));
    EXPECT_EQ(CGilvarroGrid::StatusColour("qd"), grid::RGB(255, 255, 255));
    EXPECT_EQ(CGilvarroGrid::StatusColour(""), grid::RGB(255, 255, 255));
}

class GilvarroViewTest : public gilvarro::test::GilvarroFrameTest {};

TEST_F(GilvarroViewTest, GridListsTheKindsAndARowChosenDrawsItsChannels)
{
    EXPECT_EQ(m_frame->GetActiveView(), m_frame->GetGridView());
    EXPECT_EQ(Grid().GetNumberRows(), 0);
    OpenVehicleBatch();
    const CGilvarroBatch& batch = m_doc->GetBatch();
    ASSERT_EQ(m_doc->GetDatabaseCode(), yq::CDatabase::kVehicle);
    ASSERT_FALSE(batch.GetVehKinds().empty());

    // Columns of the vehicle database, one row per kind in kind order, the count first, coloured by DASTAT.
    ASSERT_EQ(Grid().GetNumberCols(), 10);
    EXPECT_EQ(Grid().QuickGetText(1, -1), "VEHNO");
    EXPECT_EQ(Grid().QuickGetText(9, -1), "XUNITS");
    ASSERT_EQ(Grid().GetNumberRows(), static_cast<long>(batch.GetVehKinds().size()));
    bool coloured = false;
    for (long row = 0; row < Grid().GetNumberRows(); ++row) {
        const auto& kind = *batch.GetVehKinds()[static_cast<std::size_t>(row)];
        EXPECT_EQ(Grid().QuickGetText(0, row), std::to_string(batch.GetKindCounts()[static_cast<std::size_t>(row)]));
        EXPECT_EQ(Grid().QuickGetText(1, row), std::to_string(kind.GetVEHNO()));
        EXPECT_EQ(Grid().QuickGetText(3, row), kind.GetSENATT());
        EXPECT_EQ(Grid().QuickGetText(8, row), kind.GetDASTAT());
        grid::CUGCell cell;
        Grid().GetCell(5, row, &cell);
        EXPECT_EQ(cell.GetBackColor(), CGilvarroGrid::StatusColour(kind.GetDASTAT())) << row;
        coloured = coloured || cell.GetBackColor() != grid::RGB(255, 255, 255);
    }
    EXPECT_TRUE(coloured) << "the sample batch has kinds of a marked data status";
    EXPECT_EQ(Grid().OnMenuStart(1, 0, grid::UG_GRID), 0) << "no menu before a kind is chosen";

    // The first click on "#" sorts by count descending (the grid starts on column 0 ascending).
    Grid().SortByHeading(0);
    for (long row = 1; row < Grid().GetNumberRows(); ++row)
        EXPECT_GE(std::atoi(Grid().QuickGetText(0, row - 1).c_str()), std::atoi(Grid().QuickGetText(0, row).c_str()));

    // A click on the top row draws its channels: as many curves as its count, legends and no titles.
    const int most = std::atoi(Grid().QuickGetText(0, 0).c_str());
    ASSERT_GT(most, 1);
    Grid().OnLClicked(2, 0, 1, {}, {}, false);
    EXPECT_EQ(Curves(), most);
    ASSERT_TRUE(platform::chart::IsChart(m_doc->m_chartHandle));
    EXPECT_EQ(platform::chart::ChartGetText(m_doc->m_chartHandle, platform::chart::prop::Title), "");
    EXPECT_EQ(Grid().OnMenuStart(1, 0, grid::UG_GRID), 1);
    // The top pane as it starts in a frame 1200 pixels wide: a third of the width.
    m_frame->GetFrameWindow()->resize(1200, 800);
    m_frame->GetSplitter().SetRowInfo(0, 400, 0);
    m_frame->GetSplitter().SetRowInfo(1, 300, 0);
    m_frame->GetSplitter().RecalcLayout();
    QApplication::processEvents();
    ui::test::SavePicture(m_frame->GetFrameWindow(), "gilvarro-main-frame");

    // Up on row 0 sends nothing; Down moves on to row 1 (one load).
    Grid().GotoRow(0);
    unsigned key = grid::VK_UP;
    const std::uint64_t chart = m_doc->m_chartHandle;
    Grid().OnKeyDown(&key, false);
    EXPECT_EQ(m_doc->m_chartHandle, chart) << "no new chart";
    key = grid::VK_DOWN;
    Grid().OnKeyDown(&key, false);
    EXPECT_EQ(Curves(), std::atoi(Grid().QuickGetText(0, 1).c_str()));
    Grid().GotoRow(Grid().GetNumberRows() - 1);
    const std::uint64_t last = m_doc->m_chartHandle;
    Grid().OnKeyDown(&key, false);
    EXPECT_EQ(m_doc->m_chartHandle, last) << "Down on the last row sends nothing";

    // A new batch: the chart goes.
    m_source->Driver().Push([this](ui::CModalRun& run) {
        yqres::CBatchTestNumbers& dialog = *m_doc->GetBatchDialog();
        dialog.SetDlgItemText(yqres::IDC_BTN_TEST_NUMBER, "101");
        dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_BTN_ADD)->Click();
        run.Press(ui::IDOK);
    });
    m_doc->OnFileOpen();
    EXPECT_EQ(m_doc->m_chartHandle, 0u);
}

} // namespace
